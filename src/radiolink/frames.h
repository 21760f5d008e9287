#pragma once
// The byte level of the link: request frames, the block checksum, and the readers that decide
// whether an answer is the one that was expected. A transfer counts what comes back to the copies
// it sent (write_answers.h), which hands it each answer alone, of the form its request asks for:
// the Read... functions read that. The validators that take the echo in front of the answer
// (IsProgramAck, ParseIdentReply, ...) serve the port search, which reads what one request brought
// on a line of its own.

#include "app/link_state.h"

#include <QByteArray>

#include <cstdint>
#include <optional>

struct BuiltInMessages;
class CommImage;
class Notifier;

inline constexpr uint8_t AckByte = 0x06;
inline constexpr uint8_t ResendByte = 0x0A;
inline constexpr uint8_t IdentRequestByte = 0x02;
inline constexpr uint8_t IdentReplyLead = 0x49;  // "I"
inline constexpr uint8_t ReadCommandByte = 0x52;  // "R"
inline constexpr uint8_t BlockLeadByte = 0x57;    // "W": block writes and block answers

inline constexpr int ProgramAckLen = 3;
inline constexpr int IdentReplyLen = 16;
inline constexpr int BlockFrameOverhead = 6;  // lead, address (2), length, checksum, 0x06
inline constexpr int SingleByteReplyLen = 1;

// Request frames.
QByteArray ModeEntryFrame();    // "PROGRAM"
QByteArray IdentRequestFrame(); // 0x02
QByteArray EndFrame();          // "END"
QByteArray ReadRequestFrame(long address, long length);
// "W", address, length, data, checksum, 0x06.
QByteArray BlockFrame(long address, const QByteArray& data);
// The block write of the image bytes address .. address + length - 1.
QByteArray WriteFrame(const CommImage& image, long address, long length);
// The mode-entry acknowledgement as the radio sends it.
QByteArray ProgramAckReply();

// The receive threshold of a request: its echo plus the answer.
inline long ReceiveThreshold(long echoLen, long answerLen) { return echoLen + answerLen; }

// Writes the checksum of frame[from] .. frame[size - 3] into frame[size - 2].
void SetFrameChecksum(QByteArray& frame, int from);
// True when frame[size - 2] is the checksum of frame[from] .. frame[size - 3].
bool IsChecksumOK(const QByteArray& frame, int from);
// Low 8 bits of the sum of the bytes.
uint8_t BlockChecksum(const QByteArray& bytes);

// Notes the request about to be sent: its bytes are the echo every answer to it starts with.
void NoteSentFrame(LinkState& link, const QByteArray& frame);
// The buffer starts with the echo of the request sent last, byte for byte.
bool StartsWithEcho(const QByteArray& received, const LinkState& link);
// The reply bytes behind the echo; nullopt when the buffer does not start with the echo.
std::optional<QByteArray> ReplyAfterEcho(const QByteArray& received, const LinkState& link);

// A well-formed block answer: "W", address, length n, n data bytes, checksum, 0x06, n + 6 bytes in
// all and at least a 16-byte block, checksum correct. Which block the caller expects is the
// caller's check.
struct BlockAnswer {
  long Address = 0;
  long Length = 0;
  QByteArray Data;
};
std::optional<BlockAnswer> ReadBlockAnswer(const QByteArray& answer);
// The address of a well-formed block write frame.
std::optional<long> BlockWriteAddress(const QByteArray& frame);

bool IsProgramAck(const QByteArray& received, const LinkState& link);
// Stores the identification into the link state when the reply is well formed.
bool ParseIdentReply(const QByteArray& received, LinkState& link);
// The same of an answer alone.
bool ReadIdentAnswer(const QByteArray& answer, LinkState& link);
// The block answer is the one of the block just requested (CommAddr, ReadBlockLen).
bool IsExpectedBlock(const LinkState& link, const BlockAnswer& block);
// Copies the data of the block just requested into the image at CommAddr; false (nothing
// copied) for any other block.
bool StoreReadBlock(const BlockAnswer& block, const LinkState& link, CommImage& image);

bool IsTextEqual(const QString& a, const QString& b);

// Compares the stored identification with what the program expects, shows a message for each
// failed check and returns false after any message. Reads accept any band and a killed or
// stunned radio; a write does not.
bool CheckRadioIdent(const LinkState& link, int16_t bandVariant, const BuiltInMessages& messages,
                     int langIndex, Notifier& notifier);
