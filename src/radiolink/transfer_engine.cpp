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
constexpr int16_t TextPortError = 2002;
constexpr int16_t TextRetryQuestion = 2003;
constexpr int16_t TextReadDone = 2004;
constexpr int16_t TextWriteDone = 2005;
constexpr int16_t TextReadFailed = 2006;
constexpr int16_t TextWriteFailed = 2007;
constexpr int16_t TextInfoFailed = 2008;
constexpr int16_t TextTestDataNotWritten = 2010;

// The first address each operation reads or writes, and the last a block may start at.
constexpr long ReadStartAddr = 32;
constexpr long WriteStartAddr = 256;
constexpr long InfoEndAddr = 255;
}  // namespace

namespace {
QString AddressText(long address) {
  return QStringLiteral("0x") + QString::number(address, 16).toUpper().rightJustified(4, u'0');
}

// The channel a block belongs to as the grid labels its row; empty for a block of no channel.
QString ChannelOfBlock(const LangTexts& lang, const BandRules& bands, long address) {
  using namespace ImageMap;
  if (address >= ChannelSlots && address < ChannelSlots + ChannelSlotSize * FlaggedSlotCount) {
    const long slot = (address - ChannelSlots) / ChannelSlotSize;
    return slot < FirstLimitSlot ? lang.GetLangText(WriteFailureTexts::Channel).arg(slot + 1)
                                 : lang.GetLangText(WriteFailureTexts::LimitChannel)
                                       .arg(LimitChannelLabel(static_cast<int>(slot - FirstLimitSlot)));
  }
  if (address >= HyperChannels && address < HyperChannels + ChannelSlotSize * HyperSetCount * HyperChannelCount) {
    const long k = (address - HyperChannels) / ChannelSlotSize;
    return lang.GetLangText(WriteFailureTexts::BandMemoryChannel)
        .arg(QString::number(k / HyperChannelCount + 1), bands.HyperBandCaption(static_cast<int>(k % HyperChannelCount) + 1));
  }
  return QString();
}

// A block line: plainText with the address, or channelText with the address and the channel of a
// block of a channel.
QString BlockLine(const LangTexts& lang, const BandRules& bands, long address, int16_t plainText, int16_t channelText) {
  const QString channel = ChannelOfBlock(lang, bands, address);
  if (channel.isEmpty()) return lang.GetLangText(plainText).arg(AddressText(address));
  return lang.GetLangText(channelText).arg(AddressText(address), channel);
}

// The address, and the channel of a block of a channel: "0x2AF0 (channel 88)".
QString BlockName(const LangTexts& lang, const BandRules& bands, long address) {
  const QString channel = ChannelOfBlock(lang, bands, address);
  if (channel.isEmpty()) return AddressText(address);
  return lang.GetLangText(WriteFailureTexts::NamedBlock).arg(AddressText(address), channel);
}

// The name before the place word: Chinese sets a space between an address and the word, none
// behind the closing bracket of a channel.
QString BlockPlace(const LangTexts& lang, const BandRules& bands, long address) {
  const bool named = !ChannelOfBlock(lang, bands, address).isEmpty();
  return lang.GetLangText(named ? WriteFailureTexts::NamedPlace : WriteFailureTexts::AddressPlace)
      .arg(BlockName(lang, bands, address));
}
}  // namespace

QString UnconfirmedBlockLine(const LangTexts& lang, const BandRules& bands, long address) {
  return BlockLine(lang, bands, address, WriteFailureTexts::Block, WriteFailureTexts::ChannelBlock);
}

QString PortLostBlockLine(const LangTexts& lang, const BandRules& bands, long address) {
  return BlockLine(lang, bands, address, WriteFailureTexts::PortLostBlock, WriteFailureTexts::PortLostChannelBlock);
}

QString StoppedBlockLine(const LangTexts& lang, const BandRules& bands, long address) {
  return lang.GetLangText(WriteFailureTexts::StoppedAt).arg(BlockPlace(lang, bands, address));
}

QString MisplacedBlockLine(const LangTexts& lang, const BandRules& bands, long block, long address) {
  return lang.GetLangText(WriteFailureTexts::MisplacedAnswer)
      .arg(BlockPlace(lang, bands, block), BlockName(lang, bands, address), BlockPlace(lang, bands, address));
}

QString BrokenAnswerLine(const LangTexts& lang, const BandRules& bands, long block, long address) {
  if (address < 0) return lang.GetLangText(WriteFailureTexts::BrokenAnswer).arg(BlockPlace(lang, bands, block));
  return lang.GetLangText(WriteFailureTexts::BrokenAnswerNamed)
      .arg(BlockPlace(lang, bands, block), BlockName(lang, bands, address), BlockPlace(lang, bands, address));
}

