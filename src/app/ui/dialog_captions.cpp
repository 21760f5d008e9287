/*
 * Sets the captions of the shared dialog buttons. Each button is looked up among the dialog's
 * children by a fixed object name and given its text: OK and Cancel come from language texts 101
 * and 102, and Close and Help come from the built-in captions picked by language index.
 */
#include "app/ui/dialog_captions.h"

#include "app/lang_texts.h"

#include <QAbstractButton>
#include <QWidget>

namespace {
void SetButtonText(QWidget* dialog, const char* name, const QString& text) {
  // A null dialog is ignored, so every caption setter can be called without a check.
  if (dialog == nullptr) return;
  // findChild searches nested children as well; a dialog without a button of that name keeps its
  // buttons unchanged.
  if (auto* button = dialog->findChild<QAbstractButton*>(QString::fromLatin1(name))) button->setText(text);
}
}  // namespace

void SetOKCancelCaption(QWidget* dialog, const LangTexts& lang) {
  SetButtonText(dialog, "CommandOK", lang.GetLangText(101));
  SetButtonText(dialog, "CommandCancel", lang.GetLangText(102));
}

void SetCloseCaption(QWidget* dialog, const BuiltInMessages& messages, int langIndex) {
  SetButtonText(dialog, "CommandClose", InLang(messages.CloseCaptionText, langIndex));
}

void SetHelpCaption(QWidget* dialog, const BuiltInMessages& messages, int langIndex) {
  SetButtonText(dialog, "CommandHelp", InLang(messages.HelpCaptionText, langIndex));
}

void SetCloseHelpCaptions(QWidget* dialog, const BuiltInMessages& messages, int langIndex) {
  // Close and Help are set independently; a dialog that has only one of them still gets that one.
  SetCloseCaption(dialog, messages, langIndex);
  SetHelpCaption(dialog, messages, langIndex);
}
