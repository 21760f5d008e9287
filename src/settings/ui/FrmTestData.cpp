/*
 * Lays out the test data dialog by hand, with fixed pixel geometry inside a group box, in two
 * columns of hexadecimal boxes. Each edit goes straight to TestDataModel through SetBoxText. Load,
 * Save and OK call the model and pass what it returns to ShowOutcome. Load redraws the boxes only
 * when it succeeded, and OK closes the dialog only then.
 */
#include "settings/ui/FrmTestData.h"

#include "app/app_context.h"
#include "app/data_files.h"
#include "app/file_box.h"
#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_captions.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/main_file_dialogs.h"
#include "app/ui/window_flags.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {
constexpr int kLabelGapTwips = 50;
constexpr int kRowTwips = 360;
constexpr int kBoxTwips = 600;
// Unlike the twips constants above, kMargin is in pixels: it is the outer margin and the least
// inset inside the frame.
constexpr int kMargin = 10;

// The rows of the two columns: VHF 2..15 then 30 on the left, UHF 16..29 then 31 on the right.
std::size_t ColumnOf(std::size_t box) { return (box >= 16 && box <= 29) || box == 31 ? 1 : 0; }
// Box 20 gives row 4 and box 30 gives row 14. LayOut puts boxes 0 and 1 at row 0 itself and never
// calls this for them, because box - 2 is unsigned.
int RowOf(std::size_t box) {
  if (box == 30 || box == 31) return 14;
  return static_cast<int>(box <= 15 ? box - 2 : box - 16);
}
// Tab order: down the VHF column, down the UHF column.
constexpr std::array<std::size_t, 30> kTabOrder{2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 30,
                                                16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31};
}  // namespace

