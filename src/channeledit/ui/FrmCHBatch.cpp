/*
 * Builds the batch channel editor from Qt widgets placed in twips and keeps them in step with a
 * BatchDialogModel, which holds every value and rule. The constructor creates the model, then
 * builds the range row and bottom buttons, the value page (Frame1) and the item page (Frame2),
 * binds reactions, and finally shows the model. Each reaction writes into the model and usually
 * calls ShowModel, which rewrites the controls' text, checks, lists and caption states from the
 * model, so the model decides what is shown. ShowModel makes exactly one of the two pages visible,
 * as the model's ItemPageShown says.
 */
#include "channeledit/ui/FrmCHBatch.h"

#include "app/app_context.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/form_language.h"
#include "app/ui/window_flags.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Layout in twips.
constexpr int FormWidth = 9300;
constexpr int FormHeight = 7200;
constexpr int PageTop = 560;
constexpr int PageHeight = 6000;
constexpr int RowHeight = 300;
constexpr int RightColumn = 4900;
constexpr int RightControl = 6700;
constexpr int LabelGap = 100;

// Turns a key class into a character filter for SetupTextBox: a character the class accepts passes
// through unchanged, and any other becomes a null QChar. The keys are captured by value, so the
// filter stays usable after this call returns.
CharFilter KeysOf(BatchKeys keys) {
  return [keys](const QLineEdit&, QChar ch) { return BatchBoxAccepts(keys, ch) ? ch : QChar(); };
}

// Applies only a caption's visibility and enabled state; the label keeps the text it was built
// with.
void ShowCaption(QLabel* label, const BatchCaption& caption) {
  label->setVisible(caption.Visible);
  label->setEnabled(caption.Enabled);
}

}  // namespace

// Order matters here: BindReactions dereferences model_ and walks the arrays and the Options map
// that the Build steps fill. The final ShowModel makes the first display match the model rather
// than the widgets' defaults.
FrmCHBatch::FrmCHBatch(AppContext& ctx, MainRedraw* redraw, QWidget* parent)
    : QDialog(parent), ctx_(ctx), redraw_(redraw) {
  setObjectName(QStringLiteral("FrmCHBatch"));
  setWindowFlags(FixedDialogFlags);
  model_ = std::make_unique<BatchDialogModel>(ctx_);
  LoadFormLanguage(this, ctx_.Lang);  // the window's font
  setWindowTitle(ctx_.Lang.GetLangText(4000));
  // The fixed size is given in twips and converted to pixels for this widget's screen.
  setFixedSize(TwipsToPixels(this, FormWidth), TwipsToPixels(this, FormHeight));
  BuildRangeRow();
  BuildValuePage();
  BuildItemPage();
  BindReactions();
  ShowModel();
}

FrmCHBatch::~FrmCHBatch() = default;

// Creates a label with language text at a twips corner and a nominal width of 100, then sizes it
// to its text. It is then moved down so it is centred vertically in a RowHeight-tall row. For
// example, a 20 px row and a 14 px label give a label top 3 px below the row top.
QLabel* FrmCHBatch::NewLabel(QWidget* parent, int textId, int left, int top) {
  auto* label = new QLabel(ctx_.Lang.GetLangText(static_cast<int16_t>(textId)), parent);
  PlaceTwips(label, left, top, 100, RowHeight);
  label->adjustSize();
  label->move(label->x(), TwipsToPixels(label, top) + (TwipsToPixels(label, RowHeight) - label->height()) / 2);
  return label;
}

// The box number does four jobs: it names the widget Text2_<box>, picks the max length, picks the
// key class, and picks the Text2 slot. It must be below BatchBoxCount, because neither array index
// is checked.
QLineEdit* FrmCHBatch::NewValueBox(int box, int left, int top, int width) {
  auto* edit = new QLineEdit(Frame1);
  edit->setObjectName(QStringLiteral("Text2_%1").arg(box));
  const auto at = static_cast<std::size_t>(box);
  edit->setMaxLength(BatchBoxMaxLength[at]);
  SetupTextBox(edit, KeysOf(BatchBoxKeys(box)));
  PlaceTwips(edit, left, top, width, RowHeight);
  Text2[at] = edit;
  return edit;
}

