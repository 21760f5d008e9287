#include "radiolink/image_channels.h"

#include "app/band_rules.h"
#include "app/notifier.h"
#include "app/vb_number.h"

#include <algorithm>
#include <optional>

using namespace ImageMap;

namespace {

// Four BCD bytes from a digit text: padded with "0" to 8 characters, the first 8 used.
void PutDigits8(CommImage& image, int address, QByteArray digits) {
  while (digits.size() < 8) digits.append('0');
  for (int k = 0; k < 4; ++k) image.SetByte(address + k, HexPair(digits[2 * k], digits[2 * k + 1]));
}

int SlotAddress(int slot) {
  return slot < FirstHyperSlot ? ChannelSlots + ChannelSlotSize * slot
                               : HyperChannels + ChannelSlotSize * (slot - FirstHyperSlot);
}

// The 8 stored digits as ByteToHex2 gives them, and whether they read as a number. Plain
// decimal digits, the form every stored frequency has, need no parse.
QByteArray StoredDigits(const CommImage& image, int address) { return image.HexDigits(address, 4); }

bool DigitsNumeric(const QByteArray& digits) {
  if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
  return IsNumeric(QString::fromLatin1(digits));
}

// The receive frequency in MHz as FreDataToShow shows it, and whether it shows a number. The
// stored nine-digit form (10 Hz units) is read straight from its digits, which gives the same
// value; anything else goes through FreDataToShow, with its warning.
std::optional<double> ReceiveMhz(const QByteArray& rx, const BandRules& bands) {
  if (rx.size() == 9 && std::all_of(rx.begin(), rx.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return static_cast<double>(rx.toLongLong()) / 100000.0;
  }
  const QString shown = FreDataToShow(QString::fromLatin1(rx), bands);
  bool ok = false;
  const double value = ToDouble(shown, &ok);
  if (!ok) return std::nullopt;
  return value;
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

QByteArray WithTenHzDigit(const QByteArray& eightDigits) {
  const char last = eightDigits.isEmpty() ? '0' : eightDigits.back();
  char tenHz = '0';
  if (last == '2' || last == '7') tenHz = '5';
  else if (last == '3') tenHz = '3';
  else if (last == '6') tenHz = '6';
  return eightDigits + tenHz;
}

void SetChannelCommData(CommImage& image, int slot, FreData& r, const ImageCodingContext& ctx) {
  if (slot < 0 || slot >= SlotCount) return;
  const QByteArray rxTrimmed = TrimmedRaw(r.RxFre);
  const std::optional<double> mhz = ReceiveMhz(rxTrimmed, ctx.Bands);
  const int address = SlotAddress(slot);
  if (slot < FlaggedSlotCount) {
    // Start from the filled value 0xF and clear bits: a bad field must not spill into the
    // neighbour's nibble.
    RequireInRange(r.ScanSkip, 0, 3);
    const bool txBand = !(mhz && IsInSubBand(*mhz));
    const bool empty = r.CHUsed != 1;
    SetNibble(image, slot, static_cast<uint8_t>((txBand ? 8 : 0) | (empty ? 4 : 0) | r.ScanSkip));
  }
  QByteArray rx = rxTrimmed;
  if (rx.isEmpty()) rx = "FFFFFFFF";
  PutDigits8(image, address, rx);
  PutDigits8(image, address + 4, TrimmedRaw(r.OffsetFre));
  PutByte(image, address + 8, r.FreStep);
  r.En_CDCSS_Hi = static_cast<int16_t>(r.En_CDCSS / 256);
  r.De_CDCSS_Hi = static_cast<int16_t>(r.De_CDCSS / 256);
  PutByte(image, address + 9,
          r.TxInhibit + 2L * r.Reverse + 4L * r.WideNarrow + 16L * r.En_CDCSS_Inv + 32L * r.De_CDCSS_Inv +
              64L * r.En_CDCSS_Hi + 128L * r.De_CDCSS_Hi);
  PutByte(image, address + 10,
          r.OffsetDir + 4L * r.Power + 16L * r.AMMode + 32L * r.AMAuto + 64L * r.Compander + 128L * r.Talkaround);
  PutByte(image, address + 11, r.En_CTC_Type + 4L * r.De_CTC_Type + 16L * r.DTMFCodeNo);
  PutByte(image, address + 12, r.En_CTCSS);
  PutByte(image, address + 13, r.De_CTCSS);
  RequireInRange(r.En_CDCSS, 0, 65535);
  RequireInRange(r.De_CDCSS, 0, 65535);
  PutByte(image, address + 14, r.En_CDCSS % 256);
  PutByte(image, address + 15, r.De_CDCSS % 256);
  PutByte(image, address + 16, r.BusyLock + 16L * r.PTTID);
  PutByte(image, address + 17, mhz ? ctx.Bands.FindRxBand(QString::number(*mhz, 'f', 5)) : BandRules::BandCount);
  PutByte(image, address + 18, r.SqlMode);
  PutByte(image, address + 19, r.OptSig);
  PutByte(image, address + 20, r.TwoToneNo);
  PutByte(image, address + 21, r.FiveToneNo);
  PutByte(image, address + 22, r.Scrambler);
  const QByteArray name = TrimmedRaw(r.CHName);
  RequireSingleByte(name, ctx.Codec);
  for (int k = 0; k < 7; ++k) {
    const uint8_t b = name.isEmpty() ? 0x00 : (k < name.size() ? static_cast<uint8_t>(name[k]) : 0x20);
    image.SetByte(address + 23 + k, b);
  }
  image.SetWordLe(address + 30, static_cast<uint16_t>(r.CustomTone));
}

void SetTvCommData(CommImage& image, TvEntry& e) {
  RequireInRange(e.TvNo, 1, TvListCount + 1);
  const bool vfo = e.TvNo > TvListCount;
  const int address = vfo ? TvVfo : TvEntries + TvEntrySize * (e.TvNo - 1);
  QByteArray s = e.TvUsed == 1 ? TrimmedRaw(e.TvFre) : QByteArray("FFFFFFFF");
  if (s.isEmpty()) s = "FFFFFFFF";
  if (s == "FFFFFFFF") e.TvUsed = 0;
  PutDigits8(image, address, s);
  if (!vfo && e.TvUsed == 1) image.ClearMapBit(TvBitmap, e.TvNo - 1);
}

bool SetCommDataByFrequency(CommImage& image, RadioData& radio, NormalChannelArray& channels,
                            const ImageCodingContext& ctx) {
  try {
    RequireInRange(radio.NormalCHCount, 0, MaxNormalChannels);
    for (int i = 0; i < radio.NormalCHCount; ++i) {
      FreData& r = channels[static_cast<std::size_t>(i)];
      if (r.CHNo > MaxNormalChannels) continue;
      // A number below 1 would land in no slot or in another table's.
      RequireInRange(r.CHNo, 1, MaxNormalChannels);
      SetChannelCommData(image, r.CHNo - 1, r, ctx);
    }
    for (FreData& r : radio.LimitChannels) {
      if (r.CHUsed != 1) continue;
      RequireInRange(r.CHNo, 1, LimitChannelCount);
      SetChannelCommData(image, FirstLimitSlot - 1 + r.CHNo, r, ctx);
    }
    for (int set = 0; set < HyperSetCount; ++set) {
      for (FreData& r : radio.HyperSets[static_cast<std::size_t>(set)].HyperCH) {
        if (r.CHUsed != 1) continue;
        RequireInRange(r.CHNo, 1, HyperChannelCount);
        SetChannelCommData(image, FirstHyperSlot - 1 + HyperChannelCount * set + r.CHNo, r, ctx);
      }
    }
    for (TvEntry& e : radio.TvList) SetTvCommData(image, e);
    return true;
  } catch (const ImageEncodeError&) {
    ctx.Note.Inform(QStringLiteral("SetCommDataByFrequencyError"));
    return false;
  }
}

bool SetChannelByCommData(const CommImage& image, int address, int16_t chNo, int16_t scanSkip, FreData& record) {
  FreData r = record;
  r.CHNo = chNo;
  QByteArray rx = StoredDigits(image, address);
  if (!DigitsNumeric(rx)) rx = "FFFFFFFF";
  if (rx == "FFFFFFFF") {
    r.CHUsed = 0;
    record = r;
    return false;
  }
  r.CHUsed = 1;
  r.ScanSkip = scanSkip;
  QByteArray offset = StoredDigits(image, address + 4);
  if (!DigitsNumeric(offset)) offset = "00000000";
  r.RxFre.SetBytes(WithTenHzDigit(rx));
  r.OffsetFre.SetBytes(WithTenHzDigit(offset));
  r.FreStep = image.Byte(address + 8);
  const uint8_t b9 = image.Byte(address + 9);
  r.TxInhibit = b9 & 1;
  r.Reverse = (b9 >> 1) & 1;
  r.WideNarrow = (b9 >> 2) & 3;
  r.En_CDCSS_Inv = (b9 >> 4) & 1;
  r.De_CDCSS_Inv = (b9 >> 5) & 1;
  r.En_CDCSS_Hi = (b9 >> 6) & 1;
  r.De_CDCSS_Hi = (b9 >> 7) & 1;
  const uint8_t b10 = image.Byte(address + 10);
  r.OffsetDir = b10 & 3;
  r.Power = (b10 >> 2) & 3;
  r.AMMode = (b10 >> 4) & 1;
  r.AMAuto = (b10 >> 5) & 1;
  r.Compander = (b10 >> 6) & 1;
  r.Talkaround = (b10 >> 7) & 1;
  const uint8_t b11 = image.Byte(address + 11);
  r.En_CTC_Type = b11 & 3;
  r.De_CTC_Type = (b11 >> 2) & 3;
  r.DTMFCodeNo = (b11 >> 4) & 15;
  r.En_CTCSS = image.Byte(address + 12);
  r.De_CTCSS = image.Byte(address + 13);
  r.En_CDCSS = static_cast<int16_t>(image.Byte(address + 14) + 256 * r.En_CDCSS_Hi);
  r.De_CDCSS = static_cast<int16_t>(image.Byte(address + 15) + 256 * r.De_CDCSS_Hi);
  const uint8_t b16 = image.Byte(address + 16);
  r.BusyLock = b16 & 15;
  r.PTTID = (b16 >> 4) & 15;
  r.SqlMode = image.Byte(address + 18);
  r.OptSig = image.Byte(address + 19);
  r.TwoToneNo = image.Byte(address + 20);
  r.FiveToneNo = image.Byte(address + 21);
  r.Scrambler = image.Byte(address + 22);
  bool terminated = false;
  const QByteArray name = ReadImageText(image, address + 23, 7, true, &terminated);
  StoreText(r.CHName, name, terminated);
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
  const QByteArray s = StoredDigits(image, vfo ? TvVfo : TvEntries + TvEntrySize * (e.TvNo - 1));
  if (DigitsNumeric(s)) e.TvFre.SetBytes(s);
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
