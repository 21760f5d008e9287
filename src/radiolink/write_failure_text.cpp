/*
 * Builds the localized lines that a failed or doubtful write shows. Each line names a block by its
 * hexadecimal address and, when the address falls inside the channel slots or the band-memory
 * channels of ImageMap, also by the channel as the grid labels it. The private helpers turn an
 * address into its text, its channel caption, and the name and place forms that fit into the
 * LangTexts strings. The public functions fill those strings. TestDataLine folds the fate of each
 * test-data block into address ranges. The last three functions build the end boxes and the retry
 * question from such lines.
 */
#include "radiolink/write_failure_text.h"

#include "app/band_rules.h"
#include "app/lang_texts.h"
#include "radiolink/image_map.h"
#include "app/channel_tables.h"
#include "app/config_data.h"
#include "app/link_state.h"

#include <QStringList>

#include <utility>

namespace {
// Pads to at least four upper-case hex digits, so 0x2af0 gives "0x2AF0" and 0x100 gives "0x0100".
// A wider address keeps all its digits because rightJustified does not truncate by default.
QString AddressText(long address) {
  return QStringLiteral("0x") + QString::number(address, 16).toUpper().rightJustified(4, u'0');
}

// The channel a block belongs to as the grid labels its row; empty for a block of no channel.
QString ChannelOfBlock(const LangTexts& lang, const BandRules& bands, long address) {
  using namespace ImageMap;
  // The channel slots lie back to back from ChannelSlots, with ChannelSlotSize bytes each and
  // FlaggedSlotCount of them. Any address inside a slot maps to that slot, not only the slot's
  // first byte.
  if (address >= ChannelSlots && address < ChannelSlots + ChannelSlotSize * FlaggedSlotCount) {
    // Integer division finds the slot: an address two and a half slot sizes past ChannelSlots
    // falls in slot 2, which is shown as channel 3.
    const long slot = (address - ChannelSlots) / ChannelSlotSize;
    // Slots below FirstLimitSlot are numbered channels shown 1-based. The remaining slots are
    // limit channels, labelled by LimitChannelLabel with their index counted from FirstLimitSlot.
    return slot < FirstLimitSlot ? lang.GetLangText(WriteFailureTexts::Channel).arg(slot + 1)
                                 : lang.GetLangText(WriteFailureTexts::LimitChannel)
                                       .arg(LimitChannelLabel(static_cast<int>(slot - FirstLimitSlot)));
  }
  // The band-memory channels are HyperSetCount sets of HyperChannelCount slots each, laid out one
  // set after another.
  if (address >= HyperChannels && address < HyperChannels + ChannelSlotSize * HyperSetCount * HyperChannelCount) {
    // k counts slots from HyperChannels. k / HyperChannelCount + 1 gives the band memory and k %
    // HyperChannelCount + 1 gives the channel within it. With a channel count of 8, k = 10 names
    // memory 2, channel 3.
    const long k = (address - HyperChannels) / ChannelSlotSize;
    return lang.GetLangText(WriteFailureTexts::BandMemoryChannel)
        .arg(QString::number(k / HyperChannelCount + 1), bands.HyperBandCaption(static_cast<int>(k % HyperChannelCount) + 1));
  }
  // An address outside both regions has no channel, and the callers below test for this with
  // isEmpty().
  return QString();
}

// A block line: plainText with the address, or channelText with the address and the channel of a
// block of a channel.
QString BlockLine(const LangTexts& lang, const BandRules& bands, long address, int16_t plainText, int16_t channelText) {
  const QString channel = ChannelOfBlock(lang, bands, address);
  // With no channel, plainText carries the address alone; otherwise channelText carries the
  // address and the channel.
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
  // The place text is chosen by whether the name ends with a channel, so the spacing before the
  // place word matches the name that BlockName builds.
  const bool named = !ChannelOfBlock(lang, bands, address).isEmpty();
  return lang.GetLangText(named ? WriteFailureTexts::NamedPlace : WriteFailureTexts::AddressPlace)
      .arg(BlockName(lang, bands, address));
}
// The first address of a range: bare when the range lies in one channel (the last names it).
QString RangeStart(const LangTexts& lang, const BandRules& bands, long from, long to) {
  const QString channel = ChannelOfBlock(lang, bands, from);
  // When both ends lie in the same channel, or both lie in none, the start is left bare so the
  // channel is named once, by the end's place. Otherwise the start carries its own channel.
  return channel == ChannelOfBlock(lang, bands, to) ? AddressText(from) : BlockName(lang, bands, from);
}
}  // namespace

