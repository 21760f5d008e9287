#include "channeledit/ui/FrmCHBatch.h"

#include "app/app_context.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/form_language.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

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

CharFilter KeysOf(BatchKeys keys) {
  return [keys](const QLineEdit&, QChar ch) { return BatchBoxAccepts(keys, ch) ? ch : QChar(); };
}

void SetBoxText(QLineEdit* box, const QString& text) {
  if (box->text() == text) return;
  const QSignalBlocker blocker(box);
  box->setText(text);
}

}  // namespace

FrmCHBatch::FrmCHBatch(AppContext& ctx, MainRedraw* redraw, QWidget* parent)
    : QDialog(parent), ctx_(ctx), redraw_(redraw) {
  setObjectName(QStringLiteral("FrmCHBatch"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  model_ = std::make_unique<BatchDialogModel>(ctx_);
  LoadFormLanguage(this, ctx_.Lang);  // the window's font
  setWindowTitle(ctx_.Lang.GetLangText(4000));
  setFixedSize(TwipsToPixels(this, FormWidth), TwipsToPixels(this, FormHeight));
  BuildRangeRow();
  BuildValuePage();
  BuildItemPage();
  BindReactions();
  ShowModel();
}

FrmCHBatch::~FrmCHBatch() = default;

QLabel* FrmCHBatch::NewLabel(QWidget* parent, int textId, int left, int top) {
  auto* label = new QLabel(ctx_.Lang.GetLangText(static_cast<int16_t>(textId)), parent);
  PlaceTwips(label, left, top, 100, RowHeight);
  label->adjustSize();
  label->move(label->x(), TwipsToPixels(label, top) + (TwipsToPixels(label, RowHeight) - label->height()) / 2);
  return label;
}

QLineEdit* FrmCHBatch::NewValueBox(int box, int left, int top, int width) {
  auto* edit = new QLineEdit(Frame1);
  edit->setObjectName(QStringLiteral("Text2_%1").arg(box));
  edit->setMaxLength(BatchBoxMaxLength[static_cast<std::size_t>(box)]);
  SetupTextBox(edit, KeysOf(BatchBoxKeys(box)));
  PlaceTwips(edit, left, top, width, RowHeight);
  Text2[static_cast<std::size_t>(box)] = edit;
  return edit;
}

QRadioButton* FrmCHBatch::NewOption(int group, int textId, int left, int top, int width) {
  auto& buttons = Options[group];
  auto* option = new QRadioButton(ctx_.Lang.GetLangText(static_cast<int16_t>(textId)), Frame1);
  option->setObjectName(QStringLiteral("Option%1_%2").arg(group).arg(buttons.size()));
  option->setAutoExclusive(false);  // each group is exclusive on its own
  SetupEnterAsTab(option);
  PlaceTwips(option, left, top, width, RowHeight);
  buttons.push_back(option);
  return option;
}

QComboBox* FrmCHBatch::NewList(int list, int left, int top, int width) {
  auto* box = new QComboBox(Frame1);
  box->setObjectName(QStringLiteral("Combo1_%1").arg(list));
  SetupEnterAsTab(box);
  PlaceTwips(box, left, top, width, RowHeight + 15);
  Combo1[static_cast<std::size_t>(list)] = box;
  return box;
}

void FrmCHBatch::Item(int item, std::initializer_list<QWidget*> controls) {
  auto& shown = itemControls_[item];
  shown.insert(shown.end(), controls.begin(), controls.end());
}

void FrmCHBatch::BuildRangeRow() {
  NewLabel(this, 4001, 120, 120);
  const auto option = [this](int i, int textId, int left, int width) {
    auto* button = new QRadioButton(ctx_.Lang.GetLangText(static_cast<int16_t>(textId)), this);
    button->setObjectName(QStringLiteral("Option1_%1").arg(i));
    SetupEnterAsTab(button);
    PlaceTwips(button, left, 120, width, RowHeight);
    Option1[static_cast<std::size_t>(i)] = button;
  };
  option(0, 4002, 1200, 1700);
  option(1, 4003, 2900, 850);
  for (int i = 0; i < 2; ++i) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Text1_%1").arg(i));
    box->setMaxLength(RangeBoxMaxLength);
    box->setAlignment(Qt::AlignCenter);
    SetupTextBox(box, KeysOf(BatchKeys::Digits));
    PlaceTwips(box, i == 0 ? 3750 : 4700, 120, 550, RowHeight);
    Text1[static_cast<std::size_t>(i)] = box;
  }
  auto* to = NewLabel(this, 4004, 4350, 120);
  to->setObjectName(QStringLiteral("Label2"));
  PlaceLabelBefore(to, Text1[1], 50);
  Check4 = new QCheckBox(ctx_.Lang.GetLangText(4099), this);
  Check4->setObjectName(QStringLiteral("Check4"));
  SetupEnterAsTab(Check4);
  PlaceTwips(Check4, 5400, 120, 3850, RowHeight);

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

void FrmCHBatch::BuildValuePage() {
  Frame1 = new QWidget(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  PlaceTwips(Frame1, 0, PageTop, FormWidth, PageHeight);
  line1_ = new QFrame(Frame1);
  line1_->setObjectName(QStringLiteral("Line1"));
  line1_->setFrameShape(QFrame::VLine);
  line1_->setFrameShadow(QFrame::Sunken);
  PlaceTwips(line1_, RightColumn - 150, 60, 40, PageHeight - 120);
  const auto title = [this](int item, int textId, int top) {
    QLabel* label = NewLabel(Frame1, textId, 120, top);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->adjustSize();
    Item(item, {label});
  };
  const auto labelled = [this](int labelIndex, int textId, QWidget* control) {
    QLabel* label = NewLabel(Frame1, textId, 0, 0);
    label->setObjectName(QStringLiteral("Label4_%1").arg(labelIndex));
    label4_[static_cast<std::size_t>(labelIndex)] = label;
    PlaceLabelBefore(label, control, LabelGap);
    return label;
  };

  // Receive frequency.
  int y = 60;
  title(0, 4010, y);
  // The same places as the transmit row's start and step boxes, so a long caption keeps its room.
  QWidget* rxStart = NewValueBox(RxStartBox, 1800, y + 300, 1100);
  QWidget* rxStep = NewValueBox(RxStepBox, 4050, y + 300, 600);
  Item(0, {rxStart, rxStep, labelled(0, 4050, rxStart), labelled(1, 4051, rxStep), NewOption(2, 4040, 1500, y + 600, 1250),
           NewOption(2, 4041, 2800, y + 600, 1500)});
  // Transmit frequency.
  y = 1000;
  title(1, 4011, y);
  QWidget* txStart = NewValueBox(TxStartBox, 1800, y + 900, 1100);
  QWidget* txStep = NewValueBox(TxStepBox, 4050, y + 900, 600);
  Item(1, {NewOption(3, 4052, 120, y + 300, 1800), NewOption(3, 4053, 120, y + 600, 1650), NewOption(3, 4050, 120, y + 900, 1650),
           NewValueBox(OffsetBox, 1800, y + 600, 900), NewOption(4, 4042, 2750, y + 600, 850),
           NewOption(4, 4043, 3600, y + 600, 1100), txStart, txStep, labelled(2, 4054, txStep),
           NewOption(5, 4040, 1500, y + 1200, 1250), NewOption(5, 4041, 2800, y + 1200, 1500)});
  // The offset's two signs follow the offset box, each as wide as its caption in this language.
  PlaceAfter(Options.at(4)[0], Text2[OffsetBox], LabelGap);
  PlaceAfter(Options.at(4)[1], Options.at(4)[0], LabelGap);
  // Decode and encode tones.
  for (int side = 0; side < 2; ++side) {
    y = side == 0 ? 2560 : 3460;
    title(2 + side, 4012 + side, y);
    QWidget* first = NewList(side, 1500, y + 300, 1100);
    QWidget* interval = NewValueBox(side == 0 ? DecodeIntervalBox : EncodeIntervalBox, 4150, y + 300, 400);
    auto* random = new QCheckBox(ctx_.Lang.GetLangText(4044), Frame1);
    random->setObjectName(QStringLiteral("Check3_%1").arg(side));
    SetupEnterAsTab(random);
    PlaceTwips(random, 120, y + 600, 1350, RowHeight);
    Check3[static_cast<std::size_t>(side)] = random;
    Item(2 + side, {first, interval, labelled(side == 0 ? 3 : 5, 4055, first), labelled(side == 0 ? 4 : 6, 4056, interval),
                    random, NewOption(side == 0 ? 9 : 10, 4040, 1500, y + 600, 1250),
                    NewOption(side == 0 ? 9 : 10, 4041, 2800, y + 600, 1500)});
  }
  Check3[2] = new QCheckBox(ctx_.Lang.GetLangText(4052), Frame1);
  Check3[2]->setObjectName(QStringLiteral("Check3_2"));
  SetupEnterAsTab(Check3[2]);
  PlaceTwips(Check3[2], 2800, 3460, 1800, RowHeight);
  Item(3, {Check3[2]});
  // Name.
  y = 4360;
  title(4, 4014, y);
  QWidget* idStep = NewValueBox(IdStepBox, 3800, y + 600, 750);
  Item(4, {NewOption(6, 4057, 120, y + 300, 1350), NewOption(6, 4058, 1500, y + 300, 1900),
           NewValueBox(NameBox, 3500, y + 300, 1050), NewValueBox(FirstIdBox, 1500, y + 600, 1000), idStep,
           labelled(7, 4059, idStep), NewOption(7, 4040, 1500, y + 900, 1250), NewOption(7, 4041, 2800, y + 900, 1500)});
  // The value check boxes of items 15, 16 and 18 (and the never offered AM auto).
  const auto valueCheck = [this](int k, int left, int top) {
    auto* box = new QCheckBox(ctx_.Lang.GetLangText(static_cast<int16_t>(4025 + k)), Frame1);
    box->setObjectName(QStringLiteral("Check1_%1").arg(k));
    SetupEnterAsTab(box);
    PlaceTwips(box, left, top, 1400, RowHeight);
    Check1[static_cast<std::size_t>(k)] = box;
    return box;
  };
  Item(15, {valueCheck(0, 120, 5650)});
  Item(16, {valueCheck(1, 1600, 5650)});
  Item(18, {valueCheck(3, 3100, 5650)});
  Item(20, {valueCheck(5, 3100, 5350)});

  // The right column: one list per item, from the top.
  const std::pair<int, std::pair<int, int>> lists[] = {  // item, (label text, list)
      {5, {4016, StepList}},      {6, {4017, BandwidthList}}, {7, {4018, PowerList}}, {8, {4019, SignallingList}},
      {9, {4020, SquelchList}},  {10, {4021, PttIdList}},     {13, {4022, ModulationList}}, {11, {4023, ScramblerList}},
      {12, {4024, BusyLockList}}, {17, {4027, ScanSkipList}}};
  y = 60;
  for (const auto& [item, what] : lists) {
    QLabel* label = NewLabel(Frame1, what.first, RightColumn, y);
    Item(item, {label, NewList(what.second, RightControl, y, 2300)});
    y += 380;
    if (item == 8) {
      // The signalling type's three sub-lists, side by side below it.
      Item(8, {NewList(DtmfCodeList, RightControl, y, 740), NewList(TwoToneCodeList, RightControl + 780, y, 740),
               NewList(FiveToneCodeList, RightControl + 1560, y, 740)});
      y += 380;
    }
  }
  auto* label5 = NewLabel(Frame1, 4030, RightColumn, y + 60);
  label5->setObjectName(QStringLiteral("Label5"));
  Text3 = new QLineEdit(Frame1);
  Text3->setObjectName(QStringLiteral("Text3"));
  Text3->setMaxLength(CustomToneBoxMaxLength);
  SetupTextBox(Text3, KeysOf(BatchKeys::DigitsAndPoint));
  PlaceTwips(Text3, RightControl, y + 60, 900, RowHeight);
  Item(14, {label5, Text3});
}

void FrmCHBatch::BuildItemPage() {
  Frame2 = new QWidget(this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  PlaceTwips(Frame2, 0, PageTop, FormWidth, PageHeight);
  const auto box = [this](int k, int left, int top) {
    const int textId = k <= 4 ? 4010 + k : (k == 20 ? 4030 : 4011 + k);
    auto* check = new QCheckBox(ctx_.Lang.GetLangText(static_cast<int16_t>(textId)), Frame2);
    check->setObjectName(QStringLiteral("Check2_%1").arg(k));
    SetupEnterAsTab(check);
    PlaceTwips(check, left, top, 3800, RowHeight);
    check->setVisible(IsBatchCheckOffered(k));
    Check2[static_cast<std::size_t>(k)] = check;
  };
  int row = 0;
  for (int k : {0, 1, 2, 3, 4, 14, 15, 16, 17}) box(k, 400, 200 + 420 * row++);
  row = 0;
  for (int k : {5, 6, 7, 8, 9, 10, 11, 12, 13, 20}) box(k, RightColumn, 200 + 420 * row++);
  box(18, 400, 200 + 420 * 9);
  box(19, 400, 200 + 420 * 9);
  CommandSelAll = new QPushButton(ctx_.Lang.GetLangText(4045), Frame2);
  CommandSelAll->setObjectName(QStringLiteral("CommandSelAll"));
  PlaceTwips(CommandSelAll, 400, 4700, 1700, 400);
  CommandSelNone = new QPushButton(ctx_.Lang.GetLangText(4046), Frame2);
  CommandSelNone->setObjectName(QStringLiteral("CommandSelNone"));
  PlaceTwips(CommandSelNone, 2300, 4700, 1700, 400);
}

int FrmCHBatch::OptionChosen(int group) const {
  const auto& buttons = Options.at(group);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i]->isChecked()) return static_cast<int>(i);
  }
  return -1;
}

void FrmCHBatch::BindReactions() {
  BatchDialogModel& m = *model_;
  const auto refresh = [this] { ShowModel(); };
  for (int i = 0; i < 2; ++i) {
    OnCheckClick(Option1[static_cast<std::size_t>(i)], [this, &m, i] {
      m.RangeOption = i;
      ShowModel();
    });
    connect(Text1[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this, [this, &m, i](const QString& text) {
      m.SetRangeText(i, text);
      SetBoxText(Text1[static_cast<std::size_t>(i)], m.RangeTexts[static_cast<std::size_t>(i)]);
    });
  }
  OnCheckClick(Check4, [this, &m] { m.DeleteOutside = Check4->isChecked(); });
  for (int box = 0; box < BatchBoxCount; ++box) {
    QLineEdit* edit = Text2[static_cast<std::size_t>(box)];
    connect(edit, &QLineEdit::textChanged, this, [&m, edit, box](const QString& text) {
      m.SetBoxText(box, text);
      SetBoxText(edit, m.Boxes[static_cast<std::size_t>(box)]);
    });
    connect(edit, &QLineEdit::editingFinished, this, [&m, edit, box] {
      m.LeaveBox(box);
      SetBoxText(edit, m.Boxes[static_cast<std::size_t>(box)]);
    });
  }
  connect(Text3, &QLineEdit::textChanged, this, [&m](const QString& text) { m.CustomToneText = text; });
  connect(Text3, &QLineEdit::editingFinished, this, [this, &m] {
    m.LeaveCustomTone();
    SetBoxText(Text3, m.CustomToneText);
  });
  const std::pair<int, int BatchDialogModel::*> groups[] = {
      {2, &BatchDialogModel::RxDirection}, {3, &BatchDialogModel::TxMode},      {4, &BatchDialogModel::OffsetSignOption},
      {5, &BatchDialogModel::TxDirection}, {6, &BatchDialogModel::NameMode},    {7, &BatchDialogModel::IdDirection},
      {9, &BatchDialogModel::DecodeDirection}, {10, &BatchDialogModel::EncodeDirection}};
  for (const auto& [group, field] : groups) {
    const auto& buttons = Options.at(group);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      OnCheckClick(buttons[i], [this, &m, field = field, i] {
        m.*field = static_cast<int>(i);
        ShowModel();
      });
    }
  }
  const std::pair<int, bool BatchDialogModel::*> checks3[] = {
      {0, &BatchDialogModel::DecodeRandom}, {1, &BatchDialogModel::EncodeRandom}, {2, &BatchDialogModel::EncodeSameAsDecode}};
  for (const auto& [k, field] : checks3) {
    QCheckBox* box = Check3[static_cast<std::size_t>(k)];
    OnCheckClick(box, [this, &m, box, field = field] {
      m.*field = box->isChecked();
      ShowModel();
    });
  }
  for (int k : {0, 1, 3, 5}) {
    QCheckBox* box = Check1[static_cast<std::size_t>(k)];
    OnCheckClick(box, [&m, box, k] { m.ValueChecks[static_cast<std::size_t>(k)] = box->isChecked(); });
  }
  for (int list = 0; list < BatchListCount; ++list) {
    QComboBox* box = Combo1[static_cast<std::size_t>(list)];
    OnListClick(box, [this, &m, box, list] {
      m.ChooseList(list, box->currentIndex());
      ShowModel();
    });
  }
  for (int k = 0; k < BatchCheckCount; ++k) {
    QCheckBox* box = Check2[static_cast<std::size_t>(k)];
    OnCheckClick(box, [this, &m, box, k] {
      m.SetItemCheck(k, box->isChecked());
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
  connect(CommandFun, &QPushButton::clicked, this, [&m, refresh] {
    m.SwitchPage();
    refresh();
  });
  connect(CommandApply, &QPushButton::clicked, this, [this, &m] {
    m.Apply(redraw_);
    ShowModel();
  });
  connect(CommandClose, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmCHBatch::ShowModel() {
  const BatchDialogModel& m = *model_;
  CommandFun->setText(ctx_.Lang.GetLangText(m.ItemPageShown() ? 4006 : 4005));
  Frame1->setVisible(!m.ItemPageShown());
  Frame2->setVisible(m.ItemPageShown());

  for (int i = 0; i < 2; ++i) {
    ShowDialogCheck(Option1[static_cast<std::size_t>(i)], DialogCheck{m.RangeOption == i, true, true}, true);
    Text1[static_cast<std::size_t>(i)]->setEnabled(m.RangeBoxesEnabled());
    SetBoxText(Text1[static_cast<std::size_t>(i)], m.RangeTexts[static_cast<std::size_t>(i)]);
  }
  ShowDialogCheck(Check4, DialogCheck{m.DeleteOutside, true, true}, true);
  for (int box = 0; box < BatchBoxCount; ++box) SetBoxText(Text2[static_cast<std::size_t>(box)], m.Boxes[static_cast<std::size_t>(box)]);
  SetBoxText(Text3, m.CustomToneText);

  // Visibility by item first; the enable states below only enable or disable.
  for (const auto& [item, controls] : itemControls_) {
    for (QWidget* control : controls) control->setVisible(m.ItemShown(item));
  }
  const std::pair<int, int> groups[] = {{2, m.RxDirection}, {3, m.TxMode},      {4, m.OffsetSignOption}, {5, m.TxDirection},
                                        {6, m.NameMode},    {7, m.IdDirection}, {9, m.DecodeDirection}, {10, m.EncodeDirection}};
  for (const auto& [group, chosen] : groups) {
    const auto& buttons = Options.at(group);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const QSignalBlocker blocker(buttons[i]);
      buttons[i]->setChecked(static_cast<int>(i) == chosen);
    }
  }
  const auto enable = [](std::initializer_list<QWidget*> controls, bool on) {
    for (QWidget* control : controls) control->setEnabled(on);
  };
  enable({Text2[OffsetBox], Options.at(4)[0], Options.at(4)[1]}, m.OffsetEnabled());
  enable({Text2[TxStartBox], Text2[TxStepBox], label4_[2], Options.at(5)[0], Options.at(5)[1]}, m.TxStartEnabled());
  enable({Text2[FirstIdBox], Text2[IdStepBox], label4_[7], Options.at(7)[0], Options.at(7)[1]}, m.IdEnabled());
  enable({Combo1[DecodeToneList], Text2[DecodeIntervalBox], Options.at(9)[0], Options.at(9)[1]}, m.DecodeSeriesEnabled());
  enable({Combo1[EncodeToneList], Text2[EncodeIntervalBox], Options.at(10)[0], Options.at(10)[1]}, m.EncodeSeriesEnabled());
  ShowDialogCheck(Check3[0], DialogCheck{m.DecodeRandom, true, m.ItemShown(2)}, true);
  ShowDialogCheck(Check3[1], DialogCheck{m.EncodeRandom, true, m.ItemShown(3)}, m.EncodeRandomEnabled());
  ShowDialogCheck(Check3[2], DialogCheck{m.EncodeSameAsDecode, true, m.ItemShown(3)}, true);
  for (int k : {0, 1, 3, 5}) {
    const int item = k == 0 ? 15 : k == 1 ? 16 : k == 3 ? 18 : 20;
    ShowDialogCheck(Check1[static_cast<std::size_t>(k)], DialogCheck{m.ValueChecks[static_cast<std::size_t>(k)], true, m.ItemShown(item)}, true);
  }
  for (int list = 0; list < BatchListCount; ++list) {
    DialogList shown = m.Lists[static_cast<std::size_t>(list)];
    shown.Visible = Combo1[static_cast<std::size_t>(list)]->isVisibleTo(Frame1);
    const bool sub = list == DtmfCodeList || list == TwoToneCodeList || list == FiveToneCodeList;
    const bool on = sub ? m.SubListEnabled(list)
                        : (list == DecodeToneList ? m.DecodeSeriesEnabled()
                                                  : (list == EncodeToneList ? m.EncodeSeriesEnabled() : true));
    ShowDialogList(Combo1[static_cast<std::size_t>(list)], shown, on);
  }
  for (int k = 0; k < BatchCheckCount; ++k) {
    ShowDialogCheck(Check2[static_cast<std::size_t>(k)], DialogCheck{m.ItemCheck(k), true, IsBatchCheckOffered(k)}, true);
  }
}
