#include "radiolink/transfer_engine.h"

#include "app/app_context.h"
#include "app/channel_record.h"
#include "app/channel_tables.h"
#include "app/main_redraw.h"
#include "app/saved_copy.h"
#include "radiolink/comm_data.h"
#include "radiolink/factory_entry.h"
#include "radiolink/frames.h"
#include "radiolink/image_radio_info.h"
#include "radiolink/password_check.h"
#include "radiolink/port_failure.h"
#include "radiolink/reply_timer.h"
#include "radiolink/serial_link.h"
#include "radiolink/transfer_view.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <exception>
#include <utility>

using namespace CommSteps;

namespace {
// The first address each operation reads or writes, and the last a block may start at.
constexpr long ReadStartAddr = 32;
constexpr long WriteStartAddr = 256;
constexpr long InfoEndAddr = 255;
}  // namespace

TransferEngine::TransferEngine(AppContext& ctx, TransferServices services) : ctx_(ctx), svc_(services) {
  // Exceptions never leave an event: whatever goes wrong inside one ends the transfer as failed.
  svc_.Port.SetReceiveHandler([this] {
    try {
      OnReceive();
    } catch (const std::exception&) {
      EndComm(false);
    }
  });
  svc_.Timer.SetTimeoutHandler([this] {
    try {
      OnReplyTimeout();
    } catch (const std::exception&) {
      EndComm(false);
    }
  });
  svc_.Port.SetLostHandler([this] {
    try {
      OnPortLost();
    } catch (const std::exception&) {
      EndComm(false);
    }
  });
  Skips.BlockLen = ctx_.Link.WriteBlockLen;
}

TransferEngine::~TransferEngine() {
  svc_.Port.SetReceiveHandler({});
  svc_.Port.SetLostHandler({});
  svc_.Timer.SetTimeoutHandler({});
}

LinkState& TransferEngine::Link() { return ctx_.Link; }

bool TransferEngine::IsBusy() const { return ctx_.Link.CommOperation != CommOpNone; }

void TransferEngine::ShowPortError() {
  // The fixed first line, then the port and why it failed, as the first start says it.
  const QScopedValueRollback<bool> asking(asking_, true);
  ctx_.Notify.Show(PortFailureMessage(ctx_.Lang.GetLangText(TransferTexts::PortError), ctx_.Lang, ctx_.ComPortNumber,
                                      svc_.Port.LastError()),
                   QString(), Notifier::Icon::None, Notifier::Buttons::Ok);
}

long TransferEngine::OperationBlockLen() const {
  return ctx_.Link.CommOperation == CommOpWrite ? ctx_.Link.WriteBlockLen : ctx_.Link.ReadBlockLen;
}

bool TransferEngine::OpenStoredPort() {
  // A port opened again is a new line: nothing sent on it is waited for.
  now_.Line.Reset();
  return svc_.Port.Open(SerialSettings{ctx_.ComPortNumber, ctx_.ComHandshaking, ctx_.ComStopBit});
}

bool TransferEngine::OpenCommPort() {
  const LinkState& link = Link();
  // A new transfer starts from nothing the last one left: the operation asked for, one block
  // before its first, no step and no frame sent.
  TransferCursor cursor;
  cursor.CommOperation = link.CommOperation;
  TransferState next;
  switch (link.CommOperation) {
    case CommOpRead:
      next.CommStartAddr = ReadStartAddr;
      next.CommEndAddr = LastBlockAddress;
      cursor.CommAddr = ReadStartAddr - link.ReadBlockLen;
      break;
    case CommOpWrite:
      next.CommStartAddr = WriteStartAddr;
      next.CommEndAddr = LastBlockAddress;
      cursor.CommAddr = WriteStartAddr - link.WriteBlockLen;
      break;
    case CommOpReadInfo:
      next.CommStartAddr = ReadStartAddr;
      next.CommEndAddr = InfoEndAddr;
      cursor.CommAddr = ReadStartAddr - link.ReadBlockLen;
      break;
    default: return false;
  }
  next.ReadTestBuffer = ctx_.Config.FactoryTestData;
  svc_.Timer.Stop();
  StartTransfer(std::move(cursor), std::move(next));
  ResetRetryCounters();
  if (!OpenStoredPort()) {
    ShowPortError();
    return false;
  }
  Skips.ProgressPercent = 0;
  return true;
}

void TransferEngine::StartTransfer(TransferCursor cursor, TransferState state) {
  Link().Cursor() = std::move(cursor);
  now_ = std::move(state);
}

