// The file error as the program shows it: the program's message box under the program's name,
// wide enough that a window manager has room to show that title beside its buttons, and a file
// named on the command line that cannot be opened named on its second line with the reason.

#include "app/app_context.h"
#include "app/builtin_texts.h"
#include "app/ui/message_box_notifier.h"
#include "app/ui/window_size.h"
#include "mainwindow/file_commands.h"
#include "app/file_dialogs.h"
#include "support/program_folders.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The file error here comes from opening a named file: no file box is shown.
class NoBoxes : public FileDialogs {
 public:
  std::optional<QString> OpenFileName(const FileBox&) override { return std::nullopt; }
  std::optional<QString> SaveFileName(const QString&, const FileBox&) override { return std::nullopt; }
};

TEST(FileErrorBox, CarriesTheProgramsTitleWhole) {
  const QString appName = QApplication::applicationName();
  QApplication::setApplicationName(QStringLiteral("Taldrin"));  // as main() names the program
  ProgramFolders folders;
  MessageBoxNotifier notifier;
  AppContext ctx(notifier, folders.Paths());
  InitMessages(ctx.Messages);
  NoBoxes dialogs;
  FileCommands commands(ctx, dialogs);
  QTemporaryDir dir;
  for (int lang : {1, 2}) {
    SCOPED_TRACE(lang);
    ctx.Lang.SetLanguage(lang);
    QString text;
    QString title;
    int width = 0;
    int needed = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      text = box->text();
      title = box->windowTitle();
      width = box->width();
      needed = TitleWidth(box);
      box->accept();
    });
    poll.start(10);
    EXPECT_FALSE(commands.OpenNamed(dir.filePath("missing.dat")));
    EXPECT_EQ(text, InLang(ctx.Messages.FileErrorText, lang) + "\n" +
                        ctx.Lang.GetLangText(9500).arg(dir.filePath("missing.dat"), ctx.Lang.GetLangText(9501)));
    EXPECT_FALSE(ctx.Lang.GetLangText(9501).isEmpty());
    EXPECT_EQ(title, "Taldrin");
    EXPECT_GT(needed, 0);
    EXPECT_GE(width, needed);
  }
  QApplication::setApplicationName(appName);
}

}  // namespace
