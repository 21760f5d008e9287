#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Taldrin"));
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Morlanda"));
  window.resize(800, 600);
  window.show();
  return QApplication::exec();
}
