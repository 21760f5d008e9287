// The DTMF and 2-Tone dialogs opened from the main window as the program builds it.

#include "mainwindow/ui/frmMain.h"
#include "program_commands.h"

#include "app/app_context.h"
#include "app/start_templates.h"
#include "app/startup.h"
#include "mainwindow/ui/main_grids.h"
#include "signalling/ui/Frm2Tone.h"
#include "signalling/ui/FrmDTMF.h"

#include "support/test_context.h"
#include "support/when_modal.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The fixture builds the main window as the program does: messages first, then the configuration
// with its start templates, then the window, and last the command bindings on that window.
class SignallingCommandsTest : public ::testing::Test, protected TestContext {
 protected:
  SignallingCommandsTest() {
    InitMessages(ctx.Messages);
    InitData(ctx.Config, ctx.Bands, StartTemplatesFor(ctx));
    // The data is filled before the window is built from ctx, and the commands are bound only
    // after the window exists, since BindProgramCommands takes it.
    window = std::make_unique<frmMain>(ctx);
    BindProgramCommands(*window, ctx);
  }
  std::unique_ptr<frmMain> window;
};

TEST_F(SignallingCommandsTest, TheDtmfMenuItemOpensTheDialogAndOkStores) {
  bool opened = false;
  // The step is queued before the trigger because the dialog runs modally inside trigger();
  // `opened` shows that the step ran before trigger() returned.
  WhenModal<FrmDTMF>([&](FrmDTMF& dtmf) {
    opened = true;
    dtmf.Text2(2)->setText(QStringLiteral("#99"));
    QTest::mouseClick(dtmf.CommandOK(), Qt::LeftButton);
  });
  window->Action("MnuViewDTMF")->trigger();
  EXPECT_TRUE(opened);
  // The typed "#99" has three characters, so entry 2 stores a code length of 3.
  EXPECT_EQ(ctx.Config.RadioData.SettingsPart.DtmfData.DTMFCode[2].CodeLen, 3);
}

TEST_F(SignallingCommandsTest, TheTwoToneTreeNodeOpensTheDialogAndOkRedrawsTheMainWindow) {
  RadioData& r = ctx.Config.RadioData;
  ASSERT_GT(r.NormalCHCount, 0);
  FreData& channel = ctx.Config.NormalChannels[0];
  channel.OptSig = 2;
  channel.TwoToneNo = 7;  // an empty entry: OK moves it to the first entry in use
  bool opened = false;
  WhenModal<Frm2Tone>([&](Frm2Tone& twoTone) {
    opened = true;
    QTest::mouseClick(twoTone.CommandOK(), Qt::LeftButton);
  });
  // Clicking tree node "N6" opens the 2-Tone dialog here.
  window->NodeClick(QStringLiteral("N6"));
  EXPECT_TRUE(opened);
  EXPECT_EQ(channel.TwoToneNo, 0);
  // After OK, the live settings equal the edit copy the dialog worked on.
  EXPECT_EQ(r.SettingsPart, ctx.Config.EditSettings);
}

}  // namespace
