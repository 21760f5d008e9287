#include "mainwindow/ui/frmMain.h"

#include "app/app_context.h"
#include "app/feature_flags_file.h"
#include "app/startup.h"
#include "app/ui/FrmLanguage.h"
#include "app/ui/FrmModel.h"
#include "app/ui/form_language.h"
#include "app/ui/frmAbout.h"
#include "app/ui/main_file_dialogs.h"
#include "app/ui/text_menu_hook.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/main_commands.h"
#include "mainwindow/ui/main_grids.h"
#include "mainwindow/ui/program_look.h"
#include "mainwindow/ui/toolbar_icons.h"
#include "mainwindow/window_placement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>
#include <exception>

namespace {

const QString FeatureFlagFileName = QStringLiteral("Setting.ini");
// Key of a tree node, kept on its item.
constexpr int NodeKeyRole = Qt::UserRole;

// A rectangle in twips as pixels; a negative size (a window smaller than its bars) becomes 0.
QRect ToPixels(const TwipRect& r, const TwipsScale& scale) {
  return QRect(scale.ToPixels(r.Left), scale.ToPixels(r.Top), std::max(0, scale.ToPixels(r.Width)),
               std::max(0, scale.ToPixels(r.Height)));
}

TwipRect ToTwips(const QRect& r, const TwipsScale& scale) {
  return {scale.ToTwips(r.x()), scale.ToTwips(r.y()), scale.ToTwips(r.width()), scale.ToTwips(r.height())};
}

}  // namespace

frmMain::frmMain(AppContext& ctx, QSettings* placementStore, FileDialogs* dialogs, QWidget* parent)
    : QMainWindow(parent),
      ctx_(ctx),
      placementStore_(placementStore),
      dispatcher_(ctx.Notify),
      scale_(96.0) {
  setObjectName(QStringLiteral("frmMain"));
  scale_ = TwipsScale(logicalDpiX());
  if (dialogs == nullptr) {
    ownDialogs_ = std::make_unique<MainFileDialogs>(this);
    dialogs = ownDialogs_.get();
  }
  fileCommands_ = std::make_unique<FileCommands>(ctx_, *dialogs);
  fileCommands_->SetRedraw(this);
  fileCommands_->SetCommitOpenEdit([this] { CommitOpenEdit(); });
  fileCommands_->SetNameChanged([this] { UpdateCaption(); });

  // The client area holds every control; SizeControls places them, bars included.
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client_);

  tvTreeView_ = new QTreeWidget(client_);
  tvTreeView_->setObjectName(QStringLiteral("tvTreeView"));
  tvTreeView_->setHeaderHidden(true);
  tvTreeView_->setColumnCount(1);
  // The labels are never cut short: the column is as wide as its longest label, and a tree
  // narrower than that scrolls sideways.
  tvTreeView_->header()->setStretchLastSection(false);
  tvTreeView_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  tvTreeView_->setTextElideMode(Qt::ElideNone);
  connect(tvTreeView_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item, int) { NodeClick(item->data(0, NodeKeyRole).toString()); });
  // Enter on the selected node does what a click does, for keyboard users.
  tvTreeView_->installEventFilter(this);

  grids_ = new MainGrids(ctx_, client_);
  grids_->setObjectName(QStringLiteral("MainGrids"));
  grids_->SetOpenChannelDialog([this] { dispatcher_.Run(MainCommand::ChannelDialog); });

  // The splitter's grab area lies over the gap between tree and grids and a little of the grids'
  // label column, so it can be caught with the mouse.
  imgSplitter_ = new QWidget(client_);
  imgSplitter_->setObjectName(QStringLiteral("imgSplitter"));
  imgSplitter_->setCursor(Qt::SizeHorCursor);
  imgSplitter_->installEventFilter(this);

  picSplitter_ = new QWidget(client_);
  picSplitter_->setObjectName(QStringLiteral("picSplitter"));
  picSplitter_->setAutoFillBackground(true);
  QPalette grey = picSplitter_->palette();
  grey.setColor(QPalette::Window, QColor(128, 128, 128));
  picSplitter_->setPalette(grey);

  BuildMenus();
  BuildToolBar();
  BuildStatusBar();
  BindCommands();
  resize(scale_.ToPixels(MainDesignWidth), scale_.ToPixels(MainDesignHeight));

  // Start: the grids ignore cell entry until the window has loaded.
  grids_->SetLoadDone(false);
  splitterLeft_ = InitialSplitterLeft;
  picSplitter_->hide();
  picSplitter_->raise();
  LoadFormLanguage(this, ctx_.Lang);
  RestorePlacement();
  LoadShowTree();
  ShowListByData();
  grids_->SetLoadDone(true);
  SizeControls(splitterLeft_);
  // The client area also changes size without the window doing so: a language change brings
  // another font, and the menu bar above the client area grows or shrinks with it.
  client_->installEventFilter(this);
}

