/*
 * Shows the 5-Tone settings as a tool window with two tabs, a call-list grid and a read-only tone
 * panel, while FiveToneModel holds every value and rule. The constructor builds the widgets, then
 * binds them, then fills them; binding needs the widgets and filling needs the bindings. Each user
 * action calls one model method and then Refresh, which copies the whole model back into the
 * widgets. While it does so, syncing_ is set so the change handlers do not write those values
 * back. Grid rows are 0-based in Qt and 1-based in the model, so calls add or subtract one. Four
 * hidden editors float over grid cells and are placed by PlaceEditor.
 */
#include "signalling/ui/Frm5Tone.h"

#include "app/app_context.h"
#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/text_menu_hook.h"
#include "signalling/five_tone_codes.h"
#include "signalling/ui/Frm5ToneDefTS.h"
#include "signalling/ui/FrmSpecial.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The static_cast is only reached after the type check has confirmed a key press.
bool IsEnter(const QEvent* event) {
  return event->type() == QEvent::KeyPress && IsEnterKey(static_cast<const QKeyEvent*>(event));
}

// The floating editors are shown and hidden by PlaceEditor, over their cell: from the model they
// take only their contents.
void ShowEditor(QComboBox* box, DialogList list) {
  // The list arrives by value, so overriding Visible with the widget's own state leaves the model
  // untouched. ShowDialogList then never shows or hides the box itself; that stays with
  // PlaceEditor.
  list.Visible = !box->isHidden();
  ShowDialogList(box, list);
}
void ShowEditor(QLineEdit* box, DialogText text) {
  text.Visible = !box->isHidden();
  ShowDialogText(box, text);
}

// The tone panel's width: its widest line ("Tone length(ms) 100") with the box's margins.
constexpr int kTonePanelTwips = 1900;
// The margin round the call-list grid inside its page.
constexpr int kListPageMarginTwips = 60;

// The grid's widths in twips, for columns 0..5; a column whose texts need more gets more.
constexpr std::array<int, 6> kColumnTwips{400, 1200, 4300, 1600, 1800, 1050};

// n times the widest of these characters in the grid's font.
QString WidestRun(const QFontMetrics& metrics, const QString& characters, int n) {
  // An empty set falls back to a space. On equal advances the earlier character is kept.
  QChar widest = characters.isEmpty() ? QLatin1Char(' ') : characters.front();
  for (const QChar c : characters) {
    if (metrics.horizontalAdvance(c) > metrics.horizontalAdvance(widest)) widest = c;
  }
  return QString(n, widest);
}

// The texts each column may have to show whole: the widest the list can hold.
std::array<QStringList, 6> LongestCellTexts(const FiveToneModel& m, const QFontMetrics& metrics) {
  // Column order is number, type, code or data message, standard, tone length, name. The name
  // column gets seven characters, which matches text6_'s maximum length.
  const QString hexDigits = QStringLiteral("0123456789ABCDEF");
  const QString messageCharacters = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  QString printable;
  // Builds the printable ASCII range 32..126 for the name column.
  for (char16_t c = 32; c < 127; ++c) printable += QChar(c);
  // A data message is the self ID, eight spaces, an option caption and the data characters, each
  // run made of the widest allowed character.
  const QString dataMessage = WidestRun(metrics, QStringLiteral("0123456789A"), FiveToneSelfIdChars) +
                              QString(8, QLatin1Char(' ')) + m.Option(60084) +
                              WidestRun(metrics, messageCharacters, FiveToneDataChars);
  return {QStringList{QString::number(FiveToneModel::Rows - 1)},
          QStringList{m.Option(60073), QStringLiteral("ANI"), QStringLiteral("PTTID")},
          QStringList{WidestRun(metrics, hexDigits, FiveToneCodeChars), dataMessage},
          m.Combo2.Items,
          FiveToneToneLengthItems(),
          QStringList{WidestRun(metrics, printable, 7)}};
}

}  // namespace

