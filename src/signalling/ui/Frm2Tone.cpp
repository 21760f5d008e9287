/*
 * Builds the dialog window from widgets placed in twips, creates the model and binds the head
 * controls to it. The constructor builds the widgets, then the model (which refills the edit
 * copy), then the bindings, the texts, the grid rows and the head. loadDone_ stays false until all
 * of that is done, so grid signals fired while filling are ignored. Each head change goes to the
 * model's Head and ShowHead redisplays the result. Enter in the grid editors and focus leaving a
 * tone box are routed through eventFilter. OK commits through the model and then accepts.
 */
#include "signalling/ui/Frm2Tone.h"

#include "app/app_context.h"
#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/form_language.h"
#include "app/ui/window_flags.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Layout sizes in twips; LabelGap is the space left between a label and its control.
constexpr int LabelGap = 100;
constexpr int ListLeft = 2040;
constexpr int ListWidth = 1455;
constexpr int RowHeight = 315;

}  // namespace

Frm2Tone::Frm2Tone(AppContext& ctx, MainRedraw* redraw, QWidget* parent) : QDialog(parent), ctx_(ctx), redraw_(redraw) {
  setObjectName(QStringLiteral("Frm2Tone"));
  setWindowFlags(FixedDialogFlags);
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

  // The model is created after the widgets and before BindHead, whose lambdas keep a reference to
  // model_->Head; that reference holds as long as model_ lives, which is as long as the dialog.
  model_ = std::make_unique<TwoToneModel>(ctx_);
  BindHead();
  ShowTexts();
  // The grid rows are filled from the list's cell texts, then the head controls show their chosen
  // items.
  for (int row = 1; row <= TwoToneEntryCount; ++row) RefreshRow(row);
  ShowHead();
  loadDone_ = true;
}

Frm2Tone::~Frm2Tone() = default;

void Frm2Tone::BuildHeadControls(QWidget* listTab, QWidget* decodeTab) {
  for (std::size_t i = 0; i < combo1_.size(); ++i) {
    auto* list = new QComboBox(listTab);
    list->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    // The five time lists are stacked 480 twips apart, the first at 240.
    PlaceTwips(list, ListLeft, 240 + 480 * static_cast<int>(i), ListWidth, RowHeight);
    SetupEnterAsTab(list);
    combo1_[i] = list;
    auto* label = new QLabel(listTab);
    label->setObjectName(QStringLiteral("Label1_%1").arg(i));
    label1_[i] = label;
  }
  check1_ = new QCheckBox(listTab);
  check1_->setObjectName(QStringLiteral("Check1"));
  PlaceTwips(check1_, 600, 2760, 2895, RowHeight);

  for (std::size_t i = 0; i < combo2_.size(); ++i) {
    auto* list = new QComboBox(decodeTab);
    list->setObjectName(QStringLiteral("Combo2_%1").arg(i));
    PlaceTwips(list, 2400, 360 + 480 * static_cast<int>(i), 1815, RowHeight);
    SetupEnterAsTab(list);
    combo2_[i] = list;
    auto* label = new QLabel(decodeTab);
    label->setObjectName(QStringLiteral("Label2_%1").arg(i));
    label2_[i] = label;
  }

  for (std::size_t i = 0; i < text2_.size(); ++i) {
    auto* box = new QLineEdit(decodeTab);
    box->setObjectName(QStringLiteral("Text2_%1").arg(i));
    // Six characters fit the longest corrected tone, "3116.0".
    box->setMaxLength(6);
    box->setAlignment(Qt::AlignCenter);
    PlaceTwips(box, 2400, 1680 + 480 * static_cast<int>(i), 1815, RowHeight);
    SetupTextBox(box, KeyRule(TwoToneToneChar));
    // The filter catches focus leaving a box, so ToneLeft can correct it.
    box->installEventFilter(this);
    text2_[i] = box;
    auto* label = new QLabel(decodeTab);
    label->setObjectName(QStringLiteral("Label3_%1").arg(i));
    label3_[i] = label;
  }
}

