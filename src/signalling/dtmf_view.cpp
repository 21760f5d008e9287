/*
 * Loads the DTMF dialog's state from a DtmfData record into plain values and stores it back.
 * DtmfDialogTexts gathers every caption and list item once. ShowDTMFData turns stored values into
 * list positions and display texts, writing repairs of out-of-range values into the record, and
 * StoreDTMFData maps the positions back. DtmfView runs the load when it is constructed and answers
 * which item text a list shows.
 */
#include "signalling/dtmf_view.h"

#include "app/app_context.h"
#include "app/code_helpers.h"
#include "app/dialog_state.h"
#include "app/freq_forms.h"
#include "app/lang_texts.h"

#include <algorithm>

namespace {

// The off group code: at load it shows as position 0 only through the repair to GroupOffShown, and
// OK stores it for position 0.
constexpr int GroupOffValue = 255;
// The group code that shows "off" at load: the position of "off" plus 9.
constexpr int GroupOffShown = 9;

QString OptionText(const LangTexts& lang, int id) { return lang.SectionText(QStringLiteral("OPTION"), QString::number(id)); }

// The value when it lies in [low, high]; else the replacement, written back into the field.
template <class T>
int Repaired(T& field, int low, int high, int replacement) {
  // Example: a SendTime of 9 lies outside 0..6, so it becomes 0 in the record and shows the first
  // send-time item.
  if (field < low || field > high) field = static_cast<T>(replacement);
  return field;
}

// The position that shows a value, for lists that only show it: first..last map onto the items
// from `offset`; anything else shows item 0.
int PositionOf(int value, int first, int last, int offset) {
  // Example: a PreSendDelay of 2 shows position 2, "500"; a stored 7 shows "100" and stays 7 in
  // the record.
  return value >= first && value <= last ? value - first + offset : 0;
}

// The chosen position of a list; no choice counts as the first item.
int Chosen(const DtmfControls& c, int list) { return std::max(c.ListIndex[static_cast<std::size_t>(list)], 0); }

}  // namespace

DtmfTexts DtmfDialogTexts(const LangTexts& lang) {
  DtmfTexts t;
  t.Caption = QStringLiteral("DTMF");
  t.Frame2 = lang.GetLangText(1601);
  t.Frame1 = lang.GetLangText(1602);
  t.Label2 = lang.GetLangText(1603);
  static const int16_t label3Ids[DtmfListCount] = {1710, 1620, 1621, 1622, 3002, 1604, 1605,
                                                   1606, 1607, 1608, 1609, 1610, 1611};
  for (int i = 0; i < DtmfListCount; ++i) t.Label3[static_cast<std::size_t>(i)] = lang.GetLangText(label3Ids[i]);
  t.Check1 = lang.GetLangText(1612);
  t.CommandSpecial = lang.GetLangText(3003);
  for (int i = 0; i < DtmfCodeCount; ++i) t.Label1[static_cast<std::size_t>(i)] = QStringLiteral("M%1").arg(i + 1);
  t.Label1[DtmfKillBox] = OptionText(lang, 60069);
  t.Label1[DtmfStunBox] = OptionText(lang, 60093);
  t.Label1[DtmfPttIdBeginBox] = OptionText(lang, 60302);
  t.Label1[DtmfPttIdEndBox] = OptionText(lang, 60303);

  auto& items = t.Items;
  const QString off = lang.GetLangText(1755);
  for (int i = 1; i <= DtmfCodeCount; ++i) items[DtmfMemoryList] << QStringLiteral("M%1").arg(i);
  items[DtmfAniList] << off << lang.GetLangText(1756);
  const QString ms = lang.GetLangText(1780);
  for (const char* time : {"30", "50", "80", "100", "150", "200", "250"}) items[DtmfSendTimeList] << QLatin1String(time) + ms;
  items[DtmfPttIdModeList] << off << lang.GetLangText(4080) << lang.GetLangText(4081) << lang.GetLangText(4082);
  for (int v = 10; v <= 15; ++v) items[DtmfSeparatorList] << DtmfSeparatorText(v);
  // The group list repeats the separator texts after "off", so group position p of 1 or more names
  // the value p + 9, and position 0 names the off code.
  items[DtmfGroupList] << off << items[DtmfSeparatorList];
  items[DtmfDecodeResponseList] << lang.GetLangText(1650) << lang.GetLangText(1651) << lang.GetLangText(1653);
  // Both 251-item lists use the position as the stored value: first-delay position i shows 10·i,
  // and reset position i shows i as tenths, so 37 gives "3.7".
  for (int i = 0; i <= 250; ++i) {
    items[DtmfFirstDelayList] << QString::number(10 * i);
    items[DtmfResetTimeList] << QStringLiteral("%1.%2").arg(i / 10).arg(i % 10);
  }
  for (const char* delay : {"100", "300", "500", "800", "1000"}) items[DtmfPreSendList] << QLatin1String(delay);
  // Post-send items start at 10 for position 0, so the stored value is the position + 1; the pause
  // list is "off" followed by 5..75, 72 items in all.
  for (int i = 1; i <= 250; ++i) items[DtmfPostSendList] << QString::number(10 * i);
  items[DtmfPauseList] << off;
  for (int i = 5; i <= 75; ++i) items[DtmfPauseList] << QString::number(i);
  return t;
}

