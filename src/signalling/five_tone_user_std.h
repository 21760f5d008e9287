#pragma once
// The user-defined 5-Tone standard's dialog without its widgets: sixteen boxes of tones in Hz
// (digits 0..9, A..F), read from and stored into the edit copy.

#include "app/dialog_state.h"
#include "app/signalling_blocks.h"

#include <QString>

#include <array>

struct AppContext;

class FiveToneUserStdModel {
 public:
  explicit FiveToneUserStdModel(AppContext& ctx);

  QString Caption;
  std::array<DialogText, 16> Text1{};  // the tone of digit d in Text1(d)

  // What a tone box takes of a typed character: digits and "."; a null QChar drops it.
  static QChar ToneKey(QChar ch);

  // A box left: the range rule.
  void BoxLeft(int digit);
  // OK; focusedBox is the box that still has the focus (-1 for none), which is left first.
  void Ok(int focusedBox);

 private:
  AppContext& ctx_;
};
