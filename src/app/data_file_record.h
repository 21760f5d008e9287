#pragma once
// The data file's record as the files of a set hold it: how large each file of the set can be,
// and the record read from a data file and checked. The lowest of the data file sources: the
// commit journal (app/commit_journal.h), the look for shared companions
// (app/shared_companions.h) and the data files themselves (app/data_files.h) build on it, one way.

#include "app/config_data.h"
#include "app/file_start.h"
#include "storage/file_failure.h"

#include <QString>

#include <memory>

// The largest file of each kind of the set that this radio's format holds: its records (one data
// record, 758 channel records, the 32 test bytes) and one appended block after them (a tag, a
// 16-bit count, the bytes it counts; see docs/DESIGN.md). An open and a save use the same bound:
// a longer file is not this radio's, the open refuses it and the save writes nothing.
inline constexpr qint64 LargestDataFile = LargestFileOf(RadioDataDiskSize);
inline constexpr qint64 LargestChannelFile = LargestFileOf(qint64{MaxNormalChannels} * FreDataDiskSize);
inline constexpr qint64 LargestTestDataFile = LargestFileOf(FactoryTestDataSize);

enum class BandVariantCheck { Required, Ignored };

// The band codes a read from the radio can bring (one byte); the band rules use variant 1 for
// code 1 and variant 0 for every other.
inline constexpr int MaxBandCode = 255;

// The data file alone, read and checked: at least 11,901 bytes, the count in 0..758, the band code
// in 0..255 (unless ignored, as for templates), the channel numbers of each table and the TV entry
// numbers in their table and distinct. Null for anything else, `failure` (when given) naming the
// file and why. Never creates a file.
std::unique_ptr<::RadioData> ReadDataFileRecord(const QString& dataPath, BandVariantCheck check,
                                                FileFailure* failure = nullptr);
