// The in-place editing of the grids: opening an editor over a cell, its key filters, committing
// it through the channel operations, the clipboard keys and the TV list editor.

#include "app/app_context.h"
#include "app/ui/dialog_kit.h"
#include "mainwindow/cell_commit.h"
#include "mainwindow/key_filters.h"
#include "mainwindow/tv_grid.h"
#include "mainwindow/ui/main_grids.h"
#include "mainwindow/ui/main_grids_impl.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTableWidget>

#include <initializer_list>

namespace {

// Left, Up, Right or Down, with any modifiers; FilterListKey uses it to drop a tone list down
// instead of letting the arrow step the closed list.
bool IsArrow(const QKeyEvent* key) {
  switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: return true;
    default: return false;
  }
}

// The clipboard combinations of a text box: Ctrl with C, V or X and the platform's copy, cut
// and paste keys (Ctrl+Insert, Shift+Insert, Shift+Delete).
bool IsClipboardKey(const QKeyEvent* key) {
  // The standard sequences follow the platform's key bindings, so the Ctrl letters are checked as
  // well; since only the Control bit is tested, Ctrl+Shift+C matches too.
  if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Paste)) {
    return true;
  }
  if (!(key->modifiers() & Qt::ControlModifier)) return false;
  return key->key() == Qt::Key_C || key->key() == Qt::Key_V || key->key() == Qt::Key_X;
}

}  // namespace

// Wires grid 0 (the channels) and grid 2 (the TV list) for editing; grid 1 gets no connections.
// Each lambda captures its grid index by value. Every list commits on currentIndexChanged, so an
// index set in code must have its signals blocked.
void MainGrids::ConnectEditors() {
  for (int g : {0, 2}) {
    QTableWidget* grid = MSFlexGrid1[static_cast<std::size_t>(g)];
    grid->installEventFilter(this);
    connect(grid, &QTableWidget::currentCellChanged, this, [this, g] { GridEnterCell(g); });
    connect(grid, &QTableWidget::cellClicked, this, [this, g] { GridClick(g); });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this, g] { GridDblClick(g); });
  }
  for (QLineEdit* box : {TextFreRx, TextFreTx, TextName, Text2}) box->installEventFilter(this);
  for (QComboBox* box : {ComboStep, ComboWN, ComboPower, ComboOptSig, ComboDe_CTC_Type, ComboEn_CTC_Type,
                         ComboDe_CTCSS, ComboEn_CTCSS, ComboDe_CDCSS, ComboEn_CDCSS}) {
    box->installEventFilter(this);
  }
  // Step, bandwidth, power and signalling share PlainListClick; the tone handlers are told decode
  // or encode, and the tone lists also whether they are DCS.
  connect(ComboStep, &QComboBox::currentIndexChanged, this, [this] { PlainListClick(StepColumn); });
  connect(ComboWN, &QComboBox::currentIndexChanged, this, [this] { PlainListClick(BandwidthColumn); });
  connect(ComboPower, &QComboBox::currentIndexChanged, this, [this] { PlainListClick(PowerColumn); });
  connect(ComboOptSig, &QComboBox::currentIndexChanged, this, [this] { PlainListClick(SignallingColumn); });
  connect(ComboDe_CTC_Type, &QComboBox::currentIndexChanged, this, [this] { ToneTypeClick(true); });
  connect(ComboEn_CTC_Type, &QComboBox::currentIndexChanged, this, [this] { ToneTypeClick(false); });
  connect(ComboDe_CTCSS, &QComboBox::currentIndexChanged, this, [this] { ToneListClick(true, false); });
  connect(ComboEn_CTCSS, &QComboBox::currentIndexChanged, this, [this] { ToneListClick(false, false); });
  connect(ComboDe_CDCSS, &QComboBox::currentIndexChanged, this, [this] { ToneListClick(true, true); });
  connect(ComboEn_CDCSS, &QComboBox::currentIndexChanged, this, [this] { ToneListClick(false, true); });
}

