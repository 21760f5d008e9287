#pragma once
// The byte level of the link: request frames, the block checksum, and the validators that decide
// whether a received buffer is the answer that was expected. Every received buffer starts with
// the echo of the request (EchoLen bytes), which the checks step over and never compare.

#include "app/link_state.h"

#include <QByteArray>

#include <cstdint>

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

// The reply bytes behind the echo; empty when the buffer is shorter than the echo.
QByteArray ReplyAfterEcho(const QByteArray& received, long echoLen);

bool IsProgramAck(const QByteArray& received, const LinkState& link);
bool IsAckReply(const QByteArray& received, const LinkState& link);
bool IsResendReply(const QByteArray& received, const LinkState& link);
// Stores the identification into the link state when the reply is well formed.
bool ParseIdentReply(const QByteArray& received, LinkState& link);
bool IsExpectedBlock(const LinkState& link, long address, long length);
// The block answer of the block just requested (CommAddr, ReadBlockLen), checksum correct.
bool IsReadReply(const QByteArray& received, const LinkState& link);
// Copies the data of an accepted block answer into the image at CommAddr; false (nothing
// copied) when the reply is not an accepted block answer.
bool StoreReadBlock(const QByteArray& received, const LinkState& link, CommImage& image);

bool IsTextEqual(const QString& a, const QString& b);

// Compares the stored identification with what the program expects, shows a message for each
// failed check and returns false after any message. Reads accept any band and a killed or
// stunned radio; a write does not.
bool CheckRadioIdent(const LinkState& link, int16_t bandVariant, const BuiltInMessages& messages,
                     int langIndex, Notifier& notifier);
