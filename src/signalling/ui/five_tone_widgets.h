#pragma once
// What the 5-Tone windows share in putting their view models on screen.

#include "signalling/five_tone_model.h"

class QComboBox;

// Puts a list's items, selection and enable state into a drop-down list without a signal.
void ShowFiveToneList(QComboBox* box, const FiveToneList& list);