// Appends a radio button to its group in Options; map operator[] creates the group on first use.
// The button's index within the group ends its object name, and BindReactions later passes that
// same index to ChooseOption.
QRadioButton* FrmCHBatch::NewOption(int group, int textId, int left, int top, int width) {
  auto& buttons = Options[group];
  auto* option = new QRadioButton(ctx_.Lang.GetLangText(static_cast<int16_t>(textId)), Frame1);
  option->setObjectName(QStringLiteral("Option%1_%2").arg(group).arg(buttons.size()));
  // With auto-exclusivity on, Qt would make every radio button under Frame1 exclude every other,
  // mixing the groups. Here ShowModel sets each button from the model's choice instead.
  option->setAutoExclusive(false);  // each group is exclusive on its own
  SetupEnterAsTab(option);
  PlaceTwips(option, left, top, width, RowHeight);
  buttons.push_back(option);
  return option;
}

// The list is made 15 twips taller than a text row; its index names it and picks its Combo1 slot.
QComboBox* FrmCHBatch::NewList(int list, int left, int top, int width) {
  auto* box = new QComboBox(Frame1);
  box->setObjectName(QStringLiteral("Combo1_%1").arg(list));
  SetupEnterAsTab(box);
  PlaceTwips(box, left, top, width, RowHeight + 15);
  Combo1[static_cast<std::size_t>(list)] = box;
  return box;
}

// Builds the controls that sit on the dialog itself rather than on a page, so they stay visible on
// both pages. These are the range caption, the two range options, the two digit-only range boxes,
// the "to" caption, Check4 and the three bottom buttons.
void FrmCHBatch::BuildRangeRow() {
  NewLabel(this, 4001, 120, 120);
  // These two range options are the only radio buttons parented directly to the dialog, so Qt's
  // default auto-exclusivity pairs just them.
  const auto option = [this](std::size_t i, int textId, int left, int width) {
    auto* button = new QRadioButton(ctx_.Lang.GetLangText(static_cast<int16_t>(textId)), this);
    button->setObjectName(QStringLiteral("Option1_%1").arg(i));
    SetupEnterAsTab(button);
    PlaceTwips(button, left, 120, width, RowHeight);
    Option1[i] = button;
  };
  option(0, 4002, 1200, 1700);
  option(1, 4003, 2900, 850);
  for (std::size_t i = 0; i < Text1.size(); ++i) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Text1_%1").arg(i));
    box->setMaxLength(RangeBoxMaxLength);
    box->setAlignment(Qt::AlignCenter);
    SetupTextBox(box, KeysOf(BatchKeys::Digits));
    PlaceTwips(box, i == 0 ? 3750 : 4700, 120, 550, RowHeight);
    Text1[i] = box;
  }
  // The "to" label is first placed at 4350, then moved to sit 50 twips before the second range
  // box.
  auto* to = NewLabel(this, 4004, 4350, 120);
  to->setObjectName(QStringLiteral("Label2"));
  PlaceLabelBefore(to, Text1[1], 50);
  Check4 = new QCheckBox(ctx_.Lang.GetLangText(4099), this);
  Check4->setObjectName(QStringLiteral("Check4"));
  SetupEnterAsTab(Check4);
  PlaceTwips(Check4, 5400, 120, 3850, RowHeight);

  // CommandFun gets no text here; ShowModel sets its caption according to which page is shown.
  CommandFun = new QPushButton(this);
  CommandFun->setObjectName(QStringLiteral("CommandFun"));
  PlaceTwips(CommandFun, 120, 6660, 2200, 400);
  CommandApply = new QPushButton(ctx_.Lang.GetLangText(4007), this);
  CommandApply->setObjectName(QStringLiteral("CommandApply"));
  PlaceTwips(CommandApply, 6200, 6660, 1400, 400);
  CommandClose = new QPushButton(ctx_.Lang.GetLangText(4008), this);
  CommandClose->setObjectName(QStringLiteral("CommandClose"));
  PlaceTwips(CommandClose, 7750, 6660, 1400, 400);
}

