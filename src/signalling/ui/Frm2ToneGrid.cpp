// The call-list grid of the 2-Tone dialog: its layout and its floating cell editors.

#include "signalling/ui/Frm2Tone.h"

#include "app/ui/dialog_kit.h"
#include "app/vb_number.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>

namespace {

// Grid sizes in twips.
constexpr int GridWidth = 4935;
constexpr int GridHeight = 4080;
constexpr int NumberColumnWidth = 500;
constexpr int HeaderHeight = 500;
constexpr int RowHeight = 285;

// Editors start hidden and are shown only when EnterCell places one over a cell.
QLineEdit* NewCellEditor(QWidget* parent, const QString& name, int maxLength) {
  auto* editor = new QLineEdit(parent);
  editor->setObjectName(name);
  SetupCellEditorLook(editor);
  editor->setMaxLength(maxLength);
  editor->hide();
  return editor;
}

}  // namespace

void Frm2Tone::BuildGrid(QWidget* listTab) {
  grid_ = new DialogGrid(TwoToneEntryCount, TwoToneGridColumns, listTab);
  grid_->setObjectName(QStringLiteral("MSHFlexGrid1"));
  PlaceTwips(grid_, 4200, 120, GridWidth, GridHeight);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(TwipsToPixels(grid_, RowHeight));
  grid_->horizontalHeader()->setFixedHeight(TwipsToPixels(grid_, HeaderHeight));
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->setColumnWidth(TwoToneNumberColumn, TwipsToPixels(grid_, NumberColumnWidth));
  // The three data columns share what is left after the number column and 300 twips: (4935 - 500 -
  // 300) / 3 = 1378.33, which rounds to 1378.
  const int width = static_cast<int>(RoundHalfEven((GridWidth - NumberColumnWidth - 300) / 3.0));
  for (int c = TwoToneTone1Column; c <= TwoToneNameColumn; ++c) grid_->setColumnWidth(c, TwipsToPixels(grid_, width));
  for (int c = 0; c < TwoToneGridColumns; ++c) {
    auto* header = new QTableWidgetItem;
    header->setForeground(QColor(0, 0, 155));
    grid_->setHorizontalHeaderItem(c, header);
  }
  for (int r = 0; r < TwoToneEntryCount; ++r) {
    for (int c = 0; c < TwoToneGridColumns; ++c) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignCenter);
      if (c == TwoToneNumberColumn) {
        // The number column shows the 0-based entry number. It is only enabled, so it cannot be
        // selected.
        item->setText(QString::number(r));
        item->setForeground(QColor(0, 0, 255));
        item->setFlags(Qt::ItemIsEnabled);
      }
      grid_->setItem(r, c, item);
    }
  }
  // No current cell until the user enters one: the list opens at its first row.

  text1_ = NewCellEditor(listTab, QStringLiteral("Text1"), 6);
  SetupTextBox(text1_, KeyRule(TwoToneToneChar));
  // The name editor takes 7 characters, matching the seven bytes a name is cut to.
  text3_ = NewCellEditor(listTab, QStringLiteral("Text3"), 7);
  SetupTextBox(text3_, KeyRule(TwoToneNameChar));
  // After the toolkit's filter, so Enter reaches the grid's navigation first.
  text1_->installEventFilter(this);
  text3_->installEventFilter(this);
  // Escape drops the cell edit and leaves the dialog open; Enter on the grid enters its cell.
  SetupGridEditorKeys(
      grid_, {text1_, text3_}, [this](QWidget*) { model_->List.DropEdit(); },
      [this] {
        // Widget rows are 0-based and list rows 1-based, hence the + 1.
        if (loadDone_ && grid_->currentRow() >= 0) EnterCell(grid_->currentRow() + 1, grid_->currentColumn());
      });

  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
    // placingEditor_ ignores the change that EnterCell makes itself with setCurrentCell, which
    // would otherwise re-enter the cell.
    if (loadDone_ && !placingEditor_ && row >= 0 && column >= 0) EnterCell(row + 1, column);
  });
  connect(grid_, &QTableWidget::cellClicked, this, [this] {
    // Clicking the cell that is already current changes nothing in the grid, so the click
    // re-enters it to reopen the editor.
    if (loadDone_ && grid_->currentRow() >= 0) EnterCell(grid_->currentRow() + 1, grid_->currentColumn());
  });
  for (QScrollBar* bar : {grid_->verticalScrollBar(), grid_->horizontalScrollBar()}) {
    connect(bar, &QScrollBar::valueChanged, this, [this] {
      // A scroll saves the open editor and hides it, because the cell under it has moved. Scrolls
      // made by scrollToItem inside EnterCell are ignored through placingEditor_.
      if (loadDone_ && !placingEditor_) OnGridScroll();
    });
  }
}

TwoToneEditors Frm2Tone::Editors() const { return {text1_->text(), text3_->text()}; }

void Frm2Tone::RefreshRow(int row) {
  for (int c = TwoToneTone1Column; c <= TwoToneNameColumn; ++c) grid_->item(row - 1, c)->setText(model_->List.Cell(row, c));
}

void Frm2Tone::EnterCell(int row, int column) {
  const TwoToneCell before = model_->List.Current();
  const TwoToneList::Entered entered = model_->List.EnterCell(row, column, Editors());
  // The save can change the old row, for example clearing tone 1 clears the row. The entered row
  // is refreshed too, because the guard may have redirected the move there.
  if (before.Row >= 1) RefreshRow(before.Row);
  RefreshRow(entered.Cell.Row);

  placingEditor_ = true;
  grid_->setCurrentCell(entered.Cell.Row - 1, entered.Cell.Column);
  text1_->hide();
  text3_->hide();
  // The name column opens the name editor; both tone columns share the tone editor.
  QLineEdit* editor = entered.Cell.Column == TwoToneNameColumn ? text3_ : text1_;
  editor->setText(entered.EditorText);
  grid_->scrollToItem(grid_->item(entered.Cell.Row - 1, entered.Cell.Column));
  PlaceOverCell(editor, grid_, entered.Cell.Row - 1, entered.Cell.Column);
  placingEditor_ = false;
  editor->setFocus(Qt::OtherFocusReason);
  editor->selectAll();
}

void Frm2Tone::MoveCurrentCell(int row, int column) {
  // When the grid already has that cell current nothing is entered, so the open editor is not
  // saved a second time.
  if (grid_->currentRow() == row - 1 && grid_->currentColumn() == column) return;
  EnterCell(row, column);
}

void Frm2Tone::OnGridScroll() {
  const int row = model_->List.Current().Row;
  model_->List.Scroll(Editors());
  if (row >= 1) RefreshRow(row);
  text1_->hide();
  text3_->hide();
}

void Frm2Tone::OnToneEditorEnter() {
  const int row = model_->List.Current().Row;
  const TwoToneCell target = model_->List.ToneEnter(Editors());
  // ToneEnter may have stored tone 1, so its row is redrawn before moving.
  if (row >= 1) RefreshRow(row);
  MoveCurrentCell(target.Row, target.Column);
}

void Frm2Tone::OnNameEditorEnter() {
  // The first move stores the name and goes to the next row in the current column; the second goes
  // to tone 1 of that row. If the next row has no tone 1, the guard already lands on column 1, and
  // the second move does nothing.
  MoveCurrentCell(model_->List.NameEnterRow(), grid_->currentColumn());
  MoveCurrentCell(grid_->currentRow() + 1, TwoToneTone1Column);
}
