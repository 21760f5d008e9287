/*
 * Builds the 5-Tone special-call dialog with Qt layouts over a FiveToneSpecialModel made from the
 * owner, the target and the grid row. List picks and text edits write straight into the model's
 * fields. Only a kind change calls Refresh, which redraws every control, shows the data frame or
 * the ANI frame as the model says, and refits the window. Each of the two callee boxes, one per
 * frame, reports to the model when it loses focus. OK closes the dialog only when the model's Ok
 * accepts the input.
 */
#include "signalling/ui/FrmSpecial.h"

#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/window_size.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

// A tool window with only a title and a close button. model_ is built before any widget, because
// the captions and limits below are read from it.
FrmSpecial::FrmSpecial(FiveToneModel& owner, FiveToneSpecialTarget target, int gridRow, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), model_(owner, target, gridRow) {
  setObjectName(QStringLiteral("FrmSpecial"));
  setFont(QFont(QStringLiteral("Arial"), 9));
  setWindowTitle(model_.Caption);
  auto* frame1 = new QGroupBox;
  auto* top = new QFormLayout(frame1);
  for (std::size_t i = 0; i < 2; ++i) {
    combo1_[i] = new QComboBox;
    combo1_[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    label1_[i] = new QLabel(model_.Label1[i]);
    top->addRow(label1_[i], combo1_[i]);
  }

  frame2_ = new QGroupBox(model_.Frame2Caption);
  auto* data = new QFormLayout(frame2_);
  frame4_ = new QGroupBox;
  auto* ani = new QFormLayout(frame4_);
  for (std::size_t i = 0; i < 2; ++i) {
    text1_[i] = new QLineEdit;
    text1_[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
    text1_[i]->setMaxLength(5);
    text1_[i]->setAlignment(Qt::AlignCenter);
    // Both callee boxes take at most five characters under the model's callee key rule; index 0
    // sits in the data frame, index 1 in the ANI frame.
    SetupTextBox(text1_[i], KeyRule(FiveToneSpecialModel::CalleeIdKey));
    text1_[i]->installEventFilter(this);
  }
  text2_ = new QLineEdit;
  text2_->setObjectName(QStringLiteral("Text2"));
  text2_->setAlignment(Qt::AlignCenter);
  text2_->setMaxLength(model_.DataTextLimit());
  SetupTextBox(text2_, KeyRule(FiveToneSpecialModel::DataKey));
  data->addRow(model_.Label2, text1_[0]);
  data->addRow(model_.Label3, text2_);
  combo3_ = new QComboBox;
  combo3_->setObjectName(QStringLiteral("Combo3"));
  ani->addRow(model_.Label2, text1_[1]);
  ani->addRow(model_.Label5, combo3_);
  for (QComboBox* box : {combo1_[RowCombo], combo1_[KindCombo], combo3_}) SetupEnterAsTab(box);

  commandOK_ = new QPushButton(model_.CommandOK);
  commandCancel_ = new QPushButton(model_.CommandCancel);
  NameOKCancelButtons(commandOK_, commandCancel_);
  GiveOKCancelAccessKeys(commandOK_, commandCancel_);
  // This comes after NameOKCancelButtons, so the shared naming does not overwrite it.
  commandCancel_->setObjectName(QStringLiteral("CommandCANCEL"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame1);
  layout->addWidget(frame2_);
  layout->addWidget(frame4_);
  layout->addLayout(NewButtonRow({commandOK_, commandCancel_}));

  for (std::size_t i = 0; i < 2; ++i) {
    connect(text1_[i], &QLineEdit::textChanged, this, [this, i](const QString& text) { model_.CalleeId[i].Text = text; });
  }
  connect(text2_, &QLineEdit::textChanged, this, [this](const QString& text) { model_.DataText.Text = text; });
  // Row and separator picks change no other control, so they store the index without a Refresh.
  OnListClick(combo1_[RowCombo], [this] { model_.RowList.Index = combo1_[RowCombo]->currentIndex(); });
  OnListClick(combo1_[KindCombo], [this] {
    model_.ChooseKind(combo1_[KindCombo]->currentIndex());
    Refresh();
  });
  OnListClick(combo3_, [this] { model_.Separator.Index = combo3_->currentIndex(); });
  connect(commandOK_, &QPushButton::clicked, this, [this] {
    // When Ok returns false, the dialog stays open with the input as entered.
    if (model_.Ok()) accept();
  });
  connect(commandCancel_, &QPushButton::clicked, this, &QDialog::reject);
  Refresh();
}

void FrmSpecial::Refresh() {
  ShowDialogList(combo1_[RowCombo], model_.RowList);
  ShowDialogList(combo1_[KindCombo], model_.KindList);
  ShowDialogList(combo3_, model_.Separator);
  for (std::size_t i = 0; i < text1_.size(); ++i) ShowDialogText(text1_[i], model_.CalleeId[i]);
  ShowDialogText(text2_, model_.DataText);
  frame4_->setTitle(model_.Frame4Caption);
  frame2_->setVisible(model_.Frame2Visible);
  frame4_->setVisible(model_.Frame4Visible);
  // As high as the frame shown needs, and wide enough for the title to show whole. The size is
  // fixed, with the window's font and style settled first: a window that a window manager has
  // framed and that then shrank kept its old frame, with a strip of whatever lay behind it under
  // the buttons.
  RefitDialogSize(this);
}

// Returns false for every event, so nothing is swallowed; leaving either callee box lets the model
// check that box's text.
bool FrmSpecial::eventFilter(QObject* watched, QEvent* event) {
  if (IsFocusLeft(event)) {
    if (watched == text1_[0]) model_.CalleeIdLeft(0);
    if (watched == text1_[1]) model_.CalleeIdLeft(1);
  }
  return false;
}