// Frame1 spans the full width below the range row. A sunken vertical line just left of RightColumn
// separates the frequency, tone and name areas from the list column on the right.
void FrmCHBatch::BuildValuePage() {
  Frame1 = new QWidget(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  PlaceTwips(Frame1, 0, PageTop, FormWidth, PageHeight);
  line1_ = new QFrame(Frame1);
  line1_->setObjectName(QStringLiteral("Line1"));
  line1_->setFrameShape(QFrame::VLine);
  line1_->setFrameShadow(QFrame::Sunken);
  PlaceTwips(line1_, RightColumn - 150, 60, 40, PageHeight - 120);
  BuildFrequencyArea();
  BuildToneArea();
  BuildNameArea();
  BuildListColumn();
}

// Makes a bold area title at the left edge. adjustSize runs again because bolding widens the text.
// The title is kept in titles_ under its item, so ShowModel can show or hide it through
// TitleCaption(item).
QLabel* FrmCHBatch::NewTitle(int item, int textId, int top) {
  QLabel* label = NewLabel(Frame1, textId, 120, top);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->adjustSize();
  titles_[item] = label;
  return label;
}

// Creates a caption at the origin, then places it LabelGap twips before its control, so it follows
// the control however long the caption is in this language. It is stored in label4_[k], with k
// below BatchBoxCaptionCount.
QLabel* FrmCHBatch::NewBoxCaption(int k, int textId, QWidget* control) {
  QLabel* label = NewLabel(Frame1, textId, 0, 0);
  label->setObjectName(QStringLiteral("Label4_%1").arg(k));
  label4_[static_cast<std::size_t>(k)] = label;
  PlaceLabelBefore(label, control, LabelGap);
  return label;
}

void FrmCHBatch::BuildFrequencyArea() {
  // Receive frequency.
  int y = 60;
  NewTitle(0, 4010, y);
  // The same places as the transmit row's start and step boxes, so a long caption keeps its room.
  QWidget* rxStart = NewValueBox(RxStartBox, 1800, y + 300, 1100);
  QWidget* rxStep = NewValueBox(RxStepBox, 4050, y + 300, 600);
  NewBoxCaption(0, 4050, rxStart);
  NewBoxCaption(1, 4051, rxStep);
  NewOption(RxDirectionGroup, 4040, 1500, y + 600, 1250);
  NewOption(RxDirectionGroup, 4041, 2800, y + 600, 1500);
  // Transmit frequency.
  y = 1000;
  NewTitle(1, 4011, y);
  NewValueBox(TxStartBox, 1800, y + 900, 1100);
  QWidget* txStep = NewValueBox(TxStepBox, 4050, y + 900, 600);
  // Three transmit modes are stacked at the left. The offset box sits on the second mode's row and
  // the start box on the third's. The third mode reuses text 4050, the receive start caption.
  NewOption(TxModeGroup, 4052, 120, y + 300, 1800);
  NewOption(TxModeGroup, 4053, 120, y + 600, 1650);
  NewOption(TxModeGroup, 4050, 120, y + 900, 1650);
  NewValueBox(OffsetBox, 1800, y + 600, 900);
  NewOption(OffsetSignGroup, 4042, 2750, y + 600, 850);
  NewOption(OffsetSignGroup, 4043, 3600, y + 600, 1100);
  NewBoxCaption(2, 4054, txStep);
  NewOption(TxDirectionGroup, 4040, 1500, y + 1200, 1250);
  NewOption(TxDirectionGroup, 4041, 2800, y + 1200, 1500);
  // The offset's two signs follow the offset box, each as wide as its caption in this language.
  PlaceAfter(Options.at(OffsetSignGroup)[0], Text2[OffsetBox], LabelGap);
  PlaceAfter(Options.at(OffsetSignGroup)[1], Options.at(OffsetSignGroup)[0], LabelGap);
}

void FrmCHBatch::BuildToneArea() {
  // Decode and encode tones.
  for (std::size_t side = 0; side < 2; ++side) {
    const int y = side == 0 ? 2560 : 3460;
    const bool decode = side == 0;
    NewTitle(decode ? 2 : 3, decode ? 4012 : 4013, y);
    QWidget* first = NewList(decode ? DecodeToneList : EncodeToneList, 1500, y + 300, 1100);
    QWidget* interval = NewValueBox(decode ? DecodeIntervalBox : EncodeIntervalBox, 4150, y + 300, 400);
    auto* random = new QCheckBox(ctx_.Lang.GetLangText(4044), Frame1);
    random->setObjectName(QStringLiteral("Check3_%1").arg(side));
    SetupEnterAsTab(random);
    PlaceTwips(random, 120, y + 600, 1350, RowHeight);
    Check3[side] = random;
    NewBoxCaption(decode ? 3 : 5, 4055, first);
    NewBoxCaption(decode ? 4 : 6, 4056, interval);
    const int group = decode ? DecodeDirectionGroup : EncodeDirectionGroup;
    NewOption(group, 4040, 1500, y + 600, 1250);
    NewOption(group, 4041, 2800, y + 600, 1500);
  }
  // Check3[2] is outside the loop. It sits on the encode title's row at 2800 and reuses text 4052,
  // the first transmit mode's caption.
  Check3[2] = new QCheckBox(ctx_.Lang.GetLangText(4052), Frame1);
  Check3[2]->setObjectName(QStringLiteral("Check3_2"));
  SetupEnterAsTab(Check3[2]);
  PlaceTwips(Check3[2], 2800, 3460, 1800, RowHeight);
}

void FrmCHBatch::BuildNameArea() {
  // Name.
  const int y = 4360;
  // The name area has two name-mode options, the name box beside the second one, the first-ID box,
  // and a captioned ID step box with its own direction options.
  NewTitle(4, 4014, y);
  QWidget* idStep = NewValueBox(IdStepBox, 3800, y + 600, 750);
  NewOption(NameModeGroup, 4057, 120, y + 300, 1350);
  NewOption(NameModeGroup, 4058, 1500, y + 300, 1900);
  NewValueBox(NameBox, 3500, y + 300, 1050);
  NewValueBox(FirstIdBox, 1500, y + 600, 1000);
  NewBoxCaption(7, 4059, idStep);
  NewOption(IdDirectionGroup, 4040, 1500, y + 900, 1250);
  NewOption(IdDirectionGroup, 4041, 2800, y + 900, 1500);
  // The value check boxes of items 15, 16 and 18 (and the never offered AM auto).
  const auto valueCheck = [this](int k, int left, int top) {
    auto* box = new QCheckBox(ctx_.Lang.GetLangText(static_cast<int16_t>(4025 + k)), Frame1);
    box->setObjectName(QStringLiteral("Check1_%1").arg(k));
    SetupEnterAsTab(box);
    PlaceTwips(box, left, top, 1400, RowHeight);
    Check1[static_cast<std::size_t>(k)] = box;
  };
  // Each check's text id is 4025 + k. The k = 5 box sits one row above the k = 3 box, and Check1
  // slots 2 and 4 stay null.
  valueCheck(0, 120, 5650);
  valueCheck(1, 1600, 5650);
  valueCheck(3, 3100, 5650);
  valueCheck(5, 3100, 5350);
}

void FrmCHBatch::BuildListColumn() {
  // One list per item, from the top.
  const std::pair<int, int> lists[] = {  // label text, list
      {4016, StepList},     {4017, BandwidthList},  {4018, PowerList},    {4019, SignallingList},
      {4020, SquelchList},  {4021, PttIdList},      {4022, ModulationList}, {4023, ScramblerList},
      {4024, BusyLockList}, {4027, ScanSkipList}};
  // Rows are 380 twips apart from y 60. The ten captioned lists plus the sub-list row make 11
  // rows, so y ends at 60 + 11 × 380 = 4240 and the custom tone row goes at 4300.
  int y = 60;
  for (const auto& [textId, list] : lists) {
    listCaptions_[static_cast<std::size_t>(list)] = NewLabel(Frame1, textId, RightColumn, y);
    NewList(list, RightControl, y, 2300);
    y += 380;
    // The three signalling sub-lists get no caption, so their listCaptions_ slots stay null, and
    // ShowModel skips null slots.
    if (list == SignallingList) {
      // The signalling type's three sub-lists, side by side below it.
      NewList(DtmfCodeList, RightControl, y, 740);
      NewList(TwoToneCodeList, RightControl + 780, y, 740);
      NewList(FiveToneCodeList, RightControl + 1560, y, 740);
      y += 380;
    }
  }
  label5_ = NewLabel(Frame1, 4030, RightColumn, y + 60);
  label5_->setObjectName(QStringLiteral("Label5"));
  Text3 = new QLineEdit(Frame1);
  Text3->setObjectName(QStringLiteral("Text3"));
  Text3->setMaxLength(CustomToneBoxMaxLength);
  // The custom tone box accepts digits and a point, and its length is capped at
  // CustomToneBoxMaxLength.
  SetupTextBox(Text3, KeysOf(BatchKeys::DigitsAndPoint));
  PlaceTwips(Text3, RightControl, y + 60, 900, RowHeight);
}

// Frame2 covers the same rectangle as Frame1; ShowModel shows one and hides the other. One check
// per item selects which fields Apply changes.
void FrmCHBatch::BuildItemPage() {
  Frame2 = new QWidget(this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  PlaceTwips(Frame2, 0, PageTop, FormWidth, PageHeight);
  const auto box = [this](int k, int left, int top) {
    // Items 0 to 4 reuse the value page's title texts (4010 + k), and item 20 reuses the custom
    // tone caption 4030. The others use 4011 + k, for example item 5 → 4016, the step list's
    // caption.
    const int textId = k <= 4 ? 4010 + k : (k == 20 ? 4030 : 4011 + k);
    auto* check = new QCheckBox(ctx_.Lang.GetLangText(static_cast<int16_t>(textId)), Frame2);
    check->setObjectName(QStringLiteral("Check2_%1").arg(k));
    SetupEnterAsTab(check);
    PlaceTwips(check, left, top, 3800, RowHeight);
    Check2[static_cast<std::size_t>(k)] = check;
  };
  int row = 0;
  // Rows are 420 twips apart from 200. Nine items go in the left column and ten in the right.
  for (int k : {0, 1, 2, 3, 4, 14, 15, 16, 17}) box(k, 400, 200 + 420 * row++);
  row = 0;
  for (int k : {5, 6, 7, 8, 9, 10, 11, 12, 13, 20}) box(k, RightColumn, 200 + 420 * row++);
  // Items 18 and 19 both take the left column's tenth row, at 200 + 420 × 9 = 3980.
  box(18, 400, 200 + 420 * 9);
  box(19, 400, 200 + 420 * 9);
  CommandSelAll = new QPushButton(ctx_.Lang.GetLangText(4045), Frame2);
  CommandSelAll->setObjectName(QStringLiteral("CommandSelAll"));
  PlaceTwips(CommandSelAll, 400, 4700, 1700, 400);
  CommandSelNone = new QPushButton(ctx_.Lang.GetLangText(4046), Frame2);
  CommandSelNone->setObjectName(QStringLiteral("CommandSelNone"));
  PlaceTwips(CommandSelNone, 2300, 4700, 1700, 400);
}

// m is *model_, owned by this dialog. Every connection uses this dialog or its child widgets as
// context, so the reference outlives no connection. Most reactions end in ShowModel, because one
// choice can change other controls' values or captions.
void FrmCHBatch::BindReactions() {
  BatchDialogModel& m = *model_;
  const auto refresh = [this] { ShowModel(); };
  for (std::size_t i = 0; i < Option1.size(); ++i) {
    const auto option = static_cast<int>(i);
    OnCheckClick(Option1[i], [this, &m, option] {
      m.RangeOption = option;
      ShowModel();
    });
    QLineEdit* edit = Text1[i];
    // Range text goes to the model, and only this box is redrawn from the model's view of it, not
    // the whole dialog.
    connect(edit, &QLineEdit::textChanged, this, [&m, edit, option](const QString& text) {
      m.SetRangeText(option, text);
      ShowDialogText(edit, m.RangeBox(option));
    });
  }
  // The delete-outside check updates the model without a redraw.
  OnCheckClick(Check4, [this, &m] { m.DeleteOutside = Check4->isChecked(); });
  for (std::size_t i = 0; i < Text2.size(); ++i) {
    const auto box = static_cast<int>(i);
    QLineEdit* edit = Text2[i];
    connect(edit, &QLineEdit::textChanged, this, [&m, edit, box](const QString& text) {
      m.SetBoxText(box, text);
      ShowDialogText(edit, m.ValueBox(box));
    });
    // Leaving a value box lets the model settle the box's text (LeaveBox), and the box then shows
    // the model's result.
    connect(edit, &QLineEdit::editingFinished, this, [&m, edit, box] {
      m.LeaveBox(box);
      ShowDialogText(edit, m.ValueBox(box));
    });
  }
  // Custom tone text is only stored while typing; it is settled when editing finishes.
  connect(Text3, &QLineEdit::textChanged, this, [&m](const QString& text) { m.CustomToneText = text; });
  connect(Text3, &QLineEdit::editingFinished, this, [this, &m] {
    m.LeaveCustomTone();
    ShowDialogText(Text3, m.CustomToneBox());
  });
  for (const auto& [group, buttons] : Options) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      // Exclusivity within a group comes from here: the model records the chosen index and
      // ShowModel re-checks the group's buttons from it.
      OnCheckClick(buttons[i], [this, &m, group = group, index = static_cast<int>(i)] {
        m.ChooseOption(group, index);
        ShowModel();
      });
    }
  }
  for (std::size_t k = 0; k < Check3.size(); ++k) {
    QCheckBox* box = Check3[k];
    OnCheckClick(box, [this, &m, box, check = static_cast<int>(k)] {
      m.SetRandomCheck(check, box->isChecked());
      ShowModel();
    });
  }
  for (int k : BatchValueChecks) {
    QCheckBox* box = Check1[static_cast<std::size_t>(k)];
    // Value checks update the model without redrawing other controls.
    OnCheckClick(box, [&m, box, k] { m.SetValueCheck(k, box->isChecked()); });
  }
  for (std::size_t i = 0; i < Combo1.size(); ++i) {
    QComboBox* box = Combo1[i];
    OnListClick(box, [this, &m, box, list = static_cast<int>(i)] {
      m.ChooseList(list, box->currentIndex());
      ShowModel();
    });
  }
  for (std::size_t k = 0; k < Check2.size(); ++k) {
    QCheckBox* box = Check2[k];
    OnCheckClick(box, [this, &m, box, check = static_cast<int>(k)] {
      m.SetItemCheck(check, box->isChecked());
      ShowModel();
    });
  }
  connect(CommandSelAll, &QPushButton::clicked, this, [&m, refresh] {
    m.SelectAll();
    refresh();
  });
  connect(CommandSelNone, &QPushButton::clicked, this, [&m, refresh] {
    m.SelectNone();
    refresh();
  });
  // SwitchPage flips the page in the model; refresh then swaps the frames and CommandFun's
  // caption.
  connect(CommandFun, &QPushButton::clicked, this, [&m, refresh] {
    m.SwitchPage();
    refresh();
  });
  // Apply writes through the model with the redraw hook and leaves the dialog open, then
  // redisplays the result.
  connect(CommandApply, &QPushButton::clicked, this, [this, &m] {
    m.Apply(redraw_);
    ShowModel();
  });
  connect(CommandClose, &QPushButton::clicked, this, &QDialog::reject);
}

