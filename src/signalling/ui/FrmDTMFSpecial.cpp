/*
 * Builds the DTMF special-call dialog on a DtmfSpecialCallModel. The kind list and the callee box
 * feed the model, ShowModel redraws the controls from it, and OK hands the composed result to the
 * DTMF dialog's DtmfModel before closing. Controls are placed in twips inside a window of fixed
 * size. The callee box sits inside a frame that the model shows or hides.
 */
#include "signalling/ui/FrmDTMFSpecial.h"

#include "app/lang_texts.h"
#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_captions.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/form_language.h"
#include "app/ui/window_flags.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int LabelGap = 100;

}  // namespace

// label2_ and text1_ are parented to frame1_ in the initializer list, and members are built in
// declaration order, so frame1_ must stay declared before them in the class.
FrmDTMFSpecial::FrmDTMFSpecial(const LangTexts& lang, DtmfModel& dtmf, QWidget* parent)
    : QDialog(parent),
      dtmf_(dtmf),
      combo1_(new QComboBox(this)),
      label1_(new QLabel(this)),
      frame1_(new QFrame(this)),
      label2_(new QLabel(frame1_)),
      text1_(new QLineEdit(frame1_)),
      commandOK_(new QPushButton(this)),
      commandCancel_(new QPushButton(this)) {
  setObjectName(QStringLiteral("FrmDTMFSpecial"));
  setWindowFlags(FixedDialogFlags);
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

  SetupEnterAsTab(combo1_);
  text1_->setMaxLength(DtmfOwnIdLength);
  text1_->setAlignment(Qt::AlignCenter);
  SetupTextBox(text1_, KeyRule(DtmfDigitChar));
  text1_->installEventFilter(this);
  SetOKCancelCaption(this, lang);

  OnListClick(combo1_, [this] {
    // A new kind can show or hide the callee frame, so the whole model is redrawn.
    model_.ChooseKind(combo1_->currentIndex());
    ShowModel();
  });
  // Each keystroke only stores the text; the model's check when focus leaves the box, in
  // eventFilter, is what redraws it.
  connect(text1_, &QLineEdit::textChanged, this, [this](const QString& text) { model_.SetCalleeText(text); });
  connect(commandOK_, &QPushButton::clicked, this, &FrmDTMFSpecial::OnOK);
  connect(commandCancel_, &QPushButton::clicked, this, &QDialog::reject);
  ShowModel();
}

void FrmDTMFSpecial::ShowModel() {
  ShowDialogList(combo1_, model_.Kind);
  // The callee box shows and hides with its frame.
  frame1_->setVisible(model_.Callee.Visible);
  ShowDialogText(text1_, model_.Callee);
}

// Only OK writes into the DTMF dialog's model; Cancel closes without touching it.
void FrmDTMFSpecial::OnOK() {
  model_.Ok(dtmf_);
  accept();
}

// The event is passed on and not consumed, so the box still handles its own focus change.
bool FrmDTMFSpecial::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text1_ && IsFocusLeft(event)) {
    model_.CalleeLeft();
    ShowModel();
  }
  return QDialog::eventFilter(watched, event);
}
