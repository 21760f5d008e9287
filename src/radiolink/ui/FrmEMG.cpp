/*
 * Shows the radio's embedded information in disabled controls: eleven text fields, a box of
 * several lines for the repair reason, two combo boxes and a dealer group. Each caption is an
 * English/Chinese pair, and the language index picks one of the two. Close accepts the dialog and
 * Help stays hidden. ShowByData copies ctx_.Config.EmbeddedInfo into the controls, and calling it
 * again refills them.
 */
#include "radiolink/ui/FrmEMG.h"

#include "app/app_context.h"
#include "app/freq_forms.h"
#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_captions.h"
#include "app/ui/window_size.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// English, Chinese.
struct Caption {
  const char* en;
  const char* zh;
};
// Only index 1 picks English. Every other value, 0 included, picks the Chinese text.
QString Pick(const Caption& c, int langIndex) {
  return langIndex == 1 ? QString::fromUtf8(c.en) : QString::fromUtf8(c.zh);
}
}  // namespace

FrmEMG::FrmEMG(const AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(ctx),
      reason_(new QPlainTextEdit(this)),
      commandClose_(new QPushButton(this)),
      commandHelp_(new QPushButton(this)) {
  setObjectName(QStringLiteral("FrmEMG"));
  for (std::size_t i = 0; i < text1_.size(); ++i) {
    // Slot 4 stays null because reason_ takes its place, so Text1(4) returns null.
    if (i == 4) continue;
    text1_[i] = new QLineEdit(this);
    text1_[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
    text1_[i]->setEnabled(false);
  }
  reason_->setObjectName(QStringLiteral("Text1_4"));
  reason_->setEnabled(false);
  // Three text lines plus 12 pixels of margin. For example, a line spacing of 16 pixels gives 16 ×
  // 3 + 12 = 60 pixels.
  reason_->setFixedHeight(QFontMetrics(reason_->font()).lineSpacing() * 3 + 12);
  for (std::size_t i = 0; i < combo1_.size(); ++i) {
    combo1_[i] = new QComboBox(this);
    combo1_[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    combo1_[i]->setEnabled(false);
  }
  commandClose_->setObjectName(QStringLiteral("CommandClose"));
  commandHelp_->setObjectName(QStringLiteral("CommandHelp"));
  commandHelp_->setVisible(false);
  // The band box has these two fixed entries, and ShowByData only chooses between them.
  combo1_[1]->addItems({QStringLiteral("Band 1"), QStringLiteral("Band 2")});

  const int lang = ctx_.Lang.LangIndex;
  setWindowTitle(Pick({"Embedded Message", "嵌入信息"}, lang));
  auto* form = new QFormLayout;
  form->setLabelAlignment(Qt::AlignRight);
  form->addRow(Pick({"Area Code", "销售区号"}, lang), text1_[0]);
  form->addRow(Pick({"Manufacture Code", "生产批号"}, lang), text1_[6]);
  form->addRow(Pick({"User Code", "客户代码"}, lang), text1_[7]);
  form->addRow(Pick({"Radio Type", "机型"}, lang), combo1_[0]);
  form->addRow(Pick({"Frequency", "频段"}, lang), combo1_[1]);
  form->addRow(Pick({"Serial Number", "序列号"}, lang), text1_[1]);
  form->addRow(Pick({"Producted Date", "出厂日期"}, lang), text1_[2]);
  form->addRow(Pick({"Maintained Date", "维修日期"}, lang), text1_[3]);
  form->addRow(Pick({"Version", "固件版本"}, lang), text1_[5]);
  form->addRow(Pick({"Maintained", "维修原因"}, lang) + QStringLiteral("\n") + Pick({"Description", ""}, lang), reason_);

  auto* frame = new QGroupBox(Pick({"Dealer Information", "经销商信息"}, lang), this);
  frame->setObjectName(QStringLiteral("Frame1"));
  auto* dealer = new QFormLayout(frame);
  dealer->setLabelAlignment(Qt::AlignRight);
  dealer->addRow(Pick({"Dealer Code", "经销商代码"}, lang), text1_[8]);
  dealer->addRow(Pick({"Stock Date", "入库时间"}, lang), text1_[9]);
  dealer->addRow(Pick({"Sell Date", "销售时间"}, lang), text1_[10]);
  dealer->addRow(Pick({"Seller", "经手人"}, lang), text1_[11]);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(frame);
  layout->addLayout(NewButtonRow({commandClose_, commandHelp_}));
  // The version box has the window's colour.
  text1_[5]->setStyleSheet(QStringLiteral("background: palette(window);"));
  SetCloseHelpCaptions(this, ctx_.Messages, lang);
  connect(commandClose_, &QPushButton::clicked, this, &QDialog::accept);
  // The controls are filled once here; a later ShowByData call refills them.
  ShowByData();
  FixDialogSize(this);
}

void FrmEMG::ShowByData() {
  const EmbeddedInfo& info = ctx_.Config.EmbeddedInfo;
  // The model box is rebuilt with a single entry each time, so repeated calls do not stack
  // entries.
  combo1_[0]->clear();
  combo1_[0]->addItem(ctx_.ModelDisplayName);
  combo1_[0]->setCurrentIndex(0);
  // Any band index other than 1 shows the first entry, "Band 1".
  combo1_[1]->setCurrentIndex(info.BandIndex == 1 ? 1 : 0);
  text1_[0]->setText(TrimNullStr(info.AreaCode));
  text1_[1]->setText(TrimNullStr(info.SerialNo));
  text1_[2]->setText(TrimNullStr(info.FactoryDate));
  text1_[3]->setText(TrimNullStr(info.RepairDate));
  reason_->setPlainText(TrimNullStr(info.RepairReason));
  // Version is shown as stored. The other fields go through TrimNullStr first.
  text1_[5]->setText(info.Version);
  text1_[6]->setText(TrimNullStr(info.BatchNo));
  text1_[7]->setText(TrimNullStr(info.CustomerNo));
  text1_[8]->setText(TrimNullStr(info.DealerNo));
  text1_[9]->setText(TrimNullStr(info.StockInDate));
  text1_[10]->setText(TrimNullStr(info.SaleDate));
  text1_[11]->setText(TrimNullStr(info.Handler));
}
