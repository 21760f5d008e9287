#pragma once
// The batch editor's item check boxes and their flags; the flags and their file are
// app/batch_fun_file.h.

#include "app/batch_fun_file.h"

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