DtmfControls ShowDTMFData(DtmfData& d) {
  DtmfControls c;
  auto& index = c.ListIndex;
  // -1 marks no choice. The memory list and the own-ID row are never set and stay at -1;
  // StoreDTMFData reads -1 as position 0.
  index.fill(-1);
  index[DtmfAniList] = Repaired(d.ANI, 0, 1, 0);
  index[DtmfSendTimeList] = Repaired(d.SendTime, 0, 6, 0);
  index[DtmfPttIdModeList] = Repaired(d.PTTIDMode, 0, 3, 0);
  c.OwnId = RepairedOwnId(d.SelfID);
  // The repaired own ID goes back into the record, so a field holding "A1" becomes "000" in both
  // the record and the box.
  d.SelfID.SetAscii(c.OwnId);
  index[DtmfSeparatorList] = Repaired(d.Separator, 10, 15, 14) - 10;
  // Example: 255 is repaired to 9 and shows position 0, "off"; a stored 15 shows position 6, "#".
  index[DtmfGroupList] = Repaired(d.GroupCode, 10, 15, GroupOffShown) - GroupOffShown;
  c.Codes[DtmfPttIdBeginBox] = DtmfCodeToShow(d.PTTIDBegin.Code, d.PTTIDBegin.CodeLen);
  c.Codes[DtmfPttIdEndBox] = DtmfCodeToShow(d.PTTIDEnd.Code, d.PTTIDEnd.CodeLen);
  c.Codes[DtmfKillBox] = DtmfCodeToShow(d.KillCode.Code, d.KillCode.CodeLen);
  c.Codes[DtmfStunBox] = DtmfCodeToShow(d.StunCode.Code, d.StunCode.CodeLen);
  for (int i = 0; i < DtmfCodeCount; ++i) {
    const DtmfCode& m = d.DTMFCode[static_cast<std::size_t>(i)];
    c.Codes[static_cast<std::size_t>(i)] = DtmfCodeToShow(m.Code, m.CodeLen);
  }
  index[DtmfDecodeResponseList] = Repaired(d.DecodeResponse, 0, 2, 0);
  index[DtmfFirstDelayList] = Repaired(d.FirstDigitDelay, 0, 250, 0);
  // These three are only shown: a value that no item stands for shows item 0 and stays.
  index[DtmfPreSendList] = PositionOf(d.PreSendDelay, 0, 4, 0);
  index[DtmfResetTimeList] = PositionOf(d.ResetTime, 0, 250, 0);
  index[DtmfPostSendList] = PositionOf(d.PostSendDelay, 1, 250, 0);
  // Below 5 is off and stored so; above 75 shows off but stays until OK.
  if (d.PauseTime < 5) d.PauseTime = 0;
  index[DtmfPauseList] = PositionOf(d.PauseTime, 5, 75, 1);
  c.SideTone = Repaired(d.SideTone, 0, 1, 0) == 1;
  return c;
}

