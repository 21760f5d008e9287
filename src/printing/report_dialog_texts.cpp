#include "printing/report_dialog_texts.h"

#include "app/app_context.h"
#include "app/freq_forms.h"
#include "app/legacy_codec.h"
#include "app/text_helpers.h"
#include "mainwindow/grid_formats.h"

#include <algorithm>

namespace {

QString Other(const AppContext& ctx, int16_t id) { return ctx.Lang.GetLangText(id); }
QString Option(const AppContext& ctx, int key) {
  return ctx.Lang.SectionText(QStringLiteral("OPTION"), QString::number(key));
}
QString Number(int value) { return QString::number(value); }
QString OnOff(const AppContext& ctx, int value) { return OffOnCell(ctx.PrintTexts, value, ctx.Lang.LangIndex); }
QString ListEntry(const QStringList& list, int index) {
  return index >= 0 && index < list.size() ? list[index] : QString();
}

// A DTMF code as its box shows it: as many leading characters as its length says, "*" and "#"
// for the stored E and F.
template <std::size_t N>
QString DtmfCodeText(const FixedText<N>& code, int16_t length) {
  const int n = std::clamp<int>(length, 0, static_cast<int>(N));
  return DtmfDataToShow(code.Ascii().left(n).remove(QChar(0)));
}

}  // namespace

ChannelDialogTexts ChannelDialogTextsForPrint(const AppContext& ctx) {
  ChannelDialogTexts t;
  ChannelPrintFields& k = t.Captions;
  k.Name = Other(ctx, 1103);
  k.Signalling = Other(ctx, 1110);
  k.DecodeTone = Other(ctx, 1107) + QLatin1Char(' ') + Other(ctx, 1112);
  k.EncodeTone = Other(ctx, 1107) + QLatin1Char(' ') + Other(ctx, 1113);
  k.Scrambler = Other(ctx, 4023);
  k.PttId = Other(ctx, 4021);
  k.SquelchMode = Other(ctx, 4020);
  k.BusyLock = Other(ctx, 4024);
  k.ScanSkip = Other(ctx, 1111);
  k.TxInhibit = Other(ctx, 1105);
  k.Reverse = Other(ctx, 1207);
  k.Talkaround = Other(ctx, 1114);
  k.Compander = Other(ctx, 4026);

  const QString off = Other(ctx, 1755);
  t.OffsetDir = {Other(ctx, 1210), QStringLiteral("-"), QStringLiteral("+")};
  t.Step = StepTexts();
  t.Bandwidth = {QStringLiteral("25KHz"), QStringLiteral("20KHz"), QStringLiteral("12.5KHz")};
  t.Power = {Other(ctx, 1204), Other(ctx, 1221) + QLatin1Char('1'), Other(ctx, 1221) + QLatin1Char('2'), Other(ctx, 1205)};
  t.Scrambler = {off};
  for (int i = 1; i <= 9; ++i) t.Scrambler.append(Number(i));
  t.Scrambler.append(Other(ctx, 1115) + QLatin1Char('1'));
  t.Scrambler.append(Other(ctx, 1115) + QLatin1Char('2'));
  t.PttId = {off, Other(ctx, 4080), Other(ctx, 4081), Other(ctx, 4082)};
  for (int16_t id = 4075; id <= 4079; ++id) t.SquelchMode.append(Other(ctx, id));
  t.BusyLock = {off, QStringLiteral("Repeater"), QStringLiteral("Busy")};
  t.ScanSkip = {off, QStringLiteral("Skip"), QStringLiteral("P Scan")};
  return t;
}

OptionSectionContent OptionSectionForPrint(const AppContext& ctx) {
  const OptionData& o = ctx.Config.RadioData.SettingsPart.OptionData;
  OptionSectionContent c;
  c.Heading = Other(ctx, 1701);
  // One character a box, seven boxes; an empty box prints as a blank.
  const QString text = TrimNullStr(LegacyCodec::ForSystemLocale().Decode(o.PowerOnText.Raw()));
  c.PowerOnText = {Other(ctx, 1742), text.leftJustified(7, QLatin1Char(' '), true)};
  // The option lists by their label; the value is the stored list index.
  struct OptionRow {
    int16_t LabelId;
    int16_t Value;
  };
  const OptionRow rows[] = {
      {1702, o.DisplayMode},    {1703, o.SquelchL},     {1704, o.SquelchR},      {1705, o.DisplayStyle},
      {1707, o.ScanMode},       {1710, o.PTTKeyLock},   {1711, o.AutoPowerOff},  {1712, o.LongPressTime},
      {1713, o.SubChannelMute}, {1714, o.ARTSAlarm},    {1716, o.RightBandKey},  {1718, o.TailElimMode},
      {1719, o.PAKeyFun},       {1720, o.PBKeyFun},     {1721, o.PCKeyFun},      {1722, o.PDKeyFun},
      {1723, o.RFSquelchL},     {1724, o.RFSquelchR}};
  for (const OptionRow& r : rows) c.Options.push_back({Other(ctx, r.LabelId), Number(r.Value)});
  if (o.DisplayMode == 1) c.Options.front().Value += Number(o.DisplaySubMode);
  c.Switches = {{Other(ctx, 1731), OnOff(ctx, o.ClearMemoryLock)},
                {Other(ctx, 1732), OnOff(ctx, o.MicLock)},
                {Other(ctx, 1733), OnOff(ctx, o.SetupLock)}};
  return c;
}

