#include "printing/print_selection_model.h"

#include "app/lang_texts.h"
#include "app/report_texts.h"

#include <algorithm>

PrintSelectionModel::PrintSelectionModel() {
  for (std::size_t i = 0; i < BoxCount; ++i) Check1[i].Visible = !IsHiddenLegacySection(i);
}

void PrintSelectionModel::SetAll(bool checked) {
  for (DialogCheck& box : Check1) box.Checked = checked;
}

std::optional<QString> PrintSelectionModel::OkRefusal(const PrintTexts& texts, int langIndex) const {
  const bool any = std::any_of(Check1.begin(), Check1.end(), [](const DialogCheck& box) { return box.Checked; });
  if (any) return std::nullopt;
  return PrintCell(texts.SelectPrintItemsText, langIndex);
}

void PrintSelectionModel::StoreSelection(PrintState& print) const {
  for (std::size_t i = 0; i < BoxCount; ++i) print.PrintSelection[i] = Check1[i].Checked ? 1 : 0;
}

namespace {

// The caption of the alarm's box.
constexpr int16_t AlertBoxText = 2600;

}  // namespace

// Every box has one caption source: the built-in names caption the boxes before the alarm's, one
// each, and the language file the alarm's box, which is the last.
static_assert(PrintTexts::PrintItemCount == static_cast<int>(AlertSection));
static_assert(AlertSection + 1 == PrintSelectionModel::BoxCount);

PrintSelectionCaptions MakePrintSelectionCaptions(const PrintTexts& texts, const LangTexts& lang) {
  PrintSelectionCaptions captions;
  const int langIndex = lang.LangIndex;
  captions.SelectAll = PrintCell(texts.SelectAllButtonText, langIndex);
  captions.ClearAll = PrintCell(texts.ClearAllButtonText, langIndex);
  captions.Setup = PrintCell(texts.SetupButtonText, langIndex);
  for (std::size_t i = 0; i < texts.PrintItemText.size(); ++i) captions.Check1[i] = PrintCell(texts.PrintItemText[i], langIndex);
  captions.Check1[AlertSection] = lang.GetLangText(AlertBoxText);
  return captions;
}
