#pragma once
// The batch editor's item selection: 21 one-byte flags, one per item (0 receive frequency ..
// 18 reverse, 19 talkaround, 20 AM auto), kept in BatchFun.ini, which despite its name is a
// binary file of one 21-byte record, so the selection survives a restart. A non-zero byte means
// selected; the program writes only 0 and 1.

#include <QString>

#include <array>
#include <cstdint>

constexpr int BatchItemCount = 21;
using BatchFunFlagArray = std::array<uint8_t, BatchItemCount>;

// Items 0..19 selected, item 20 (AM auto) not.
void DefaultBatchFun(BatchFunFlagArray& flags);

// Start-up: reads the record of an existing file and clears item 20; a file shorter than the
// record gives the defaults for the items it does not hold. A missing file gives the defaults,
// which are written to a new file. A file that cannot be read leaves the flags as they are; no
// error is reported.
void LoadBatchFun(BatchFunFlagArray& flags, const QString& path);

// Writes the flags as the record at the start of the file, keeping any bytes after it (the batch
// editor calls this on every change of an item). Whether the file was written.
bool SaveBatchFun(const BatchFunFlagArray& flags, const QString& path);

// 1 when the flag is set (any non-zero byte), else 0: the check box value of the item.
int IsBatchFunSet(uint8_t flag);

// The item check boxes of the batch editor: box k stands for item k for k = 0..10; the others
// were added later in their own order. Box 18 (talkaround) and box 19 (AM auto) are never shown.
inline constexpr int BatchCheckCount = 21;
inline constexpr int BatchNoItem = -1;
// The item of check box k; BatchNoItem for box 18, whose change changes no flag, and for any
// index outside 0..20.
int BatchItemOfCheck(int check);
// The check box of an item; -1 outside 0..20.
int BatchCheckOfItem(int item);
// Whether a check box is ever shown on the item page.
bool IsBatchCheckOffered(int check);

// A change of item check box k to value (0 or 1): the item's flag takes it and the file is
// rewritten. Box 18 changes nothing. Returns whether the file was written (a failure is not
// reported; the flag keeps its new value).
bool StoreBatchCheck(BatchFunFlagArray& flags, int check, int value, const QString& path);
