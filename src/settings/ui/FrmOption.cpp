#include "settings/ui/FrmOption.h"

#include "app/app_context.h"
#include "app/ui/combo_adapter.h"
#include "app/ui/dialog_kit.h"
#include "settings/ui/form_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Labels end this far before their control in this dialog.
constexpr int kLabelGapTwips = 30;

// The lists in the three columns of the dialog, top to bottom.
constexpr int kColumnA[] = {0, 3, 4, 5, 1, 2, 22, 23, 11, 13};
constexpr int kColumnB[] = {6, 7, 8, 9, 10, 14, 15, 16, 24};
constexpr int kColumnC[] = {17, 19, 20, 21, 25, 26, 27};

void SetTextKeepingCursor(QLineEdit* box, const QString& text) {
  if (box->text() != text) box->setText(text);
}

}  // namespace

FrmOption::FrmOption(AppContext& ctx, QWidget* parent)
    : QDialog(parent, FixedDialogFlags),
      ctx_(ctx),
      view_(ctx),
      check2_(new QCheckBox(this)),
      text2_(new QLineEdit(this)),
      label2_(new QLabel(this)),
      label3_(new QLabel(this)),
      commandOK_(new QPushButton(this)),
      commandCancel_(new QPushButton(this)) {
  SetupSettingsDialog(this, QStringLiteral("FrmOption"), view_.Caption(), ctx_.Lang, commandOK_, commandCancel_,
                      [this] { view_.StoreInto(ctx_.Config); });
  for (int i = 0; i < OptionView::ListCount; ++i) {
    auto [list, label] = NewLabelledList(this, i, view_.Label1(i), 0);
    combo1_[static_cast<std::size_t>(i)] = list;
    label1_[static_cast<std::size_t>(i)] = label;
  }
  for (int i = 0; i < OptionView::CheckCount; ++i) {
    auto* check = new QCheckBox(view_.Check1Caption(i), this);
    check->setObjectName(QStringLiteral("Check1_%1").arg(i));
    check1_[static_cast<std::size_t>(i)] = check;
  }
  for (int i = 0; i < OptionView::PowerOnBoxCount; ++i) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Text1_%1").arg(i));
    box->setMaxLength(1);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 8);
    text1_[static_cast<std::size_t>(i)] = box;
  }
  for (int i = 0; i < 2; ++i) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Text4_%1").arg(i));
    // A stored frequency above 9999 Hz shows with five digits and is kept as shown.
    box->setMaxLength(std::max<int>(OptionView::ScramblerDigits, static_cast<int>(view_.Text4(i).size())));
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    text4_[static_cast<std::size_t>(i)] = box;
    label5_[static_cast<std::size_t>(i)] = new QLabel(view_.Label5(i), this);
    label5_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Label5_%1").arg(i));
  }
  check2_->setObjectName(QStringLiteral("Check2"));
  check2_->setText(view_.Check2Caption());
  text2_->setObjectName(QStringLiteral("Text2"));
  text2_->setMaxLength(OptionView::PasswordLength);
  // The password is a secret: the box never shows it as typed.
  text2_->setEchoMode(QLineEdit::Password);
  text2_->setFixedWidth(text2_->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setText(view_.Label2());
  label3_->setObjectName(QStringLiteral("Label3"));
  label3_->setText(view_.Label3());
  BuildLayout();
  BindControls();
  Refresh();
}

void FrmOption::BuildLayout() {
  const int gap = TwipsToPixels(this, kLabelGapTwips);
  auto* grid = NewLabelGrid(gap);
  auto addColumn = [&](const auto& lists, int column) {
    int row = 0;
    for (int i : lists) {
      QWidget* control = combo1_[static_cast<std::size_t>(i)];
      if (i == OptionView::DisplayModeList) {
        // The detail list stands beside the display mode list, in the same row.
        auto* pair = new QWidget(this);
        auto* pairLayout = new QHBoxLayout(pair);
        pairLayout->setContentsMargins(0, 0, 0, 0);
        pairLayout->addWidget(combo1_[OptionView::DisplayModeList]);
        pairLayout->addWidget(combo1_[OptionView::DisplayDetailList]);
        pairLayout->addStretch(1);
        // Its place is kept while it is hidden, so the window keeps one width as the display
        // mode shows or hides it.
        QSizePolicy detailPolicy = combo1_[OptionView::DisplayDetailList]->sizePolicy();
        detailPolicy.setRetainSizeWhenHidden(true);
        combo1_[OptionView::DisplayDetailList]->setSizePolicy(detailPolicy);
        control = pair;
      }
      AddLabelledRow(grid, row++, column, label1_[static_cast<std::size_t>(i)], control);
    }
    return row;
  };
  addColumn(kColumnA, 0);
  addColumn(kColumnB, 1);
  int row = addColumn(kColumnC, 2);
  for (int i = 0; i < 2; ++i) AddLabelledRow(grid, row++, 2, label5_[static_cast<std::size_t>(i)], text4_[static_cast<std::size_t>(i)]);
  label1_[OptionView::DisplayDetailList]->hide();

  auto* checks = new QHBoxLayout;
  for (int i = 0; i < OptionView::CheckCount; ++i) {
    if (OptionView::Check1Visible(i)) {
      checks->addWidget(check1_[static_cast<std::size_t>(i)]);
    } else {
      check1_[static_cast<std::size_t>(i)]->hide();
    }
  }
  checks->addStretch(1);

  auto* password = new QHBoxLayout;
  password->setSpacing(gap);
  password->addWidget(check2_);
  password->addSpacing(TwipsToPixels(this, 300));
  password->addWidget(label3_);
  password->addWidget(text2_);
  password->addStretch(1);

  auto* powerOn = new QHBoxLayout;
  powerOn->setSpacing(2);
  powerOn->addWidget(label2_);
  powerOn->addSpacing(gap - 2);
  for (int i = 0; i < OptionView::PowerOnBoxCount; ++i) {
    if (OptionView::Text1Visible(i)) {
      powerOn->addWidget(text1_[static_cast<std::size_t>(i)]);
    } else {
      text1_[static_cast<std::size_t>(i)]->hide();
    }
  }
  powerOn->addStretch(1);

  combo1_[12]->hide();
  label1_[12]->hide();

  auto* space = new QVBoxLayout;
  space->addSpacing(TwipsToPixels(this, 120));
  SetDialogLayout(this, {grid, space, checks, password, powerOn}, commandOK_, commandCancel_);
}

