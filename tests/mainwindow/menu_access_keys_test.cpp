// Every menu of the main window, in both language files: each caption has one access key and no
// two items of one menu share it, so Alt and the letter always reach the item the user means
// (Alt+P, W must write to the radio, not open the password box). Items hidden by a switch count
// too: a switch that shows them must not make two items collide.

#include "mainwindow/main_commands.h"

#include "app/app_context.h"

#include "support/test_context.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The access key of a caption: the character after a single "&" ("&&" is a literal "&"),
// upper-cased; a null QChar when the caption has none.
QChar AccessKey(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return caption[i + 1].toUpper();
  }
  return QChar();
}

struct MenuKeysCase {
  const char* name;
  int langIndex;
};

class MenuAccessKeys : public ::testing::TestWithParam<MenuKeysCase>, protected TestContext {};

TEST_P(MenuAccessKeys, UniqueInEveryMenu) {
  ctx.Lang.SetLanguage(GetParam().langIndex);
  // Items by the menu they belong to; the menu bar's own menus under "".
  std::map<QString, std::map<QChar, QString>> keysOfMenu;
  for (const MenuItemSpec& item : MainMenuItems()) {
    if (item.Kind == MenuKind::Separator) continue;
    const QString caption = ctx.Lang.GetLangText(item.CaptionId);
    const QString menu = item.Parent == nullptr ? QString() : QLatin1String(item.Parent);
    ASSERT_FALSE(caption.isEmpty()) << item.Name;
    const QChar key = AccessKey(caption);
    ASSERT_FALSE(key.isNull()) << item.Name << " has no access key: " << caption.toStdString();
    auto& keys = keysOfMenu[menu];
    const auto [at, added] = keys.emplace(key, QLatin1String(item.Name));
    EXPECT_TRUE(added) << "menu " << (menu.isEmpty() ? "bar" : menu.toStdString()) << ": " << item.Name << " and "
                       << at->second.toStdString() << " share the access key " << QString(key).toStdString();
  }
  // Every menu was looked at: the bar, its seven menus and the channel submenu.
  EXPECT_EQ(keysOfMenu.count(QString()), 1u);
  for (const char* menu : {"mnuFile", "MnuModel", "mnuEdit", "mnuEditCH", "MnuSet", "mnuPro", "MnuView", "MnuHelp"}) {
    EXPECT_EQ(keysOfMenu.count(QLatin1String(menu)), 1u) << menu;
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MenuAccessKeys,
                         ::testing::Values(MenuKeysCase{"English", LangTexts::English},
                                           MenuKeysCase{"Chinese", LangTexts::Chinese}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MenuAccessKeyParse, LiteralAmpersandIsNoKey) {
  EXPECT_EQ(AccessKey("Save &As..."), QChar('A'));
  EXPECT_EQ(AccessKey("A && B"), QChar());
  EXPECT_EQ(AccessKey("A && &b"), QChar('B'));
  EXPECT_EQ(AccessKey("trailing &"), QChar());
}

}  // namespace