// Every change of a head control goes to the model; the model's answer is shown.
void Frm2Tone::BindHead() {
  TwoToneHeadControls& head = model_->Head;
  for (std::size_t i = 0; i < combo1_.size(); ++i) {
    QComboBox* list = combo1_[i];
    OnListClick(list, [this, &head, i, list] {
      // Choosing a format can enable or disable tone boxes, so every list click is followed by
      // ShowHead.
      head.ChooseTimeList(static_cast<int>(i), list->currentIndex());
      ShowHead();
    });
  }
  for (std::size_t i = 0; i < combo2_.size(); ++i) {
    QComboBox* list = combo2_[i];
    OnListClick(list, [this, &head, i, list] {
      head.ChooseDecodeList(static_cast<int>(i), list->currentIndex());
      ShowHead();
    });
  }
  // No other control depends on the side tone, so nothing is redisplayed.
  OnCheckClick(check1_, [this, &head] { head.SetSideTone(check1_->isChecked()); });
  for (std::size_t i = 0; i < text2_.size(); ++i) {
    connect(text2_[i], &QLineEdit::textChanged, this,
            [&head, i](const QString& text) { head.SetToneText(static_cast<int>(i), text); });
  }
}

void Frm2Tone::ShowTexts() {
  const TwoToneTexts& t = model_->Texts;
  setWindowTitle(t.Caption);
  ssTab1_->setTabText(0, t.Tabs[0]);
  ssTab1_->setTabText(1, t.Tabs[1]);
  check1_->setText(t.Check1);
  commandOK_->setText(t.CommandOK);
  commandCancel_->setText(t.CommandCancel);
  // Access keys are given after the button texts are set.
  GiveOKCancelAccessKeys(commandOK_, commandCancel_);
  for (int c = 0; c < TwoToneGridColumns; ++c) grid_->horizontalHeaderItem(c)->setText(t.GridHeader[static_cast<std::size_t>(c)]);
  for (std::size_t i = 0; i < label1_.size(); ++i) {
    label1_[i]->setText(t.Label1[i]);
    // Each label is placed only once its text is set, placed before its control with LabelGap
    // between them.
    PlaceLabelBefore(label1_[i], combo1_[i], LabelGap);
  }
  for (std::size_t i = 0; i < label2_.size(); ++i) {
    label2_[i]->setText(t.Label2[i]);
    PlaceLabelBefore(label2_[i], combo2_[i], LabelGap);
  }
  for (std::size_t i = 0; i < label3_.size(); ++i) {
    label3_[i]->setText(t.Label3[i]);
    PlaceLabelBefore(label3_[i], text2_[i], LabelGap);
  }
}

void Frm2Tone::ShowHead() {
  const TwoToneHeadControls& h = model_->Head;
  for (std::size_t i = 0; i < combo2_.size(); ++i) ShowDialogList(combo2_[i], h.DecodeLists[i]);
  for (std::size_t i = 0; i < combo1_.size(); ++i) ShowDialogList(combo1_[i], h.TimeLists[i]);
  ShowDialogCheck(check1_, h.SideTone);
  for (std::size_t i = 0; i < text2_.size(); ++i) ShowDialogText(text2_[i], h.Tones[i]);
}

void Frm2Tone::OnOK() {
  model_->Commit(Editors(), redraw_);
  // Commit corrected the tone boxes in place; this shows the corrected text before the window
  // closes.
  ShowHead();  // the tone boxes as OK corrected them
  accept();
}

bool Frm2Tone::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const bool enter = IsEnterKey(static_cast<QKeyEvent*>(event));
    if (enter && watched == text1_) {
      OnToneEditorEnter();
      // Returning true consumes Enter, so no other handler acts on it.
      return true;
    }
    if (enter && watched == text3_) {
      OnNameEditorEnter();
      return true;
    }
  } else if (IsFocusLeft(event)) {
    for (std::size_t i = 0; i < text2_.size(); ++i) {
      if (watched != text2_[i]) continue;
      // Only the box that lost focus is corrected. The event then still goes to the base filter.
      model_->Head.ToneLeft(static_cast<int>(i));
      ShowHead();
    }
  }
  return QDialog::eventFilter(watched, event);
}
