/*
 * Builds the read-only embedded-information dialog: the constructor creates the controls, with
 * boxes 8..11 and labels 10..13 inside the dealer frame and a multi-line box in place of box 4. It
 * then sets captions, lays everything out by hand in pixels, and fills the values from
 * EmbeddedInfoModel. The order matters, because LayOut measures label size hints and needs the
 * captions set first. Close accepts the dialog; Help is created but hidden.
 */
#include "settings/ui/FrmEMG.h"

#include "app/app_context.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/window_flags.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {
// kLabelGapTwips is converted to pixels where it is used; kMargin and kRowGap are already pixels.
constexpr int kLabelGapTwips = 50;  // each label ends this far before its box
constexpr int kMargin = 12;
constexpr int kRowGap = 5;
}  // namespace

FrmEMG::FrmEMG(const AppContext& ctx, QWidget* parent)
    : QDialog(parent, FixedDialogFlags),
      ctx_(ctx),
      model_(ctx),
      reason_(new QPlainTextEdit(this)),
      label2_(new QLabel(this)),
      frame1_(new QGroupBox(this)),
      commandClose_(new QPushButton(this)),
      commandHelp_(new QPushButton(this)) {
  setObjectName(QStringLiteral("FrmEMG"));
  frame1_->setObjectName(QStringLiteral("Frame1"));
  label2_->setObjectName(QStringLiteral("Label2"));
  for (std::size_t i = 0; i < text1_.size(); ++i) {
    // Slot 4 stays null and reason_ takes the name Text1_4 instead, so every loop over text1_ must
    // skip the null, as ShowByData does.
    if (i == 4) continue;
    // Boxes 8..11 are children of the frame, so LayOut gives their geometry in frame coordinates.
    QWidget* owner = i >= 8 ? static_cast<QWidget*>(frame1_) : this;
    text1_[i] = new QLineEdit(owner);
    text1_[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
  }
  reason_->setObjectName(QStringLiteral("Text1_4"));
  for (std::size_t i = 0; i < combo1_.size(); ++i) {
    combo1_[i] = new QComboBox(this);
    combo1_[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
  }
  for (std::size_t i = 0; i < label1_.size(); ++i) {
    // Labels 10..13 go into the frame with boxes 8..11; LayOut pairs label i+2 with box i.
    label1_[i] = new QLabel(i >= 10 ? static_cast<QWidget*>(frame1_) : this);
    label1_[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
  }
  commandClose_->setObjectName(QStringLiteral("CommandClose"));
  commandHelp_->setObjectName(QStringLiteral("CommandHelp"));
  // LayOut still gives it a place left of Close, so showing it needs no layout change.
  commandHelp_->setVisible(false);  // no help file in this configuration
  commandClose_->setDefault(true);
  connect(commandClose_, &QPushButton::clicked, this, &QDialog::accept);

  // Captions first, since LayOut sizes from the labels' text; values last.
  ShowCaptionByLanguage();
  LayOut();
  ShowByData();
}

void FrmEMG::ShowCaptionByLanguage() {
  setWindowTitle(model_.Caption);
  frame1_->setTitle(model_.FrameCaption);
  label2_->setText(model_.Label2);
  for (std::size_t i = 0; i < label1_.size(); ++i) label1_[i]->setText(model_.Label1[i]);
  // The version box has the window's colour.
  text1_[5]->setStyleSheet(QStringLiteral("QLineEdit { background: palette(window); }"));
  commandClose_->setText(model_.CloseCaption);
  commandHelp_->setText(model_.HelpCaption);
}

void FrmEMG::LayOut() {
  const int gap = TwipsToPixels(this, kLabelGapTwips);
  const int rowHeight = text1_[0]->sizeHint().height();
  // Twenty '0' widths or 180 pixels, whichever is larger: with a 7-pixel '0', 140 gives way to
  // 180.
  const int boxWidth = std::max(text1_[0]->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 20, 180);
  auto widest = [](std::initializer_list<QLabel*> labels) {
    int w = 0;
    for (QLabel* l : labels) w = std::max(w, l->sizeHint().width());
    return w;
  };
  const QMargins frameMargins = frame1_->contentsMargins();
  const int frameInset = std::max(frameMargins.left(), 8);
  // One left edge for every box and list, wide enough for the longest caption inside or
  // outside the frame, so nothing is cut off in either language.
  const int outside = widest({label2_, label1_[0], label1_[1], label1_[2], label1_[3], label1_[4], label1_[5],
                              label1_[6], label1_[7], label1_[8], label1_[9]});
  const int inside = widest({label1_[10], label1_[11], label1_[12], label1_[13]});
  // The frame starts at kMargin and its boxes sit kMargin in from boxLeft, so inside labels need
  // the frame inset plus that margin; with outside 120, inset 8 and inside 100, both give 120 and
  // boxLeft is 12 + 120 + gap.
  const int boxLeft = kMargin + std::max(outside, frameInset + inside + kMargin) + gap;

  int y = kMargin;
  // Places one control at the running y, its label before it, and moves y down by the height plus
  // kRowGap.
  auto row = [&](QWidget* control, QLabel* label, int height) {
    control->setGeometry(boxLeft, y, boxWidth, height);
    if (label != nullptr) PlaceLabelBefore(label, control, kLabelGapTwips);
    y += height + kRowGap;
  };
  // Rows follow the screen order, not the index order of boxes and labels.
  row(text1_[0], label2_, rowHeight);
  row(text1_[6], label1_[0], rowHeight);
  row(text1_[7], label1_[9], rowHeight);
  const int comboHeight = std::max(rowHeight, combo1_[EmbeddedInfoModel::ModelList]->sizeHint().height());
  row(combo1_[EmbeddedInfoModel::ModelList], label1_[1], comboHeight);
  row(combo1_[EmbeddedInfoModel::BandList], label1_[2], comboHeight);
  row(text1_[1], label1_[3], rowHeight);
  row(text1_[2], label1_[4], rowHeight);
  row(text1_[3], label1_[5], rowHeight);
  row(text1_[5], label1_[8], rowHeight);
  // The repair reason: 96 characters over a few lines, its two labels one below the other.
  const int reasonTop = y;
  // About four text lines tall, plus 10 pixels for the frame and padding.
  row(reason_, nullptr, reason_->fontMetrics().lineSpacing() * 4 + 10);
  // Labels 6 and 7 both stand left of the reason box; i - 6 stacks the second one label-height
  // plus 2 below the first.
  for (int i : {6, 7}) {
    QLabel* l = label1_[static_cast<std::size_t>(i)];
    l->adjustSize();
    l->move(boxLeft - gap - l->width(), reasonTop + 2 + (i - 6) * (l->height() + 2));
  }

  // The dealer frame: its boxes share the left edge of the boxes above.
  const int frameTop = y + kRowGap;
  // Room for the frame title: the frame's top margin, or the font height plus 4 if that is larger.
  const int frameTitle = std::max(frameMargins.top(), QFontMetrics(frame1_->font()).height() + 4);
  int fy = frameTitle;
  for (std::size_t i = 8; i <= 11; ++i) {
    // Subtracting kMargin, the frame's own left edge, lines these boxes up with the boxes above.
    text1_[i]->setGeometry(boxLeft - kMargin, fy, boxWidth, rowHeight);
    PlaceLabelBefore(label1_[i + 2], text1_[i], kLabelGapTwips);
    fy += rowHeight + kRowGap;
  }
  const int frameWidth = boxLeft - kMargin + boxWidth + kMargin;
  // fy already includes the last row's gap; at least 6 more pixels close the frame at the bottom.
  frame1_->setGeometry(kMargin, frameTop, frameWidth, fy + std::max(frameMargins.bottom(), 6));

  // Buttons are at least 90 pixels wide, taller or wider if their caption needs it.
  const QSize button = commandClose_->sizeHint().expandedTo(QSize(90, 0));
  const int buttonsTop = frame1_->geometry().bottom() + 1 + 2 * kRowGap;
  const int width = kMargin + frameWidth + kMargin;
  commandClose_->setGeometry(width - kMargin - button.width(), buttonsTop, button.width(), button.height());
  commandHelp_->setGeometry(commandClose_->x() - 6 - button.width(), buttonsTop, button.width(), button.height());
  setFixedSize(width, buttonsTop + button.height() + kMargin);
}

void FrmEMG::ShowByData() {
  // The model builds every control's text and list state from the configuration's embedded info
  // and the model display name.
  model_.ShowByData(ctx_.Config.EmbeddedInfo, ctx_.ModelDisplayName);
  for (std::size_t i = 0; i < combo1_.size(); ++i) ShowDialogList(combo1_[i], model_.Combo1[i]);
  for (std::size_t i = 0; i < text1_.size(); ++i) {
    if (text1_[i] != nullptr) {
      ShowDialogText(text1_[i], model_.Text1[i]);
      // Puts the cursor at the start so a text longer than its box shows its beginning.
      text1_[i]->setCursorPosition(0);
    }
  }
  // The repair reason takes several lines.
  ShowDialogText(reason_, model_.Text1[4]);
}
