#pragma once
// A simulated radio: 32,768 bytes of memory and the radio's side of the programming protocol.
// Bytes from the programming software go in through Receive(); what comes back is the cable's
// echo of every byte followed, once a request is complete, by the radio's answer. The fault
// switches make it misbehave the ways real radios and cables do.

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

struct RadioSimIdentity {
  QByteArray Model = "Brenvik";  // up to 7 bytes
  uint8_t Band = 0;
  QByteArray Version = "V100";  // up to 4 bytes
  uint8_t FeatureBits = 0;      // bits 7..4: the four feature flags
  bool Killed = false;
  bool Stunned = false;
};

struct RadioSimFaults {
  bool Silent = false;       // answers nothing (the cable still echoes)
  int LoseReplies = 0;       // the next n answers are lost
  bool BadChecksum = false;  // block answers carry checksum + 1
  QByteArray Noise;          // bytes sent after every answer
  int ResendRequests = 0;    // each block write is answered 0x0A this many times before 0x06
  // The line toward the radio: the n-th byte received (counting from 1 since the start; 0 never)
  // is lost, or arrives with the bits of CorruptXor flipped. The cable's echo and the radio both
  // see the byte as the line delivers it.
  long DropByte = 0;
  long CorruptByte = 0;
  uint8_t CorruptXor = 0x01;
  // Further bytes changed on the line, each with its own bits: with CorruptByte, two faults in
  // one frame (an address bit and a data bit that leave its checksum as it was, say).
  QList<std::pair<long, uint8_t>> AlsoCorrupt;
  // The acknowledgement of a block write that the line changed on its way (so its echo differs
  // from the frame sent) and that the radio stored as it arrived: unset, the 0x06 as usual;
  // empty, it is lost; otherwise these bytes come in its place.
  std::optional<QByteArray> MisplacedAck;
  // The line back: the echo of the n-th byte received (the radio got it as it came) is lost, or
  // comes with the bits of EchoCorruptXor flipped (0: never).
  long EchoDropByte = 0;
  long EchoCorruptByte = 0;
  uint8_t EchoCorruptXor = 0x01;
  // The line back stalls before the echo of the n-th byte received (0: never), for StallMs
  // milliseconds: what comes before it arrives at once, the rest after the pause. Receive only
  // marks the place (TakeStall); whoever sends the bytes back makes the pause.
  long StallByte = 0;
  int StallMs = 0;
  // Every answer of the radio comes this many milliseconds after the request that asked for it;
  // the cable's echo still comes at once. Receive only marks the answers (TakeAnswers); whoever
  // sends the bytes back keeps the time.
  int AnswerDelayMs = 0;
  // The line toward the radio doubles the n-th byte received (0: never): the radio and the
  // cable's echo see it twice. The second copy is not counted.
  long DoubleByte = 0;
  // The line back, every byte the radio's side sends on it counted (the cable's echo and the
  // answers alike, from 1 since the start; SentCount): the n-th is lost, arrives twice, or
  // arrives with these bits flipped (a list: two changes in one echo, say).
  long BackDropByte = 0;
  long BackDoubleByte = 0;
  QList<std::pair<long, uint8_t>> BackCorrupt;
  // The bits flipped in the n-th byte received (0: none).
  uint8_t CorruptMask(long n) const;
};

class RadioSim {
 public:
  static constexpr int MemorySize = 32768;

  enum class Mode { Idle, Program, Factory };

  RadioSim();

  RadioSimIdentity Identity;
  RadioSimFaults Faults;
  // The seven letters that open the factory test mode; empty: the radio knows no factory mode.
  QByteArray FactoryEntry;
  // False while the port's line settings differ from the radio's: requests get no answer.
  bool LineSettingsMatch = true;

  // Feeds bytes from the programming software; returns the bytes sent back.
  QByteArray Receive(const QByteArray& bytes);
  // Where the bytes the last Receive returned stall on the line back (Faults.StallByte), once:
  // the number of bytes before the pause; -1 for none.
  qsizetype TakeStall() { return std::exchange(stallAt_, -1); }
  // Where the radio's answers (each with the noise behind it) stand in the bytes the last Receive
  // returned, once: their first byte and length, in order. The rest is the cable's echo.
  QList<std::pair<qsizetype, qsizetype>> TakeAnswers() { return std::exchange(answers_, {}); }
  // How many bytes the radio has received since the start (the byte numbers of the line faults
  // count from here).
  long ReceivedCount() const { return receivedCount_; }
  // How many bytes the radio's side has sent on the line back since the start (the byte numbers
  // of the Back faults count from here).
  long SentCount() const { return sentCount_; }

  std::array<uint8_t, MemorySize>& Memory() { return memory_; }
  const std::array<uint8_t, MemorySize>& Memory() const { return memory_; }
  // The programming password at 108..111 (up to four bytes, the rest 0xFF).
  void SetPassword(const QByteArray& password);

  Mode CurrentMode() const { return mode_; }
  // Every complete request in the order received.
  const QList<QByteArray>& Requests() const { return requests_; }
  int EndCount() const { return endCount_; }
  // How many block reads and block writes have been received so far.
  int BlockRequestCount() const;

  bool LoadMemory(const QString& path, QString* error = nullptr);
  bool SaveMemory(const QString& path, QString* error = nullptr) const;

  // The time one byte takes on the line, in microseconds.
  static long ByteDelayMicros(long baud, int stopBits);

 private:
  // Tries to take one request from the front of the pending bytes; false when more are needed.
  bool TakeRequest(QByteArray& answer);
  // Takes one byte as the line delivers it: echoes it and answers a request it completes.
  void Take(char sent, char c, QByteArray& out);
  // Puts one byte on the line back, as the line back delivers it.
  void SendBack(char c, QByteArray& out);
  // Takes the first n pending bytes away.
  void DropPending(qsizetype n);
  QByteArray Answer(const QByteArray& request);
  QByteArray IdentReply() const;
  QByteArray BlockReply(int address, int length) const;
  QByteArray WriteReply(const QByteArray& frame);

  std::array<uint8_t, MemorySize> memory_{};
  QByteArray pending_;
  // For each pending byte, whether the line changed it (1) or not (0).
  QByteArray pendingChanged_;
  // The line changed a byte of the request being answered.
  bool requestChanged_ = false;
  Mode mode_ = Mode::Idle;
  QList<QByteArray> requests_;
  int endCount_ = 0;
  long receivedCount_ = 0;
  long sentCount_ = 0;
  int resendsLeft_ = 0;
  int resendAddress_ = -1;
  qsizetype stallAt_ = -1;
  QList<std::pair<qsizetype, qsizetype>> answers_;
};
