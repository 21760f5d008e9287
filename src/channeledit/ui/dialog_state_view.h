#pragma once
// Copies a view model's control state onto the widgets, without raising their signals: the model
// has run its reactions already.

#include "channeledit/dialog_state.h"

class QAbstractButton;
class QComboBox;

// Items (refilled only when they changed), the chosen item, visibility and enable state.
void ShowDialogList(QComboBox* box, const DialogList& list, bool enabled);
void ShowDialogCheck(QAbstractButton* box, const DialogCheck& check, bool enabled);
