#pragma once
// A fresh context holding the default configuration, with helpers to put 5-Tone call-list
// entries and decode codes into the working record before a 5-Tone dialog loads.

#include "app/band_rules.h"
#include "app/start_templates.h"
#include "support/counting_value_warnings.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

struct FiveToneFixture : TestContext, ::testing::Test {
  CountingValueWarnings warnings;
  BandRules rules{&warnings};

  FiveToneFixture() { InitData(ctx.Config, rules, StartTemplates{}); }

  FiveToneData& Working() { return ctx.Config.RadioData.SettingsPart.FiveToneData; }
  FiveToneData& Edit() { return ctx.Config.EditSettings.FiveToneData; }

  // Call-list entry 1..100 in use with this code (stored as given) and its length.
  void SetEntry(int n, const char* code, int len = -1) {
    FiveToneCode& e = Working().CallList[static_cast<std::size_t>(n - 1)];
    e.EmptyFlag = 0;
    e.Code.SetAscii(QString::fromLatin1(code));
    e.CodeLen = static_cast<uint8_t>(len < 0 ? qstrlen(code) : len);
  }
  void SetSelfId(const char* id) {
    Working().SelfID.SetAscii(QString::fromLatin1(id));
    Working().SelfIDLen = static_cast<uint8_t>(qstrlen(id));
  }
  static QString Code(const FiveToneCode& e) { return e.Code.Ascii().trimmed(); }
  // The language text of a key, as the dialogs read it.
  QString Option(int key) const { return ctx.Lang.SectionText("OPTION", QString::number(key)); }
};