// True when any editor, Text1 included, is not hidden. isHidden reports only an explicit hide, so
// an editor shown while an ancestor is hidden still counts as open.
bool MainGrids::IsEditorOpen() const {
  for (const QWidget* editor :
       std::initializer_list<const QWidget*>{TextFreRx, TextFreTx, TextName, ComboStep, ComboWN, ComboPower,
                                             ComboDe_CTC_Type, ComboDe_CTCSS, ComboDe_CDCSS, ComboEn_CTC_Type,
                                             ComboEn_CTCSS, ComboEn_CDCSS, ComboOptSig, Text2, Text1}) {
    if (!editor->isHidden()) return true;
  }
  return false;
}

void MainGrids::HideEditors() {
  for (QWidget* editor : {static_cast<QWidget*>(TextFreRx), static_cast<QWidget*>(TextFreTx),
                          static_cast<QWidget*>(TextName), static_cast<QWidget*>(ComboStep),
                          static_cast<QWidget*>(ComboWN), static_cast<QWidget*>(ComboPower),
                          static_cast<QWidget*>(ComboDe_CTC_Type), static_cast<QWidget*>(ComboDe_CTCSS),
                          static_cast<QWidget*>(ComboDe_CDCSS), static_cast<QWidget*>(ComboEn_CTC_Type),
                          static_cast<QWidget*>(ComboEn_CTCSS), static_cast<QWidget*>(ComboEn_CDCSS),
                          static_cast<QWidget*>(ComboOptSig), static_cast<QWidget*>(Text2),
                          static_cast<QWidget*>(Text1)}) {
    editor->hide();
  }
  // A hidden TV editor is closed: entering its cell again opens it anew.
  d_->TvEditRow = 0;
  d_->TvEditCol = 0;
}

// Row and column are the grid's 1-based coordinates, with 0 the headers, so row 3, column 2 is
// model cell (2, 1). An out-of-range cell leaves the editor where it was. Text boxes take the
// cell's height, lists their own size-hint height.
void MainGrids::PlaceOverCell(QWidget* editor, int grid, int row, int col, bool takeHeight) {
  QTableWidget* g = MSFlexGrid1[static_cast<std::size_t>(grid)];
  if (row < 1 || col < 1 || row > g->rowCount() || col > g->columnCount()) return;
  const QModelIndex index = g->model()->index(row - 1, col - 1);
  g->scrollTo(index);
  const QRect cell = g->visualRect(index);
  // The cell is scrolled into view first so its rectangle is on screen, then its corner is mapped
  // from the viewport into this widget, where the editors are placed.
  const QPoint at = g->viewport()->mapTo(this, cell.topLeft());
  editor->setGeometry(at.x(), at.y(), cell.width(), takeHeight ? cell.height() : editor->sizeHint().height());
}

// --- Opening an editor ---------------------------------------------------------------------

void MainGrids::GridDblClick(int grid) {
  // Only the channel grid opens editors this way.
  if (grid != 0) return;
  QTableWidget* channels = MSFlexGrid1[0];
  const int row = channels->currentRow() + 1;
  const int col = channels->currentColumn() + 1;
  // With no current cell, currentRow() is -1, so row and column become 0 and nothing opens.
  if (row < 1 || col < 1) return;
  // Any open editor is committed before EditGridRow, EditColumn and EditChannelNo move on, because
  // SaveOldData uses them to know which channel and column that editor belongs to.
  SaveOldData();
  ctx_.EditGridRow = static_cast<int16_t>(row);
  ctx_.EditColumn = static_cast<int16_t>(col);
  ctx_.Config.EditChannelNo = static_cast<int16_t>(row);
  if (col == DialogColumn) {
    if (openChannelDialog_) openChannelDialog_();
    return;
  }
  const CellEditor editor = EditorOfColumn(col);
  if (editor == CellEditor::None) return;
  // Columns from TransmitColumn on need a receive frequency first; EnsureRxBeforeEdit may open the
  // receive editor instead.
  if (col >= TransmitColumn && !EnsureRxBeforeEdit(row)) return;
  OpenEditor(row, col);
}

bool MainGrids::EnsureRxBeforeEdit(int row) {
  if (!CellText(0, row, ReceiveColumn).isEmpty()) return true;
  // A channel's other fields can be edited only once it has a receive frequency.
  MSFlexGrid1[0]->setCurrentCell(row - 1, ReceiveColumn - 1);
  GridDblClick(0);
  setComboBusy_ = false;
  return false;
}