DtmfSectionContent DtmfSectionForPrint(const AppContext& ctx) {
  const DtmfData& d = ctx.Config.RadioData.SettingsPart.DtmfData;
  DtmfSectionContent c;
  c.Heading = QStringLiteral("DTMF");
  c.Settings = {{Other(ctx, 1620), Number(d.ANI)},
                {Other(ctx, 1621), Number(d.SendTime)},
                {Other(ctx, 3002), TrimNullStr(d.SelfID)},
                {Other(ctx, 1604), Number(d.Separator)},
                {Other(ctx, 1605), Number(d.GroupCode)},
                {Other(ctx, 1606), Number(d.DecodeResponse)},
                {Other(ctx, 1607), Number(d.FirstDigitDelay)},
                {Other(ctx, 1608), Number(d.PreSendDelay)},
                {Other(ctx, 1609), Number(d.ResetTime)},
                {Other(ctx, 1610), Number(d.PostSendDelay)},
                {Other(ctx, 1611), Number(d.PauseTime)},
                {Other(ctx, 1612), OnOff(ctx, d.SideTone)}};
  for (std::size_t i = 0; i < d.DTMFCode.size(); ++i) {
    c.Codes.push_back({QStringLiteral("M%1").arg(i + 1), DtmfCodeText(d.DTMFCode[i].Code, d.DTMFCode[i].CodeLen)});
  }
  c.Codes.push_back({Option(ctx, 60302), DtmfCodeText(d.PTTIDBegin.Code, d.PTTIDBegin.CodeLen)});
  c.Codes.push_back({Option(ctx, 60303), DtmfCodeText(d.PTTIDEnd.Code, d.PTTIDEnd.CodeLen)});
  c.Codes.push_back({Option(ctx, 60069), DtmfCodeText(d.KillCode.Code, d.KillCode.CodeLen)});
  c.Codes.push_back({Option(ctx, 60093), DtmfCodeText(d.StunCode.Code, d.StunCode.CodeLen)});
  return c;
}

TwoToneSectionContent TwoToneSectionForPrint(const AppContext& ctx) {
  const TwoToneData& d = ctx.Config.RadioData.SettingsPart.TwoToneData;
  TwoToneSectionContent c;
  c.Heading = Option(ctx, 60051);
  c.DecodeTab = Option(ctx, 60044);
  const QStringList formats = {"A-B", "A-C", "A-D", "B-A", "B-C", "B-D", "C-A", "C-B",
                               "C-D", "D-A", "D-B", "D-C", "Long A", "Long B", "Long C"};
  const QStringList responses = {Option(ctx, 60057), Option(ctx, 60058), Option(ctx, 60059)};
  const QString hz = Option(ctx, 60056);
  c.Decode = {{{Option(ctx, 60049), ListEntry(formats, d.ToneFormat)},
               {Option(ctx, 60050), ListEntry(responses, d.DecodeResponse)},
               {QStringLiteral("A ") + hz, Number(d.ToneA)},
               {QStringLiteral("B ") + hz, Number(d.ToneB)},
               {QStringLiteral("C ") + hz, Number(d.ToneC)},
               {QStringLiteral("D ") + hz, Number(d.ToneD)}}};
  c.ListTab = Option(ctx, 60043);
  c.List = {{{Option(ctx, 60045), Number(d.Time1)},
             {Option(ctx, 60046), Number(d.Time2)},
             {Option(ctx, 60047), Number(d.Time3)},
             {Option(ctx, 60048), Number(d.Time4)},
             {Option(ctx, 60307), Number(d.Time5)},
             {Option(ctx, 60312), OnOff(ctx, d.SideTone > 1 ? 0 : d.SideTone)}}};
  const LegacyCodec codec = LegacyCodec::ForSystemLocale();
  for (std::size_t r = 0; r < d.Entry.size(); ++r) {
    const TwoToneEntry& e = d.Entry[r];
    if (e.EmptyFlag != 0) continue;
    const auto hzText = [](int tenths) { return QString::number(tenths / 10.0, 'f', 1); };
    c.Entries.push_back({Number(static_cast<int>(r)), hzText(e.Tone1.value),
                         e.Tone2.value == 0 ? QString() : hzText(e.Tone2.value), TrimNullStr(codec.Decode(e.Name.Raw()))});
  }
  return c;
}

