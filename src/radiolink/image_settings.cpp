#include "radiolink/image_settings.h"

#include "app/notifier.h"

using namespace ImageMap;

namespace {

// Each area lists its fields once, in address order, in a Rows(visitor, record) function; a
// writer walks the rows to fill the image, the reader walks the same rows to fill the record.
// The kinds of row:
//   Byte(address, field)               one byte
//   ByteTimes(address, unit, field)    one byte holding field x unit
//   Word(address, field)               16 bits, low byte first
//   Bits(address, Bit(n, field)...)    one byte of flags, each field at its bit n
//   Text(address, length, field)       a text of length bytes
// A writer writes in row order, so an encoder that stops at a failure has written the rows
// before it and nothing after.

template <class F>
struct BitAt {
  int bit;
  F& field;
};
template <class F>
BitAt<F> Bit(int bit, F& field) {
  return {bit, field};
}

// A field packed into one bit of an option byte travels as its low bit only: a damaged value
// (a 2 from an old file) must neither switch on the neighbouring bit nor overflow the byte.
long Flag(long value) { return value & 1; }

// The low byte of a value that has no failure report of its own.
uint8_t Low(long value) { return static_cast<uint8_t>(value & 0xFF); }

// The writer of an encoder that reports failure: a value that does not fit its place raises
// ImageEncodeError, and so does a text the code page cannot hold in single bytes.
class CheckedWriter {
 public:
  CheckedWriter(CommImage& image, const ImageCodingContext& ctx) : image_(image), ctx_(ctx) {}

  void Byte(int address, long value) { PutByte(image_, address, value); }
  void ByteTimes(int address, long unit, long value) { PutByte(image_, address, unit * value); }
  void Word(int address, long value) { PutWordLe(image_, address, value); }
  template <class... F>
  void Bits(int address, BitAt<F>... bits) {
    PutByte(image_, address, (0L + ... + (Flag(bits.field) << bits.bit)));
  }
  template <std::size_t N>
  void Text(int address, int length, const FixedText<N>& field) {
    const QByteArray text = TrimmedRaw(field);
    RequireSingleByte(text, ctx_.Codec);
    for (int i = 0; i < length; ++i) {
      PutByte(image_, address + i, i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
    }
  }

 private:
  CommImage& image_;
  const ImageCodingContext& ctx_;
};

// The writer of an encoder without a failure report: each value keeps its low bits, and a flag
// byte is the low byte of the sum of its fields, each shifted to its bit.
class LowBitsWriter {
 public:
  explicit LowBitsWriter(CommImage& image) : image_(image) {}

  void Byte(int address, long value) { image_.SetByte(address, Low(value)); }
  void Word(int address, long value) { image_.SetWordLe(address, static_cast<uint16_t>(value & 0xFFFF)); }
  template <class... F>
  void Bits(int address, BitAt<F>... bits) {
    image_.SetByte(address, Low((0L + ... + ((1L << bits.bit) * bits.field))));
  }

 private:
  CommImage& image_;
};

// A word read back into a 16-bit signed field whose high byte is 0x80 or more keeps its 16-bit
// pattern.
class ImageReader {
 public:
  explicit ImageReader(const CommImage& image) : image_(image) {}

  template <class F>
  void Byte(int address, F& field) {
    field = static_cast<F>(image_.Byte(address));
  }
  template <class F>
  void ByteTimes(int address, int unit, F& field) {
    field = static_cast<F>(image_.Byte(address) / unit);
  }
  template <class F>
  void Word(int address, F& field) {
    field = static_cast<F>(image_.WordLe(address));
  }
  template <class... F>
  void Bits(int address, BitAt<F>... bits) {
    ((bits.field = static_cast<F>(image_.Bit(address, bits.bit) ? 1 : 0)), ...);
  }
  template <std::size_t N>
  void Text(int address, int length, FixedText<N>& field) {
    bool terminated = false;
    const QByteArray text = ReadImageText(image_, address, length, true, &terminated);
    StoreText(field, text, terminated);
  }