void MainGrids::OpenEditor(int row, int col) {
  const CellEditor editor = EditorOfColumn(col);
  // A text editor is filled with the cell's text; selecting all of it lets the first typed key
  // replace the old value.
  if (IsTextEditor(editor)) {
    QLineEdit* box = editor == CellEditor::RxText ? TextFreRx : editor == CellEditor::TxText ? TextFreTx : TextName;
    PlaceOverCell(box, 0, row, col, true);
    box->setText(CellText(0, row, col));
    box->show();
    box->raise();
    box->setFocus();
    if (!box->text().isEmpty()) box->selectAll();
    return;
  }
  QComboBox* box = nullptr;
  switch (editor) {
    case CellEditor::StepList: box = ComboStep; break;
    case CellEditor::BandwidthList: box = ComboWN; break;
    case CellEditor::PowerList: box = ComboPower; break;
    case CellEditor::DecodeTypeList: box = ComboDe_CTC_Type; break;
    case CellEditor::EncodeTypeList: box = ComboEn_CTC_Type; break;
    case CellEditor::SignallingList: box = ComboOptSig; break;
    // Any other editor kind opens no list here.
    default: return;
  }
  PlaceOverCell(box, 0, row, col, false);
  box->show();
  box->raise();
  // Opening never changes the channel: only a choice the user makes is stored.
  {
    // The blocker keeps the preset index from reaching the currentIndexChanged handlers, and
    // setComboBusy_ covers the tone handlers that check it. A channel missing from the
    // configuration starts the list at 0.
    const QSignalBlocker blocker(box);
    setComboBusy_ = true;
    const FreData* ch = ChannelOfRow(ctx_.Config, row);
    box->setCurrentIndex(ch ? ListPresetIndex(*ch, editor, box->count()) : 0);
    setComboBusy_ = false;
  }
  box->setFocus();
}

// Only mode 1 does anything. The stage follows the type list's current index. For a tone stage,
// the matching CTCSS or DCS list takes the type list's place and width, the type list is hidden,
// and the new list is preset from the edited channel without a commit.
void MainGrids::ShowToneEditor(bool decode, int mode) {
  if (mode != 1) return;
  QComboBox* type = decode ? ComboDe_CTC_Type : ComboEn_CTC_Type;
  const ToneStage stage = ToneStageOfType(type->currentIndex());
  if (stage == ToneStage::None) return;
  QComboBox* list = stage == ToneStage::Ctcss ? (decode ? ComboDe_CTCSS : ComboEn_CTCSS)
                                              : (decode ? ComboDe_CDCSS : ComboEn_CDCSS);
  type->hide();
  list->setGeometry(type->x(), type->y(), type->width(), list->sizeHint().height());
  list->show();
  list->raise();
  {
    const QSignalBlocker blocker(list);
    setComboBusy_ = true;
    list->setCurrentIndex(ToneStagePreset(ctx_.Config, ctx_.Config.EditChannelNo, decode, stage, list->count()));
    setComboBusy_ = false;
  }
  list->setFocus();
}

// --- List choices ----------------------------------------------------------------------------

void MainGrids::PlainListClick(int column) {
  // Any column other than step, bandwidth or power falls to the signalling list.
  QComboBox* box = column == StepColumn ? ComboStep
                   : column == BandwidthColumn ? ComboWN
                   : column == PowerColumn ? ComboPower
                                            : ComboOptSig;
  // A hidden list is not being edited, so an index change there is not stored. The choice goes
  // straight to EditChannelNo, and only that row is redrawn.
  if (box->isHidden()) return;
  const ChannelOpsEnv env{ctx_.Bands, d_->Codec, &ctx_.Notify};
  CommitListChoice(ctx_.Config, env, ctx_.Config.EditChannelNo, column, box->currentIndex());
  ReShowGrid(0, ctx_.Config.EditChannelNo);
}

