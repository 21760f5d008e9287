/*
 * Simulates a radio behind a programming cable. Received bytes pass through the configured line
 * faults, are echoed back, and collect in a pending buffer that is cut into requests (mode
 * entries, a 0x02 query, block reads, block writes, END), each answered from a memory image.
 * Receive counts every incoming byte from the start and SendBack every outgoing one, and the fault
 * positions refer to those counts. The mode an entry sets decides which requests are heard and
 * where writes are accepted.
 */
#include "radiosim/radio_sim.h"

#include "app/link_state.h"

#include <QFile>
#include <QSaveFile>

namespace {

constexpr char Ack = 0x06;
// Asks the sender to repeat a write, sent for a bad checksum or trailer and for writes --resend
// asks again for.
constexpr char Resend = 0x0A;
constexpr int FrameHead = 4;  // letter, address high, address low, length
constexpr int EntryLen = 7;

uint8_t U8(const QByteArray& b, qsizetype i) { return static_cast<uint8_t>(b.at(i)); }

uint8_t Sum(const QByteArray& bytes) {
  unsigned s = 0;
  for (char c : bytes) s += static_cast<uint8_t>(c);
  return static_cast<uint8_t>(s & 0xFF);
}

}  // namespace

// Combines every fault aimed at byte n by XOR: CorruptByte 5 with mask 01 plus an extra entry 5 03
// gives 02.
uint8_t RadioSimFaults::CorruptMask(long n) const {
  uint8_t mask = n == CorruptByte ? CorruptXor : 0;
  for (const auto& [byte, bits] : AlsoCorrupt) {
    if (n == byte) mask ^= bits;
  }
  return mask;
}

RadioSim::RadioSim() {
  // A radio with nothing stored: every empty flag set, everything else zero.
  memory_.fill(0x00);
  for (int a = 256; a <= 639; ++a) memory_[static_cast<std::size_t>(a)] = 0xFF;
  for (int a = 896; a <= 927; ++a) memory_[static_cast<std::size_t>(a)] = 0xFF;
}

// Fills bytes 108 to 111, padding with 0xFF: "AB" stores A, B, FF, FF.
void RadioSim::SetPassword(const QByteArray& password) {
  for (int i = 0; i < 4; ++i) {
    memory_[static_cast<std::size_t>(108 + i)] = i < password.size() ? static_cast<uint8_t>(password[i]) : 0xFF;
  }
}

// Start bit, eight data bits and stop bits make 10 or 11 bits; at 9600 baud that is 1041 or 1145
// microseconds, rounded down.
long RadioSim::ByteDelayMicros(long baud, int stopBits) {
  if (baud <= 0) return 0;
  const long bits = 1 + 8 + (stopBits == 2 ? 2 : 1);
  return bits * 1000000L / baud;
}

QByteArray RadioSim::Receive(const QByteArray& bytes) {
  QByteArray out;
  stallAt_ = -1;
  answers_.clear();
  for (char sent : bytes) {
    ++receivedCount_;
    // Recorded before the drop check, so the stall applies even when this byte is dropped.
    if (receivedCount_ == Faults.StallByte) stallAt_ = out.size();
    if (receivedCount_ == Faults.DropByte) continue;
    // Corruption comes before both the echo and the radio's reading; sent keeps the original so
    // Take can mark the byte changed.
    const char c = static_cast<char>(sent ^ static_cast<char>(Faults.CorruptMask(receivedCount_)));
    Take(sent, c, out);
    if (receivedCount_ == Faults.DoubleByte) Take(sent, c, out);
  }
  return out;
}

