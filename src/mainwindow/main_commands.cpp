/*
 * Holds the tables behind the main window's menu bar, function tree and toolbar, and the lookups
 * between a command and the keys or names that reach it. The menu and toolbar tables are built on
 * first call and returned by reference. The tree is rebuilt on each call, because its texts and
 * optional nodes depend on the context's language and switches. The lookups scan these tables in
 * order, so a command reached from several places maps back to the first entry holding it.
 */
#include "mainwindow/main_commands.h"

#include "app/app_context.h"

namespace {

using K = MenuKind;
using S = MenuShown;
using C = MainCommand;

// One function-tree row before the language is applied: fixed key and parent strings, the text id
// MainTreeNodes looks up, and the command CommandOfTreeKey returns for the key.
struct TreeNodeTemplate {
  const char* Key;
  const char* Parent;
  int16_t TextId;  // 0: the text is given by the node itself
  MainCommand Command;
};

// The function tree. "N0" shows the model's name and "CH" is fixed; the others are language texts.
const TreeNodeTemplate TreeTable[] = {
    {"N0", "", 0, C::None},
    {"N1", "N0", 0, C::ShowChannelGrid},
    {"N100", "N1", 5070, C::TableNormal},
    {"N101", "N1", 5071, C::TableLimit},
    {"N102", "N1", 5072, C::TableHyper1},
    {"N103", "N1", 5073, C::TableHyper2},
    {"N4", "N0", 5021, C::Options},
    {"N5", "N0", 5023, C::Dtmf},
    {"N6", "N0", 5024, C::TwoTone},
    {"N7", "N0", 5025, C::FiveTone},
    {"N10", "N0", 2400, C::Scan},
    {"N11", "N0", 2600, C::Alert},
    {"N8", "N0", 5804, C::CommBook},
    {"N9", "N0", 5028, C::EmbeddedInfo},
    {"N14", "N0", 8000, C::TestData},
};

}  // namespace

