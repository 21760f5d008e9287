// The options, alarm and scan windows offscreen, opened from the main window's tree as a user
// opens them: a changed value reaches the configuration on OK and the main window's change test
// sees it; Cancel stores nothing (but the repair the scan window stores when it opens).

#include "app/app_context.h"
#include "app/builtin_texts.h"
#include "app/saved_copy.h"
#include "app/start_templates.h"
#include "app/startup.h"
#include "mainwindow/ui/frmMain.h"
#include "program_commands.h"
#include "settings/ui/FrmAlert.h"
#include "settings/ui/FrmOption.h"
#include "settings/ui/FrmScan.h"
#include "support/test_context.h"
#include "support/when_modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class SettingsWindows : public ::testing::Test, protected TestContext {
 protected:
  SettingsWindows() {
    InitMessages(ctx.Messages);
    InitData(ctx.Config, ctx.Bands, StartTemplatesFor(ctx));
    CopyToOldData(ctx.Config);
  }

  // Opens the dialog of a tree node through the main window and runs act on it while it is
  // shown modally; act ends it with OK or Cancel. False when no such dialog came up.
  template <class Dialog>
  bool WithDialogOfNode(frmMain& main, const QString& node, const std::function<void(Dialog&)>& act) {
    bool seen = false;
    WhenModal<Dialog>(
        [&](Dialog& dialog) {
          seen = true;
          EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
          act(dialog);
          if (dialog.isVisible()) dialog.reject();
        },
        200,
        [] {
          if (QApplication::activeModalWidget() != nullptr) QApplication::activeModalWidget()->close();
        });
    main.NodeClick(node);
    return seen;
  }

  static void Choose(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
  }

  // Lets the queued reactions run (select-all on focus, moving on to the next box).
  static void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  static void Focus(QWidget* box) {
    box->setFocus();
    Settle();
  }
  // Types one key into whatever has the focus, as the keyboard does.
  static void TypeKey(char key) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
    Settle();
  }

  // Nothing a window shows is cut: every visible caption and list is at least as wide as its text.
  static void ExpectNothingCut(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(window)) continue;
      if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)) {
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->objectName().toStdString();
        EXPECT_TRUE(window->rect().contains(QRect(w->mapTo(window, QPoint(0, 0)), w->size())))
            << w->objectName().toStdString();
      }
    }
  }
};

TEST_F(SettingsWindows, OptionsOkStoresWhatWasChanged) {
  frmMain main(ctx);
  BindProgramCommands(main, ctx);
  main.show();
  const OptionData before = ctx.Config.RadioData.SettingsPart.OptionData;
  const bool opened = WithDialogOfNode<FrmOption>(main, "N4", [](FrmOption& dialog) {
    EXPECT_EQ(dialog.Text1(0)->text(), "W");
    EXPECT_FALSE(dialog.Text1(7)->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.Combo1(OptionModel::DisplayDetailList)->isVisibleTo(&dialog));
    Choose(dialog.Combo1(OptionModel::DisplayModeList), 1);
    EXPECT_TRUE(dialog.Combo1(OptionModel::DisplayDetailList)->isVisibleTo(&dialog));
    Choose(dialog.Combo1(OptionListOf(&OptionData::TBSTFre)), 2);
    // The password box shows up with its switch and never shows the password.
    EXPECT_FALSE(dialog.Text2()->isVisibleTo(&dialog));
    dialog.Check2()->click();
    EXPECT_TRUE(dialog.Text2()->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.Text2()->echoMode(), QLineEdit::Password);
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Focus(dialog.Text2());
    for (char key : {'4', 'x', '2', '-'}) TypeKey(key);
    EXPECT_EQ(dialog.Text2()->text(), "42");
    // Typing a text fills the power-on boxes one after the other; "~" is not taken.
    Focus(dialog.Text1(0));
    for (char key : {'H', '~', 'i'}) TypeKey(key);
    EXPECT_EQ(dialog.Text1(0)->text(), "H");
    EXPECT_EQ(dialog.Text1(1)->text(), "i");
    Focus(dialog.Text4(0));
    for (char key : {'3', 'a', '0', '0', '0'}) TypeKey(key);
    EXPECT_EQ(dialog.Text4(0)->text(), "3000");
    dialog.CommandOK()->click();
  });
  ASSERT_TRUE(opened);
  const OptionData& after = ctx.Config.RadioData.SettingsPart.OptionData;
  EXPECT_EQ(after.DisplayMode, 1);
  EXPECT_EQ(after.TBSTFre, 2);
  EXPECT_EQ(after.PowerOnPassOn, 1);
  EXPECT_EQ(after.PowerOnPass.Raw(), QByteArray("42\0    ", 7));
  EXPECT_EQ(after.PowerOnText.Raw(), QByteArray("Hilcome       ", 14));
  EXPECT_EQ(after.ScramblerFre1, 8192);
  EXPECT_EQ(after.ScramblerFre2, before.ScramblerFre2);
  EXPECT_TRUE(IsDataModified(ctx.Config));
  EXPECT_TRUE(notifier.shown.empty());
}

