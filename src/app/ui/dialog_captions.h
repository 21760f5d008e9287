#pragma once
// Captions shared by the dialogs: OK and Cancel from the language file (texts 101 and 102), Close
// and Help from the built-in two-language captions. Buttons are found by their object names.

#include "app/builtin_texts.h"

class LangTexts;
class QWidget;

// "CommandOK" gets text 101, "CommandCancel" text 102.
void SetOKCancelCaption(QWidget* dialog, const LangTexts& lang);
// "CommandClose" gets the Close caption of the language.
void SetCloseCaption(QWidget* dialog, const BuiltInMessages& messages, int langIndex);
// "CommandHelp" gets the Help caption of the language.
void SetHelpCaption(QWidget* dialog, const BuiltInMessages& messages, int langIndex);
void SetCloseHelpCaptions(QWidget* dialog, const BuiltInMessages& messages, int langIndex);
