#include "app/lang_texts.h"

#include "source_text_ids.h"
#include "support/program_folders.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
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
                                       "[other]\n1=  two blanks  \n-5=negative\n2=" + QByteArray(300, 'x') + "\n3=" +
                                           QByteArray(LangTexts::MaxTextChars - 1, 'y') + " z\n"));
  LangTexts lang(paths);
  EXPECT_EQ(lang.GetLangText(1), QStringLiteral("two blanks"));
  EXPECT_EQ(lang.GetLangText(-5), QStringLiteral("negative"));
  EXPECT_EQ(lang.GetLangText(2).size(), LangTexts::MaxTextChars);
  // Cut first, then trimmed: a cut that ends on a blank leaves no blank behind.
  EXPECT_EQ(lang.GetLangText(3), QString(LangTexts::MaxTextChars - 1, u'y'));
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
                     9470, 9471, 9472, 9473, 9474, 9475, 9476, 9477, 9480, 9481, 9482, 9483,
                     9484, 9485, 9486, 9487, 9488, 9489, 9490, 9491, 9492, 9493, 9553, 9554};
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

// The Chinese texts of a failed write stand in one box, and put the place word 处 one way: a space
// behind a bare address ("0x0100 处"), as most of them always did, and none behind the closing
// bracket of a channel ("0x2AF0（信道 88）处"). The texts that take a block's name get its place
// from 9480 and 9481, so none of them sets the word itself.
TEST(ShippedLanguageFiles, ChineseBlockPlacesTakeOneSpacing) {
  ProgramFolders folders;
  const ProgramPaths paths = folders.Paths();
  LangTexts chinese(paths);
  chinese.SetLanguage(2);
  EXPECT_EQ(chinese.GetLangText(9480), QStringLiteral("%1 处"));
  EXPECT_EQ(chinese.GetLangText(9481), QStringLiteral("%1处"));
  for (const int id : {9450, 9451, 9455, 9456}) {
    EXPECT_TRUE(chinese.GetLangText(static_cast<int16_t>(id)).contains(QStringLiteral("%1 处"))) << id;
  }
  for (const int id : {9477, 9482, 9483, 9490, 9491, 9492, 9493, 9553}) {
    const QString text = chinese.GetLangText(static_cast<int16_t>(id));
    ASSERT_FALSE(text.isEmpty()) << id;
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("%\\d ?处")))) << id << ": " << text.toStdString();
  }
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

