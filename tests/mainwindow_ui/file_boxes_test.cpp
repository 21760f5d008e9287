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
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QCompleter>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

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

// The name a user types into the real box, as the system reaches it: the box itself cleans a
// typed "lnk/../new/x.dat" to "new/x.dat" of the folder it shows, while the system follows lnk
// first and reaches real/new/x.dat, or nothing. With lnk -> real/sub, new/x.dat, new/y.dat and
// real/x.dat there and real/new missing, the box takes what was typed, as the command line, Save
// As and the tools take it: an open of a file the system does not reach says it is not there, and
// a save asks before it replaces only a file it really replaces.
TEST(FileBoxes, TheTypedNameReachesWhatTheSystemReaches) {
  QTemporaryDir dir;
  const QString root = QDir(dir.path()).absolutePath();
  ASSERT_TRUE(QDir().mkpath(root + "/real/sub") && QDir().mkpath(root + "/new"));
  ASSERT_TRUE(QFile::link("real/sub", root + "/lnk"));
  for (const char* name : {"new/x.dat", "new/y.dat", "real/x.dat", "a.dat"}) {
    QFile file(root + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  enum class Said { Nothing, Replace, NotFound };
  const FileBox box{"Data File (*.dat)", "dat", root};
  const struct {
    const char* name;
    bool save;
    QString typed;
    QString chosen;  // "": the box was cancelled after its message
    Said said;       // the replace question is answered Yes, the not-found message OK
  } cases[] = {
      {"open through a link and ..", false, "lnk/../new/x.dat", "", Said::NotFound},
      {"open a file reached through the link", false, "lnk/../x.dat", root + "/lnk/../x.dat", Said::Nothing},
      {"open a plain name", false, "a.dat", root + "/a.dat", Said::Nothing},
      {"open a whole path", false, root + "/new/x.dat", root + "/new/x.dat", Said::Nothing},
      {"save through a link and ..", true, "lnk/../new/x.dat", root + "/lnk/../new/x.dat", Said::Nothing},
      {"save a bare name through a link and ..", true, "lnk/../new/y", root + "/lnk/../new/y.dat", Said::Nothing},
      {"save over a file reached through the link", true, "lnk/../x", root + "/lnk/../x.dat", Said::Replace},
      {"save over a plain name", true, "a.dat", root + "/a.dat", Said::Replace},
      {"save a plain new name", true, "b", root + "/b.dat", Said::Nothing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MainFileDialogs dialogs(nullptr);
    bool typed = false;
    Said said = Said::Nothing;
    QObject watches;
    WhenShown<QFileDialog>(
        [&](QFileDialog& shown) {
          auto* field = shown.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          if (field == nullptr) {
            shown.reject();
            return;
          }
          typed = true;
          WhenShown<QMessageBox>(
              [&, shownBox = &shown](QMessageBox& message) {
                if (QAbstractButton* yes = message.button(QMessageBox::Yes)) {
                  said = Said::Replace;
                  yes->click();
                } else {
                  said = Said::NotFound;
                  message.accept();
                  QTimer::singleShot(0, shownBox, &QFileDialog::reject);
                }
              },
              &watches);
          // Typed into the field with the keyboard focus, as a user types: the box's own
          // completion follows every key.
          shown.activateWindow();
          if (!QTest::qWaitForWindowActive(&shown)) ADD_FAILURE() << "the box did not become active";
          field->setFocus();
          field->selectAll();
          QTest::keyClicks(field, c.typed);
          // The completion's list, if it shows, is put away first, as the user would.
          if (QCompleter* completer = field->completer(); completer && completer->popup()->isVisible()) {
            completer->popup()->hide();
          }
          QTest::keyClick(field, Qt::Key_Return);
        },
        &watches);
    const std::optional<QString> chosen =
        c.save ? dialogs.SaveFileName(root + "/a.dat", box) : dialogs.OpenFileName(box);
    ASSERT_TRUE(typed) << "the box has no name field of its own";
    EXPECT_EQ(chosen.value_or(QString()).toStdString(), c.chosen.toStdString());
    EXPECT_EQ(said, c.said);
  }
}

// A name of 255 bytes: the replace question shortens it in its middle, so the question fits on the
// screen with its buttons, and the name's start and its end show - for the box's own accept (a
// plain name) and for a name typed through "..". (The box's own question was as wide as the screen
// with the name's end cut off.) Yes still replaces the file.
TEST(FileBoxes, TheReplaceQuestionShowsTheEndOfALongName) {
  QTemporaryDir dir;
  const QString root = QDir(dir.path()).absolutePath();
  ASSERT_TRUE(QDir().mkpath(root + "/sub"));
  const QString name = QString(247, QLatin1Char('n')) + "-end.dat";
  ASSERT_EQ(QFile::encodeName(name).size(), 255);
  {
    QFile file(root + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const FileBox box{"Data File (*.dat)", "dat", root};
  for (const QString& typed : {name, "sub/../" + name}) {
    SCOPED_TRACE(typed.left(10).toStdString());
    MainFileDialogs dialogs(nullptr);
    QString text;
    bool fits = false;
    QObject watches;
    WhenShown<QFileDialog>(
        [&](QFileDialog& shown) {
          WhenShown<QMessageBox>(
              [&](QMessageBox& message) {
                text = message.text();
                const QScreen* screen = message.screen();
                const int screenWidth = screen != nullptr ? screen->availableGeometry().width() : 1024;
                message.adjustSize();
                const auto* label = message.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                fits = label != nullptr && message.width() <= screenWidth;
                // Every word fits the label's width (the label wraps only between words).
                for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                  if (label != nullptr && label->fontMetrics().horizontalAdvance(word) > label->width()) fits = false;
                }
                for (QAbstractButton* button : message.buttons()) {
                  const QRect at(button->mapTo(&message, QPoint(0, 0)), button->size());
                  if (!message.rect().contains(at)) fits = false;
                }
                // No is the default: Enter, which has just closed the box, replaces nothing.
                if (static_cast<QAbstractButton*>(message.defaultButton()) != message.button(QMessageBox::No)) fits = false;
                QAbstractButton* yes = message.button(QMessageBox::Yes);
                if (yes != nullptr) yes->click();
              },
              &watches);
          // The field has the keyboard focus, as when a user types: the box's list, which follows
          // the typed name, then leaves the field's text alone.
          shown.activateWindow();
          if (!QTest::qWaitForWindowActive(&shown)) ADD_FAILURE() << "the box did not become active";
          if (auto* field = shown.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) field->setFocus();
          TypeIntoFileBox(shown, typed);
          QMetaObject::invokeMethod(&shown, "accept");
        },
        &watches);
    const std::optional<QString> chosen = dialogs.SaveFileName(root + "/a.dat", box);
    EXPECT_EQ(chosen.value_or(QString()).toStdString(), (root + "/" + typed).toStdString());
    EXPECT_TRUE(fits) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("nnnn")));
    EXPECT_TRUE(text.contains(QStringLiteral("nnnn-end.dat already exists."))) << text.toStdString();
    EXPECT_FALSE(text.contains(name));  // its middle gave way
    EXPECT_TRUE(text.endsWith(QStringLiteral("Do you want to replace it?")));
  }
}

}  // namespace