void TransferEngine::ResetRetryCounters() {
  now_.ModeEntryTries = Attempts;
  now_.IdentTries = Attempts;
  now_.PasswordTries = Attempts;
  const int16_t op = Link().CommOperation;
  if (op == CommOpRead || op == CommOpWrite || op == CommOpReadInfo) {
    const long count = (now_.CommEndAddr - now_.CommStartAddr) / OperationBlockLen() + 1;
    now_.BlockRetries.assign(static_cast<std::size_t>(count > 0 ? count : 0), Attempts);
  }
}

int64_t TransferEngine::Now() const { return svc_.Timer.NowMs(); }

namespace {
AnswerForm FormOf(long answerLen) {
  switch (answerLen) {
    case ProgramAckLen: return AnswerForm::ModeAck;
    case IdentReplyLen: return AnswerForm::Ident;
    case SingleByteReplyLen: return AnswerForm::OneByte;
    default: return AnswerForm::Block;
  }
}
}  // namespace

bool TransferEngine::SendFrame(const QByteArray& frame, long answerLen) {
  LinkState& link = Link();
  // The same frame sent again in the same step is one more copy of the request waited for; any
  // other is a new request.
  const bool newRequest = frame != link.SentFrame || link.CommStep != now_.RequestStep || now_.Request == 0;
  if (newRequest) {
    ++now_.Request;
    now_.Unmatched = false;
  }
  now_.RequestStep = link.CommStep;
  NoteSentFrame(link, frame);
  if (link.CommOperation == CommOpSearch) {
    // Each setting of the search is a line of its own: what came on the last one is no answer.
    svc_.Timer.Start(ReplyTimeoutMs);
    svc_.Port.SetReceiveThreshold(static_cast<int>(ReceiveThreshold(link.EchoLen(), answerLen)));
    svc_.Port.ClearBuffers();
    now_.Line.Reset();
    now_.HeldFrame.clear();
    return svc_.Port.Write(frame);
  }
  // Nothing that came is thrown away: what came before the copy goes out is counted as such (none
  // of it is its echo), and an answer to an earlier copy still on its way is counted to that copy.
  now_.Line.Came(svc_.Port.ReadAll());
  if (newRequest) {
    // One request on the line at a time: the new one goes out once every copy of the last is
    // answered or past the slowest answer.
    for (const LineEvent& event : now_.Line.CloseOverdue(Now())) OnLineEvent(event);
    if (now_.Line.AnyOpenUntil() > Now()) {
      now_.HeldFrame = frame;
      now_.HeldAnswerLen = answerLen;
      ArmForHeld();
      return true;
    }
  }
  return Put(frame, answerLen);
}

bool TransferEngine::Put(const QByteArray& frame, long answerLen) {
  now_.HeldFrame.clear();
  svc_.Timer.Start(ReplyTimeoutMs);
  now_.Line.NoteSent(frame, FormOf(answerLen), now_.Request, Now());
  now_.BlockWritten = now_.BlockWritten || IsBlockWriteFrame(frame);
  svc_.Port.SetReceiveThreshold(static_cast<int>(now_.Line.Needed()));
  return svc_.Port.Write(frame);
}

void TransferEngine::ArmForHeld() {
  const int64_t until = now_.Line.AnyOpenUntil();
  svc_.Timer.Start(static_cast<int>(std::clamp<int64_t>(until - Now(), 1, ReplyTimeoutMs)));
}

bool TransferEngine::SendHeld() {
  if (now_.HeldFrame.isEmpty()) return false;
  for (const LineEvent& event : now_.Line.CloseOverdue(Now())) OnLineEvent(event);
  if (!IsBusy() || ending_ || now_.HeldFrame.isEmpty()) return true;
  if (now_.Line.AnyOpenUntil() > Now()) {
    ArmForHeld();
    return true;
  }
  const QByteArray frame = std::exchange(now_.HeldFrame, {});
  if (!Put(frame, now_.HeldAnswerLen)) PortFailed();
  return true;
}

void TransferEngine::Send(const QByteArray& frame, long answerLen) {
  // During the search a port error counts as no answer; the time-out moves on.
  if (!SendFrame(frame, answerLen) && Link().CommOperation != CommOpSearch) PortFailed();
}

void TransferEngine::OnPortLost() {
  // During the search a lost port is one more silent setting: the time-out moves on (and the
  // next open of a vanished device fails at once). Otherwise the transfer ends as failed, but
  // only while it waits for an answer: while a question or a port error of the transfer is open
  // (the reply timer is off then) or once it is ending, the machine does not move. The port is
  // closed already, so the next request after the question fails and reports it; the transfer
  // ends once.
  if (!IsBusy() || ending_ || Link().CommOperation == CommOpSearch || !svc_.Timer.IsActive()) return;
  PortFailed();
}

