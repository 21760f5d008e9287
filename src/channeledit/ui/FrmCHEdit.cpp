/*
 * Edits one channel through a ChannelDialogModel opened for the configured table type and channel
 * number. Controls are created with the model's captions, then placed in twips with captions
 * before their controls and a fixed tab order. BindReactions routes each change into a model field
 * and mostly redraws everything through ShowModel. OK asks the model to save and keeps the dialog
 * open on two error results. Some controls are built hidden yet still filled by ShowModel, so the
 * model can keep their values in step.
 */
#include "channeledit/ui/FrmCHEdit.h"

#include "app/app_context.h"
#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_captions.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/form_language.h"
#include "app/ui/text_menu_hook.h"
#include "app/ui/window_flags.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Layout in twips.
constexpr int FormWidth = 7590;
constexpr int FormHeight = 5850;
constexpr int ControlLeft = 2000;
constexpr int RightLeft = 5500;
constexpr int RowHeight = 315;
constexpr int LabelGap = 100;

// The list rows of the left column: the list index and its top.
struct ListRow {
  int index;
  int top;
  // The list's width in twips; its caption is placed before it.
  int width;
};
// Rows start at 1440 and are 360 twips apart. The order on screen differs from the list numbers,
// for example list 5 comes right after list 2.
constexpr ListRow ListRows[] = {{0, 1440, 1300}, {1, 1800, 1300}, {2, 2160, 1300}, {5, 2520, 1000},
                                {10, 2880, 1000}, {4, 3240, 1000}, {9, 3600, 2300}, {7, 3960, 1600},
                                {6, 4320, 1300}, {13, 4680, 1300}, {15, 5040, 1000}, {16, 5400, 1300}};

}  // namespace

FrmCHEdit::FrmCHEdit(AppContext& ctx, MainRedraw* redraw, QWidget* parent)
    : QDialog(parent), ctx_(ctx), redraw_(redraw) {
  setObjectName(QStringLiteral("FrmCHEdit"));
  setWindowFlags(FixedDialogFlags);
  model_ = std::make_unique<ChannelDialogModel>(ctx_, ctx_.Config.ChannelTableType, ctx_.Config.EditChannelNo);
  // The configuration then holds the channel number the model actually opened, even if it differs
  // from the one asked for.
  ctx_.Config.EditChannelNo = static_cast<int16_t>(model_->ChannelNo());
  LoadFormLanguage(this, ctx_.Lang);  // the window's font
  BuildControls();
  PlaceControls();
  BindReactions();
  ShowModel();
}

FrmCHEdit::~FrmCHEdit() = default;