TEST_F(SettingsWindows, CancelStoresNothing) {
  frmMain main(ctx);
  BindProgramCommands(main, ctx);
  main.show();
  ASSERT_TRUE(WithDialogOfNode<FrmOption>(main, "N4", [](FrmOption& dialog) {
    Choose(dialog.Combo1(OptionListOf(&OptionData::TBSTFre)), 2);
    dialog.Check1(OptionModel::CheckOf(&OptionData::Beep))->click();
    dialog.CommandCancel()->click();
  }));
  ASSERT_TRUE(WithDialogOfNode<FrmAlert>(main, "N11", [](FrmAlert& dialog) {
    Choose(dialog.Combo1(AlertModel::Mode), 2);
    dialog.CommandCancel()->click();
  }));
  EXPECT_FALSE(IsDataModified(ctx.Config));
}

TEST_F(SettingsWindows, AlarmOkStoresWhatWasChanged) {
  frmMain main(ctx);
  BindProgramCommands(main, ctx);
  main.show();
  ASSERT_TRUE(WithDialogOfNode<FrmAlert>(main, "N11", [](FrmAlert& dialog) {
    EXPECT_FALSE(dialog.Combo1(AlertModel::TxTime)->isEnabled());
    EXPECT_FALSE(dialog.Frame1()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.Combo1(AlertModel::HiddenChannel)->isVisibleTo(&dialog));
    Choose(dialog.Combo1(AlertModel::Mode), 1);
    EXPECT_TRUE(dialog.Combo1(AlertModel::TxTime)->isEnabled());
    EXPECT_FALSE(dialog.Combo1(AlertModel::AlarmTime)->isEnabled());
    Choose(dialog.Combo1(AlertModel::TxTime), 9);
    Choose(dialog.Combo1(AlertModel::Cycle), 3);
    dialog.CommandOK()->click();
  }));
  const AlertData& alert = ctx.Config.RadioData.SettingsPart.AlertData;
  EXPECT_EQ(alert.AlertMode, 1);
  EXPECT_EQ(alert.AlertTxTime, 10);
  EXPECT_EQ(alert.AlertCycle, 3);
  EXPECT_TRUE(IsDataModified(ctx.Config));
}

