#include "printing/ui/FrmPrintList.h"

#include "app/app_context.h"
#include "app/ui/dialog_kit.h"

#include <QCheckBox>
#include <QPageSetupDialog>
#include <QPushButton>

#include <algorithm>

namespace {
// Left, top and width of each box in twips; boxes 1 and 2 stay hidden below the others.
struct BoxPlace {
  int Top;
  int Width;
  bool Visible;
};
constexpr std::array<BoxPlace, FrmPrintList::BoxCount> BoxPlaces = {{{480, 3975, true},
                                                                     {3720, 1935, false},
                                                                     {4080, 1935, false},
                                                                     {840, 1935, true},
                                                                     {1200, 1935, true},
                                                                     {1560, 1935, true},
                                                                     {1920, 1935, true},
                                                                     {2280, 1935, true},
                                                                     {2640, 1935, true},
                                                                     {3000, 3255, true}}};
constexpr int BoxLeft = 480;
constexpr int BoxHeight = 225;
}  // namespace

FrmPrintList::FrmPrintList(AppContext& ctx, QPrinter& printer, PrintDialogRunner showPrintDialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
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
  setFixedSize(TwipsToPixels(this, 6795), TwipsToPixels(this, 3705));
  for (int i = 0; i < BoxCount; ++i) {
    auto* box = new QCheckBox(this);
    box->setObjectName(QStringLiteral("Check1_%1").arg(i));
    const BoxPlace& place = BoxPlaces[static_cast<std::size_t>(i)];
    PlaceTwips(box, BoxLeft, place.Top, place.Width, BoxHeight);
    box->setVisible(place.Visible);
    SetupEnterAsTab(box);
    check1_[static_cast<std::size_t>(i)] = box;
  }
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
  for (QPushButton* b : {commandSelAll_, commandClrAll_, commandSet_, command1_, command2_}) b->setAutoDefault(false);

  connect(commandSelAll_, &QPushButton::clicked, this, [this] { SetAll(true); });
  connect(commandClrAll_, &QPushButton::clicked, this, [this] { SetAll(false); });
  connect(commandSet_, &QPushButton::clicked, this, [this] { OnSetup(); });
  connect(command1_, &QPushButton::clicked, this, [this] { OnOk(); });
  connect(command2_, &QPushButton::clicked, this, &QDialog::reject);
  ApplyPrintListLanguage();
}

void FrmPrintList::ApplyPrintListLanguage() {
  const PrintTexts& t = ctx_.PrintTexts;
  const int lang = ctx_.Lang.LangIndex;
  commandSelAll_->setText(PrintCell(t.SelectAllButtonText, lang));
  commandClrAll_->setText(PrintCell(t.ClearAllButtonText, lang));
  commandSet_->setText(PrintCell(t.SetupButtonText, lang));
  for (int i = 0; i < PrintTexts::PrintItemCount; ++i) {
    check1_[static_cast<std::size_t>(i)]->setText(PrintCell(t.PrintItemText[static_cast<std::size_t>(i)], lang));
  }
  check1_[9]->setText(ctx_.Lang.GetLangText(2600));
  // A caption longer than its box in this font widens the box rather than being cut.
  for (QCheckBox* box : check1_) box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
  SetPrintOkCancel(this, t, lang);
}

void FrmPrintList::SavePrintSelection() {
  for (int i = 0; i < BoxCount; ++i) {
    ctx_.Print.PrintSelection[static_cast<std::size_t>(i)] = check1_[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;
  }
}

void FrmPrintList::SetAll(bool checked) {
  // The hidden boxes too.
  for (QCheckBox* box : check1_) box->setChecked(checked);
}

void FrmPrintList::OnOk() {
  const bool any = std::any_of(check1_.begin(), check1_.end(), [](const QCheckBox* b) { return b->isChecked(); });
  if (!any) {
    ctx_.Notify.Show(PrintCell(ctx_.PrintTexts.SelectPrintItemsText, ctx_.Lang.LangIndex), QString(),
                     Notifier::Icon::Exclamation, Notifier::Buttons::Ok);
    return;
  }
  SavePrintSelection();
  PrintReport(ctx_, printer_, this, showPrintDialog_);
  if (ctx_.Print.PrintDone) accept();
}

void FrmPrintList::OnSetup() {
  // Cancelling the set-up is no error and changes nothing.
  QPageSetupDialog dialog(&printer_, this);
  dialog.exec();
}

void SetPrintOkCancel(QWidget* form, const PrintTexts& texts, int langIndex) {
  if (auto* ok = form->findChild<QPushButton*>(QStringLiteral("Command1"))) ok->setText(PrintCell(texts.OkButtonText, langIndex));
  if (auto* cancel = form->findChild<QPushButton*>(QStringLiteral("Command2"))) {
    cancel->setText(PrintCell(texts.CancelButtonText, langIndex));
  }
}
