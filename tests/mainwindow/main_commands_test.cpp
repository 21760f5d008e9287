// The command tables of the main window and the one guarded dispatch.

#include "mainwindow/command_dispatch.h"
#include "mainwindow/main_commands.h"
#include "mainwindow/file_commands.h"
#include "app/shared_companions.h"

#include "app/app_context.h"

#include "support/fake_notifier.h"
#include "support/test_context.h"
#include "support/program_folders.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

// Gets ctx and the recording notifier from TestContext.
class MainCommandsTest : public ::testing::Test, protected TestContext {
 protected:
};

// Lists "key=text" for each node under the given parent, in the order MainTreeNodes returns them,
// so the checks below cover order as well as content.
QStringList TreeTexts(const AppContext& ctx, const QString& parent) {
  QStringList texts;
  for (const TreeNodeSpec& node : MainTreeNodes(ctx)) {
    if (node.ParentKey == parent) texts << node.Key + QStringLiteral("=") + node.Text;
  }
  return texts;
}

TEST_F(MainCommandsTest, TreeWithTheShippedSwitches) {
  // With the default switches, N10 and N14 are absent and N11 sits between N7 and N8, so the order
  // follows the tree definition and not the key numbers.
  const QStringList root = {"N1=CH",
                            "N4=Function Options",
                            "N5=" + ctx.Lang.GetLangText(5023),
                            "N6=" + ctx.Lang.GetLangText(5024),
                            "N7=" + ctx.Lang.GetLangText(5025),
                            "N11=" + ctx.Lang.GetLangText(2600),
                            "N8=" + ctx.Lang.GetLangText(5804),
                            "N9=" + ctx.Lang.GetLangText(5028)};
  EXPECT_EQ(TreeTexts(ctx, "N0"), root);
  EXPECT_EQ(TreeTexts(ctx, "N1"),
            (QStringList{"N100=Normal Channels", "N101=Limit Channels", "N102=" + ctx.Lang.GetLangText(5072),
                         "N103=" + ctx.Lang.GetLangText(5073)}));
  // N0 is the root and is captioned with the program name. Only N0 and N1 start expanded, and no
  // node may have an empty caption.
  const std::vector<TreeNodeSpec> nodes = MainTreeNodes(ctx);
  ASSERT_FALSE(nodes.empty());
  EXPECT_EQ(nodes[0].Key, "N0");
  EXPECT_EQ(nodes[0].Text, "Morlanda");
  for (const TreeNodeSpec& node : nodes) {
    EXPECT_EQ(node.Expanded, node.Key == "N0" || node.Key == "N1") << node.Key.toStdString();
    EXPECT_FALSE(node.Text.isEmpty()) << node.Key.toStdString();
  }
}

// Here -1 counts as on. With these switches N11 is gone and N10 and N14 appear, with N14 last.
TEST_F(MainCommandsTest, SwitchesAddAndRemoveNodes) {
  ctx.ScanFunEnabled = -1;
  ctx.AlertFunEnabled = 0;
  ctx.Config.TestModeEnabled = -1;
  QStringList keys;
  for (const TreeNodeSpec& node : MainTreeNodes(ctx)) {
    if (node.ParentKey == "N0") keys << node.Key;
  }
  EXPECT_EQ(keys, (QStringList{"N1", "N4", "N5", "N6", "N7", "N10", "N8", "N9", "N14"}));

  ctx.Lang.SetLanguage(2);
  // The third node carries the normal-channel caption, here in the language just selected.
  EXPECT_EQ(MainTreeNodes(ctx)[2].Text, QString::fromUtf8("普通信道"));
}

TEST_F(MainCommandsTest, MenuVisibilityFollowsDesignAndSwitches) {
  // Finds an item by name and reports whether it shows in ctx. An unknown name fails the test
  // instead of passing as hidden.
  auto shown = [this](const char* name) {
    for (const MenuItemSpec& item : MainMenuItems()) {
      if (QLatin1String(item.Name) == QLatin1String(name)) return IsMenuItemShown(item, ctx);
    }
    ADD_FAILURE() << name;
    return false;
  };
  EXPECT_FALSE(shown("mnuFilePrint"));
  EXPECT_FALSE(shown("mnuFileBar0"));
  EXPECT_TRUE(shown("mnuFileBar1"));
  EXPECT_FALSE(shown("MnuViewRadio"));
  EXPECT_FALSE(shown("MnuViewScan"));
  EXPECT_TRUE(shown("MnuViewAlert"));
  EXPECT_FALSE(shown("mnuTestData"));
  EXPECT_FALSE(shown("MnuHelpContent"));
  EXPECT_TRUE(shown("MnuHelpAbout"));
  // Test data and help contents are hidden by default and show once their switch is set to -1.
  ctx.Config.TestModeEnabled = -1;
  ctx.HelpEnabled = -1;
  EXPECT_TRUE(shown("mnuTestData"));
  EXPECT_TRUE(shown("MnuHelpContent"));

  // Every item names a menu listed before it, and the names are distinct.
  std::set<std::string> seen;
  // A parent must appear before the items under it, every name is unique, and an item has a
  // command exactly when its kind is Item.
  for (const MenuItemSpec& item : MainMenuItems()) {
    if (item.Parent != nullptr) {
      EXPECT_TRUE(seen.count(item.Parent)) << item.Name;
    }
    EXPECT_TRUE(seen.insert(item.Name).second) << item.Name;
    EXPECT_EQ(item.Kind == MenuKind::Item, item.Command != MainCommand::None) << item.Name;
  }
}

