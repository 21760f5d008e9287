/*
 * Fills each block of a new configuration's record with its default values, fills the embedded
 * information for a model and day, and offers two helpers that turn doubtful list indices and tone
 * texts into values that can be shown. InitRadioData runs the block defaults one after another on
 * the shared ConfigData, ending with the limit table and the band-memory sets. The
 * embedded-information texts are fixed-length fields, cut or padded with blanks, and most of them
 * end in a NUL before the padding.
 */
#include "app/config_defaults.h"

#include "app/channel_tables.h"
#include "app/list_helpers.h"
#include "app/vb_number.h"

namespace {

// A fixed-length text field as the original stores a value assigned to it: cut or padded with
// blanks to the field's length.
QString FixedField(const QString& text, int length) {
  // Longer text is cut and shorter text is padded, so the result always has exactly `length`
  // characters: "abc" with length 5 gives "abc  ".
  return text.left(length).leftJustified(length, QLatin1Char(' '));
}

// The NUL counts toward the field length, so with FixedField an empty text becomes one NUL
// followed by blanks.
QString WithNul(const QString& text) { return text + QChar(0); }

}  // namespace

void InitDtmfData(DtmfData& d) {
  // Every code is blanked and its length set to zero, so no code keeps characters from before.
  for (DtmfCode& c : d.DTMFCode) {
    c.Code.Fill(' ');
    c.CodeLen = 0;
  }
  for (DtmfCode* c : {&d.PTTIDBegin, &d.PTTIDEnd}) {
    c->Code.Fill(' ');
    c->CodeLen = 0;
  }
  for (DtmfShortCode* c : {&d.KillCode, &d.StunCode}) {
    c->Code.Fill(' ');
    c->CodeLen = 0;
  }
  d.ANI = 0;
  d.SendTime = 1;
  d.PTTIDMode = 3;
  d.SelfID.SetAscii(QStringLiteral("000"));
  d.Separator = 14;
  d.GroupCode = 10;
  d.DecodeResponse = 0;
  d.FirstDigitDelay = 20;
  d.PreSendDelay = 1;
  d.ResetTime = 0;
  d.PostSendDelay = 20;
  d.PauseTime = 10;
  d.SideTone = 0;
}

void InitTwoToneData(TwoToneData& t) {
  // The head as the radio ships it: decode pair A-B (321.7 Hz, 928.1 Hz). DecodeDivider2 is 5172,
  // one above what the divider rule gives for 928.1 Hz; radios in the field carry this value.
  t.DecodeTone1.value = 3217;
  t.DecodeTone2.value = 9281;
  t.ToneFormat = 0;
  t.DecodeDivider1.value = 14920;
  t.DecodeDivider2.value = 5172;
  t.Time5 = 0;
  t.DecodeResponse = 0;
  t.SideTone = 0;
  t.ToneA = 3217;
  t.ToneB = 9281;
  t.ToneC = 6265;
  t.ToneD = 20438;
  t.Time1 = 5;
  t.Time2 = 5;
  t.Time3 = 10;
  t.Time4 = 0;
}

void InitFiveToneData(::RadioData& data) {
  TwoToneData& two = data.SettingsPart.TwoToneData;
  // All entries are first marked empty and zeroed, then entry 0 is filled, so only entry 0 is in
  // use afterwards.
  for (TwoToneEntry& e : two.Entry) {
    e.EmptyFlag = 1;
    e.Divider1.value = 0;
    e.Divider2.value = 0;
    e.Tone1.value = 0;
    e.Tone2.value = 0;
  }
  TwoToneEntry& first = two.Entry[0];
  first.EmptyFlag = 0;
  first.Divider1.value = 14920;  // the head's dividers, not the call-list rule's
  first.Divider2.value = 5172;
  first.Tone1.value = 3217;
  first.Tone2.value = 9281;

  FiveToneData& f = data.SettingsPart.FiveToneData;
  f.Byte0 = 0;
  f.DecodeResponse = 0;
  f.Standard = 0;  // ZVEI1
  f.SelfIDLen = 0;
  f.ToneTime = 70;
  f.SelfID.SetEmpty();
  f.Time1 = 0;
  f.Time2 = 20;
  f.Time3 = 20;
  f.Time4 = 10;
  f.FirstDigitDelay = 20;
  f.PauseTime = 20;
  f.PauseCode = 0;
  f.FirstCodeDelay = 20;
  f.SideTone = 0;
  f.ANISeparator = 13;
  for (FiveToneInfoCode& c : f.InfoCode) {
    c.Function = 0;
    c.Response = 0;
    c.CodeLen = 0;
    c.Code.SetEmpty();
  }
  for (FiveToneCode& c : f.CallList) {
    c.EmptyFlag = 1;
    c.Byte2 = 0;
    c.Standard = 0;
    c.CodeLen = 0;
    c.ToneTime = 70;
    c.Code.Fill(' ');
  }
  f.UserStd.Tone = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                    20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};
  data.FiveToneDecodeTime = 2;
}

