#include "app/lang_texts.h"

#include "support/program_folders.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

namespace {

TEST(LangTexts, LooksUpTrimmedTextsOfTheCurrentLanguage) {
  ProgramFolders folders;
  const ProgramPaths paths = folders.Paths();
  LangTexts lang(paths);
  EXPECT_EQ(lang.GetLangText(1503), QStringLiteral("Language"));
  lang.SetLanguage(2);
  EXPECT_EQ(lang.LangFileName, QStringLiteral("chinese.ini"));
  EXPECT_EQ(lang.GetLangText(1503), QString::fromUtf8("语言"));
  EXPECT_EQ(lang.SectionText(QStringLiteral("MSG"), QStringLiteral("9011")), QString::fromUtf8("2. 打开对讲机电源。"));
  lang.SetLanguage(7);
  EXPECT_EQ(lang.LangIndex, 1);
  EXPECT_EQ(lang.LangFile, QStringLiteral("language/english.ini"));
}

TEST(LangTexts, UserCopyWinsTextsAreTrimmedAndCut) {
  ProgramFolders folders;
  const ProgramPaths paths = folders.Paths();
  // A user's copy of a language file wins over the shipped one.
  ASSERT_TRUE(ProgramFolders::WriteAll(folders.User(QStringLiteral("language/english.ini")),
                                       "[other]\n1=  two blanks  \n-5=negative\n2=" + QByteArray(300, 'x') + "\n"));
  LangTexts lang(paths);
  EXPECT_EQ(lang.GetLangText(1), QStringLiteral("two blanks"));
  EXPECT_EQ(lang.GetLangText(-5), QStringLiteral("negative"));
  EXPECT_EQ(lang.GetLangText(2).size(), LangTexts::MaxTextChars);
  EXPECT_EQ(lang.GetLangText(1503), QString());  // missing key
  // The file changed on disk is read again.
  ASSERT_TRUE(ProgramFolders::WriteAll(folders.User(QStringLiteral("language/english.ini")), "[OTHER]\n1=changed text\n"));
  EXPECT_EQ(lang.GetLangText(1), QStringLiteral("changed text"));

  const ProgramPaths nowhere(folders.User(QStringLiteral("none")), {folders.User(QStringLiteral("none"))});
  LangTexts missing(nowhere);
  EXPECT_EQ(missing.GetLangText(1503), QString());
}

// Every identifier the frame's windows use has a text in both shipped languages.
TEST(ShippedLanguageFiles, HoldEveryIdentifierInBothLanguages) {
  ProgramFolders folders;
  const ProgramPaths paths = folders.Paths();
  const int ids[] = {20,   21,   101,  102,  1000, 1001, 1002, 1003, 1004, 1005, 1006, 1010, 1011, 1020, 1021,
                     1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1036, 1038, 1039,
                     1040, 1041, 1042, 1043, 1050, 1051, 1052, 1060, 1061, 1070, 1071, 1072, 1073, 1101, 1103,
                     1104, 1106, 1107, 1108, 1109, 1110, 1112, 1113, 1117, 1140, 1204, 1205, 1206, 1221, 1401,
                     1402, 1411, 1412, 1501, 1502, 1503, 1750, 1751, 1752, 1804, 1900, 2001, 2002, 2003, 2004,
                     2005, 2006, 2007, 2008, 2012, 2100, 2101, 2200, 2300, 2301, 2302, 2400, 2401, 2600, 2601,
                     3001, 3006, 3100, 3101, 4031, 5021, 5023, 5024, 5025, 5028, 5052, 5070, 5071, 5072, 5073,
                     5804, 7001, 7002, 7003, 7004, 7005, 7006, 7007, 7020, 7021, 7022, 7023, 7024, 7025, 7026,
                     7027, 7028, 7050, 7051, 7052, 7053, 7054, 7055, 7056, 7057, 8000, 8001,
                     9450, 9451, 9452, 9453, 9454, 9455, 9456,
                     9470, 9471, 9472, 9473, 9474, 9475, 9476, 9477, 9478, 9479, 9553, 9554};
  const char* messages[] = {"9001", "900C", "9010", "9011", "9012", "9013", "9014"};
  for (int langIndex : {1, 2}) {
    LangTexts lang(paths);
    lang.SetLanguage(langIndex);
    for (int id : ids) EXPECT_FALSE(lang.GetLangText(static_cast<int16_t>(id)).isEmpty()) << langIndex << ": " << id;
    for (const char* key : messages) {
      EXPECT_FALSE(lang.SectionText(QStringLiteral("MSG"), QString::fromLatin1(key)).isEmpty()) << langIndex << ": " << key;
    }
  }

  // A Chinese text that is a copy of the English one was never translated. Only the font size
  // and the names that read the same in both languages may be equal.
  const int sameInBoth[] = {21, 5023, 5024, 5025, 7050};
  LangTexts english(paths);
  english.SetLanguage(1);
  LangTexts chinese(paths);
  chinese.SetLanguage(2);
  for (int id : ids) {
    if (std::find(std::begin(sameInBoth), std::end(sameInBoth), id) != std::end(sameInBoth)) continue;
    EXPECT_NE(chinese.GetLangText(static_cast<int16_t>(id)), english.GetLangText(static_cast<int16_t>(id))) << id;
  }
  for (const char* key : messages) {
    const QString k = QString::fromLatin1(key);
    EXPECT_NE(chinese.SectionText(QStringLiteral("MSG"), k), english.SectionText(QStringLiteral("MSG"), k)) << key;
  }
}

// A Chinese text that names a block by its address and channel ("0x2AF0（信道 88）") puts the
// place word right behind it, without a space, wherever it stands.
TEST(ShippedLanguageFiles, ChineseBlockNamesTakeThePlaceWordWithoutASpace) {
  ProgramFolders folders;
  const ProgramPaths paths = folders.Paths();
  LangTexts chinese(paths);
  chinese.SetLanguage(2);
  for (const int id : {9477, 9479, 9553}) {
    const QString text = chinese.GetLangText(static_cast<int16_t>(id));
    ASSERT_FALSE(text.isEmpty()) << id;
    EXPECT_FALSE(text.contains(QStringLiteral(" 处"))) << id << ": " << text.toStdString();
  }
  EXPECT_EQ(chinese.GetLangText(9479).arg(QStringLiteral("0x2AF0（信道 88）")),
            QStringLiteral("写入停止在地址 0x2AF0（信道 88）处的数据块；该数据块及其后的数据块可能没有写入。"));
}

// The identifiers of each section of a shipped language file, and those that stand twice (the
// first of two is the one read, so the second is a text nobody sees).
struct LanguageKeys {
  std::map<QString, std::set<QString>> Sections;
  QStringList Repeated;
};

LanguageKeys ReadLanguageKeys(const QString& name) {
  LanguageKeys keys;
  QFile file(QStringLiteral(TALDRIN_SOURCE_DIR "/language/") + name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
  QString section;
  for (const QString& raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
    const QString line = raw.trimmed();
    if (line.startsWith(u'[')) {
      section = line.toUpper();
    } else if (!line.startsWith(u';') && line.contains(u'=')) {
      const QString key = line.section(u'=', 0, 0).trimmed().toUpper();
      if (!keys.Sections[section].insert(key).second) keys.Repeated << section + key;
    }
  }
  return keys;
}

TEST(ShippedLanguageFiles, BothLanguagesHoldTheSameIdentifiersOnceEach) {
  const LanguageKeys english = ReadLanguageKeys(QStringLiteral("english.ini"));
  const LanguageKeys chinese = ReadLanguageKeys(QStringLiteral("chinese.ini"));
  EXPECT_TRUE(english.Repeated.isEmpty()) << english.Repeated.join(u' ').toStdString();
  EXPECT_TRUE(chinese.Repeated.isEmpty()) << chinese.Repeated.join(u' ').toStdString();
  EXPECT_EQ(english.Sections, chinese.Sections);
}

}  // namespace
