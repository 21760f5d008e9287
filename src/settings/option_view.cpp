#include "settings/option_view.h"

#include "app/app_context.h"
#include "app/lang_texts.h"
#include "app/vb_number.h"
#include "settings/view_list_items.h"

#include <algorithm>

namespace {

// The field each list stands for; the long-press list stores its own form (LongPressTenths).
constexpr std::array<int16_t OptionData::*, OptionView::ListCount> kListFields = {
    &OptionData::DisplayMode,   &OptionData::SquelchL,       &OptionData::SquelchR,
    &OptionData::DisplayStyle,  &OptionData::ScanTime,       &OptionData::ScanMode,
    &OptionData::TBSTFre,       &OptionData::TOT,            &OptionData::PTTKeyLock,
    &OptionData::AutoPowerOff,  &OptionData::LongPressTime,  &OptionData::SubChannelMute,
    &OptionData::ARTSAlarm,     &OptionData::CLKShift,       &OptionData::RightBandKey,
    &OptionData::SQLKeyFun,     &OptionData::TailElimMode,   &OptionData::PAKeyFun,
    &OptionData::DisplaySubMode, &OptionData::PBKeyFun,      &OptionData::PCKeyFun,
    &OptionData::PDKeyFun,      &OptionData::RFSquelchL,     &OptionData::RFSquelchR,
    &OptionData::KeyLightLevel, &OptionData::BackColorR,     &OptionData::BackColorG,
    &OptionData::BackColorB};

constexpr std::array<int16_t OptionData::*, OptionView::CheckCount> kCheckFields = {
    &OptionData::KeyLock,  &OptionData::ClearMemoryLock, &OptionData::MicLock, &OptionData::SetupLock,
    &OptionData::TXSpread, &OptionData::AMOption,        &OptionData::Beep,    &OptionData::TailElimNoSig};

// The lists whose field travels to the radio as one bit of a packed option byte (ARTS alarm,
// clock shift, right band key, SQL key, display detail).
constexpr int kPackedBitLists[] = {12, 13, 14, 15, OptionView::DisplayDetailList};

// The language text of the word for "off", item 0 of every list that can be switched off.
constexpr int16_t kOffText = 1755;

bool InRange(int i, int count) { return i >= 0 && i < count; }

QStringList Texts(const LangTexts& lang, std::initializer_list<int16_t> ids) {
  QStringList items;
  for (int16_t id : ids) items << lang.GetLangText(id);
  return items;
}

QStringList TextRange(const LangTexts& lang, int16_t first, int16_t last) {
  QStringList items;
  for (int id = first; id <= last; ++id) items << lang.GetLangText(static_cast<int16_t>(id));
  return items;
}

bool AllDigits(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The logical bytes of a text field: trailing blanks removed, then cut at the first NUL.
template <std::size_t N>
QByteArray TrimmedBytes(const FixedText<N>& field) {
  QByteArray raw = field.Raw();
  while (!raw.isEmpty() && raw.back() == ' ') raw.chop(1);
  const qsizetype nul = raw.indexOf('\0');
  return nul < 0 ? raw : raw.left(nul);
}

}  // namespace

QString ScramblerValueToHz(int32_t value) {
  const int32_t held = std::clamp<int32_t>(value, 0, 65535);
  return QString::number(RoundHalfEven(Round15(held * 0.7324 / 2)));
}

int32_t ScramblerHzToValue(const QString& hzText) {
  // The box takes digits only; anything else, as an empty box, counts as 0 Hz.
  const QString digits = hzText.trimmed();
  if (digits.isEmpty() || !AllDigits(digits) || digits.size() > 9) return 0;
  const int64_t n = RoundHalfEven(Round15(2 * digits.toDouble() / 0.7324));
  const int64_t low = n % 256;
  int64_t high = n / 256;
  if (high > 255) high %= 256;
  return static_cast<int32_t>(high * 256 + low);
}

int LongPressListIndex(int16_t tenths) { return tenths / 5 - 2; }

int16_t LongPressTenths(int listIndex) { return static_cast<int16_t>(listIndex * 5 + 10); }

void StorePowerOnPassword(FixedText<7>& field, const QByteArray& password) {
  QByteArray stored = password;
  if (stored.size() < 7) stored.append('\0');
  field.SetBytes(stored);
}

bool PowerOnCharAccepted(QChar ch, const LegacyCodec& codec) {
  if (ch == u'\\' || ch == u'~' || !ch.isPrint() || ch.isSurrogate()) return false;
  const std::optional<QByteArray> bytes = codec.Encode(QString(ch));
  if (!bytes || bytes->size() != 1) return false;
  const auto byte = static_cast<uint8_t>(bytes->at(0));
  if (byte == 0x00 || byte == 0xFF) return false;
  // A lead byte of a double-byte page is no character on its own.
  if (codec.CodePage() == LegacyCodec::Page::GB18030 && byte >= 0x80) return false;
  return codec.Decode(*bytes) == QString(ch);
}

bool PowerOnCharMovesOn(QChar ch) { return ch.unicode() >= 32 && ch.unicode() <= 126; }

OptionView::OptionView(const AppContext& ctx)
    : OptionView(ctx.Config.RadioData.SettingsPart.OptionData, ctx.Lang, LegacyCodec::ForSystemLocale()) {}

OptionView::OptionView(const OptionData& data, const LangTexts& lang, const LegacyCodec& codec)
    : codec_(codec), edit_(data) {
  SetCaptions(lang);
  FillLists(lang);
  ShowOptionData();
}

void OptionView::SetCaptions(const LangTexts& lang) {
  caption_ = lang.GetLangText(1701);
  for (int i = 0; i < ListCount; ++i) {
    int16_t id = 0;
    if (i <= 17) {
      id = static_cast<int16_t>(1702 + i);
    } else if (i >= 19 && i <= 24) {
      id = static_cast<int16_t>(1720 + i - 19);
    } else if (i >= 25) {
      id = static_cast<int16_t>(8010 + i - 25);
    }
    label1_[static_cast<std::size_t>(i)] = id != 0 ? lang.GetLangText(id) : QString();
  }
  for (int i = 0; i < CheckCount; ++i) check1Caption_[static_cast<std::size_t>(i)] = lang.GetLangText(static_cast<int16_t>(1730 + i));
  check2Caption_ = lang.GetLangText(1740);
  label3_ = lang.GetLangText(1741);
  label2_ = lang.GetLangText(1742);
  label5_ = {lang.GetLangText(1744), lang.GetLangText(1745)};
}

void OptionView::FillLists(const LangTexts& lang) {
  const QString off = lang.GetLangText(kOffText);
  QStringList keyFunctions{off};
  keyFunctions << TextRange(lang, 1784, 1798) << TextRange(lang, 1850, 1852);
  const QStringList levels32 = NumberItems(1, 32);
  const QStringList rfSquelch{off, QStringLiteral("S-2"), QStringLiteral("S-5"), QStringLiteral("S-9"),
                              QStringLiteral("FULL")};

  QStringList timeOut{off};
  const QString minutes = lang.GetLangText(1782);
  for (int i = 1; i <= 30; ++i) timeOut << QString::number(i) + minutes;
  QStringList powerOff{off};
  const QString hours = lang.GetLangText(1783);
  for (int i = 1; i <= 24; ++i) powerOff << FormatNumber(i * 0.5, u"#0.0") + hours;
  QStringList longPress;
  const QString seconds = lang.GetLangText(1781);
  for (int t = 10; t <= 25; t += 5) longPress << FormatNumber(t * 0.1, u"#0.0") + seconds;

  const std::array<QStringList, ListCount> items = {
      Texts(lang, {1750, 1751, 1752}),
      NumberItems(0, 20),
      NumberItems(0, 20),
      Texts(lang, {1753, 1754}),
      Texts(lang, {1747, 1748, 1749}),
      Texts(lang, {1758, 1759}),
      QStringList{off, QStringLiteral("1750Hz"), QStringLiteral("2100Hz"), QStringLiteral("1000Hz"),
                  QStringLiteral("1450Hz")},
      timeOut,
      Texts(lang, {kOffText, 1760, 1761, 1762}),
      powerOff,
      longPress,
      QStringList{off, QStringLiteral("TX"), QStringLiteral("RX"), QStringLiteral("RX&TX")},
      Texts(lang, {1763, 1764}),
      Texts(lang, {kOffText, 1756}),
      Texts(lang, {1767, 1768}),
      Texts(lang, {1769, 1770}),
      Texts(lang, {kOffText, 1771, 1772}),
      keyFunctions,
      Texts(lang, {1773, 1774}),
      keyFunctions,
      keyFunctions,
      keyFunctions,
      rfSquelch,
      rfSquelch,
      levels32,
      levels32,
      levels32,
      levels32};
  for (int i = 0; i < ListCount; ++i) combo1_[static_cast<std::size_t>(i)] = MemoryComboList(items[static_cast<std::size_t>(i)]);
}

void OptionView::ShowOptionData() {
  // Selections made while showing store nothing: a value outside its list keeps its value.
  for (int i = 0; i < ListCount; ++i) {
    MemoryComboList& list = combo1_[static_cast<std::size_t>(i)];
    const int value = i == LongPressList ? LongPressListIndex(edit_.LongPressTime) : edit_.*kListFields[static_cast<std::size_t>(i)];
    SelectItemAt(list, value);
  }
  // Except where the field is one bit of a packed byte: as with the check boxes of the same
  // bytes, a damaged value there stores the first item it shows, so it cannot reach the radio as
  // a bit of its neighbour.
  for (int i : kPackedBitLists) {
    int16_t& field = *ListField(i);
    if (!InRange(field, combo1_[static_cast<std::size_t>(i)].Count())) field = 0;
  }
  detailVisible_ = combo1_[DisplayModeList].CurrentIndex() == 1;

  // A check box shows ticked for 1 only; its click stores what it shows, so a damaged value other
  // than 0 or 1 becomes 0 rather than reaching the radio as bits of its neighbours.
  for (int i = 0; i < CheckCount; ++i) {
    int16_t& field = edit_.*kCheckFields[static_cast<std::size_t>(i)];
    field = field == 1 ? int16_t{1} : int16_t{0};
    check1_[static_cast<std::size_t>(i)] = field;
  }
  check2_ = edit_.PowerOnPassOn == 1 ? int16_t{1} : int16_t{0};

  loadedPassword_ = TrimmedBytes(edit_.PowerOnPass);
  text2_ = loadedText2_ = codec_.Decode(loadedPassword_);

  for (int i = 0; i < 2; ++i) {
    text4_[static_cast<std::size_t>(i)] = ScramblerValueToHz(i == 0 ? edit_.ScramblerFre1 : edit_.ScramblerFre2);
  }

  // One byte per box: the radio shows the power-on text one byte to a character.
  loadedPowerOn_ = TrimmedBytes(edit_.PowerOnText);
  loadedPowerOn_ = loadedPowerOn_.leftJustified(PowerOnBoxCount, ' ');
  for (int i = 0; i < PowerOnBoxCount; ++i) {
    const char byte = loadedPowerOn_.at(i);
    const QString shown = byte == ' ' ? QString() : codec_.Decode(QByteArray(1, byte));
    text1_[static_cast<std::size_t>(i)] = loadedText1_[static_cast<std::size_t>(i)] = shown;
  }
}

int16_t* OptionView::ListField(int i) { return &(edit_.*kListFields[static_cast<std::size_t>(i)]); }

QString OptionView::Label1(int i) const { return InRange(i, ListCount) ? label1_[static_cast<std::size_t>(i)] : QString(); }

QString OptionView::Check1Caption(int i) const {
  return InRange(i, CheckCount) ? check1Caption_[static_cast<std::size_t>(i)] : QString();
}

QString OptionView::Label5(int i) const { return InRange(i, 2) ? label5_[static_cast<std::size_t>(i)] : QString(); }

const MemoryComboList& OptionView::Combo1(int i) const {
  static const MemoryComboList none;
  return InRange(i, ListCount) ? combo1_[static_cast<std::size_t>(i)] : none;
}

bool OptionView::Combo1Visible(int i) const {
  if (i == DisplayDetailList) return detailVisible_;
  return InRange(i, ListCount) && i != 12;
}

bool OptionView::Check1Visible(int i) { return i == 1 || i == 6 || i == 7; }

int16_t OptionView::Check1(int i) const { return InRange(i, CheckCount) ? check1_[static_cast<std::size_t>(i)] : int16_t{0}; }

QString OptionView::Text4(int i) const { return InRange(i, 2) ? text4_[static_cast<std::size_t>(i)] : QString(); }

QString OptionView::Text1(int i) const {
  return InRange(i, PowerOnBoxCount) ? text1_[static_cast<std::size_t>(i)] : QString();
}

void OptionView::ClickCombo1(int i, int index) {
  if (!InRange(i, ListCount)) return;
  MemoryComboList& list = combo1_[static_cast<std::size_t>(i)];
  if (!InRange(index, list.Count())) return;
  list.SetCurrentIndex(index);
  if (i == DisplayModeList) {
    if (index == 1) {
      detailVisible_ = true;
    } else {
      // The detail list goes back to its first item, which stores 0, and hides.
      ClickCombo1(DisplayDetailList, 0);
      detailVisible_ = false;
    }
    edit_.DisplayMode = static_cast<int16_t>(index);
  } else if (i == LongPressList) {
    edit_.LongPressTime = LongPressTenths(index);
  } else {
    *ListField(i) = static_cast<int16_t>(index);
  }
}

void OptionView::ClickCheck1(int i, bool ticked) {
  if (!InRange(i, CheckCount)) return;
  const int16_t value = ticked ? 1 : 0;
  check1_[static_cast<std::size_t>(i)] = value;
  edit_.*kCheckFields[static_cast<std::size_t>(i)] = value;
}

void OptionView::ClickCheck2(bool ticked) { check2_ = ticked ? 1 : 0; }

bool OptionView::SetText2(const QString& text) {
  if (text.size() > PasswordLength || !AllDigits(text)) return false;
  text2_ = text;
  return true;
}

bool OptionView::SetText4(int i, const QString& text) {
  // Four digits are typed; a stored value above 9999 Hz shows with five and may be kept.
  if (!InRange(i, 2) || text.size() > ScramblerDigits + 1 || !AllDigits(text)) return false;
  text4_[static_cast<std::size_t>(i)] = text;
  return true;
}

bool OptionView::SetText1(int i, const QString& text) {
  if (!InRange(i, PowerOnBoxCount) || text.size() > 1) return false;
  if (!text.isEmpty() && text != loadedText1_[static_cast<std::size_t>(i)] && !PowerOnCharAccepted(text.at(0), codec_)) {
    return false;
  }
  text1_[static_cast<std::size_t>(i)] = text;
  return true;
}

OptionData OptionView::Stored() const {
  OptionData out = edit_;
  out.ScramblerFre1 = ScramblerHzToValue(text4_[0]);
  out.ScramblerFre2 = ScramblerHzToValue(text4_[1]);
  out.PowerOnPassOn = check2_;

  QByteArray password = loadedPassword_;
  if (text2_ != loadedText2_) password = codec_.Encode(text2_).value_or(text2_.toLatin1());
  StorePowerOnPassword(out.PowerOnPass, password);

  QByteArray text(PowerOnBoxCount, ' ');
  for (int i = 0; i < PowerOnBoxCount; ++i) {
    const QString& box = text1_[static_cast<std::size_t>(i)];
    if (box == loadedText1_[static_cast<std::size_t>(i)]) {
      text[i] = loadedPowerOn_.at(i);
    } else if (!box.isEmpty()) {
      // SetText1 took only characters of one byte.
      text[i] = codec_.Encode(box).value_or(QByteArray(1, ' ')).at(0);
    }
  }
  out.PowerOnText.SetBytes(text);
  return out;
}

void OptionView::StoreInto(ConfigData& cfg) const { cfg.RadioData.SettingsPart.OptionData = Stored(); }
