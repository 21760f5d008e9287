#include "settings/ui/FrmCommuBook.h"

#include "app/app_context.h"
#include "app/data_files.h"
#include "app/file_box.h"
#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_captions.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/main_file_dialogs.h"
#include "app/ui/window_flags.h"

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
    : QDialog(parent, FixedDialogFlags),
      ctx_(ctx),
      ownDialogs_(dialogs == nullptr ? std::make_unique<MainFileDialogs>(this) : nullptr),
      dialogs_(dialogs == nullptr ? ownDialogs_.get() : dialogs),
      model_(ctx),
      grid_(new DialogGrid(CommBookModel::Rows, 3, this)),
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

  // 1. The editor starts hidden, no cell entered (the model opens none before the first entry).
  loaded_ = false;
  text1_->hide();
  SetupCellEditorLook(text1_);
  TextBoxRules rules;
  rules.Filter = [this](const QLineEdit&, QChar ch) { return CommBookModel::CellKey(model_.Current().Column, ch); };
  rules.EnterMovesOn = false;  // Enter stores the cell and moves to the next one (eventFilter)
  SetupTextBox(text1_, rules);
  text1_->installEventFilter(this);

  // 2. Captions.
  setWindowTitle(model_.Caption);
  grid_->setHorizontalHeaderLabels({model_.NumberHeader, model_.CallIdHeader, model_.NameHeader});
  commandInput_->setText(model_.ImportCaption);
  commandOutput_->setText(model_.ExportCaption);
  SetOKCancelCaption(this, ctx_.Lang);

  // 3. The grid's look, 4. its rows.
  InitBookGrid();
  ShowBookData();

  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int column) { EnterCell(row, column); });
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) { EnterCell(row, column); });
  connect(commandInput_, &QPushButton::clicked, this, &FrmCommuBook::FreLoadBookFile);
  connect(commandOutput_, &QPushButton::clicked, this, &FrmCommuBook::FreSaveBookFile);
  connect(commandOK_, &QPushButton::clicked, this, [this] {
    ShowStoredCell(model_.StoreBook(ctx_.Config, text1_->text()));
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

  // The grid starts on the first call ID without entering it: the focus the grid takes when the
  // window shows finds a current cell and enters none, so a key pressed at once changes nothing.
  grid_->setCurrentCell(0, CommBookModel::CallIdColumn);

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
  for (int row = 1; row <= CommBookModel::Rows; ++row) {
    // The number column is fixed: it shows the position and is never entered.
    QTableWidgetItem* number = NewCell(model_.CellText(row, CommBookModel::NumberColumn));
    number->setFlags(Qt::ItemIsEnabled);
    number->setForeground(QColor(0, 0, 255));
    number->setBackground(palette().button());
    grid_->setItem(row - 1, 0, number);
    for (int column = CommBookModel::CallIdColumn; column <= CommBookModel::NameColumn; ++column) {
      grid_->setItem(row - 1, column, NewCell(model_.CellText(row, column)));
    }
  }
  loaded_ = wasLoaded;
}

void FrmCommuBook::EnterCell(int tableRow, int column) {
  if (!loaded_) return;
  const CommBookModel::Entered entered = model_.EnterCell(tableRow + 1, column, text1_->text());
  ShowStoredCell(entered.Stored);
  if (entered.Redirected) grid_->setCurrentCell(entered.At.Row - 1, entered.At.Column);
  if (!entered.Opened) return;
  const int at = entered.At.Row - 1;
  text1_->hide();
  text1_->setMaxLength(CommBookModel::MaxLength(entered.At.Column));
  text1_->setText(entered.EditorText);
  grid_->scrollToItem(grid_->item(at, entered.At.Column));
  if (PlaceOverCell(text1_, grid_, at, entered.At.Column)) text1_->setFocus(Qt::OtherFocusReason);
}

void FrmCommuBook::ShowStoredCell(const CommBookModel::StoredCell& stored) {
  if (stored.At.Row < 1) return;
  grid_->item(stored.At.Row - 1, stored.At.Column)->setText(stored.Shown);
}

void FrmCommuBook::CloseEditor() {
  model_.DropEdit();
  text1_->hide();
}

bool FrmCommuBook::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text1_ && event->type() == QEvent::KeyPress) {
    const CommBookModel::Cell next = model_.EnterMove();
    if (IsEnterKey(static_cast<QKeyEvent*>(event)) && next.Row >= 1) {
      // Entering the next cell stores this one, as a click there does.
      grid_->setCurrentCell(next.Row - 1, next.Column);
      EnterCell(next.Row - 1, next.Column);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void FrmCommuBook::ShowFileError(const FileFailure& failure) {
  MakeFileErrorReport(ctx_.Notify, ctx_.Messages, ctx_.Lang, QString()).Show(failure);
}

void FrmCommuBook::FreLoadBookFile() {
  const std::optional<QString> name = dialogs_->OpenFileName(BookFileBox(ctx_.Config));
  if (!name) return;
  FileFailure failure;
  if (!model_.ImportBook(ctx_.Config, *name, &failure)) {
    ShowFileError(failure);
    return;
  }
  text1_->hide();
  ShowBookData();
}

void FrmCommuBook::FreSaveBookFile() {
  const std::optional<QString> name = dialogs_->SaveFileName(ctx_.Config.BookFilePath, BookFileBox(ctx_.Config));
  if (!name) return;
  const CommBookModel::Exported exported = model_.ExportBook(ctx_.Config, *name, text1_->text());
  ShowStoredCell(exported.Stored);
  if (!exported.Written) ShowFileError(exported.Failure);
}

void FrmCommuBook::done(int result) {
  CloseCommBook(ctx_.Config);
  QDialog::done(result);
}
