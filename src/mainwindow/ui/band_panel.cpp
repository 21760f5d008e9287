/*
 * Builds the Frame1 group box's combo boxes, labels and check boxes at fixed twip positions, fills
 * their texts and items from the language and band data, and moves values between them and the set
 * PanelSet picks from the configuration. ShowSet writes that set into the controls with signals
 * blocked and filling_ raised, then stores every control back through the same handlers a user's
 * change runs.
 */
#include "mainwindow/ui/band_panel.h"

#include "app/app_context.h"
#include "app/ui/combo_adapter.h"
#include "mainwindow/panel_mapping.h"
#include "mainwindow/ui/main_grids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace {

// Design positions in twips inside the frame.
constexpr int FrameWidth = 8775;
constexpr int FrameHeight = 3495;
constexpr int LeftColumnX = 1800;
constexpr int RightColumnX = 3360;
constexpr int ListWidth = 1455;
constexpr int CheckColumnX = 5640;
constexpr int CheckWidth = 2900;
constexpr int LabelGap = 50;
constexpr int LabelWidth = 1700;
constexpr int RowHeight = 300;
constexpr std::array<int, 4> PairRowsY = {600, 960, 1320, 1680};
constexpr std::array<int, 3> SingleRowsY = {2160, 2520, 2880};
// The visible check boxes from the top, then the hidden ones below them.
constexpr std::array<int, 9> CheckOrder = {0, 1, 2, 3, 7, 4, 5, 6, 8};

int T(int twips) { return MainGrids::Twips(twips); }

}  // namespace

BandPanel::BandPanel(AppContext& ctx, QWidget* parent) : QGroupBox(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("Frame1"));
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
  resize(T(FrameWidth), T(FrameHeight));

  for (int i = 0; i < PanelListCount; ++i) {
    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("Combo2_%1").arg(i));
    box->setEditable(false);
    // Lists 0..7 alternate columns in four paired rows (list 5: right column, PairRowsY[2] =
    // 1320); lists 8..10 take the single rows in the left column, and a later list sits 360 twips
    // below the last (3240).
    const int x = i < 8 ? (i % 2 == 0 ? LeftColumnX : RightColumnX) : LeftColumnX;
    const int y = i < 8 ? PairRowsY[static_cast<std::size_t>(i / 2)]
                        : (i < 11 ? SingleRowsY[static_cast<std::size_t>(i - 8)] : SingleRowsY[2] + 360);
    // The height comes from the box's size hint; PlaceLabels copies it to the labels.
    box->setGeometry(T(x), T(y), T(ListWidth), box->sizeHint().height());
    box->setVisible(PanelListVisible(i));
    connect(box, &QComboBox::currentIndexChanged, this, [this, i] { Combo2Click(i); });
    Combo2[static_cast<std::size_t>(i)] = box;
  }
  for (int i = 0; i < PanelLabelCount; ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Label1_%1").arg(i));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Label 4 is created but kept hidden.
    label->setVisible(i != 4);
    Label1[static_cast<std::size_t>(i)] = label;
  }
  for (int i = 0; i < 2; ++i) {
    auto* label = new QLabel(i == 0 ? QStringLiteral("Left") : QStringLiteral("Right"), this);
    label->setObjectName(QStringLiteral("Label2_%1").arg(i));
    label->setAlignment(Qt::AlignCenter);
    // The column heads sit 330 twips above the first paired row.
    label->setGeometry(T(i == 0 ? LeftColumnX : RightColumnX), T(PairRowsY[0] - 330), T(ListWidth), T(RowHeight));
    Label2[static_cast<std::size_t>(i)] = label;
  }
  for (int slot = 0; slot < PanelCheckCount; ++slot) {
    const int i = CheckOrder[static_cast<std::size_t>(slot)];
    auto* check = new QCheckBox(this);
    check->setObjectName(QStringLiteral("Check1_%1").arg(i));
    // Placement follows the slot, not the index: check 7 is in slot 4, at 600 + 4 * 360 = 2040
    // twips.
    check->setGeometry(T(CheckColumnX), T(PairRowsY[0] + slot * 360), T(CheckWidth), T(RowHeight));
    check->setVisible(PanelCheckVisible(i));
    connect(check, &QCheckBox::toggled, this, [this, i] { Check1Click(i); });
    Check1[static_cast<std::size_t>(i)] = check;
  }
  // Runs after the lists are placed, since each label takes its position and height from a list.
  PlaceLabels();
}

