#pragma once
// The head of the 2-Tone block as its dialog edits it: the decode tone pair chosen by a format
// over the four tones A to D, the decode dividers, the timing lists and the side tone. Loading
// shows the head of the edit copy (repairing it there), OK packs the controls back.

#include "app/dialog_state.h"
#include "app/signalling_blocks.h"

#include <QChar>
#include <QString>

#include <array>
#include <cstdint>

inline constexpr int TwoToneToneBoxCount = 4;  // tones A, B, C, D
inline constexpr int TwoToneFormatCount = 15;
inline constexpr int TwoToneNoBox = -1;

// A decode format: its text and the tone boxes (0 A .. 3 D) of its first and second tone; the
// "Long" formats have no second tone.
struct TwoToneFormat {
  const char* Text;
  int First;
  int Second;
};
const std::array<TwoToneFormat, TwoToneFormatCount>& TwoToneFormats();
// The tone boxes a format uses; none for a format beyond the list.
std::array<bool, TwoToneToneBoxCount> TwoToneBoxesEnabled(int format);

// The lists of the head: Combo1(0)..Combo1(4) and Combo2(0), Combo2(1).
enum TwoToneTimeList { TwoToneDuration1 = 0, TwoToneDuration2, TwoToneDuration3, TwoToneInterval, TwoToneResetTime };
inline constexpr int TwoToneTimeListCount = 5;
enum TwoToneDecodeList { TwoToneFormatList = 0, TwoToneResponseList };
inline constexpr int TwoToneDecodeListCount = 2;

// The highest tone a box or a list entry takes, and the lowest: 280 Hz when OK checks a box, 288 Hz
// when a box is left or a list cell is stored.
inline constexpr double TwoToneMaxHz = 3116;
inline constexpr double TwoToneOkMinHz = 280;
inline constexpr double TwoToneEditMinHz = 288;

// The printable characters a tone box or the grid's tone editor takes: digits and ".".
QChar TwoToneToneChar(QChar ch);
// The printable characters the grid's name editor takes: the ASCII characters of the name rule.
QChar TwoToneNameChar(QChar ch);

// The tone box on OK: a number is held to 280..3116 Hz and written in its shortest form; any other
// text becomes "2000".
QString CheckToneFreBox(const QString& text);
// The tone box when it is left: an empty box counts as 0; a number is held to 288..3116 Hz; any
// other text becomes "2000".
QString ToneBoxLeft(const QString& text);

// A tone in tenths of a hertz, rounded halves to even.
uint16_t ToneTenths(double hz);
// The divider of a tone: 9.6 MHz / (factor x tone), truncated; 0 for no tone.
uint16_t ToneDivider(double hz, int factor);
// The head's decode dividers take factor 2, the call list's factor 16.
inline uint16_t DecodeDivider(double hz) { return ToneDivider(hz, 2); }
inline uint16_t ListDivider(double hz) { return ToneDivider(hz, 16); }
// A tenths value as the boxes and the grid show it ("321.7", "1000.0").
QString TenthsText(unsigned tenths);

// The head's controls: the time lists (Combo1), the decode lists (Combo2), the side tone (Check1)
// and the tone boxes A..D (Text2), each enabled when the chosen format uses it.
struct TwoToneHeadControls {
  std::array<DialogList, TwoToneTimeListCount> TimeLists;
  std::array<DialogList, TwoToneDecodeListCount> DecodeLists;
  DialogCheck SideTone;
  std::array<DialogText, TwoToneToneBoxCount> Tones;

  // --- Reactions to the user -----------------------------------------------------------------
  void ChooseTimeList(int list, int index);
  // Choosing a format enables the tone boxes it uses.
  void ChooseDecodeList(int list, int index);
  void SetSideTone(bool on) { SideTone.Checked = on; }
  void SetToneText(int box, const QString& text);
  // Leaving a tone box corrects it (ToneBoxLeft).
  void ToneLeft(int box);
};

// What the head controls show (the chosen items, not the items themselves). A stored side tone
// above 1 and tones A..D whose high byte is 0 or 255 are repaired in the record (the dialog's edit
// copy); a list index outside its list shows the list's fallback item.
TwoToneHeadControls ShowTwoToneHead(TwoToneData& edit);
// OK's store of the head: the tone boxes are corrected in place first, then the lists, the side
// tone, the decode pair of the chosen format with its dividers and the four tones are packed.
void GetTwoToneHead(TwoToneData& edit, TwoToneHeadControls& controls);