void RadioSim::Take(char sent, char c, QByteArray& out) {
  // The programming cable returns every byte, as the line back delivers it.
  if (receivedCount_ == Faults.EchoCorruptByte) SendBack(static_cast<char>(c ^ static_cast<char>(Faults.EchoCorruptXor)), out);
  else if (receivedCount_ != Faults.EchoDropByte) SendBack(c, out);
  // A radio that is off, or that hears the line at other settings, understands nothing.
  if (Faults.Silent || !LineSettingsMatch) {
    DropPending(pending_.size());
    return;
  }
  pending_.append(c);
  pendingChanged_.append(c != sent ? '\1' : '\0');
  QByteArray answer;
  while (TakeRequest(answer)) {
    // An empty answer is silence, for example for a refused address, and it uses up no lost reply.
    if (answer.isEmpty()) continue;
    if (Faults.LoseReplies > 0) {
      --Faults.LoseReplies;
      continue;
    }
    const qsizetype first = out.size();
    // Noise goes out inside the answer's recorded range, so delays and lag carry it with the
    // answer.
    for (char a : answer + Faults.Noise) SendBack(a, out);
    answers_.append({first, out.size() - first});
  }
}

void RadioSim::SendBack(char c, QByteArray& out) {
  ++sentCount_;
  if (sentCount_ == Faults.BackDropByte) return;
  for (const auto& [byte, bits] : Faults.BackCorrupt) {
    if (sentCount_ == byte) c = static_cast<char>(c ^ static_cast<char>(bits));
  }
  out.append(c);
  if (sentCount_ == Faults.BackDoubleByte) out.append(c);
}

void RadioSim::DropPending(qsizetype n) {
  pending_.remove(0, n);
  pendingChanged_.remove(0, n);
}

// Returns false while the pending bytes form only the start of a request; bytes that cannot begin
// one are discarded one at a time.
bool RadioSim::TakeRequest(QByteArray& answer) {
  answer.clear();
  while (!pending_.isEmpty()) {
    const char c = pending_.at(0);
    // A mode entry is taken in any mode; its letters may begin like another request, so the
    // other readings are tried when the bytes stop matching an entry.
    const qsizetype n = std::min<qsizetype>(pending_.size(), EntryLen);
    // Compared on the available prefix, so "PRO" waits for more bytes while "PRX" falls through to
    // the other readings.
    const bool program = pending_.left(n) == QByteArray("PROGRAM").left(n);
    const bool factory = FactoryEntry.size() == EntryLen && pending_.left(n) == FactoryEntry.left(n);
    qsizetype need = 0;
    if (program || factory) {
      if (n < EntryLen) return false;
      need = EntryLen;
    } else if (mode_ == Mode::Idle) {
      DropPending(1);
      continue;
    } else if (static_cast<uint8_t>(c) == 0x02) {
      need = 1;
    } else if (c == 'R') {
      need = FrameHead;
    } else if (c == 'W') {
      if (pending_.size() < FrameHead) return false;
      // Head, data, checksum and a trailing byte: a length of 16 needs 22 bytes.
      need = FrameHead + U8(pending_, 3) + 2;
    } else if (c == 'E') {
      const qsizetype e = std::min<qsizetype>(pending_.size(), 3);
      if (pending_.left(e) != QByteArray("END").left(e)) {
        DropPending(1);
        continue;
      }
      need = 3;
    } else {
      DropPending(1);
      continue;
    }
    if (pending_.size() < need) return false;
    const QByteArray request = pending_.left(need);
    requestChanged_ = pendingChanged_.left(need).contains('\1');
    DropPending(need);
    requests_.append(request);
    answer = Answer(request);
    return true;
  }
  return false;
}

QByteArray RadioSim::Answer(const QByteArray& request) {
  const char c = request.at(0);
  if (request == QByteArray("PROGRAM") || (!FactoryEntry.isEmpty() && request == FactoryEntry)) {
    mode_ = request == QByteArray("PROGRAM") ? Mode::Program : Mode::Factory;
    QByteArray ack(ProgramAckLetters);
    ack.append(Ack);
    return ack;
  }
  if (static_cast<uint8_t>(c) == 0x02) return IdentReply();
  if (c == 'R') {
    const int address = U8(request, 1) * 256 + U8(request, 2);
    const int length = U8(request, 3);
    if (length == 0 || address + length > MemorySize) return {};
    return BlockReply(address, length);
  }
  if (c == 'W') {
    const QByteArray reply = WriteReply(request);
    // Replaces only a plain 0x06 acceptance of a frame that arrived changed.
    if (requestChanged_ && Faults.MisplacedAck && reply == QByteArray(1, Ack)) return *Faults.MisplacedAck;
    return reply;
  }
  // "END"
  mode_ = Mode::Idle;
  ++endCount_;
  return QByteArray(1, Ack);
}