frmMain::~frmMain() = default;

void frmMain::BuildMenus() {
  std::map<QString, QMenu*> menus;
  for (const MenuItemSpec& item : MainMenuItems()) {
    const QString name = QLatin1String(item.Name);
    const QString caption = item.CaptionId != 0 ? QString::number(item.CaptionId) : QString();
    QAction* action = nullptr;
    if (item.Kind == MenuKind::Menu) {
      QMenu* menu = item.Parent == nullptr ? menuBar()->addMenu(caption)
                                           : menus.at(QLatin1String(item.Parent))->addMenu(caption);
      menu->setObjectName(name);
      menus[name] = menu;
      action = menu->menuAction();
    } else {
      QMenu* parentMenu = menus.at(QLatin1String(item.Parent));
      action = item.Kind == MenuKind::Separator ? parentMenu->addSeparator() : parentMenu->addAction(caption);
      if (item.Shortcut != nullptr) action->setShortcut(QKeySequence(QLatin1String(item.Shortcut)));
      if (item.Checkable) {
        action->setCheckable(true);
        action->setChecked(true);
      }
      const MainCommand command = item.Command;
      if (command != MainCommand::None) {
        connect(action, &QAction::triggered, this, [this, command] { dispatcher_.Run(command); });
      }
    }
    action->setObjectName(name);
    action->setVisible(IsMenuItemShown(item, ctx_));
    actions_[name] = action;
  }
}

void frmMain::BuildToolBar() {
  tbToolBar_ = new QToolBar(client_);
  tbToolBar_->setObjectName(QStringLiteral("tbToolBar"));
  tbToolBar_->setMovable(false);
  tbToolBar_->setFloatable(false);
  tbToolBar_->setIconSize(QSize(24, 24));
  tbToolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  for (const ToolButtonSpec& button : MainToolButtons()) {
    const QString key = QLatin1String(button.Key);
    QAction* action = tbToolBar_->addAction(ToolbarIcon(key), QString());
    action->setObjectName(key);
    if (button.ToolTipId != 0) action->setProperty("ToolTipText", QString::number(button.ToolTipId));
    connect(action, &QAction::triggered, this, [this, key] { dispatcher_.RunToolKey(key); });
    actions_[key] = action;
  }
}

void frmMain::BuildStatusBar() {
  sbStatusBar_ = new QStatusBar(client_);
  sbStatusBar_->setObjectName(QStringLiteral("sbStatusBar"));
  sbStatusBar_->setSizeGripEnabled(false);
  statusText_ = new QLabel(QStringLiteral("Status"), sbStatusBar_);
  statusDate_ = new QLabel(sbStatusBar_);
  statusTime_ = new QLabel(sbStatusBar_);
  statusTime_->setObjectName(QStringLiteral("StatusTime"));
  // The clock, last in the bar, keeps the margin a layout keeps from the window's edge (the bar
  // has no size grip that would hold it off).
  statusTime_->setContentsMargins(0, 0, style()->pixelMetric(QStyle::PM_LayoutRightMargin), 0);
  sbStatusBar_->addWidget(statusText_, 1);
  sbStatusBar_->addPermanentWidget(statusDate_);
  sbStatusBar_->addPermanentWidget(statusTime_);
  // A new font changes the bar's height once the bar has handled its layout request.
  sbStatusBar_->installEventFilter(this);
  UpdateStatusClock();
  auto* clock = new QTimer(this);
  connect(clock, &QTimer::timeout, this, &frmMain::UpdateStatusClock);
  clock->start(1000);
}

void frmMain::UpdateStatusClock() {
  const QDateTime now = QDateTime::currentDateTime();
  statusDate_->setText(now.toString(QStringLiteral("yyyy-MM-dd")));
  statusTime_->setText(now.toString(QStringLiteral("HH:mm")));
}

