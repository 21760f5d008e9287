#pragma once
// Puts the current language on a window. A window keeps the identifiers of its texts on itself
// and its controls as the dynamic properties "Tag" (caption) and "ToolTipText" (tooltip); a menu
// item may carry its identifier as its design-time text instead, and a tab its caption and
// tooltip identifiers as its design-time texts. The first call moves such identifiers into the
// properties, so every later call, after a language change too, finds them again. Identifiers 20
// and 21 give the window's font name and size. Whatever cannot be applied (a control without a
// caption, an identifier that is no number) is passed over.

#include <QString>

class LangTexts;
class QWidget;

void LoadFormLanguage(QWidget* form, const LangTexts& lang);

// The identifier a property or design text holds: a number of the 16-bit range; nothing else.
bool ReadTextId(const QString& text, int& id);