TEST_F(SettingsWindows, ScanStoresAtOpeningAndOnOk) {
  ctx.ScanFunEnabled = -1;  // the switch that offers the scan window
  frmMain main(ctx);
  BindProgramCommands(main, ctx);
  main.show();
  // A record that needs no repair: Cancel leaves it as it was.
  ASSERT_TRUE(WithDialogOfNode<FrmScan>(main, "N10", [](FrmScan& dialog) {
    Choose(dialog.Combo1(ScanModel::ScanMode), 1);
    EXPECT_TRUE(dialog.Combo1(ScanModel::Revert)->isEnabled());
    dialog.CommandCancel()->click();
  }));
  EXPECT_FALSE(IsDataModified(ctx.Config));

  // A start tone above 1 is stored as 0 as soon as the window opens, Cancel or not.
  ScanData& scan = ctx.Config.RadioData.SettingsPart.ScanData;
  scan.StartTone = 2;
  CopyToOldData(ctx.Config);
  ASSERT_TRUE(WithDialogOfNode<FrmScan>(main, "N10", [](FrmScan& dialog) { dialog.CommandCancel()->click(); }));
  EXPECT_EQ(scan.StartTone, 0);
  EXPECT_TRUE(IsDataModified(ctx.Config));

  CopyToOldData(ctx.Config);
  ASSERT_TRUE(WithDialogOfNode<FrmScan>(main, "N10", [](FrmScan& dialog) {
    Choose(dialog.Combo1(ScanModel::ScanMode), 1);
    Choose(dialog.Combo1(ScanModel::PriorityMode), 3);
    Choose(dialog.Combo1(ScanModel::Revert), 7);
    dialog.Check1()->click();
    dialog.CommandOK()->click();
  }));
  EXPECT_EQ(scan.ScanMode, 1);
  EXPECT_EQ(scan.PriorityMode, 3);
  EXPECT_EQ(scan.RevertCH, 7);
  EXPECT_EQ(scan.StartTone, 1);
  EXPECT_TRUE(IsDataModified(ctx.Config));
}

TEST_F(SettingsWindows, BothLanguagesShowEveryCaptionWhole) {
  for (int lang : {1, 2}) {
    ctx.Lang.SetLanguage(lang);
    FrmOption option(ctx);
    option.Check2()->click();  // the password row too
    option.Combo1(OptionModel::DisplayModeList)->setCurrentIndex(1);
    emit option.Combo1(OptionModel::DisplayModeList)->activated(1);
    FrmAlert alert(ctx);
    FrmScan scan(ctx);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&option, &alert, &scan}) {
      dialog->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
      EXPECT_FALSE(dialog->windowTitle().isEmpty());
      ExpectNothingCut(dialog);
      for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->isVisibleTo(dialog)) {
          EXPECT_FALSE(label->text().isEmpty()) << label->objectName().toStdString();
        }
      }
      dialog->hide();
    }
    EXPECT_EQ(alert.windowTitle(), ctx.Lang.GetLangText(2600));
  }
}

// The display detail list shows beside the display mode only for item 1; the window keeps one
// width whether it shows, hides, or was shown when the window opened, in either language.
TEST_F(SettingsWindows, OptionWindowKeepsItsWidthWhenTheDetailListShowsOrHides) {
  for (int lang : {1, 2}) {
    SCOPED_TRACE(lang);
    ctx.Lang.SetLanguage(lang);
    // The width once the layout requests have run, as the window system would show it.
    auto widthOf = [](FrmOption& dialog) {
      Settle();
      dialog.layout()->activate();
      return dialog.width();
    };
    ctx.Config.RadioData.SettingsPart.OptionData.DisplayMode = 0;
    FrmOption option(ctx);
    option.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&option));
    const int width = widthOf(option);
    Choose(option.Combo1(OptionModel::DisplayModeList), 1);
    ASSERT_TRUE(option.Combo1(OptionModel::DisplayDetailList)->isVisibleTo(&option));
    EXPECT_EQ(widthOf(option), width);
    ExpectNothingCut(&option);
    Choose(option.Combo1(OptionModel::DisplayModeList), 2);
    ASSERT_FALSE(option.Combo1(OptionModel::DisplayDetailList)->isVisibleTo(&option));
    EXPECT_EQ(widthOf(option), width);

    ctx.Config.RadioData.SettingsPart.OptionData.DisplayMode = 1;
    FrmOption shownAtOpen(ctx);
    shownAtOpen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shownAtOpen));
    ASSERT_TRUE(shownAtOpen.Combo1(OptionModel::DisplayDetailList)->isVisibleTo(&shownAtOpen));
    EXPECT_EQ(widthOf(shownAtOpen), width);
    Choose(shownAtOpen.Combo1(OptionModel::DisplayModeList), 0);
    EXPECT_EQ(widthOf(shownAtOpen), width);
  }
}

}  // namespace
