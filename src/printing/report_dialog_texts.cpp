#include "printing/report_dialog_texts.h"

#include "app/app_context.h"
#include "app/dialog_state.h"
#include "app/freq_forms.h"
#include "app/legacy_codec.h"
#include "app/text_helpers.h"
#include "settings/alert_model.h"
#include "settings/option_model.h"
#include "signalling/dtmf_model.h"
#include "signalling/five_tone_codes.h"
#include "signalling/five_tone_decode.h"
#include "signalling/five_tone_model.h"
#include "signalling/two_tone_model.h"

#include <algorithm>

namespace {

QString OnOff(const AppContext& ctx, bool on) { return OffOnCell(ctx.PrintTexts, on ? 1 : 0, ctx.Lang.LangIndex); }

// The display detail runs on after the display mode, the first printed row.
static_assert(OptionModel::DisplayModeList == 0 && OptionLists[0].Printed);

}  // namespace

OptionSectionContent OptionSectionForPrint(AppContext& ctx) {
  const OptionModel view(ctx);
  OptionSectionContent c;
  c.Heading = view.Caption();
  // One character a box, seven boxes; an empty box prints as a blank.
  QString text;
  for (int i = 0; i < OptionModel::PowerOnShownBoxes; ++i) {
    const QString box = view.Text1(i).Text;
    text += box.isEmpty() ? QStringLiteral(" ") : box;
  }
  c.PowerOnText = {view.Label2(), text};
  // The printed lists in row order. The display detail list has no row: it runs on after the
  // display mode when that shows item 1, as the dialog shows it beside the mode only then.
  for (std::size_t i = 0; i < OptionLists.size(); ++i) {
    if (!OptionLists[i].Printed) continue;
    const int n = static_cast<int>(i);
    c.Options.push_back({view.Label1(n), view.Combo1(n).Text()});
  }
  if (view.Combo1(OptionModel::DisplayModeList).Index == 1) {
    c.Options.front().Value += view.Combo1(OptionModel::DisplayDetailList).Text();
  }
  // The switches print whether the dialog shows them or not; the password never prints.
  for (int i = 1; i <= 3; ++i) c.Switches.push_back({view.Check1Caption(i), OnOff(ctx, view.Check1(i).Checked)});
  return c;
}

DtmfSectionContent DtmfSectionForPrint(AppContext& ctx) {
  const DtmfModel view(ctx);
  const DtmfTexts& t = view.Texts;
  DtmfSectionContent c;
  c.Heading = t.Caption;
  // The ANI list prints although the dialog keeps it hidden; the PTT ID mode does not.
  c.Settings.push_back({t.Label3[DtmfAniList], view.ListText(DtmfAniList)});
  c.Settings.push_back({t.Label3[DtmfSendTimeList], view.ListText(DtmfSendTimeList)});
  c.Settings.push_back({t.Label3[4], view.Controls.OwnId.Text});
  for (int i = DtmfSeparatorList; i <= DtmfPauseList; ++i) {
    c.Settings.push_back({t.Label3[static_cast<std::size_t>(i)], view.ListText(i)});
  }
  c.Settings.push_back({t.Check1, OnOff(ctx, view.Controls.SideTone.Checked)});
  for (std::size_t i = 0; i < view.Controls.Codes.size(); ++i) c.Codes.push_back({t.Label1[i], view.Controls.Codes[i].Text});
  return c;
}

TwoToneSectionContent TwoToneSectionForPrint(AppContext& ctx) {
  const TwoToneModel view(ctx);
  const TwoToneTexts& t = view.Texts;
  TwoToneSectionContent c;
  c.Heading = t.Caption;
  c.DecodeTab = t.Tabs[1];
  // All four tone boxes print, also those the chosen format disables.
  c.Decode = {{{t.Label2[0], view.DecodeListText(0)},
               {t.Label2[1], view.DecodeListText(1)},
               {t.Label3[0], view.Head.Tones[0].Text},
               {t.Label3[1], view.Head.Tones[1].Text},
               {t.Label3[2], view.Head.Tones[2].Text},
               {t.Label3[3], view.Head.Tones[3].Text}}};
  c.ListTab = t.Tabs[0];
  c.List = {{{t.Label1[0], view.TimeListText(0)},
             {t.Label1[1], view.TimeListText(1)},
             {t.Label1[2], view.TimeListText(2)},
             {t.Label1[3], view.TimeListText(3)},
             {t.Label1[4], view.TimeListText(4)},
             {t.Check1, OnOff(ctx, view.Head.SideTone.Checked)}}};
  // Grid row r shows entry r - 1; an entry prints when its first tone cell holds a tone.
  for (int r = 1; r < TwoToneGridRows; ++r) {
    if (view.List.Cell(r, TwoToneTone1Column).isEmpty()) continue;
    c.Entries.push_back({QString::number(r - 1), view.List.Cell(r, TwoToneTone1Column),
                         view.List.Cell(r, TwoToneTone2Column), view.List.Cell(r, TwoToneNameColumn)});
  }
  return c;
}