AlertSectionContent AlertSectionForPrint(const AppContext& ctx) {
  const AlertData& a = ctx.Config.RadioData.SettingsPart.AlertData;
  AlertSectionContent c;
  c.Heading = Other(ctx, 2600);
  const int values[] = {a.AlertMode, a.AlertIDType, a.AlertIDNo, a.AlertTime, a.AlertTxTime,
                        a.AlertRxTime, a.AlertCHSelect, -1, a.AlertCH, a.AlertCycle};
  for (int i = 0; i <= 9; ++i) {
    if (i == 7) continue;  // a hidden label and list that carry no setting
    c.Alarm.push_back({Other(ctx, static_cast<int16_t>(2602 + i)), Number(values[i])});
  }
  c.LoneWorkerHeading = Other(ctx, 2612);
  c.LoneWorker = {{Other(ctx, 2613), OnOff(ctx, a.LoneWorker > 1 ? 0 : a.LoneWorker)},
                  {Other(ctx, 2614), Number(a.PreAlertTime)},
                  {Other(ctx, 2615), Number(a.LoneWorkerTime)}};
  return c;
}

FiveToneDialogTexts FiveToneDialogTextsForPrint(const AppContext& ctx) {
  const FiveToneData& f = ctx.Config.RadioData.SettingsPart.FiveToneData;
  FiveToneDialogTexts t;
  t.Caption = Option(ctx, 60052);
  t.Standards = {"ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI", "PDZVEI", "CCIR1", "CCIR2",
                 "PCCIR", "EEA",   "EURO SIGNAL", "NATEL", "MODAT", "CCITT", "EIA"};
  t.Standards.append(Other(ctx, 3102));
  t.Responses = {Option(ctx, 60057), Option(ctx, 60058), Option(ctx, 60059)};
  for (int key : {60098, 60075, 60074, 60069, 60093, 60082, 60099, 60100}) t.Functions.append(Option(ctx, key));
  const int labels[] = {60081, 60307, 60308, 60309, 60310, 60311};
  t.Settings[0] = {Option(ctx, 60072), TrimNullStr(f.SelfID)};
  t.Settings[1] = {Other(ctx, 3004), ListEntry(t.Standards, f.Standard)};
  t.Settings[2] = {Option(ctx, 60070), ListEntry(t.Responses, f.DecodeResponse)};
  t.Settings[3] = {Option(ctx, 60071), Number(f.ToneTime)};
  const int values[] = {f.Time1, f.Time2, f.Time3, f.Time4, f.FirstDigitDelay, f.PauseTime};
  for (int i = 0; i < 6; ++i) t.Settings[static_cast<std::size_t>(4 + i)] = {Option(ctx, labels[i]), Number(values[i])};
  t.Settings[10] = {Option(ctx, 60312), OnOff(ctx, f.SideTone)};
  t.DecodeHeader = {Option(ctx, 60095), Option(ctx, 60096), Option(ctx, 60070), Option(ctx, 60097), Option(ctx, 60306)};
  t.PttHeader = {QString(), Option(ctx, 60079), Option(ctx, 60061), Option(ctx, 60080)};
  const auto ptt = [&](int16_t key, const FiveToneCode& code) {
    const int length = std::clamp<int>(code.CodeLen, 0, 40);
    return FiveTonePttRow{Option(ctx, key), TrimNullStr(code.Code.Ascii().left(length)).trimmed(),
                          ListEntry(t.Standards, code.Standard), Number(code.ToneTime)};
  };
  t.Ptt = {ptt(60302, f.PTTIDBegin), ptt(60303, f.PTTIDEnd)};
  t.CallHeader = {Option(ctx, 60053), Option(ctx, 60079), Option(ctx, 60061), Option(ctx, 60080), Option(ctx, 60305)};
  return t;
}