QString UnconfirmedBlockLine(const LangTexts& lang, const BandRules& bands, long address) {
  return BlockLine(lang, bands, address, WriteFailureTexts::Block, WriteFailureTexts::ChannelBlock);
}

QString PortLostBlockLine(const LangTexts& lang, const BandRules& bands, long address) {
  return BlockLine(lang, bands, address, WriteFailureTexts::PortLostBlock, WriteFailureTexts::PortLostChannelBlock);
}

namespace {
QString NamedRangeLine(int16_t text, const LangTexts& lang, const BandRules& bands, long block, long named, long from, long to) {
  // Fills %1 with the place of the block sent, %2 with the address the answer named, %3 with the
  // range start and %4 with the place of the range end.
  return lang.GetLangText(text).arg(BlockPlace(lang, bands, block), BlockName(lang, bands, named), RangeStart(lang, bands, from, to),
                                    BlockPlace(lang, bands, to));
}
}  // namespace

QString MisplacedBlockLine(const LangTexts& lang, const BandRules& bands, long block, long named, long from, long to) {
  return NamedRangeLine(WriteFailureTexts::MisplacedAnswer, lang, bands, block, named, from, to);
}

QString MaybeMisplacedBlockLine(const LangTexts& lang, const BandRules& bands, long block, long named, long from, long to) {
  return NamedRangeLine(WriteFailureTexts::MaybeMisplacedAnswer, lang, bands, block, named, from, to);
}

QString BrokenAnswerLine(const LangTexts& lang, const BandRules& bands, long block, long address) {
  // A negative address means the answer's head named no address, so only the block sent is named.
  if (address < 0) return lang.GetLangText(WriteFailureTexts::BrokenAnswer).arg(BlockPlace(lang, bands, block));
  return lang.GetLangText(WriteFailureTexts::BrokenAnswerNamed)
      .arg(BlockPlace(lang, bands, block), BlockName(lang, bands, address), BlockPlace(lang, bands, address));
}

QString MisplacedTestDataLine(const LangTexts& lang, long address, long length) {
  // The range ends at its last byte: address 0x0100 with length 16 gives 0x0100 to 0x010F.
  return lang.GetLangText(WriteFailureTexts::MisplacedTestData).arg(AddressText(address), AddressText(address + length - 1));
}

QString UnmatchedRetryQuestion(const LangTexts& lang, const BandRules& bands, long block) {
  return lang.GetLangText(WriteFailureTexts::UnmatchedRetry).arg(BlockPlace(lang, bands, block));
}

