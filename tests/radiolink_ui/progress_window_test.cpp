// The progress window offscreen: its load starts the transfer, and only the end of the transfer
// closes it, also when the load itself goes wrong.

#include "app/app_context.h"
#include "app/builtin_texts.h"
#include "radiolink/ui/FrmProgress.h"
#include "app/ui/window_size.h"
#include "support/fake_notifier.h"
#include "support/program_folders.h"
#include "support/sim_radio_port.h"

#include <QLabel>
#include <QTest>

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// Fixture on top of SimRadioPort, which supplies the simulated port, the timer and Services() used
// below.
class ProgressWindow : public ::testing::Test, protected SimRadioPort {
 protected:
  // Members are built in declaration order, so note and folders exist before ctx takes them, and
  // engine, declared last, gets a finished ctx.
  ProgressWindow() : ctx(note, folders.Paths()) {
    InitMessages(ctx.Messages);
    // A port name is set here so that OpenCommPort at the start of each pass has a port to open.
    ctx.ComPortNumber = QStringLiteral("ttyUSB0");
  }
  FakeNotifier note;
  ProgramFolders folders;
  AppContext ctx;
  TransferEngine engine{ctx, Services()};
};

TEST_F(ProgressWindow, LoadStartsTheTransferAndOnlyItsEndCloses) {
  struct Case {
    const char* name;
    bool loadFails;
  };
  // Both passes share one fixture, so the notes and the written frames of the last pass are
  // cleared first.
  for (const Case& c : {Case{"load sends the mode entry", false}, Case{"load goes wrong", true}}) {
    SCOPED_TRACE(c.name);
    note.Clear();
    port.Written.clear();
    // The hook runs before every write on the simulated port, so throwing here makes the load's
    // first write fail.
    port.BeforeWrite = [&](const QByteArray&) {
      if (c.loadFails) throw std::runtime_error("port");
    };
    // The failing pass expects this read to be reset to CommOpNone, so it is set again in each
    // pass.
    ctx.Link.CommOperation = CommOpRead;
    ASSERT_TRUE(engine.OpenCommPort());
    FrmProgress window(ctx, engine);
    // The engine closes the window it is given when the transfer ends; it is reset to nullptr at
    // the end of the pass, before the window is destroyed.
    engine.SetProgressView(&window);
    window.show();
    if (c.loadFails) {
      // The load's message, then the failure of the read; the window is gone.
      EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 2000));
      EXPECT_EQ(note.Texts(), QStringList({"ProgressForm_LoadError", ctx.Lang.GetLangText(2006)}));
      EXPECT_EQ(ctx.Link.CommOperation, CommOpNone);
      EXPECT_FALSE(timer.IsActive());
    } else {
      EXPECT_TRUE(QTest::qWaitFor([&] { return !port.Written.isEmpty(); }, 2000));
      EXPECT_EQ(port.Written, QList<QByteArray>({"PROGRAM"}));
      EXPECT_EQ(window.Label2()->text(), "0%");
      // Escape and the close box leave it open: the transfer decides.
      QTest::keyClick(&window, Qt::Key_Escape);
      // Neither the Escape key nor close() ends the transfer, so the window must still be visible
      // after both.
      window.close();
      EXPECT_TRUE(window.isVisible());
      // EndComm(false) ends the transfer, and this is the step that hides the window.
      engine.EndComm(false);
      EXPECT_FALSE(window.isVisible());
    }
    engine.SetProgressView(nullptr);
  }
}

// The caption says which way the data go, in the language of the interface.
TEST_F(ProgressWindow, TheCaptionNamesTheTransfer) {
  const struct {
    int16_t operation;
    int language;
    QString caption;
  } cases[] = {
      {CommOpRead, LangTexts::English, QStringLiteral("Read data from radio")},
      {CommOpWrite, LangTexts::English, QStringLiteral("Write data to radio")},
      {CommOpRead, LangTexts::Chinese, QString::fromUtf8("从对讲机读取数据")},
      {CommOpWrite, LangTexts::Chinese, QString::fromUtf8("向对讲机写入数据")},
  };
  for (const auto& c : cases) {
    ctx.Link.CommOperation = c.operation;
    ctx.Lang.SetLanguage(c.language);
    const FrmProgress window(ctx, engine);
    EXPECT_EQ(window.windowTitle(), c.caption) << c.operation << " " << c.language;
  }
  ctx.Lang.SetLanguage(LangTexts::English);
}

TEST_F(ProgressWindow, ALongerCaptionWidensTheFixedWindow) {
  ctx.Link.CommOperation = CommOpRead;
  FrmProgress window(ctx, engine);
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_GE(window.width(), TitleWidth(&window));
  const int before = window.width();
  window.SetCaption(QString("Searching the port settings: ttyUSB0, RTS/CTS and XON/XOFF, 2 stop bits").repeated(2));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_GE(window.width(), TitleWidth(&window));
  EXPECT_GT(window.width(), before);
}

}  // namespace
