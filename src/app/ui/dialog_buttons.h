#pragma once
// The OK/Cancel buttons every small dialog has, set up and laid out alike.

#include <initializer_list>

class QChar;
class QHBoxLayout;
class QPushButton;
class QString;
class QWidget;

// Gives the buttons the names SetOKCancelCaption looks for; OK is the default button.
void NameOKCancelButtons(QPushButton* ok, QPushButton* cancel);
// The caption with an access key: one it has already, or an empty caption, stays; else "&" goes before the first
// occurrence of the key's letter (any case), or "(&K)" is appended when the caption lacks the
// letter, as the language files write OK and Cancel ("&OK", "确定(&O)").
QString WithAccessKey(const QString& caption, QChar key);
// OK and Cancel reached with Alt+O and Alt+C whatever text captions them. Call after the captions
// are set.
void GiveOKCancelAccessKeys(QPushButton* ok, QPushButton* cancel);
// A row holding the buttons at its right end, in the given order.
QHBoxLayout* NewButtonRow(std::initializer_list<QWidget*> buttons);
