#pragma once
// The main window: toolbar, function tree, splitter, the grids with the band-memory panel (a
// MainGrids widget), the status bar and the menus. Every menu, tree and toolbar command goes
// through one CommandDispatcher; the file commands' flows live in FileCommands. Closing the
// window ends the program: it stores its placement and the radio feature flags.

#include "app/main_file_commands.h"
#include "app/main_redraw.h"
#include "mainwindow/command_dispatch.h"
#include "mainwindow/window_layout.h"

#include <QMainWindow>

#include <map>
#include <memory>
#include <optional>

struct AppContext;
class FileCommands;
class FileDialogs;
class MainGrids;
class QAction;
class QLabel;
class QSettings;
class QStatusBar;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

class frmMain : public QMainWindow, public MainRedraw, public MainFileCommands {
  Q_OBJECT
 public:
  // placementStore keeps the window placement between runs (null: it is neither read nor
  // stored); dialogs are the open and save boxes (null: the platform's file dialogs).
  explicit frmMain(AppContext& ctx, QSettings* placementStore = nullptr, FileDialogs* dialogs = nullptr,
                   QWidget* parent = nullptr);
  ~frmMain() override;

  // The one dispatch point of menus, tree and toolbar; the window binds its own commands, the
  // program binds the editing subsystems' commands and the radio commands here.
  CommandDispatcher& Dispatcher() { return dispatcher_; }
  void RunCommand(MainCommand command) { dispatcher_.Run(command); }

  // MainRedraw
  void ReShowListByData() override;
  void ReShowGrid(int gridIndex, int gridRow) override;
  void Form_ReLoad() override;

  // MainFileCommands
  bool SaveFromMenu() override;
  void CommitOpenEdit() override;

  // The file dialog filter and the function tree in the current language.
  void LoadShowTree();
  // Rebuilds the grids for the current channel table and fills them.
  void ShowListByData();
  // Lays out tree, splitter and grids for the wanted splitter position (twips).
  void SizeControls(double x);
  // Opens a data file named when the program starts; a bad one gives the file error and the
  // default data stay.
  bool OpenNamedFile(const QString& path);

  // The next close ends the program without asking to save changed data: for an unattended run
  // that closes itself (a look at the program under a virtual display), which nobody answers.
  void CloseWithoutSaveQuestion() { askToSaveOnClose_ = false; }

  // The channel table switch of the Edit menu and the tree (0 normal .. 3 second band set).
  void SwitchChannelTable(int table);
  // The tree's NodeClick with a node key.
  void NodeClick(const QString& key);

  // The controls, named as the window names them.
  QToolBar* tbToolBar() const { return tbToolBar_; }
  QStatusBar* sbStatusBar() const { return sbStatusBar_; }
  QTreeWidget* tvTreeView() const { return tvTreeView_; }
  QWidget* imgSplitter() const { return imgSplitter_; }
  QWidget* picSplitter() const { return picSplitter_; }
  MainGrids* Grids() const { return grids_; }
  QWidget* ClientArea() const { return client_; }
  // A menu item or toolbar button by its name or key; null when there is none.
  QAction* Action(const QString& name) const;

  int SplitterLeft() const { return splitterLeft_; }
  const MainLayout& Layout() const { return layout_; }
  const TwipsScale& Scale() const { return scale_; }
  QString DataFileFilter() const { return dataFileFilter_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolBar();
  void BuildStatusBar();
  void BindCommands();
  void RestorePlacement();
  void ApplyRestoredPlacement();
  void StorePlacement();
  void UpdateCaption();
  void UpdateStatusClock();
  void ToggleBar(QWidget* bar, const QString& actionName);
  void ShowModelDialog();

  AppContext& ctx_;
  QSettings* placementStore_;
  std::unique_ptr<FileDialogs> ownDialogs_;
  std::unique_ptr<FileCommands> fileCommands_;
  bool askToSaveOnClose_ = true;
  CommandDispatcher dispatcher_;
  TwipsScale scale_;

  QWidget* client_ = nullptr;
  QToolBar* tbToolBar_ = nullptr;
  QStatusBar* sbStatusBar_ = nullptr;
  QLabel* statusText_ = nullptr;
  QLabel* statusDate_ = nullptr;
  QLabel* statusTime_ = nullptr;
  QTreeWidget* tvTreeView_ = nullptr;
  QWidget* imgSplitter_ = nullptr;
  QWidget* picSplitter_ = nullptr;
  MainGrids* grids_ = nullptr;
  std::map<QString, QAction*> actions_;

  QString dataFileFilter_;
  int splitterLeft_ = InitialSplitterLeft;
  int dragBarLeft_ = InitialSplitterLeft;
  bool splitterMoving_ = false;
  MainLayout layout_;
  // The restored outer rectangle (pixels), applied again once the window system has added its
  // frame, and the frame size the inner size was last set for.
  std::optional<QRect> restoredOuter_;
  std::optional<QSize> appliedFrame_;
};