void TransferEngine::PortFailed() {
  svc_.Timer.Stop();
  // One box: the operation failed; for a write, where it stopped and what is still to be written
  // again; then the port and why it was lost.
  QString lines;
  if (Link().CommOperation == CommOpWrite) {
    // During the read-back every block was sent: where the check was is what is not known.
    const int16_t step = Link().CommStep;
    const bool checking = (step == Check || step == CheckWrite) && now_.Check.Running();
    if (checking) now_.UnconfirmedBlock = now_.Check.Current();
    lines = TakeStoppedWriteLines(checking ? CheckCutLine : PortLostBlockLine);
  }
  if (!lines.isEmpty()) lines += QLatin1Char('\n');
  EndComm(false, lines + PortFailureLine(ctx_.Lang, ctx_.ComPortNumber, svc_.Port.LastError()));
}

QString TransferEngine::TakeStoppedWriteLines(QString (*stopLine)(const LangTexts&, const BandRules&, long)) {
  QStringList lines;
  const long block = std::exchange(now_.UnconfirmedBlock, -1);
  if (block >= 0) lines << stopLine(ctx_.Lang, ctx_.Bands, block);
  // (Blocks still to be written again from the image are sent by any new write, and what the
  // radio holds there was not read: nothing is said of them.)
  now_.MisplacedBlocks.clear();
  const QString testData = TakeMisplacedTestDataLines();
  if (!testData.isEmpty()) lines << testData;
  return lines.join(QLatin1Char('\n'));
}

QString TransferEngine::TakeMisplacedTestDataLines() {
  QStringList lines;
  for (long address : std::exchange(now_.MisplacedTestData, {})) {
    lines << MisplacedTestDataLine(ctx_.Lang, address, Link().WriteBlockLen);
  }
  return lines.join(QLatin1Char('\n'));
}

void TransferEngine::StartFromProgressLoad() {
  const int16_t op = Link().CommOperation;
  if (op != CommOpRead && op != CommOpWrite) return;
  if (op == CommOpWrite && ctx_.Config.TestModeEnabled != 0) EnterTestMode();
  else SendProgramCmd();
}

void TransferEngine::SendProgramCmd() { SendEntry(false); }

void TransferEngine::EnterTestMode() {
  now_.TestDataWrite = true;
  SendEntry(true);
}

void TransferEngine::SendEntry(bool factory) {
  const QByteArray frame = factory ? FactoryEntryBytes(ctx_.FactoryEntryText) : ModeEntryFrame();
  // A port that cannot be opened here would leave the transfer waiting for an answer that
  // cannot come, inside a window without a way out: the transfer fails instead.
  if (frame.isEmpty() || (!svc_.Port.IsOpen() && !OpenStoredPort())) {
    PortFailed();
    return;
  }
  Skips.ProgressPercent = 0;
  Link().CommStep = ModeEntry;
  now_.FactoryEntrySent = factory;
  if (!SendFrame(frame, ProgramAckLen)) {
    // The entry counts as unanswered: the time-out sends it again.
    svc_.Timer.Stop();
    ShowPortError();
    if (IsBusy()) svc_.Timer.Start(ReplyTimeoutMs);
  }
}

void TransferEngine::SendIdentRequest() { Send(IdentRequestFrame(), IdentReplyLen); }

void TransferEngine::SendPasswordRead() {
  Send(PasswordReadFrame(Link().ReadBlockLen), Link().ReadBlockLen + BlockFrameOverhead);
}

void TransferEngine::SendReadRequest() {
  Send(ReadRequestFrame(Link().CommAddr, Link().ReadBlockLen), Link().ReadBlockLen + BlockFrameOverhead);
}

void TransferEngine::SendWriteFrame() {
  now_.UnconfirmedBlock = Link().CommAddr;
  const long address = now_.MisplacedBlocks.empty() ? Link().CommAddr : now_.MisplacedBlocks.front();
  Send(WriteFrame(CommData, address, Link().WriteBlockLen), SingleByteReplyLen);
}

void TransferEngine::SendEndCmd() { Send(EndFrame(), SingleByteReplyLen); }

void TransferEngine::StepProgress() {
  if (Skips.StepProgress() && view_) view_->SetProgressValue(Skips.ProgressPercent);
}

void TransferEngine::ReadNextBlock() {
  LinkState& link = Link();
  link.CommAddr += link.ReadBlockLen;
  if (link.CommAddr == ImageMap::FlagAreaEnd) Skips.InitReadSkipList(true, CommData);
  link.CommAddr = Skips.SkipAddress(link.CommAddr);
  if (link.CommAddr > now_.CommEndAddr) {
    FinishComm();
    return;
  }
  if (link.CommOperation != CommOpReadInfo) StepProgress();
  SendReadRequest();
}

void TransferEngine::ResendReadRequest() {
  if (Link().CommAddr > LastBlockAddress) FinishComm();
  else SendReadRequest();
}

