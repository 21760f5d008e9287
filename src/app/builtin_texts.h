#pragma once
// The few texts built into the program in both languages (English first, then Chinese), chosen
// by LangIndex (1 English, 2 Chinese). Everything else comes from the language files.

#include <QString>

#include <array>

using TwoLang = std::array<QString, 2>;

// The text of a two-language pair for LangIndex; anything but 2 is English.
inline const QString& InLang(const TwoLang& t, int langIndex) { return t[langIndex == 2 ? 1 : 0]; }

struct BuiltInMessages {
  std::array<TwoLang, 2> ProgressCaptionText;  // [0] read, [1] write
  TwoLang PercentLabelText;
  TwoLang ConfirmReadText;
  TwoLang ConfirmWriteText;
  TwoLang ModelWrongText;
  TwoLang RadioKilledText;
  TwoLang RadioStunnedText;
  TwoLang VersionWrongText;
  TwoLang BandWrongText;
  TwoLang ClearAllText;
  TwoLang FileErrorText;
  TwoLang OverwriteFileText;
  TwoLang SaveModifiedText;
  TwoLang DataFileFilterText;
  TwoLang ClearFrequencyText;
  TwoLang WarningText;
  TwoLang CloseCaptionText;
  TwoLang HelpCaptionText;
};

// Fills the message tables.
void InitMessages(BuiltInMessages& m);
// Fills the Close and Help button captions.
void InitButtonCaptions(BuiltInMessages& m);
