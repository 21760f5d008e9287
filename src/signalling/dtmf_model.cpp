/*
 * Turns a DtmfData record into dialog state and back. ShowDTMFData maps stored values to list
 * positions and display texts, repairing out-of-range values in the record as it goes, and
 * StoreDTMFData maps positions back to stored values. DtmfModel holds the texts and controls
 * between the two, fills in the list items after loading, and keeps the ID-call codes in step with
 * the separator list and the own-ID box. DtmfSpecialCallModel composes a code and hands it to
 * TakeSpecialCall, which writes it into the box EnterCodeBox last recorded.
 */
#include "signalling/dtmf_model.h"

#include "app/app_context.h"
#include "app/code_helpers.h"
#include "app/freq_forms.h"
#include "app/lang_texts.h"

#include <algorithm>

namespace {

// The stored group code for "off". Loading repairs it, like any value outside 10..15, to
// GroupOffShown so that it shows position 0; OK stores it again for position 0.
constexpr int GroupOffValue = 255;
// The group code that shows "off" at load: the position of "off" plus 9.
constexpr int GroupOffShown = 9;

QString OptionText(const LangTexts& lang, int id) { return lang.SectionText(QStringLiteral("OPTION"), QString::number(id)); }

// The value when it lies in [low, high]; else the replacement, written back into the field.
template <class T>
int Repaired(T& field, int low, int high, int replacement) {
  // Example: a Separator of 20 lies outside 10..15, so it is overwritten with 14 and returned, and
  // the list shows position 4, "*".
  if (field < low || field > high) field = static_cast<T>(replacement);
  return field;
}

// The position that shows a value, for lists that only show it: first..last map onto the items
// from `offset`; anything else shows item 0.
int PositionOf(int value, int first, int last, int offset) {
  // Example: PostSendDelay 1..250 maps to positions 0..249, so a stored 3 shows item 2, "30"; a
  // stored 0 shows item 0 and the field is left as it is.
  return value >= first && value <= last ? value - first + offset : 0;
}

// The lists that never show: the memory list, ANI (stored back as loaded) and the PTT-ID mode.
constexpr std::array<std::size_t, 3> HiddenLists = {DtmfMemoryList, DtmfAniList, DtmfPttIdModeList};

constexpr int KillStunClashText = 3001;

}  // namespace

DtmfTexts DtmfDialogTexts(const LangTexts& lang) {
  DtmfTexts t;
  t.Caption = QStringLiteral("DTMF");
  t.Frame2 = lang.GetLangText(1601);
  t.Frame1 = lang.GetLangText(1602);
  t.Label2 = lang.GetLangText(1603);
  static const std::array<int16_t, DtmfListCount> label3Ids = {1710, 1620, 1621, 1622, 3002, 1604, 1605,
                                                               1606, 1607, 1608, 1609, 1610, 1611};
  // Position i of the table labels list i; position 4 labels the own-ID box, which stands in that
  // row of lists.
  for (std::size_t i = 0; i < label3Ids.size(); ++i) t.Label3[i] = lang.GetLangText(label3Ids[i]);
  t.Check1 = lang.GetLangText(1612);
  t.CommandSpecial = lang.GetLangText(3003);
  for (std::size_t i = 0; i < DtmfCodeCount; ++i) t.Label1[i] = QStringLiteral("M%1").arg(i + 1);
  t.Label1[DtmfKillBox] = OptionText(lang, 60069);
  t.Label1[DtmfStunBox] = OptionText(lang, 60093);
  t.Label1[DtmfPttIdBeginBox] = OptionText(lang, 60302);
  t.Label1[DtmfPttIdEndBox] = OptionText(lang, 60303);
  return t;
}

