/*
 * Builds the option dialog on an OptionModel: labelled lists in three columns, setting check
 * boxes, the power-on password check and box, a row of one-character power-on boxes and the
 * scrambler number boxes. The constructor creates the controls, BuildLayout places them,
 * BindControls wires them, and ShowModel fills them, in that order. Every handler passes the
 * change to the model and either repaints all controls with ShowModel or, when the model refuses a
 * text, puts the model's text back into that box. The store callback writes the model into
 * ctx_.Config.
 */
#include "settings/ui/FrmOption.h"

#include "app/app_context.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/window_flags.h"
#include "settings/ui/form_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>

namespace {

// Labels end this far before their control in this dialog.
constexpr int kLabelGapTwips = 30;

}  // namespace

FrmOption::FrmOption(AppContext& ctx, QWidget* parent)
    : QDialog(parent, FixedDialogFlags),
      ctx_(ctx),
      model_(ctx),
      check2_(new QCheckBox(this)),
      text2_(new QLineEdit(this)),
      label2_(new QLabel(this)),
      label3_(new QLabel(this)),
      commandOK_(new QPushButton(this)),
      commandCancel_(new QPushButton(this)) {
  SetupSettingsDialog(this, QStringLiteral("FrmOption"), model_.Caption(), ctx_.Lang, commandOK_, commandCancel_,
                      [this] { model_.StoreInto(ctx_.Config); });
  for (std::size_t i = 0; i < combo1_.size(); ++i) {
    const int n = static_cast<int>(i);
    // NewLabelledList returns the list and its label as a pair, unpacked into the two arrays at
    // the same index.
    std::tie(combo1_[i], label1_[i]) = NewLabelledList(this, n, model_.Label1(n), 0);
  }
  for (std::size_t i = 0; i < check1_.size(); ++i) {
    const int n = static_cast<int>(i);
    check1_[i] = new QCheckBox(model_.Check1Caption(n), this);
    check1_[i]->setObjectName(QStringLiteral("Check1_%1").arg(n));
  }
  for (std::size_t i = 0; i < text1_.size(); ++i) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Text1_%1").arg(i));
    // Each power-on box holds one character; the width of "WW" plus 8 fits a wide character.
    box->setMaxLength(1);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 8);
    text1_[i] = box;
  }
  for (std::size_t i = 0; i < text4_.size(); ++i) {
    const int n = static_cast<int>(i);
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Text4_%1").arg(n));
    // The model sets each scrambler box's maximum length, and the width fits six digits.
    box->setMaxLength(model_.Text4MaxLength(n));
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    text4_[i] = box;
    label5_[i] = new QLabel(model_.Label5(n), this);
    label5_[i]->setObjectName(QStringLiteral("Label5_%1").arg(n));
  }
  check2_->setObjectName(QStringLiteral("Check2"));
  check2_->setText(model_.Check2Caption());
  text2_->setObjectName(QStringLiteral("Text2"));
  // The box cannot take more than the model's PasswordLength characters.
  text2_->setMaxLength(OptionModel::PasswordLength);
  // The password is a secret: the box never shows it as typed.
  text2_->setEchoMode(QLineEdit::Password);
  text2_->setFixedWidth(text2_->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setText(model_.Label2());
  label3_->setObjectName(QStringLiteral("Label3"));
  label3_->setText(model_.Label3());
  BuildLayout();
  BindControls();
  ShowModel();
}

