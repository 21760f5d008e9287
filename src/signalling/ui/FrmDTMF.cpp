#include "signalling/ui/FrmDTMF.h"

#include "app/app_context.h"
#include "app/ui/combo_adapter.h"
#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_captions.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/form_language.h"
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

QChar CodeFilter(const QLineEdit&, QChar ch) { return DtmfCodeChar(ch); }
QChar DigitFilter(const QLineEdit&, QChar ch) { return DtmfDigitChar(ch); }

}  // namespace

FrmDTMF::FrmDTMF(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("FrmDTMF"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  LoadFormLanguage(this, ctx_.Lang);  // the window font of the language
  BuildControls();

  // Load: no code box had the focus yet, the store timer is off, the PTT-ID mode stays hidden.
  curDTMFEditID_ = 0;
  okTimer_->stop();
  label3_[DtmfPttIdModeList]->setVisible(false);
  combo1_[DtmfPttIdModeList]->setVisible(false);
  ShowView(DtmfView(ctx_));
}

void FrmDTMF::BuildControls() {
  inputArea_ = new QWidget(this);
  PlaceTwips(inputArea_, 0, 0, ClientWidth, ClientHeight);
  setFixedSize(inputArea_->size());
  QWidget* area = inputArea_;

  for (int i = 0; i < DtmfListCount; ++i) {
    auto* label = new QLabel(area);
    label->setObjectName(QStringLiteral("Label3_%1").arg(i));
    label3_[static_cast<std::size_t>(i)] = label;
    if (i == 4) continue;  // the own-ID box stands in the list column there
    auto* list = new QComboBox(area);
    list->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    PlaceTwips(list, ListLeft, ListTop[static_cast<std::size_t>(i)], ListWidth, RowHeight);
    SetupEnterAsTab(list);
    combo1_[static_cast<std::size_t>(i)] = list;
  }
  // Never shown: the memory list, ANI (stored back as loaded) and the PTT-ID mode.
  for (int hidden : {DtmfMemoryList, DtmfAniList, DtmfPttIdModeList}) {
    combo1_[static_cast<std::size_t>(hidden)]->hide();
    label3_[static_cast<std::size_t>(hidden)]->hide();
  }
  text3_ = new QLineEdit(area);
  text3_->setObjectName(QStringLiteral("Text3"));
  text3_->setMaxLength(DtmfOwnIdLength);
  text3_->setAlignment(Qt::AlignCenter);
  PlaceTwips(text3_, ListLeft, ListTop[4], ListWidth, RowHeight);
  SetupTextBox(text3_, DigitFilter);
  text3_->installEventFilter(this);

  check1_ = new QCheckBox(area);
  check1_->setObjectName(QStringLiteral("Check1"));
  PlaceTwips(check1_, 1440, 3960, 2775, RowHeight);

  // The PTT-ID, kill and stun boxes under the left column, each with its label above it.
  frame1_ = new QGroupBox(area);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  PlaceTwips(frame1_, 5520, 120, 3855, 7095);
  auto makeCodeBox = [this](int i, QWidget* parent, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("Text2_%1").arg(i));
    box->setMaxLength(maxLength);
    box->setAlignment(Qt::AlignCenter);
    SetupTextBox(box, CodeFilter);
    box->installEventFilter(this);
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("Label1_%1").arg(i));
    text2_[static_cast<std::size_t>(i)] = box;
    label1_[static_cast<std::size_t>(i)] = label;
  };
  for (int k = 0; k < DtmfCodeCount; ++k) {
    makeCodeBox(k, frame1_, 24);
    const int top = 360 + 360 * k;
    PlaceTwips(label1_[static_cast<std::size_t>(k)], 120, top, 480, 300);
    PlaceTwips(text2_[static_cast<std::size_t>(k)], 600, top, 3135, 300);
  }
  struct Lower {
    int box;
    int labelTop;
    int boxTop;
    int maxLength;
  };
  for (const Lower& l : {Lower{DtmfPttIdBeginBox, 4920, 5160, 24}, Lower{DtmfPttIdEndBox, 5640, 5880, 24},
                         Lower{DtmfKillBox, 6480, 6720, 14}, Lower{DtmfStunBox, 7200, 7440, 14}}) {
    makeCodeBox(l.box, area, l.maxLength);
    PlaceTwips(label1_[static_cast<std::size_t>(l.box)], 840, l.labelTop, 3135, 240);
    PlaceTwips(text2_[static_cast<std::size_t>(l.box)], 840, l.boxTop, 3135, 300);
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
  SetupTextBox(text1_, CodeFilter);
  text1_->setFocusPolicy(Qt::NoFocus);  // Tab never lands in a box the user cannot see
  PlaceTwips(text1_, 120, 300, 3600, 300);

  commandOK_ = new QPushButton(area);
  commandCancel_ = new QPushButton(area);
  NameOKCancelButtons(commandOK_, commandCancel_);
  PlaceTwips(commandOK_, 5520, 7380, 1815, 375);
  PlaceTwips(commandCancel_, 7560, 7380, 1815, 375);

  okTimer_ = new QTimer(this);
  okTimer_->setObjectName(QStringLiteral("OKTimer"));
  okTimer_->setSingleShot(true);
  okTimer_->setInterval(StoreDelayMs);

  OnListClick(combo1_[DtmfSeparatorList], [this] { OnSeparatorClick(); });
  connect(commandSpecial_, &QPushButton::clicked, this, &FrmDTMF::OnSpecial);
  connect(commandOK_, &QPushButton::clicked, this, &FrmDTMF::OnOK);
  connect(commandCancel_, &QPushButton::clicked, this, &FrmDTMF::reject);
  connect(okTimer_, &QTimer::timeout, this, &FrmDTMF::OnOKTimer);
}

