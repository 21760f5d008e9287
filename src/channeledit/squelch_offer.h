#pragma once
// Which squelch modes a channel may have. A mode that needs a tone (1) asks for a CTCSS or DCS
// tone type, one that needs signalling (2) asks for a signalling type, and the combined modes
// (3, 4) ask for both; mode 0 is always allowed. The tone that counts is the encode tone while
// reverse is on (the radio then listens on its transmit tone), else the decode tone.

#include <cstdint>
#include <vector>

inline constexpr int SquelchModeCount = 5;

// The tone type that decides, from the two types and the reverse setting.
int16_t SquelchToneType(int16_t decodeType, int16_t encodeType, int16_t reverse);

// The modes offered, in mode order.
std::vector<int> OfferedSquelchModes(int16_t toneType, int16_t signallingType);

// The mode as it may be stored: the mode itself when allowed, else 0.
int16_t AllowedSquelchMode(int16_t mode, int16_t toneType, int16_t signallingType);
