#pragma once
// The line settings the simulated radio insists on, read from the terminal settings of its
// pseudo-terminal (the master side reflects what the program set on the slave).

#include <optional>

struct LineSettings {
  int StopBits = 1;     // 1 or 2
  int Handshaking = 0;  // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 both
  bool operator==(const LineSettings&) const = default;
};

// What is expected; an unset part accepts any value.
struct ExpectedLine {
  std::optional<int> StopBits;
  std::optional<int> Handshaking;
};

// The settings of the terminal behind fd; nullopt when they cannot be read.
std::optional<LineSettings> ReadLineSettings(int fd);
bool LineMatches(const ExpectedLine& expected, const LineSettings& actual);
// "none", "xonxoff", "rtscts", "both" or a number 0..3; nullopt for anything else.
std::optional<int> ParseHandshaking(const char* text);
