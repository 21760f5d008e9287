/*
 * Lists the packed channel fields and checks that a place showing a channel shows each stored
 * value as the radio would receive it. SentValue writes a channel into a freshly initialised comm
 * image as normal slot 0, with a Windows-1252 codec and default band rules, then reads the image
 * back. ExpectEachShownAsSent compares the shown text of the stored channel with that of the
 * channel carrying the sent value, for every field and every value in PackedStoredValues.
 */
#include "support/packed_channel_fields.h"

#include "app/band_rules.h"
#include "app/legacy_codec.h"
#include "radiolink/comm_image.h"
#include "radiolink/image_channels.h"
#include "radiolink/image_coding.h"
#include "support/fake_notifier.h"

#include <gtest/gtest.h>

#include <memory>

const std::vector<PackedChannelField>& PackedChannelFields() {
  static const std::vector<PackedChannelField> fields = {
      {"scan skip", &FreData::ScanSkip},
      {"transmit inhibit", &FreData::TxInhibit},
      {"reverse", &FreData::Reverse},
      {"bandwidth", &FreData::WideNarrow},
      {"encode DCS inverted", &FreData::En_CDCSS_Inv},
      {"decode DCS inverted", &FreData::De_CDCSS_Inv},
      {"encode DCS code", &FreData::En_CDCSS},
      {"decode DCS code", &FreData::De_CDCSS},
      {"offset direction", &FreData::OffsetDir},
      {"power", &FreData::Power},
      {"modulation", &FreData::AMMode},
      {"AM auto", &FreData::AMAuto},
      {"compander", &FreData::Compander},
      {"talkaround", &FreData::Talkaround},
      {"encode tone type", &FreData::En_CTC_Type},
      {"decode tone type", &FreData::De_CTC_Type},
      {"DTMF code memory", &FreData::DTMFCodeNo},
      {"busy lock", &FreData::BusyLock},
      {"PTT ID", &FreData::PTTID},
  };
  return fields;
}

// A + offset (direction 2), DTMF signalling and tone type 2 with a DCS code on both decode and
// encode make the packed fields appear wherever a channel is shown.
FreData ShowingChannel(int16_t number) {
  FreData ch;
  ch.CHNo = number;
  ch.CHUsed = 1;
  ch.RxFre.SetAscii(QStringLiteral("043512500"));
  ch.OffsetFre.SetAscii(QStringLiteral("000500000"));
  ch.OffsetDir = 2;
  ch.CHName.SetBytes("CH");
  ch.OptSig = 1;
  ch.DTMFCodeNo = 4;
  ch.De_CTC_Type = 2;
  ch.De_CDCSS = 83;
  ch.En_CTC_Type = 2;
  ch.En_CDCSS = 19;
  return ch;
}

int16_t SentValue(const FreData& channel, int16_t FreData::*field) {
  BandRules bands;
  const LegacyCodec codec{LegacyCodec::Page::Windows1252};
  FakeNotifier note;
  const ImageCodingContext ctx{bands, codec, note};
  CommImage image;
  InitCommData(image);
  FreData written = channel;
  SetChannelCommData(image, 0, written, ctx);
  // Fresh objects, so the result holds what SetFrequencyByCommData reads from the image rather
  // than the stored channel.
  auto radio = std::make_unique<RadioData>();
  auto channels = std::make_unique<NormalChannelArray>();
  SetFrequencyByCommData(image, *radio, *channels);
  return (*channels)[0].*field;
}

void ExpectEachShownAsSent(int16_t number, const std::function<std::string(const FreData&)>& shown) {
  for (const PackedChannelField& field : PackedChannelFields()) {
    for (const int16_t value : PackedStoredValues) {
      // Each case starts from a fresh ShowingChannel, so a value set for one field never carries
      // into the next.
      FreData stored = ShowingChannel(number);
      stored.*field.Field = value;
      EXPECT_EQ(shown(stored), shown(WithSentValue(stored, field.Field))) << field.Name << " = " << value;
    }
  }
}
