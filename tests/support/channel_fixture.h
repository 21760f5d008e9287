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
#include "support/normal_channels.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

class ChannelFixture : public ::testing::Test {
 protected:
  ConfigFixture f;
  ConfigData& cfg = *f.cfg;
  LegacyCodec codec{LegacyCodec::Page::Windows1252};
  FakeNotifier notifier;
  ChannelOpsEnv env{f.rules, codec, &notifier};

  void SetNumbers(std::initializer_list<int> numbers) { SetChannelNumbers(cfg, numbers); }
  // The normal channels' numbers in their stored order.
  std::vector<int> Numbers() const { return NormalChannelNumbers(cfg); }
  const FreData* FindNormal(int number) const { return FindNormalChannel(cfg, number); }
};
