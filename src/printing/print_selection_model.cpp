#include "printing/print_selection_model.h"

#include "app/lang_texts.h"
#include "app/report_texts.h"

#include <algorithm>

PrintSelectionModel::PrintSelectionModel() {
  Check1[1].Visible = false;
  Check1[2].Visible = false;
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

// The sections of the built-in tables, then the box of the language file's caption.
static_assert(PrintTexts::PrintItemCount + 1 == static_cast<int>(PrintSelectionModel::BoxCount));

PrintSelectionCaptions MakePrintSelectionCaptions(const PrintTexts& texts, const LangTexts& lang) {
  PrintSelectionCaptions captions;
  const int langIndex = lang.LangIndex;
  captions.SelectAll = PrintCell(texts.SelectAllButtonText, langIndex);
  captions.ClearAll = PrintCell(texts.ClearAllButtonText, langIndex);
  captions.Setup = PrintCell(texts.SetupButtonText, langIndex);
  for (std::size_t i = 0; i < texts.PrintItemText.size(); ++i) captions.Check1[i] = PrintCell(texts.PrintItemText[i], langIndex);
  captions.Check1[9] = lang.GetLangText(2600);
  return captions;
}