std::array<QStringList, DtmfListCount> DtmfListItems(const LangTexts& lang) {
  std::array<QStringList, DtmfListCount> items;
  const QString off = lang.GetLangText(1755);
  for (int i = 1; i <= DtmfCodeCount; ++i) items[DtmfMemoryList] << QStringLiteral("M%1").arg(i);
  items[DtmfAniList] << off << lang.GetLangText(1756);
  const QString ms = lang.GetLangText(1780);
  for (const char* time : {"30", "50", "80", "100", "150", "200", "250"}) items[DtmfSendTimeList] << QLatin1String(time) + ms;
  items[DtmfPttIdModeList] << off << lang.GetLangText(4080) << lang.GetLangText(4081) << lang.GetLangText(4082);
  for (int v = 10; v <= 15; ++v) items[DtmfSeparatorList] << DtmfSeparatorText(v);
  // The group list is "off" followed by the separator texts, so position p of 1 or more stands for
  // value p + 9, which matches GroupOffShown.
  items[DtmfGroupList] << off << items[DtmfSeparatorList];
  items[DtmfDecodeResponseList] << lang.GetLangText(1650) << lang.GetLangText(1651) << lang.GetLangText(1653);
  // One loop fills both 251-item lists: position i shows 10·i for the first delay and i as tenths
  // for the reset time, so 37 shows "3.7".
  for (int i = 0; i <= 250; ++i) {
    items[DtmfFirstDelayList] << QString::number(10 * i);
    items[DtmfResetTimeList] << QStringLiteral("%1.%2").arg(i / 10).arg(i % 10);
  }
  for (const char* delay : {"100", "300", "500", "800", "1000"}) items[DtmfPreSendList] << QLatin1String(delay);
  for (int i = 1; i <= 250; ++i) items[DtmfPostSendList] << QString::number(10 * i);
  // The pause list has 72 items: "off" at 0, then 5..75 at positions 1..71.
  items[DtmfPauseList] << off;
  for (int i = 5; i <= 75; ++i) items[DtmfPauseList] << QString::number(i);
  return items;
}

DtmfControls ShowDTMFData(DtmfData& d) {
  DtmfControls c;
  auto& lists = c.Lists;
  for (const std::size_t hidden : HiddenLists) lists[hidden].Visible = false;
  lists[DtmfAniList].Index = Repaired(d.ANI, 0, 1, 0);
  lists[DtmfSendTimeList].Index = Repaired(d.SendTime, 0, 6, 0);
  lists[DtmfPttIdModeList].Index = Repaired(d.PTTIDMode, 0, 3, 0);
  c.OwnId.Text = RepairedOwnId(d.SelfID);
  // The repaired own ID is written back, so the record and the box agree even when the field held
  // non-digits.
  d.SelfID.SetAscii(c.OwnId.Text);
  lists[DtmfSeparatorList].Index = Repaired(d.Separator, 10, 15, 14) - 10;
  // Example: the off code 255 is rewritten to 9 and shows position 0, "off"; a stored 12 shows
  // position 3, "C".
  lists[DtmfGroupList].Index = Repaired(d.GroupCode, 10, 15, GroupOffShown) - GroupOffShown;
  c.Codes[DtmfPttIdBeginBox].Text = DtmfCodeToShow(d.PTTIDBegin.Code, d.PTTIDBegin.CodeLen);
  c.Codes[DtmfPttIdEndBox].Text = DtmfCodeToShow(d.PTTIDEnd.Code, d.PTTIDEnd.CodeLen);
  c.Codes[DtmfKillBox].Text = DtmfCodeToShow(d.KillCode.Code, d.KillCode.CodeLen);
  c.Codes[DtmfStunBox].Text = DtmfCodeToShow(d.StunCode.Code, d.StunCode.CodeLen);
  for (std::size_t i = 0; i < d.DTMFCode.size(); ++i) {
    const DtmfCode& m = d.DTMFCode[i];
    c.Codes[i].Text = DtmfCodeToShow(m.Code, m.CodeLen);
  }
  lists[DtmfDecodeResponseList].Index = Repaired(d.DecodeResponse, 0, 2, 0);
  lists[DtmfFirstDelayList].Index = Repaired(d.FirstDigitDelay, 0, 250, 0);
  // These three are only shown: a value that no item stands for shows item 0 and stays.
  lists[DtmfPreSendList].Index = PositionOf(d.PreSendDelay, 0, 4, 0);
  lists[DtmfResetTimeList].Index = PositionOf(d.ResetTime, 0, 250, 0);
  lists[DtmfPostSendList].Index = PositionOf(d.PostSendDelay, 1, 250, 0);
  // Below 5 is off and stored so; above 75 shows off but stays until OK.
  if (d.PauseTime < 5) d.PauseTime = 0;
  lists[DtmfPauseList].Index = PositionOf(d.PauseTime, 5, 75, 1);
  c.SideTone.Checked = Repaired(d.SideTone, 0, 1, 0) == 1;
  return c;
}