void FrmCHEdit::BuildControls() {
  const ChannelDialogCaptions& c = model_->Captions();
  setWindowTitle(c.Form);
  const auto newBox = [this](const QString& name, int maxLength) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setAlignment(Qt::AlignCenter);
    return box;
  };
  // The receive, transmit and hidden offset boxes take 9 characters. Boxes 2 to 8 take one
  // character each, holding the name one character per box.
  Text1[0] = newBox(QStringLiteral("Text1_0"), 9);
  Text1[1] = newBox(QStringLiteral("Text1_1"), 9);
  Text1[10] = newBox(QStringLiteral("Text1_10"), 9);
  for (std::size_t k = 2; k <= 8; ++k) Text1[k] = newBox(QStringLiteral("Text1_%1").arg(k), 1);
  Text3 = newBox(QStringLiteral("Text3"), 5);
  Text1[1]->hide();

  const auto newList = [this](const QString& name) {
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    list->setEditable(false);
    SetupEnterAsTab(list);
    return list;
  };
  // Combo1 slots 3, 8, 12 and 14 are not created. Slot 11 and Combo2 are built hidden.
  for (int i : {0, 1, 2, 4, 5, 6, 7, 9, 10, 11, 13, 15, 16}) Combo1[i] = newList(QStringLiteral("Combo1_%1").arg(i));
  Combo1[11]->hide();
  Combo2 = newList(QStringLiteral("Combo2"));
  Combo2->hide();
  for (int i = 0; i < 4; ++i) Combo3[i] = newList(QStringLiteral("Combo3_%1").arg(i));
  for (int i = 0; i < 3; ++i) Combo4[i] = newList(QStringLiteral("Combo4_%1").arg(i));

  const auto newCheck = [](const QString& name, const QString& caption, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    SetupEnterAsTab(box);
    return box;
  };
  frame1_ = new QFrame(this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  frame1_->setFrameShape(QFrame::StyledPanel);
  Check1 = newCheck(QStringLiteral("Check1"), c.TxInhibit, this);
  Check5 = newCheck(QStringLiteral("Check5"), c.Compander, this);
  Check4[0] = newCheck(QStringLiteral("Check4_0"), c.Reverse, frame1_);
  Check4[1] = newCheck(QStringLiteral("Check4_1"), c.Talkaround, frame1_);
  Check2[0] = newCheck(QStringLiteral("Check2_0"), c.Inverted, this);
  // Both invert checks use the same caption; one belongs to the decode row and one to the encode
  // row.
  Check2[1] = newCheck(QStringLiteral("Check2_1"), c.Inverted, this);
  Check7 = newCheck(QStringLiteral("Check7"), QString(), this);
  Check7->hide();

  const auto newLabel = [this](const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    return label;
  };
  label1_[0] = newLabel(QStringLiteral("Label1_0"), c.Rx);
  label1_[1] = newLabel(QStringLiteral("Label1_1"), c.Offset);
  label1_[1]->hide();
  label1_[2] = newLabel(QStringLiteral("Label1_2"), c.Name);
  label1_[3] = newLabel(QStringLiteral("Label1_3"), c.Tx);
  const std::pair<int, QString> rows[] = {{0, c.Step},      {1, c.Bandwidth}, {2, c.Power},   {5, c.DecodeTone},
                                          {10, c.EncodeTone}, {4, c.Signalling}, {9, c.Squelch}, {7, c.PttId},
                                          {6, c.Scrambler}, {13, c.BusyLock}, {15, c.Modulation}, {16, c.ScanSkip}};
  for (const auto& [index, caption] : rows) label2_[index] = newLabel(QStringLiteral("Label2_%1").arg(index), caption);
  label4_ = newLabel(QStringLiteral("Label4"), c.CustomTone);

  CommandOK = new QPushButton(this);
  CommandCancel = new QPushButton(this);
  NameOKCancelButtons(CommandOK, CommandCancel);
  SetOKCancelCaption(this, ctx_.Lang);

  // Every box filters what is typed, pasted or composed alike; the dialog hides the boxes' text
  // menu, and a middle click pastes nothing either.
  const auto setup = [](QLineEdit* box, CharFilter filter) {
    TextBoxRules rules{std::move(filter)};
    rules.MiddleClickPaste = false;
    SetupTextBox(box, rules);
    HookTextMenu(box);
  };
  // Frequency, name and custom tone boxes filter with the model's key rules; the transmit box gets
  // a default CharFilter.
  setup(Text1[0], KeyRule(ChannelDialogModel::FrequencyKey));
  setup(Text1[1], KeyRule(ChannelDialogModel::FrequencyKey));
  setup(Text1[10], CharFilter());
  for (std::size_t k = 2; k <= 8; ++k) setup(Text1[k], KeyRule(ChannelDialogModel::NameKey));
  setup(Text3, KeyRule(ChannelDialogModel::FrequencyKey));
}

