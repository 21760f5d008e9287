// The end of a write: once the block writes are sent and every copy is settled, a write in doubt
// reads back what it sent (write_check.h judges what comes back); the engine sends what the check
// names and says what it found.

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
  std::vector<long> blocks;
  for (std::size_t i = 0; i < now_.TestData.size(); ++i) {
    if (now_.TestData[i] != TestBlockFate::NotSent) blocks.push_back(TestBlockAt(i));
  }
  for (long a = Skips.SkipAddress(now_.CommStartAddr); a <= LastBlockAddress; a = Skips.SkipAddress(a + len)) {
    blocks.push_back(a);
  }
  now_.Check.Start(blocks);
  if (view_) {
    view_->SetCaption(ctx_.Lang.GetLangText(WriteFailureTexts::Checking));
    view_->SetProgressValue(0);
  }
  if (now_.Check.Empty()) {
    FinishComm();
    return;
  }
  Link().CommStep = Check;
  SendCheckRead();
}

void TransferEngine::SendCheckRead() {
  Send(ReadRequestFrame(now_.Check.Current(), Link().ReadBlockLen), Link().ReadBlockLen + BlockFrameOverhead);
}

bool TransferEngine::CheckedTestData(long address, long length) const {
  return now_.TestDataWrite && address + length <= FactoryTestDataSize;
}

void TransferEngine::OnCheckBlock(const BlockAnswer& block) {
  const long address = now_.Check.Current();
  // Any other block is no answer to this read; the time-out decides.
  if (block.Address != address || block.Length != Link().ReadBlockLen) return;
  svc_.Timer.Stop();
  const bool testData = CheckedTestData(address, block.Length);
  // What was sent there: the factory test data, or the image.
  const QByteArray file =
      testData ? QByteArray(reinterpret_cast<const char*>(ctx_.Config.FactoryTestData.data()) + address, static_cast<qsizetype>(block.Length))
               : CommData.Bytes(static_cast<int>(address), static_cast<int>(block.Length));
  if (testData) {
    // The test data take writes only in the factory mode: what the radio holds is said as it is.
    now_.TestData[TestBlockOf(address)] = block.Data == file ? TestBlockFate::Written : TestBlockFate::NotWritten;
    NextCheck();
    return;
  }
  const WriteCheck::Verdict verdict = now_.Check.Judge(block.Data, file, WriteSends(address, block.Length));
  switch (verdict) {
    case WriteCheck::Verdict::Equal: NextCheck(); return;
    case WriteCheck::Verdict::WriteAgain:
      Link().CommStep = CheckWrite;
      Send(WriteFrame(CommData, address, Link().WriteBlockLen), SingleByteReplyLen);
      return;
    case WriteCheck::Verdict::Differs: EndComm(false, CheckDiffersLine(ctx_.Lang, ctx_.Bands, address)); return;
    case WriteCheck::Verdict::Moved:
    case WriteCheck::Verdict::MaybeMoved: {
      const WriteCheck::Found& found = now_.Check.Where();
      const bool sure = verdict == WriteCheck::Verdict::Moved;
      EndComm(false, (sure ? MisplacedBlockLine : MaybeMisplacedBlockLine)(ctx_.Lang, ctx_.Bands, found.Sent, found.Named, found.From, found.To));
      return;
    }
  }
}

void TransferEngine::ResendCheck() {
  if (Link().CommStep == CheckWrite) Send(WriteFrame(CommData, now_.Check.Current(), Link().WriteBlockLen), SingleByteReplyLen);
  else SendCheckRead();
}

void TransferEngine::OnCheckTimeout() {
  if (now_.Check.SpendTry()) {
    ResendCheck();
    return;
  }
  // The block cannot be read: as a read does, the user decides. Retry asks for it again; Cancel
  // says nothing of this block and those after it but that they may not hold what was sent.
  if (AskRetryQuestion(QString())) {
    now_.Check.RenewTries();
    ResendCheck();
    return;
  }
  EndComm(false, CheckStoppedLine(ctx_.Lang, ctx_.Bands, now_.Check.Current()));
}

void TransferEngine::NextCheck() {
  const bool more = now_.Check.Next();
  if (view_) view_->SetProgressValue(now_.Check.Percent());
  if (!more) {
    FinishComm();
    return;
  }
  Link().CommStep = Check;
  SendCheckRead();
}
