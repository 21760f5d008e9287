#pragma once
// Keeps a text box's own context menu (with its paste and select commands) from opening: the
// right-button press and the context-menu request are swallowed; typing, the left button and
// everything else work as before. A window that hooks its boxes when it loads unhooks them when
// it closes.

class QWidget;

// Returns 0, as callers expect.
int HookTextMenu(QWidget* textBox);
int UnhookTextMenu(QWidget* textBox);
// Whether the box is hooked.
bool IsTextMenuHooked(const QWidget* textBox);