void FrmOption::BuildLayout() {
  const int gap = TwipsToPixels(this, kLabelGapTwips);
  auto* grid = NewLabelGrid(gap);
  // Each column's lists top to bottom, as their rows place them.
  auto addColumn = [&](OptionColumn column, int gridColumn) {
    int row = 0;
    // OptionListAt gives the list index at that row of the column, or a negative value once the
    // column ends; row grows in the AddLabelledRow call, so each pass asks for the next row.
    for (int at = OptionListAt(column, row); at >= 0; at = OptionListAt(column, row)) {
      const auto i = static_cast<std::size_t>(at);
      QWidget* control = combo1_[i];
      // The display mode row holds both lists side by side under the display mode list's label.
      if (i == OptionModel::DisplayModeList) {
        // The detail list stands beside the display mode list, in the same row.
        auto* pair = new QWidget(this);
        auto* pairLayout = new QHBoxLayout(pair);
        pairLayout->setContentsMargins(0, 0, 0, 0);
        pairLayout->addWidget(combo1_[OptionModel::DisplayModeList]);
        pairLayout->addWidget(combo1_[OptionModel::DisplayDetailList]);
        pairLayout->addStretch(1);
        // Its place is kept while it is hidden, so the window keeps one width as the display
        // mode shows or hides it.
        QSizePolicy detailPolicy = combo1_[OptionModel::DisplayDetailList]->sizePolicy();
        detailPolicy.setRetainSizeWhenHidden(true);
        combo1_[OptionModel::DisplayDetailList]->setSizePolicy(detailPolicy);
        control = pair;
      }
      AddLabelledRow(grid, row++, gridColumn, label1_[i], control);
    }
    return row;
  };
  addColumn(OptionColumn::A, 0);
  addColumn(OptionColumn::B, 1);
  // Column C's row count is kept so the scrambler boxes continue below its lists in the same grid
  // column.
  int row = addColumn(OptionColumn::C, 2);
  for (std::size_t i = 0; i < text4_.size(); ++i) AddLabelledRow(grid, row++, 2, label5_[i], text4_[i]);
  // The detail list has no label of its own; a list never shown (the ARTS alarm) hides its label.
  for (std::size_t i = 0; i < label1_.size(); ++i) {
    const OptionColumn column = OptionLists[i].Place.Column;
    if (column == OptionColumn::BesideDisplayMode || column == OptionColumn::NotShown) label1_[i]->hide();
  }

  auto* checks = new QHBoxLayout;
  for (std::size_t i = 0; i < check1_.size(); ++i) {
    // Visibility is read once at build time; a check box the model hides then never enters the
    // layout.
    if (model_.Check1(static_cast<int>(i)).Visible) checks->addWidget(check1_[i]);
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
  for (std::size_t i = 0; i < text1_.size(); ++i) {
    // As with the check boxes, only power-on boxes visible when the layout is built are added.
    if (model_.Text1(static_cast<int>(i)).Visible) powerOn->addWidget(text1_[i]);
  }
  powerOn->addStretch(1);

  // A gap of 120 twips between the list grid and the check boxes.
  auto* space = new QVBoxLayout;
  space->addSpacing(TwipsToPixels(this, 120));
  SetDialogLayout(this, {grid, space, checks, password, powerOn}, commandOK_, commandCancel_);
}

void FrmOption::BindControls() {
  for (std::size_t i = 0; i < combo1_.size(); ++i) {
    QComboBox* list = combo1_[i];
    // n and list are captured by value, so each handler knows its own list after the loop ends.
    OnListClick(list, [this, n = static_cast<int>(i), list] {
      model_.ChooseSetting(n, list->currentIndex());
      ShowModel();
    });
  }
  for (std::size_t i = 0; i < check1_.size(); ++i) {
    BindCheck(check1_[i], [this, n = static_cast<int>(i)](bool ticked) {
      // Repaints everything, since one tick can change what other controls show or allow.
      model_.TickSetting(n, ticked);
      ShowModel();
    });
  }
  BindCheck(check2_, [this](bool ticked) {
    model_.TickPowerOnPassword(ticked);
    ShowModel();
  });

  // A text the model refuses is put back to what it holds.
  SetupTextBox(text2_, DigitsOnly);
  connect(text2_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // A refused password puts the box back to the model's text, so box and model never differ.
    if (!model_.SetPowerOnPassword(text)) ShowDialogText(text2_, model_.Text2());
  });
  for (std::size_t i = 0; i < text4_.size(); ++i) {
    QLineEdit* box = text4_[i];
    SetupTextBox(box, DigitsOnly);
    connect(box, &QLineEdit::textEdited, this, [this, n = static_cast<int>(i), box](const QString& text) {
      if (!model_.SetScramblerText(n, text)) ShowDialogText(box, model_.Text4(n));
    });
  }
  for (std::size_t i = 0; i < text1_.size(); ++i) {
    QLineEdit* box = text1_[i];
    TextBoxRules rules;
    // Code-page characters beyond ASCII are the power-on rule's to judge, not the common one's.
    rules.DropAbove127 = false;
    rules.Filter = [this](const QLineEdit&, QChar ch) { return model_.PowerOnCharTaken(ch) ? ch : QChar(); };
    SetupTextBox(box, rules);
    connect(box, &QLineEdit::textEdited, this, [this, n = static_cast<int>(i), box](const QString& text) {
      // A refused character restores the model's text, and the focus stays in this box.
      if (!model_.SetPowerOnText(n, text)) {
        ShowDialogText(box, model_.Text1(n));
        return;
      }
      // Typing a text fills the boxes one after the other.
      if (!text.isEmpty() && PowerOnCharMovesOn(text.at(0))) {
        // The move waits until the edit has finished in the event loop; QPointer covers a box
        // deleted first, and hasFocus stops a box that has lost the focus from moving it.
        QTimer::singleShot(0, box, [box = QPointer<QLineEdit>(box)] {
          if (box != nullptr && box->hasFocus()) MoveFocusOn(box);
        });
      }
    });
  }
}

void FrmOption::ShowModel() {
  for (std::size_t i = 0; i < combo1_.size(); ++i) ShowDialogList(combo1_[i], model_.Combo1(static_cast<int>(i)));
  for (std::size_t i = 0; i < check1_.size(); ++i) ShowDialogCheck(check1_[i], model_.Check1(static_cast<int>(i)));
  ShowDialogCheck(check2_, model_.Check2());
  // The password's label shows with its box.
  label3_->setVisible(model_.Text2().Visible);
  ShowDialogText(text2_, model_.Text2());
  for (std::size_t i = 0; i < text4_.size(); ++i) ShowDialogText(text4_[i], model_.Text4(static_cast<int>(i)));
  // Called after every change, so each control always matches the model, not only the one that
  // changed.
  for (std::size_t i = 0; i < text1_.size(); ++i) ShowDialogText(text1_[i], model_.Text1(static_cast<int>(i)));
}
