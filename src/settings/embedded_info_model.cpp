/*
 * Builds what the read-only embedded information window shows. Captions come from built-in English
 * and Chinese pairs, chosen by the language index. The values come from the stored record through
 * ShowByData. The constructor disables every box and list first, then sets the band list's items,
 * then fills the captions and finally the values.
 */
#include "settings/embedded_info_model.h"

#include "app/app_context.h"
#include "app/freq_forms.h"

namespace {

struct Pair {
  const char* en;
  const char* zh;
};

// Only langIndex 1 picks the English text; 0, negative or any other index picks the Chinese one.
QString Pick(const Pair& p, int langIndex) { return QString::fromUtf8(langIndex == 1 ? p.en : p.zh); }

constexpr Pair kCaption{"Embedded Message", "嵌入信息"};
constexpr Pair kFrame{"Dealer Information", "经销商信息"};
constexpr Pair kLabel2{"Area Code", "销售区号"};
constexpr std::array<Pair, 14> kLabel1{{
    {"Manufacture Code", "生产批号"},
    {"Radio Type", "机型"},
    {"Frequency", "频段"},
    {"Serial Number", "序列号"},
    {"Producted Date", "出厂日期"},
    {"Maintained Date", "维修日期"},
    {"Maintained", "维修原因"},
    {"Description", ""},
    {"Version", "固件版本"},
    {"User Code", "客户代码"},
    {"Dealer Code", "经销商代码"},
    {"Stock Date", "入库时间"},
    {"Sell Date", "销售时间"},
    {"Seller", "经手人"},
}};

}  // namespace

EmbeddedInfoModel::EmbeddedInfoModel(const AppContext& ctx) {
  for (DialogText& box : Text1) box.Enabled = false;
  for (DialogList& list : Combo1) list.Enabled = false;
  // The band items must exist before ShowByData, because SetAtOrFirst chooses among them.
  Combo1[BandList].Items = {QStringLiteral("Band 1"), QStringLiteral("Band 2")};
  ShowCaptionByLanguage(ctx.Lang.LangIndex);
  CloseCaption = InLang(ctx.Messages.CloseCaptionText, ctx.Lang.LangIndex);
  HelpCaption = InLang(ctx.Messages.HelpCaptionText, ctx.Lang.LangIndex);
  ShowByData(ctx.Config.EmbeddedInfo, ctx.ModelDisplayName);
}

void EmbeddedInfoModel::ShowCaptionByLanguage(int langIndex) {
  Caption = Pick(kCaption, langIndex);
  FrameCaption = Pick(kFrame, langIndex);
  Label2 = Pick(kLabel2, langIndex);
  // Label1 and kLabel1 both hold 14 entries, so each label takes the pair at the same index.
  for (std::size_t i = 0; i < Label1.size(); ++i) Label1[i] = Pick(kLabel1[i], langIndex);
}

void EmbeddedInfoModel::ShowByData(const EmbeddedInfo& info, const QString& modelDisplayName) {
  // The model list holds only the given display name, and index 0 selects it.
  Combo1[ModelList].Items = {modelDisplayName};
  Combo1[ModelList].Index = 0;
  // A band index the list does not hold shows the first band.
  Combo1[BandList].SetAtOrFirst(info.BandIndex);
  // The boxes follow the header's Text1 numbering, not the order of kLabel1, which also names the
  // two lists.
  Text1[0].Text = TrimNullStr(info.AreaCode);
  Text1[1].Text = TrimNullStr(info.SerialNo);
  Text1[2].Text = TrimNullStr(info.FactoryDate);
  Text1[3].Text = TrimNullStr(info.RepairDate);
  Text1[4].Text = TrimNullStr(info.RepairReason);
  // Unlike every other box, Version skips TrimNullStr, so any padding it holds stays in the text.
  Text1[5].Text = info.Version;  // shown as stored
  Text1[6].Text = TrimNullStr(info.BatchNo);
  Text1[7].Text = TrimNullStr(info.CustomerNo);
  Text1[8].Text = TrimNullStr(info.DealerNo);
  Text1[9].Text = TrimNullStr(info.StockInDate);
  Text1[10].Text = TrimNullStr(info.SaleDate);
  Text1[11].Text = TrimNullStr(info.Handler);
}
