#include "signalling/ui/Frm2Tone.h"

#include "app/app_context.h"
#include "app/ui/combo_adapter.h"
#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/form_language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr int LabelGap = 100;
constexpr int ListLeft = 2040;
constexpr int ListWidth = 1455;
constexpr int RowHeight = 315;

QChar ToneFilter(const QLineEdit&, QChar ch) { return TwoToneToneChar(ch); }

}  // namespace

Frm2Tone::Frm2Tone(AppContext& ctx, MainRedraw* redraw, QWidget* parent) : QDialog(parent), ctx_(ctx), redraw_(redraw) {
  setObjectName(QStringLiteral("Frm2Tone"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  LoadFormLanguage(this, ctx_.Lang);  // the window font of the language
  setFixedSize(TwipsToPixels(this, 9495), TwipsToPixels(this, 5370));

  // Load: the grid ignores its events until everything is shown.
  loadDone_ = false;
  ssTab1_ = new QTabWidget(this);
  ssTab1_->setObjectName(QStringLiteral("SSTab1"));
  PlaceTwips(ssTab1_, 60, 60, 9375, 4635);
  auto* listTab = new QWidget;
  auto* decodeTab = new QWidget;
  ssTab1_->addTab(listTab, QString());
  ssTab1_->addTab(decodeTab, QString());
  BuildHeadControls(listTab, decodeTab);
  BuildGrid(listTab);

  commandOK_ = new QPushButton(this);
  commandCancel_ = new QPushButton(this);
  NameOKCancelButtons(commandOK_, commandCancel_);
  commandCancel_->setObjectName(QStringLiteral("CommandCANCEL"));
  PlaceTwips(commandOK_, 5880, 4860, 1575, 375);
  PlaceTwips(commandCancel_, 7680, 4860, 1575, 375);
  connect(commandOK_, &QPushButton::clicked, this, &Frm2Tone::OnOK);
  connect(commandCancel_, &QPushButton::clicked, this, &QDialog::reject);

  view_ = std::make_unique<TwoToneView>(ctx_);
  ShowView();
  loadDone_ = true;
}

Frm2Tone::~Frm2Tone() = default;

void Frm2Tone::BuildHeadControls(QWidget* listTab, QWidget* decodeTab) {
  for (int i = 0; i < TwoToneTimeListCount; ++i) {
    auto* list = new QComboBox(listTab);
    list->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    PlaceTwips(list, ListLeft, 240 + 480 * i, ListWidth, RowHeight);
    SetupEnterAsTab(list);
    combo1_[static_cast<std::size_t>(i)] = list;
    auto* label = new QLabel(listTab);
    label->setObjectName(QStringLiteral("Label1_%1").arg(i));
    label1_[static_cast<std::size_t>(i)] = label;
  }
  check1_ = new QCheckBox(listTab);
  check1_->setObjectName(QStringLiteral("Check1"));
  PlaceTwips(check1_, 600, 2760, 2895, RowHeight);

  for (int i = 0; i < TwoToneDecodeListCount; ++i) {
    auto* list = new QComboBox(decodeTab);
    list->setObjectName(QStringLiteral("Combo2_%1").arg(i));
    PlaceTwips(list, 2400, 360 + 480 * i, 1815, RowHeight);
    SetupEnterAsTab(list);
    combo2_[static_cast<std::size_t>(i)] = list;
    auto* label = new QLabel(decodeTab);
    label->setObjectName(QStringLiteral("Label2_%1").arg(i));
    label2_[static_cast<std::size_t>(i)] = label;
  }
  OnListClick(combo2_[TwoToneFormatList], [this] { ShowFormatBoxes(TwoToneBoxesEnabled(combo2_[TwoToneFormatList]->currentIndex())); });

  for (int i = 0; i < TwoToneToneBoxCount; ++i) {
    auto* box = new QLineEdit(decodeTab);
    box->setObjectName(QStringLiteral("Text2_%1").arg(i));
    box->setMaxLength(6);
    box->setAlignment(Qt::AlignCenter);
    PlaceTwips(box, 2400, 1680 + 480 * i, 1815, RowHeight);
    SetupTextBox(box, ToneFilter);
    box->installEventFilter(this);
    text2_[static_cast<std::size_t>(i)] = box;
    auto* label = new QLabel(decodeTab);
    label->setObjectName(QStringLiteral("Label3_%1").arg(i));
    label3_[static_cast<std::size_t>(i)] = label;
  }
}

void Frm2Tone::ShowView() {
  const TwoToneTexts& t = view_->Texts;
  setWindowTitle(t.Caption);
  ssTab1_->setTabText(0, t.Tabs[0]);
  ssTab1_->setTabText(1, t.Tabs[1]);
  check1_->setText(t.Check1);
  commandOK_->setText(t.CommandOK);
  commandCancel_->setText(t.CommandCancel);
  GiveOKCancelAccessKeys(commandOK_, commandCancel_);
  for (int c = 0; c < TwoToneGridColumns; ++c) grid_->horizontalHeaderItem(c)->setText(t.GridHeader[static_cast<std::size_t>(c)]);
  for (int i = 0; i < TwoToneTimeListCount; ++i) {
    label1_[static_cast<std::size_t>(i)]->setText(t.Label1[static_cast<std::size_t>(i)]);
    PlaceLabelBefore(label1_[static_cast<std::size_t>(i)], combo1_[static_cast<std::size_t>(i)], LabelGap);
    FillComboList(combo1_[static_cast<std::size_t>(i)], t.TimeItems[static_cast<std::size_t>(i)]);
  }
  for (int i = 0; i < TwoToneDecodeListCount; ++i) {
    label2_[static_cast<std::size_t>(i)]->setText(t.Label2[static_cast<std::size_t>(i)]);
    PlaceLabelBefore(label2_[static_cast<std::size_t>(i)], combo2_[static_cast<std::size_t>(i)], LabelGap);
    FillComboList(combo2_[static_cast<std::size_t>(i)], t.DecodeItems[static_cast<std::size_t>(i)]);
  }
  for (int i = 0; i < TwoToneToneBoxCount; ++i) {
    label3_[static_cast<std::size_t>(i)]->setText(t.Label3[static_cast<std::size_t>(i)]);
    PlaceLabelBefore(label3_[static_cast<std::size_t>(i)], text2_[static_cast<std::size_t>(i)], LabelGap);
  }

  for (int row = 1; row <= TwoToneEntryCount; ++row) RefreshRow(row);
  const TwoToneHeadControls& h = view_->Head;
  for (int i = 0; i < TwoToneDecodeListCount; ++i) SetListIndex(combo2_[static_cast<std::size_t>(i)], h.DecodeIndex[static_cast<std::size_t>(i)]);
  for (int i = 0; i < TwoToneTimeListCount; ++i) SetListIndex(combo1_[static_cast<std::size_t>(i)], h.TimeIndex[static_cast<std::size_t>(i)]);
  SetCheck(check1_, h.SideTone);
  // The boxes of the stored format, which may differ from what the list's reaction enabled.
  ShowFormatBoxes(h.ToneEnabled);
  for (int i = 0; i < TwoToneToneBoxCount; ++i) text2_[static_cast<std::size_t>(i)]->setText(h.Tones[static_cast<std::size_t>(i)]);
}

void Frm2Tone::ShowFormatBoxes(const std::array<bool, TwoToneToneBoxCount>& enabled) {
  for (int i = 0; i < TwoToneToneBoxCount; ++i) text2_[static_cast<std::size_t>(i)]->setEnabled(enabled[static_cast<std::size_t>(i)]);
}

void Frm2Tone::ReadHeadControls() {
  TwoToneHeadControls& h = view_->Head;
  for (int i = 0; i < TwoToneTimeListCount; ++i) h.TimeIndex[static_cast<std::size_t>(i)] = combo1_[static_cast<std::size_t>(i)]->currentIndex();
  for (int i = 0; i < TwoToneDecodeListCount; ++i) h.DecodeIndex[static_cast<std::size_t>(i)] = combo2_[static_cast<std::size_t>(i)]->currentIndex();
  h.SideTone = check1_->isChecked();
  for (int i = 0; i < TwoToneToneBoxCount; ++i) h.Tones[static_cast<std::size_t>(i)] = text2_[static_cast<std::size_t>(i)]->text();
}

void Frm2Tone::OnOK() {
  ReadHeadControls();
  view_->Commit(Editors(), redraw_);
  for (int i = 0; i < TwoToneToneBoxCount; ++i) text2_[static_cast<std::size_t>(i)]->setText(view_->Head.Tones[static_cast<std::size_t>(i)]);
  accept();
}

bool Frm2Tone::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const bool enter = IsEnterKey(static_cast<QKeyEvent*>(event));
    if (enter && watched == text1_) {
      OnToneEditorEnter();
      return true;
    }
    if (enter && watched == text3_) {
      OnNameEditorEnter();
      return true;
    }
  } else if (IsFocusLeft(event)) {
    for (QLineEdit* box : text2_) {
      if (watched == box) box->setText(ToneBoxLeft(box->text()));
    }
  }
  return QDialog::eventFilter(watched, event);
}