void TransferEngine::WriteNextBlock() {
  LinkState& link = Link();
  link.CommAddr += link.WriteBlockLen;
  link.CommAddr = Skips.SkipAddress(link.CommAddr);
  now_.ResendCount = 0;
  StepProgress();
  if (link.CommAddr > LastBlockAddress) {
    SettleWrite();
    return;
  }
  SendWriteFrame();
}

void TransferEngine::ResendWriteBlock() {
  if (Link().CommAddr > LastBlockAddress) FinishComm();
  else SendWriteFrame();
}

void TransferEngine::FinishComm() {
  Link().CommStep = EndFinish;
  SendEndCmd();
}

void TransferEngine::RestartComm() {
  now_.RestartTries = Attempts;
  Link().CommStep = EndRestart;
  SendEndCmd();
}

bool TransferEngine::StopTimerAndEndIfCancelled() {
  svc_.Timer.Stop();
  if (!now_.CommCancel) return false;
  now_.CommCancel = false;
  EndComm(false);
  return true;
}

void TransferEngine::CommNextStep(int state) {
  if (StopTimerAndEndIfCancelled()) return;
  LinkState& link = Link();
  // An answer was taken: what could not be read before it no longer tells why the link fails.
  now_.UnreadableStep = Idle;
  if (state > 0) link.CommStep = static_cast<int16_t>(state);
  const int16_t op = link.CommOperation;
  const bool transfer = op == CommOpRead || op == CommOpWrite || op == CommOpReadInfo;
  switch (link.CommStep) {
    case ModeEntry:
      if (!transfer) break;
      if (op != CommOpReadInfo && view_) view_->SetProgressValue(0);
      link.CommStep = Ident;
      SendIdentRequest();
      break;
    case Ident:
      if (!transfer) break;
      link.CommStep = Password;
      SendPasswordRead();
      break;
    case Password:
      if (op == CommOpRead) {
        link.CommStep = Blocks;
        if (ctx_.Config.TestModeEnabled != 0) StartReadTestData();
        else ReadNextBlock();
      } else if (op == CommOpWrite) {
        if (ctx_.Config.TestModeEnabled != 0 && now_.FactoryEntrySent) {
          link.CommStep = TestRead;
          StartReadTestData();
        } else {
          link.CommStep = Blocks;
          WriteNextBlock();
        }
      } else if (op == CommOpReadInfo) {
        link.CommStep = Blocks;
        ReadNextBlock();
      }
      break;
    case Blocks:
      if (op == CommOpRead || op == CommOpReadInfo) {
        ReadNextBlock();
      } else if (op == CommOpWrite) {
        if (now_.FactoryEntrySent) {
          // The test data are in; the link is entered again in normal mode for the memory.
          ResetRetryCounters();
          link.CommStep = ModeEntry;
          SendProgramCmd();
        } else if (!now_.MisplacedBlocks.empty()) {
          // A block stored at a wrong address is right again; the next one follows, then the
          // block that was taken elsewhere is sent again.
          now_.MisplacedBlocks.erase(now_.MisplacedBlocks.begin());
          SendWriteFrame();
        } else {
          now_.UnconfirmedBlock = -1;
          WriteNextBlock();
        }
      }
      break;
    case CheckWrite:
      // The block written again is read back again.
      link.CommStep = Check;
      now_.Check.RenewTries();
      SendCheckRead();
      break;
    case TestRead:
      link.CommStep = TestWrite;
      StartWriteTestData();
      break;
    case TestWrite:
      if (now_.TestWriteDone) {
        link.CommStep = Blocks;
        CommNextStep(-1);
      } else {
        WriteNextTestBlock();
      }
      break;
    case EndRestart:
      link.CommStep = ModeEntry;
      SendProgramCmd();
      break;
    case EndFinish: EndComm(true); break;
    default: break;
  }
}

void TransferEngine::OnReceive() {
  // While a box of the transfer is open, what comes waits in the port for its answer.
  if (ending_ || asking_) return;
  const QByteArray bytes = svc_.Port.ReadAll();
  LinkState& link = Link();
  const int16_t op = link.CommOperation;
  if (op == CommOpSearch) {
    if (IsProgramAck(bytes, link)) SearchStep(SearchAnswer::ModeAck);
    else if (ParseIdentReply(bytes, link)) SearchStep(SearchAnswer::Ident);
    else NoteUnreadable();
    return;
  }
  if (op == CommOpNone) return;
  Digest(bytes);
}

