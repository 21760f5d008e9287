/*
 * Builds the print selection dialog: one check box per report section, placed from a twip table
 * whose layout is checked at compile time. Each box's toggle writes straight into the selection
 * model, while Select All and Clear All change the model and then show it in the boxes again. OK
 * first asks the model for a refusal. Without one, it stores the selection in the context, runs
 * the print job on the caller's printer and closes only after a job that ran to its end.
 */
#include "printing/ui/FrmPrintList.h"

#include "app/app_context.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/window_flags.h"

#include <QCheckBox>
#include <QPageSetupDialog>
#include <QPushButton>

#include <algorithm>

namespace {
// Top and width of each box in twips; the hidden boxes 1 and 2 lie below the others.
struct BoxPlace {
  int Top;
  int Width;
};
constexpr std::array<BoxPlace, PrintSelectionModel::BoxCount> BoxPlaces = {{{480, 3975},
                                                                            {3720, 1935},
                                                                            {4080, 1935},
                                                                            {840, 1935},
                                                                            {1200, 1935},
                                                                            {1560, 1935},
                                                                            {1920, 1935},
                                                                            {2280, 1935},
                                                                            {2640, 1935},
                                                                            {3000, 3255}}};
constexpr int BoxLeft = 480;
constexpr int BoxHeight = 225;
constexpr int WindowWidth = 6795;
constexpr int WindowHeight = 3705;

// Whether two boxes of the one column share a strip of the dialog.
constexpr bool BoxesOverlap(const BoxPlace& a, const BoxPlace& b) {
  // Each box takes a strip of BoxHeight from its top. Tops 480 and 840 give 480 < 1065 but not 840
  // < 705, so boxes 0 and 3 do not overlap, while tops 100 twips apart would.
  return a.Top < b.Top + BoxHeight && b.Top < a.Top + BoxHeight;
}

constexpr bool EveryBoxHasAWidth() {
  for (const BoxPlace& place : BoxPlaces) {
    if (place.Width <= 0) return false;
  }
  return true;
}

constexpr bool NoTwoBoxesOverlap() {
  for (std::size_t i = 0; i < BoxPlaces.size(); ++i) {
    for (std::size_t j = i + 1; j < BoxPlaces.size(); ++j) {
      if (BoxesOverlap(BoxPlaces[i], BoxPlaces[j])) return false;
    }
  }
  return true;
}

// The hidden boxes may lie below the window's edge; the shown ones lie inside it.
constexpr bool ShownBoxesInsideTheWindow() {
  for (std::size_t i = 0; i < BoxPlaces.size(); ++i) {
    // Boxes 1 and 2 start at 3720 and 4080, past the window's height of 3705, so checking them
    // would fail. Box 9 ends at 3000 + 225 = 3225 down and 480 + 3255 = 3735 across, inside both
    // limits.
    if (IsHiddenLegacySection(i)) continue;
    const BoxPlace& place = BoxPlaces[i];
    if (place.Top < 0 || place.Top + BoxHeight > WindowHeight || BoxLeft + place.Width > WindowWidth) return false;
  }
  return true;
}

static_assert(EveryBoxHasAWidth(), "a box of the print selection has no width");
static_assert(NoTwoBoxesOverlap(), "two boxes of the print selection overlap");
static_assert(ShownBoxesInsideTheWindow(), "a shown box of the print selection lies outside the window");
}  // namespace

