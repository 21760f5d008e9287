/*
 * Suppresses a widget's context menu by setting PreventContextMenu and installing a named event
 * filter as the widget's child. The filter's object name lets hooking and unhooking find it again
 * among the widget's direct children, so hooking twice adds nothing.
 */
#include "app/ui/text_menu_hook.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

const char* const HookName = "TextMenuHook";

class TextMenuFilter : public QObject {
 public:
  explicit TextMenuFilter(QObject* parent) : QObject(parent) { setObjectName(QString::fromLatin1(HookName)); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        // Right-button presses and double-clicks are swallowed; presses of other buttons pass on.
        return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
      case QEvent::ContextMenu:
        return true;
      default:
        return QObject::eventFilter(watched, event);
    }
  }
};

TextMenuFilter* FindHook(const QWidget* box) {
  return box->findChild<TextMenuFilter*>(QString::fromLatin1(HookName), Qt::FindDirectChildrenOnly);
}

}  // namespace

int HookTextMenu(QWidget* textBox) {
  if (textBox == nullptr || FindHook(textBox) != nullptr) return 0;
  // Prevent, not NoContextMenu: the request must not go on to the parent window, whose own
  // menu (a main window's toolbar menu) would open in its place.
  textBox->setContextMenuPolicy(Qt::PreventContextMenu);
  textBox->installEventFilter(new TextMenuFilter(textBox));
  return 0;
}

int UnhookTextMenu(QWidget* textBox) {
  if (textBox == nullptr) return 0;
  if (TextMenuFilter* hook = FindHook(textBox)) {
    textBox->removeEventFilter(hook);
    // Deleting the filter, a child of the box, removes it; the policy then returns to the default,
    // so the box's own menu opens again.
    delete hook;
    textBox->setContextMenuPolicy(Qt::DefaultContextMenu);
  }
  return 0;
}

bool IsTextMenuHooked(const QWidget* textBox) { return textBox != nullptr && FindHook(textBox) != nullptr; }
