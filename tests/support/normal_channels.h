#pragma once
// Setting up and looking at the normal channel list of a configuration in tests.

#include "app/channel_tables.h"
#include "app/config_data.h"

#include <QString>

#include <cstddef>
#include <initializer_list>
#include <vector>

// Appends normal channel `number` receiving at rxMhz ("145.5") and returns it.
inline FreData& AddNormalChannel(ConfigData& cfg, int number, const QString& rxMhz = QStringLiteral("145")) {
  NewChannel(cfg, number, rxMhz, 0, 0);
  return cfg.NormalChannels[static_cast<std::size_t>(cfg.RadioData.NormalCHCount - 1)];
}

// Replaces the normal channels by new ones with these numbers, each on 145 MHz.
inline void SetChannelNumbers(ConfigData& cfg, std::initializer_list<int> numbers) {
  cfg.RadioData.NormalCHCount = 0;
  for (int n : numbers) AddNormalChannel(cfg, n);
}

// The normal channel with this number, or null.
inline const FreData* FindNormalChannel(const ConfigData& cfg, int number) {
  for (int i = 0; i < cfg.RadioData.NormalCHCount; ++i) {
    if (cfg.NormalChannels[static_cast<std::size_t>(i)].CHNo == number) return &cfg.NormalChannels[static_cast<std::size_t>(i)];
  }
  return nullptr;
}

// The normal channels' numbers in their stored order.
inline std::vector<int> NormalChannelNumbers(const ConfigData& cfg) {
  std::vector<int> out;
  for (int i = 0; i < cfg.RadioData.NormalCHCount; ++i) out.push_back(cfg.NormalChannels[static_cast<std::size_t>(i)].CHNo);
  return out;
}