QString MisplacedPendingLine(const LangTexts& lang, const BandRules& bands, long address) {
  return lang.GetLangText(WriteFailureTexts::MisplacedPending).arg(BlockName(lang, bands, address));
}

QString MisplacedTestDataLine(const LangTexts& lang, long address, long length) {
  return lang.GetLangText(WriteFailureTexts::MisplacedTestData).arg(AddressText(address), AddressText(address + length - 1));
}

QString MisplacedRetryQuestion(const LangTexts& lang, const BandRules& bands, long block, long address) {
  return lang.GetLangText(WriteFailureTexts::MisplacedRetry).arg(BlockPlace(lang, bands, block), BlockName(lang, bands, address));
}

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

QString TransferEngine::FailureText(int16_t operation) const {
  switch (operation) {
    case CommOpRead: return ctx_.Lang.GetLangText(TextReadFailed);
    case CommOpWrite: return ctx_.Lang.GetLangText(TextWriteFailed);
    default: return ctx_.Lang.GetLangText(TextInfoFailed);
  }
}

void TransferEngine::ShowPortError() {
  // The fixed first line, then the port and why it failed, as the first start says it.
  ctx_.Notify.Show(PortFailureMessage(ctx_.Lang.GetLangText(TextPortError), ctx_.Lang, ctx_.ComPortNumber,
                                      svc_.Port.LastError()),
                   QString(), Notifier::Icon::None, Notifier::Buttons::Ok);
}

long TransferEngine::OperationBlockLen() const {
  return ctx_.Link.CommOperation == CommOpWrite ? ctx_.Link.WriteBlockLen : ctx_.Link.ReadBlockLen;
}

