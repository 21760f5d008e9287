#pragma once
// The program's messages as message boxes, always as plain text so a text from a file or the
// radio is never read as markup, and never wider than the screen: a word the box cannot wrap (a
// long file name) loses its middle.

#include "app/notifier.h"

#include <memory>

class QFontMetrics;
class QMessageBox;
class QWidget;

class MessageBoxNotifier : public Notifier {
 public:
  explicit MessageBoxNotifier(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  Answer Show(const QString& text, const QString& title, Icon icon, Buttons buttons) override;

 private:
  QWidget* parent_;
};

// The box Show shows, built and not shown yet: its text put through FitToScreen for the screen it
// opens on, its icon and buttons, and at least as wide as its title needs.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text, const QString& title,
                                            Notifier::Icon icon, Notifier::Buttons buttons);

// `text` as a box shows it on a screen `screenWidth` pixels wide: a part of a word that a line
// may not be broken inside (a long file name) and that is wider than a third of the screen (at
// most about 40 characters) loses its middle ("…"), so its start and its end - a name's extension,
// the question after it - show, and the box and its buttons stay on the screen. What a box can
// wrap (a Chinese sentence, a path at its slashes) and every other character stay as they are.
QString FitToScreen(const QString& text, const QFontMetrics& metrics, int screenWidth);
