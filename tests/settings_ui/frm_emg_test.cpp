// The embedded information window: read-only controls laid out in both languages, and its
// opening at the end of a read of that information from the simulated radio.

#include "settings/ui/FrmEMG.h"

#include "app/app_context.h"
#include "app/config_defaults.h"
#include "app/freq_forms.h"
#include "app/start_templates.h"
#include "app/startup.h"
#include "app/ui/dialog_kit.h"
#include "mainwindow/ui/frmMain.h"
#include "program_commands.h"
#include "radiolink/ui/radio_commands.h"

#include "support/radiosim_process.h"
#include "support/test_context.h"
#include "support/when_shown.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The fixture fills the messages, button captions and embedded record once for each test, and each
// test then builds its own window on that shared context.
class FrmEMGTest : public ::testing::Test, protected TestContext {
 protected:
  FrmEMGTest() {
    InitMessages(ctx.Messages);
    InitButtonCaptions(ctx.Messages);
    // The serial number expected in the first test depends on the date passed here.
    InitEmbeddedInfo(ctx.Config.EmbeddedInfo, ctx.Link.ModelName, QDate(2026, 5, 6));
  }
};

TEST_F(FrmEMGTest, ShowsTheRecordReadOnly) {
  ctx.Config.EmbeddedInfo.BandIndex = 7;
  // The handler text has a NUL and trailing spaces after the name, but box 11 must show only
  // "WANG", so the window cuts the text at the NUL.
  ctx.Config.EmbeddedInfo.Handler = QStringLiteral("WANG") + QChar(u'\0') + QStringLiteral("   ");
  FrmEMG d(ctx);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  // Box 4 is left out of this check; every other box listed must be disabled and show the model's
  // text for the same index.
  for (int i : {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11}) {
    EXPECT_FALSE(d.Text1(i)->isEnabled()) << i;
    EXPECT_EQ(d.Text1(i)->text(), d.Model().Text1[static_cast<std::size_t>(i)].Text) << i;
  }
  EXPECT_FALSE(d.RepairReason()->isEnabled());
  EXPECT_EQ(d.Text1(11)->text(), "WANG");
  EXPECT_EQ(d.Text1(1)->text(), "2026050600000001");
  // A band index of 7, beyond the list's two entries, shows the first entry.
  EXPECT_EQ(d.Combo1(EmbeddedInfoModel::BandList)->currentText(), "Band 1");
  EXPECT_EQ(d.Combo1(EmbeddedInfoModel::ModelList)->currentText(), ctx.ModelDisplayName);
  EXPECT_FALSE(d.Combo1(EmbeddedInfoModel::ModelList)->isEnabled());
  EXPECT_FALSE(d.CommandHelp()->isVisible());
  EXPECT_TRUE(d.CommandClose()->isVisible());
  // ShowByData reads the record again.
  ctx.Config.EmbeddedInfo.BandIndex = 1;
  // ShowByData reloads the record from ctx.Config, so the index changed to 1 now selects the
  // second of the two entries.
  d.ShowByData();
  EXPECT_EQ(d.Combo1(EmbeddedInfoModel::BandList)->currentText(), "Band 2");
  EXPECT_EQ(d.Combo1(EmbeddedInfoModel::BandList)->count(), 2);
  d.CommandClose()->click();
  EXPECT_FALSE(d.isVisible());
}

