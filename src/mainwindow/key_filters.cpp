/*
 * Sorts each key a grid editor receives into pass, drop or commit, and checks pasted text by the
 * same printable-ASCII rule; both, and the list of name characters, go through PrintableAccepted,
 * so they agree on which characters a box takes.
 */
#include "mainwindow/key_filters.h"

#include "app/text_helpers.h"

namespace {

constexpr uint16_t CtrlC = 3;
constexpr uint16_t CtrlV = 22;
constexpr uint16_t CtrlX = 24;
constexpr uint16_t EnterKey = 13;

bool PrintableAccepted(EditorKind kind, uint16_t key) {
  const QChar ch(key);
  return kind == EditorKind::Name ? NameTakesChar(ch) : IsDecimalChar(ch);
}

}  // namespace

KeyAction FilterEditorKey(EditorKind kind, uint16_t key) {
  // Copy, paste and cut shortcuts are dropped first, although they are control codes, which are
  // otherwise passed.
  if (key == CtrlC || key == CtrlV || key == CtrlX) return KeyAction::Drop;
  if (key == EnterKey) return KeyAction::Enter;
  if (key >= 128) return KeyAction::Drop;
  if (key < 32 || key == 127) return KeyAction::Pass;
  return PrintableAccepted(kind, key) ? KeyAction::Pass : KeyAction::Drop;
}

bool EditorAcceptsText(EditorKind kind, const QString& text) {
  for (QChar c : text) {
    const uint16_t key = c.unicode();
    if (key < 32 || key >= 127 || !PrintableAccepted(kind, key)) return false;
  }
  return true;
}

QString NameCharacters() {
  QString chars;
  for (char16_t c = 32; c < 127; ++c) {
    if (PrintableAccepted(EditorKind::Name, c)) chars += QChar(c);
  }
  return chars;
}
