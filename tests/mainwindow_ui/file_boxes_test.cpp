// The platform's file dialogs as the program sets them up: each kind of file gets its own filter
// and suffix, and the box starts beside the file the user works with.

#include "app/ui/main_file_dialogs.h"

#include "app/app_context.h"
#include "app/data_files.h"
#include "app/start_templates.h"
#include "app/startup.h"
#include "mainwindow/main_commands.h"
#include "mainwindow/ui/frmMain.h"

#include "support/test_context.h"
#include "support/when_shown.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString Absolute(const QString& folder) { return QDir(folder).absolutePath(); }

TEST(FileBoxes, TheRealDialogTakesEachBoxsSuffixFilterAndFolder) {
  QTemporaryDir dir;
  const QString books = dir.filePath("books");
  ASSERT_TRUE(QDir().mkdir(books));
  const struct {
    const char* name;
    FileBox box;
    QString preset;  // "" for an open box
    QString folder;  // where the dialog shows; "" where a dialog left alone starts
    QString selected;
  } cases[] = {
      {"data file save", {"Data File (*.dat)", "dat", dir.path()}, dir.filePath("a.dat"), dir.path(), "a.dat"},
      {"book export", {"", "", books}, dir.filePath("old/new.cb"), books, "new.cb"},
      {"test data save", {"Test Data File (*.ted)", "ted", dir.path()}, "x.ted", dir.path(), "x.ted"},
      {"test data save, no data file yet", {"Test Data File (*.ted)", "ted", ""}, books + "/calib.ted", books,
       "calib.ted"},
      {"open in a folder that is gone", {"Data File (*.dat)", "dat", dir.filePath("gone")}, "", "", ""},
      {"book import", {"", "", books}, "", books, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (c.preset.isEmpty()) {
      SetUpOpenBox(dialog, c.box);
      EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
      EXPECT_EQ(dialog.defaultSuffix(), "");
    } else {
      SetUpSaveBox(dialog, c.preset, c.box);
      EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
      EXPECT_EQ(dialog.defaultSuffix(), c.box.DefaultSuffix);
    }
    const QString folder = c.folder.isEmpty() ? QFileDialog().directory().path() : c.folder;
    EXPECT_EQ(Absolute(dialog.directory().path()), Absolute(folder));
    const QStringList filters = c.box.Filter.isEmpty() ? QFileDialog().nameFilters() : QStringList{c.box.Filter};
    EXPECT_EQ(dialog.nameFilters(), filters);
    if (!c.selected.isEmpty()) {
      ASSERT_FALSE(dialog.selectedFiles().isEmpty());
      EXPECT_EQ(QFileInfo(dialog.selectedFiles().constFirst()).fileName(), c.selected);
    }
  }
}

// File > Open of the window as the program builds it: the platform's box, in the folder of the
// data file in use.
TEST(FileBoxes, OpenStartsBesideTheCurrentDataFile) {
  TestContext t;
  InitMessages(t.ctx.Messages);
  InitData(t.ctx.Config, t.ctx.Bands, StartTemplatesFor(t.ctx));
  QTemporaryDir dir;
  const QString folder = dir.filePath("radios");
  ASSERT_TRUE(QDir().mkdir(folder));
  ASSERT_TRUE(SaveDataFileAs(t.ctx.Config, folder + "/a.dat", FileErrorReport{&t.notifier, "file error.", {}}));
  frmMain window(t.ctx);
  QString shown;
  int boxes = 0;
  WhenShown<QFileDialog>([&](QFileDialog& box) {
    ++boxes;
    shown = box.directory().path();
    box.reject();
  });
  window.RunCommand(MainCommand::FileOpen);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(Absolute(shown), Absolute(folder));
}

}  // namespace