// Counts every R and W request taken since the start, refused ones included.
int RadioSim::BlockRequestCount() const {
  int count = 0;
  for (const QByteArray& r : requests_) count += (r.at(0) == 'R' || r.at(0) == 'W') ? 1 : 0;
  return count;
}

// I, seven model bytes padded with zero, band, four version bytes padded with 0xFF, the flags'
// upper four bits, killed as bit 0 and stunned as bit 1, then 0x06: 16 bytes.
QByteArray RadioSim::IdentReply() const {
  QByteArray reply(1, 'I');
  for (int i = 0; i < 7; ++i) reply.append(i < Identity.Model.size() ? Identity.Model[i] : '\0');
  reply.append(static_cast<char>(Identity.Band));
  for (int i = 0; i < 4; ++i) reply.append(i < Identity.Version.size() ? Identity.Version[i] : '\xFF');
  reply.append(static_cast<char>(Identity.FeatureBits & 0xF0));
  reply.append(static_cast<char>((Identity.Killed ? 1 : 0) | (Identity.Stunned ? 2 : 0)));
  reply.append(Ack);
  return reply;
}

QByteArray RadioSim::BlockReply(int address, int length) const {
  QByteArray reply(1, 'W');
  reply.append(static_cast<char>(address >> 8));
  reply.append(static_cast<char>(address & 0xFF));
  reply.append(static_cast<char>(length));
  for (int i = 0; i < length; ++i) reply.append(static_cast<char>(memory_[static_cast<std::size_t>(address + i)]));
  uint8_t sum = Sum(reply.mid(1));
  if (Faults.BadChecksum) ++sum;
  reply.append(static_cast<char>(sum));
  reply.append(Ack);
  return reply;
}

QByteArray RadioSim::WriteReply(const QByteArray& frame) {
  const int address = U8(frame, 1) * 256 + U8(frame, 2);
  const int length = U8(frame, 3);
  const QByteArray covered = frame.mid(1, FrameHead - 1 + length);
  // The checksum is the next-to-last byte and covers address, length and data.
  if (frame.back() != Ack || Sum(covered) != U8(frame, frame.size() - 2)) return QByteArray(1, Resend);
  if (address + length > MemorySize) return {};
  // The calibration bytes take writes only in factory mode; the information block never does.
  if (address < 32 && (mode_ != Mode::Factory || address + length > 32)) return {};
  if (address >= 32 && address < 256) return {};
  // The countdown restarts only when the address changes. With --resend 2, the first two frames
  // for an address get 0x0A and the third is stored; later writes to that address are stored at
  // once.
  if (address != resendAddress_) {
    resendAddress_ = address;
    resendsLeft_ = Faults.ResendRequests;
  }
  if (resendsLeft_ > 0) {
    --resendsLeft_;
    return QByteArray(1, Resend);
  }
  for (int i = 0; i < length; ++i) {
    memory_[static_cast<std::size_t>(address + i)] = U8(frame, FrameHead + i);
  }
  return QByteArray(1, Ack);
}

bool RadioSim::LoadMemory(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  const QByteArray data = file.read(MemorySize + 1);
  if (data.size() != MemorySize) {
    if (error) *error = QStringLiteral("the memory file must hold exactly %1 bytes").arg(MemorySize);
    return false;
  }
  for (int i = 0; i < MemorySize; ++i) memory_[static_cast<std::size_t>(i)] = static_cast<uint8_t>(data[i]);
  return true;
}

bool RadioSim::SaveMemory(const QString& path, QString* error) const {
  // QSaveFile replaces the target only on commit, so a failed save leaves the old file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  file.write(reinterpret_cast<const char*>(memory_.data()), MemorySize);
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}
