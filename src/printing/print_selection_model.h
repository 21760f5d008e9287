#pragma once
// The print selection dialog's view model: one tick per section of the report (Check1(0..9),
// indexed by PrintSection), what Select All and Clear All do, the captions, and what OK checks and
// hands to the print job. The two hidden legacy boxes keep their flags (Select All ticks them
// too) but print nothing.

#include "app/dialog_state.h"
#include "app/print_state.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

class LangTexts;
struct PrintTexts;

// The captions of the dialog in the current language (OK and Cancel are the report's own).
struct PrintSelectionCaptions {
  std::array<QString, PrintState::FlagCount> Check1;
  QString SelectAll, ClearAll, Setup;
};

class PrintSelectionModel {
 public:
  static constexpr std::size_t BoxCount = PrintState::FlagCount;

  // Every box unticked; the hidden legacy boxes hidden.
  PrintSelectionModel();

  // --- The controls --------------------------------------------------------------------------
  std::array<DialogCheck, BoxCount> Check1;

  // --- Reactions to the user -----------------------------------------------------------------
  // Select All (true) and Clear All (false): every box, the hidden ones too.
  void SetAll(bool checked);

  // What OK refuses with: the "select printing items" text when no box is ticked (a hidden one
  // counts); nothing when the job may start.
  std::optional<QString> OkRefusal(const PrintTexts& texts, int langIndex) const;
  // Every box's value (0 or 1) into the print selection the job reads.
  void StoreSelection(PrintState& print) const;
};

// The boxes before the alarm's are captioned with the report's built-in section names, the
// alarm's box (the last) with language text 2600.
PrintSelectionCaptions MakePrintSelectionCaptions(const PrintTexts& texts, const LangTexts& lang);