void FrmDTMF::ShowView(const DtmfView& view) {
  const DtmfTexts& t = view.Texts;
  setWindowTitle(t.Caption);
  frame2_->setTitle(t.Frame2);
  frame1_->setTitle(t.Frame1);
  label2_->setText(t.Label2);
  for (int i = 0; i < DtmfListCount; ++i) label3_[static_cast<std::size_t>(i)]->setText(t.Label3[static_cast<std::size_t>(i)]);
  check1_->setText(t.Check1);
  commandSpecial_->setText(t.CommandSpecial);
  for (int i = 0; i < DtmfCodeBoxCount; ++i) label1_[static_cast<std::size_t>(i)]->setText(t.Label1[static_cast<std::size_t>(i)]);
  for (int i = 0; i < DtmfListCount; ++i) {
    const QWidget* control = i == 4 ? static_cast<QWidget*>(text3_) : combo1_[static_cast<std::size_t>(i)];
    PlaceLabelBefore(label3_[static_cast<std::size_t>(i)], control, LabelGap);
  }
  for (int i = 0; i < DtmfListCount; ++i) {
    if (QComboBox* list = combo1_[static_cast<std::size_t>(i)]) FillComboList(list, t.Items[static_cast<std::size_t>(i)]);
  }
  SetOKCancelCaption(this, ctx_.Lang);

  // The own ID and the separator come before the codes: the separator's reaction then finds no
  // code to rewrite, and the codes appear exactly as stored.
  const DtmfControls& c = view.Shown;
  text3_->setText(c.OwnId);
  for (int i = 0; i < DtmfListCount; ++i) {
    QComboBox* list = combo1_[static_cast<std::size_t>(i)];
    const int index = c.ListIndex[static_cast<std::size_t>(i)];
    if (list != nullptr && index >= 0) SetListIndex(list, index);
  }
  SetCodeTexts(c.Codes);
  SetCheck(check1_, c.SideTone);
}

DtmfControls FrmDTMF::ReadControls() const {
  DtmfControls c;
  for (int i = 0; i < DtmfListCount; ++i) {
    const QComboBox* list = combo1_[static_cast<std::size_t>(i)];
    c.ListIndex[static_cast<std::size_t>(i)] = list != nullptr ? list->currentIndex() : -1;
  }
  c.OwnId = text3_->text();
  for (int i = 0; i < DtmfCodeBoxCount; ++i) c.Codes[static_cast<std::size_t>(i)] = text2_[static_cast<std::size_t>(i)]->text();
  c.SideTone = check1_->isChecked();
  return c;
}

void FrmDTMF::SetCodeTexts(const DtmfCodeTexts& codes) {
  for (int i = 0; i < DtmfCodeBoxCount; ++i) {
    QLineEdit* box = text2_[static_cast<std::size_t>(i)];
    if (box->text() != codes[static_cast<std::size_t>(i)]) box->setText(codes[static_cast<std::size_t>(i)]);
  }
}

void FrmDTMF::OnSeparatorClick() {
  DtmfCodeTexts codes = ReadControls().Codes;
  RewriteAllForSeparator(codes, combo1_[DtmfSeparatorList]->currentText(), text3_->text());
  SetCodeTexts(codes);
}

void FrmDTMF::OnOwnIdLeft() {
  text3_->setText(CompleteToThree(text3_->text()));
  DtmfCodeTexts codes = ReadControls().Codes;
  RewriteAllForOwnId(codes, combo1_[DtmfSeparatorList]->currentText(), text3_->text());
  SetCodeTexts(codes);
}

void FrmDTMF::OnSpecial() {
  if (curDTMFEditID_ >= DtmfKillBox) return;  // kill and stun take no ID-call code
  FrmDTMFSpecial special(ctx_.Lang, *this, this);
  special.exec();
}

void FrmDTMF::OnOK() {
  if (storing_) return;
  if (KillStunClash(text2_[DtmfKillBox]->text(), text2_[DtmfStunBox]->text())) {
    text2_[DtmfKillBox]->setFocus();
    ctx_.Notify.Show(ctx_.Lang.GetLangText(3001), QString(), Notifier::Icon::None, Notifier::Buttons::Ok);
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
  StoreDTMFData(ctx_.Config.RadioData.SettingsPart.DtmfData, ReadControls());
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
    for (int i = 0; i < DtmfCodeBoxCount; ++i) {
      if (watched == text2_[static_cast<std::size_t>(i)]) curDTMFEditID_ = i;
    }
  } else if (watched == text3_ && IsFocusLeft(event)) {
    OnOwnIdLeft();
  }
  return QDialog::eventFilter(watched, event);
}