FrmPrintList::FrmPrintList(AppContext& ctx, QPrinter& printer, PrintDialogRunner showPrintDialog, QWidget* parent)
    : QDialog(parent, FixedDialogFlags),
      ctx_(ctx),
      printer_(printer),
      showPrintDialog_(std::move(showPrintDialog)),
      commandSelAll_(new QPushButton(this)),
      commandClrAll_(new QPushButton(this)),
      commandSet_(new QPushButton(this)),
      command1_(new QPushButton(this)),
      command2_(new QPushButton(this)) {
  setObjectName(QStringLiteral("FrmPrintList"));
  // The same title in both languages.
  setWindowTitle(QString::fromUtf8("打印列表"));
  // The fixed size is given in twips and converted for this widget, like every control placed
  // below.
  setFixedSize(TwipsToPixels(this, WindowWidth), TwipsToPixels(this, WindowHeight));
  for (std::size_t i = 0; i < check1_.size(); ++i) {
    auto* box = new QCheckBox(this);
    box->setObjectName(QStringLiteral("Check1_%1").arg(i));
    PlaceTwips(box, BoxLeft, BoxPlaces[i].Top, BoxPlaces[i].Width, BoxHeight);
    SetupEnterAsTab(box);
    // i is captured by value, so each box writes only its own entry of the model.
    connect(box, &QCheckBox::toggled, this, [this, i](bool checked) { model_.Check1[i].Checked = checked; });
    check1_[i] = box;
  }
  ShowChecks();
  commandSelAll_->setObjectName(QStringLiteral("CommandSelAll"));
  commandClrAll_->setObjectName(QStringLiteral("CommandClrAll"));
  commandSet_->setObjectName(QStringLiteral("CommandSet"));
  command1_->setObjectName(QStringLiteral("Command1"));
  command2_->setObjectName(QStringLiteral("Command2"));
  PlaceTwips(commandSelAll_, 4800, 960, 1575, 345);
  PlaceTwips(commandClrAll_, 4800, 1320, 1575, 345);
  PlaceTwips(commandSet_, 4800, 1680, 1575, 345);
  PlaceTwips(command1_, 4080, 2640, 1095, 375);
  PlaceTwips(command2_, 5400, 2640, 975, 375);
  command1_->setDefault(true);
  // A focused auto-default button would take Enter for itself; with none of them auto-default,
  // Enter reaches OK.
  for (QPushButton* b : {commandSelAll_, commandClrAll_, commandSet_, command1_, command2_}) b->setAutoDefault(false);

  connect(commandSelAll_, &QPushButton::clicked, this, [this] { SetAll(true); });
  connect(commandClrAll_, &QPushButton::clicked, this, [this] { SetAll(false); });
  connect(commandSet_, &QPushButton::clicked, this, [this] { OnSetup(); });
  connect(command1_, &QPushButton::clicked, this, [this] { OnOk(); });
  connect(command2_, &QPushButton::clicked, this, &QDialog::reject);
  // This comes after the object names are set, since SetPrintOkCancel finds OK and Cancel by the
  // names Command1 and Command2.
  ApplyPrintListLanguage();
}

void FrmPrintList::ApplyPrintListLanguage() {
  const PrintSelectionCaptions captions = MakePrintSelectionCaptions(ctx_.PrintTexts, ctx_.Lang);
  commandSelAll_->setText(captions.SelectAll);
  commandClrAll_->setText(captions.ClearAll);
  commandSet_->setText(captions.Setup);
  for (std::size_t i = 0; i < check1_.size(); ++i) check1_[i]->setText(captions.Check1[i]);
  // A caption longer than its box in this font widens the box rather than being cut.
  for (QCheckBox* box : check1_) box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
  SetPrintOkCancel(this, ctx_.PrintTexts, ctx_.Lang.LangIndex);
}

void FrmPrintList::SavePrintSelection() { model_.StoreSelection(ctx_.Print); }

void FrmPrintList::SetAll(bool checked) {
  model_.SetAll(checked);
  ShowChecks();
}

void FrmPrintList::ShowChecks() {
  for (std::size_t i = 0; i < check1_.size(); ++i) ShowDialogCheck(check1_[i], model_.Check1[i]);
}

void FrmPrintList::OnOk() {
  // A refusal leaves the dialog open and the context's selection untouched.
  if (const std::optional<QString> refusal = model_.OkRefusal(ctx_.PrintTexts, ctx_.Lang.LangIndex)) {
    ctx_.Notify.Show(*refusal, QString(), Notifier::Icon::Exclamation, Notifier::Buttons::Ok);
    return;
  }
  // The selection is stored first because PrintReport prints ctx.Print.PrintSelection. It stays
  // stored even when the job is cancelled or fails.
  SavePrintSelection();
  PrintReport(ctx_, printer_, this, showPrintDialog_);
  // PrintReport clears PrintDone first and sets it only after a finished job, so a cancelled print
  // dialog or a failure keeps this dialog open.
  if (ctx_.Print.PrintDone) accept();
}

void FrmPrintList::OnSetup() {
  // Cancelling the set-up is no error and changes nothing.
  QPageSetupDialog dialog(&printer_, this);
  // The page set-up dialog edits the shared printer itself, so its choices stay with the printer
  // for later jobs.
  dialog.exec();
}

void SetPrintOkCancel(QWidget* form, const PrintTexts& texts, int langIndex) {
  // Either button missing from the form is skipped, so a dialog with only one of them still gets
  // that caption.
  if (auto* ok = form->findChild<QPushButton*>(QStringLiteral("Command1"))) ok->setText(PrintCell(texts.OkButtonText, langIndex));
  if (auto* cancel = form->findChild<QPushButton*>(QStringLiteral("Command2"))) {
    cancel->setText(PrintCell(texts.CancelButtonText, langIndex));
  }
}