FrmTestData::FrmTestData(AppContext& ctx, FileDialogs* dialogs, QWidget* parent)
    : QDialog(parent, FixedDialogFlags),
      ctx_(ctx),
      ownDialogs_(dialogs == nullptr ? std::make_unique<MainFileDialogs>(this) : nullptr),
      dialogs_(dialogs == nullptr ? ownDialogs_.get() : dialogs),
      model_(ctx),
      frame_(new QGroupBox(this)),
      commandOK_(new QPushButton(this)),
      commandCancel_(new QPushButton(this)) {
  setObjectName(QStringLiteral("FrmTestData"));
  frame_->setObjectName(QStringLiteral("Frame1"));
  NameOKCancelButtons(commandOK_, commandCancel_);
  for (std::size_t i = 0; i < text1_.size(); ++i) {
    auto* box = new QLineEdit(frame_);
    box->setObjectName(QStringLiteral("Text1_%1").arg(i));
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(TestDataModel::MaxLength(static_cast<int>(i)));
    SetupTextBox(box, HexDigitsUpper);
    auto* label = new QLabel(frame_);
    label->setObjectName(QStringLiteral("Label1_%1").arg(i));
    label->setText(model_.Label1[i]);
    label->setVisible(model_.Boxes[i].Visible);
    text1_[i] = box;
    label1_[i] = label;
  }
  for (std::size_t i = 0; i < command1_.size(); ++i) {
    command1_[i] = new QPushButton(frame_);
    command1_[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
    // These buttons are not auto-default, so focusing Load or Save does not make it the button
    // that Enter presses.
    command1_[i]->setAutoDefault(false);
  }
  commandCancel_->setAutoDefault(false);

  setWindowTitle(model_.Caption);
  command1_[0]->setText(model_.LoadCaption);
  command1_[1]->setText(model_.SaveCaption);
  SetOKCancelCaption(this, ctx_.Lang);
  LayOut();
  ShowModel();

  // Tab order: down the VHF column, down the UHF column, then the buttons.
  QWidget* previous = nullptr;
  for (const std::size_t i : kTabOrder) {
    QWidget* box = text1_[i];
    if (previous != nullptr) setTabOrder(previous, box);
    previous = box;
  }
  for (QWidget* w : {static_cast<QWidget*>(command1_[0]), static_cast<QWidget*>(command1_[1]),
                     static_cast<QWidget*>(commandOK_), static_cast<QWidget*>(commandCancel_)}) {
    setTabOrder(previous, w);
    previous = w;
  }

  for (std::size_t i = 0; i < text1_.size(); ++i) {
    // Every edit is handed to the model at once, so ReadBoxes and StoreBoxes check exactly what is
    // shown.
    connect(text1_[i], &QLineEdit::textChanged, this,
            [this, i](const QString& text) { model_.SetBoxText(static_cast<int>(i), text); });
  }
  connect(command1_[0], &QPushButton::clicked, this, &FrmTestData::LoadFile);
  connect(command1_[1], &QPushButton::clicked, this, &FrmTestData::SaveFile);
  connect(commandOK_, &QPushButton::clicked, this, &FrmTestData::StoreAndClose);
  connect(commandCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

FrmTestData::~FrmTestData() = default;

void FrmTestData::LayOut() {
  const int gap = TwipsToPixels(this, kLabelGapTwips);
  // Box 2 sets the height and width for all boxes. A row is at least two pixels taller than a box
  // so the boxes never touch, and a box is at least as wide as "0FF" plus 16 pixels.
  const int boxHeight = text1_[2]->sizeHint().height();
  const int pitch = std::max(TwipsToPixels(this, kRowTwips), boxHeight + 2);
  const int boxWidth = std::max(TwipsToPixels(this, kBoxTwips), text1_[2]->fontMetrics().horizontalAdvance(QStringLiteral("0FF")) + 16);
  std::array<int, 2> widest{};
  // The loop starts at 2, so labels 0 and 1 do not widen the left column.
  for (std::size_t i = 2; i < label1_.size(); ++i) {
    QLabel* label = label1_[i];
    label->adjustSize();
    widest[ColumnOf(i)] = std::max(widest[ColumnOf(i)], label->width());
  }
  // The boxes stand where the longest caption of their column ends, so nothing is cut off.
  const int inset = std::max(frame_->contentsMargins().left(), kMargin);
  // The rows start below the group box title, at the larger of the frame's top margin and one line
  // of its font, plus 4 pixels.
  const int top = std::max(frame_->contentsMargins().top(), QFontMetrics(frame_->font()).height()) + 4;
  // The right column starts after the left boxes, a 400-twip gap and the widest right-hand label.
  const std::array<int, 2> boxLeft{inset + widest[0] + gap,
                                   inset + widest[0] + gap + boxWidth + TwipsToPixels(this, 400) + widest[1] + gap};
  for (std::size_t i = 0; i < text1_.size(); ++i) {
    QLineEdit* box = text1_[i];
    // Boxes 0 and 1 take row 0 of the left column, the same place as box 2.
    const int row = i < 2 ? 0 : RowOf(i);
    box->setGeometry(boxLeft[ColumnOf(i)], top + row * pitch, boxWidth, boxHeight);
    PlaceLabelBefore(label1_[i], box, kLabelGapTwips);
  }
  const int frameWidth = std::max(boxLeft[1] + boxWidth + inset, TwipsToPixels(this, 8790) - 2 * kMargin);
  int buttonWidth = TwipsToPixels(this, 1100);
  for (QPushButton* b : {command1_[0], command1_[1], commandOK_, commandCancel_}) {
    buttonWidth = std::max(buttonWidth, b->sizeHint().width());
  }
  const int buttonHeight = std::max(TwipsToPixels(this, 375), commandOK_->sizeHint().height());
  const int buttonsTop = top + 15 * pitch + 6;
  // Save is right-aligned in the frame with Load 8 pixels to its left; OK and Cancel repeat this
  // pattern below the frame.
  command1_[1]->setGeometry(frameWidth - inset - buttonWidth, buttonsTop, buttonWidth, buttonHeight);
  command1_[0]->setGeometry(command1_[1]->x() - 8 - buttonWidth, buttonsTop, buttonWidth, buttonHeight);
  frame_->setGeometry(kMargin, kMargin, frameWidth, buttonsTop + buttonHeight + inset);
  // bottom() is the frame's last pixel row, so +1 is the first row below it, followed by an
  // 8-pixel gap.
  const int okTop = frame_->geometry().bottom() + 1 + 8;
  commandCancel_->setGeometry(kMargin + frameWidth - buttonWidth, okTop, buttonWidth, buttonHeight);
  commandOK_->setGeometry(commandCancel_->x() - 8 - buttonWidth, okTop, buttonWidth, buttonHeight);
  setFixedSize(kMargin + frameWidth + kMargin, okTop + buttonHeight + kMargin);
}

void FrmTestData::ShowModel() {
  for (std::size_t i = 0; i < text1_.size(); ++i) ShowDialogText(text1_[i], model_.Boxes[i]);
}

bool FrmTestData::ShowOutcome(const TestDataOutcome& outcome) {
  switch (outcome.What) {
    case TestDataOutcome::Kind::Done:
      return true;
    case TestDataOutcome::Kind::BadBox: {
      ctx_.Notify.Show(model_.BadBoxText(outcome.Box), model_.Caption, Notifier::Icon::Exclamation,
                       Notifier::Buttons::Ok);
      QLineEdit* box = text1_[static_cast<std::size_t>(outcome.Box)];
      // A hidden box cannot take focus, so it is only named in the message.
      if (box->isVisible()) {
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
      }
      return false;
    }
    case TestDataOutcome::Kind::FileError:
      MakeFileErrorReport(ctx_.Notify, ctx_.Messages, ctx_.Lang, QString()).Show(outcome.File);
      return false;
  }
  // This is reached only for a value outside the three kinds, and it counts as not done.
  return false;
}

void FrmTestData::LoadFile() {
  const std::optional<QString> name = dialogs_->OpenFileName(TestDataFileBox(ctx_.Config, model_.Filter));
  if (!name) return;
  if (ShowOutcome(model_.Load(ctx_.Config, *name))) ShowModel();
}

void FrmTestData::SaveFile() {
  // The boxes are checked before the save box opens, so a bad box stops Save without asking for a
  // file name.
  if (!ShowOutcome(model_.ReadBoxes())) return;
  const std::optional<QString> name = dialogs_->SaveFileName(ctx_.Config.TestDataPath, TestDataFileBox(ctx_.Config, model_.Filter));
  if (!name) return;
  ShowOutcome(model_.Save(ctx_.Config, *name));
}

void FrmTestData::StoreAndClose() {
  // On a bad box or a file error the dialog stays open with the user's text.
  if (ShowOutcome(model_.StoreBoxes(ctx_.Config))) accept();
}
