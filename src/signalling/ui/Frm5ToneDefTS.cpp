/*
 * Edits the sixteen user-defined tones for digits 0..F in a fixed-size dialog over
 * FiveToneUserStdModel. Each box writes straight into the model's Text1 entry as it changes. When
 * a box loses focus, the model gets that digit and the box then shows the model's text again. OK
 * passes the model the index of the box that still has focus, or -1, before accepting; Cancel
 * rejects without calling the model.
 */
#include "signalling/ui/Frm5ToneDefTS.h"

#include "app/app_context.h"
#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_captions.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/window_flags.h"
#include "app/ui/window_size.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Frm5ToneDefTS::Frm5ToneDefTS(AppContext& ctx, QWidget* parent)
    : QDialog(parent, FixedDialogFlags),
      model_(ctx) {
  setObjectName(QStringLiteral("Frm5ToneDefTS"));
  setFont(QFont(QStringLiteral("Arial"), 9));
  setWindowTitle(model_.Caption);
  auto* grid = new QGridLayout;
  for (std::size_t d = 0; d < text1_.size(); ++d) {
    auto* box = new QLineEdit(model_.Text1[d].Text);
    box->setObjectName(QStringLiteral("Text1_%1").arg(d));
    box->setMaxLength(6);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(TwipsToPixels(box, 1095));
    SetupTextBox(box, KeyRule(FiveToneUserStdModel::ToneKey));
    box->installEventFilter(this);
    // No guard is used, so redisplaying a box in eventFilter writes the same text back into the
    // model.
    connect(box, &QLineEdit::textChanged, this, [this, d](const QString& text) { model_.Text1[d].Text = text; });
    auto* label = new QLabel(QString::number(d, 16).toUpper());
    label->setStyleSheet(QStringLiteral("color: rgb(0,0,192);"));
    // Digits 0..7 in the first column, 8..F in the second.
    const int row = static_cast<int>(d % 8);
    const int column = d < 8 ? 0 : 2;
    grid->addWidget(label, row, column, Qt::AlignRight);
    grid->addWidget(box, row, column + 1);
    text1_[d] = box;
  }
  commandOK_ = new QPushButton;
  commandCancel_ = new QPushButton;
  NameOKCancelButtons(commandOK_, commandCancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(NewButtonRow({commandOK_, commandCancel_}));
  // It must run after the buttons are in the layout, since it finds them among the children.
  SetOKCancelCaption(this, ctx.Lang);  // finds the buttons among its children
  FixDialogSize(this);                 // wide enough for its title to show whole
  connect(commandOK_, &QPushButton::clicked, this, [this] {
    int focused = -1;
    for (std::size_t d = 0; d < text1_.size(); ++d) {
      if (text1_[d]->hasFocus()) focused = static_cast<int>(d);
    }
    model_.Ok(focused);
    accept();
  });
  connect(commandCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

bool Frm5ToneDefTS::eventFilter(QObject* watched, QEvent* event) {
  // Only focus-left events are acted on, and none is consumed.
  if (!IsFocusLeft(event)) return false;
  for (std::size_t d = 0; d < text1_.size(); ++d) {
    QLineEdit* box = text1_[d];
    if (watched != box) continue;
    model_.BoxLeft(static_cast<int>(d));
    // Shows whatever the model made of the digit's text.
    ShowDialogText(box, model_.Text1[d]);
  }
  return false;
}
