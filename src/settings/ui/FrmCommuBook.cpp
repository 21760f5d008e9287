#include "settings/ui/FrmCommuBook.h"

#include "app/app_context.h"
#include "app/data_files.h"
#include "app/file_box.h"
#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_captions.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/main_file_dialogs.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kColumnTwips[3] = {500, 1000, 1500};

QTableWidgetItem* NewCell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignCenter);
  return item;
}

}  // namespace

FrmCommuBook::FrmCommuBook(AppContext& ctx, FileDialogs* dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(ctx),
      ownDialogs_(dialogs == nullptr ? std::make_unique<MainFileDialogs>(this) : nullptr),
      dialogs_(dialogs == nullptr ? ownDialogs_.get() : dialogs),
      view_(ctx),
      grid_(new DialogGrid(CommBookView::Rows, 3, this)),
      text1_(new QLineEdit(grid_->viewport())),
      commandInput_(new QPushButton(this)),
      commandOutput_(new QPushButton(this)),
      commandOK_(new QPushButton(this)),
      commandCancel_(new QPushButton(this)) {
  setObjectName(QStringLiteral("FrmCommuBook"));
  grid_->setObjectName(QStringLiteral("MSFlexGrid1"));
  text1_->setObjectName(QStringLiteral("Text1"));
  commandInput_->setObjectName(QStringLiteral("CommandInput"));
  commandOutput_->setObjectName(QStringLiteral("CommandOutput"));
  NameOKCancelButtons(commandOK_, commandCancel_);
  commandOK_->setAutoDefault(false);  // Enter moves between the cells, it never presses OK
  for (QPushButton* b : {commandInput_, commandOutput_, commandCancel_}) b->setAutoDefault(false);

  // 1. The editor starts hidden, no cell entered.
  loaded_ = false;
  text1_->hide();
  text1_->setFrame(false);
  text1_->setAlignment(Qt::AlignCenter);
  TextBoxRules rules;
  rules.Filter = [this](const QLineEdit&, QChar ch) { return CommBookView::CellKey(curCol_, ch); };
  rules.EnterMovesOn = false;  // Enter stores the cell and moves to the next one (eventFilter)
  SetupTextBox(text1_, rules);
  text1_->installEventFilter(this);
  curRow_ = 0;
  curCol_ = 0;

  // 2. Captions.
  setWindowTitle(view_.Caption);
  grid_->setHorizontalHeaderLabels({view_.NumberHeader, view_.CallIdHeader, view_.NameHeader});
  commandInput_->setText(view_.ImportCaption);
  commandOutput_->setText(view_.ExportCaption);
  SetOKCancelCaption(this, ctx_.Lang);

  // 3. The grid's look, 4. its rows.
  InitBookGrid();
  ShowBookData();

  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int column) { EnterCell(row, column); });
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) { EnterCell(row, column); });
  connect(commandInput_, &QPushButton::clicked, this, &FrmCommuBook::FreLoadBookFile);
  connect(commandOutput_, &QPushButton::clicked, this, &FrmCommuBook::FreSaveBookFile);
  connect(commandOK_, &QPushButton::clicked, this, [this] {
    SaveEditCell(curRow_, curCol_);
    view_.SetBookData(ctx_.Config);
    accept();
  });
  connect(commandCancel_, &QPushButton::clicked, this, &QDialog::reject);

  // Layout in twips: the grid at the left edge, the buttons in a column beside it.
  PlaceTwips(grid_, 0, 0, 3330, 4695);
  int buttonWidth = TwipsToPixels(this, 1500);
  for (QPushButton* b : {commandInput_, commandOutput_, commandOK_, commandCancel_}) {
    buttonWidth = std::max(buttonWidth, b->sizeHint().width());
  }
  const int buttonLeft = grid_->geometry().right() + 1 + TwipsToPixels(this, 1000);
  const int buttonHeight = std::max(TwipsToPixels(this, 375), commandOK_->sizeHint().height());
  const int pitch = buttonHeight + TwipsToPixels(this, 120);
  commandInput_->setGeometry(buttonLeft, TwipsToPixels(this, 480), buttonWidth, buttonHeight);
  commandOutput_->setGeometry(buttonLeft, commandInput_->y() + pitch, buttonWidth, buttonHeight);
  const int bottom = TwipsToPixels(this, 4695);
  commandCancel_->setGeometry(buttonLeft, bottom - TwipsToPixels(this, 240) - buttonHeight, buttonWidth, buttonHeight);
  commandOK_->setGeometry(buttonLeft, commandCancel_->y() - pitch, buttonWidth, buttonHeight);
  const int width = std::max(TwipsToPixels(this, 6555) - 2 * TwipsToPixels(this, 60),
                             buttonLeft + buttonWidth + TwipsToPixels(this, 600));
  setFixedSize(width, std::max(bottom, commandCancel_->geometry().bottom() + 1));
  setTabOrder(grid_, commandInput_);
  setTabOrder(commandInput_, commandOutput_);
  setTabOrder(commandOutput_, commandOK_);
  setTabOrder(commandOK_, commandCancel_);

  // 5. From now on the grid's events count.
  loaded_ = true;
}

