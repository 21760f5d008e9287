#pragma once
// The values of the link with the radio: what was sent last, where the transfer stands and what
// the radio reported about itself. One transfer at a time uses them.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// The two letters with which the radio acknowledges the mode entry (then 0x06). Agreed with the
// radio's firmware; the program and the simulated radio share this one value.
inline constexpr char ProgramAckLetters[] = "KV";

inline constexpr int FeatureFlagCount = 4;

// Where a transfer stands. One value: a transfer starts from a new one (the transfer engine
// replaces it whole, with the rest of what one transfer keeps), so no request, block or step of
// the last transfer reaches the next.
struct TransferCursor {
  QByteArray SentFrame;    // the request sent last: the cable echoes it first, and an answer
                           // counts only behind its exact echo
  long CommAddr = 0;       // radio address of the current block
  int16_t CommOperation = 0;  // 0 none, 1 read, 2 write, 3 embedded information, 9 port search
  int16_t CommStep = 0;  // CommSteps
};

struct LinkState : TransferCursor {
  // The cursor as one value.
  TransferCursor& Cursor() { return *this; }
  const TransferCursor& Cursor() const { return *this; }

  long ReadBlockLen = 16;  // bytes per block read
  long WriteBlockLen = 16; // bytes per block write

  // What the last accepted identification said; ModelName and RadioVersion are what the program
  // expects and are never changed by the link.
  QString RadioModelText;
  QString RadioVersionText;
  int16_t RadioBand = 0;
  int16_t RadioKilled = 0;   // -1 true, 0 false
  int16_t RadioStunned = 0;  // -1 true, 0 false
  std::array<int16_t, FeatureFlagCount> RadioFeatureFlags{};

  QString ModelName = QStringLiteral("Brenvik");
  QString RadioVersion = QStringLiteral("V100");

  long EchoLen() const { return SentFrame.size(); }  // bytes of the echo every answer starts with
};

inline constexpr int16_t CommOpNone = 0;
inline constexpr int16_t CommOpRead = 1;
inline constexpr int16_t CommOpWrite = 2;
inline constexpr int16_t CommOpReadInfo = 3;
inline constexpr int16_t CommOpSearch = 9;

// States of CommStep.
namespace CommSteps {
inline constexpr int16_t Idle = 0;
inline constexpr int16_t ModeEntry = 1;
inline constexpr int16_t Ident = 2;
inline constexpr int16_t Password = 3;
inline constexpr int16_t Blocks = 4;
inline constexpr int16_t Settle = 5;      // write: the block writes sent, their answers counted
inline constexpr int16_t Check = 6;       // write in doubt: a block read back
inline constexpr int16_t CheckWrite = 7;  // write in doubt: a block that differed written again
inline constexpr int16_t TestRead = 31;   // write in factory mode: the radio's test data
inline constexpr int16_t TestWrite = 32;  // write in factory mode: the test data written
inline constexpr int16_t EndRestart = 45;
inline constexpr int16_t EndFinish = 69;
}  // namespace CommSteps
