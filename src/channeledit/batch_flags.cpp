/*
 * Maps the batch editor's item check boxes to item flags and back through one table, and stores a
 * box change by setting the flag and rewriting the flag file.
 */
#include "channeledit/batch_flags.h"

namespace {

// Item by check box index.
constexpr std::array<int, BatchCheckCount> ItemOfCheck = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                          13, 11, 12, 15, 16, 17, 18, BatchNoItem, 20, 14};

}  // namespace

int BatchItemOfCheck(int check) {
  // An index outside 0 to 20 gives BatchNoItem, as box 18 does.
  if (check < 0 || check >= BatchCheckCount) return BatchNoItem;
  return ItemOfCheck[static_cast<std::size_t>(check)];
}

int BatchCheckOfItem(int item) {
  if (item == 19) return 18;  // the talkaround box mirrors item 19 but never stores it
  // Returns the first box with that item, or -1 when no box holds it.
  for (std::size_t check = 0; check < ItemOfCheck.size(); ++check) {
    if (ItemOfCheck[check] == item) return static_cast<int>(check);
  }
  return -1;
}

bool IsBatchCheckOffered(int check) { return check >= 0 && check < BatchCheckCount && check != 18 && check != 19; }

bool StoreBatchCheck(BatchFunFlagArray& flags, int check, int value, const QString& path) {
  const int item = BatchItemOfCheck(check);
  if (item == BatchNoItem) return false;
  // Any nonzero value stores 1, so the flags stay 0 or 1.
  flags[static_cast<std::size_t>(item)] = value != 0 ? 1 : 0;
  return SaveBatchFun(flags, path);
}
