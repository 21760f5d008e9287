#pragma once
// Random valid configurations for round-trip tests: a seeded generator over every field's valid
// range, producing the forms the radio image gives back (texts as the decoders store them, the
// fields the image does not carry left at their defaults).

#include "app/config_data.h"

#include <cstdint>
#include <optional>
#include <random>

// Numbers the tables as the program does at start: limit channels 1..10, band-memory channels
// 1..6, TV entries 1..129. Everything else stays at the record defaults.
void NumberTables(ConfigData& config);

class RandomConfig {
 public:
  explicit RandomConfig(uint32_t seed) : rng_(seed) {}

  // A generator that takes every number at one end of its range: the two configurations it makes
  // hold each field at its lowest and at its highest valid value, so a round trip of both,
  // whatever its seeds, takes every field of two values to both of them. A chance comes out one
  // way at one end and the other way at the other (a likely one at the high end), so what a
  // chance fills (the limit channels, the TV entries, the book's IDs) is filled in one of them
  // and left empty in the other, and both hold normal channels.
  enum class End { Lowest, Highest };
  static RandomConfig AtEnd(End end) {
    RandomConfig gen(1);
    gen.end_ = end;
    return gen;
  }

  // A whole configuration; scan settings only when withScan.
  ConfigData Make(bool withScan = true);

  int Int(int low, int high) {
    if (end_) return *end_ == End::Lowest ? low : high;
    return std::uniform_int_distribution<int>(low, high)(rng_);
  }
  bool Chance(int percent) {
    if (end_) return (percent >= 50) == (*end_ == End::Highest);
    return Int(0, 99) < percent;
  }

  // Text forms as the decoders store them.
  QByteArray Digits(int count, const char* alphabet);
  QByteArray Name(int maxLen);  // printable single-byte characters, no trailing blank
  // A receive frequency in channel form: 8 digits and the rebuilt 10 Hz digit.
  QByteArray ChannelFre(bool offset);

  void FillChannel(FreData& ch, int16_t chNo, int16_t scanSkip);

 private:
  std::mt19937 rng_;
  std::optional<End> end_;
};