Frm5Tone::Frm5Tone(AppContext& ctx, MainRedraw* redraw, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(ctx),
      redraw_(redraw),
      model_(std::make_unique<FiveToneModel>(ctx)) {
  // The object names set here and below are the ones callers look widgets up by.
  setObjectName(QStringLiteral("Frm5Tone"));
  setFont(QFont(QStringLiteral("Arial"), 9));
  BuildControls();
  BindControls();
  Refresh();
  // The list opens at its first row, which is current, with no editor open: Special Call then
  // offers the entry the user sees, and its result lands on screen.
  {
    // Without the blocker, currentCellChanged would reach CellEntered and could open an editor
    // before the user does anything.
    const QSignalBlocker blocker(grid_);
    grid_->setCurrentCell(0, 0);
  }
}

Frm5Tone::~Frm5Tone() {
  // These are the same four boxes that BindControls hooked.
  for (QLineEdit* box : {text2_, text3_, text4_[0], text4_[1]}) UnhookTextMenu(box);
}

void Frm5Tone::BuildControls() {
  setWindowTitle(model_->Captions.Window);
  // The settings page is added first, so it is tab 0; PressOK relies on that index.
  pages_ = new QTabWidget(this);
  BuildSettingsPage();
  BuildCallListPage();
  BuildPanelAndButtons();
}

void Frm5Tone::BuildSettingsPage() {
  auto* settingsPage = new QWidget;
  QGridLayout* general = BuildGeneralArea();
  QGroupBox* decode = BuildDecodeArea();
  QHBoxLayout* ptt = BuildPttIdArea();
  auto* top = new QHBoxLayout;
  top->addLayout(general, 3);
  top->addWidget(decode, 2);
  auto* settingsLayout = new QVBoxLayout(settingsPage);
  settingsLayout->addLayout(top);
  settingsLayout->addLayout(ptt);
  settingsLayout->addStretch();
  pages_->addTab(settingsPage, model_->Option(60390));
}

QGridLayout* Frm5Tone::BuildGeneralArea() {
  const FiveToneCaptions& c = model_->Captions;
  auto* general = new QGridLayout;
  text2_ = new QLineEdit;
  text2_->setObjectName(QStringLiteral("Text2"));
  text2_->setMaxLength(FiveToneSelfIdChars);
  label1_[0] = new QLabel(c.Label1[0]);
  general->addWidget(label1_[0], 0, 0, Qt::AlignRight);
  general->addWidget(text2_, 0, 1);
  // Lists 1..10 down the first column, 11 and 12 beside the first two.
  for (std::size_t i = FiveToneModel::StandardList; i < combo1_.size(); ++i) {
    combo1_[i] = new QComboBox;
    combo1_[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    label1_[i] = new QLabel(c.Label1[i]);
    const int list = static_cast<int>(i);
    const int row = list <= FiveToneModel::PauseCodeList ? list : list - FiveToneModel::PauseCodeList;
    const int col = list <= FiveToneModel::PauseCodeList ? 0 : 2;
    general->addWidget(label1_[i], row, col, Qt::AlignRight);
    general->addWidget(combo1_[i], row, col + 1);
  }
  check1_ = new QCheckBox(c.Check1);
  // Row 11 sits below the last list of the first column.
  general->addWidget(check1_, 11, 1);
  return general;
}

QGroupBox* Frm5Tone::BuildDecodeArea() {
  const FiveToneCaptions& c = model_->Captions;
  frame2_ = new QGroupBox;
  auto* decode = new QGridLayout(frame2_);
  label3_ = new QLabel(c.Label3);
  combo6_ = new QComboBox;
  decode->addWidget(label3_, 0, 0, Qt::AlignRight);
  decode->addWidget(combo6_, 0, 1);
  frame3_ = new QGroupBox;
  auto* page = new QGridLayout(frame3_);
  // Four labels fill rows 0..3: the two code-list combos go in rows 0 and 1, the two text boxes in
  // rows 2 and 3.
  for (std::size_t i = 0; i < label4_.size(); ++i) {
    label4_[i] = new QLabel(c.Label4[i]);
    page->addWidget(label4_[i], static_cast<int>(i), 0, Qt::AlignRight);
  }
  combo7_[FiveToneModel::FunctionList] = new QComboBox;
  combo7_[FiveToneModel::ResponseList] = new QComboBox;
  text5_ = new QLineEdit;
  text5_->setMaxLength(12);
  text7_ = new QLineEdit;
  text7_->setMaxLength(7);
  page->addWidget(combo7_[FiveToneModel::FunctionList], 0, 1);
  page->addWidget(combo7_[FiveToneModel::ResponseList], 1, 1);
  page->addWidget(text5_, 2, 1);
  page->addWidget(text7_, 3, 1);
  decode->addWidget(frame3_, 1, 0, 1, 2);
  return frame2_;
}

QHBoxLayout* Frm5Tone::BuildPttIdArea() {
  const FiveToneCaptions& c = model_->Captions;
  auto* ptt = new QHBoxLayout;
  for (std::size_t k = 0; k < frame1_.size(); ++k) {
    frame1_[k] = new QGroupBox(c.Frame1[k]);
    auto* box = new QGridLayout(frame1_[k]);
    label2_[k] = new QLabel(c.Label2);
    text4_[k] = new QLineEdit;
    text4_[k]->setObjectName(QStringLiteral("Text4_%1").arg(k));
    text4_[k]->setMaxLength(FiveTonePttIdChars);
    combo4_[k] = new QComboBox;
    combo5_[k] = new QComboBox;
    // The PTT buttons take command_ slots 2 and 3, the list page buttons take 1 and 4, and slot 0
    // is never created.
    command_[k + 2] = new QPushButton(c.CommandSpecial);
    box->addWidget(label2_[k], 0, 0, Qt::AlignRight);
    box->addWidget(text4_[k], 0, 1, 1, 3);
    box->addWidget(combo4_[k], 1, 1);
    box->addWidget(combo5_[k], 1, 2);
    box->addWidget(command_[k + 2], 1, 3);
    ptt->addWidget(frame1_[k]);
  }
  return ptt;
}

void Frm5Tone::BuildCallListPage() {
  const FiveToneCaptions& c = model_->Captions;
  auto* listPage = new QWidget;
  grid_ = new DialogGrid(FiveToneModel::Rows, FiveToneModel::Columns, listPage);
  grid_->setObjectName(QStringLiteral("MSHFlexGrid1"));
  grid_->verticalHeader()->hide();
  // Cells are never edited in place; all edits go through the floating editors.
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setTabKeyNavigation(false);  // Tab leaves the grid; Enter moves between its cells
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
  QStringList headers;
  // The model's row 0 supplies the headers, so the data rows are 1..Rows.
  for (int col = 0; col < FiveToneModel::Columns; ++col) headers << model_->Cell(0, col);
  grid_->setHorizontalHeaderLabels(headers);
  grid_->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { color: rgb(0,0,155); }"));
  grid_->horizontalHeader()->setMinimumHeight(TwipsToPixels(grid_, 500));
  // Runs after the headers are set because it uses each header's size hint.
  FitColumns();
  // Every cell gets an item here because Refresh reads and sets item text without a null check.
  for (int r = 0; r < FiveToneModel::Rows; ++r) {
    for (int col = 0; col < FiveToneModel::Columns; ++col) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignCenter);
      if (col == FiveToneModel::ColNumber) item->setForeground(QColor(0, 0, 255));
      grid_->setItem(r, col, item);
    }
  }
  text3_ = new QLineEdit(listPage);
  text3_->setObjectName(QStringLiteral("Text3"));
  text3_->setMaxLength(FiveToneCodeChars);
  text6_ = new QLineEdit(listPage);
  text6_->setObjectName(QStringLiteral("Text6"));
  text6_->setMaxLength(7);
  for (QLineEdit* editor : {text3_, text6_}) SetupCellEditorLook(editor);
  combo2_ = new QComboBox(listPage);
  combo2_->setObjectName(QStringLiteral("Combo2"));
  combo3_ = new QComboBox(listPage);
  combo3_->setObjectName(QStringLiteral("Combo3"));
  // The editors start hidden and are parented to the page so PlaceOverCell can position them over
  // the grid.
  for (QWidget* editor : std::initializer_list<QWidget*>{text3_, text6_, combo2_, combo3_}) editor->hide();
  command_[1] = new QPushButton(c.CommandSpecial);
  command_[4] = new QPushButton(c.CommandUserStd);
  auto* listLayout = new QVBoxLayout(listPage);
  // The grid, as wide as its six columns need, takes the page nearly to its frame: with a
  // layout's usual margins the window would not fit a 1024-pixel screen.
  const int edge = TwipsToPixels(listPage, kListPageMarginTwips);
  listLayout->setContentsMargins(edge, edge, edge, edge);
  listLayout->addWidget(grid_);
  listLayout->addLayout(NewButtonRow({command_[1], command_[4]}));
  pages_->addTab(listPage, model_->Option(60391));
  // Keyboard order of the list page: the grid, then its two buttons.
  QWidget::setTabOrder(grid_, command_[1]);
  QWidget::setTabOrder(command_[1], command_[4]);
}

