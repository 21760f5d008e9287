#include "signalling/ui/FrmDTMFSpecial.h"

#include "app/lang_texts.h"
#include "app/ui/combo_adapter.h"
#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_captions.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/form_language.h"
#include "signalling/dtmf_codes.h"
#include "signalling/dtmf_view.h"
#include "signalling/ui/FrmDTMF.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int LabelGap = 100;

QChar DigitFilter(const QLineEdit&, QChar ch) { return DtmfDigitChar(ch); }

}  // namespace

FrmDTMFSpecial::FrmDTMFSpecial(const LangTexts& lang, FrmDTMF& owner, QWidget* parent)
    : QDialog(parent),
      owner_(owner),
      combo1_(new QComboBox(this)),
      label1_(new QLabel(this)),
      frame1_(new QFrame(this)),
      label2_(new QLabel(frame1_)),
      text1_(new QLineEdit(frame1_)),
      commandOK_(new QPushButton(this)),
      commandCancel_(new QPushButton(this)) {
  setObjectName(QStringLiteral("FrmDTMFSpecial"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The same caption in every language.
  setWindowTitle(QStringLiteral("DTMF Special Call"));
  LoadFormLanguage(this, lang);  // the window font of the language
  combo1_->setObjectName(QStringLiteral("Combo1_0"));
  label1_->setObjectName(QStringLiteral("Label1"));
  frame1_->setObjectName(QStringLiteral("Frame1"));
  label2_->setObjectName(QStringLiteral("Label2"));
  text1_->setObjectName(QStringLiteral("Text1"));
  NameOKCancelButtons(commandOK_, commandCancel_);

  setFixedSize(TwipsToPixels(this, 4335), TwipsToPixels(this, 2130));
  PlaceTwips(combo1_, 1920, 240, 1935, 315);
  PlaceTwips(frame1_, 120, 660, 4095, 615);
  PlaceTwips(text1_, 1800, 150, 1935, 315);
  PlaceTwips(commandOK_, 600, 1500, 1455, 375);
  PlaceTwips(commandCancel_, 2280, 1500, 1455, 375);

  label1_->setText(lang.SectionText(QStringLiteral("OPTION"), QStringLiteral("60064")));
  PlaceLabelBefore(label1_, combo1_, LabelGap);
  label2_->setText(lang.SectionText(QStringLiteral("OPTION"), QStringLiteral("60076")));
  PlaceLabelBefore(label2_, text1_, LabelGap);

  FillComboList(combo1_, {QStringLiteral("ANI"), QStringLiteral("PTTID")});
  SetupEnterAsTab(combo1_);
  OnListClick(combo1_, [this] { frame1_->setVisible(combo1_->currentIndex() == static_cast<int>(DtmfSpecialKind::Ani)); });
  SetListIndex(combo1_, static_cast<int>(DtmfSpecialKind::Ani));
  frame1_->setVisible(true);

  text1_->setMaxLength(DtmfOwnIdLength);
  text1_->setAlignment(Qt::AlignCenter);
  text1_->setText(QStringLiteral("000"));
  SetupTextBox(text1_, DigitFilter);
  text1_->installEventFilter(this);
  SetOKCancelCaption(this, lang);

  connect(commandOK_, &QPushButton::clicked, this, &FrmDTMFSpecial::OnOK);
  connect(commandCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmDTMFSpecial::OnOK() {
  const int target = owner_.CurDTMFEditID();
  const auto kind = static_cast<DtmfSpecialKind>(combo1_->currentIndex() == 1 ? 1 : 0);
  const QString code = ComposeDtmfSpecialCall(kind, text1_->text(), owner_.Combo1(DtmfSeparatorList)->currentText(),
                                              owner_.Text3()->text());
  if (target >= 0 && target < DtmfIdCallBoxCount) owner_.Text2(target)->setText(code);
  accept();
}

bool FrmDTMFSpecial::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text1_ && IsFocusLeft(event)) text1_->setText(CompleteToThree(text1_->text()));
  return QDialog::eventFilter(watched, event);
}