void InitOptionData(OptionData& o) {
  const QString powerOnText = QStringLiteral("Welcome");
  // Assigning a value-initialised struct resets every field first, so unlike the DTMF and tone
  // blocks nothing from before survives; the scan and alert defaults do the same.
  o = OptionData{};
  o.LongPressTime = 10;
  o.PowerOnPass.SetEmpty();
  o.PowerOnText.SetAscii(powerOnText);
}

void InitScanData(ScanData& s) {
  s = ScanData{};
  s.ResumeTimeA = 5;
  s.ResumeTimeB = 5;
}

void InitAlertData(AlertData& a) {
  a = AlertData{};
  a.PreAlertTime = 1;
  a.LoneWorkerTime = 5;
}

void InitCommBook(std::array<CommBookEntry, CommBookSize>& book) {
  for (int i = 0; i < CommBookSize; ++i) {
    CommBookEntry& e = book[static_cast<std::size_t>(i)];
    // Each entry's number is its index, 0..CommBookSize-1.
    e.BookNo = static_cast<int16_t>(i);
    e.CallID.SetEmpty();
    e.CallName.SetEmpty();
  }
}

void InitRadioData(ConfigData& cfg) {
  ::RadioData& data = cfg.RadioData;
  SettingsPart& s = data.SettingsPart;
  InitDtmfData(s.DtmfData);
  InitTwoToneData(s.TwoToneData);
  InitFiveToneData(data);
  InitOptionData(s.OptionData);
  InitScanData(s.ScanData);
  InitAlertData(s.AlertData);
  InitCommBook(data.CommBook);
  InitLimitChannels(data);
  InitHyperSets(cfg);
}

void InitEmbeddedInfo(::EmbeddedInfo& info, const QString& modelName, const QDate& today) {
  // An unambiguous date text whatever the user's locale.
  const QString date = today.toString(QStringLiteral("yyyy-MM-dd"));
  info.BandIndex = 0;
  // Eight date digits plus eight serial digits make 16 characters, which fill the field exactly
  // with no padding.
  info.SerialNo = FixedField(today.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("00000001"), 16);
  info.FactoryDate = FixedField(WithNul(date), 16);
  info.RepairDate = FixedField(WithNul(date), 16);
  // The result is one NUL followed by 95 blanks.
  info.RepairReason = FixedField(WithNul(QString()), 96);
  info.Version = QStringLiteral("V1.00");
  info.Model = modelName;
  info.AreaCode = QStringLiteral("0595");
  // Two month digits plus "-1-E-1" already make 8 characters, so the NUL added after them is cut
  // off by the 8-character field.
  info.BatchNo = FixedField(WithNul(today.toString(QStringLiteral("MM")) + QStringLiteral("-1-E-1")), 8);
  info.CustomerNo = FixedField(QStringLiteral("001A"), 4);
  info.DealerNo = FixedField(WithNul(QString()), 16);
  info.StockInDate = FixedField(WithNul(date), 16);
  info.SaleDate = FixedField(WithNul(date), 16);
  info.Handler = FixedField(WithNul(QString()), 16);
}

QString ComboListSafe(int index, const ComboList& list, int defaultIndex) {
  const int count = list.Count();
  // The index is tried before the default: with a three-item list, index 5 and default 1 give item
  // 1, and index 5 with default -1 gives "".
  if (index >= 0 && index < count) return list.ItemText(index);
  if (defaultIndex >= 0 && defaultIndex < count) return list.ItemText(defaultIndex);
  return QString();
}

QString CheckToneFreq(const QString& text) {
  const QString fallback = QStringLiteral("151.1");
  if (text.isEmpty() || !IsNumeric(text)) return fallback;
  const double value = ToDouble(text);
  // Both bounds are inclusive, so "62.5" passes, while "62.4" and "300" get the fallback.
  if (value < 62.5 || value > 254.1) return fallback;
  return FormatNumber(value, u"#.0");
}
