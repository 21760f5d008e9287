#include "settings/ui/FrmTestData.h"

#include "app/app_context.h"
#include "app/data_files.h"
#include "app/file_box.h"
#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_captions.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/main_file_dialogs.h"
#include "settings/test_data_files.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {
constexpr int kLabelGapTwips = 50;
constexpr int kRowTwips = 360;
constexpr int kBoxTwips = 600;
constexpr int kMargin = 10;

// The rows of the two columns: VHF 2..15 then 30 on the left, UHF 16..29 then 31 on the right.
int ColumnOf(int box) { return (box >= 16 && box <= 29) || box == 31 ? 1 : 0; }
int RowOf(int box) {
  if (box == 30 || box == 31) return 14;
  return box <= 15 ? box - 2 : box - 16;
}
}  // namespace

FrmTestData::FrmTestData(AppContext& ctx, FileDialogs* dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(ctx),
      ownDialogs_(dialogs == nullptr ? std::make_unique<MainFileDialogs>(this) : nullptr),
      dialogs_(dialogs == nullptr ? ownDialogs_.get() : dialogs),
      view_(ctx),
      frame_(new QGroupBox(this)),
      commandOK_(new QPushButton(this)),
      commandCancel_(new QPushButton(this)) {
  setObjectName(QStringLiteral("FrmTestData"));
  frame_->setObjectName(QStringLiteral("Frame1"));
  NameOKCancelButtons(commandOK_, commandCancel_);
  for (int i = 0; i < TestDataBoxCount; ++i) {
    auto* box = new QLineEdit(frame_);
    box->setObjectName(QStringLiteral("Text1_%1").arg(i));
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(TestDataView::MaxLength(i));
    SetupTextBox(box, HexDigitsUpper);
    auto* label = new QLabel(frame_);
    label->setObjectName(QStringLiteral("Label1_%1").arg(i));
    label->setText(view_.Label1[static_cast<std::size_t>(i)]);
    box->setVisible(TestDataView::IsBoxShown(i));
    label->setVisible(TestDataView::IsBoxShown(i));
    text1_[static_cast<std::size_t>(i)] = box;
    label1_[static_cast<std::size_t>(i)] = label;
  }
  for (int i = 0; i < 2; ++i) {
    command1_[static_cast<std::size_t>(i)] = new QPushButton(frame_);
    command1_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Command1_%1").arg(i));
    command1_[static_cast<std::size_t>(i)]->setAutoDefault(false);
  }
  commandCancel_->setAutoDefault(false);

  setWindowTitle(view_.Caption);
  command1_[0]->setText(view_.LoadCaption);
  command1_[1]->setText(view_.SaveCaption);
  SetOKCancelCaption(this, ctx_.Lang);
  LayOut();
  ShowTestData();

  // Tab order: down the VHF column, down the UHF column, then the buttons.
  QWidget* previous = nullptr;
  for (int i : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 30, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                29, 31}) {
    QWidget* box = text1_[static_cast<std::size_t>(i)];
    if (previous != nullptr) setTabOrder(previous, box);
    previous = box;
  }
  for (QWidget* w : {static_cast<QWidget*>(command1_[0]), static_cast<QWidget*>(command1_[1]),
                     static_cast<QWidget*>(commandOK_), static_cast<QWidget*>(commandCancel_)}) {
    setTabOrder(previous, w);
    previous = w;
  }

  connect(command1_[0], &QPushButton::clicked, this, &FrmTestData::LoadFile);
  connect(command1_[1], &QPushButton::clicked, this, &FrmTestData::SaveFile);
  connect(commandOK_, &QPushButton::clicked, this, &FrmTestData::StoreAndClose);
  connect(commandCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

FrmTestData::~FrmTestData() = default;

void FrmTestData::LayOut() {
  const int gap = TwipsToPixels(this, kLabelGapTwips);
  const int boxHeight = text1_[2]->sizeHint().height();
  const int pitch = std::max(TwipsToPixels(this, kRowTwips), boxHeight + 2);
  const int boxWidth = std::max(TwipsToPixels(this, kBoxTwips), text1_[2]->fontMetrics().horizontalAdvance(QStringLiteral("0FF")) + 16);
  std::array<int, 2> widest{};
  for (int i = 2; i < TestDataBoxCount; ++i) {
    QLabel* label = label1_[static_cast<std::size_t>(i)];
    label->adjustSize();
    widest[static_cast<std::size_t>(ColumnOf(i))] = std::max(widest[static_cast<std::size_t>(ColumnOf(i))], label->width());
  }
  // The boxes stand where the longest caption of their column ends, so nothing is cut off.
  const int inset = std::max(frame_->contentsMargins().left(), kMargin);
  const int top = std::max(frame_->contentsMargins().top(), QFontMetrics(frame_->font()).height()) + 4;
  const std::array<int, 2> boxLeft{inset + widest[0] + gap,
                                   inset + widest[0] + gap + boxWidth + TwipsToPixels(this, 400) + widest[1] + gap};
  for (int i = 0; i < TestDataBoxCount; ++i) {
    QLineEdit* box = text1_[static_cast<std::size_t>(i)];
    const int row = i < 2 ? 0 : RowOf(i);
    box->setGeometry(boxLeft[static_cast<std::size_t>(ColumnOf(i))], top + row * pitch, boxWidth, boxHeight);
    PlaceLabelBefore(label1_[static_cast<std::size_t>(i)], box, kLabelGapTwips);
  }
  const int frameWidth = std::max(boxLeft[1] + boxWidth + inset, TwipsToPixels(this, 8790) - 2 * kMargin);
  int buttonWidth = TwipsToPixels(this, 1100);
  for (QPushButton* b : {command1_[0], command1_[1], commandOK_, commandCancel_}) {
    buttonWidth = std::max(buttonWidth, b->sizeHint().width());
  }
  const int buttonHeight = std::max(TwipsToPixels(this, 375), commandOK_->sizeHint().height());
  const int buttonsTop = top + 15 * pitch + 6;
  command1_[1]->setGeometry(frameWidth - inset - buttonWidth, buttonsTop, buttonWidth, buttonHeight);
  command1_[0]->setGeometry(command1_[1]->x() - 8 - buttonWidth, buttonsTop, buttonWidth, buttonHeight);
  frame_->setGeometry(kMargin, kMargin, frameWidth, buttonsTop + buttonHeight + inset);
  const int okTop = frame_->geometry().bottom() + 1 + 8;
  commandCancel_->setGeometry(kMargin + frameWidth - buttonWidth, okTop, buttonWidth, buttonHeight);
  commandOK_->setGeometry(commandCancel_->x() - 8 - buttonWidth, okTop, buttonWidth, buttonHeight);
  setFixedSize(kMargin + frameWidth + kMargin, okTop + buttonHeight + kMargin);
}

void FrmTestData::ShowTestData() {
  for (int i = 0; i < TestDataBoxCount; ++i) text1_[static_cast<std::size_t>(i)]->setText(view_.BoxText(i));
}

bool FrmTestData::GetTestDataFromText() {
  std::array<QString, TestDataBoxCount> texts;
  for (int i = 0; i < TestDataBoxCount; ++i) texts[static_cast<std::size_t>(i)] = text1_[static_cast<std::size_t>(i)]->text();
  const std::optional<int> bad = view_.GetTestDataFromText(texts);
  if (!bad) return true;
  ctx_.Notify.Show(view_.BadBoxText(*bad), view_.Caption, Notifier::Icon::Exclamation, Notifier::Buttons::Ok);
  QLineEdit* box = text1_[static_cast<std::size_t>(*bad)];
  if (box->isVisible()) {
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
  }
  return false;
}

void FrmTestData::LoadFile() {
  const std::optional<QString> name = dialogs_->OpenFileName(TestDataFileBox(ctx_.Config, view_.Filter));
  if (!name) return;
  FactoryTestBytes buffer = view_.Buffer;
  if (ReadTestDataFile(ctx_.Config, *name, buffer) == TestFileRead::Damaged) {
    // What the boxes hold stays, so nothing typed is lost to a bad file.
    MakeFileErrorReport(ctx_.Notify, ctx_.Messages, ctx_.Lang.LangIndex, QString()).Show();
    return;
  }
  view_.Buffer = buffer;
  ShowTestData();
}

void FrmTestData::SaveFile() {
  if (!GetTestDataFromText()) return;
  const std::optional<QString> name = dialogs_->SaveFileName(ctx_.Config.TestDataPath, TestDataFileBox(ctx_.Config, view_.Filter));
  if (!name) return;
  if (!WriteTestDataFile(ctx_.Config, *name, view_.Buffer)) {
    MakeFileErrorReport(ctx_.Notify, ctx_.Messages, ctx_.Lang.LangIndex, QString()).Show();
  }
}

void FrmTestData::StoreAndClose() {
  if (!GetTestDataFromText()) return;
  view_.Store(ctx_.Config);
  accept();
}
