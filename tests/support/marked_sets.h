#pragma once
// Sets of data files saved by the journal and cut-short tests, each save marked with a number in
// its record (the first book entry), its channels (their names) and its test bytes, so that an
// open tells one save's set from a mix of two. The fixture holds four channels to save; its file errors are
// worded in English (LangReportFixture).

#include "app/builtin_texts.h"
#include "app/channel_tables.h"
#include "app/data_files.h"
#include "app/lang_texts.h"
#include "support/config_fixture.h"
#include "support/lang_report_fixture.h"

#include <QString>

// Marks a save: the book entry's ID and every channel's name hold `marker` in five digits, the
// third test byte its low byte.
inline void MarkSave(ConfigData& c, int marker) {
  const QString text = QStringLiteral("%1").arg(marker, 5, 10, QLatin1Char('0'));
  c.RadioData.CommBook[0].CallID.SetAscii(text);
  for (int i = 0; i < c.RadioData.NormalCHCount; ++i) c.NormalChannels[static_cast<std::size_t>(i)].CHName.SetAscii(text);
  c.FactoryTestData[2] = static_cast<uint8_t>(marker);
}

inline int SaveMarkerOf(const QString& text) {
  bool ok = false;
  const int m = text.left(5).toInt(&ok);
  return ok ? m : -2;
}

class MarkedSetsFixture : public LangReportFixture {
 protected:
  MarkedSetsFixture() {
    for (int n = 2; n <= 4; ++n) NewChannel(cfg, n, QString::number(145 + n), 0, 0);
  }

  // The marker of the set at `path` when it opens whole (record, every channel and, in test mode,
  // the test bytes of one save), -1 when it does not open, -2 when it opens mixed.
  int OpenedMarker(const QString& path, FileFailure* failure = nullptr, bool testMode = false) {
    ConfigFixture reader;
    reader.cfg->TestModeEnabled = testMode ? -1 : 0;
    FileErrorReport r = report;
    FileFailure ignored;
    r.Failure = failure ? failure : &ignored;
    if (!OpenDataFileAt(*reader.cfg, reader.rules, path, r, nullptr)) return -1;
    const int record = SaveMarkerOf(reader.cfg->RadioData.CommBook[0].CallID.Ascii());
    for (int i = 0; i < reader.cfg->RadioData.NormalCHCount; ++i) {
      if (SaveMarkerOf(reader.cfg->NormalChannels[static_cast<std::size_t>(i)].CHName.Ascii()) != record) return -2;
    }
    if (testMode && reader.cfg->SavedFactoryTestData[2] != static_cast<uint8_t>(record)) return -2;
    return record;
  }
};
