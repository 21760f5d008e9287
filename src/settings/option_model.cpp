#include "settings/option_model.h"

#include "app/app_context.h"
#include "app/lang_texts.h"
#include "app/shown_value.h"
#include "app/text_helpers.h"
#include "app/vb_number.h"
#include "settings/settings_list_items.h"

#include <algorithm>

namespace {

static_assert(EveryMemberNamed(OptionModel::CheckFields));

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
  if (!NameTakesChar(ch) || !ch.isPrint() || ch.isSurrogate()) return false;
  const std::optional<QByteArray> bytes = codec.Encode(QString(ch));
  if (!bytes || bytes->size() != 1) return false;
  const auto byte = static_cast<uint8_t>(bytes->at(0));
  if (byte == 0x00 || byte == 0xFF) return false;
  // A lead byte of a double-byte page is no character on its own.
  if (codec.CodePage() == LegacyCodec::Page::GB18030 && byte >= 0x80) return false;
  return codec.Decode(*bytes) == QString(ch);
}

bool PowerOnCharMovesOn(QChar ch) { return ch.unicode() >= 32 && ch.unicode() <= 126; }

OptionModel::OptionModel(const AppContext& ctx)
    : OptionModel(ctx.Config.RadioData.SettingsPart.OptionData, ctx.Lang, LegacyCodec::ForSystemLocale()) {}

OptionModel::OptionModel(const OptionData& data, const LangTexts& lang, const LegacyCodec& codec)
    : codec_(codec), edit_(data) {
  SetCaptions(lang);
  FillLists(lang);
  ShowOptionData();
}

void OptionModel::SetCaptions(const LangTexts& lang) {
  caption_ = lang.GetLangText(1701);
  for (std::size_t i = 0; i < label1_.size(); ++i) {
    const int16_t id = OptionLists[i].CaptionId;
    label1_[i] = id != 0 ? lang.GetLangText(id) : QString();
  }
  for (std::size_t i = 0; i < check1Caption_.size(); ++i) {
    check1Caption_[i] = lang.GetLangText(static_cast<int16_t>(1730 + static_cast<int>(i)));
  }
  check2Caption_ = lang.GetLangText(1740);
  label3_ = lang.GetLangText(1741);
  label2_ = lang.GetLangText(1742);
  label5_ = {lang.GetLangText(1744), lang.GetLangText(1745)};
}

void OptionModel::FillLists(const LangTexts& lang) {
  for (std::size_t i = 0; i < combo1_.size(); ++i) {
    combo1_[i] = DialogList{OptionLists[i].Items(lang)};
    combo1_[i].Visible = OptionLists[i].Place.Column != OptionColumn::NotShown;
  }
}

void OptionModel::ShowOptionData() {
  // Selections made while showing store nothing: a value outside its list keeps its value.
  for (std::size_t i = 0; i < combo1_.size(); ++i) {
    const int value = i == LongPressList ? LongPressListIndex(edit_.LongPressTime) : edit_.*OptionLists[i].Field;
    combo1_[i].SetAtOrFirst(value);
  }
  // Except where the field is one bit of a packed byte: as with the check boxes of the same
  // bytes, a damaged value there stores the first item it shows, so it cannot reach the radio as
  // a bit of its neighbour.
  for (std::size_t i = 0; i < combo1_.size(); ++i) {
    if (!OptionLists[i].PackedBit) continue;
    int16_t& field = *ListField(i);
    if (!InRange(field, static_cast<int>(combo1_[i].Items.size()))) field = 0;
  }
  ShowDetailList(combo1_[DisplayModeList].Index == 1);

  // A check box shows any value but 0 ticked, as the radio receives it; its click stores what it
  // shows, so a damaged value becomes 1.
  for (std::size_t i = 0; i < check1_.size(); ++i) {
    int16_t& field = edit_.*CheckFields[i];
    field = ShownTicked(field) ? int16_t{1} : int16_t{0};
    check1_[i].Checked = field == 1;
    check1_[i].Visible = i == 1 || i == 6 || i == 7;
  }
  TickPowerOnPassword(edit_.PowerOnPassOn == 1);

  loadedPassword_ = TrimmedBytes(edit_.PowerOnPass);
  text2_.Text = loadedText2_ = codec_.Decode(loadedPassword_);

  text4_[0].Text = ScramblerValueToHz(edit_.ScramblerFre1);
  text4_[1].Text = ScramblerValueToHz(edit_.ScramblerFre2);

  // One byte per box: the radio shows the power-on text one byte to a character.
  loadedPowerOn_ = TrimmedBytes(edit_.PowerOnText);
  loadedPowerOn_ = loadedPowerOn_.leftJustified(PowerOnBoxCount, ' ');
  for (std::size_t i = 0; i < text1_.size(); ++i) {
    const char byte = loadedPowerOn_.at(static_cast<qsizetype>(i));
    const QString shown = byte == ' ' ? QString() : codec_.Decode(QByteArray(1, byte));
    text1_[i].Text = loadedText1_[i] = shown;
    text1_[i].Visible = i < PowerOnShownBoxes;
  }
}