QString TestDataLine(const LangTexts& lang, const std::array<TestBlockFate, TestBlockCount>& fates) {
  constexpr int16_t TextTestDataNotWritten = 2010;
  // The blocks of one fate as a range of addresses (both blocks, or one).
  const auto range = [&](auto is) -> std::pair<long, long> {
    // Both values stay -1 when no block has the fate, and the tests below rely on that.
    long first = -1;
    long last = -1;
    for (std::size_t i = 0; i < fates.size(); ++i) {
      if (!is(fates[i])) continue;
      // first is the start of the first matching block. last is the byte before the block that
      // follows the last matching one.
      if (first < 0) first = TestBlockAt(i);
      last = TestBlockAt(i + 1) - 1;
    }
    return {first, last};
  };
  const auto written = range([](TestBlockFate f) { return f == TestBlockFate::Written; });
  // NotSent and NotWritten share a range because in both cases the radio keeps bytes other than
  // the ones sent.
  const auto notWritten = range([](TestBlockFate f) { return f == TestBlockFate::NotSent || f == TestBlockFate::NotWritten; });
  const auto maybe = range([](TestBlockFate f) { return f == TestBlockFate::Sent; });
  // There is nothing to report when no block is unwritten or in doubt, which includes the case
  // where every block was written.
  if (notWritten.first < 0 && maybe.first < 0) return QString();
  // With no block in doubt, one line says either that nothing was written or which range was
  // written and which was not.
  if (maybe.first < 0) {
    if (written.first < 0) return lang.GetLangText(TextTestDataNotWritten);
    return lang.GetLangText(WriteFailureTexts::TestDataPartly)
        .arg(AddressText(written.first), AddressText(written.second), AddressText(notWritten.first),
             AddressText(notWritten.second));
  }
  // With a block in doubt, each known fate gets its own line and the doubtful range comes last.
  QStringList lines;
  if (written.first >= 0) {
    lines << lang.GetLangText(WriteFailureTexts::TestDataWritten).arg(AddressText(written.first), AddressText(written.second));
  }
  if (notWritten.first >= 0) {
    lines << lang.GetLangText(WriteFailureTexts::TestDataNotWritten)
                 .arg(AddressText(notWritten.first), AddressText(notWritten.second));
  }
  lines << lang.GetLangText(WriteFailureTexts::TestDataMaybe).arg(AddressText(maybe.first), AddressText(maybe.second));
  // The lines are joined by "\r\n" for the success box; FailedTransferText turns each "\r\n" into
  // "\n".
  return lines.join(QStringLiteral("\r\n"));
}

QString CheckDiffersLine(const LangTexts& lang, const BandRules& bands, long address) {
  return lang.GetLangText(WriteFailureTexts::CheckDiffers).arg(BlockPlace(lang, bands, address));
}

QString CheckStoppedLine(const LangTexts& lang, const BandRules& bands, long address) {
  return lang.GetLangText(WriteFailureTexts::CheckStopped).arg(BlockPlace(lang, bands, address));
}

QString CheckCutLine(const LangTexts& lang, const BandRules& bands, long address) {
  return lang.GetLangText(WriteFailureTexts::CheckCut).arg(BlockPlace(lang, bands, address));
}

QString FailedTransferText(const LangTexts& lang, int16_t operation, const QStringList& lines) {
  using namespace TransferTexts;
  // Any operation other than read or write, such as reading the embedded information, opens with
  // InfoFailed.
  const int16_t first = operation == CommOpRead ? ReadFailed : operation == CommOpWrite ? WriteFailed : InfoFailed;
  QStringList text{lang.GetLangText(first)};
  for (const QString& line : lines) {
    // (Test data lines are joined by "\r\n" for the success box; this box joins by "\n".)
    if (!line.isEmpty()) text << QString(line).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  }
  return text.join(QLatin1Char('\n'));
}

QString WrittenText(const LangTexts& lang, const QString& testData, const QString& misplacedTestData) {
  QString text = lang.GetLangText(TransferTexts::WriteDone);
  // Each extra part starts on a new "\r\n" line, and an empty part adds nothing.
  if (!testData.isEmpty()) text += QStringLiteral("\r\n") + testData;
  if (!misplacedTestData.isEmpty()) {
    // Bare "\n" breaks in the misplaced-data lines become "\r\n" so the whole box uses one kind of
    // line break.
    text += QStringLiteral("\r\n") + QString(misplacedTestData).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  }
  return text;
}

QString RetryQuestionText(const LangTexts& lang, const QString& question) {
  return question.isEmpty() ? lang.GetLangText(TransferTexts::RetryQuestion) : question;
}