void frmMain::BindCommands() {
  dispatcher_.SetCommitOpenEdit([this] { CommitOpenEdit(); });
  using C = MainCommand;
  dispatcher_.Bind(C::FileNew, [this] { fileCommands_->New(); });
  dispatcher_.Bind(C::FileOpen, [this] { fileCommands_->Open(); });
  dispatcher_.Bind(C::FileSave, [this] { fileCommands_->Save(); });
  dispatcher_.Bind(C::FileSaveAs, [this] { fileCommands_->SaveAs(); });
  dispatcher_.Bind(C::Initialise, [this] { fileCommands_->Initialise(); });
  dispatcher_.Bind(C::FileExit, [this] { close(); });
  dispatcher_.Bind(C::ModelInfo, [this] { ShowModelDialog(); });
  dispatcher_.Bind(C::TableNormal, [this] { SwitchChannelTable(NormalTable); });
  dispatcher_.Bind(C::TableLimit, [this] { SwitchChannelTable(LimitTable); });
  dispatcher_.Bind(C::TableHyper1, [this] { SwitchChannelTable(HyperSet1Table); });
  dispatcher_.Bind(C::TableHyper2, [this] { SwitchChannelTable(HyperSet2Table); });
  dispatcher_.Bind(C::ShowChannelGrid, [this] {
    grids_->MSFlexGrid1[0]->show();
    grids_->MSFlexGrid1[1]->hide();
    grids_->MSFlexGrid1[2]->hide();
  });
  dispatcher_.Bind(C::ViewRadio, [this] {
    grids_->SelectGridView(2);
    ShowListByData();
    grids_->GridDblClick(2);
  });
  dispatcher_.Bind(C::Language, [this] {
    FrmLanguage dialog(ctx_, [this] { Form_ReLoad(); }, this);
    dialog.exec();
  });
  dispatcher_.Bind(C::About, [this] {
    frmAbout dialog(ctx_, this);
    dialog.exec();
  });
  dispatcher_.Bind(C::ToggleToolBar, [this] { ToggleBar(tbToolBar_, QStringLiteral("MnuViewToolBar")); });
  dispatcher_.Bind(C::ToggleStatusBar, [this] { ToggleBar(sbStatusBar_, QStringLiteral("MnuViewStatusBar")); });
  // The help files are never shown in this configuration (the help switch is off). The editing
  // subsystems' commands and the radio commands are bound by the program once the window exists.
}

void frmMain::ShowModelDialog() {
  FrmModel dialog(
      ctx_,
      [this] {
        CommitOpenEdit();
        NewConfiguration(ctx_, this);
      },
      this);
  dialog.exec();
}

