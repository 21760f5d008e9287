#include "app/ui/window_size.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QWidget>

#include <algorithm>

namespace {
// The window icon, the title bar's buttons (a window manager may show iconify and maximize
// beside close even on a fixed dialog) and the frame's edges and margins, in pixels of the title
// font's height: the title bar's buttons scale with its font.
constexpr double FrameRoomInLines = 9.0;
}  // namespace

int TitleWidth(const QWidget* window) {
  // Window managers draw titles in a bold face about the size of the program's font.
  QFont font = QApplication::font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(window->windowTitle()) + static_cast<int>(FrameRoomInLines * metrics.height());
}

void FixDialogSize(QWidget* dialog) {
  dialog->ensurePolished();
  if (QLayout* layout = dialog->layout()) layout->activate();
  QSize size = dialog->sizeHint().expandedTo(dialog->minimumSizeHint()).expandedTo(dialog->minimumSize());
  size.setWidth(std::max(size.width(), TitleWidth(dialog)));
  dialog->setFixedSize(size);
}

void RefitDialogSize(QWidget* dialog) {
  dialog->setMinimumSize(0, 0);
  dialog->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  FixDialogSize(dialog);
}