bool TransferEngine::OpenStoredPort() {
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

bool TransferEngine::SendFrame(const QByteArray& frame, long answerLen) {
  LinkState& link = Link();
  // While block writes follow one another, what came back is read, never emptied: the rest of an
  // echo that began, or a late answer, still tells what became of a block. Any other request
  // starts from an empty line.
  const bool writeStream = AwaitsBlockWrite() && IsBlockWriteFrame(link.SentFrame) && IsBlockWriteFrame(frame);
  if (writeStream) now_.WriteReceived += svc_.Port.ReadAll();
  NoteSentFrame(link, frame);
  if (IsBlockWriteFrame(frame)) now_.Sent.NoteWrite(frame);
  else now_.Sent.NoteOther(frame);
  svc_.Timer.Start(ReplyTimeoutMs);
  if (writeStream) {
    svc_.Port.SetReceiveThreshold(static_cast<int>(ReadWriteAnswer(now_.WriteReceived, frame, now_.Sent).Needed));
  } else {
    svc_.Port.SetReceiveThreshold(static_cast<int>(ReceiveThreshold(link.EchoLen(), answerLen)));
    svc_.Port.ClearBuffers();
    now_.WriteReceived.clear();
  }
  return svc_.Port.Write(frame);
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
  if (Link().CommOperation == CommOpWrite) lines = TakeStoppedWriteLines(PortLostBlockLine);
  if (!lines.isEmpty()) lines += QLatin1Char('\n');
  EndComm(false, lines + PortFailureLine(ctx_.Lang, ctx_.ComPortNumber, svc_.Port.LastError()));
}

QString TransferEngine::TakeStoppedWriteLines(QString (*stopLine)(const LangTexts&, const BandRules&, long)) {
  QStringList lines;
  const long block = std::exchange(now_.UnconfirmedBlock, -1);
  if (block >= 0) lines << stopLine(ctx_.Lang, ctx_.Bands, block);
  for (long address : std::exchange(now_.MisplacedBlocks, {})) lines << MisplacedPendingLine(ctx_.Lang, ctx_.Bands, address);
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
  now_.TestDataPending = true;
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
    FinishComm();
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
  LinkState& link = Link();
  if (!ending_ && AwaitsBlockWrite() && IsBlockWriteFrame(link.SentFrame)) {
    now_.WriteReceived += svc_.Port.ReadAll();
    TakeWriteAnswer(false);
    return;
  }
  const QByteArray reply = svc_.Port.ReadAll();
  if (ending_) return;
  const int16_t op = link.CommOperation;
  if (op == CommOpSearch) {
    if (IsProgramAck(reply, link)) SearchStep(SearchAnswer::ModeAck);
    else if (ParseIdentReply(reply, link)) SearchStep(SearchAnswer::Ident);
    else NoteUnreadable();
    return;
  }
  if (op == CommOpNone) return;

  // An answer taken is known again when it comes late, behind a block write.
  const auto took = [&] { now_.Sent.NoteOther(reply.mid(link.EchoLen())); };
  if (IsAckReply(reply, link)) {
    CommNextStep(-1);
  } else if (IsResendReply(reply, link)) {
    // (A block write's answers are read in TakeWriteAnswer.)
  } else if (IsProgramAck(reply, link)) {
    took();
    CommNextStep(-1);
  } else if (ParseIdentReply(reply, link)) {
    took();
    svc_.Timer.Stop();
    if (CheckRadioIdent(link, ctx_.Config.BandVariant, ctx_.Messages, ctx_.Lang.LangIndex, ctx_.Notify)) {
      CommNextStep(-1);
    } else {
      EndComm(false);
    }
  } else if (const std::optional<BlockAnswer> block = ParseBlockAnswer(reply, link)) {
    took();
    OnBlockAnswer(*block);
  } else {
    // Anything else is ignored; the time-out decides.
    NoteUnreadable();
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

bool TransferEngine::AwaitsBlockWrite() const {
  const LinkState& link = ctx_.Link;
  return link.CommOperation == CommOpWrite && (link.CommStep == Blocks || link.CommStep == TestWrite);
}

bool TransferEngine::TakeWriteAnswer(bool allCame, WriteAnswer* pending) {
  const WriteAnswer answer = ReadWriteAnswer(now_.WriteReceived, Link().SentFrame, now_.Sent, allCame);
  const std::optional<long> sent = BlockWriteAddress(Link().SentFrame);
  const bool sendAgain = answer.Kind == WriteAnswerKind::SendAgain;
  // "Send again" is honoured only for the memory's blocks; to a test-data write it is ignored
  // (the time-out decides).
  if (answer.Kind == WriteAnswerKind::Pending || !sent || (sendAgain && Link().CommStep != Blocks)) {
    if (sendAgain) now_.WriteReceived.remove(0, answer.Taken);
    svc_.Port.SetReceiveThreshold(static_cast<int>(answer.Needed));
    if (pending) *pending = answer;
    return false;
  }
  now_.WriteReceived.remove(0, answer.Taken);
  switch (answer.Kind) {
    case WriteAnswerKind::Written:
      if (Link().CommStep == TestWrite) now_.TestDataWritten.push_back(now_.TestAddress);
      CommNextStep(-1);
      break;
    case WriteAnswerKind::SendAgain: OnResendRequest(); break;
    case WriteAnswerKind::Misplaced: OnMisplacedWrite(*sent, answer.Address); break;
    case WriteAnswerKind::Pending: break;
  }
  return true;
}

bool TransferEngine::LastAttempt() const {
  const LinkState& link = ctx_.Link;
  if (link.CommStep != Blocks) return true;
  const long offset = link.CommAddr - now_.CommStartAddr;
  const long index = offset < 0 ? -1 : offset / OperationBlockLen();
  return index < 0 || index >= static_cast<long>(now_.BlockRetries.size()) ||
         now_.BlockRetries[static_cast<std::size_t>(index)] <= 1;
}

void TransferEngine::OnMisplacedWrite(long sent, long address) {
  svc_.Timer.Stop();
  const long length = Link().WriteBlockLen;
  const bool testData = Link().CommStep == TestWrite;
  // What the step sends again anyway: the block at CommAddr, or the test data, which a step
  // that failed leaves for the end to report as not written.
  const bool sentAgain = testData ? address >= 0 && address + length <= FactoryTestDataSize : address == Link().CommAddr;
  // Where the write sends that block anyway, it is written again from the image; elsewhere the
  // write cannot put right what the radio may have stored there.
  if (!sentAgain && !WriteSends(address, length)) {
    const QString stopped = TakeStoppedWriteLines(StoppedBlockLine);
    EndComm(false, MisplacedBlockLine(ctx_.Lang, ctx_.Bands, sent, address) +
                       (stopped.isEmpty() ? QString() : QLatin1Char('\n') + stopped));
    return;
  }
  // A listed block needs one write.
  if (!sentAgain && std::find(now_.MisplacedBlocks.begin(), now_.MisplacedBlocks.end(), address) == now_.MisplacedBlocks.end()) {
    now_.MisplacedBlocks.push_back(address);
  }
  // Test data stored elsewhere among the test data are not written again in this transfer (the
  // link goes on without them): the end names where the calibration bytes may have changed.
  if (testData && sentAgain &&
      std::find(now_.MisplacedTestData.begin(), now_.MisplacedTestData.end(), address) == now_.MisplacedTestData.end()) {
    now_.MisplacedTestData.push_back(address);
  }
  // The frame did not reach the radio as sent: that costs the block an attempt, as a lost
  // answer does; the question, when it comes, says what the radio answered.
  const QString question = MisplacedRetryQuestion(ctx_.Lang, ctx_.Bands, sent, address);
  if (testData) RetryTestWrite(question);
  else RetryBlock(question);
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
  const bool ok = prompts_ != nullptr && prompts_->AskPassword();
  if (ok && CheckPassword(block, ctx_.EnteredPassword, svc_.Codec)) {
    ResetRetryCounters();
    RestartComm();
  } else {
    EndComm(false);
  }
}

void TransferEngine::OnReplyTimeout() {
  if (ending_) return;
  if (StopTimerAndEndIfCancelled()) return;
  LinkState& link = Link();
  const int16_t op = link.CommOperation;
  if (op == CommOpSearch) {
    OnSearchTimeout();
    return;
  }
  if (op == CommOpNone) return;
  if (AwaitsBlockWrite() && IsBlockWriteFrame(link.SentFrame)) {
    // Everything that came is read first; what it decides is done. Otherwise the block is sent
    // again (what came stays, so an echo that began is kept until whole) - unless its attempts
    // are spent while an echo that began is not whole: then where the block went cannot be
    // told, and the write fails saying so.
    now_.WriteReceived += svc_.Port.ReadAll();
    const bool last = LastAttempt();
    WriteAnswer pending;
    if (TakeWriteAnswer(last, &pending)) return;
    if (last && pending.Begun) {
      const long block = BlockWriteAddress(link.SentFrame).value_or(link.CommAddr);
      EndComm(false, BrokenAnswerLine(ctx_.Lang, ctx_.Bands, block, pending.Address));
      return;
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
    case Blocks: RetryBlock(); break;
    case TestRead:
    case TestWrite: RetryTestWrite(); break;
    case EndRestart:
      if (ctx_.Notify.Show(ctx_.Lang.GetLangText(TextRetryQuestion), QString(), Notifier::Icon::None,
                           Notifier::Buttons::RetryCancel) == Notifier::Answer::Retry) {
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

bool TransferEngine::AskRetryQuestion(const QString& question) {
  return ctx_.Notify.Show(question.isEmpty() ? ctx_.Lang.GetLangText(TextRetryQuestion) : question, QString(),
                          Notifier::Icon::None, Notifier::Buttons::RetryCancel) == Notifier::Answer::Retry;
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
    QString text = FailureText(op);
    const QString stopped = op == CommOpWrite ? TakeStoppedWriteLines(UnconfirmedBlockLine) : QString();
    if (!stopped.isEmpty()) text += QLatin1Char('\n') + stopped;
    if (!reason.isEmpty()) text += QLatin1Char('\n') + reason;
    ctx_.Notify.Show(text, QString(), Notifier::Icon::None, Notifier::Buttons::Ok);
  }
  link.CommStep = Idle;
  link.CommOperation = CommOpNone;
  now_.CommCancel = false;
}

QString TransferEngine::TestDataLeftOutLine() const {
  // The test blocks are written in order: those confirmed before the step failed are on the
  // radio, the rest are not.
  long written = 0;
  for (long address : now_.TestDataWritten) written = std::max(written, address + ctx_.Link.WriteBlockLen);
  if (written <= 0 || written >= FactoryTestDataSize) return ctx_.Lang.GetLangText(TextTestDataNotWritten);
  return ctx_.Lang.GetLangText(WriteFailureTexts::TestDataPartly)
      .arg(AddressText(0), AddressText(written - 1), AddressText(written), AddressText(FactoryTestDataSize - 1));
}

void TransferEngine::ReportSuccess() {
  const int16_t op = Link().CommOperation;
  ConfigData& config = ctx_.Config;
  if (op == CommOpRead) {
    const QString text = ctx_.Lang.GetLangText(TextReadDone);
    SetBandByRadio(Link(), config, ctx_.Bands);
    GetAllCommData(CommData, config, AreaSwitches{ctx_.ScanFunEnabled != 0, ctx_.AlertFunEnabled != 0}, svc_.Codec);
    if (config.TestModeEnabled != 0) config.FactoryTestData = now_.ReadTestBuffer;
    config.DataFileName = QStringLiteral("new.dat");
    config.DataFileUntitled = -1;
    CopyToOldData(config);
    if (redraw_) redraw_->ReShowListByData();
    ctx_.Notify.Show(text, QString(), Notifier::Icon::None, Notifier::Buttons::Ok);
  } else if (op == CommOpWrite) {
    QString text = ctx_.Lang.GetLangText(TextWriteDone);
    // A restarted link goes on without the test data; the memory was written, they were not.
    if (config.TestModeEnabled != 0 && now_.TestDataPending) text += QStringLiteral("\r\n") + TestDataLeftOutLine();
    // Where a test-data write may have been stored among the test data instead.
    const QString testData = TakeMisplacedTestDataLines();
    if (!testData.isEmpty()) text += QStringLiteral("\r\n") + QString(testData).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    ctx_.Notify.Show(text, QString(), Notifier::Icon::None, Notifier::Buttons::Ok);
  } else if (op == CommOpReadInfo) {
    SetRadioInfoByCommData(CommData, config.EmbeddedInfo, svc_.Codec);
    if (prompts_) prompts_->ShowEmbeddedInfo();
  }
}
