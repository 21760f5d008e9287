#pragma once
// The item texts of the channel value lists that the grid, the channel dialog, the batch editor
// and the report all show: steps, bandwidths, CTCSS tones and DCS codes. The tone values
// themselves are CtcssTones (app/channel_record.h).

#include "app/channel_record.h"

#include <QStringList>

// DCS codes 0..511 (octal 000..777); a record's combined field adds DcsCodeCount when inverted.
inline constexpr int DcsCodeCount = 512;

// How a DCS item text is written.
enum class DcsTextForm {
  Octal,         // "000".."777"
  Normal,        // "000N".."777N"
  BothPolarity,  // "D000N".."D777N", then "D000I".."D777I" (2 * DcsCodeCount items)
};

// The DCS item texts in code order.
QStringList DcsCodeTexts(DcsTextForm form = DcsTextForm::Normal);
// The 51 standard tones as "0.0" texts ("62.5".."254.1"), index = tone index.
QStringList CtcssToneTexts();
// The ten step texts "2.5K".."50K", index = FreStep.
QStringList StepTexts();
// The bandwidths in WideNarrow order: "25KHz", "20KHz", "12.5KHz".
QStringList BandwidthTexts();
// The same as the grid's cells show them: "25K", "20K", "12.5K".
QStringList BandwidthCellTexts();

// A channel's signalling as the grid and the report show it: "DTMF M1".."DTMF M16", "2tone n",
// "5tone n", or the none text. A DTMF memory outside 0..15 shows as the radio receives it,
// memory 1.
QString ChannelSignallingText(int16_t type, int16_t dtmf, int16_t twoTone, int16_t fiveTone, const QString& noneText);