bool TransferEngine::Digest(const QByteArray& bytes, bool allCame) {
  const long request = now_.Request;
  const std::vector<LineEvent> events = now_.Line.Take(bytes, Now(), allCame);
  for (const LineEvent& event : events) {
    if (ending_ || !IsBusy() || asking_) break;
    OnLineEvent(event);
  }
  if (IsBusy() && !ending_ && !asking_) {
    svc_.Port.SetReceiveThreshold(static_cast<int>(now_.Line.Needed()));
    // The last request's copies are all answered: the next one goes out.
    const bool settled = now_.Line.AnyOpenUntil() <= Now();
    if (!now_.HeldFrame.isEmpty() && settled) SendHeld();
    // The block writes are all sent: the write goes on once every copy is counted.
    else if (Link().CommStep == Settle && settled) SettleWrite();
  }
  return now_.Request != request || !IsBusy();
}

void TransferEngine::Doubt() {
  if (Link().CommOperation == CommOpWrite) now_.WriteInDoubt = true;
}

void TransferEngine::OnLineEvent(const LineEvent& event) {
  const bool write = IsBlockWriteFrame(event.Copy.Frame);
  // Only what may concern a block write puts the write in doubt: the handshake's echoes and answers
  // store nothing, but bytes no copy owns may be a block write's answer once one was sent.
  switch (event.What) {
    case LineEvent::Kind::Noise:
      if (now_.BlockWritten) Doubt();
      NoteUnreadable();
      return;
    case LineEvent::Kind::Damaged:
      // Its answer, when it comes, still counts (below); otherwise the reply timer sends the
      // request again. (The cable's echo damaged is no answer of the radio that could not be read.)
      if (write) Doubt();
      return;
    case LineEvent::Kind::Lost:
      if (write) Doubt();
      return;
    case LineEvent::Kind::Misplaced:
      Doubt();
      OnMisplacedWrite(event.Copy.Frame, event.Bytes, event.Address, event.Copy.Request == now_.Request);
      return;
    case LineEvent::Kind::Answer: break;
  }
  const bool resend = event.Bytes.size() == 1 && static_cast<uint8_t>(event.Bytes.at(0)) == ResendByte;
  if (write && resend) Doubt();
  // An answer to an earlier request is passed over. One to a block write whose echo named another
  // address goes for nothing (the radio may have stored it there). A block write whose echo was
  // damaged puts the write in doubt, but its answer counts: one fault on the way to the radio fails
  // the checksum, which the radio answers "send again", so an acknowledgement behind a damaged echo
  // is the block stored as sent - or a later copy's, answered in order - and the read-back checks
  // it. Any other answer names what it answers, and the readers take it only when it is the one
  // asked for.
  if (event.Copy.Request != now_.Request) return;
  if (event.Copy.EchoState != SentCopy::Echo::Exact && write) {
    Doubt();
    if (event.Copy.EchoState == SentCopy::Echo::Misplaced) return;
  }
  OnAnswer(event.Copy, event.Bytes);
}

void TransferEngine::OnAnswer(const SentCopy& copy, const QByteArray& answer) {
  LinkState& link = Link();
  // The count matched the answer to the form its request asks for; it is read here once.
  switch (copy.Form) {
    case AnswerForm::OneByte: {
      const bool ack = static_cast<uint8_t>(answer.at(0)) == AckByte;
      if (!IsBlockWriteFrame(copy.Frame)) {
        if (ack) CommNextStep(-1);
        else NoteUnreadable();
        return;
      }
      if (ack) {
        if (link.CommStep == TestWrite) {
          now_.TestData[TestBlockOf(now_.TestAddress)] = TestBlockFate::Written;
        }
        if (link.CommStep == Blocks || link.CommStep == TestWrite || link.CommStep == CheckWrite) CommNextStep(-1);
      } else if (link.CommStep == Blocks || link.CommStep == CheckWrite) {
        // "Send again". A copy sent after this one may still be taken: its answer decides.
        if (now_.Line.OpenUntil(copy.Request) > Now()) return;
        if (link.CommStep == CheckWrite) OnCheckTimeout();
        else OnResendRequest();
      }
      // "Send again" to a test-data write is ignored: the time-out decides.
      return;
    }
    case AnswerForm::ModeAck:
      CommNextStep(-1);
      return;
    case AnswerForm::Ident: {
      if (!ReadIdentAnswer(answer, link)) {
        NoteUnreadable();
        return;
      }
      svc_.Timer.Stop();
      bool accepted = false;
      {
        const QScopedValueRollback<bool> asking(asking_, true);
        accepted = CheckRadioIdent(link, ctx_.Config.BandVariant, ctx_.Messages, ctx_.Lang.LangIndex, ctx_.Notify);
      }
      if (accepted) CommNextStep(-1);
      else EndComm(false);
      return;
    }
    case AnswerForm::Block:
      if (const std::optional<BlockAnswer> block = ReadBlockAnswer(answer)) {
        if (link.CommStep == Check) OnCheckBlock(*block);
        else OnBlockAnswer(*block);
      } else {
        NoteUnreadable();
      }
      return;
  }
}

