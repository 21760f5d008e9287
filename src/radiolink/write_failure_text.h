#pragma once
// The words of a failed or doubtful write: the lines under a write's end box and its retry
// questions that name a block by its address ("0x2AF0") and, for a block of a channel, that
// channel as the grid labels it. The engine decides what happened; this says it.

#include "radiolink/test_blocks.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class BandRules;
class LangTexts;

namespace WriteFailureTexts {
inline constexpr int16_t Block = 9450;          // %1 the address
inline constexpr int16_t ChannelBlock = 9451;   // %1 the address, %2 the channel
inline constexpr int16_t Channel = 9452;        // %1 its number
inline constexpr int16_t LimitChannel = 9453;   // %1 its label in the grid
inline constexpr int16_t BandMemoryChannel = 9454;  // %1 the band memory, %2 the channel's label in the grid
inline constexpr int16_t PortLostBlock = 9455;         // %1 the address
inline constexpr int16_t PortLostChannelBlock = 9456;  // %1 the address, %2 the channel
inline constexpr int16_t NamedBlock = 9476;        // %1 the address, %2 the channel
inline constexpr int16_t MisplacedAnswer = 9477;   // %1 the block sent, %2 the address named, %3..%4 the memory that holds it
inline constexpr int16_t MisplacedTestData = 9554;  // %1 the address answered, %2 the last byte's
inline constexpr int16_t UnmatchedRetry = 9553;     // %1 the block sent
// Where a block name stands before the place word ("0x0100 处" in Chinese; the name alone in
// English): of a bare address, and of a name that ends with its channel.
inline constexpr int16_t AddressPlace = 9480;  // %1 the address
inline constexpr int16_t NamedPlace = 9481;    // %1 the address and channel
inline constexpr int16_t BrokenAnswer = 9482;       // %1 the block
inline constexpr int16_t BrokenAnswerNamed = 9483;  // %1 the block, %2 the address its head names, %3 its place
inline constexpr int16_t TestDataPartly = 9484;     // %1..%2 written, %3..%4 not
inline constexpr int16_t TestDataRetry = 9485;      // under the retry question of a test-data write
inline constexpr int16_t TestDataWritten = 9486;    // %1..%2 written
inline constexpr int16_t TestDataNotWritten = 9487; // %1..%2 not written
inline constexpr int16_t TestDataMaybe = 9488;      // %1..%2 may have been written
inline constexpr int16_t Checking = 9489;           // the progress window while a write is read back
inline constexpr int16_t CheckDiffers = 9490;       // %1 the block's place
inline constexpr int16_t CheckStopped = 9491;       // %1 the block's place
inline constexpr int16_t CheckCut = 9492;           // %1 the block's place
inline constexpr int16_t MaybeMisplacedAnswer = 9493;  // as MisplacedAnswer, of a block all of one value
}  // namespace WriteFailureTexts

// The texts that open a transfer's boxes.
namespace TransferTexts {
inline constexpr int16_t PortError = 2002;      // above the port and why
inline constexpr int16_t RetryQuestion = 2003;  // "the radio does not answer", Retry or Cancel
inline constexpr int16_t ReadDone = 2004;
inline constexpr int16_t WriteDone = 2005;
inline constexpr int16_t ReadFailed = 2006;
inline constexpr int16_t WriteFailed = 2007;
inline constexpr int16_t InfoFailed = 2008;  // the embedded information
}  // namespace TransferTexts

// The end box of a transfer of `operation` (CommOpRead, CommOpWrite, CommOpReadInfo) that failed:
// its first line, then each of the lines given that is not empty, one a line.
QString FailedTransferText(const LangTexts& lang, int16_t operation, const QStringList& lines);
// The end box of a write that succeeded: "written", then what became of the factory test data and
// the places among them a test-data write may have been stored at (either may be empty), on
// lines of their own ending in "\r\n" as the radio's other texts do.
QString WrittenText(const LangTexts& lang, const QString& testData, const QString& misplacedTestData);
// The retry question: `question`, or "the radio does not answer" when it is empty.
QString RetryQuestionText(const LangTexts& lang, const QString& question);

// The retry question after the radio's answers to a block write did not match the frame sent
// (an echo naming another address, say).
QString UnmatchedRetryQuestion(const LangTexts& lang, const BandRules& bands, long block);

// The lines under a failed write's message name a block by its address ("0x2AF0") and, for a
// block of a channel, that channel as the grid labels it:
// the block the radio did not confirm;
QString UnconfirmedBlockLine(const LangTexts& lang, const BandRules& bands, long address);
// the block the write stopped at when the port was lost (it may or may not be on the radio);
QString PortLostBlockLine(const LangTexts& lang, const BandRules& bands, long address);
// the radio's answer to the block write sent at `block` named `named`, an address this write does
// not send, and reading back showed that the radio's memory from `from` to `to` holds that block's
// bytes, not the data file's;
QString MisplacedBlockLine(const LangTexts& lang, const BandRules& bands, long block, long named, long from, long to);
// the same where the block's bytes are all of one value, which the radio may have held there
// anyway: it may have stored the block there;
QString MaybeMisplacedBlockLine(const LangTexts& lang, const BandRules& bands, long block, long named, long from, long to);
// the radio's answer to the block write sent at `block` broke off before it was whole; its head
// named `address` when that is not -1;
QString BrokenAnswerLine(const LangTexts& lang, const BandRules& bands, long block, long address);
// an address inside the factory test data the radio answered a test-data write with: the
// calibration bytes from there on (a block's length) may have changed.
QString MisplacedTestDataLine(const LangTexts& lang, long address, long length);


// What a write knows of a block of the factory test data.
enum class TestBlockFate : uint8_t {
  NotSent,    // no copy of it was sent: the radio holds what it held
  Sent,       // sent, not confirmed: it may have been written
  Written,    // confirmed, or read back equal
  NotWritten, // read back different
};

// What a write opened with the factory entry says of the factory test data, from what it knows of
// each 16-byte block in address order: which were written, which not and which may have been;
// nothing when all were written.
QString TestDataLine(const LangTexts& lang, const std::array<TestBlockFate, TestBlockCount>& fates);
// The read-back of a write in doubt: the block at `address` still differs from what was written
// after it was written again;
QString CheckDiffersLine(const LangTexts& lang, const BandRules& bands, long address);
// the block at `address` could not be read back;
QString CheckStoppedLine(const LangTexts& lang, const BandRules& bands, long address);
// every block was sent, and the port went while the read-back was at `address`.
QString CheckCutLine(const LangTexts& lang, const BandRules& bands, long address);