void OptionModel::ShowDetailList(bool shown) { combo1_[DisplayDetailList].Visible = shown; }

int16_t* OptionModel::ListField(std::size_t at) { return &(edit_.*OptionLists[at].Field); }

QString OptionModel::Label1(int i) const {
  return InRange(i, ListCount) ? label1_[static_cast<std::size_t>(i)] : QString();
}

QString OptionModel::Check1Caption(int i) const {
  return InRange(i, CheckCount) ? check1Caption_[static_cast<std::size_t>(i)] : QString();
}

QString OptionModel::Label5(int i) const { return InRange(i, 2) ? label5_[static_cast<std::size_t>(i)] : QString(); }

const DialogList& OptionModel::Combo1(int i) const {
  static const DialogList none;
  return InRange(i, ListCount) ? combo1_[static_cast<std::size_t>(i)] : none;
}

const DialogCheck& OptionModel::Check1(int i) const {
  static const DialogCheck none;
  return InRange(i, CheckCount) ? check1_[static_cast<std::size_t>(i)] : none;
}

const DialogText& OptionModel::Text4(int i) const {
  static const DialogText none;
  return InRange(i, 2) ? text4_[static_cast<std::size_t>(i)] : none;
}

int OptionModel::Text4MaxLength(int i) const {
  return std::max<int>(ScramblerDigits, static_cast<int>(Text4(i).Text.size()));
}

const DialogText& OptionModel::Text1(int i) const {
  static const DialogText none;
  return InRange(i, PowerOnBoxCount) ? text1_[static_cast<std::size_t>(i)] : none;
}

void OptionModel::ChooseSetting(int i, int index) {
  if (!InRange(i, ListCount)) return;
  const auto at = static_cast<std::size_t>(i);
  if (!ChooseItem(combo1_[at], index)) return;
  if (at == DisplayModeList) {
    if (index != 1) {
      // The detail list goes back to its first item, which stores 0, and hides.
      ChooseSetting(DisplayDetailList, 0);
    }
    ShowDetailList(index == 1);
    edit_.DisplayMode = static_cast<int16_t>(index);
  } else if (at == LongPressList) {
    edit_.LongPressTime = LongPressTenths(index);
  } else {
    *ListField(at) = static_cast<int16_t>(index);
  }
}

void OptionModel::TickSetting(int i, bool ticked) {
  if (!InRange(i, CheckCount)) return;
  const auto at = static_cast<std::size_t>(i);
  check1_[at].Checked = ticked;
  edit_.*CheckFields[at] = ticked ? 1 : 0;
}

void OptionModel::TickPowerOnPassword(bool ticked) {
  check2_.Checked = ticked;
  text2_.Visible = ticked;
}

bool OptionModel::SetPowerOnPassword(const QString& text) {
  if (text.size() > PasswordLength || !AllDigits(text)) return false;
  text2_.Text = text;
  return true;
}

bool OptionModel::SetScramblerText(int i, const QString& text) {
  // Four digits are typed; a stored value above 9999 Hz shows with five and may be kept.
  if (!InRange(i, 2) || text.size() > ScramblerDigits + 1 || !AllDigits(text)) return false;
  text4_[static_cast<std::size_t>(i)].Text = text;
  return true;
}

bool OptionModel::SetPowerOnText(int i, const QString& text) {
  if (!InRange(i, PowerOnBoxCount) || text.size() > 1) return false;
  const auto at = static_cast<std::size_t>(i);
  if (!text.isEmpty() && text != loadedText1_[at] && !PowerOnCharAccepted(text.at(0), codec_)) return false;
  text1_[at].Text = text;
  return true;
}

OptionData OptionModel::Stored() const {
  OptionData out = edit_;
  out.ScramblerFre1 = ScramblerHzToValue(text4_[0].Text);
  out.ScramblerFre2 = ScramblerHzToValue(text4_[1].Text);
  out.PowerOnPassOn = check2_.Checked ? 1 : 0;

  QByteArray password = loadedPassword_;
  if (text2_.Text != loadedText2_) password = codec_.Encode(text2_.Text).value_or(text2_.Text.toLatin1());
  StorePowerOnPassword(out.PowerOnPass, password);

  QByteArray text(PowerOnBoxCount, ' ');
  for (std::size_t i = 0; i < text1_.size(); ++i) {
    const QString& box = text1_[i].Text;
    const auto at = static_cast<qsizetype>(i);
    if (box == loadedText1_[i]) {
      text[at] = loadedPowerOn_.at(at);
    } else if (!box.isEmpty()) {
      // SetPowerOnText took only characters of one byte.
      text[at] = codec_.Encode(box).value_or(QByteArray(1, ' ')).at(0);
    }
  }
  out.PowerOnText.SetBytes(text);
  return out;
}

void OptionModel::StoreInto(ConfigData& cfg) const { cfg.RadioData.SettingsPart.OptionData = Stored(); }
