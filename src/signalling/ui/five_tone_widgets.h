#pragma once
// What the 5-Tone windows share in putting their view models on screen.

#include "signalling/five_tone_model.h"

class QComboBox;
class QEvent;

// Puts a list's items, selection and enable state into a drop-down list without a signal.
void ShowFiveToneList(QComboBox* box, const FiveToneList& list);
// Whether an event is a box losing the focus to another control of the window: a message box or
// a menu taking the focus is not the user leaving the box.
bool IsFocusLeft(const QEvent* event);
