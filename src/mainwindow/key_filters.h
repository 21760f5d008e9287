#pragma once
// The typed-character filters of the grids' text editors. A key is a character code as the
// editor receives it (an unsigned 16-bit value).

#include <QString>

#include <cstdint>

enum class KeyAction {
  Pass,   // the character goes into the box
  Drop,   // the character is discarded
  Enter,  // the edit is committed (the character itself is discarded)
};

enum class EditorKind {
  Frequency,  // receive and transmit frequency: digits and "."
  Name,       // channel name: printable ASCII except "\" and "~"
  TvFrequency,  // the TV list editor: digits and "."
};

KeyAction FilterEditorKey(EditorKind kind, uint16_t key);

// Whether every character of a text (pasted or composed by an input method) would pass the
// filter; control characters never pass here.
bool EditorAcceptsText(EditorKind kind, const QString& text);

// Every character a channel name can be typed with, the characters the radio displays: printable
// ASCII but "\" and "~". The grid's name column is as wide as seven of the widest of them.
QString NameCharacters();