void StoreDTMFData(DtmfData& d, const DtmfControls& c) {
  // An index from a list bigger than the stored field's range cannot arise from the dialog's
  // lists; each value is still held to its list so a bad caller cannot store garbage.
  auto at = [&](std::size_t list, int count) { return static_cast<int16_t>(std::min(c.Lists[list].Position(), count - 1)); };
  d.ANI = at(DtmfAniList, 2);
  d.SendTime = at(DtmfSendTimeList, 7);
  d.PTTIDMode = at(DtmfPttIdModeList, 4);
  d.SelfID.SetAscii(CompleteToThree(c.OwnId.Text));
  // Positions are turned back into values by undoing the load. Separator position p stores p + 10.
  // Group position 0 stores 255, and any other position p stores p + 9.
  d.Separator = static_cast<int16_t>(at(DtmfSeparatorList, 6) + 10);
  const int group = at(DtmfGroupList, 7);
  d.GroupCode = static_cast<int16_t>(group == 0 ? GroupOffValue : group + GroupOffShown);
  d.DecodeResponse = at(DtmfDecodeResponseList, 3);
  d.FirstDigitDelay = at(DtmfFirstDelayList, 251);
  d.PreSendDelay = at(DtmfPreSendList, 5);
  d.ResetTime = at(DtmfResetTimeList, 251);
  // Post-send adds back the 1 that PositionOf took off. The pause stores 0 for "off" and position
  // p as p + 4, so position 1 stores 5 and position 71 stores 75.
  d.PostSendDelay = static_cast<int16_t>(at(DtmfPostSendList, 250) + 1);
  const int pause = at(DtmfPauseList, 72);
  d.PauseTime = static_cast<int16_t>(pause == 0 ? 0 : pause + 4);
  d.SideTone = c.SideTone.Checked ? 1 : 0;
  StoreDtmfCode(c.Codes[DtmfPttIdBeginBox].Text, d.PTTIDBegin.Code, d.PTTIDBegin.CodeLen);
  StoreDtmfCode(c.Codes[DtmfPttIdEndBox].Text, d.PTTIDEnd.Code, d.PTTIDEnd.CodeLen);
  StoreDtmfCode(c.Codes[DtmfKillBox].Text, d.KillCode.Code, d.KillCode.CodeLen);
  StoreDtmfCode(c.Codes[DtmfStunBox].Text, d.StunCode.Code, d.StunCode.CodeLen);
  // SelfID was written above, so the kill and stun codes are compared against the own ID being
  // stored. They are copied out to QStrings for MakeCodesDistinct and set back afterwards.
  QString kill = d.KillCode.Code.Ascii();
  QString stun = d.StunCode.Code.Ascii();
  MakeCodesDistinct(d.SelfID.Ascii(), kill, stun);
  d.KillCode.Code.SetAscii(kill);
  d.StunCode.Code.SetAscii(stun);
  for (std::size_t i = 0; i < d.DTMFCode.size(); ++i) {
    DtmfCode& m = d.DTMFCode[i];
    StoreDtmfCode(c.Codes[i].Text, m.Code, m.CodeLen);
  }
}

DtmfModel::DtmfModel(AppContext& ctx) : DtmfModel(ctx.Lang, ctx.Config.RadioData.SettingsPart.DtmfData) {}

DtmfModel::DtmfModel(const LangTexts& lang, DtmfData& data) : Texts(DtmfDialogTexts(lang)), Controls(ShowDTMFData(data)) {
  const auto items = DtmfListItems(lang);
  // ShowDTMFData sets only positions; the items are filled in here list by list, and the own-ID
  // row gets an empty list.
  for (std::size_t i = 0; i < items.size(); ++i) Controls.Lists[i].Items = items[i];
}

