// The factory test data inside a transfer: the 32 calibration bytes at radio addresses 0..31,
// read in two blocks of 16 after the password of a read, and, in a write opened with the
// factory entry, read (only bytes 0 and 1 are kept) and written before the link is entered
// again in normal mode.

#include "app/app_context.h"
#include "radiolink/frames.h"
#include "radiolink/reply_timer.h"
#include "radiolink/serial_link.h"
#include "radiolink/transfer_engine.h"

namespace {
uint8_t At(const QByteArray& bytes, qsizetype i) { return static_cast<uint8_t>(bytes.at(i)); }
}  // namespace

void TransferEngine::StartReadTestData() {
  TestAddress = -Link().ReadBlockLen;
  ReadNextTestBlock();
}

void TransferEngine::ReadNextTestBlock() {
  TestAddress += Link().ReadBlockLen;
  if (TestAddress >= FactoryTestDataSize) {
    CommNextStep(-1);
    return;
  }
  Send(ReadRequestFrame(TestAddress, Link().ReadBlockLen), Link().ReadBlockLen + BlockFrameOverhead);
}

bool TransferEngine::IsTestDataReply(const QByteArray& reply) const {
  const LinkState& link = ctx_.Link;
  if (link.CommOperation == CommOpReadInfo) return false;
  const long e = link.EchoLen;
  if (e < 0 || reply.size() < e + 22 || At(reply, e) != BlockLeadByte) return false;
  const long address = At(reply, e + 1) * 256L + At(reply, e + 2);
  const long n = At(reply, e + 3);
  // Only the block just requested: any other address or length would put bytes outside the
  // 32 calibration bytes.
  if (address != TestAddress || address < 0 || address >= FactoryTestDataSize) return false;
  if (n != link.ReadBlockLen || address + n > FactoryTestDataSize) return false;
  if (reply.size() != e + n + BlockFrameOverhead) return false;
  if (At(reply, reply.size() - 1) != AckByte) return false;
  return IsChecksumOK(reply, static_cast<int>(e + 1));
}

void TransferEngine::StoreTestBlock(const QByteArray& reply) {
  const long e = Link().EchoLen;
  const long address = At(reply, e + 1) * 256L + At(reply, e + 2);
  for (long i = 0; i < Link().ReadBlockLen && address + i < FactoryTestDataSize; ++i) {
    ReadTestBuffer[static_cast<std::size_t>(address + i)] = At(reply, e + 4 + i);
  }
}

void TransferEngine::KeepRadioTestBytes(const QByteArray& reply) {
  const long e = Link().EchoLen;
  const long address = At(reply, e + 1) * 256L + At(reply, e + 2);
  for (long i = 0; i < Link().ReadBlockLen; ++i) {
    if (address + i == 0 || address + i == 1) {
      ctx_.Config.FactoryTestData[static_cast<std::size_t>(address + i)] = At(reply, e + 4 + i);
    }
  }
}

void TransferEngine::StartWriteTestData() {
  TestWriteDone = false;
  TestAddress = -Link().WriteBlockLen;
  WriteNextTestBlock();
}

void TransferEngine::WriteNextTestBlock() {
  const long len = Link().WriteBlockLen;
  TestAddress += len;
  if (TestAddress >= FactoryTestDataSize) {
    TestWriteDone = true;
    TestDataPending = false;
    CommNextStep(-1);
    return;
  }
  QByteArray data;
  for (long i = 0; i < len && TestAddress + i < FactoryTestDataSize; ++i) {
    data.append(static_cast<char>(ctx_.Config.FactoryTestData[static_cast<std::size_t>(TestAddress + i)]));
  }
  Send(BlockFrame(TestAddress, data), SingleByteReplyLen);
}

void TransferEngine::RetryTestWrite() {
  svc_.Port.Close();
  if (ctx_.Notify.Show(ctx_.Lang.GetLangText(2003), QString(), Notifier::Icon::None, Notifier::Buttons::RetryCancel) !=
      Notifier::Answer::Retry) {
    EndComm(false);
    return;
  }
  if (!OpenStoredPort()) {
    PortFailed();
    return;
  }
  // The restarted link enters in normal mode and writes the memory without the test data;
  // TestDataPending stays set, so the end reports that they were not written.
  ResetRetryCounters();
  RestartComm();
}
