#include "radiolink/write_check.h"

#include "radiolink/transfer_engine.h"

#include <algorithm>

WriteCheck::WriteCheck(long blockLen, long memorySize) : blockLen_(blockLen), memorySize_(memorySize) { RenewTries(); }

void WriteCheck::Name(long sent, long address, const QByteArray& data, const QByteArray& echoed) {
  const auto same = [&](const Named& n) { return n.Sent == sent && n.Address == address; };
  if (std::any_of(named_.begin(), named_.end(), same)) return;
  named_.push_back({sent, address, data, echoed});
  if (started_) QueueRange(address, data.size());
}

bool WriteCheck::Queued(long block) const { return std::find(queue_.begin(), queue_.end(), block) != queue_.end(); }

void WriteCheck::QueueRange(long address, long length) {
  if (blockLen_ <= 0 || length <= 0) return;
  for (long block = address - address % blockLen_; block < address + length; block += blockLen_) {
    if (block >= 0 && block + blockLen_ <= memorySize_ && !Queued(block)) queue_.push_back(block);
  }
}

void WriteCheck::Start(const std::vector<long>& blocks) {
  queue_.clear();
  for (long block : blocks) {
    if (!Queued(block)) queue_.push_back(block);
  }
  for (const Named& n : named_) QueueRange(n.Address, n.Data.size());
  index_ = 0;
  started_ = true;
  rewrites_ = 0;
  RenewTries();
}

int WriteCheck::Percent() const {
  return queue_.empty() ? 0 : static_cast<int>(std::min(index_, queue_.size()) * 100 / queue_.size());
}

void WriteCheck::RenewTries() { tries_ = TransferAttempts; }

bool WriteCheck::Next() {
  ++index_;
  rewrites_ = 0;
  RenewTries();
  return Running();
}

WriteCheck::Verdict WriteCheck::Judge(const QByteArray& radio, const QByteArray& file, bool sent) {
  const long block = Current();
  if (sent) {
    if (radio == file) return Verdict::Equal;
    if (rewrites_ >= TransferAttempts) return Verdict::Differs;
    ++rewrites_;
    RenewTries();
    return Verdict::WriteAgain;
  }
  // A block the write does not send: only the bytes a named range put there can say anything.
  for (const Named& n : named_) {
    const long from = std::max(block, n.Address);
    const long to = std::min(block + static_cast<long>(radio.size()), n.Address + static_cast<long>(n.Data.size()));
    if (from >= to) continue;
    long unlike = 0;       // the radio's bytes other than those sent
    bool notFile = false;  // the radio holds other bytes than the file there
    bool explained = true; // every such byte is the block's, as sent or as its echo showed it
    bool whole = true;     // every byte is the block's
    for (long a = from; a < to; ++a) {
      const char held = radio.at(a - block);
      const qsizetype i = a - n.Address;
      const bool asSent = held == n.Data.at(i);
      const bool ours = asSent || (i < n.Echoed.size() && held == n.Echoed.at(i));
      if (!asSent) ++unlike;
      whole = whole && ours;
      if (held != file.at(a - block)) {
        notFile = true;
        explained = explained && ours;
      }
    }
    // The faults that moved the block (they keep its checksum) changed one of its data bytes at
    // most; a short overlap must be the block's whole. A block all of one value (a blank one),
    // found as bytes all of one value, is what memory often holds anyway: it proves nothing, and
    // only "may" is said.
    const bool holdsBlock = to - from >= 3 ? unlike <= 1 : whole;
    const auto uniform = [](const QByteArray& bytes) { return bytes.count(bytes.at(0)) == bytes.size(); };
    const bool telling = !uniform(n.Data) || !uniform(radio.mid(from - block, to - from));
    if (notFile && explained && holdsBlock) {
      found_ = {n.Sent, n.Address, from, to - 1};
      return telling ? Verdict::Moved : Verdict::MaybeMoved;
    }
  }
  return Verdict::Equal;
}