TEST_F(FrmEMGTest, LabelsEndTheirGapBeforeTheBoxesInBothLanguages) {
  // A fresh window is built for each language, since its captions are read when it is constructed.
  for (int lang : {1, 2}) {
    ctx.Lang.SetLanguage(lang);
    FrmEMG d(ctx);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.windowTitle(), lang == 1 ? QString("Embedded Message") : QString::fromUtf8("嵌入信息"));
    EXPECT_EQ(d.CommandClose()->text(), lang == 1 ? QString("&Close") : QString::fromUtf8("关闭(&C)"));
    // The gap is 50 twips in pixels: each label's right edge, plus one pixel, plus this gap must
    // land exactly on its box's left edge.
    const int gap = TwipsToPixels(&d, 50);
    const int boxLeft = d.Text1(0)->x();
    std::vector<QLabel*> labels{d.Label2()};
    for (int i = 0; i <= 9; ++i) labels.push_back(d.Label1(i));
    for (QLabel* l : labels) {
      // Empty labels are skipped, since they have no text to place.
      if (l->text().isEmpty()) continue;
      EXPECT_EQ(l->geometry().right() + 1 + gap, boxLeft) << l->objectName().toStdString();
      EXPECT_GE(l->x(), 0) << l->objectName().toStdString();
      EXPECT_GE(l->width(), l->sizeHint().width());
    }
    // Labels 10 to 13 sit inside Frame1 and line up against box 8 rather than box 0.
    for (int i = 10; i <= 13; ++i) {
      EXPECT_EQ(d.Label1(i)->geometry().right() + 1 + gap, d.Text1(8)->x()) << i;
      EXPECT_GE(d.Label1(i)->x(), 0) << i;
      EXPECT_EQ(d.Label1(i)->parentWidget(), d.Frame1());
    }
    for (QWidget* w : std::initializer_list<QWidget*>{d.Frame1(), d.CommandClose(), d.RepairReason(),
                                                      d.Combo1(EmbeddedInfoModel::BandList)}) {
      EXPECT_TRUE(d.rect().contains(w->geometry())) << w->objectName().toStdString();
    }
    for (int i = 8; i <= 11; ++i) EXPECT_TRUE(d.Frame1()->rect().contains(d.Text1(i)->geometry())) << i;
    // The repair reason's second label stands below the first one.
    EXPECT_GT(d.Label1(7)->y(), d.Label1(6)->y());
    d.reject();
  }
}

// The program's own path: Embedded Information from the menu reads the radio, then this window
// opens on what was read; the read ends only when it has closed.
TEST(FrmEMGProgram, OpensAtTheEndOfARealRead) {
  // This test builds its own context instead of using the fixture, because it needs the full data
  // set and a simulated radio.
  TestContext t;
  AppContext& ctx = t.ctx;
  InitMessages(ctx.Messages);
  InitButtonCaptions(ctx.Messages);
  InitData(ctx.Config, ctx.Bands, StartTemplatesFor(ctx));
  RadioSimProcess sim;
  const QString device = sim.Start({QStringLiteral("--band"), QStringLiteral("0")});
  // An empty device name means the simulator did not start, so nothing after this can run.
  ASSERT_FALSE(device.isEmpty());
  ctx.ComPortNumber = device;
  frmMain window(ctx);
  RadioCommands radio(ctx, &window, &window, &window);
  BindProgramCommands(window, ctx, &radio);

  bool seen = false;
  int operationWhileShown = -1;
  // The callback runs when the window appears; clicking Close there is what lets the read finish.
  WhenShown<FrmEMG>([&](FrmEMG& d) {
    seen = true;
    // CommOperation is recorded while the window is open; the test expects 3 then and 0 once the
    // read has ended.
    operationWhileShown = ctx.Link.CommOperation;
    EXPECT_EQ(d.Text1(1)->text(), TrimNullStr(ctx.Config.EmbeddedInfo.SerialNo));
    EXPECT_EQ(d.Text1(0)->text(), TrimNullStr(ctx.Config.EmbeddedInfo.AreaCode));
    d.CommandClose()->click();
  });
  window.Action(QStringLiteral("MnuEMg"))->trigger();
  // This polls up to 500 times at 20 ms, about ten seconds, and stops as soon as the window has
  // been seen.
  for (int i = 0; i < 500 && !seen; ++i) QTest::qWait(20);
  // On failure, the notifier's messages are printed to show why the window never opened.
  EXPECT_TRUE(seen) << t.notifier.Texts().join(" | ").toStdString();
  EXPECT_EQ(operationWhileShown, 3);
  EXPECT_EQ(ctx.Link.CommOperation, 0);
}

}  // namespace