void MainGrids::ToneTypeClick(bool decode) {
  if (setComboBusy_) return;
  QComboBox* type = decode ? ComboDe_CTC_Type : ComboEn_CTC_Type;
  if (type->isHidden()) return;
  const ChannelOpsEnv env{ctx_.Bands, d_->Codec, &ctx_.Notify};
  const int column = decode ? DecodeToneColumn : EncodeToneColumn;
  // The type index is stored under ToneTypeField of the decode or encode tone column.
  CommitListChoice(ctx_.Config, env, ctx_.Config.EditChannelNo, column, type->currentIndex(), ToneTypeField);
  // While the list is dropped down the choice is stored, but the tone list waits for it to close.
  if (!type->view()->isVisible()) ShowToneEditor(decode, 1);
  ReShowGrid(0, ctx_.Config.EditChannelNo);
}

void MainGrids::ToneListClick(bool decode, bool dcs) {
  // Same guards as ToneTypeClick; the index is stored under CtcssField or DcsField of the decode
  // or encode tone column.
  if (setComboBusy_) return;
  QComboBox* list = dcs ? (decode ? ComboDe_CDCSS : ComboEn_CDCSS) : (decode ? ComboDe_CTCSS : ComboEn_CTCSS);
  if (list->isHidden()) return;
  const ChannelOpsEnv env{ctx_.Bands, d_->Codec, &ctx_.Notify};
  CommitListChoice(ctx_.Config, env, ctx_.Config.EditChannelNo, decode ? DecodeToneColumn : EncodeToneColumn,
                   list->currentIndex(), dcs ? DcsField : CtcssField);
  ReShowGrid(0, ctx_.Config.EditChannelNo);
}

// --- Committing ------------------------------------------------------------------------------

void MainGrids::SaveOldData() {
  // Re-entry returns at once. Each call handles only one open editor, checked in the order
  // receive, transmit, name, the lists, then the TV box.
  if (d_->Committing) return;
  d_->Committing = true;
  ConfigData& cfg = ctx_.Config;
  const ChannelOpsEnv env{ctx_.Bands, d_->Codec, &ctx_.Notify};
  // The channel number is taken once, before any commit, and is used for both the write and the
  // redraw.
  const int number = cfg.EditChannelNo;
  // The editor is hidden before its value is written: a range warning shown meanwhile must not
  // find it still open.
  if (!TextFreRx->isHidden()) {
    const QString text = TextFreRx->text();
    TextFreRx->hide();
    // The text is written only when the edit column is still the receive column; otherwise it is
    // dropped with the hide.
    if (ctx_.EditColumn == ReceiveColumn) {
      CommitRxText(cfg, env, number, text);
      ReShowGrid(0, number);
    }
  } else if (!TextFreTx->isHidden()) {
    const QString text = TextFreTx->text();
    TextFreTx->hide();
    if (ctx_.EditColumn == TransmitColumn) {
      CommitTxText(cfg, env, number, text);
      ReShowGrid(0, number);
    }
  } else if (!TextName->isHidden()) {
    const QString text = TextName->text();
    TextName->hide();
    if (ctx_.EditColumn == NameColumn) {
      CommitNameText(cfg, env, number, text);
      ReShowGrid(0, number);
    }
  } else {
    bool hidden = false;
    for (QComboBox* list : {ComboStep, ComboWN, ComboPower, ComboDe_CTC_Type, ComboDe_CTCSS, ComboDe_CDCSS,
                            ComboEn_CTC_Type, ComboEn_CTCSS, ComboEn_CDCSS, ComboOptSig}) {
      if (!list->isHidden()) {
        list->hide();  // a list stored its value when it was chosen
        hidden = true;
        break;
      }
    }
    // The TV box is committed before it is hidden, because SaveOldGridData returns early for a
    // hidden box; its edit cell is then cleared.
    if (!hidden && !Text2->isHidden()) {
      SaveOldGridData(2);
      Text2->hide();
      d_->TvEditRow = 0;
      d_->TvEditCol = 0;
    }
  }
  d_->Committing = false;
}