// Order matters: the window adds items in this order, and CommandName returns the first Item
// holding a command, so Options, reached from MnuViewSetMode and the tree, is named
// "MnuViewSetMode". Entries shown Never stay in the table, so CommandName still names their
// commands; FilePrint gives "mnuFilePrint".
const std::vector<MenuItemSpec>& MainMenuItems() {
  static const std::vector<MenuItemSpec> items = {
      {"mnuFile", nullptr, K::Menu, 1000, nullptr, S::Always, C::None, false},
      {"mnuFileNew", "mnuFile", K::Item, 1001, "Ctrl+N", S::Always, C::FileNew, false},
      {"mnuFileOpen", "mnuFile", K::Item, 1002, "Ctrl+O", S::Always, C::FileOpen, false},
      {"mnuFileSave", "mnuFile", K::Item, 1003, "Ctrl+S", S::Always, C::FileSave, false},
      {"mnuFileSaveAs", "mnuFile", K::Item, 1004, nullptr, S::Always, C::FileSaveAs, false},
      {"mnuFileBar0", "mnuFile", K::Separator, 0, nullptr, S::Never, C::None, false},
      {"mnuFilePrint", "mnuFile", K::Item, 1005, nullptr, S::Never, C::FilePrint, false},
      {"mnuFileBar1", "mnuFile", K::Separator, 0, nullptr, S::Always, C::None, false},
      {"mnuFileExit", "mnuFile", K::Item, 1006, nullptr, S::Always, C::FileExit, false},
      {"MnuModel", nullptr, K::Menu, 1060, nullptr, S::Always, C::None, false},
      {"MnuModelInfo", "MnuModel", K::Item, 1061, nullptr, S::Always, C::ModelInfo, false},
      {"mnuEdit", nullptr, K::Menu, 1010, nullptr, S::Always, C::None, false},
      {"mnuEditCH", "mnuEdit", K::Menu, 1011, nullptr, S::Always, C::None, false},
      {"mnuEditCH_Normal", "mnuEditCH", K::Item, 1070, nullptr, S::Always, C::TableNormal, false},
      {"mnuEditCH_Limit", "mnuEditCH", K::Item, 1071, nullptr, S::Always, C::TableLimit, false},
      {"mnuEditCH_Hyper1", "mnuEditCH", K::Item, 1072, nullptr, S::Always, C::TableHyper1, false},
      {"mnuEditCH_Hyper2", "mnuEditCH", K::Item, 1073, nullptr, S::Always, C::TableHyper2, false},
      {"MnuViewRadio", "mnuEdit", K::Item, 1022, nullptr, S::Never, C::ViewRadio, false},
      {"MnuViewSetMode", "mnuEdit", K::Item, 1021, nullptr, S::Always, C::Options, false},
      {"MnuViewDTMF", "mnuEdit", K::Item, 1023, nullptr, S::Always, C::Dtmf, false},
      {"MnuView2Tone", "mnuEdit", K::Item, 1024, nullptr, S::Always, C::TwoTone, false},
      {"MnuView5Tone", "mnuEdit", K::Item, 1025, nullptr, S::Always, C::FiveTone, false},
      {"MnuViewScan", "mnuEdit", K::Item, 2401, nullptr, S::ScanSwitch, C::Scan, false},
      {"MnuViewAlert", "mnuEdit", K::Item, 2601, nullptr, S::AlertSwitch, C::Alert, false},
      {"MnuCommBook", "mnuEdit", K::Item, 1804, nullptr, S::Always, C::CommBook, false},
      {"MnuEMg", "mnuEdit", K::Item, 1028, nullptr, S::Always, C::EmbeddedInfo, false},
      {"mnuTestData", "mnuEdit", K::Item, 8001, nullptr, S::TestMode, C::TestData, false},
      {"mnuEditBar0", "mnuEdit", K::Separator, 0, nullptr, S::Always, C::None, false},
      {"MnuCHBatch", "mnuEdit", K::Item, 1029, nullptr, S::Always, C::ChannelBatch, false},
      {"MnuSet", nullptr, K::Menu, 1030, nullptr, S::Always, C::None, false},
      {"MnuSetCom", "MnuSet", K::Item, 1031, nullptr, S::Always, C::ComSet, false},
      {"MnuSetLanguage", "MnuSet", K::Item, 1032, nullptr, S::Always, C::Language, false},
      {"MnuSetInit", "MnuSet", K::Item, 1033, nullptr, S::Always, C::Initialise, false},
      {"mnuPro", nullptr, K::Menu, 1040, nullptr, S::Always, C::None, false},
      {"mnuProRead", "mnuPro", K::Item, 1041, nullptr, S::Always, C::ReadRadio, false},
      {"MnuProWrite", "mnuPro", K::Item, 1042, nullptr, S::Always, C::WriteRadio, false},
      {"MnuProPassWord", "mnuPro", K::Item, 1043, nullptr, S::Always, C::PassWord, false},
      {"MnuView", nullptr, K::Menu, 1020, nullptr, S::Always, C::None, false},
      {"MnuViewToolBar", "MnuView", K::Item, 1026, nullptr, S::Always, C::ToggleToolBar, true},
      {"MnuViewStatusBar", "MnuView", K::Item, 1027, nullptr, S::Always, C::ToggleStatusBar, true},
      {"MnuHelp", nullptr, K::Menu, 1050, nullptr, S::Always, C::None, false},
      {"MnuHelpContent", "MnuHelp", K::Item, 1051, nullptr, S::HelpSwitch, C::HelpContent, false},
      {"MnuHelpAbout", "MnuHelp", K::Item, 1052, nullptr, S::Always, C::About, false},
  };
  return items;
}

// A switch counts as on for any nonzero value. The final false is reached only for a Shown value
// outside the enumerators.
bool IsMenuItemShown(const MenuItemSpec& item, const AppContext& ctx) {
  switch (item.Shown) {
    case S::Always: return true;
    case S::Never: return false;
    case S::ScanSwitch: return ctx.ScanFunEnabled != 0;
    case S::AlertSwitch: return ctx.AlertFunEnabled != 0;
    case S::TestMode: return ctx.Config.TestModeEnabled != 0;
    case S::HelpSwitch: return ctx.HelpEnabled != 0;
  }
  return false;
}

