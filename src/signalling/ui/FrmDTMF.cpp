#include "signalling/ui/FrmDTMF.h"

#include "app/app_context.h"
#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_captions.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/form_language.h"
#include "app/ui/window_flags.h"
#include "signalling/ui/FrmDTMFSpecial.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// The dialog's layout in twips.
constexpr int ClientWidth = 9435;
constexpr int ClientHeight = 7860;
constexpr int ListLeft = 2640;
constexpr int ListWidth = 1575;
constexpr int RowHeight = 315;
constexpr int LabelGap = 100;
constexpr int StoreDelayMs = 50;
// The tops of the left column's lists (and of the own-ID box at 4); the hidden lists 0, 1 and 3
// share the send time's row.
constexpr std::array<int, DtmfListCount> ListTop = {240, 240, 240, 240, 600, 960, 1320, 1680, 2040, 2400, 2760, 3120, 3480};

}  // namespace

FrmDTMF::FrmDTMF(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx), model_(ctx) {
  setObjectName(QStringLiteral("FrmDTMF"));
  setWindowFlags(FixedDialogFlags);
  LoadFormLanguage(this, ctx_.Lang);  // the window font of the language
  BuildControls();
  Bind();
  ShowTexts();
  ShowModel();
}

void FrmDTMF::BuildControls() {
  inputArea_ = new QWidget(this);
  PlaceTwips(inputArea_, 0, 0, ClientWidth, ClientHeight);
  setFixedSize(inputArea_->size());
  BuildListColumn(inputArea_);
  BuildCodeBoxes(inputArea_);
  BuildButtons(inputArea_);
}

// The lists with their labels, the own-ID box in the list column and the side tone.
void FrmDTMF::BuildListColumn(QWidget* area) {
  for (std::size_t i = 0; i < combo1_.size(); ++i) {
    auto* label = new QLabel(area);
    label->setObjectName(QStringLiteral("Label3_%1").arg(i));
    label3_[i] = label;
    if (i == DtmfOwnIdRow) continue;  // the own-ID box stands in the list column there
    auto* list = new QComboBox(area);
    list->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    PlaceTwips(list, ListLeft, ListTop[i], ListWidth, RowHeight);
    SetupEnterAsTab(list);
    combo1_[i] = list;
  }
  text3_ = new QLineEdit(area);
  text3_->setObjectName(QStringLiteral("Text3"));
  text3_->setMaxLength(DtmfOwnIdLength);
  text3_->setAlignment(Qt::AlignCenter);
  PlaceTwips(text3_, ListLeft, ListTop[DtmfOwnIdRow], ListWidth, RowHeight);
  SetupTextBox(text3_, KeyRule(DtmfDigitChar));
  text3_->installEventFilter(this);

  check1_ = new QCheckBox(area);
  check1_->setObjectName(QStringLiteral("Check1"));
  PlaceTwips(check1_, 1440, 3960, 2775, RowHeight);
}

// The code memories in their frame with the Special button, the PTT-ID, kill and stun boxes under
// the left column, and the decode box that is never seen.
void FrmDTMF::BuildCodeBoxes(QWidget* area) {
  frame1_ = new QGroupBox(area);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  PlaceTwips(frame1_, 5520, 120, 3855, 7095);
  auto makeCodeBox = [this](std::size_t i, QWidget* parent, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("Text2_%1").arg(i));
    box->setMaxLength(maxLength);
    box->setAlignment(Qt::AlignCenter);
    SetupTextBox(box, KeyRule(DtmfCodeChar));
    box->installEventFilter(this);
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("Label1_%1").arg(i));
    text2_[i] = box;
    label1_[i] = label;
  };
  for (std::size_t k = 0; k < DtmfCodeCount; ++k) {
    makeCodeBox(k, frame1_, 24);
    const int top = 360 + 360 * static_cast<int>(k);
    PlaceTwips(label1_[k], 120, top, 480, 300);
    PlaceTwips(text2_[k], 600, top, 3135, 300);
  }
  // Each with its label above it.
  struct Lower {
    std::size_t box;
    int labelTop;
    int boxTop;
    int maxLength;
  };
  for (const Lower& l : {Lower{DtmfPttIdBeginBox, 4920, 5160, 24}, Lower{DtmfPttIdEndBox, 5640, 5880, 24},
                         Lower{DtmfKillBox, 6480, 6720, 14}, Lower{DtmfStunBox, 7200, 7440, 14}}) {
    makeCodeBox(l.box, area, l.maxLength);
    PlaceTwips(label1_[l.box], 840, l.labelTop, 3135, 240);
    PlaceTwips(text2_[l.box], 840, l.boxTop, 3135, 300);
  }

  commandSpecial_ = new QPushButton(frame1_);
  commandSpecial_->setObjectName(QStringLiteral("CommandSpecial"));
  PlaceTwips(commandSpecial_, 600, 6180, 3135, 375);
  label2_ = new QLabel(frame1_);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setWordWrap(true);
  PlaceTwips(label2_, 120, 6600, 3615, 450);

  // The decode box lies outside the visible area; it is filtered like the codes, never stored.
  frame2_ = new QGroupBox(area);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  PlaceTwips(frame2_, 12000, 0, 3855, 700);
  text1_ = new QLineEdit(frame2_);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setMaxLength(24);
  SetupTextBox(text1_, KeyRule(DtmfCodeChar));
  text1_->setFocusPolicy(Qt::NoFocus);  // Tab never lands in a box the user cannot see
  PlaceTwips(text1_, 120, 300, 3600, 300);
}