// Each way the code names a text, as the scan of the sources reads it.
TEST(ScanOfSources, FindsEachWayTheCodeNamesAText) {
  struct Case {
    const char* what;
    const char* code;
    std::set<int> ids;
  };
  const Case cases[] = {
      {"lookup with a number", "void F() { x = lang.GetLangText(1503); y = lang.GetLangText(a ? 4006 : 4005); }",
       {1503, 4005, 4006}},
      {"lookup of a base and an index", "void F() { lang.GetLangText(static_cast<int16_t>(7056 + i)); }", {7056}},
      {"wrapper of a lookup", "QString Lang(const AppContext& c, int id) { return c.Lang.GetLangText(id); }\n"
                              "void F() { a = Lang(c, 1300); b = Lang(c, 1101) + Lang(c, 1112); }",
       {1101, 1112, 1300}},
      {"wrapper of a wrapper, its other arguments no texts",
       "QString Lang(const AppContext& c, int id) { return c.Lang.GetLangText(id); }\n"
       "QLabel* NewLabel(QWidget* p, int textId, int x, int y) { return new QLabel(Lang(ctx, textId), p); }\n"
       "void F() { NewLabel(this, 4001, 120, 9435); }",
       {4001}},
      {"lambda over a lookup", "void F() { const auto text = [&lang](int id) { return lang.GetLangText(id); }; text(1107); }",
       {1107}},
      {"key of [OPTION]", "QString M::Option(int key) const { return L.SectionText(QStringLiteral(\"OPTION\"), QString::number(key)); }\n"
                          "void F() { a = Option(60062); for (int f : {60098, 60075}) items << Option(f); }",
       {60062, 60075, 60098}},
      {"list of identifiers", "QStringList LangTextList(const LangTexts& lang, std::initializer_list<int> ids) {\n"
                              "  for (int id : ids) items.append(lang.GetLangText(id)); }\n"
                              "void F() { a = LangTextList(c.Lang, {4075, 4076}); }",
       {4075, 4076}},
      {"range of identifiers", "void F() { items << TextRange(lang, 1784, 1787); }", {1784, 1785, 1786, 1787}},
      {"list as template arguments", "X Rows = {{&D::A, 0, &Texts<1750, 1751>}};", {1750, 1751}},
      {"caption property", "F() { setProperty(\"Tag\", 5052); b->setProperty(\"ToolTipText\", 101); }", {101, 5052}},
      {"constants of a texts namespace", "namespace PortFailureTexts {\ninline constexpr int16_t NoSuchPort = 9401;\n}",
       {9401}},
      {"constant named for its text", "constexpr int16_t TextPortError = 2002; constexpr int KillStunClashText = 3001;\n"
                                      "inline constexpr int PowerOnText = 992; constexpr int RowHeight = 3150;",
       {2002, 3001}},
      {"array of identifiers", "static const std::array<int16_t, 3> label3Ids = {1710, 1620, 1621};", {1620, 1621, 1710}},
      {"array a lookup indexes", "void F() { const std::array<int, 2> labels{60081, 60307};\n"
                                 "  for (std::size_t i = 0; i < 2; ++i) c[4 + i] = lang.GetLangText(labels[i]); }",
       {60081, 60307}},
      {"rows of a table with a text column",
       "struct MenuItemSpec {\n  const char* Name;\n  MenuKind Kind;\n  int16_t CaptionId;\n  int Width;\n};\n"
       "static const std::vector<MenuItemSpec> items = {\n  {\"mnuFile\", K::Menu, 1000, 2400},\n"
       "  {\"mnuFileNew\", K::Item, 1001, 2400}};\n"
       "struct Row { int16_t Field; int16_t CaptionId; };\n"
       "inline constexpr std::array<Row, 2> Rows = {{\n  {12, 1702},\n  {13, 1703},\n}};",
       {1000, 1001, 1702, 1703}},
      {"comments and small numbers are no texts", "// GetLangText(1234)\nvoid F() { /* GetLangText(4321) */ GetLangText(5); }",
       {}},
  };
  for (const Case& c : cases) {
    const source_text_ids::Found found = source_text_ids::ScanSources({{QStringLiteral("case.cpp"), QString::fromUtf8(c.code)}});
    std::set<int> ids;
    for (const auto& entry : found.Ids) ids.insert(entry.first);
    EXPECT_EQ(ids, c.ids) << c.what;
  }
}

// Every identifier the program's sources name has a text in both shipped languages: the list is
// read from src/ at each run, so it cannot fall behind the code.
TEST(ShippedLanguageFiles, HoldEveryIdentifierTheSourcesName) {
  const auto sources = source_text_ids::ReadSources(QStringLiteral(TALDRIN_SOURCE_DIR "/src"));
  ASSERT_GT(sources.size(), 100u);
  const source_text_ids::Found found = source_text_ids::ScanSources(sources);
  // The scan reads the code's main forms: a check that it still finds one of each.
  for (int known : {1503, 1300, 4001, 60062, 1785, 9530, 2002, 1000, 1702, 1620, 5052, 60316}) {
    EXPECT_TRUE(found.Ids.count(known) != 0) << "the scan of src/ no longer finds " << known;
  }
  const LanguageKeys english = ReadLanguageKeys(QStringLiteral("english.ini"));
  const LanguageKeys chinese = ReadLanguageKeys(QStringLiteral("chinese.ini"));
  for (const auto& [id, where] : found.Ids) {
    const QString section = id >= 60000 ? QStringLiteral("[OPTION]") : QStringLiteral("[OTHER]");
    const QString key = QString::number(id);
    for (const LanguageKeys* file : {&english, &chinese}) {
      const auto inSection = file->Sections.find(section);
      EXPECT_TRUE(inSection != file->Sections.end() && inSection->second.count(key) != 0)
          << (file == &english ? "english.ini" : "chinese.ini") << " has no " << section.toStdString() << key.toStdString()
          << ", named at " << where.join(QStringLiteral("; ")).toStdString();
    }
  }
}

}  // namespace