// Tree keys and tool keys are looked up in separate tables, so a key like N1 hits only the tree.
// Matching is exact: "tabout" and a trailing space find nothing, and N2 maps to None.
TEST_F(MainCommandsTest, KeysFindTheirCommandsExactly) {
  struct Case {
    const char* key;
    MainCommand tree;
    MainCommand tool;
  };
  const Case cases[] = {
      {"N0", MainCommand::None, MainCommand::None},
      {"N1", MainCommand::ShowChannelGrid, MainCommand::None},
      {"N100", MainCommand::TableNormal, MainCommand::None},
      {"N103", MainCommand::TableHyper2, MainCommand::None},
      {"N9", MainCommand::EmbeddedInfo, MainCommand::None},
      {"N14", MainCommand::TestData, MainCommand::None},
      {"N2", MainCommand::None, MainCommand::None},
      {"TCommPort", MainCommand::None, MainCommand::ComSet},
      {"TAbout", MainCommand::None, MainCommand::About},
      {"tabout", MainCommand::None, MainCommand::None},
      {"TNewFile ", MainCommand::None, MainCommand::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommandOfTreeKey(QLatin1String(c.key)), c.tree) << c.key;
    EXPECT_EQ(CommandOfToolKey(QLatin1String(c.key)), c.tool) << c.key;
  }
  QStringList keys;
  for (const ToolButtonSpec& b : MainToolButtons()) keys << QLatin1String(b.Key);
  // The tool bar buttons in their display order.
  EXPECT_EQ(keys, (QStringList{"TNewFile", "TOpenFile", "TSaveFile", "TCommRead", "TCommPort", "TCommWrite", "TAbout"}));
}

// CommitsOpenEdit decides whether a command first commits an edit still open in the grid. Showing
// the grid, the bar toggles, About and help contents leave it open. File, radio, batch, table and
// language commands commit it.
TEST_F(MainCommandsTest, OnlyViewCommandsLeaveAnOpenEdit) {
  for (MainCommand c : {MainCommand::ShowChannelGrid, MainCommand::ToggleToolBar, MainCommand::ToggleStatusBar,
                        MainCommand::About, MainCommand::HelpContent}) {
    EXPECT_FALSE(CommitsOpenEdit(c)) << CommandName(c).toStdString();
  }
  for (MainCommand c : {MainCommand::FileNew, MainCommand::FileOpen, MainCommand::FileSave, MainCommand::FileSaveAs,
                        MainCommand::FilePrint, MainCommand::Initialise, MainCommand::ModelInfo,
                        MainCommand::ReadRadio, MainCommand::WriteRadio, MainCommand::ChannelBatch,
                        MainCommand::TableLimit, MainCommand::Language}) {
    EXPECT_TRUE(CommitsOpenEdit(c)) << CommandName(c).toStdString();
  }
}

TEST_F(MainCommandsTest, DispatchRunsCommitThenHandlerAndSurvivesErrors) {
  CommandDispatcher dispatcher(notifier);
  QStringList log;
  // The commit callback runs before any command that CommitsOpenEdit marks. About is not marked,
  // so its entry in the log has no commit before it.
  dispatcher.SetCommitOpenEdit([&] { log << "commit"; });
  dispatcher.Bind(MainCommand::FileOpen, [&] { log << "open"; });
  dispatcher.Bind(MainCommand::About, [&] { log << "about"; });
  dispatcher.Bind(MainCommand::FileSave, [&]() { throw std::runtime_error("disk on fire"); });
  dispatcher.Bind(MainCommand::FileNew, [&]() { throw 42; });

  EXPECT_TRUE(dispatcher.RunToolKey("TOpenFile"));
  EXPECT_TRUE(dispatcher.Run(MainCommand::About));
  // When a command has no handler bound, the commit still runs and the call counts as success. A
  // key with no command runs nothing and also returns true.
  EXPECT_TRUE(dispatcher.RunTreeKey("N4"));   // no window yet: nothing but the commit
  EXPECT_TRUE(dispatcher.RunTreeKey("N0"));   // nothing at all
  EXPECT_TRUE(dispatcher.RunToolKey("TNone"));
  EXPECT_EQ(log, (QStringList{"commit", "open", "about", "commit"}));
  EXPECT_TRUE(notifier.shown.empty());

  // A throwing handler makes the run return false and shows one critical message: the command
  // name, "Error!", and the exception's text. An exception not derived from std::exception, such
  // as the int, shows "unknown error".
  EXPECT_FALSE(dispatcher.RunToolKey("TSaveFile"));
  EXPECT_FALSE(dispatcher.Run(MainCommand::FileNew));
  EXPECT_EQ(notifier.Texts(),
            (QStringList{"mnuFileSave Error! disk on fire", "mnuFileNew Error! unknown error"}));
  EXPECT_EQ(notifier.shown[0].icon, Notifier::Icon::Critical);

  // A handler that unbinds itself while it runs.
  dispatcher.Bind(MainCommand::Dtmf, [&] { dispatcher.Bind(MainCommand::Dtmf, nullptr); log << "dtmf"; });
  // Rebinding the command to nullptr inside its own handler does not cut the call short. The
  // handler still logs, and the command ends unbound.
  EXPECT_TRUE(dispatcher.Run(MainCommand::Dtmf));
  EXPECT_FALSE(dispatcher.IsBound(MainCommand::Dtmf));
  EXPECT_EQ(log.last(), "dtmf");
}