void Frm5Tone::BuildPanelAndButtons() {
  const FiveToneCaptions& c = model_->Captions;
  text1_ = new QPlainTextEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setReadOnly(true);
  // Centres each line of the tone panel.
  text1_->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  text1_->setFixedWidth(TwipsToPixels(text1_, kTonePanelTwips));

  commandOK_ = new QPushButton(c.CommandOK, this);
  commandCancel_ = new QPushButton(c.CommandCancel, this);
  NameOKCancelButtons(commandOK_, commandCancel_);
  GiveOKCancelAccessKeys(commandOK_, commandCancel_);
  commandCancel_->setObjectName(QStringLiteral("CommandCANCEL"));
  // With neither flag set, Enter in a text box does not press OK.
  commandOK_->setAutoDefault(false);
  commandOK_->setDefault(false);

  auto* body = new QHBoxLayout;
  body->addWidget(pages_, 1);
  body->addWidget(text1_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addLayout(NewButtonRow({commandOK_, commandCancel_}));
  // The starting size is 13725 by 9570 twips, converted for this widget's screen.
  resize(TwipsToPixels(this, 13725), TwipsToPixels(this, 9570));
}

void Frm5Tone::FitColumns() {
  const QFontMetrics metrics(grid_->font());
  // An item's text is drawn inside a margin on either side.
  const int margin = 2 * (grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 1) + 2;
  const std::array<QStringList, 6> texts = LongestCellTexts(*model_, metrics);
  int total = 0;
  for (int col = 0; col < FiveToneModel::Columns; ++col) {
    const auto k = static_cast<std::size_t>(col);
    // Each column takes the largest of its twips width, its header's hint, and each longest text
    // plus the margin.
    int width = std::max(TwipsToPixels(grid_, kColumnTwips[k]), grid_->horizontalHeader()->sectionSizeHint(col));
    for (const QString& text : texts[k]) width = std::max(width, metrics.horizontalAdvance(text) + margin);
    grid_->setColumnWidth(col, width);
    total += width;
  }
  // The whole row shows without scrolling sideways.
  grid_->setMinimumWidth(total + grid_->verticalScrollBar()->sizeHint().width() + 2 * grid_->frameWidth());
}

void Frm5Tone::BindControls() {
  FiveToneModel& m = *model_;
  for (QLineEdit* box : {text2_, text3_, text4_[0], text4_[1]}) HookTextMenu(box);
  // The self ID takes only digits; the code and PTT ID boxes take upper-case hex.
  SetupTextBox(text2_, DigitsOnly);
  for (QLineEdit* box : {text3_, text4_[0], text4_[1], text5_}) SetupTextBox(box, HexDigitsUpper);
  SetupTextBox(text6_, KeyRule(FiveToneModel::NameKey));
  // The decode code's name takes every 7-bit character; its box keeps the clipboard keys and
  // leaves Enter to the dialog.
  TextBoxRules nameRules;
  nameRules.ClipboardKeys = true;
  nameRules.EnterMovesOn = false;
  SetupTextBox(text7_, nameRules);
  // The filter serves the Enter handling of text3_ and text6_ and the focus-left handling of
  // text2_ and the PTT ID boxes.
  for (QLineEdit* box : {text2_, text3_, text4_[0], text4_[1], text5_, text6_, text7_}) box->installEventFilter(this);
  for (std::size_t i = FiveToneModel::StandardList; i < combo1_.size(); ++i) SetupEnterAsTab(combo1_[i]);
  for (QWidget* control : std::initializer_list<QWidget*>{combo4_[0], combo4_[1], combo5_[0], combo5_[1], combo6_,
                                                          combo7_[0], combo7_[1], check1_}) {
    SetupEnterAsTab(control);
  }

  // The handler keeps a reference into the model, which model_ owns for the dialog's lifetime. The
  // syncing_ guard stops Refresh's own writes from echoing back into the model.
  auto textInto = [this](QLineEdit* box, DialogText& field) {
    connect(box, &QLineEdit::textChanged, this, [this, &field](const QString& text) {
      if (!syncing_) field.Text = text;
    });
  };
  textInto(text2_, m.Text2);
  textInto(text3_, m.Text3);
  textInto(text4_[0], m.Text4[0]);
  textInto(text4_[1], m.Text4[1]);
  textInto(text5_, m.Text5);
  textInto(text6_, m.Text6);
  textInto(text7_, m.Text7);

  for (std::size_t i = FiveToneModel::StandardList; i < combo1_.size(); ++i) {
    QComboBox* box = combo1_[i];
    // One setting choice can change other lists, so the whole form is refreshed after it.
    OnListClick(box, [this, list = static_cast<int>(i), box] {
      model_->ChooseSetting(list, box->currentIndex());
      Refresh();
    });
  }
  for (const int slot : {FiveToneModel::PttIdBegin, FiveToneModel::PttIdEnd}) {
    const auto at = static_cast<std::size_t>(slot);
    QComboBox* std = combo4_[at];
    OnListClick(std, [this, slot, std] {
      model_->ChoosePttIdStandard(slot, std->currentIndex());
      Refresh();
    });
    QComboBox* length = combo5_[at];
    OnListClick(length, [this, slot, length] { model_->ChoosePttIdToneLength(slot, length->currentIndex()); });
    connect(command_[at + 2], &QPushButton::clicked, this, [this, slot] {
      OpenSpecial(slot == FiveToneModel::PttIdBegin ? FiveToneSpecialTarget::PttIdBegin
                                                     : FiveToneSpecialTarget::PttIdEnd);
    });
  }
  OnListClick(combo6_, [this] {
    model_->ChooseDecodeCode(combo6_->currentIndex());
    Refresh();
  });
  for (const int codeList : {FiveToneModel::FunctionList, FiveToneModel::ResponseList}) {
    QComboBox* box = combo7_[static_cast<std::size_t>(codeList)];
    OnListClick(box, [this, codeList, box] {
      model_->ChooseDecodeCodeList(codeList, box->currentIndex());
      Refresh();
    });
  }
  OnListClick(combo2_, [this] {
    model_->ChooseEditorStandard(combo2_->currentIndex());
    Refresh();
  });
  OnListClick(combo3_, [this] { model_->ChooseEditorToneLength(combo3_->currentIndex()); });
  // Lets Enter on the two combo editors reach eventFilter.
  for (QComboBox* box : {combo2_, combo3_}) box->installEventFilter(this);
  // Escape drops the cell edit and leaves the dialog open; Enter on the grid enters its cell.
  SetupGridEditorKeys(
      grid_, {text3_, combo2_, combo3_, text6_},
      [this](QWidget*) {
        model_->EscapeEditor();
        Refresh();
      },
      [this] {
        // Nothing happens when the grid has no current row (-1).
        if (grid_->currentRow() >= 0) CellEntered(grid_->currentRow() + 1, grid_->currentColumn());
      });
  connect(check1_, &QCheckBox::toggled, this, [this](bool on) {
    if (!syncing_) model_->Check1.Checked = on;
  });

  // cellClicked is also handled because clicking the cell that is already current does not emit
  // currentCellChanged.
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
    CellEntered(row + 1, column);
  });
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) { CellEntered(row + 1, column); });
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
    // Only when the model reports a reset is the form refreshed and an editor focused.
    if (model_->ResetSpecialCall(row + 1, column)) {
      Refresh();
      PlaceEditor(true);
    }
  });
  auto scrolled = [this] {
    model_->Scroll();
    Refresh();
  };
  // Only the user's scrolling: the grid also scrolls by itself to show a cell being entered.
  connect(grid_->verticalScrollBar(), &QScrollBar::actionTriggered, this, scrolled);
  connect(grid_->horizontalScrollBar(), &QScrollBar::actionTriggered, this, scrolled);

  connect(command_[1], &QPushButton::clicked, this, [this] { OpenSpecial(FiveToneSpecialTarget::CallList); });
  connect(command_[4], &QPushButton::clicked, this, [this] { OpenUserStandard(); });
  connect(commandOK_, &QPushButton::clicked, this, [this] { PressOK(); });
  connect(commandCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// Widgets are written in model order while syncing_ stays set; the grid cells come before the
// floating editors, and PlaceEditor runs last.
void Frm5Tone::Refresh() {
  const FiveToneModel& m = *model_;
  syncing_ = true;
  ShowDialogText(text2_, m.Text2);
  for (std::size_t i = FiveToneModel::StandardList; i < combo1_.size(); ++i) ShowDialogList(combo1_[i], m.Combo1[i]);
  ShowDialogCheck(check1_, m.Check1);
  for (std::size_t i = 0; i < text4_.size(); ++i) {
    ShowDialogText(text4_[i], m.Text4[i]);
    ShowDialogList(combo4_[i], m.Combo4[i]);
    ShowDialogList(combo5_[i], m.Combo5[i]);
  }
  for (std::size_t i = 0; i < combo7_.size(); ++i) ShowDialogList(combo7_[i], m.Combo7[i]);
  ShowDialogList(combo6_, m.Combo6);
  frame3_->setTitle(m.Frame3Caption);
  ShowDialogText(text5_, m.Text5);
  ShowDialogText(text7_, m.Text7);
  for (int r = 1; r <= FiveToneModel::Rows; ++r) {
    for (int col = 0; col < FiveToneModel::Columns; ++col) {
      QTableWidgetItem* item = grid_->item(r - 1, col);
      const QString text = m.Cell(r, col);
      // Unchanged cells are skipped, so the grid does not repaint all rows on every refresh.
      if (item->text() != text) item->setText(text);
    }
  }
  ShowEditor(text3_, m.Text3);
  ShowEditor(text6_, m.Text6);
  ShowEditor(combo2_, m.Combo2);
  ShowEditor(combo3_, m.Combo3);
  // The model's lines end in CR LF, which the panel would not treat as single breaks, so they are
  // turned into LF. The panel is rewritten only when its text differs.
  const QString panel = QString(m.Text1).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (text1_->toPlainText() != panel) text1_->setPlainText(panel);
  syncing_ = false;
  PlaceEditor(false);
}

// Each editor is bound to one column and is shown only if the model opens that column. It hides
// again if PlaceOverCell cannot put it over the current row's cell. With focus set, a visible
// editor takes focus, and a line edit has its text selected so typing replaces it.
void Frm5Tone::PlaceEditor(bool focus) {
  const FiveToneModel& m = *model_;
  const std::array<std::pair<int, QWidget*>, 4> editors{{{FiveToneModel::ColCode, text3_},
                                                         {FiveToneModel::ColStandard, combo2_},
                                                         {FiveToneModel::ColToneLength, combo3_},
                                                         {FiveToneModel::ColName, text6_}}};
  for (const auto& [column, editor] : editors) {
    if (!m.EditorShown(column)) {
      editor->hide();
      continue;
    }
    if (!PlaceOverCell(editor, grid_, m.CurTone5Row - 1, column)) editor->hide();
    if (focus && editor->isVisible()) {
      editor->setFocus();
      if (auto* box = qobject_cast<QLineEdit*>(editor)) box->selectAll();
    }
  }
}

void Frm5Tone::CellEntered(int row, int column) {
  // Ignores the cell signals that Refresh's own updates cause.
  if (syncing_) return;
  const bool opened = model_->EnterCell(row, column);
  Refresh();
  // Refresh has already placed the editor without focus; focus is given only when the model opened
  // an editor.
  if (opened) PlaceEditor(true);
}

void Frm5Tone::GoToCell(int row, int column) {
  {
    // Blocking signals means currentCellChanged cannot enter the cell a second time; the call
    // below enters it exactly once.
    const QSignalBlocker blocker(grid_);
    grid_->setCurrentCell(row - 1, column);
  }
  CellEntered(row, column);
}

void Frm5Tone::EditorEnter(int column) {
  // The model returns the sequence of cells Enter moves through, and each is entered as if the
  // user chose it.
  for (const auto& [row, col] : model_->EnterMoves(column)) GoToCell(row, col);
}

void Frm5Tone::OpenSpecial(FiveToneSpecialTarget target) {
  // The row is 1-based; with no current row it is 0.
  FrmSpecial special(*model_, target, grid_->currentRow() + 1, this);
  Refresh();  // opening it may have closed a code editor
  special.exec();
  // Shows what the modal dialog changed in the model.
  Refresh();
}

void Frm5Tone::OpenUserStandard() {
  Frm5ToneDefTS standard(ctx_, this);
  standard.exec();
  // The model is told after the dialog closes, whichever button closed it.
  model_->UserStandardClosed();
  Refresh();
}

void Frm5Tone::PressOK() {
  bool selfIdRefused = false;
  const bool done = model_->Ok(redraw_, &selfIdRefused);
  // The form is refreshed whether or not OK succeeded, so any message or correction from the model
  // shows.
  Refresh();
  if (done) {
    accept();
  } else if (selfIdRefused) {
    // If the self ID was refused, the settings tab is brought up and focus goes to its box.
    pages_->setCurrentIndex(0);
    text2_->setFocus();
  }
}

bool Frm5Tone::eventFilter(QObject* watched, QEvent* event) {
  // Enter on a cell editor is consumed and becomes the model's Enter move for that column.
  if (watched == text3_ && IsEnter(event)) {
    EditorEnter(FiveToneModel::ColCode);
    return true;
  }
  if (watched == text6_ && IsEnter(event)) {
    EditorEnter(FiveToneModel::ColName);
    return true;
  }
  if (watched == combo2_ && IsEnter(event)) {
    EditorEnter(FiveToneModel::ColStandard);
    return true;
  }
  if (watched == combo3_ && IsEnter(event)) {
    EditorEnter(FiveToneModel::ColToneLength);
    return true;
  }
  // leaving_ blocks re-entry: Refresh and moving focus inside this block can trigger further
  // focus-left events.
  if (IsFocusLeft(event) && !leaving_) {
    leaving_ = true;
    if (watched == text2_) {
      if (!model_->SelfIdLeft()) {
        // The refocus is deferred until the current focus change has finished, because an
        // immediate setFocus would be overridden. Using the box as context drops the call if the
        // box is destroyed first.
        QTimer::singleShot(0, text2_, [box = text2_] { box->setFocus(); });
      }
      Refresh();
    } else if (watched == text4_[0] || watched == text4_[1]) {
      model_->PttIdLeft(watched == text4_[0] ? FiveToneModel::PttIdBegin : FiveToneModel::PttIdEnd);
      Refresh();
    }
    leaving_ = false;
  }
  // Focus events are never consumed, so the boxes still handle them normally.
  return false;
}
