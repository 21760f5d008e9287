#pragma once
// A fresh context for the channel editing rules: the shipped language files, the built-in
// defaults without a template, no normal channels, and range warnings counted.

#include "app/app_context.h"
#include "app/channel_tables.h"
#include "app/freq_forms.h"
#include "app/start_templates.h"
#include "support/counting_value_warnings.h"
#include "support/normal_channels.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

class EditFixture : public ::testing::Test, public TestContext {
 public:
  CountingValueWarnings warnings;
  ConfigData& cfg = ctx.Config;

  EditFixture() {
    ctx.Bands.SetWarnings(&warnings);
    InitData(cfg, ctx.Bands, StartTemplates{});
    cfg.RadioData.NormalCHCount = 0;
  }
  ~EditFixture() override { ctx.Bands.SetWarnings(nullptr); }

  // Appends normal channel `number` receiving at rxMhz ("145.5").
  FreData& AddNormal(int number, const QString& rxMhz = QStringLiteral("145")) {
    FreData& r = AddNormalChannel(cfg, number, rxMhz);
    r.RxFre.SetAscii(FreShowToData(rxMhz));
    return r;
  }
  const FreData* Normal(int number) const { return FindNormalChannel(cfg, number); }
  std::vector<int> Numbers() const { return NormalChannelNumbers(cfg); }
  QString Text(int id) const { return ctx.Lang.GetLangText(static_cast<int16_t>(id)); }
};