void BandPanel::PlaceLabels() {
  for (int i = 0; i < PanelLabelCount; ++i) {
    // Labels 0..3 go left of each pair's left list (2 * i), later labels left of list i + 4, so
    // label 5 goes with list 9.
    const QComboBox* first = Combo2[static_cast<std::size_t>(i < 4 ? 2 * i : i + 4)];
    QLabel* label = Label1[static_cast<std::size_t>(i)];
    const int right = first->x() - T(LabelGap);
    label->setGeometry(right - T(LabelWidth), first->y(), T(LabelWidth), first->height());
  }
}

void BandPanel::FillLists() {
  for (int i = 0; i < PanelLabelCount; ++i) {
    Label1[static_cast<std::size_t>(i)]->setText(ctx_.Lang.GetLangText(static_cast<int16_t>(PanelLabelTextId(i))));
  }
  // The column heads are the same words as the main-side list's items, in the current language.
  for (int i = 0; i < 2; ++i) {
    const QString head = ctx_.Lang.GetLangText(static_cast<int16_t>(7056 + i));
    // An empty text keeps the current head, at first Left or Right.
    if (!head.isEmpty()) Label2[static_cast<std::size_t>(i)]->setText(head);
  }
  for (int i = 0; i < PanelCheckCount; ++i) {
    Check1[static_cast<std::size_t>(i)]->setText(ctx_.Lang.GetLangText(static_cast<int16_t>(PanelCheckTextId(i))));
  }
  for (int i = 0; i < PanelListCount; ++i) {
    // The two normal channel ID lists are filled from the data by FillNormalIdLists instead.
    if (i == NormalIdLeftList || i == NormalIdRightList) continue;
    FillComboList(Combo2[static_cast<std::size_t>(i)], PanelListItems(i, ctx_.Lang, ctx_.Bands));
  }
  FillNormalIdLists();
}

void BandPanel::FillNormalIdLists() {
  const NormalIdLists lists = BuildNormalIdLists(ctx_.Config, ctx_.Bands);
  FillComboList(Combo2[NormalIdLeftList], lists.Left);
  FillComboList(Combo2[NormalIdRightList], lists.Right);
}

void BandPanel::ShowSet() {
  const HyperSet* set = PanelSet(ctx_.Config);
  // With no set on show the controls keep what they show and nothing is stored.
  if (!set) return;
  // Shown from a copy: storing the first lists must not change what the later ones show.
  const HyperSet shown = *set;
  // filling_ and the signal blockers keep the handlers from storing while the controls are only
  // partly filled.
  filling_ = true;
  for (int i = 0; i < PanelListCount; ++i) {
    QComboBox* box = Combo2[static_cast<std::size_t>(i)];
    const QSignalBlocker blocker(box);
    ComboBoxAdapter list(*box);
    ShowPanelList(shown, i, list);
  }
  for (int i = 0; i < PanelCheckCount; ++i) {
    QCheckBox* check = Check1[static_cast<std::size_t>(i)];
    const QSignalBlocker blocker(check);
    check->setChecked(PanelCheckState(shown, i) == 1);
  }
  filling_ = false;
  // What is shown is what the set holds from now on, as if the user had chosen it.
  for (int i = 0; i < PanelListCount; ++i) Combo2Click(i);
  for (int i = 0; i < PanelCheckCount; ++i) Check1Click(i);
}

void BandPanel::Combo2Click(int index) {
  // Ignored while ShowSet fills the controls.
  if (filling_) return;
  ComboBoxAdapter list(*Combo2[static_cast<std::size_t>(index)]);
  StorePanelList(ctx_.Config, index, list);
}

void BandPanel::Check1Click(int index) {
  if (filling_) return;
  StorePanelCheck(ctx_.Config, index, Check1[static_cast<std::size_t>(index)]->isChecked() ? 1 : 0);
}
