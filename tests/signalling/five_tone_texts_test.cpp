// Every text the 5-Tone windows show is in both shipped languages, and translated.

#include "app/lang_texts.h"
#include "support/program_folders.h"

#include <gtest/gtest.h>

namespace {

TEST(FiveToneTexts, EveryTextIsInBothLanguagesAndTranslated) {
  ProgramFolders folders;
  const ProgramPaths paths = folders.Paths();
  // Ids read by number through GetLangText; every one fits int16_t.
  const int other[] = {101, 102, 1755, 3004, 3005, 3102, 3103, 3104};
  // Keys of the OPTION section, looked up as text rather than by number.
  const int option[] = {60024, 60025, 60052, 60053, 60057, 60058, 60059, 60061, 60062, 60063, 60064, 60069, 60070,
                        60071, 60072, 60073, 60074, 60075, 60076, 60077, 60079, 60080, 60081, 60082, 60084, 60085,
                        60086, 60087, 60088, 60093, 60095, 60096, 60097, 60098, 60099, 60100, 60300, 60301, 60302,
                        60303, 60305, 60306, 60307, 60308, 60309, 60310, 60311, 60312, 60313, 60314, 60315, 60316,
                        60318, 60350, 60390, 60391};
  // Two readers over the same program paths, one for each language.
  LangTexts english(paths);
  english.SetLanguage(LangTexts::English);
  LangTexts chinese(paths);
  chinese.SetLanguage(LangTexts::Chinese);
  for (int id : other) {
    const QString en = english.GetLangText(static_cast<int16_t>(id));
    EXPECT_FALSE(en.isEmpty()) << id;
    // A Chinese text equal to the English one counts as untranslated, so each id must differ
    // between the languages.
    EXPECT_NE(chinese.GetLangText(static_cast<int16_t>(id)), en) << id;
  }
  for (int id : option) {
    const QString key = QString::number(id);
    const QString en = english.SectionText("OPTION", key);
    EXPECT_FALSE(en.isEmpty()) << id;
    EXPECT_NE(chinese.SectionText("OPTION", key), en) << id;
  }
}

}  // namespace
