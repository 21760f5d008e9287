#pragma once
// Every command of the main window and where the user reaches it: the menu bar, the function
// tree and the toolbar. The window builds its menus, tree and toolbar from these tables and sends
// every click to one CommandDispatcher, so a command runs the same way from wherever it starts.

#include "app/file_box.h"

#include <QString>

#include <cstdint>
#include <vector>

struct AppContext;

enum class MainCommand {
  None,
  FileNew,
  FileOpen,
  FileSave,
  FileSaveAs,
  FilePrint,
  FileExit,
  ModelInfo,
  TableNormal,
  TableLimit,
  TableHyper1,
  TableHyper2,
  ShowChannelGrid,
  ViewRadio,
  Options,
  Dtmf,
  TwoTone,
  FiveTone,
  Scan,
  Alert,
  CommBook,
  EmbeddedInfo,
  TestData,
  ChannelBatch,
  ComSet,
  Language,
  Initialise,
  ReadRadio,
  WriteRadio,
  PassWord,
  ToggleToolBar,
  ToggleStatusBar,
  HelpContent,
  About,
  // The ">>" column of the channel grid: the single-channel dialog.
  ChannelDialog,
};

// When a menu item is shown: always, never, or as a switch of the context says.
enum class MenuShown { Always, Never, ScanSwitch, AlertSwitch, TestMode, HelpSwitch };

enum class MenuKind { Menu, Item, Separator };

struct MenuItemSpec {
  const char* Name;    // the item's name, also its object name in the window
  const char* Parent;  // the menu it belongs to; nullptr for the menus of the menu bar
  MenuKind Kind;
  int16_t CaptionId;     // language text of the caption; 0 for a separator
  const char* Shortcut;  // "Ctrl+N", or nullptr
  MenuShown Shown;
  MainCommand Command;  // None for menus and separators
  bool Checkable;
};

// The menu bar in display order: each menu is followed by its items, a submenu by its own.
const std::vector<MenuItemSpec>& MainMenuItems();
bool IsMenuItemShown(const MenuItemSpec& item, const AppContext& ctx);

struct TreeNodeSpec {
  QString Key;
  QString ParentKey;  // "" for the root
  QString Text;
  bool Expanded = false;
};

// The function tree in display order, with the texts of the current language and the nodes the
// switches leave out already left out.
std::vector<TreeNodeSpec> MainTreeNodes(const AppContext& ctx);

struct ToolButtonSpec {
  const char* Key;
  int16_t ToolTipId;  // 0: no tooltip
  MainCommand Command;
};

// The toolbar buttons in display order.
const std::vector<ToolButtonSpec>& MainToolButtons();

// The command of a tree node or toolbar button key; None for a key that matches nothing (the
// root node "N0" included). Keys compare exactly.
MainCommand CommandOfTreeKey(const QString& key);
MainCommand CommandOfToolKey(const QString& key);

// The menu item name of a command ("mnuFileNew"), or its tree key when it has no menu item.
QString CommandName(MainCommand command);

// Whether a command first commits a cell edit still open in the channel grid: every command that
// replaces, saves, writes or prints the data, or opens a window that reads or changes them. Only
// the view toggles, the help and about boxes and the two tree nodes that switch no table leave
// the editor as it is.
bool CommitsOpenEdit(MainCommand command);

// The open and save dialogs' filter in the current language: "Data File (*.dat)".
QString DataFileDialogFilter(const AppContext& ctx);
// The Open and Save As box: that filter, ".dat" added to a bare name, in the current data
// file's folder.
FileBox DataFileBox(const AppContext& ctx);