void TransferEngine::NoteUnreadable() {
  // The receive handler runs only once the echo and an answer's length have come: bytes that no
  // validator takes are an answer that could not be read, not a silent radio.
  if (now_.UnreadableStep != Idle) return;
  now_.UnreadableStep = Link().CommStep;
  now_.UnreadablePort = Link().CommOperation == CommOpSearch ? now_.TrialPort : ctx_.ComPortNumber;
}

bool TransferEngine::WriteSends(long address, long length) const {
  const long blockLen = ctx_.Link.WriteBlockLen;
  if (blockLen <= 0 || address < now_.CommStartAddr || address + length > LastBlockAddress + blockLen) return false;
  for (long block = address - address % blockLen; block < address + length; block += blockLen) {
    if (Skips.SkipAddress(block) != block) return false;
  }
  return true;
}

bool TransferEngine::LastAttempt() const {
  const LinkState& link = ctx_.Link;
  switch (link.CommStep) {
    case ModeEntry: return now_.ModeEntryTries <= 1;
    case Ident: return now_.IdentTries <= 1;
    case Password: return now_.PasswordTries <= 1;
    case Blocks: {
      const long offset = link.CommAddr - now_.CommStartAddr;
      const long index = offset < 0 ? -1 : offset / OperationBlockLen();
      return index < 0 || index >= static_cast<long>(now_.BlockRetries.size()) ||
             now_.BlockRetries[static_cast<std::size_t>(index)] <= 1;
    }
    case Check:
    case CheckWrite: return !now_.Check.TriesLeft();
    default: return true;
  }
}

void TransferEngine::OnMisplacedWrite(const QByteArray& frame, const QByteArray& echo, long address, bool current) {
  const std::optional<long> sentAt = BlockWriteAddress(frame);
  if (!sentAt) return;
  const long sent = *sentAt;
  const long length = Link().WriteBlockLen;
  const bool testData = sent + length <= FactoryTestDataSize;
  const int16_t step = Link().CommStep;
  const bool checking = step == Check || step == CheckWrite || step == Settle;
  // What is sent again anyway: the block waited for, or the test data, which a step that failed
  // leaves for the end to report.
  const bool sentAgain = testData ? address >= 0 && address + length <= FactoryTestDataSize
                                  : current && address == Link().CommAddr && !checking;
  if (!sentAgain && !WriteSends(address, length)) {
    // An echo is no proof: a late answer of another request can read like one. The read-back
    // reads every block the named range touches before anything is said of it.
    now_.Check.Name(sent, address, frame.mid(4, length), echo.mid(4, length));
  } else if (!sentAgain && checking) {
    // The read-back compares those blocks again at its end.
    now_.Check.QueueRange(address, length);
  } else if (!sentAgain && std::find(now_.MisplacedBlocks.begin(), now_.MisplacedBlocks.end(), address) ==
                               now_.MisplacedBlocks.end()) {
    // A listed block needs one write.
    now_.MisplacedBlocks.push_back(address);
  }
  // Test data stored elsewhere among the test data are not written again in this transfer (the
  // link goes on without them): the end names where the calibration bytes may have changed.
  if (testData && sentAgain &&
      std::find(now_.MisplacedTestData.begin(), now_.MisplacedTestData.end(), address) == now_.MisplacedTestData.end()) {
    now_.MisplacedTestData.push_back(address);
  }
  // As for a damaged echo, its answer goes for nothing and the reply timer sends the block again
  // (a copy sent after it may still be taken); the question, when it comes, says the answers did
  // not match.
  if (current) now_.Unmatched = true;
}

void TransferEngine::OnBlockAnswer(const BlockAnswer& block) {
  const LinkState& link = Link();
  if (IsPasswordBlock(block, link)) {
    OnPasswordReply(block);
  } else if (IsTestDataBlock(block)) {
    if (link.CommOperation == CommOpRead) StoreTestBlock(block);
    else KeepRadioTestBytes(block);
    svc_.Timer.Stop();
    ReadNextTestBlock();
  } else if (link.CommAddr >= now_.CommStartAddr && IsExpectedBlock(link, block)) {
    // (Before the first block, CommAddr is one block short of the start; an answer for that
    // address is a stray test-data block, not an image block.)
    StoreReadBlock(block, link, CommData);
    CommNextStep(-1);
  }
  // Any other block is ignored; the time-out decides.
}

