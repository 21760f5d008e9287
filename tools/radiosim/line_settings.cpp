/*
 * Turns a terminal's termios flags into the stop-bit count and handshaking code of LineSettings,
 * checks them against an ExpectedLine, and parses handshaking text into that code.
 */
#include "radiosim/line_settings.h"

#include <cstring>
#include <termios.h>

std::optional<LineSettings> ReadLineSettings(int fd) {
  termios t{};
  if (tcgetattr(fd, &t) != 0) return std::nullopt;
  LineSettings s;
  s.StopBits = (t.c_cflag & CSTOPB) ? 2 : 1;
  const bool xon = (t.c_iflag & (IXON | IXOFF)) != 0;
  const bool rts = (t.c_cflag & CRTSCTS) != 0;
  // Either IXON or IXOFF counts as XON/XOFF, and the sum gives 0..3 in the same order as
  // ParseHandshaking's names.
  s.Handshaking = (xon ? 1 : 0) + (rts ? 2 : 0);
  return s;
}

bool LineMatches(const ExpectedLine& expected, const LineSettings& actual) {
  if (expected.StopBits && *expected.StopBits != actual.StopBits) return false;
  if (expected.Handshaking && *expected.Handshaking != actual.Handshaking) return false;
  return true;
}

std::optional<int> ParseHandshaking(const char* text) {
  static const char* const names[] = {"none", "xonxoff", "rtscts", "both"};
  for (int i = 0; i < 4; ++i) {
    if (std::strcmp(text, names[i]) == 0) return i;
  }
  if (std::strlen(text) == 1 && text[0] >= '0' && text[0] <= '3') return text[0] - '0';
  return std::nullopt;
}
