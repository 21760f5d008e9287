#pragma once
// What every window of the program shares, set on the application before its first window:
// the program's icon, drop-down lists that open as a short scrolling list of at most
// maxVisibleItems rows (Qt's default: 10) instead of a menu as high as the screen (the channel
// lists hold 758 entries, the DCS lists 1,024), and Qt's own
// texts (standard buttons, file dialogs) in the program's language; and dialogs that never stay
// minimised (KeepDialogsFromMinimising).

// Sets icon, list style and Qt's texts for the language (1 English, 2 Chinese).
void SetUpProgramLook(int langIndex);

// Qt's own texts for the language: Chinese loads Qt's Chinese translations, English removes
// them. Returns whether Qt now speaks the language (false when its translations are missing;
// English always succeeds).
bool UseQtTranslations(int langIndex);