void TransferEngine::OnResendRequest() {
  svc_.Timer.Stop();
  // A radio that asks for the same block again and again is treated like one that does not
  // answer: after as many resends as a request has attempts, the user decides.
  if (now_.ResendCount < Attempts) {
    ++now_.ResendCount;
    ResendWriteBlock();
  } else {
    AskRetry(true);
  }
}

void TransferEngine::OnPasswordReply(const BlockAnswer& block) {
  if (CheckPassword(block, ctx_.EnteredPassword, svc_.Codec)) {
    CommNextStep(-1);
    return;
  }
  svc_.Timer.Stop();
  bool ok = false;
  {
    const QScopedValueRollback<bool> asking(asking_, true);
    ok = prompts_ != nullptr && prompts_->AskPassword();
  }
  if (ok && CheckPassword(block, ctx_.EnteredPassword, svc_.Codec)) {
    ResetRetryCounters();
    RestartComm();
  } else {
    EndComm(false);
  }
}

void TransferEngine::OnReplyTimeout() {
  if (ending_ || asking_) return;
  if (StopTimerAndEndIfCancelled()) return;
  LinkState& link = Link();
  const int16_t op = link.CommOperation;
  if (op == CommOpSearch) {
    OnSearchTimeout();
    return;
  }
  if (op == CommOpNone) return;
  // Everything that came is read first; what it decides is done.
  if (Digest(svc_.Port.ReadAll()) || !IsBusy()) return;
  // A request that waits for the last one's copies goes out once they are settled.
  if (SendHeld()) return;
  // Copies past the slowest answer are lost.
  for (const LineEvent& event : now_.Line.CloseOverdue(Now())) OnLineEvent(event);
  if (!IsBusy() || ending_) return;
  if (link.CommStep == Settle) {
    SettleWrite();
    return;
  }
  // The reply time counts from the echo: a copy whose echo has not come is late on the line, not
  // unanswered, and one whose answer is not overdue yet (a slow radio's) is answered anyway.
  const int64_t due = now_.Line.ResendDue(now_.Request);
  if (due > Now()) {
    svc_.Timer.Start(static_cast<int>(std::clamp<int64_t>(due - Now(), 1, ReplyTimeoutMs)));
    return;
  }
  if (LastAttempt()) {
    // The request waited for may still be answered (a slow radio answers a copy after the next
    // is sent): waiting for it spends no attempt. (A radio not heard on this line is waited for
    // no longer than the reply time.)
    const int64_t until = now_.Line.OpenUntil(now_.Request);
    if (now_.Line.Heard() && until > Now()) {
      svc_.Timer.Start(static_cast<int>(std::min<int64_t>(until - Now(), ReplyTimeoutMs)));
      return;
    }
    if (IsBlockWriteFrame(link.SentFrame)) {
      // Nothing more is waited for: an echo that began is read as far as it came; if it still
      // tells nothing, where the block went cannot be told, and the write fails saying so.
      if (Digest(QByteArray(), true) || !IsBusy()) return;
      long address = -1;
      if (now_.Line.EchoBegun(&address)) {
        const long block = BlockWriteAddress(link.SentFrame).value_or(link.CommAddr);
        EndComm(false, BrokenAnswerLine(ctx_.Lang, ctx_.Bands, block, address));
        return;
      }
    }
  }
  switch (link.CommStep) {
    case ModeEntry:
    case Ident: {
      const bool entry = link.CommStep == ModeEntry;
      int& tries = entry ? now_.ModeEntryTries : now_.IdentTries;
      if (--tries > 0) {
        // The entry that went unanswered is sent again, the factory entry included.
        if (entry) SendEntry(now_.FactoryEntrySent);
        else SendIdentRequest();
      } else if (op == CommOpReadInfo) {
        EndComm(false);
      } else {
        StartCommSearch();
      }
      break;
    }
    case Password:
      if (--now_.PasswordTries > 0) SendPasswordRead();
      else if (op == CommOpReadInfo) EndComm(false);
      else AskRetry(false);
      break;
    case Blocks: RetryBlock(UnmatchedQuestion()); break;
    case TestRead:
    case TestWrite: RetryTestWrite(UnmatchedQuestion()); break;
    case Check:
    case CheckWrite: OnCheckTimeout(); break;
    case EndRestart:
      if (--now_.RestartTries > 0) {
        SendEndCmd();
      } else if (AskRetryQuestion(QString())) {
        RestartComm();
      } else {
        EndComm(false);
      }
      break;
    case EndFinish: EndComm(true); break;
    default: break;
  }
}

