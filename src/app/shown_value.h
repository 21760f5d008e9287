#pragma once
// How a control shows a stored value. Every place that shows a field (the dialogs, the grids, the
// printed report) and the image, which sends a field packed with others into one byte as its
// control shows it, take this one rule; the stored value itself stays as it is until edited.

// The position a list of `items` entries shows for a stored value: the value's own, or the first
// (0) for a value outside the list.
constexpr long ShownItem(long value, long items) { return value >= 0 && value < items ? value : 0; }

// Whether a check box (or an on/off text) shows a stored value ticked: for any value but 0.
constexpr bool ShownTicked(long value) { return value != 0; }
