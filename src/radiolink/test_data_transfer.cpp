// The factory test data inside a transfer: the 32 calibration bytes at radio addresses 0..31,
// read in two blocks of 16 after the password of a read, and, in a write opened with the
// factory entry, read (only bytes 0 and 1 are kept) and written before the link is entered
// again in normal mode.

#include "app/app_context.h"
#include "radiolink/frames.h"
#include "radiolink/reply_timer.h"
#include "radiolink/serial_link.h"
#include "radiolink/test_blocks.h"
#include "radiolink/transfer_engine.h"

void TransferEngine::StartReadTestData() {
  now_.TestAddress = -Link().ReadBlockLen;
  ReadNextTestBlock();
}

void TransferEngine::ReadNextTestBlock() {
  now_.TestAddress += Link().ReadBlockLen;
  if (now_.TestAddress >= FactoryTestDataSize) {
    CommNextStep(-1);
    return;
  }
  Send(ReadRequestFrame(now_.TestAddress, Link().ReadBlockLen), Link().ReadBlockLen + BlockFrameOverhead);
}

bool TransferEngine::IsTestDataBlock(const BlockAnswer& block) const {
  // Only the block just requested: any other address or length would put bytes outside the
  // 32 calibration bytes.
  return ctx_.Link.CommOperation != CommOpReadInfo && block.Address == now_.TestAddress &&
         block.Length == ctx_.Link.ReadBlockLen && block.Address + block.Length <= FactoryTestDataSize;
}

void TransferEngine::StoreTestBlock(const BlockAnswer& block) {
  for (long i = 0; i < block.Length && block.Address + i < FactoryTestDataSize; ++i) {
    now_.ReadTestBuffer[static_cast<std::size_t>(block.Address + i)] = static_cast<uint8_t>(block.Data.at(i));
  }
}

void TransferEngine::KeepRadioTestBytes(const BlockAnswer& block) {
  for (long i = 0; i < block.Length; ++i) {
    const long address = block.Address + i;
    if (address == 0 || address == 1) {
      ctx_.Config.FactoryTestData[static_cast<std::size_t>(address)] = static_cast<uint8_t>(block.Data.at(i));
    }
  }
}

void TransferEngine::StartWriteTestData() {
  now_.TestWriteDone = false;
  now_.TestAddress = -Link().WriteBlockLen;
  WriteNextTestBlock();
}

void TransferEngine::WriteNextTestBlock() {
  const long len = Link().WriteBlockLen;
  now_.TestAddress += len;
  if (now_.TestAddress >= FactoryTestDataSize) {
    now_.TestWriteDone = true;
    CommNextStep(-1);
    return;
  }
  QByteArray data;
  for (long i = 0; i < len && now_.TestAddress + i < FactoryTestDataSize; ++i) {
    data.append(static_cast<char>(ctx_.Config.FactoryTestData[static_cast<std::size_t>(now_.TestAddress + i)]));
  }
  TestBlockFate& fate = now_.TestData[TestBlockOf(now_.TestAddress)];
  if (fate == TestBlockFate::NotSent) fate = TestBlockFate::Sent;
  Send(BlockFrame(now_.TestAddress, data), SingleByteReplyLen);
}

void TransferEngine::RetryTestWrite(const QString& question) {
  svc_.Port.Close();
  // Retry goes on without the test data: the question says so.
  if (!AskRetryQuestion(RetryQuestionText(ctx_.Lang, question) + QLatin1Char('\n') +
                        ctx_.Lang.GetLangText(WriteFailureTexts::TestDataRetry))) {
    EndComm(false);
    return;
  }
  if (!OpenStoredPort()) {
    PortFailed();
    return;
  }
  // The restarted link enters in normal mode and writes the memory without the test data;
  // the end says what became of each test block (now_.TestData).
  ResetRetryCounters();
  RestartComm();
}