void TransferEngine::RetryBlock(const QString& question) {
  const LinkState& link = Link();
  const int16_t op = link.CommOperation;
  const long offset = link.CommAddr - now_.CommStartAddr;
  const long index = offset < 0 ? -1 : offset / OperationBlockLen();
  if (index < 0 || index >= static_cast<long>(now_.BlockRetries.size())) {
    EndComm(false);
  } else if (--now_.BlockRetries[static_cast<std::size_t>(index)] > 0) {
    if (op == CommOpWrite) ResendWriteBlock();
    else ResendReadRequest();
  } else if (op == CommOpReadInfo) {
    EndComm(false);
  } else {
    AskRetry(true, question);
  }
}

QString TransferEngine::UnmatchedQuestion() const {
  if (!now_.Unmatched) return QString();
  const std::optional<long> block = BlockWriteAddress(ctx_.Link.SentFrame);
  return block ? UnmatchedRetryQuestion(ctx_.Lang, ctx_.Bands, *block) : QString();
}

bool TransferEngine::AskRetryQuestion(const QString& question) {
  return Ask(RetryQuestionText(ctx_.Lang, question), Notifier::Buttons::RetryCancel) == Notifier::Answer::Retry;
}

Notifier::Answer TransferEngine::Ask(const QString& text, Notifier::Buttons buttons) {
  svc_.Timer.Stop();
  const QScopedValueRollback<bool> asking(asking_, true);
  return ctx_.Notify.Show(text, QString(), Notifier::Icon::None, buttons);
}

void TransferEngine::AskRetry(bool blockState, const QString& question) {
  svc_.Timer.Stop();
  if (!AskRetryQuestion(question)) {
    EndComm(false);
    return;
  }
  // The transfer resumes with the block whose attempts ran out.
  if (blockState) Link().CommAddr -= OperationBlockLen();
  ResetRetryCounters();
  RestartComm();
}

void TransferEngine::EndComm(bool success, const QString& reason) {
  // A transfer ends once: an end asked for after it (by a port error shown while the transfer
  // was ending, say) finds nothing to end.
  LinkState& link = Link();
  if (link.CommOperation == CommOpNone) return;
  // Port events while the outcome is shown change nothing; the mark is taken back however this
  // ends, so that an end that fails on its way can still end the transfer as failed.
  const QScopedValueRollback<bool> ending(ending_, true);
  if (view_) {
    TransferView* view = view_;
    view_ = nullptr;
    view->CloseProgress();
  }
  svc_.Timer.Stop();
  svc_.Port.Close();
  const int16_t op = link.CommOperation == CommOpSearch ? now_.SavedOperation : link.CommOperation;
  link.CommOperation = op;
  if (success) {
    ReportSuccess();
  } else {
    // Where a write stopped, why, and what became of the factory test data, as far as it is known.
    const bool write = op == CommOpWrite;
    const QString stopped = write ? TakeStoppedWriteLines(UnconfirmedBlockLine) : QString();
    ctx_.Notify.Show(FailedTransferText(ctx_.Lang, op, {stopped, reason, write ? TestDataLeftOutLine() : QString()}), QString(),
                     Notifier::Icon::None, Notifier::Buttons::Ok);
  }
  link.CommStep = Idle;
  link.CommOperation = CommOpNone;
  now_.CommCancel = false;
}

QString TransferEngine::TestDataLeftOutLine() const {
  return now_.TestDataWrite && ctx_.Config.TestModeEnabled != 0 ? TestDataLine(ctx_.Lang, now_.TestData) : QString();
}

void TransferEngine::ReportSuccess() {
  const int16_t op = Link().CommOperation;
  ConfigData& config = ctx_.Config;
  if (op == CommOpRead) {
    const QString text = ctx_.Lang.GetLangText(TransferTexts::ReadDone);
    SetBandByRadio(Link(), config, ctx_.Bands);
    GetAllCommData(CommData, config, AreaSwitches{ctx_.ScanFunEnabled != 0, ctx_.AlertFunEnabled != 0}, svc_.Codec);
    if (config.TestModeEnabled != 0) config.FactoryTestData = now_.ReadTestBuffer;
    config.DataFileName = QStringLiteral("new.dat");
    config.DataFileUntitled = -1;
    CopyToOldData(config);
    if (redraw_) redraw_->ReShowListByData();
    ctx_.Notify.Show(text, QString(), Notifier::Icon::None, Notifier::Buttons::Ok);
  } else if (op == CommOpWrite) {
    // The test data not confirmed (a restarted link goes on without them), and where a test-data
    // write may have been stored among the test data instead.
    ctx_.Notify.Show(WrittenText(ctx_.Lang, TestDataLeftOutLine(), TakeMisplacedTestDataLines()), QString(),
                     Notifier::Icon::None, Notifier::Buttons::Ok);
  } else if (op == CommOpReadInfo) {
    SetRadioInfoByCommData(CommData, config.EmbeddedInfo, svc_.Codec);
    if (prompts_) prompts_->ShowEmbeddedInfo();
  }
}