TEST_F(MainCommandsTest, DialogFilterInEachLanguage) {
  InitMessages(ctx.Messages);
  // The filter text follows the language set at the time of the call.
  EXPECT_EQ(DataFileDialogFilter(ctx), "Data File (*.dat)");
  ctx.Lang.SetLanguage(2);
  EXPECT_EQ(DataFileDialogFilter(ctx), QString::fromUtf8("数据文件 (*.dat)"));
}

// The shared-file question says what the other data file will open with: radio.dat reads its own
// count of records from radio.fre, the save's new ones first. In both languages, by text id.
TEST_F(MainCommandsTest, TheSharedFileLineSaysWhatTheOtherDataFileOpensWith) {
  // The base case is radio.fre shared with radio.dat, not as test data. Each case copies it and
  // sets the counts.
  const SharedCompanion channels{"/r/radio.fre", "/r/radio.dat", false, 0};
  const struct {
    const char* name;
    int held;   // radio.dat's channel count
    int saved;  // the save's
    bool testData;
    int16_t text;
    QStringList args;
  } cases[] = {
      {"as many", 4, 4, false, 9570, {"/r/radio.fre", "/r/radio.dat"}},
      {"fewer: the first of the new ones", 2, 5, false, 9573, {"/r/radio.fre", "/r/radio.dat", "2", "5"}},
      {"none", 0, 3, false, 9573, {"/r/radio.fre", "/r/radio.dat", "0", "3"}},
      {"more: the new ones, then the others", 7, 3, false, 9574, {"/r/radio.fre", "/r/radio.dat", "3", "7"}},
      {"one more", 4, 3, false, 9574, {"/r/radio.fre", "/r/radio.dat", "3", "4"}},
      {"one fewer", 2, 3, false, 9573, {"/r/radio.fre", "/r/radio.dat", "2", "3"}},
      {"all of them after none", 2, 0, false, 9574, {"/r/radio.fre", "/r/radio.dat", "0", "2"}},
      {"the test data file, whatever the counts", 7, 3, true, 9571, {"/r/radio.ted", "/r/radio.dat"}},
  };
  // Text 9570 is used when the counts match. Text 9573 is used when radio.dat holds fewer channels
  // than the save writes, with the held count and then the saved one. Text 9574 is used when it
  // holds more, with the saved count and then the held one, so held 7 and saved 3 give "3", "7".
  // Text 9571 is used for a test-data companion, whatever the counts.
  for (const int language : {LangTexts::English, LangTexts::Chinese}) {
    ctx.Lang.SetLanguage(language);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (language == LangTexts::Chinese ? " (Chinese)" : ""));
      SharedCompanion shared = channels;
      shared.DataFileChannels = c.held;
      shared.TestData = c.testData;
      if (c.testData) shared.Companion = "/r/radio.ted";
      QString expected = ctx.Lang.GetLangText(c.text);
      ASSERT_FALSE(expected.isEmpty());
      // Fills the markers by hand: for i = 0 the pattern "%%1".arg(1) becomes "%1", which is
      // replaced by the first argument. The expected text therefore does not depend on how
      // SharedFileLine builds its own.
      for (int i = 0; i < c.args.size(); ++i) expected.replace(QStringLiteral("%%1").arg(i + 1), c.args.at(i));
      EXPECT_EQ(SharedFileLine(ctx.Lang, shared, c.saved).toStdString(), expected.toStdString());
    }
  }
  ctx.Lang.SetLanguage(LangTexts::English);
  // Pins the English wording of text 9574 with four arguments.
  EXPECT_EQ(ctx.Lang.GetLangText(9574).arg("a.fre", "a.dat", "1", "2").toStdString(),
            "a.fre is also the channel file of the data file a.dat, which holds 2 channels: saving replaces the "
            "first 1 of them, and a.dat will then open with these followed by the others as a.fre holds them now.");
}

}  // namespace
