// The end of a write: once the block writes are sent and every copy's answer is counted (or
// overdue), a write that met anything but exact echoes and counted answers reads back every
// block it sent - the factory test data first - and compares it with what it sent. A block that
// differs is written again, within the attempts a block has, and read back again; "written" is
// said only when every block read back equals what was sent. A write with no doubt reads
// nothing back. An address the write does not send that an echo named for a block is read last:
// only when the radio holds that block there does the write say so, and fail.

#include "app/app_context.h"
#include "radiolink/frames.h"
#include "radiolink/reply_timer.h"
#include "radiolink/transfer_engine.h"
#include "radiolink/transfer_view.h"

#include <algorithm>

using namespace CommSteps;

void TransferEngine::SettleWrite() {
  LinkState& link = Link();
  link.CommStep = Settle;
  now_.UnconfirmedBlock = -1;
  // A slow radio's answers to the last copies are still on their way: they are counted first.
  const int64_t until = now_.Line.AnyOpenUntil();
  if (until > Now()) {
    svc_.Timer.Start(static_cast<int>(std::clamp<int64_t>(until - Now(), 1, ReplyTimeoutMs)));
    return;
  }
  svc_.Timer.Stop();
  if (now_.WriteInDoubt) StartCheck();
  else FinishComm();
}

void TransferEngine::StartCheck() {
  const long len = Link().WriteBlockLen;
  now_.CheckQueue.clear();
  for (std::size_t i = 0; i < now_.TestData.size(); ++i) {
    if (now_.TestData[i] != TestBlockFate::NotSent) now_.CheckQueue.push_back(TestBlockAt(i));
  }
  for (long a = Skips.SkipAddress(now_.CommStartAddr); a <= LastBlockAddress; a = Skips.SkipAddress(a + len)) {
    now_.CheckQueue.push_back(a);
  }
  for (const TransferState::NamedElsewhere& named : now_.Elsewhere) {
    if (std::find(now_.CheckQueue.begin(), now_.CheckQueue.end(), named.Address) == now_.CheckQueue.end()) {
      now_.CheckQueue.push_back(named.Address);
    }
  }
  now_.CheckIndex = 0;
  now_.CheckTries = Attempts;
  now_.CheckRewrites = 0;
  if (view_) {
    view_->SetCaption(ctx_.Lang.GetLangText(WriteFailureTexts::Checking));
    view_->SetProgressValue(0);
  }
  if (now_.CheckQueue.empty()) {
    FinishComm();
    return;
  }
  Link().CommStep = Check;
  SendCheckRead();
}

void TransferEngine::SendCheckRead() {
  const long address = now_.CheckQueue[now_.CheckIndex];
  Send(ReadRequestFrame(address, Link().ReadBlockLen), Link().ReadBlockLen + BlockFrameOverhead);
}

void TransferEngine::OnCheckBlock(const BlockAnswer& block) {
  const long address = now_.CheckQueue[now_.CheckIndex];
  // Any other block is no answer to this read; the time-out decides.
  if (block.Address != address || block.Length != Link().ReadBlockLen) return;
  svc_.Timer.Stop();
  // The test data a factory write sent, compared with what it sent; the write's own blocks; or an
  // address an echo named.
  const bool testData = now_.TestDataWrite && address + block.Length <= FactoryTestDataSize;
  if (!testData && !WriteSends(address, block.Length)) {
    // An address an echo named: the radio holds the block there when what it holds is the block's
    // data but for the faults that moved it (they keep its checksum, so at most two bytes).
    for (const TransferState::NamedElsewhere& named : now_.Elsewhere) {
      if (named.Address != address) continue;
      qsizetype differing = 0;
      for (qsizetype i = 0; i < named.Data.size() && i < block.Data.size(); ++i) differing += named.Data.at(i) != block.Data.at(i) ? 1 : 0;
      if (differing <= 2) {
        EndComm(false, MisplacedBlockLine(ctx_.Lang, ctx_.Bands, named.Sent, address));
        return;
      }
    }
    NextCheck();
    return;
  }
  bool equal = true;
  for (long i = 0; i < block.Length; ++i) {
    const uint8_t sent = testData ? ctx_.Config.FactoryTestData[static_cast<std::size_t>(address + i)]
                                  : CommData.Byte(static_cast<int>(address + i));
    equal = equal && static_cast<uint8_t>(block.Data.at(i)) == sent;
  }
  if (testData) {
    // The test data take writes only in the factory mode: what the radio holds is said as it is.
    now_.TestData[TestBlockOf(address)] = equal ? TestBlockFate::Written : TestBlockFate::NotWritten;
    NextCheck();
    return;
  }
  if (equal) {
    NextCheck();
  } else if (now_.CheckRewrites < Attempts) {
    ++now_.CheckRewrites;
    now_.CheckTries = Attempts;
    Link().CommStep = CheckWrite;
    Send(WriteFrame(CommData, address, Link().WriteBlockLen), SingleByteReplyLen);
  } else {
    EndComm(false, CheckDiffersLine(ctx_.Lang, ctx_.Bands, address));
  }
}

void TransferEngine::ResendCheck() {
  if (Link().CommStep == CheckWrite) Send(WriteFrame(CommData, now_.CheckQueue[now_.CheckIndex], Link().WriteBlockLen), SingleByteReplyLen);
  else SendCheckRead();
}

void TransferEngine::OnCheckTimeout() {
  const long address = now_.CheckQueue[now_.CheckIndex];
  if (--now_.CheckTries > 0) {
    ResendCheck();
    return;
  }
  // The block cannot be read: as a read does, the user decides. Retry asks for it again; Cancel
  // says nothing of this block and those after it but that they may not hold what was sent.
  if (AskRetryQuestion(QString())) {
    now_.CheckTries = Attempts;
    ResendCheck();
    return;
  }
  EndComm(false, CheckStoppedLine(ctx_.Lang, ctx_.Bands, address));
}

void TransferEngine::NextCheck() {
  ++now_.CheckIndex;
  now_.CheckTries = Attempts;
  now_.CheckRewrites = 0;
  if (view_ && !now_.CheckQueue.empty()) {
    view_->SetProgressValue(static_cast<int>(now_.CheckIndex * 100 / now_.CheckQueue.size()));
  }
  if (now_.CheckIndex >= now_.CheckQueue.size()) {
    FinishComm();
    return;
  }
  Link().CommStep = Check;
  SendCheckRead();
}