QString DtmfModel::ListText(int list) const {
  if (list < 0 || list >= DtmfListCount) return QString();
  return Controls.Lists[static_cast<std::size_t>(list)].Text();
}

void DtmfModel::ChooseList(int list, int index) {
  // The own-ID row has no list, so a choice there is ignored, as is a list number out of range.
  if (list < 0 || list >= DtmfListCount || list == DtmfOwnIdRow) return;
  DialogList& chosen = Controls.Lists[static_cast<std::size_t>(list)];
  chosen.SetAtOrNone(index);
  if (list != DtmfSeparatorList) return;
  // Only the separator list rewrites codes. The new separator's text and the current own ID go to
  // RewriteAllForSeparator, so a code whose own ID differs stays as it is.
  DtmfCodeTexts codes = CodeTexts();
  RewriteAllForSeparator(codes, chosen.Text(), Controls.OwnId.Text);
  SetCodeTexts(codes);
}

void DtmfModel::OwnIdLeft() {
  // Completing first matters: a box left with "45" becomes "450", and codes carrying the current
  // separator then take "450", so "123*456" becomes "123*450".
  Controls.OwnId.Text = CompleteToThree(Controls.OwnId.Text);
  DtmfCodeTexts codes = CodeTexts();
  RewriteAllForOwnId(codes, ListText(DtmfSeparatorList), Controls.OwnId.Text);
  SetCodeTexts(codes);
}

void DtmfModel::SetCodeText(int box, const QString& text) {
  if (box >= 0 && box < DtmfCodeBoxCount) Controls.Codes[static_cast<std::size_t>(box)].Text = text;
}

void DtmfModel::EnterCodeBox(int box) {
  if (box >= 0 && box < DtmfCodeBoxCount) currentCodeBox_ = box;
}

void DtmfModel::TakeSpecialCall(DtmfSpecialKind kind, const QString& callee) {
  const QString code = ComposeDtmfSpecialCall(kind, callee, ListText(DtmfSeparatorList), Controls.OwnId.Text);
  // The code is composed from the dialog's current separator text and own ID; when the focus is on
  // the kill or stun box, nothing is written.
  if (currentCodeBox_ >= 0 && currentCodeBox_ < DtmfIdCallBoxCount) SetCodeText(currentCodeBox_, code);
}

DtmfOkCheck DtmfModel::CheckOk() const {
  if (KillStunClash(Controls.Codes[DtmfKillBox].Text, Controls.Codes[DtmfStunBox].Text)) {
    return {KillStunClashText, DtmfKillBox};
  }
  return {};
}

DtmfCodeTexts DtmfModel::CodeTexts() const {
  DtmfCodeTexts codes;
  for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = Controls.Codes[i].Text;
  return codes;
}

void DtmfModel::SetCodeTexts(const DtmfCodeTexts& codes) {
  for (std::size_t i = 0; i < codes.size(); ++i) Controls.Codes[i].Text = codes[i];
}

DtmfSpecialCallModel::DtmfSpecialCallModel() {
  Kind.Items = {QStringLiteral("ANI"), QStringLiteral("PTTID")};
  Callee.Text = QStringLiteral("000");
  // Choosing ANI here sets the position and shows the callee frame, so a fresh dialog starts as
  // ANI with callee "000".
  ChooseKind(static_cast<int>(DtmfSpecialKind::Ani));
}

void DtmfSpecialCallModel::ChooseKind(int index) {
  Kind.SetAtOrNone(index);
  // The frame follows ChosenKind, so any position other than PTTID's keeps the callee visible.
  Callee.Visible = ChosenKind() == DtmfSpecialKind::Ani;
}

void DtmfSpecialCallModel::CalleeLeft() { Callee.Text = CompleteToThree(Callee.Text); }

// Any choice but PTTID composes an ANI code.
DtmfSpecialKind DtmfSpecialCallModel::ChosenKind() const {
  return Kind.Index == static_cast<int>(DtmfSpecialKind::PttId) ? DtmfSpecialKind::PttId : DtmfSpecialKind::Ani;
}
