#pragma once
// The read-back of a write in doubt. Once the block writes are sent and every copy's answer is
// counted (or past the slowest answer), a write that met anything but exact echoes and counted
// answers reads back every block it sent - the factory test data first - and compares it with what
// it sent: a block that differs is written again, within the attempts a block has, and read back
// again; "written" is said only when every block read back equals what was sent. A write with no
// doubt reads nothing back.
//
// An echo that named another address for a block write names a range, [address, address +
// length): every block that range touches is read back too (an unaligned address touches two).
// A block the write sends is compared as any other. For one it does not send, the bytes decide:
// where the radio holds what the data file holds there, nothing is said; where it holds the moved
// block's bytes (those sent but for the one the faults changed, which its echo shows) and not the
// file's, the write fails saying so; otherwise nothing is said. A block all of one value proves
// nothing (a zero block moved onto zeros looks like one that never went there): the write fails
// saying that it may have been stored there.
//
// This object keeps the queue, the tries and what was named, and gives the verdicts; the engine
// sends what it names.

#include "radiolink/image_map.h"

#include <QByteArray>

#include <cstddef>
#include <functional>
#include <vector>

class WriteCheck {
 public:
  // What the block just read back shows.
  enum class Verdict {
    Equal,       // as sent (or, for a block the write does not send, nothing to say)
    WriteAgain,  // differs from what was sent: the engine writes it again, then reads it again
    Differs,     // still differs after the block's attempts
    Moved,       // a block the write does not send holds a moved block's bytes, not the file's
    MaybeMoved,  // the same, of a block all of one value: it may have been stored there
  };
  // Where a moved block was found: the block write sent at Sent, whose echo named Named; the
  // radio's memory From .. To holds its bytes.
  struct Found {
    long Sent = -1;
    long Named = -1;
    long From = -1;
    long To = -1;
  };

  explicit WriteCheck(long blockLen = 16, long memorySize = ImageMap::ImageSize);

  // An echo named `address` for the block write sent at `sent` with `data`; `echoed` the data as
  // the echo carried them (as far as they came). While the check runs, the blocks its range
  // touches are queued at once.
  void Name(long sent, long address, const QByteArray& data, const QByteArray& echoed);
  // Queues every block that [address, address + length) touches and that is not queued yet.
  void QueueRange(long address, long length);
  // Starts over `blocks`, in order, then the blocks the named ranges touch.
  void Start(const std::vector<long>& blocks);
  bool Empty() const { return queue_.empty(); }
  // The check runs and has a block to compare.
  bool Running() const { return index_ < queue_.size(); }
  long Current() const { return Running() ? queue_[index_] : -1; }
  int Percent() const;

  // Judges the block at Current(): `radio` what the radio holds there, `file` what the data file
  // holds there (what was sent, where the write sends it), `sent` whether the write sends it.
  Verdict Judge(const QByteArray& radio, const QByteArray& file, bool sent);
  const Found& Where() const { return found_; }

  // A request of the check went unanswered: true while it has attempts left.
  bool SpendTry() { return --tries_ > 0; }
  // The request of the check has an attempt left after the one outstanding.
  bool TriesLeft() const { return tries_ > 1; }
  void RenewTries();
  // On to the next block: false at the end.
  bool Next();

 private:
  bool Queued(long block) const;

  long blockLen_;
  long memorySize_;
  struct Named {
    long Sent = 0;
    long Address = 0;
    QByteArray Data;
    QByteArray Echoed;
  };
  std::vector<Named> named_;
  std::vector<long> queue_;
  std::size_t index_ = 0;
  bool started_ = false;
  int tries_ = 0;
  int rewrites_ = 0;
  Found found_;
};