// Hidden controls share places with visible ones. Text1[1] and Combo2 take the transmit box's
// spot, and Combo1[11] takes Combo1[9]'s.
void FrmCHEdit::PlaceControls() {
  setFixedSize(TwipsToPixels(this, FormWidth), TwipsToPixels(this, FormHeight));
  PlaceTwips(Text1[0], ControlLeft, 240, 1300, RowHeight);
  PlaceTwips(Text1[10], ControlLeft, 600, 1300, RowHeight);
  PlaceTwips(Text1[1], ControlLeft, 600, 1300, RowHeight);
  // The name boxes step 330 twips apart and are 300 wide, so box 8 starts at 2000 + 6 × 330 =
  // 3980.
  for (int k = 2; k <= 8; ++k) PlaceTwips(Text1[k], ControlLeft + (k - 2) * 330, 1080, 300, RowHeight);
  for (const ListRow& row : ListRows) PlaceTwips(Combo1[row.index], ControlLeft, row.top, row.width, RowHeight);
  PlaceTwips(Combo1[11], ControlLeft, 3600, 2300, RowHeight);
  PlaceTwips(Combo2, ControlLeft, 600, 1300, RowHeight);
  // The code lists of a pair or triple share one place; at most one of them is shown.
  PlaceTwips(Combo3[0], ControlLeft + 1060, 2520, 1000, RowHeight);
  PlaceTwips(Combo3[2], ControlLeft + 1060, 2520, 1000, RowHeight);
  PlaceTwips(Combo3[1], ControlLeft + 1060, 2880, 1000, RowHeight);
  PlaceTwips(Combo3[3], ControlLeft + 1060, 2880, 1000, RowHeight);
  for (QComboBox* list : Combo4) PlaceTwips(list, ControlLeft + 1060, 3240, 1000, RowHeight);
  // The invert checks follow the code lists, 1060 twips further right, on the decode and encode
  // rows.
  PlaceTwips(Check2[0], ControlLeft + 2120, 2520, 1700, RowHeight);
  PlaceTwips(Check2[1], ControlLeft + 2120, 2880, 1700, RowHeight);

  PlaceTwips(Check1, RightLeft, 240, 1950, RowHeight);
  PlaceTwips(Check5, RightLeft, 600, 1950, RowHeight);
  PlaceTwips(frame1_, RightLeft - 100, 1320, 2100, 900);
  // These positions are relative to frame1_, the frame that holds the reverse and talkaround
  // checks.
  PlaceTwips(Check4[0], 100, 130, 1850, RowHeight);
  PlaceTwips(Check4[1], 100, 470, 1850, RowHeight);
  PlaceTwips(label4_, RightLeft, 4200, 1950, 240);
  PlaceTwips(Text3, RightLeft, 4440, 1000, RowHeight);
  PlaceTwips(CommandOK, RightLeft, 5160, 900, 400);
  PlaceTwips(CommandCancel, RightLeft + 1000, 5160, 900, 400);

  PlaceLabelBefore(label1_[0], Text1[0], LabelGap);
  PlaceLabelBefore(label1_[2], Text1[2], LabelGap);
  // The Tx caption goes before Text1[10], the visible transmit box. The hidden offset caption goes
  // before Combo2.
  PlaceLabelBefore(label1_[3], Text1[10], LabelGap);
  PlaceLabelBefore(label1_[1], Combo2, LabelGap);
  for (const ListRow& row : ListRows) PlaceLabelBefore(label2_[row.index], Combo1[row.index], LabelGap);

  // Tab order: down the left column, the name boxes one after another, then the right column.
  QList<QWidget*> order = {Text1[0], Text1[10]};
  for (std::size_t k = 2; k <= 8; ++k) order.append(Text1[k]);
  order += {Combo1[0], Combo1[1], Combo1[2], Combo1[5], Combo3[0], Combo3[2], Check2[0], Combo1[10], Combo3[1],
            Combo3[3], Check2[1], Combo1[4], Combo4[0], Combo4[1], Combo4[2], Combo1[9], Combo1[7], Combo1[6],
            Combo1[13], Combo1[15], Combo1[16], Check1, Check5, Check4[0], Check4[1], Text3, CommandOK, CommandCancel};
  // Chains each widget to the next. Both lists of each shared-place pair are included, so
  // whichever is shown keeps its place in the order.
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void FrmCHEdit::BindReactions() {
  ChannelDialogModel& m = *model_;
  // Wraps a list click: the list's current index goes to the model setter, then ShowModel redraws
  // anything that depends on the choice.
  const auto list = [this](QComboBox* box, std::function<void(int)> choose) {
    OnListClick(box, [this, box, choose = std::move(choose)] {
      choose(box->currentIndex());
      ShowModel();
    });
  };
  list(Combo1[0], [&m](int i) { m.Step.Index = i; });
  list(Combo1[1], [&m](int i) { m.Bandwidth.Index = i; });
  list(Combo1[2], [&m](int i) { m.Power.Index = i; });
  list(Combo1[5], [&m](int i) { m.ChooseDecodeType(i); });
  list(Combo1[10], [&m](int i) { m.ChooseEncodeType(i); });
  list(Combo1[4], [&m](int i) { m.ChooseSignalling(i); });
  list(Combo1[9], [&m](int i) { m.Squelch.Index = i; });
  list(Combo1[7], [&m](int i) { m.PttId.Index = i; });
  list(Combo1[6], [&m](int i) { m.Scrambler.Index = i; });
  list(Combo1[13], [&m](int i) { m.BusyLock.Index = i; });
  list(Combo1[15], [&m](int i) { m.Modulation.Index = i; });
  list(Combo1[16], [&m](int i) { m.ScanSkip.Index = i; });
  list(Combo3[0], [&m](int i) { m.DecodeCtcss.Index = i; });
  list(Combo3[1], [&m](int i) { m.EncodeCtcss.Index = i; });
  list(Combo3[2], [&m](int i) { m.DecodeDcs.Index = i; });
  list(Combo3[3], [&m](int i) { m.EncodeDcs.Index = i; });
  list(Combo4[0], [&m](int i) { m.DtmfCodes.Index = i; });
  list(Combo4[1], [&m](int i) { m.TwoToneEntries.Index = i; });
  list(Combo4[2], [&m](int i) { m.FiveToneEntries.Index = i; });

  // Same pattern for checks: the checked state goes to the model, then the dialog redraws.
  const auto check = [this](QCheckBox* box, std::function<void(bool)> click) {
    OnCheckClick(box, [this, box, click = std::move(click)] {
      click(box->isChecked());
      ShowModel();
    });
  };
  check(Check1, [&m](bool on) { m.TxInhibit.Checked = on; });
  check(Check5, [&m](bool on) { m.Compander.Checked = on; });
  check(Check2[0], [&m](bool on) { m.DecodeInverted.Checked = on; });
  check(Check2[1], [&m](bool on) { m.EncodeInverted.Checked = on; });
  check(Check4[0], [&m](bool on) { m.ClickReverse(on); });
  check(Check4[1], [&m](bool on) { m.ClickTalkaround(on); });

  // Receive text changes go through the model and redraw the dialog, while transmit and name text
  // are only stored.
  connect(Text1[0], &QLineEdit::textChanged, this, [this](const QString& text) {
    model_->RxTextChanged(text);
    ShowModel();
  });
  connect(Text1[0], &QLineEdit::editingFinished, this, [this] {
    model_->RxLostFocus();
    ShowModel();
  });
  connect(Text1[10], &QLineEdit::textChanged, this, [this](const QString& text) { model_->Tx.Text = text; });
  for (std::size_t k = 2; k <= 8; ++k) {
    QLineEdit* box = Text1[k];
    connect(box, &QLineEdit::textChanged, this,
            [this, k](const QString& text) { model_->NameBoxes[k - 2].Text = text; });
    // The name is typed straight through its seven boxes.
    connect(box, &QLineEdit::textEdited, this, [this, box](const QString& text) {
      // textEdited fires only on user edits, not when ShowModel sets the text, so redraws do not
      // move the focus. The focus check also keeps the move to the box being typed in.
      if (!text.isEmpty() && box->hasFocus()) focusNextChild();
    });
  }
  connect(Text3, &QLineEdit::textChanged, this, [this](const QString& text) { model_->CustomTone.Text = text; });
  // Leaving the custom tone box lets the model settle its text before the redraw.
  connect(Text3, &QLineEdit::editingFinished, this, [this] {
    model_->CustomToneLostFocus();
    ShowModel();
  });
  connect(CommandOK, &QPushButton::clicked, this, &FrmCHEdit::OkClicked);
  connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmCHEdit::ShowModel() {
  const ChannelDialogModel& m = *model_;
  ShowDialogText(Text1[0], m.Rx);
  ShowDialogText(Text1[1], m.Offset);
  ShowDialogText(Text1[10], m.Tx);
  for (std::size_t k = 0; k < m.NameBoxes.size(); ++k) ShowDialogText(Text1[k + 2], m.NameBoxes[k]);
  ShowDialogText(Text3, m.CustomTone);

  ShowDialogList(Combo1[0], m.Step);
  ShowDialogList(Combo1[1], m.Bandwidth);
  ShowDialogList(Combo1[2], m.Power);
  ShowDialogList(Combo1[5], m.DecodeType);
  ShowDialogList(Combo1[10], m.EncodeType);
  ShowDialogList(Combo3[0], m.DecodeCtcss);
  ShowDialogList(Combo3[1], m.EncodeCtcss);
  ShowDialogList(Combo3[2], m.DecodeDcs);
  ShowDialogList(Combo3[3], m.EncodeDcs);
  ShowDialogList(Combo1[4], m.Signalling);
  ShowDialogList(Combo4[0], m.DtmfCodes);
  ShowDialogList(Combo4[1], m.TwoToneEntries);
  ShowDialogList(Combo4[2], m.FiveToneEntries);
  ShowDialogList(Combo1[9], m.Squelch);
  ShowDialogList(Combo1[11], m.SquelchFull);
  ShowDialogList(Combo1[7], m.PttId);
  ShowDialogList(Combo1[6], m.Scrambler);
  ShowDialogList(Combo1[13], m.BusyLock);
  ShowDialogList(Combo1[15], m.Modulation);
  ShowDialogList(Combo1[16], m.ScanSkip);
  ShowDialogList(Combo2, m.Direction);
  ShowDialogCheck(Check1, m.TxInhibit);
  ShowDialogCheck(Check5, m.Compander);
  ShowDialogCheck(Check4[0], m.Reverse);
  ShowDialogCheck(Check4[1], m.Talkaround);
  ShowDialogCheck(Check2[0], m.DecodeInverted);
  ShowDialogCheck(Check2[1], m.EncodeInverted);
  ShowDialogCheck(Check7, m.AmAutoBox());
}

// Ok saves through the model with the redraw hook. Only a channel ID error or a non-number keeps
// the dialog open; any other result closes it as accepted.
void FrmCHEdit::OkClicked() {
  const ChannelDialogModel::OkResult result = model_->Ok(redraw_);
  if (result == ChannelDialogModel::OkResult::ChannelIdError || result == ChannelDialogModel::OkResult::NotANumber) {
    // The receive box takes the focus with its text selected, ready to be corrected.
    Text1[0]->setFocus();
    return;
  }
  accept();
}
