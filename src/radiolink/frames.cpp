/*
 * Builds the programming link's request frames and validates its answers. Block frames share one
 * layout: lead byte, big-endian address, length byte, data, checksum, 0x06. BlockFrame and
 * ParseBlockFrame both checksum from index 1, so the lead byte is never summed. The echo checks
 * compare against LinkState::SentFrame, which NoteSentFrame must set before a reply is checked.
 * CheckRadioIdent judges what ReadIdentAnswer stored.
 */
#include "radiolink/frames.h"

#include "app/builtin_texts.h"
#include "app/notifier.h"
#include "radiolink/comm_image.h"

namespace {

uint8_t At(const QByteArray& bytes, qsizetype i) { return static_cast<uint8_t>(bytes.at(i)); }

// High byte first: address 0x1234 gives 0x12 then 0x34.
void AppendAddress(QByteArray& frame, long address) {
  frame.append(static_cast<char>((address / 256) & 0xFF));
  frame.append(static_cast<char>(address % 256));
}

// Up to 7 bytes of model text, stopping before the first 0x00 or 0xFF.
QString ModelText(const QByteArray& reply) {
  QString text;
  // Callers pass only a 16-byte answer already checked by ReadIdentAnswer, so indexes 1..12 exist.
  for (int i = 1; i <= 7; ++i) {
    const uint8_t b = At(reply, i);
    if (b == 0x00 || b == 0xFF) break;
    text.append(QChar(b));
  }
  return text;
}

// Four bytes of version text; 0x00 and 0xFF bytes are left out and the rest still count.
QString VersionText(const QByteArray& reply) {
  QString text;
  // Unlike the model text, the version does not stop at 0x00 or 0xFF: bytes '1', 0xFF, '0', '2'
  // give "102".
  for (int i = 9; i <= 12; ++i) {
    const uint8_t b = At(reply, i);
    if (b != 0x00 && b != 0xFF) text.append(QChar(b));
  }
  return text;
}

}  // namespace

QByteArray ModeEntryFrame() { return QByteArrayLiteral("PROGRAM"); }
QByteArray IdentRequestFrame() { return QByteArray(1, static_cast<char>(IdentRequestByte)); }
QByteArray EndFrame() { return QByteArrayLiteral("END"); }

QByteArray ProgramAckReply() {
  QByteArray reply(ProgramAckLetters);
  reply.append(static_cast<char>(AckByte));
  return reply;
}

QByteArray ReadRequestFrame(long address, long length) {
  QByteArray frame(1, static_cast<char>(ReadCommandByte));
  AppendAddress(frame, address);
  // The length field is one byte, so only length & 0xFF is sent.
  frame.append(static_cast<char>(length & 0xFF));
  return frame;
}

QByteArray BlockFrame(long address, const QByteArray& data) {
  QByteArray frame(1, static_cast<char>(BlockLeadByte));
  AppendAddress(frame, address);
  frame.append(static_cast<char>(data.size() & 0xFF));
  frame.append(data);
  frame.append('\0');  // checksum, filled below
  frame.append(static_cast<char>(AckByte));
  // Summed from index 1, so the checksum covers address, length and data. For address 0x0010 with
  // 16 data bytes it is (0x00 + 0x10 + 0x10 + the data bytes) & 0xFF.
  SetFrameChecksum(frame, 1);
  return frame;
}

QByteArray WriteFrame(const CommImage& image, long address, long length) {
  // Bytes throws std::out_of_range when the block runs past the end of the image, before any frame
  // is built.
  return BlockFrame(address, image.Bytes(static_cast<int>(address), static_cast<int>(length)));
}

uint8_t BlockChecksum(const QByteArray& bytes) {
  unsigned sum = 0;
  // Summing in unsigned and masking once at the end gives the same low byte as adding modulo 256
  // at each step.
  for (char c : bytes) sum += static_cast<uint8_t>(c);
  return static_cast<uint8_t>(sum & 0xFF);
}

void SetFrameChecksum(QByteArray& frame, int from) {
  const qsizetype last = frame.size() - 1;
  // The summed range runs from from to size - 3 and may be empty, in which case the checksum is 0.
  // A frame shorter than from + 2 bytes has no checksum slot and is left unchanged.
  if (from < 0 || last - 1 < from) return;
  frame[last - 1] = static_cast<char>(BlockChecksum(frame.mid(from, last - 1 - from)));
}

bool IsChecksumOK(const QByteArray& frame, int from) {
  const qsizetype last = frame.size() - 1;
  // A frame too short to hold a checksum after from is never accepted.
  if (from < 0 || last - 1 < from) return false;
  return BlockChecksum(frame.mid(from, last - 1 - from)) == At(frame, last - 1);
}

void NoteSentFrame(LinkState& link, const QByteArray& frame) { link.SentFrame = frame; }

bool StartsWithEcho(const QByteArray& received, const LinkState& link) {
  return received.startsWith(link.SentFrame);
}

std::optional<QByteArray> ReplyAfterEcho(const QByteArray& received, const LinkState& link) {
  if (!StartsWithEcho(received, link)) return std::nullopt;
  return received.mid(link.EchoLen());
}

namespace {
// The buffer is the echo followed by exactly this answer.
bool IsExactAnswer(const QByteArray& received, const LinkState& link, const QByteArray& answer) {
  const std::optional<QByteArray> reply = ReplyAfterEcho(received, link);
  // The answer must match exactly; any extra byte after it makes this false.
  return reply && *reply == answer;
}
}  // namespace

bool IsProgramAck(const QByteArray& received, const LinkState& link) {
  return IsExactAnswer(received, link, ProgramAckReply());
}