FrmCommuBook::~FrmCommuBook() = default;

void FrmCommuBook::InitBookGrid() {
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab moves to the next control, not cell; Enter moves from cell to cell.
  grid_->setTabKeyNavigation(false);
  // Escape in the editor drops the cell edit, Escape on the grid cancels the dialog; Enter on
  // the grid opens the current cell's editor again and never presses a button by accident.
  SetupGridEditorKeys(
      grid_, {text1_}, [this](QWidget*) { CloseEditor(); },
      [this] { EnterCell(grid_->currentRow(), grid_->currentColumn()); });
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->horizontalHeader()->setHighlightSections(false);
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
  for (int c = 0; c < 3; ++c) {
    grid_->setColumnWidth(c, TwipsToPixels(grid_, kColumnTwips[c]));
    QTableWidgetItem* header = grid_->horizontalHeaderItem(c);
    header->setForeground(QColor(0, 0, 155));
  }
}

void FrmCommuBook::ShowBookData() {
  const bool wasLoaded = loaded_;
  loaded_ = false;  // filling the grid raises no cell entry
  for (int row = 1; row <= CommBookView::Rows; ++row) {
    // The number column is fixed: it shows the position and is never entered.
    QTableWidgetItem* number = NewCell(view_.CellText(row, 0));
    number->setFlags(Qt::ItemIsEnabled);
    number->setForeground(QColor(0, 0, 255));
    number->setBackground(palette().button());
    grid_->setItem(row - 1, 0, number);
    for (int column = CommBookView::CallIdColumn; column <= CommBookView::NameColumn; ++column) {
      grid_->setItem(row - 1, column, NewCell(view_.CellText(row, column)));
    }
  }
  loaded_ = wasLoaded;
}

void FrmCommuBook::EnterCell(int tableRow, int column) {
  if (!loaded_ || tableRow < 0 || tableRow >= CommBookView::Rows) return;
  if (column < CommBookView::CallIdColumn || column > CommBookView::NameColumn) {
    // The fixed number column: the row's call ID instead.
    grid_->setCurrentCell(tableRow, CommBookView::CallIdColumn);
    return;
  }
  const int row = tableRow + 1;
  if (row == curRow_ && column == curCol_) return;
  SaveEditCell(curRow_, curCol_);
  curRow_ = static_cast<int16_t>(row);
  curCol_ = static_cast<int16_t>(column);
  text1_->hide();
  text1_->setMaxLength(CommBookView::MaxLength(column));
  text1_->setText(grid_->item(tableRow, column)->text());
  grid_->scrollToItem(grid_->item(tableRow, column));
  if (PlaceOverCell(text1_, grid_, tableRow, column)) text1_->setFocus(Qt::OtherFocusReason);
}

void FrmCommuBook::SaveEditCell(int row, int column) {
  if (row < 1 || column < 1 || row > CommBookView::Rows || column > CommBookView::NameColumn) return;
  const QString shown = view_.SaveEditCell(row, column, text1_->text());
  grid_->item(row - 1, column)->setText(shown);
}

void FrmCommuBook::CloseEditor() {
  curRow_ = 0;
  curCol_ = 0;
  text1_->hide();
}

bool FrmCommuBook::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text1_ && event->type() == QEvent::KeyPress) {
    if (IsEnterKey(static_cast<QKeyEvent*>(event)) && curRow_ >= 1) {
      // Entering the next cell stores this one, as a click there does.
      const CommBookView::Cell next = CommBookView::EnterMove(curRow_, curCol_);
      grid_->setCurrentCell(next.Row - 1, next.Column);
      EnterCell(next.Row - 1, next.Column);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void FrmCommuBook::ShowFileError() {
  MakeFileErrorReport(ctx_.Notify, ctx_.Messages, ctx_.Lang.LangIndex, QString()).Show();
}

void FrmCommuBook::FreLoadBookFile() {
  const std::optional<QString> name = dialogs_->OpenFileName(BookFileBox(ctx_.Config));
  if (!name) return;
  ctx_.Config.BookFilePath = *name;
  // A file that cannot be read leaves the working copy and the open cell as they were.
  if (!view_.Import(*name)) {
    ShowFileError();
    return;
  }
  // The open editor still holds the text of the cell it was opened on: it goes without a commit,
  // so OK stores what was imported.
  CloseEditor();
  ShowBookData();
}

void FrmCommuBook::FreSaveBookFile() {
  const std::optional<QString> name = dialogs_->SaveFileName(ctx_.Config.BookFilePath, BookFileBox(ctx_.Config));
  if (!name) return;
  ctx_.Config.BookFilePath = *name;
  SaveEditCell(curRow_, curCol_);
  if (!view_.Export(*name)) ShowFileError();
}

void FrmCommuBook::done(int result) {
  CloseCommBook(ctx_.Config);
  QDialog::done(result);
}
