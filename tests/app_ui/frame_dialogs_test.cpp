// The start picture and the language, factory-frequency and about dialogs, offscreen.

#include "app/app_context.h"
#include "app/setup_file.h"
#include "app/ui/FrmInit.h"
#include "app/ui/FrmLanguage.h"
#include "app/ui/frmAbout.h"
#include "app/ui/frmSplash.h"
#include "app/ui/FrmModel.h"
#include "app/ui/window_flags.h"
#include "app/ui/window_size.h"

#include "support/program_folders.h"
#include "support/test_context.h"
#include "support/fake_notifier.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FrameDialogsTest : public ::testing::Test, protected TestContext {
 protected:
  int reloads = 0;
};

TEST_F(FrameDialogsTest, LanguageDialogOkSwitchesAndReloads) {
  FrmLanguage dialog(ctx, [this] { ++reloads; });
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Language"));
  ASSERT_EQ(dialog.List1()->count(), 2);
  EXPECT_EQ(dialog.List1()->currentRow(), 0);
  EXPECT_EQ(dialog.CommandOK()->text(), QStringLiteral("&OK"));
  dialog.List1()->setCurrentRow(1);
  dialog.CommandOK()->click();
  EXPECT_EQ(ctx.Lang.LangIndex, 2);
  EXPECT_EQ(ctx.Lang.LangFile, QStringLiteral("language/chinese.ini"));
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);

  FrmLanguage chinese(ctx, [this] { ++reloads; });
  EXPECT_EQ(chinese.windowTitle(), QString::fromUtf8("语言"));
  EXPECT_EQ(chinese.List1()->currentRow(), 1);
}

TEST_F(FrameDialogsTest, LanguageDialogCancelOrNothingChosenChangesNothing) {
  {
    FrmLanguage dialog(ctx, [this] { ++reloads; });
    dialog.List1()->setCurrentRow(1);
    dialog.CommandCancel()->click();
  }
  {
    FrmLanguage dialog(ctx, [this] { ++reloads; });
    dialog.List1()->clearSelection();
    dialog.List1()->setCurrentRow(-1);
    dialog.CommandOK()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  EXPECT_EQ(ctx.Lang.LangIndex, 1);
  EXPECT_EQ(reloads, 0);
}

TEST_F(FrameDialogsTest, FactoryFrequencyDialogStoresOnOkOnly) {
  ctx.Config.FactoryFresFlag = 0;
  {
    FrmInit dialog(ctx);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Factory Frequencies"));
    EXPECT_FALSE(dialog.Check1()->isChecked());
    dialog.Check1()->setChecked(true);
    dialog.CommandCancel()->click();
  }
  EXPECT_EQ(ctx.Config.FactoryFresFlag, 0);
  {
    FrmInit dialog(ctx);
    dialog.Check1()->setChecked(true);
    dialog.CommandOK()->click();
  }
  EXPECT_EQ(ctx.Config.FactoryFresFlag, 1);
  EXPECT_EQ(ProfileFile(folders.User(SetupFileName)).Read(SetupKeys::Section, SetupKeys::FactoryFres),
            QStringLiteral("1"));
}

TEST_F(FrameDialogsTest, AboutBoxShowsVersionAndTexts) {
  frmAbout about(ctx);
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About Taldrin"));
  EXPECT_TRUE(about.lblVersion()->text().startsWith(QStringLiteral("Version ")));
  EXPECT_EQ(about.lblDisclaimer()->text(), ctx.Lang.GetLangText(2100));
  EXPECT_EQ(about.lblDescription()->text(), ctx.Lang.GetLangText(2101));
  EXPECT_EQ(about.cmdOK()->text(), QStringLiteral("&OK"));
}

TEST_F(FrameDialogsTest, StartPictureShowsTheMainWindowOnceOnClickOrTimer) {
  int shown = 0;
  {
    frmSplash splash(folders.Prog(QStringLiteral("StartE.jpg")), QStringLiteral("Morlanda"), [&] { ++shown; });
    splash.show();
    EXPECT_TRUE(splash.ShowsPicture());
    EXPECT_TRUE(splash.Timer1().isActive());
    QTest::mouseClick(splash.picLogo(), Qt::LeftButton);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(splash.Timer1().isActive());
    EXPECT_FALSE(splash.isVisible());
    QTest::mouseClick(&splash, Qt::LeftButton);
    EXPECT_EQ(shown, 1);
  }
  {
    frmSplash splash(QString(), QStringLiteral("Morlanda"), [&] { ++shown; });
    splash.show();
    splash.Timer1().setInterval(1);  // the 2000 ms, shortened
    splash.Timer1().start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown == 2; }, 2000));
    QTest::qWait(20);
    EXPECT_EQ(shown, 2);
  }
}

