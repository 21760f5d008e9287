#pragma once
// The OK/Cancel buttons every small dialog has, set up and laid out alike.

#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;

// Gives the buttons the names SetOKCancelCaption looks for; OK is the default button.
void NameOKCancelButtons(QPushButton* ok, QPushButton* cancel);
// A row holding the buttons at its right end, in the given order.
QHBoxLayout* NewButtonRow(std::initializer_list<QWidget*> buttons);