// Pushes the whole model into the widgets in four passes: page visibility, range controls, every
// value control, then caption states. This is the single place the model's state reaches the
// screen.
void FrmCHBatch::ShowModel() {
  const BatchDialogModel& m = *model_;
  // CommandFun shows text 4006 on the item page and 4005 on the value page.
  CommandFun->setText(ctx_.Lang.GetLangText(m.ItemPageShown() ? 4006 : 4005));
  Frame1->setVisible(!m.ItemPageShown());
  Frame2->setVisible(m.ItemPageShown());

  for (std::size_t i = 0; i < Option1.size(); ++i) {
    ShowDialogCheck(Option1[i], m.RangeOptionButton(static_cast<int>(i)));
    ShowDialogText(Text1[i], m.RangeBox(static_cast<int>(i)));
  }
  ShowDialogCheck(Check4, m.DeleteOutsideBox());
  for (std::size_t i = 0; i < Text2.size(); ++i) ShowDialogText(Text2[i], m.ValueBox(static_cast<int>(i)));
  ShowDialogText(Text3, m.CustomToneBox());
  for (const auto& [group, buttons] : Options) {
    for (std::size_t i = 0; i < buttons.size(); ++i) ShowDialogCheck(buttons[i], m.Option(group, static_cast<int>(i)));
  }
  for (std::size_t k = 0; k < Check3.size(); ++k) ShowDialogCheck(Check3[k], m.RandomCheck(static_cast<int>(k)));
  for (int k : BatchValueChecks) ShowDialogCheck(Check1[static_cast<std::size_t>(k)], m.ValueCheck(k));
  for (std::size_t i = 0; i < Combo1.size(); ++i) ShowDialogList(Combo1[i], m.List(static_cast<int>(i)));
  for (std::size_t k = 0; k < Check2.size(); ++k) ShowDialogCheck(Check2[k], m.ItemBox(static_cast<int>(k)));

  for (const auto& [item, title] : titles_) ShowCaption(title, m.TitleCaption(item));
  for (std::size_t k = 0; k < label4_.size(); ++k) ShowCaption(label4_[k], m.BoxCaption(static_cast<int>(k)));
  for (std::size_t i = 0; i < listCaptions_.size(); ++i) {
    // Lists without a caption have a null slot and are skipped.
    if (listCaptions_[i] != nullptr) ShowCaption(listCaptions_[i], m.ListCaption(static_cast<int>(i)));
  }
  ShowCaption(label5_, m.CustomToneCaption());
}
