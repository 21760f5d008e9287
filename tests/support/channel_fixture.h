#pragma once
// Tests of the channel operations and of the cells that commit through them: a fresh
// configuration, the operations' environment, and short ways to set up and look at the normal
// channels.

#include "app/channel_ops.h"
#include "app/channel_tables.h"
#include "app/config_data.h"
#include "app/legacy_codec.h"
#include "support/config_fixture.h"
#include "support/fake_notifier.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

// Replaces the normal channels by new ones with these numbers, each on 145 MHz.
inline void SetChannelNumbers(ConfigData& cfg, std::initializer_list<int> numbers) {
  cfg.RadioData.NormalCHCount = 0;
  for (int n : numbers) NewChannel(cfg, n, "145", 0, 0);
}

// The normal channel with this number, or null.
inline const FreData* FindNormalChannel(const ConfigData& cfg, int number) {
  for (int i = 0; i < cfg.RadioData.NormalCHCount; ++i) {
    if (cfg.NormalChannels[i].CHNo == number) return &cfg.NormalChannels[i];
  }
  return nullptr;
}

class ChannelFixture : public ::testing::Test {
 protected:
  ConfigFixture f;
  ConfigData& cfg = *f.cfg;
  LegacyCodec codec{LegacyCodec::Page::Windows1252};
  FakeNotifier notifier;
  ChannelOpsEnv env{f.rules, codec, &notifier};

  void SetNumbers(std::initializer_list<int> numbers) { SetChannelNumbers(cfg, numbers); }
  // The normal channels' numbers in their stored order.
  std::vector<int> Numbers() const {
    std::vector<int> out;
    for (int i = 0; i < cfg.RadioData.NormalCHCount; ++i) out.push_back(cfg.NormalChannels[i].CHNo);
    return out;
  }
  const FreData* FindNormal(int number) const { return FindNormalChannel(cfg, number); }
};