 private:
  const CommImage& image_;
};

template <class V, RecordOf<RadioData> R>
void OptionRows(V& v, R& radio) {
  auto& o = radio.SettingsPart.OptionData;
  auto& d = radio.SettingsPart.DtmfData;
  v.Byte(640, o.DisplayMode);
  v.Byte(641, o.SquelchL);
  v.Byte(642, o.SquelchR);
  v.Byte(643, o.DisplayStyle);
  v.Byte(644, o.ScanTime);
  v.Byte(645, o.ScanMode);
  v.Byte(646, o.BackColorR);
  v.Byte(647, o.BackColorG);
  v.Byte(648, o.BackColorB);
  v.Byte(649, o.TBSTFre);
  v.Byte(650, o.TOT);
  v.Byte(651, o.PTTKeyLock);
  v.Byte(652, o.AutoPowerOff);
  v.Byte(653, o.KeyLightLevel);
  v.ByteTimes(654, 10, o.LongPressTime);  // in ten-millisecond units
  v.Byte(655, o.SubChannelMute);
  v.Bits(OptionPackedA, Bit(7, o.DisplaySubMode), Bit(5, o.KeyLock), Bit(3, o.ClearMemoryLock), Bit(2, o.MicLock),
         Bit(1, o.SetupLock), Bit(0, o.TXSpread));
  v.Bits(OptionPackedB, Bit(7, o.ARTSAlarm), Bit(5, o.CLKShift), Bit(4, o.AMOption), Bit(3, o.RightBandKey),
         Bit(2, o.Beep), Bit(1, o.TailElimNoSig), Bit(0, o.SQLKeyFun));
  v.Byte(DtmfPreSendDelay, d.PreSendDelay);
  v.Byte(DtmfSendTime, d.SendTime);
  v.Byte(660, o.TailElimMode);
  v.Byte(661, o.PAKeyFun);
  v.Byte(662, o.PBKeyFun);
  v.Byte(663, o.PCKeyFun);
  v.Byte(664, o.PDKeyFun);
  v.Byte(665, o.PowerOnPassOn);
  v.Byte(666, o.RFSquelchL);
  v.Byte(667, o.RFSquelchR);
  v.Word(ScramblerFre1, o.ScramblerFre1);
  v.Word(ScramblerFre2, o.ScramblerFre2);
  v.Text(PowerOnPass, PowerOnPassLen, o.PowerOnPass);
  v.Text(PowerOnText, PowerOnTextLen, o.PowerOnText);
}

template <class V, RecordOf<AlertData> R>
void AlertRows(V& v, R& a) {
  v.Byte(928, a.AlertMode);
  v.Byte(929, a.AlertIDType);
  v.Byte(930, a.AlertIDNo);
  v.Byte(931, a.AlertTime);
  v.Byte(932, a.AlertTxTime);
  v.Byte(933, a.AlertRxTime);
  v.Byte(934, a.AlertCHSelect);
  v.Word(AlertCH, a.AlertCH);
  v.Byte(937, a.AlertCycle);
  v.Byte(938, a.LoneWorker);
  v.Byte(939, a.PreAlertTime);
  v.Byte(940, a.LoneWorkerTime);
}

template <class V, RecordOf<ScanData> R>
void ScanRows(V& v, R& s) {
  v.Byte(944, s.ScanMode);
  v.Byte(945, s.PriorityMode);
  v.Byte(946, s.RevertCH);
  v.Byte(947, s.ResumeTimeA);
  v.Byte(948, s.ResumeTimeB);
  v.Byte(949, s.RxResumeDelay);
  v.Byte(950, s.TxResumeDelay);
  v.Byte(951, s.ScanType);
  v.Byte(952, s.StartTone);
  v.Byte(953, s.WaitTime);
  v.Word(ScanPriorityCH1, s.PriorityCH1);
  v.Word(ScanPriorityCH2, s.PriorityCH2);
}

// b: the first address of the set's settings.
template <class V, RecordOf<HyperSet> R>
void HyperSetRows(V& v, R& h, int b) {
  v.Byte(b + 0, h.DisplayMode);
  v.Byte(b + 1, h.ModeL);
  v.Byte(b + 2, h.ModeR);
  v.Byte(b + 3, h.SubDisplay);
  v.Word(b + 4, h.NormalIDL);
  v.Word(b + 6, h.NormalIDR);
  v.Byte(b + 8, h.HomeReturnL);
  v.Byte(b + 9, h.HomeReturnR);
  v.Byte(b + 10, h.VFOBandL);
  v.Byte(b + 11, h.VFOBandR);
  v.Bits(b + 13, Bit(6, h.VFOTrack), Bit(5, h.HyperAutoSave), Bit(4, h.AutoRepeaterSplit), Bit(3, h.AMAuto),
         Bit(2, h.MainSide), Bit(1, h.VFOBandEdge));
  v.Bits(b + 14, Bit(4, h.VFOCHSelect), Bit(3, h.TvOpen), Bit(2, h.TvBackground), Bit(1, h.TvPriority),
         Bit(0, h.TvFunction));
}

int HyperBase(int setNo) { return setNo == 1 ? HyperSettings1 : HyperSettings2; }

}  // namespace

bool SetCommDataByOption(CommImage& image, const RadioData& radio, const ImageCodingContext& ctx) {
  try {
    CheckedWriter w(image, ctx);
    OptionRows(w, radio);
    return true;
  } catch (const ImageEncodeError&) {
    ctx.Note.Inform(QStringLiteral("SetCommDataByOptionError"));
    return false;
  }
}

void SetOptionByCommData(const CommImage& image, RadioData& radio) {
  ImageReader r(image);
  OptionRows(r, radio);
}

void SetAlertCommData(CommImage& image, const AlertData& alert) {
  LowBitsWriter w(image);
  AlertRows(w, alert);
}

void SetAlertByCommData(const CommImage& image, AlertData& alert) {
  ImageReader r(image);
  AlertRows(r, alert);
}

void SetScanCommData(CommImage& image, const ScanData& scan) {
  LowBitsWriter w(image);
  ScanRows(w, scan);
}

void SetScanByCommData(const CommImage& image, ScanData& scan) {
  ImageReader r(image);
  ScanRows(r, scan);
}

void SetHyperSetCommData(CommImage& image, const HyperSet& set, int setNo) {
  if (setNo != 1 && setNo != 2) return;
  LowBitsWriter w(image);
  HyperSetRows(w, set, HyperBase(setNo));
}

void SetHyperSetByCommData(const CommImage& image, HyperSet& set, int setNo) {
  if (setNo != 1 && setNo != 2) return;
  ImageReader r(image);
  HyperSetRows(r, set, HyperBase(setNo));
}
