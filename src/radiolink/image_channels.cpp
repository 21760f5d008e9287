#include "radiolink/image_channels.h"

#include "app/band_rules.h"
#include "app/channel_tables.h"
#include "app/channel_lists.h"
#include "app/signalling_blocks.h"
#include "app/vb_number.h"
#include "radiolink/image_rows.h"

#include <algorithm>
#include <array>
#include <optional>
#include <iterator>
#include <string_view>
#include <utility>

using namespace ImageMap;
using namespace ImageRows;

namespace {

// The items of the channel dialog's lists that show the packed fields of a slot.
constexpr int BandwidthItems = 3;   // 25, 20, 12.5 kHz
constexpr int DirectionItems = 3;   // simplex, -, +
constexpr int PowerItems = 4;       // low, middle 1, middle 2, high
constexpr int ModulationItems = 2;  // FM, AM
constexpr int ToneTypeItems = 3;    // none, CTCSS, DCS
constexpr int BusyLockItems = 3;    // off, repeater, busy
constexpr int PttIdItems = 4;
constexpr int ScanSkipItems = 3;    // off, skip, priority scan

// The slot bytes that each hold several fields (a offset 0 of the slot). The DCS codes' bit 8
// travels in byte 9: the encoder sets En_CDCSS_Hi and De_CDCSS_Hi from the codes first.
template <class V, class R>
void PackedSlotRows(V& v, R& r, int a) {
  v.Bits(a + 9, Check<0>(r.TxInhibit), Check<1>(r.Reverse), List<2, 2, BandwidthItems>(r.WideNarrow),
         Check<4>(r.En_CDCSS_Inv), Check<5>(r.De_CDCSS_Inv), Check<6>(r.En_CDCSS_Hi), Check<7>(r.De_CDCSS_Hi));
  v.Bits(a + 10, List<0, 2, DirectionItems>(r.OffsetDir), List<2, 2, PowerItems>(r.Power),
         List<4, 1, ModulationItems>(r.AMMode), Check<5>(r.AMAuto), Check<6>(r.Compander), Check<7>(r.Talkaround));
  v.Bits(a + 11, List<0, 2, ToneTypeItems>(r.En_CTC_Type), List<2, 2, ToneTypeItems>(r.De_CTC_Type),
         List<4, 4, DtmfCodeCount>(r.DTMFCodeNo));
  v.Bits(a + 16, List<0, 4, BusyLockItems>(r.BusyLock), List<4, 4, PttIdItems>(r.PTTID));
}

// Four BCD bytes from a digit text: padded with "0" to 8 characters, the first 8 used.
void PutDigits8(CommImage& image, int address, std::string_view digits) {
  const auto at = [&](std::size_t i) { return i < digits.size() ? digits[i] : '0'; };
  for (int k = 0; k < 4; ++k) {
    const auto i = static_cast<std::size_t>(2 * k);
    image.SetByte(address + k, HexPair(at(i), at(i + 1)));
  }
}

int SlotAddress(int slot) {
  return slot < FirstHyperSlot ? ChannelSlots + ChannelSlotSize * slot
                               : HyperChannels + ChannelSlotSize * (slot - FirstHyperSlot);
}

// The 8 stored digits as ByteToHex2 gives them.
using StoredDigits = std::array<char, 8>;

StoredDigits ReadStoredDigits(const CommImage& image, int address) {
  constexpr char hex[] = "0123456789ABCDEF";
  StoredDigits digits{};
  for (int k = 0; k < 4; ++k) {
    const uint8_t b = image.Byte(address + k);
    digits[static_cast<std::size_t>(2 * k)] = hex[b >> 4];
    digits[static_cast<std::size_t>(2 * k + 1)] = hex[b & 0x0F];
  }
  return digits;
}

std::string_view View(const StoredDigits& digits) { return std::string_view(digits.data(), digits.size()); }

constexpr std::string_view NoFrequency = "FFFFFFFF";

// The 10 Hz digit the radio drops, rebuilt from the 100 Hz digit: the 6.25, 8.33 and 12.5 kHz
// rasters end in 25, 75, 33 and 66; everything else in 0.
char TenHzDigit(char last) {
  if (last == '2' || last == '7') return '5';
  if (last == '3') return '3';
  if (last == '6') return '6';
  return '0';
}

// The channel form: the 8 stored digits and the rebuilt 10 Hz digit fill the 9-character field.
void StoreChannelForm(FixedText<9>& field, const StoredDigits& digits) {
  std::copy(digits.begin(), digits.end(), field.bytes.begin());
  field.bytes[8] = TenHzDigit(digits[7]);
}

// The receive frequency as FreDataToShow shows it, read as MHz (nullopt when it shows no
// number), and its receive band as FindRxBand gives it for that display text.
struct ReceiveShown {
  std::optional<double> Mhz;
  int Band = BandRules::BandCount;
};

ReceiveShown ShowReceive(std::string_view rx, const BandRules& bands) {
  // The stored nine-digit form (10 Hz units) is read straight from its digits: n / 100000 is
  // the nearest double to the display text's value, so it is the value that text parses to, and
  // the five-decimal text of that double is the display text again.
  if (rx.size() == 9 && std::all_of(rx.begin(), rx.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    long long n = 0;
    for (char c : rx) n = n * 10 + (c - '0');
    const double mhz = static_cast<double>(n) / 100000.0;
    return {mhz, bands.FindRxBand(mhz)};
  }
  // Anything else goes through FreDataToShow, with its warning.
  const QString shown = FreDataToShow(QString::fromLatin1(rx.data(), static_cast<qsizetype>(rx.size())), bands);
  bool ok = false;
  const double value = ToDouble(shown, &ok);
  if (!ok) return {};
  return {value, bands.FindRxBand(QString::number(value, 'f', 5))};
}

// The flag nibble of slot j: the low nibble of its byte for an even j, the high one for odd.
void SetNibble(CommImage& image, int slot, uint8_t nibble) {
  const int address = ChannelFlags + slot / 2;
  const int shift = (slot % 2 == 0) ? 0 : 4;
  const uint8_t keep = static_cast<uint8_t>(image.Byte(address) & ~(0x0F << shift));
  image.SetByte(address, static_cast<uint8_t>(keep | (nibble << shift)));
}

uint8_t Nibble(const CommImage& image, int slot) {
  const uint8_t b = image.Byte(ChannelFlags + slot / 2);
  return static_cast<uint8_t>((slot % 2 == 0) ? (b & 0x0F) : (b >> 4));
}

}  // namespace

namespace {

// The entries and fields a failure names.
namespace Texts {
constexpr int16_t Channel = 9575;
constexpr int16_t LimitChannel = 9576;
constexpr int16_t BandMemory1Channel = 9577;
constexpr int16_t BandMemory2Channel = 9578;
constexpr int16_t TvEntry = 9579;
constexpr int16_t TvVfo = 9580;
constexpr int16_t NormalChannels = 9581;
constexpr int16_t Receive = 9582;
constexpr int16_t Offset = 9583;
constexpr int16_t Step = 9584;
constexpr int16_t EncodeCtcss = 9585;
constexpr int16_t DecodeCtcss = 9586;
constexpr int16_t SquelchMode = 9587;
constexpr int16_t Signalling = 9588;
constexpr int16_t TwoToneEntry = 9589;
constexpr int16_t FiveToneEntry = 9590;
constexpr int16_t Scrambler = 9591;
constexpr int16_t CustomTone = 9593;
constexpr int16_t Number = 9594;
constexpr int16_t Frequency = 9595;
constexpr int16_t Count = 9596;
}  // namespace Texts

// Writes one slot; `field` follows the field being written, for the failure's line.
void EncodeSlot(CommImage& image, int slot, FreData& r, const ImageCodingContext& ctx, int16_t& field) {
  if (slot < 0 || slot >= SlotCount) return;
  const std::string_view rxTrimmed = TrimmedView(r.RxFre);
  const ReceiveShown rxShown = ShowReceive(rxTrimmed, ctx.Bands);
  const int address = SlotAddress(slot);
  if (slot < FlaggedSlotCount) {
    // Start from the filled value 0xF and clear bits: a bad field must not spill into the
    // neighbour's nibble.
    const bool txBand = !(rxShown.Mhz && IsInSubBand(*rxShown.Mhz));
    const bool empty = r.CHUsed != 1;
    SetNibble(image, slot, static_cast<uint8_t>((txBand ? 8 : 0) | (empty ? 4 : 0) | ShownItem(r.ScanSkip, ScanSkipItems)));
  }
  field = Texts::Receive;
  PutDigits8(image, address, rxTrimmed.empty() ? NoFrequency : rxTrimmed);
  field = Texts::Offset;
  PutDigits8(image, address + 4, TrimmedView(r.OffsetFre));
  field = Texts::Step;
  PutByte(image, address + 8, r.FreStep);
  // A DCS code outside the list travels as its first code, as the channel dialog shows it.
  const long enDcs = ShownItem(r.En_CDCSS, DcsCodeCount);
  const long deDcs = ShownItem(r.De_CDCSS, DcsCodeCount);
  r.En_CDCSS_Hi = static_cast<int16_t>(enDcs / 256);
  r.De_CDCSS_Hi = static_cast<int16_t>(deDcs / 256);
  LowBitsWriter packed(image);
  PackedSlotRows(packed, std::as_const(r), address);
  field = Texts::EncodeCtcss;
  PutByte(image, address + 12, r.En_CTCSS);
  field = Texts::DecodeCtcss;
  PutByte(image, address + 13, r.De_CTCSS);
  image.SetByte(address + 14, static_cast<uint8_t>(enDcs % 256));
  image.SetByte(address + 15, static_cast<uint8_t>(deDcs % 256));
  image.SetByte(address + 17, static_cast<uint8_t>(rxShown.Band));
  const std::pair<int16_t, long> bytes[] = {{Texts::SquelchMode, r.SqlMode},
                                            {Texts::Signalling, r.OptSig},
                                            {Texts::TwoToneEntry, r.TwoToneNo},
                                            {Texts::FiveToneEntry, r.FiveToneNo},
                                            {Texts::Scrambler, r.Scrambler}};
  for (std::size_t k = 0; k < std::size(bytes); ++k) {
    field = bytes[k].first;
    PutByte(image, address + 18 + static_cast<int>(k), bytes[k].second);
  }
  field = EncodeTexts::Name;
  const std::string_view name = TrimmedView(r.CHName);
  RequireSingleByte(name, ctx.Codec);
  for (std::size_t k = 0; k < 7; ++k) {
    const uint8_t b = name.empty() ? 0x00 : (k < name.size() ? static_cast<uint8_t>(name[k]) : 0x20);
    image.SetByte(address + 23 + static_cast<int>(k), b);
  }
  // Like every other 16-bit field, a tone read as 0x8000 or more does not fit the record: the
  // write fails rather than send a tone the radio was never meant to have.
  field = Texts::CustomTone;
  RequireFieldWord(r.CustomTone);
  image.SetWordLe(address + 30, static_cast<uint16_t>(r.CustomTone));
}

void EncodeTv(CommImage& image, TvEntry& e, int16_t& field) {
  field = Texts::Number;
  RequireInRange(e.TvNo, 1, TvListCount + 1);
  const bool vfo = e.TvNo > TvListCount;
  const int address = vfo ? TvVfo : TvEntries + TvEntrySize * (e.TvNo - 1);
  std::string_view s = e.TvUsed == 1 ? TrimmedView(e.TvFre) : NoFrequency;
  if (s.empty()) s = NoFrequency;
  if (s == NoFrequency) e.TvUsed = 0;
  field = Texts::Frequency;
  PutDigits8(image, address, s);
  if (!vfo && e.TvUsed == 1) image.ClearMapBit(TvBitmap, e.TvNo - 1);
}

}  // namespace

void SetChannelCommData(CommImage& image, int slot, FreData& r, const ImageCodingContext& ctx) {
  int16_t field = 0;
  EncodeSlot(image, slot, r, ctx, field);
}

void SetTvCommData(CommImage& image, TvEntry& e) {
  int16_t field = 0;
  EncodeTv(image, e, field);
}

bool SetCommDataByFrequency(CommImage& image, RadioData& radio, NormalChannelArray& channels,
                            const ImageCodingContext& ctx) {
  return EncodeOrReport(ctx, QStringLiteral("SetCommDataByFrequencyError"), [&](EncodePlace& place) {
    place = EncodePlace{Texts::NormalChannels, 0, Texts::Count, false};
    RequireInRange(radio.NormalCHCount, 0, MaxNormalChannels);
    for (int i = 0; i < radio.NormalCHCount; ++i) {
      FreData& r = channels[static_cast<std::size_t>(i)];
      // A number outside the table has no slot of its own (above it lie the other tables'):
      // nothing is written for it and the others go on.
      if (r.CHNo < 1 || r.CHNo > MaxNormalChannels) continue;
      place = EncodePlace{Texts::Channel, r.CHNo, 0, false};
      EncodeSlot(image, r.CHNo - 1, r, ctx, place.Field);
    }
    for (std::size_t k = 0; k < radio.LimitChannels.size(); ++k) {
      FreData& r = radio.LimitChannels[k];
      if (r.CHUsed != 1) continue;
      // Named by the grid row the record stands in.
      place = EncodePlace{Texts::LimitChannel, 0, Texts::Number, false, LimitChannelLabel(static_cast<int>(k))};
      RequireInRange(r.CHNo, 1, LimitChannelCount);
      EncodeSlot(image, FirstLimitSlot - 1 + r.CHNo, r, ctx, place.Field);
    }
    for (int set = 0; set < HyperSetCount; ++set) {
      auto& table = radio.HyperSets[static_cast<std::size_t>(set)].HyperCH;
      for (std::size_t k = 0; k < table.size(); ++k) {
        FreData& r = table[k];
        const int first = FirstHyperSlot + HyperChannelCount * set;
        place = EncodePlace{set == 0 ? Texts::BandMemory1Channel : Texts::BandMemory2Channel, 0, Texts::Number, false,
                            ctx.Bands.HyperBandCaption(static_cast<int>(k) + 1)};
        if (r.CHUsed != 1) {
          // A band-memory slot has no empty flag: a channel not in use is sent as "no
          // frequency", which a read takes as not in use again (the fill's zeros would come back
          // as a channel at 0 MHz).
          PutDigits8(image, SlotAddress(first + static_cast<int>(k)), NoFrequency);
          continue;
        }
        RequireInRange(r.CHNo, 1, HyperChannelCount);
        EncodeSlot(image, first - 1 + r.CHNo, r, ctx, place.Field);
      }
    }
    for (std::size_t k = 0; k < radio.TvList.size(); ++k) {
      TvEntry& e = radio.TvList[k];
      const bool vfo = k >= TvListCount;
      place = EncodePlace{vfo ? Texts::TvVfo : Texts::TvEntry, vfo ? 0 : static_cast<int>(k) + 1, 0, false};
      EncodeTv(image, e, place.Field);
    }
  });
}

bool SetChannelByCommData(const CommImage& image, int address, int16_t chNo, int16_t scanSkip, FreData& record) {
  FreData r = record;
  r.CHNo = chNo;
  const StoredDigits rx = ReadStoredDigits(image, address);
  // Digits that are no number stand for no frequency, as "FFFFFFFF" does.
  if (!IsNumericText(View(rx))) {
    r.CHUsed = 0;
    record = r;
    return false;
  }
  r.CHUsed = 1;
  r.ScanSkip = scanSkip;
  StoredDigits offset = ReadStoredDigits(image, address + 4);
  if (!IsNumericText(View(offset))) offset.fill('0');
  StoreChannelForm(r.RxFre, rx);
  StoreChannelForm(r.OffsetFre, offset);
  r.FreStep = image.Byte(address + 8);
  ImageReader packed(image);
  PackedSlotRows(packed, r, address);
  r.En_CTCSS = image.Byte(address + 12);
  r.De_CTCSS = image.Byte(address + 13);
  r.En_CDCSS = static_cast<int16_t>(image.Byte(address + 14) + 256 * r.En_CDCSS_Hi);
  r.De_CDCSS = static_cast<int16_t>(image.Byte(address + 15) + 256 * r.De_CDCSS_Hi);
  r.SqlMode = image.Byte(address + 18);
  r.OptSig = image.Byte(address + 19);
  r.TwoToneNo = image.Byte(address + 20);
  r.FiveToneNo = image.Byte(address + 21);
  r.Scrambler = image.Byte(address + 22);
  StoreImageText(r.CHName, image, address + 23, 7, true);
  // A byte 31 of 0x80 or more is kept as the 16-bit pattern.
  r.CustomTone = static_cast<int16_t>(image.WordLe(address + 30));
  record = r;
  return true;
}

void SetTvByCommData(const CommImage& image, TvEntry& e) {
  if (e.TvNo < 1 || e.TvNo > TvListCount + 1) return;
  const bool vfo = e.TvNo > TvListCount;
  e.TvUsed = vfo ? 1 : (image.MapBit(TvBitmap, e.TvNo - 1) ? 0 : 1);
  if (e.TvUsed != 1) return;
  const StoredDigits s = ReadStoredDigits(image, vfo ? TvVfo : TvEntries + TvEntrySize * (e.TvNo - 1));
  if (IsNumericText(View(s))) std::copy(s.begin(), s.end(), e.TvFre.bytes.begin());
  else e.TvUsed = 0;
}

void SetFrequencyByCommData(const CommImage& image, RadioData& radio, NormalChannelArray& channels) {
  radio.NormalCHCount = 0;
  for (int j = 0; j < NormalSlotCount; ++j) {
    const uint8_t nibble = Nibble(image, j);
    if (nibble & 4) continue;
    FreData& r = channels[static_cast<std::size_t>(radio.NormalCHCount)];
    if (SetChannelByCommData(image, SlotAddress(j), static_cast<int16_t>(j + 1), nibble & 3, r)) ++radio.NormalCHCount;
  }
  for (int k = 0; k < LimitChannelCount; ++k) {
    const int slot = FirstLimitSlot + k;
    const uint8_t nibble = Nibble(image, slot);
    FreData& r = radio.LimitChannels[static_cast<std::size_t>(k)];
    if (nibble & 4) r.CHUsed = 0;
    else SetChannelByCommData(image, SlotAddress(slot), static_cast<int16_t>(k + 1), nibble & 3, r);
  }
  for (int set = 0; set < HyperSetCount; ++set) {
    for (int k = 0; k < HyperChannelCount; ++k) {
      FreData& r = radio.HyperSets[static_cast<std::size_t>(set)].HyperCH[static_cast<std::size_t>(k)];
      SetChannelByCommData(image, SlotAddress(FirstHyperSlot + HyperChannelCount * set + k),
                           static_cast<int16_t>(k + 1), 1, r);
    }
  }
  for (TvEntry& e : radio.TvList) SetTvByCommData(image, e);
}
