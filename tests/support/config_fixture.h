#pragma once
// A fresh configuration for a test: the built-in defaults with no start-up template, band
// variant 0, and band rules whose warnings are counted rather than shown.

#include "app/band_rules.h"
#include "app/config_data.h"
#include "app/start_templates.h"
#include "support/counting_value_warnings.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

struct ConfigFixture {
  CountingValueWarnings warnings;
  BandRules rules{&warnings};
  std::unique_ptr<ConfigData> cfg = std::make_unique<ConfigData>();

  ConfigFixture() { InitData(*cfg, rules, StartTemplates{}); }
};

inline QByteArray ReadWholeFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