void FrmOption::BindControls() {
  for (int i = 0; i < OptionView::ListCount; ++i) {
    QComboBox* list = combo1_[static_cast<std::size_t>(i)];
    OnListClick(list, [this, i, list] {
      view_.ClickCombo1(i, list->currentIndex());
      Refresh();
    });
  }
  for (int i = 0; i < OptionView::CheckCount; ++i) {
    BindCheck(check1_[static_cast<std::size_t>(i)], [this, i](bool ticked) {
      view_.ClickCheck1(i, ticked);
      Refresh();
    });
  }
  BindCheck(check2_, [this](bool ticked) {
    view_.ClickCheck2(ticked);
    Refresh();
  });

  SetupTextBox(text2_, DigitsOnly);
  connect(text2_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!view_.SetText2(text)) SetTextKeepingCursor(text2_, view_.Text2());
  });
  for (int i = 0; i < 2; ++i) {
    QLineEdit* box = text4_[static_cast<std::size_t>(i)];
    SetupTextBox(box, DigitsOnly);
    connect(box, &QLineEdit::textEdited, this, [this, i, box](const QString& text) {
      if (!view_.SetText4(i, text)) SetTextKeepingCursor(box, view_.Text4(i));
    });
  }
  for (int i = 0; i < OptionView::PowerOnBoxCount; ++i) {
    QLineEdit* box = text1_[static_cast<std::size_t>(i)];
    TextBoxRules rules;
    // Code-page characters beyond ASCII are the power-on rule's to judge, not the common one's.
    rules.DropAbove127 = false;
    rules.Filter = [this](const QLineEdit&, QChar ch) { return view_.PowerOnCharTaken(ch) ? ch : QChar(); };
    SetupTextBox(box, rules);
    connect(box, &QLineEdit::textEdited, this, [this, i, box](const QString& text) {
      if (!view_.SetText1(i, text)) {
        SetTextKeepingCursor(box, view_.Text1(i));
        return;
      }
      // Typing a text fills the boxes one after the other.
      if (!text.isEmpty() && PowerOnCharMovesOn(text.at(0))) {
        QTimer::singleShot(0, box, [box = QPointer<QLineEdit>(box)] {
          if (box != nullptr && box->hasFocus()) MoveFocusOn(box);
        });
      }
    });
  }
}

void FrmOption::Refresh() {
  for (int i = 0; i < OptionView::ListCount; ++i) ShowComboList(combo1_[static_cast<std::size_t>(i)], view_.Combo1(i));
  combo1_[OptionView::DisplayDetailList]->setVisible(view_.Combo1Visible(OptionView::DisplayDetailList));
  for (int i = 0; i < OptionView::CheckCount; ++i) {
    QCheckBox* check = check1_[static_cast<std::size_t>(i)];
    const QSignalBlocker blocker(check);
    check->setChecked(view_.Check1(i) == 1);
  }
  {
    const QSignalBlocker blocker(check2_);
    check2_->setChecked(view_.Check2() == 1);
  }
  label3_->setVisible(view_.PasswordVisible());
  text2_->setVisible(view_.PasswordVisible());
  SetTextKeepingCursor(text2_, view_.Text2());
  for (int i = 0; i < 2; ++i) SetTextKeepingCursor(text4_[static_cast<std::size_t>(i)], view_.Text4(i));
  for (int i = 0; i < OptionView::PowerOnBoxCount; ++i) SetTextKeepingCursor(text1_[static_cast<std::size_t>(i)], view_.Text1(i));
}