FiveToneSectionContent FiveToneSectionForPrint(AppContext& ctx) {
  const FiveToneModel model(ctx);
  const FiveToneCaptions& k = model.Captions;
  // The decode codes and the call list come from the working block: the model's edit copy was
  // taken from it, but showing the grid repairs the copy's entries.
  const FiveToneData& data = ctx.Config.RadioData.SettingsPart.FiveToneData;
  const LegacyCodec codec = LegacyCodec::ForSystemLocale();
  FiveToneSectionContent c;
  c.Heading = k.Window;
  c.ContinuationHeading = PrintCell(ctx.PrintTexts.FiveToneText(), ctx.Lang.LangIndex);
  c.Settings[0] = {k.Label1[0], model.Text2.Text};
  for (std::size_t i = 1; i <= 9; ++i) c.Settings[i] = {k.Label1[i], model.Combo1[i].Text()};
  c.Settings[10] = {k.Check1, OnOff(ctx, model.Check1.Checked)};

  c.DecodeHeader = {k.Label3, k.Label4[0], k.Label4[1], k.Label4[2], k.Label4[3]};
  // The full response list; each code shows as many of its items as its function offers.
  const QStringList& responses = model.Combo1[2].Items;
  for (std::size_t n = 0; n < data.InfoCode.size(); ++n) {
    const FiveToneInfoCode& code = data.InfoCode[n];
    const FiveToneFunctionRule rule = FunctionRule(code.Function, code.Response);
    const QStringList offered = responses.mid(0, std::clamp<qsizetype>(rule.ResponseItems, 0, responses.size()));
    c.Decode.push_back({QString::number(n + 1), ItemAt(model.Combo7[0].Items, code.Function),
                        ItemAt(offered, code.Response), code.Code.Ascii().left(code.CodeLen).remove(QChar(0)),
                        TrimNullStr(codec.Decode(code.Name.Raw()))});
  }

  c.PttHeader = {QString(), k.GridHeader[FiveToneModel::ColCode], k.GridHeader[FiveToneModel::ColStandard],
                 k.GridHeader[FiveToneModel::ColToneLength]};
  for (std::size_t i = 0; i < c.Ptt.size(); ++i) {
    c.Ptt[i] = {k.Frame1[i], model.Text4[i].Text, model.Combo4[i].Text(), model.Combo5[i].Text()};
  }
  c.CallHeader = {k.GridHeader[FiveToneModel::ColNumber], k.GridHeader[FiveToneModel::ColCode],
                  k.GridHeader[FiveToneModel::ColStandard], k.GridHeader[FiveToneModel::ColToneLength],
                  k.GridHeader[FiveToneModel::ColName]};
  // The entries holding a code, in storage order. The code prints as stored, cut to its length:
  // not as the grid shows it, which blanks an entry marked empty and rewrites ID and data codes.
  for (std::size_t i = 0; i < data.CallList.size(); ++i) {
    const FiveToneCode& e = data.CallList[i];
    if (e.CodeLen < 1 || e.CodeLen > FiveToneCodeChars) continue;
    const int toneLength = e.ToneTime >= 30 && e.ToneTime <= 100 ? e.ToneTime : 70;
    c.Calls.push_back({QString::number(i), TrimNullStr(e.Code.Ascii().left(e.CodeLen)).trimmed(),
                       ItemAt(model.Combo2.Items, e.Standard), QString::number(toneLength),
                       TrimNullStr(codec.Decode(e.Name.Raw()))});
  }
  return c;
}

AlertSectionContent AlertSectionForPrint(AppContext& ctx) {
  const AlertModel view(ctx);
  AlertSectionContent c;
  c.Heading = view.Caption();
  for (int i = 0; i < AlertModel::ListCount; ++i) {
    if (i == AlertModel::HiddenChannel) continue;  // a hidden label and list that carry no setting
    c.Alarm.push_back({view.Label1(i), view.Combo1(i).Text()});
  }
  c.LoneWorkerHeading = view.Frame1();
  c.LoneWorker = {{view.Check1Caption(), OnOff(ctx, view.Check1().Checked)},
                  {view.Label2(0), view.Combo2(0).Text()},
                  {view.Label2(1), view.Combo2(1).Text()}};
  return c;
}