void MainGrids::SaveOldGridData(int grid) {
  // Only the TV grid has a stored cell editor.
  if (grid != 2) return;
  // Only an editor still open holds an edit: a hidden one was closed with its old data.
  if (d_->TvEditRow < 1 || d_->TvEditCol <= 0 || Text2->isHidden()) return;
  const int row = d_->TvEditRow;
  // A rejected text leaves both the list and the cell as they were. An accepted one redraws the
  // cell from the stored entry: formatted when TvUsed is 1, otherwise empty. Rows are 1-based, so
  // row 1 is TvList[0].
  if (!CommitTvText(ctx_.Config, ctx_.Bands, ctx_.Notify, row, Text2->text())) return;
  const TvEntry& entry = ctx_.Config.RadioData.TvList[static_cast<std::size_t>(row - 1)];
  if (QTableWidgetItem* item = GridCell(MSFlexGrid1[2], row, d_->TvEditCol)) {
    item->setText(entry.TvUsed == 1 ? TvCellText(entry, ctx_.Bands) : QString());
  }
}

// --- Grid events -----------------------------------------------------------------------------

void MainGrids::GridClick(int grid) {
  if (listLoading_) return;
  if (grid == 0) {
    // The press that opened an editor by double click ends in a click on the same cell.
    QTableWidget* channels = MSFlexGrid1[0];
    if (channels->currentRow() + 1 == ctx_.EditGridRow && channels->currentColumn() + 1 == ctx_.EditColumn &&
        IsEditorOpen()) {
      return;
    }
  }
  GridEnterCell(grid);
}

void MainGrids::GridEnterCell(int grid) {
  // Nothing happens while lists load or before loading is done, so filling the grids can neither
  // commit nor open editors.
  if (listLoading_ || initListBusy_ || !loadDone_) return;
  QTableWidget* g = MSFlexGrid1[static_cast<std::size_t>(grid)];
  const int row = g->currentRow() + 1;
  const int col = g->currentColumn() + 1;
  if (grid == 0) {
    // Re-entering the cell of the open receive editor keeps it open. Any other move in the channel
    // grid commits what is open and opens nothing; editing there starts by double click or Enter.
    if (row == ctx_.Config.EditChannelNo && col == ReceiveColumn && !TextFreRx->isHidden()) return;
    SaveOldData();
    return;
  }
  // In the TV grid, every entered cell opens Text2 at once and is remembered in TvCellRow for the
  // Enter key. Entering the cell already being edited changes nothing; otherwise the previous cell
  // is committed before the edit cell moves.
  if (grid != 2 || row < 1 || col < 1) return;
  ctx_.TvCellRow = {static_cast<int16_t>(row), static_cast<int16_t>(col)};
  if (row == d_->TvEditRow && col == d_->TvEditCol && !Text2->isHidden()) return;
  SaveOldGridData(2);
  d_->TvEditRow = row;
  d_->TvEditCol = col;
  PlaceOverCell(Text2, 2, row, col, true);
  Text2->setText(CellText(2, row, col));
  Text2->show();
  Text2->raise();
  Text2->setFocus();
}

namespace {
bool DropsEdit(const QKeyEvent* key) { return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier; }
}  // namespace

bool MainGrids::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Text boxes see key presses, shortcut overrides, input-method text and mouse presses; every
  // other watched object sees only key presses.
  if (auto* box = qobject_cast<QLineEdit*>(watched)) {
    if (type == QEvent::KeyPress) return FilterTextEditorKey(box, static_cast<QKeyEvent*>(event));
    if (type == QEvent::ShortcutOverride && IsClipboardKey(static_cast<QKeyEvent*>(event))) {
      event->accept();  // keeps a window shortcut from taking the key; the key press drops it
      return true;
    }
    if (type == QEvent::InputMethod) {
      const EditorKind kind = box == TextName ? EditorKind::Name : EditorKind::Frequency;
      // Text composed through an input method is filtered like typed keys and swallowed when the
      // editor kind does not accept it.
      return !EditorAcceptsText(kind, static_cast<QInputMethodEvent*>(event)->commitString());
    }
    // Both press and release of the middle button are swallowed; other buttons reach the box.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
      // The middle button pastes the selection on X11.
      return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
    }
    return QWidget::eventFilter(watched, event);
  }
  if (type != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (auto* list = qobject_cast<QComboBox*>(watched)) return FilterListKey(list, key);
  if (watched == MSFlexGrid1[0]) return FilterGridKey(0, key);
  if (watched == MSFlexGrid1[2]) return FilterGridKey(2, key);
  return QWidget::eventFilter(watched, event);
}

