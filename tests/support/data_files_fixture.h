#pragma once
// A fresh configuration, a temporary folder for its files and the file error report, for the
// tests of saving and opening data files.

#include "app/data_files.h"
#include "support/config_fixture.h"
#include "support/fake_notifier.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

class DataFilesFixture : public ::testing::Test {
 protected:
  ConfigFixture f;
  ConfigData& cfg = *f.cfg;
  QTemporaryDir dir;
  FakeNotifier notifier;
  FileErrorReport report{&notifier, "file error.", "Taldrin"};

  QString Path(const QString& name) const { return dir.filePath(name); }
};