bool ParseIdentReply(const QByteArray& received, LinkState& link) {
  const std::optional<QByteArray> answer = ReplyAfterEcho(received, link);
  return answer && ReadIdentAnswer(*answer, link);
}

bool ReadIdentAnswer(const QByteArray& reply, LinkState& link) {
  // The answer must be 16 bytes, with 'I' at 0 and 0x06 at 15. Inside it, the model is bytes 1..7,
  // the band byte 8, the version bytes 9..12, the feature flags byte 13, and kill and stun byte
  // 14.
  if (reply.size() != IdentReplyLen || At(reply, 0) != IdentReplyLead || At(reply, 15) != AckByte) return false;
  link.RadioModelText = ModelText(reply);
  link.RadioBand = At(reply, 8);
  link.RadioVersionText = VersionText(reply);
  for (int k = 0; k < FeatureFlagCount; ++k) {
    int16_t& flag = link.RadioFeatureFlags[static_cast<std::size_t>(k)];
    // A flag that is already nonzero is kept; a zero flag takes its bit counting from the top, so
    // k = 0 reads bit 7. A byte 13 of 0xA0 sets zero flags 0 and 2 to 1.
    if (flag == 0) flag = static_cast<int16_t>((At(reply, 13) >> (7 - k)) & 1);
  }
  // Bit 0 of byte 14 marks the radio killed and bit 1 stunned; each is stored as -1 or 0.
  link.RadioKilled = (At(reply, 14) & 0x01) ? -1 : 0;
  link.RadioStunned = (At(reply, 14) & 0x02) ? -1 : 0;
  return true;
}

namespace {
// "W", address, length n, n data bytes, checksum, 0x06: n + 6 bytes in all, at least a 16-byte
// block, checksum correct. Block answers and block writes have this form.
std::optional<BlockAnswer> ParseBlockFrame(const QByteArray& frame) {
  // 22 is the overhead of 6 plus the 16-byte minimum block.
  if (frame.size() < 22 || At(frame, 0) != BlockLeadByte) return std::nullopt;
  const long n = At(frame, 3);
  // The length byte must match the frame size exactly: a length of 16 needs a 22-byte frame.
  if (frame.size() != n + BlockFrameOverhead) return std::nullopt;
  if (At(frame, frame.size() - 1) != AckByte || !IsChecksumOK(frame, 1)) return std::nullopt;
  // The address is big-endian from bytes 1 and 2, and the data start at byte 4.
  return BlockAnswer{At(frame, 1) * 256L + At(frame, 2), n, frame.mid(4, n)};
}
}  // namespace

std::optional<BlockAnswer> ReadBlockAnswer(const QByteArray& answer) { return ParseBlockFrame(answer); }

std::optional<long> BlockWriteAddress(const QByteArray& frame) {
  const std::optional<BlockAnswer> block = ParseBlockFrame(frame);
  if (!block) return std::nullopt;
  return block->Address;
}

bool IsExpectedBlock(const LinkState& link, const BlockAnswer& block) {
  // A well-formed answer for another address or length fails here, so StoreReadBlock copies
  // nothing for it.
  return block.Address == link.CommAddr && block.Length == link.ReadBlockLen;
}

bool StoreReadBlock(const BlockAnswer& block, const LinkState& link, CommImage& image) {
  if (!IsExpectedBlock(link, block)) return false;
  // The range is checked before SetBytes, so a CommAddr outside the image returns false rather
  // than throwing.
  if (link.CommAddr < 0 || link.CommAddr + link.ReadBlockLen > CommImage::Size) return false;
  image.SetBytes(static_cast<int>(link.CommAddr), block.Data);
  return true;
}

bool IsTextEqual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseSensitive) == 0; }

bool CheckRadioIdent(const LinkState& link, int16_t bandVariant, const BuiltInMessages& messages,
                     int langIndex, Notifier& notifier) {
  const QString crlf = QStringLiteral("\r\n");
  bool result = true;
  // The model and version checks exclude each other: a wrong model suppresses the version message,
  // so at most one of the two is shown.
  if (!IsTextEqual(link.RadioModelText, link.ModelName)) {
    notifier.Show(InLang(messages.ModelWrongText, langIndex) + crlf + QStringLiteral("PC is ") + link.ModelName +
                      crlf + QStringLiteral("Radio is ") + link.RadioModelText,
                  QString(), Notifier::Icon::None, Notifier::Buttons::Ok);
    result = false;
  } else if (!IsTextEqual(link.RadioVersionText, link.RadioVersion)) {
    notifier.Show(InLang(messages.VersionWrongText, langIndex) + crlf + QStringLiteral("PC is ") +
                      link.RadioVersion + crlf + QStringLiteral("Radio is ") + link.RadioVersionText,
                  QString(), Notifier::Icon::None, Notifier::Buttons::Ok);
    result = false;
  }
  const bool write = link.CommOperation == CommOpWrite;
  // The band is compared only for writes, regardless of the model result, so a write can show two
  // messages.
  if (write && link.RadioBand != bandVariant) {
    notifier.Show(InLang(messages.BandWrongText, langIndex), QString(), Notifier::Icon::Exclamation,
                  Notifier::Buttons::Ok);
    result = false;
  }
  // Kill and stun are checked only for a write that passed everything before. Killed is checked
  // first, so a radio that is both killed and stunned shows one message.
  if (result && write) {
    if (link.RadioKilled != 0) {
      notifier.Show(InLang(messages.RadioKilledText, langIndex), QString(), Notifier::Icon::None,
                    Notifier::Buttons::Ok);
      result = false;
    } else if (link.RadioStunned != 0) {
      notifier.Show(InLang(messages.RadioStunnedText, langIndex), QString(), Notifier::Icon::None,
                    Notifier::Buttons::Ok);
      result = false;
    }
  }
  return result;
}
