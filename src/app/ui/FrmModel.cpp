/*
 * Builds the model dialog. It holds a disabled list that shows the connected model's display name,
 * a list of the two band variants, and a read-only box with the chosen variant's ranges. The
 * constructor creates every widget as a child of the dialog, lays them out on a four-row grid and
 * captions them from the language texts. It fills the lists before any signal is connected, then
 * shows the ranges once by hand. After that, each change of the variant list redraws the ranges
 * through ShowRanges. OK passes the chosen index and the newDataFile callback to
 * ApplyBandVariantChoice and then accepts; Cancel rejects.
 */
#include "app/ui/FrmModel.h"

#include "app/app_context.h"
#include "app/model_choice.h"
#include "app/saved_copy.h"
#include "app/startup.h"
#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_captions.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/window_flags.h"
#include "app/ui/window_size.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

FrmModel::FrmModel(AppContext& ctx, std::function<void()> newDataFile, QWidget* parent)
    : QDialog(parent, FixedDialogFlags),
      ctx_(ctx),
      newDataFile_(std::move(newDataFile)),
      combo1_{new QComboBox(this), new QComboBox(this)},
      label1_{new QLabel(this), new QLabel(this)},
      text1_(new QPlainTextEdit(this)),
      commandOK_(new QPushButton(this)),
      commandCancel_(new QPushButton(this)) {
  setObjectName(QStringLiteral("FrmModel"));
  for (int i = 0; i < 2; ++i) {
    combo1_[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    label1_[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    label1_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The buddy lets an access key in the label's caption, if it has one, move the focus to the
    // matching list.
    label1_[i]->setBuddy(combo1_[i]);
  }
  text1_->setObjectName(QStringLiteral("Text1"));
  SetupReadOnlyText(text1_);
  // The width is the pixel advance of a sample ranges line in the box's own font, plus 40 pixels,
  // so a line of that length fits.
  text1_->setMinimumWidth(QFontMetrics(text1_->font()).horizontalAdvance(QStringLiteral("Rx(400 - 523 MHz) Tx(430 - 440 MHz)")) + 40);
  // The height is fixed at four text lines plus 16 pixels; for example, a line spacing of 15
  // pixels gives 76.
  text1_->setFixedHeight(QFontMetrics(text1_->font()).lineSpacing() * 4 + 16);
  // The buttons must carry these object names before SetOKCancelCaption runs, because it finds
  // them by name.
  NameOKCancelButtons(commandOK_, commandCancel_);

  auto* layout = new QGridLayout(this);
  layout->addWidget(label1_[0], 0, 0);
  layout->addWidget(combo1_[0], 0, 1);
  layout->addWidget(label1_[1], 1, 0);
  layout->addWidget(combo1_[1], 1, 1);
  // The ranges box spans both columns of the third row, and the button row spans the fourth.
  layout->addWidget(text1_, 2, 0, 1, 2);
  auto* buttons = NewButtonRow({commandOK_, commandCancel_});
  layout->addLayout(buttons, 3, 0, 1, 2);

  setWindowTitle(ctx_.Lang.GetLangText(2300));
  label1_[0]->setText(ctx_.Lang.GetLangText(2301));
  label1_[1]->setText(ctx_.Lang.GetLangText(2302));
  SetOKCancelCaption(this, ctx_.Lang);

  // The model list holds only the current model's display name and is disabled, so it shows the
  // model but cannot change it.
  combo1_[0]->addItem(ModelShowName(ctx_.Link.ModelName));
  combo1_[0]->setCurrentIndex(0);
  combo1_[0]->setEnabled(false);
  {
    const QSignalBlocker block(combo1_[1]);
    combo1_[1]->addItem(QStringLiteral("Band 1"));
    combo1_[1]->addItem(QStringLiteral("Band 2"));
    // A stored BandVariant of 1 selects "Band 2"; any other stored value selects "Band 1".
    combo1_[1]->setCurrentIndex(ctx_.Config.BandVariant == 1 ? 1 : 0);
  }
  // Filling sent no signal, so the ranges for the initial selection are shown explicitly here.
  ShowRanges(combo1_[1]->currentIndex());

  connect(combo1_[1], &QComboBox::currentIndexChanged, this, &FrmModel::ShowRanges);
  connect(commandOK_, &QPushButton::clicked, this, [this] {
    // The choice takes effect only on OK; until then, switching the list only changes the ranges
    // shown.
    ApplyBandVariantChoice(ctx_, combo1_[1]->currentIndex(), newDataFile_);
    accept();
  });
  connect(commandCancel_, &QPushButton::clicked, this, &QDialog::reject);
  FixDialogSize(this);
}

void FrmModel::ShowRanges(int variant) {
  // Any "\r\n" pairs in the ranges text become "\n", so the plain text box shows single line
  // breaks.
  text1_->setPlainText(BandRangesText(static_cast<int16_t>(variant)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}
