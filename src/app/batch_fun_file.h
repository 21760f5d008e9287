#pragma once
// The batch editor's item selection: 21 one-byte flags, one per item (0 receive frequency ..
// 18 reverse, 19 talkaround, 20 AM auto), kept in BatchFun.ini, which despite its name is a
// binary file of one 21-byte record, so the selection survives a restart. A non-zero byte means
// selected; the program writes only 0 and 1.

#include "app/file_start.h"

#include <QString>

#include <array>
#include <cstdint>

constexpr int BatchItemCount = 21;
// The most BatchFun.ini holds: its record and one appended block (app/file_start.h).
constexpr qint64 LargestBatchFunFile = LargestFileOf(BatchItemCount);
using BatchFunFlagArray = std::array<uint8_t, BatchItemCount>;

// Items 0..19 selected, item 20 (AM auto) not.
void DefaultBatchFun(BatchFunFlagArray& flags);

// Start-up: reads the record of an existing file and clears item 20; a file shorter than the
// record gives the defaults for the items it does not hold. A missing file gives the defaults,
// which are written to a new file. A file that cannot be read leaves the flags as they are; no
// error is reported.
void LoadBatchFun(BatchFunFlagArray& flags, const QString& path);

// Writes the flags as the record at the start of the file, keeping any bytes after it (the batch
// editor calls this on every change of an item). Whether the file was written: a file longer than
// LargestBatchFunFile is not read, and nothing is written.
bool SaveBatchFun(const BatchFunFlagArray& flags, const QString& path);

// 1 when the flag is set (any non-zero byte), else 0: the check box value of the item.
int IsBatchFunSet(uint8_t flag);