QAction* frmMain::Action(const QString& name) const {
  const auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

void frmMain::ReShowListByData() { grids_->ReShowListByData(); }

void frmMain::ReShowGrid(int gridIndex, int gridRow) { grids_->ReShowGrid(gridIndex, gridRow); }

void frmMain::ShowListByData() { grids_->ShowListByData(); }

void frmMain::Form_ReLoad() {
  UseQtTranslations(ctx_.Lang.LangIndex);
  LoadFormLanguage(this, ctx_.Lang);
  LoadShowTree();
  ShowListByData();
  SizeControls(splitterLeft_);
}

bool frmMain::SaveFromMenu() { return fileCommands_->Save(); }

void frmMain::CommitOpenEdit() { grids_->SaveOldData(); }

bool frmMain::OpenNamedFile(const QString& path) {
  try {
    return fileCommands_->OpenNamed(path);
  } catch (const std::exception& e) {
    ctx_.Notify.Show(QStringLiteral("OpenDataFile Error! ") + QString::fromLocal8Bit(e.what()), QString(),
                     Notifier::Icon::Critical, Notifier::Buttons::Ok);
    return false;
  }
}

void frmMain::UpdateCaption() { grids_->UpdateCaption(); }

void frmMain::LoadShowTree() {
  dataFileFilter_ = DataFileDialogFilter(ctx_);
  tvTreeView_->clear();
  std::map<QString, QTreeWidgetItem*> items;
  for (const TreeNodeSpec& node : MainTreeNodes(ctx_)) {
    QTreeWidgetItem* item = node.ParentKey.isEmpty() ? new QTreeWidgetItem(tvTreeView_)
                                                     : new QTreeWidgetItem(items.at(node.ParentKey));
    item->setText(0, node.Text);
    item->setData(0, NodeKeyRole, node.Key);
    items[node.Key] = item;
    if (node.Expanded) item->setExpanded(true);
  }
  tvTreeView_->setCurrentItem(nullptr);
  tvTreeView_->clearSelection();
  // The tree starts as wide as its labels need in this language (the two band-memory sets differ
  // only at their ends), up to half the window; a user's wider splitter stays.
  tvTreeView_->ensurePolished();
  tvTreeView_->header()->resizeSections(QHeaderView::ResizeToContents);
  const int labels = tvTreeView_->header()->sectionSize(0) + 2 * tvTreeView_->frameWidth() +
                     tvTreeView_->verticalScrollBar()->sizeHint().width();
  const int half = scale_.ToTwips(std::max(width(), frameGeometry().width())) / 2;
  splitterLeft_ = std::max(splitterLeft_, std::min(scale_.ToTwips(labels), half));
}

void frmMain::NodeClick(const QString& key) {
  // The editors of the second grid and the TV list, and the hidden step list, go away.
  for (QWidget* w : {static_cast<QWidget*>(grids_->Text1), static_cast<QWidget*>(grids_->Text2),
                     static_cast<QWidget*>(grids_->Combo1)}) {
    if (w != nullptr) w->hide();
  }
  dispatcher_.RunTreeKey(key);
}

void frmMain::SwitchChannelTable(int table) {
  // An open editor belongs to the table it was opened on: it is committed there first.
  grids_->SaveOldData();
  ctx_.Config.ChannelTableType = static_cast<int16_t>(table);
  grids_->SelectGridView(0);
  ShowListByData();
  grids_->GridDblClick(0);
}

void frmMain::ToggleBar(QWidget* bar, const QString& actionName) {
  QAction* action = Action(actionName);
  bar->setVisible(action->isChecked());
  SizeControls(splitterLeft_);
}

void frmMain::SizeControls(double x) {
  LayoutFrame frame;
  frame.OuterWidth = scale_.ToTwips(frameGeometry().width());
  frame.ClientWidth = scale_.ToTwips(client_->width());
  frame.ClientHeight = scale_.ToTwips(client_->height());
  frame.ToolBarVisible = !tbToolBar_->isHidden();
  frame.ToolBarTop = 0;
  frame.ToolBarHeight = scale_.ToTwips(tbToolBar_->sizeHint().height());
  frame.StatusBarVisible = !sbStatusBar_->isHidden();
  frame.StatusBarHeight = scale_.ToTwips(sbStatusBar_->sizeHint().height());
  layout_ = ComputeLayout(x, frame);
  splitterLeft_ = layout_.Splitter;

  const int clientWidth = client_->width();
  const int clientHeight = client_->height();
  tbToolBar_->setGeometry(0, 0, clientWidth, scale_.ToPixels(frame.ToolBarHeight));
  const int statusHeight = scale_.ToPixels(frame.StatusBarHeight);
  sbStatusBar_->setGeometry(0, clientHeight - statusHeight, clientWidth, statusHeight);
  tvTreeView_->setGeometry(ToPixels(layout_.Tree, scale_));
  imgSplitter_->setGeometry(ToPixels(layout_.SplitterImage, scale_));
  grids_->setGeometry(ToPixels(layout_.Grids, scale_));
  imgSplitter_->raise();
  if (splitterMoving_) picSplitter_->raise();
}

void frmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (!isMinimized()) {
    const int frameExtra = frameGeometry().width() - width();
    const int outer = scale_.ToTwips(frameGeometry().width());
    if (SnappedWindowWidth(outer) != outer) {
      resize(scale_.ToPixels(MinimumWindowWidth) - frameExtra, height());
    }
  }
  SizeControls(splitterLeft_);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tvTreeView_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    QTreeWidgetItem* item = tvTreeView_->currentItem();
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier &&
        item != nullptr) {
      NodeClick(item->data(0, NodeKeyRole).toString());
      return true;
    }
    return false;
  }
  if (watched == client_ && event->type() == QEvent::Resize) {
    SizeControls(splitterLeft_);
    return false;
  }
  if (watched == sbStatusBar_ && event->type() == QEvent::LayoutRequest) {
    // The bar works out its new height while it handles this request: lay out after it.
    QMetaObject::invokeMethod(this, [this] { SizeControls(splitterLeft_); }, Qt::QueuedConnection);
    return false;
  }
  if (watched != imgSplitter_) return QMainWindow::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const TwipRect image = layout_.SplitterImage;
      dragBarLeft_ = image.Left;
      picSplitter_->setGeometry(ToPixels({image.Left, image.Top, SplitterImageWidth / 2, image.Height - 20}, scale_));
      picSplitter_->show();
      splitterMoving_ = true;
      picSplitter_->raise();
      return true;
    }
    case QEvent::MouseMove: {
      if (!splitterMoving_) return false;
      const auto* mouse = static_cast<QMouseEvent*>(event);
      dragBarLeft_ = SplitterDragBar(layout_.SplitterImage.Left, scale_.ToTwips(qRound(mouse->position().x())),
                                     scale_.ToTwips(frameGeometry().width()));
      picSplitter_->move(scale_.ToPixels(dragBarLeft_), picSplitter_->y());
      return true;
    }
    case QEvent::MouseButtonRelease: {
      if (!splitterMoving_) return false;
      SizeControls(dragBarLeft_);
      picSplitter_->hide();
      splitterMoving_ = false;
      return true;
    }
    default:
      return false;
  }
}

