// The value checks' messages reach the user: on the context as the program builds it, with the
// program's own message boxes.

#include "app/app_context.h"
#include "app/band_rules.h"
#include "app/channel_ops.h"
#include "app/config_defaults.h"
#include "app/legacy_codec.h"
#include "app/start_templates.h"
#include "app/freq_forms.h"
#include "app/ui/message_box_notifier.h"
#include "support/program_folders.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Box {
  QString text;
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int boxes = 0;
};

// Runs `action`, answering every message box it opens with OK and noting what the box showed.
Box Answered(const std::function<void()>& action) {
  Box seen;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen.text = box->text();
    seen.title = box->windowTitle();
    seen.icon = box->icon();
    ++seen.boxes;
    box->accept();
  });
  poll.start(10);
  action();
  return seen;
}

TEST(ValueWarningsInTheProgram, ShowTheirBoxesThroughTheProgramsNotifier) {
  QApplication::setApplicationName(QStringLiteral("Taldrin"));
  ProgramFolders folders;
  MessageBoxNotifier notifier;
  AppContext ctx(notifier, folders.Paths());

  // A receive frequency far above every band is pulled to the edge, with the range warning.
  QString corrected;
  const Box range = Answered([&] { corrected = ctx.Bands.CheckRxFreText(QStringLiteral("999"), true, 0, 0); });
  EXPECT_EQ(corrected, "523.00000");
  EXPECT_EQ(range.boxes, 1);
  EXPECT_EQ(range.text, ctx.Lang.GetLangText(2001));
  EXPECT_FALSE(range.text.isEmpty());
  EXPECT_EQ(range.icon, QMessageBox::Warning);
  EXPECT_EQ(range.title, QStringLiteral("Taldrin"));

  // A stored frequency that is no number shows "Not IsNumeric" and gives the first band's edge.
  QString shown;
  const Box notNumeric = Answered([&] { shown = FreDataToShow("01x500000", ctx.Bands); });
  EXPECT_EQ(shown, "108");
  EXPECT_EQ(notNumeric.boxes, 1);
  EXPECT_EQ(notNumeric.text, "Not IsNumeric");
  EXPECT_EQ(notNumeric.icon, QMessageBox::NoIcon);
}

// A value typed into the grid and pulled into range: the range warning says on its second line
// which field it changed, what was typed and what is kept, in the interface's language; the
// first line stays as it was.
TEST(ValueWarningsInTheProgram, TheRangeWarningNamesTheFieldTheTypedValueAndTheValueKept) {
  QApplication::setApplicationName(QStringLiteral("Taldrin"));
  ProgramFolders folders;
  MessageBoxNotifier notifier;
  AppContext ctx(notifier, folders.Paths());
  InitData(ctx.Config, ctx.Bands, StartTemplates{});
  ctx.Config.RadioData.NormalCHCount = 0;
  const LegacyCodec codec(LegacyCodec::Page::Windows1252);
  const ChannelOpsEnv env{ctx.Bands, codec, nullptr};
  const struct {
    int lang;
    const char* firstLine;
    const char* rx;
  } languages[] = {{1, "The value was out of range and has been corrected.", "RX"},
                   {2, "数值超出范围，已自动修正。", "接收"}};
  int number = 0;
  for (const auto& l : languages) {
    SCOPED_TRACE(l.lang);
    ctx.Lang.SetLanguage(l.lang);
    const QString expected = QString::fromUtf8(l.firstLine) + "\n" + QString::fromUtf8(l.rx) + QString::fromUtf8(" 999 → 523.00000");
    // A new channel typed into an empty row, and the receive column of a channel.
    ++number;
    Box typedNew = Answered([&] { EXPECT_TRUE(SetChannelRxFre(ctx.Config, env, number, QStringLiteral("999"))); });
    EXPECT_EQ(typedNew.boxes, 1);
    EXPECT_EQ(typedNew.text, expected);
    Box typedRx = Answered([&] {
      EXPECT_TRUE(SetChannelField(ctx.Config, env, number, QStringLiteral("999"), ReceiveColumn));
    });
    EXPECT_EQ(typedRx.boxes, 1);
    EXPECT_EQ(typedRx.text, expected);
    EXPECT_EQ(typedRx.icon, QMessageBox::Warning);
  }
}

}  // namespace