bool MainGrids::FilterGridKey(int grid, QKeyEvent* key) {
  // Only the channel grid is handled; the TV grid's keys reach the table unchanged.
  if (grid != 0) return false;
  // Enter opens the current cell's editor as a double click would.
  if (IsEnterKey(key)) {
    GridDblClick(0);
    return true;
  }
  // Exactly Ctrl is required, so Ctrl+Shift+C is not taken. The grid's clipboard operation acts on
  // the current 1-based row, the row is redrawn only when the operation reports a change, and the
  // key is consumed either way.
  if (key->modifiers() != Qt::ControlModifier) return false;
  ClipboardKey action;
  switch (key->key()) {
    case Qt::Key_C: action = ClipboardKey::Copy; break;
    case Qt::Key_X: action = ClipboardKey::Cut; break;
    case Qt::Key_V: action = ClipboardKey::Paste; break;
    default: return false;
  }
  const int row = MSFlexGrid1[0]->currentRow() + 1;
  if (GridClipboardKey(ctx_.Config, ctx_.Bands, action, row)) ReShowGrid(0, row);
  return true;
}

bool MainGrids::FilterTextEditorKey(QLineEdit* box, QKeyEvent* key) {
  // Clipboard keys are swallowed, so a box can neither copy nor paste; the ShortcutOverride
  // handling makes sure the press arrives here.
  if (IsClipboardKey(key)) return true;
  if (DropsEdit(key)) {
    // What was typed is dropped: the editor goes without a commit and the cell keeps its value.
    box->hide();
    // Hiding directly skips SaveOldData. For Text2 the stored edit cell stays, but SaveOldGridData
    // ignores a hidden box, so nothing is written later.
    MSFlexGrid1[box == Text2 ? 2 : 0]->setFocus();
    return true;
  }
  const EditorKind kind = box == TextName ? EditorKind::Name
                          : box == Text2  ? EditorKind::TvFrequency
                                          : EditorKind::Frequency;
  KeyAction action = KeyAction::Pass;
  if (IsEnterKey(key)) {
    action = KeyAction::Enter;
  } else if (!key->text().isEmpty()) {
    // Only the first character of the key's text is checked; keys without text, such as arrows,
    // pass to the box.
    action = FilterEditorKey(kind, key->text().at(0).unicode());
  }
  if (action == KeyAction::Pass) return false;
  if (action == KeyAction::Enter) {
    if (box == Text2) {
      // Enter in the TV box moves to the next row in the same column; the current-cell change
      // commits this cell and opens the box there through GridEnterCell. std::max keeps a column
      // of 0 from becoming -1.
      const int next = TvNextRow(ctx_.TvCellRow[0]);
      MSFlexGrid1[2]->setCurrentCell(next - 1, std::max(0, ctx_.TvCellRow[1] - 1));
    } else {
      MSFlexGrid1[0]->setFocus();
      SaveOldData();
    }
  }
  return true;
}

bool MainGrids::FilterListKey(QComboBox* box, QKeyEvent* key) {
  if (DropsEdit(key)) {
    // A list has stored its choice already; Escape only puts it away.
    box->hide();
    MSFlexGrid1[0]->setFocus();
    return true;
  }
  const bool typeList = box == ComboDe_CTC_Type || box == ComboEn_CTC_Type;
  const bool toneList =
      box == ComboDe_CTCSS || box == ComboEn_CTCSS || box == ComboDe_CDCSS || box == ComboEn_CDCSS;
  // Arrows drop the tone type and tone lists down instead of stepping through them closed, where
  // each step would be stored at once through currentIndexChanged.
  if ((typeList || toneList) && IsArrow(key)) {
    box->showPopup();
    return true;
  }
  if (!IsEnterKey(key)) return false;
  // For a type list, the commit, which hides it, comes before ShowToneEditor; the other order
  // would hide the tone list just opened, because SaveOldData hides the first visible list it
  // finds.
  if (typeList) {
    SaveOldData();
    MSFlexGrid1[0]->setFocus();
    ShowToneEditor(box == ComboDe_CTC_Type, 1);
  } else {
    MSFlexGrid1[0]->setFocus();
    SaveOldData();
  }
  return true;
}
