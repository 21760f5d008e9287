#pragma once
// The batch editor's Apply: writes the selected items into every normal channel of a range, with
// values that are fixed, step from channel to channel, wrap around a list or are drawn at random.
// It can first delete the normal channels outside the range, and the receive-frequency item
// creates a missing channel of the range. It works on the normal channels only, asks nothing and
// shows nothing; out-of-band frequencies are pulled into a band silently.

#include "app/channel_lists.h"
#include "app/legacy_codec.h"
#include "channeledit/batch_flags.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

struct ConfigData;
class BandRules;

// The tone lists of the batch editor: 1077 entries.
inline constexpr int BatchToneCustom = 52;      // the custom tone
inline constexpr int BatchToneDcsNormal = 53;   // + code 0..511, "D000N".."D777N"
inline constexpr int BatchToneDcsInverted = BatchToneDcsNormal + DcsCodeCount;  // 565, + code 0..511, "D000I".."D777I"
inline constexpr int BatchToneCount = BatchToneDcsInverted + DcsCodeCount;

// The entries: noneText at 0, the 51 table tones, customText, the normal then the inverted codes.
QStringList BatchToneItems(const QString& noneText, const QString& customText);

// The four tone fields of one side of a channel.
struct ToneFields {
  int16_t& Type;
  int16_t& Ctcss;
  int16_t& Dcs;
  int16_t& Inverted;
};
// Reads a tone-list entry into the tone fields; a field the entry does not concern keeps its
// value. customText is the custom tone's entry text.
void ParseToneText(const QString& text, int position, ToneFields fields, const QString& customText);
// The number a list entry such as "M5" holds after every character of strip is removed, as a
// 16-bit integer (halves to even); the default for "" or a text that is then no number.
int16_t ParseNumberText(const QString& text, int16_t defaultValue, const QString& strip);

// Directions of the stepped series: the first option of each group is upward, the second
// downward; BatchNoDirection when neither is chosen (the series then stays at its start).
inline constexpr int BatchUpward = 0;
inline constexpr int BatchDownward = 1;
inline constexpr int BatchNoDirection = -1;

struct BatchToneSeries {
  int FirstPosition = 0;  // chosen entry of the tone list
  int16_t Interval = 0;   // in list positions
  bool Random = false;
  int Direction = BatchUpward;
};

// Transmit modes and offset signs.
enum BatchTxMode : int { TxSimplex = 0, TxOffset = 1, TxStartFrequency = 2, TxNoMode = -1 };
enum BatchNameMode : int { NameFixed = 0, NameNumbered = 1, NameNoMode = -1 };

// What one Apply applies: the dialog's controls, read and normalised.
struct BatchInputs {
  bool AllChannels = true;
  int16_t First = 1;
  int16_t Last = MaxNormalChannels;
  bool DeleteOutside = false;

  double RxStart = 0;  // MHz
  double RxStep = 0;   // kHz
  int RxDirection = BatchUpward;

  int TxMode = TxSimplex;
  double Offset = 0;     // MHz
  int OffsetSign = 2;    // 2 added, 1 subtracted, 0 neither
  double TxStart = 0;    // MHz
  double TxStep = 0;     // kHz
  int TxDirection = BatchUpward;

  BatchToneSeries Decode;
  BatchToneSeries Encode;
  bool EncodeSameAsDecode = true;
  QStringList ToneItems;  // the tone list (BatchToneItems)
  QString CustomToneName; // its custom-tone entry

  int NameMode = NameFixed;
  QString NameText;     // the fixed name or the prefix
  QString FirstIdText;  // digits; its length is the width of the number
  QString IdStepText;
  int IdDirection = BatchUpward;

  // Chosen list positions.
  int16_t Step = 0;
  int16_t Bandwidth = 0;
  int16_t Power = 0;
  int16_t Signalling = 0;
  int16_t Squelch = 0;
  int16_t PttId = 0;
  int16_t Modulation = 0;
  int16_t Scrambler = 0;
  int16_t BusyLock = 0;
  int16_t ScanSkip = 0;
  // The chosen entries of the signalling sub-lists; "" without a choice.
  QString DtmfText;
  QString TwoToneText;
  QString FiveToneText;

  int16_t TxInhibit = 0;
  int16_t Compander = 0;
  int16_t Reverse = 0;
  int16_t AmAuto = 0;
  QString CustomToneText;  // Hz, as typed; normalised by Apply

  LegacyCodec Codec;  // the code page of the names
};

struct BatchResult {
  // Channels of the range that the receive item would have created but the full table had no
  // room for (only a damaged file fills it with numbers outside 1..758).
  int NotCreated = 0;
  // The custom tone box as Apply normalised it.
  QString CustomToneText;
};

// A uniform draw in [0, 1), once per channel that takes a random tone.
using UniformSource = std::function<double()>;

BatchResult ApplyBatch(ConfigData& cfg, const BandRules& rules, const BatchInputs& in, const BatchFunFlagArray& flags,
                       const UniformSource& uniform);
