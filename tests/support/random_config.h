#pragma once
// Random valid configurations for round-trip tests: a seeded generator over every field's valid
// range, producing the forms the radio image gives back (texts as the decoders store them, the
// fields the image does not carry left at their defaults).

#include "app/config_data.h"

#include <cstdint>
#include <random>

// Numbers the tables as the program does at start: limit channels 1..10, band-memory channels
// 1..6, TV entries 1..129. Everything else stays at the record defaults.
void NumberTables(ConfigData& config);

class RandomConfig {
 public:
  explicit RandomConfig(uint32_t seed) : rng_(seed) {}

  // A whole configuration; scan settings only when withScan.
  ConfigData Make(bool withScan = true);

  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  bool Chance(int percent) { return Int(0, 99) < percent; }

  // Text forms as the decoders store them.
  QByteArray Digits(int count, const char* alphabet);
  QByteArray Name(int maxLen);  // printable single-byte characters, no trailing blank
  // A receive frequency in channel form: 8 digits and the rebuilt 10 Hz digit.
  QByteArray ChannelFre(bool offset);

  void FillChannel(FreData& ch, int16_t chNo, int16_t scanSkip);

 private:
  std::mt19937 rng_;
};
