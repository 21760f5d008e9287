#pragma once
// Sizes of the program's small windows. A dialog with a fixed border keeps the size its layout
// needs and cannot be resized; it is also made wide enough that the window manager can show its
// title whole (a title that is cut tells the user nothing).

class QWidget;

// The outer width a window needs for its current title: the title's text plus room for the
// frame's buttons and edges. An estimate, since the frame belongs to the window manager.
int TitleWidth(const QWidget* window);

// Fixes the window's size to what its layout asks (never below its minimum size), at least as
// wide as TitleWidth. Call once the captions are set, and again after the title changed.
void FixDialogSize(QWidget* dialog);
// As FixDialogSize, and the window may also shrink: for a window that has just hidden a row of
// its layout (no empty strip is left where it was).
void RefitDialogSize(QWidget* dialog);