void StoreDTMFData(DtmfData& d, const DtmfControls& c) {
  // An index from a list bigger than the stored field's range cannot arise from the dialog's
  // lists; each value is still held to its list so a bad caller cannot store garbage.
  auto at = [&](int list, int count) { return static_cast<int16_t>(std::min(Chosen(c, list), count - 1)); };
  d.ANI = at(DtmfAniList, 2);
  d.SendTime = at(DtmfSendTimeList, 7);
  d.PTTIDMode = at(DtmfPttIdModeList, 4);
  d.SelfID.SetAscii(CompleteToThree(c.OwnId));
  // Separator position p stores p + 10. Group position p of 1 or more stores p + 9, undoing the
  // load, and group position 0 stores the off code 255.
  d.Separator = static_cast<int16_t>(at(DtmfSeparatorList, 6) + 10);
  const int group = at(DtmfGroupList, 7);
  d.GroupCode = static_cast<int16_t>(group == 0 ? GroupOffValue : group + GroupOffShown);
  d.DecodeResponse = at(DtmfDecodeResponseList, 3);
  d.FirstDigitDelay = at(DtmfFirstDelayList, 251);
  d.PreSendDelay = at(DtmfPreSendList, 5);
  d.ResetTime = at(DtmfResetTimeList, 251);
  // Post-send adds 1 back. Pause position p of 1 or more stores p + 4, so 1 gives 5 and 71 gives
  // 75; position 0 stores 0.
  d.PostSendDelay = static_cast<int16_t>(at(DtmfPostSendList, 250) + 1);
  const int pause = at(DtmfPauseList, 72);
  d.PauseTime = static_cast<int16_t>(pause == 0 ? 0 : pause + 4);
  d.SideTone = c.SideTone ? 1 : 0;
  StoreDtmfCode(c.Codes[DtmfPttIdBeginBox], d.PTTIDBegin.Code, d.PTTIDBegin.CodeLen);
  StoreDtmfCode(c.Codes[DtmfPttIdEndBox], d.PTTIDEnd.Code, d.PTTIDEnd.CodeLen);
  StoreDtmfCode(c.Codes[DtmfKillBox], d.KillCode.Code, d.KillCode.CodeLen);
  StoreDtmfCode(c.Codes[DtmfStunBox], d.StunCode.Code, d.StunCode.CodeLen);
  // SelfID is written first, so the kill and stun codes are made distinct against the own ID being
  // stored. This is done on QString copies that are set back afterwards.
  QString kill = d.KillCode.Code.Ascii();
  QString stun = d.StunCode.Code.Ascii();
  MakeCodesDistinct(d.SelfID.Ascii(), kill, stun);
  d.KillCode.Code.SetAscii(kill);
  d.StunCode.Code.SetAscii(stun);
  for (int i = 0; i < DtmfCodeCount; ++i) {
    DtmfCode& m = d.DTMFCode[static_cast<std::size_t>(i)];
    StoreDtmfCode(c.Codes[static_cast<std::size_t>(i)], m.Code, m.CodeLen);
  }
}

DtmfView::DtmfView(AppContext& ctx) : DtmfView(ctx.Lang, ctx.Config.RadioData.SettingsPart.DtmfData) {}

DtmfView::DtmfView(const LangTexts& lang, DtmfData& data) : Texts(DtmfDialogTexts(lang)), Shown(ShowDTMFData(data)) {}

QString DtmfView::ListText(int list) const {
  if (list < 0 || list >= DtmfListCount) return QString();
  const QStringList& items = Texts.Items[static_cast<std::size_t>(list)];
  const int index = Shown.ListIndex[static_cast<std::size_t>(list)];
  // The position is passed as stored, which is -1 for the lists the load never set.
  return ItemAt(items, index);
}
