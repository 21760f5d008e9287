#pragma once
// The text boxes of the batch editor: which keys each box takes, the corrections made at every
// change of the range and step boxes, and the rule that normalises a value box when the user
// leaves it (Apply runs the same rules first). Frequencies, offsets and steps are put onto the
// channel raster: a value stays when its distance from a base is a whole multiple of 2.5 kHz or
// of 6.25 kHz, and otherwise moves toward the base onto the 2.5 kHz grid. No box ever shows a
// message: what cannot be used becomes a default.

#include <QChar>
#include <QString>

#include <array>
#include <cstdint>

class BandRules;

// The value boxes Text2(0)..Text2(9).
enum BatchBox : int {
  RxStartBox = 0,
  RxStepBox = 1,
  OffsetBox = 2,
  TxStartBox = 3,
  TxStepBox = 4,
  DecodeIntervalBox = 5,
  EncodeIntervalBox = 6,
  NameBox = 7,
  FirstIdBox = 8,
  IdStepBox = 9,
};
inline constexpr int BatchBoxCount = 10;
using BatchBoxTexts = std::array<QString, BatchBoxCount>;

// Maximum lengths of the boxes, in characters.
inline constexpr std::array<int, BatchBoxCount> BatchBoxMaxLength = {9, 6, 8, 9, 6, 2, 2, 7, 7, 7};
inline constexpr int RangeBoxMaxLength = 3;
inline constexpr int CustomToneBoxMaxLength = 5;

// n (10 Hz units) against a base b: stays on the 2.5 kHz or the 6.25 kHz grid counted from b,
// else moves toward b onto the 2.5 kHz grid.
int64_t RasterRule(int64_t n, int64_t base);

// The text when it reads as a number, else the default.
QString DefaultData(const QString& text, const QString& defaultText);
// A frequency (MHz) onto the raster of the first band of the table (receive or transmit) that
// holds it, counted from the band's lower edge; outside every band the lower edge of band 0.
double StepDataFre(double fre, bool receiveBands, const BandRules& rules);
// An offset (MHz) onto the raster counted from 0, "#0.00000"; a text that is no number counts 0.
QString StepDataFree(const QString& text);
// A step (kHz) onto the raster counted from 0, as the shortest decimal text ("12.5", "5", "0").
QString StepData(const QString& text);

// The leave rule of value box `box`: rewrites boxes[box] (the ID step also looks at the first ID).
void BatchLeaveRule(BatchBoxTexts& boxes, int box, const BandRules& rules);
// The leave rule of the custom tone box.
QString CustomToneLeaveRule(const QString& text);

// The range boxes at every change: "0" for a text that is no number, 758 at most, 0 at least,
// otherwise the whole part ("007" gives "7", "12.7" gives "12").
QString RangeBoxChange(const QString& text);
// The two step boxes at every change: a number above 1000 becomes "1000"; anything else stays.
QString StepBoxChange(const QString& text);

// Which printable characters a box takes (control codes and Enter are the toolkit's).
enum class BatchKeys {
  Digits,          // range boxes, tone intervals, first ID, ID step
  DigitsAndPoint,  // frequencies, steps, offset, custom tone
  LettersDigits,   // the name or prefix box
};
bool BatchBoxAccepts(BatchKeys keys, QChar ch);
// The key rule of value box `box`.
BatchKeys BatchBoxKeys(int box);
