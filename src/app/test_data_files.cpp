#include "app/test_data_files.h"

#include "app/data_files.h"
#include "storage/file_names.h"
#include "app/file_start.h"
#include "app/freq_forms.h"
#include "storage/safe_files.h"

#include <QFile>

#include <cstring>

namespace {
constexpr qint64 MarkerRecordSize = 128;
}

void InitTestData(ConfigData& cfg, const QString& markerPath, const QString& markerText) {
  cfg.FactoryTestData.fill(0);
  cfg.SavedFactoryTestData = cfg.FactoryTestData;
  cfg.TestModeEnabled = 0;
  QFile marker;
  if (!OpenRegularFile(marker, markerPath)) return;
  const QByteArray record = marker.read(MarkerRecordSize);
  if (record.isEmpty() || markerText.isEmpty()) return;
  // The marker is compared byte for byte as the file holds it.
  const QString text = TrimNullStr(QString::fromLatin1(record));
  if (text == markerText) cfg.TestModeEnabled = -1;
}

TestFileRead ReadTestDataFile(ConfigData& cfg, const QString& path, FactoryTestBytes& buffer, FileFailure* failure) {
  if (KindOfPath(path) == PathKind::Missing) return TestFileRead::Missing;
  const std::optional<QByteArray> bytes = ReadFileStart(path, FactoryTestDataSize, LargestTestDataFile, failure);
  if (!bytes) return TestFileRead::Damaged;
  std::memcpy(buffer.data(), bytes->constData(), buffer.size());
  cfg.TestDataPath = path;
  return TestFileRead::Read;
}

bool WriteTestDataFile(ConfigData& cfg, const QString& path, const FactoryTestBytes& buffer, FileFailure* failure) {
  if (path.isEmpty()) return Fail(failure, FileFault::Missing, path);
  const QByteArray bytes(reinterpret_cast<const char*>(buffer.data()), FactoryTestDataSize);
  // What a longer file holds after the 32 bytes stays; a file longer than a test data file can be
  // is not read (not this radio's), and nothing is written.
  if (!WriteFileStart(path, bytes, LargestTestDataFile, failure)) return false;
  cfg.TestDataPath = path;
  return true;
}

TestFileRead LoadTestDataFile(ConfigData& cfg, const QString& dataPath) {
  return ReadTestDataFile(cfg, TestDataFilePath(dataPath), cfg.SavedFactoryTestData);
}

bool SaveTestDataFile(ConfigData& cfg, const QString& dataPath) {
  return WriteTestDataFile(cfg, TestDataFilePath(dataPath), cfg.SavedFactoryTestData);
}
