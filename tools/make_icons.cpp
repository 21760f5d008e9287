// Writes the program's icon, as the program itself draws it, into the freedesktop icon theme
// layout, for the install step (the desktop's menu shows it beside the program's name):
//   make_icons <folder>    writes <folder>/hicolor/<size>x<size>/apps/taldrin.png
// Runs without a display.

#include "storage/file_size_signal.h"
#include "mainwindow/ui/toolbar_icons.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
  IgnoreFileSizeSignal();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: make_icons <folder>\n");
    return 2;
  }
  const QIcon icon = ProgramIcon();
  for (int size : {16, 24, 32, 48, 64, 128}) {
    const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(args.at(1)).arg(size);
    const QString path = dir + QStringLiteral("/taldrin.png");
    const QPixmap pixmap = icon.pixmap(size, size);
    if (!QDir().mkpath(dir) || pixmap.width() != size || !pixmap.save(path, "PNG")) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
