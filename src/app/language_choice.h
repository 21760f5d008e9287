#pragma once
// What the language dialog's OK stores.

struct AppContext;

// Row 0 English, row 1 Chinese. Sets LangIndex, LangFileName and LangFile (and the help file
// while help is on) and returns true; a row outside the list (nothing chosen) changes nothing
// and returns false.
bool ApplyLanguageChoice(AppContext& ctx, int selectedRow);