TEST_F(FrameDialogsTest, MissingStartPictureShowsTheDisplayName) {
  frmSplash splash(folders.Prog(QStringLiteral("nothing.jpg")), QStringLiteral("Morlanda"), {});
  EXPECT_FALSE(splash.ShowsPicture());
  EXPECT_EQ(splash.picLogo()->text(), QStringLiteral("Morlanda"));
  EXPECT_EQ(splash.Timer1().interval(), frmSplash::DisplayMs);
}

TEST_F(FrameDialogsTest, StartPictureIsGoneBeforeTheMainWindowOpens) {
  // A message the main window shows as it opens (a bad data file on the command line) must not
  // lie beneath the picture, which stays on top of every window.
  bool pictureShownMeanwhile = true;
  frmSplash* picture = nullptr;
  frmSplash splash(QString(), QStringLiteral("Morlanda"), [&] { pictureShownMeanwhile = picture->isVisible(); });
  picture = &splash;
  splash.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
  QTest::mouseClick(splash.picLogo(), Qt::LeftButton);
  EXPECT_FALSE(pictureShownMeanwhile);
  EXPECT_FALSE(splash.isVisible());
}

// Dialogs with a fixed border cannot be resized, and their titles show whole, in both languages.
TEST_F(FrameDialogsTest, SmallFrameDialogsKeepTheirSizeAndShowTheirTitles) {
  for (const int lang : {LangTexts::English, LangTexts::Chinese}) {
    ctx.Lang.SetLanguage(lang);
    FrmModel model(ctx, [] {});
    FrmLanguage language(ctx, [] {});
    frmAbout about(ctx);
    FrmInit init(ctx);
    for (QWidget* dialog : std::initializer_list<QWidget*>{&model, &language, &about, &init}) {
      SCOPED_TRACE(dialog->objectName().toStdString() + " " + std::to_string(lang));
      EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
      EXPECT_GE(dialog->width(), TitleWidth(dialog));
      // What the layout needs fits: nothing inside is squeezed.
      EXPECT_GE(dialog->width(), dialog->sizeHint().width());
      EXPECT_GE(dialog->height(), dialog->sizeHint().height());
    }
  }
}

// A dialog or tool window without a minimise button of its own comes back at once when it is
// minimised all the same (a window manager such as openbox offers the button on every dialog): a
// hidden modal dialog would block the program with nothing to click. Windows that have the
// button keep being minimised as asked.
TEST_F(FrameDialogsTest, ADialogMinimisedAllTheSameComesBack) {
  KeepDialogsFromMinimising();
  KeepDialogsFromMinimising();  // once is enough; a second call adds nothing
  QWidget owner;
  const struct {
    const char* name;
    Qt::WindowFlags flags;
    bool comesBack;
  } cases[] = {
      {"fixed dialog", FixedDialogFlags, true},
      {"fixed tool window", FixedToolWindowFlags, true},
      {"progress window", ProgressWindowFlags, true},
      {"dialog with Qt's own frame", Qt::Dialog, true},
      {"dialog that asks for a minimise button", Qt::Dialog | Qt::WindowMinimizeButtonHint, false},
      {"main window", Qt::Window, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QDialog window(&owner, c.flags);
    EXPECT_EQ(HasNoMinimiseButton(&window), c.comesBack);
    window.show();
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
    ASSERT_TRUE(window.isMinimized());
    QCoreApplication::processEvents();
    EXPECT_EQ(window.isMinimized(), !c.comesBack);
  }
}

}  // namespace