void frmMain::RestorePlacement() {
  if (placementStore_ == nullptr) return;
  QScreen* primary = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  if (primary == nullptr) return;
  // The available areas: a window that covers a panel or reaches below the screen's edge
  // cannot be moved or closed comfortably.
  const TwipRect primaryArea = ToTwips(primary->availableGeometry(), scale_);
  std::vector<TwipRect> areas;
  for (QScreen* s : QGuiApplication::screens()) areas.push_back(ToTwips(s->availableGeometry(), scale_));
  const TwipRect placement = PlacementInArea(ReadWindowPlacement(*placementStore_, primaryArea), areas, primaryArea);
  restoredOuter_ = ToPixels(placement, scale_);
  appliedFrame_.reset();
  ApplyRestoredPlacement();
}

// The stored size is the outer size, frame included, and Qt sets the inner size. The frame the
// window system adds is known only some time after the window shows, so the inner size is set
// again whenever the frame turns out other than the one it was set for; the window then keeps
// the outer size it was stored with instead of growing by its frame at every start.
void frmMain::ApplyRestoredPlacement() {
  if (!restoredOuter_ || isMaximized() || isMinimized() || isFullScreen()) return;
  const QSize frame = frameGeometry().size() - size();
  if (appliedFrame_ && *appliedFrame_ == frame) return;
  appliedFrame_ = frame;
  const QRect outer = *restoredOuter_;
  resize(std::max(1, outer.width() - frame.width()), std::max(1, outer.height() - frame.height()));
  move(outer.topLeft());
}

void frmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!restoredOuter_ || event->spontaneous()) return;
  ApplyRestoredPlacement();
  // A window manager may frame the window without telling it by a move; look again a few times,
  // then leave the placement to the user.
  for (const int ms : {100, 400, 1200}) {
    QTimer::singleShot(ms, this, [this] { ApplyRestoredPlacement(); });
  }
  QTimer::singleShot(3000, this, [this] { restoredOuter_.reset(); });
}

void frmMain::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (isVisible()) ApplyRestoredPlacement();
}

void frmMain::StorePlacement() {
  if (placementStore_ == nullptr || isMinimized()) return;
  StoreWindowPlacement(*placementStore_, ToTwips(frameGeometry(), scale_));
}

void frmMain::closeEvent(QCloseEvent* event) {
  // Changed data are offered for saving first; Cancel (or a save that did not happen) keeps the
  // program running with everything as it was.
  bool mayClose = true;
  try {
    mayClose = !askToSaveOnClose_ || fileCommands_->ConfirmExit();
  } catch (const std::exception&) {
    mayClose = false;
  }
  if (!mayClose) {
    event->ignore();
    return;
  }
  for (QLineEdit* box : {grids_->Text1, grids_->Text2}) {
    if (box != nullptr) UnhookTextMenu(box);
  }
  // Every other window goes with the main window, the most recent first.
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    QWidget* w = *it;
    if (w != this && w->isVisible() && w->isWindow() && !isAncestorOf(w)) w->close();
  }
  StorePlacement();
  // A feature-flag file that cannot be written is passed over: the program ends all the same.
  WriteFeatureFlags(ctx_.Paths.WritePath(FeatureFlagFileName), ctx_.Link.RadioFeatureFlags);
  event->accept();
}