// Drops N10, N11 and N14 by the same switches that hide the Scan, Alert and TestData menu items,
// so the tree and the menu offer those commands together. No node in the table has one of them as
// its parent, so dropping them leaves no orphan.
std::vector<TreeNodeSpec> MainTreeNodes(const AppContext& ctx) {
  std::vector<TreeNodeSpec> nodes;
  for (const TreeNodeTemplate& t : TreeTable) {
    const QString key = QLatin1String(t.Key);
    if (key == QLatin1String("N10") && ctx.ScanFunEnabled == 0) continue;
    if (key == QLatin1String("N11") && ctx.AlertFunEnabled == 0) continue;
    if (key == QLatin1String("N14") && ctx.Config.TestModeEnabled == 0) continue;
    TreeNodeSpec node{key, QLatin1String(t.Parent), QString(), false};
    // N0 and N1 have TextId 0, so their texts come from the model name and a fixed caption. Only
    // these two start expanded.
    if (key == QLatin1String("N0")) {
      node.Text = ctx.ModelDisplayName;
      node.Expanded = true;
    } else if (key == QLatin1String("N1")) {
      node.Text = QStringLiteral("CH");
      node.Expanded = true;
    } else {
      node.Text = ctx.Lang.GetLangText(t.TextId);
    }
    nodes.push_back(node);
  }
  return nodes;
}

// TCommPort has tooltip id 0, which means no tooltip.
const std::vector<ToolButtonSpec>& MainToolButtons() {
  static const std::vector<ToolButtonSpec> buttons = {
      {"TNewFile", 1001, C::FileNew},     {"TOpenFile", 1002, C::FileOpen},   {"TSaveFile", 1003, C::FileSave},
      {"TCommRead", 1041, C::ReadRadio},  {"TCommPort", 0, C::ComSet},        {"TCommWrite", 1042, C::WriteRadio},
      {"TAbout", 1052, C::About},
  };
  return buttons;
}

// Searches the whole table and ignores the switches, so the key of a hidden node still maps to its
// command.
MainCommand CommandOfTreeKey(const QString& key) {
  for (const TreeNodeTemplate& t : TreeTable) {
    if (key == QLatin1String(t.Key)) return t.Command;
  }
  return C::None;
}

MainCommand CommandOfToolKey(const QString& key) {
  for (const ToolButtonSpec& b : MainToolButtons()) {
    if (key == QLatin1String(b.Key)) return b.Command;
  }
  return C::None;
}

// ChannelDialog has no menu item or tree node, so it is named first. Other commands are looked up
// among menu Items first, then tree keys; a command found in neither gives "command". None itself
// matches tree node N0 and so gives "N0".
QString CommandName(MainCommand command) {
  if (command == C::ChannelDialog) return QStringLiteral("FrmCHEdit");
  for (const MenuItemSpec& item : MainMenuItems()) {
    if (item.Kind == K::Item && item.Command == command) return QLatin1String(item.Name);
  }
  for (const TreeNodeTemplate& t : TreeTable) {
    if (t.Command == command) return QLatin1String(t.Key);
  }
  return QStringLiteral("command");
}

// The default branch makes every other command, including any enumerator added later, commit the
// open edit first.
bool CommitsOpenEdit(MainCommand command) {
  switch (command) {
    case C::None:
    case C::ShowChannelGrid:
    case C::ToggleToolBar:
    case C::ToggleStatusBar:
    case C::HelpContent:
    case C::About:
      return false;
    default:
      return true;
  }
}

// Only the text is taken in the current language index; the appended pattern is never translated.
QString DataFileDialogFilter(const AppContext& ctx) {
  return InLang(ctx.Messages.DataFileFilterText, ctx.Lang.LangIndex) + QStringLiteral(" (*.dat)");
}

FileBox DataFileBox(const AppContext& ctx) {
  return FileBox{DataFileDialogFilter(ctx), QStringLiteral("dat"), DataFileStartFolder(ctx.Config)};
}