// OK and Cancel, and the timer OK's store waits for.
void FrmDTMF::BuildButtons(QWidget* area) {
  commandOK_ = new QPushButton(area);
  commandCancel_ = new QPushButton(area);
  NameOKCancelButtons(commandOK_, commandCancel_);
  PlaceTwips(commandOK_, 5520, 7380, 1815, 375);
  PlaceTwips(commandCancel_, 7560, 7380, 1815, 375);

  okTimer_ = new QTimer(this);
  okTimer_->setObjectName(QStringLiteral("OKTimer"));
  okTimer_->setSingleShot(true);
  okTimer_->setInterval(StoreDelayMs);
}

// Every change of a control goes to the model; the model's answer is shown.
void FrmDTMF::Bind() {
  for (std::size_t i = 0; i < combo1_.size(); ++i) {
    QComboBox* list = combo1_[i];
    if (list == nullptr) continue;
    OnListClick(list, [this, i, list] {
      model_.ChooseList(static_cast<int>(i), list->currentIndex());
      ShowModel();
    });
  }
  connect(text3_, &QLineEdit::textChanged, this, [this](const QString& text) { model_.SetOwnIdText(text); });
  for (std::size_t i = 0; i < text2_.size(); ++i) {
    connect(text2_[i], &QLineEdit::textChanged, this,
            [this, i](const QString& text) { model_.SetCodeText(static_cast<int>(i), text); });
  }
  OnCheckClick(check1_, [this] { model_.SetSideTone(check1_->isChecked()); });
  connect(commandSpecial_, &QPushButton::clicked, this, &FrmDTMF::OnSpecial);
  connect(commandOK_, &QPushButton::clicked, this, &FrmDTMF::OnOK);
  connect(commandCancel_, &QPushButton::clicked, this, &FrmDTMF::reject);
  connect(okTimer_, &QTimer::timeout, this, &FrmDTMF::OnOKTimer);
}

void FrmDTMF::ShowTexts() {
  const DtmfTexts& t = model_.Texts;
  setWindowTitle(t.Caption);
  frame2_->setTitle(t.Frame2);
  frame1_->setTitle(t.Frame1);
  label2_->setText(t.Label2);
  for (std::size_t i = 0; i < label3_.size(); ++i) label3_[i]->setText(t.Label3[i]);
  check1_->setText(t.Check1);
  commandSpecial_->setText(t.CommandSpecial);
  for (std::size_t i = 0; i < label1_.size(); ++i) label1_[i]->setText(t.Label1[i]);
  for (std::size_t i = 0; i < label3_.size(); ++i) {
    const QWidget* control = i == DtmfOwnIdRow ? static_cast<QWidget*>(text3_) : combo1_[i];
    PlaceLabelBefore(label3_[i], control, LabelGap);
  }
  SetOKCancelCaption(this, ctx_.Lang);
}

void FrmDTMF::ShowModel() {
  const DtmfControls& c = model_.Controls;
  for (std::size_t i = 0; i < combo1_.size(); ++i) {
    if (combo1_[i] == nullptr) continue;
    ShowDialogList(combo1_[i], c.Lists[i]);
    label3_[i]->setVisible(c.Lists[i].Visible);
  }
  ShowDialogText(text3_, c.OwnId);
  for (std::size_t i = 0; i < text2_.size(); ++i) ShowDialogText(text2_[i], c.Codes[i]);
  ShowDialogCheck(check1_, c.SideTone);
}

void FrmDTMF::OnSpecial() {
  if (!model_.SpecialCallOpens()) return;
  FrmDTMFSpecial special(ctx_.Lang, model_, this);
  if (special.exec() == QDialog::Accepted) ShowModel();
}

void FrmDTMF::OnOK() {
  if (storing_) return;
  const DtmfOkCheck check = model_.CheckOk();
  if (!check.Passed()) {
    text2_[static_cast<std::size_t>(check.FocusBox)]->setFocus();
    ctx_.Notify.Show(ctx_.Lang.GetLangText(check.MessageId), QString(), Notifier::Icon::None, Notifier::Buttons::Ok);
    return;
  }
  // The store waits for the timer's tick. The dialog stays open until then (a hidden modal
  // dialog would end its loop at once), with its input switched off so nothing changes between
  // the check and the store.
  storing_ = true;
  inputArea_->setEnabled(false);
  okTimer_->start();
}

void FrmDTMF::OnOKTimer() {
  okTimer_->stop();
  if (!storing_) return;
  model_.Store(ctx_.Config.RadioData.SettingsPart.DtmfData);
  storing_ = false;
  accept();
}

void FrmDTMF::reject() {
  if (storing_) return;  // the store is under way; it closes the dialog itself
  QDialog::reject();
}

void FrmDTMF::closeEvent(QCloseEvent* event) {
  if (storing_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

bool FrmDTMF::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    for (std::size_t i = 0; i < text2_.size(); ++i) {
      if (watched == text2_[i]) model_.EnterCodeBox(static_cast<int>(i));
    }
  } else if (watched == text3_ && IsFocusLeft(event)) {
    model_.OwnIdLeft();
    ShowModel();
  }
  return QDialog::eventFilter(watched, event);
}
