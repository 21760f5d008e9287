// A whole configuration through the image and back.

#include "coder_fixture.h"
#include "app/config_defaults.h"
#include "radiolink/comm_data.h"
#include "app/link_state.h"
#include "app/comm_book_sort.h"
#include "support/field_variety.h"
#include "support/random_config.h"

#include <vector>

namespace {

class RoundTrip : public CoderTest {
 protected:
  // Encodes config into a freshly filled image; false when an encoder failed.
  bool Encode(ConfigData config, CommImage& out, const AreaSwitches& switches) {
    InitCommData(out);
    return SetAllCommData(out, config, switches, ctx);
  }
  ConfigData Decode(const CommImage& in, const AreaSwitches& switches) {
    ConfigData config;
    NumberTables(config);
    GetAllCommData(in, config, switches, codec);
    return config;
  }
  // The encoders sort the book first, so what comes back is the sorted book.
  void ExpectRoundTrip(ConfigData original, const AreaSwitches& switches) {
    SortCommBook(original);
    CommImage first;
    ASSERT_TRUE(Encode(original, first, switches)) << note.Texts().join(", ").toStdString();
    const ConfigData back = Decode(first, switches);
    // The write sorts the communication book; the radio gives it back in that order.
    ConfigData sorted = original;
    SortCommBook(sorted);
    EXPECT_EQ(back.RadioData, sorted.RadioData);
    EXPECT_EQ(back.NormalChannels, original.NormalChannels);
    // Decoded and encoded again, the image keeps every byte.
    CommImage second;
    ASSERT_TRUE(Encode(back, second, switches));
    for (int a = 0; a < CommImage::Size; ++a) {
      ASSERT_EQ(second.Byte(a), first.Byte(a)) << "address " << a;
    }
  }
};

TEST_F(RoundTrip, DefaultsComeBackInTheRadiosForms) {
  ConfigData defaults;
  NumberTables(defaults);
  InitRadioData(defaults);
  const AreaSwitches both{true, true};
  CommImage image;
  ASSERT_TRUE(Encode(defaults, image, both)) << note.Texts().join(", ").toStdString();
  // The defaults come back in the radio's text forms; from there on the trip changes nothing.
  const ConfigData back = Decode(image, both);
  EXPECT_EQ(back.RadioData.SettingsPart.OptionData.LongPressTime, defaults.RadioData.SettingsPart.OptionData.LongPressTime);
  EXPECT_EQ(back.RadioData.HyperSets[0].HyperCH[0].RxFre, defaults.RadioData.HyperSets[0].HyperCH[0].RxFre);
  ExpectRoundTrip(back, both);
}

// The seeds of the random round trip.
constexpr uint32_t kFirstSeed = 1;
constexpr uint32_t kLastSeed = 60;

// The two configurations that hold every field at the low and at the high end of its range.
std::vector<ConfigData> ConfigurationsAtTheEnds() {
  return {RandomConfig::AtEnd(RandomConfig::End::Lowest).Make(true),
          RandomConfig::AtEnd(RandomConfig::End::Highest).Make(true)};
}

TEST_F(RoundTrip, RandomConfigurationsComeBackUnchanged) {
  for (uint32_t seed = kFirstSeed; seed <= kLastSeed; ++seed) {
    SCOPED_TRACE(seed);
    RandomConfig gen(seed);
    ExpectRoundTrip(gen.Make(true), AreaSwitches{true, true});
    if (HasFatalFailure()) return;
  }
}

TEST_F(RoundTrip, ConfigurationsAtBothEndsOfEveryRangeComeBackUnchanged) {
  const std::vector<ConfigData> ends = ConfigurationsAtTheEnds();
  for (std::size_t i = 0; i < ends.size(); ++i) {
    SCOPED_TRACE(i == 0 ? "lowest" : "highest");
    ExpectRoundTrip(ends[i], AreaSwitches{true, true});
    if (HasFatalFailure()) return;
  }
}

// The round trips above see a field put in the wrong place only when their configurations take it
// off its default and give it two values at least: every field of two values both. Whatever the
// seeds give, the two configurations at the ends do that for every field the image carries. The
// fields it does not carry, or that every configuration holds alike, are named here.
TEST_F(RoundTrip, TheConfigurationsAtTheEndsVaryEveryFieldTheImageCarries) {
  ConfigData defaults;
  NumberTables(defaults);
  InitRadioData(defaults);
  const RadioData& d = defaults.RadioData;
  const auto at = [&d](const auto& field) { return FieldVariety<RadioData>::OffsetOf(d, field); };
  std::vector<std::size_t> alike = {
      at(d.BandVariant),  // the program's, not the radio's
      at(d.SettingsPart.DtmfData.ANI), at(d.SettingsPart.DtmfData.PTTIDMode)};
  const FiveToneData& five = d.SettingsPart.FiveToneData;
  for (const FiveToneCode* code : {&five.PTTIDBegin, &five.PTTIDEnd}) {
    for (const std::size_t field : {at(code->EmptyFlag), at(code->Byte2), at(code->Name)}) alike.push_back(field);
  }
  for (const FiveToneCode& code : five.CallList) alike.push_back(at(code.Byte2));
  // Numbered as the program numbers them; the book is sorted by the write.
  for (const CommBookEntry& e : d.CommBook) alike.push_back(at(e.BookNo));
  for (const FreData& ch : d.LimitChannels) alike.push_back(at(ch.CHNo));
  for (const HyperSet& set : d.HyperSets) {
    // Band-memory channels are always in use and scanned.
    for (const FreData& ch : set.HyperCH) {
      for (const std::size_t field : {at(ch.CHNo), at(ch.CHUsed), at(ch.ScanSkip)}) alike.push_back(field);
    }
  }
  for (const TvEntry& e : d.TvList) alike.push_back(at(e.TvNo));

  FieldVariety<RadioData> settings(d);
  FieldVariety<FreData> channels(FreData{});
  for (const ConfigData& config : ConfigurationsAtTheEnds()) {
    settings.Add(config.RadioData);
    for (int i = 0; i < config.RadioData.NormalCHCount; ++i) channels.Add(config.NormalChannels[static_cast<std::size_t>(i)]);
  }
  EXPECT_TRUE(settings.Varied(alike));
  // A normal channel the image carries is in use.
  const FreData blank;
  const std::size_t used = FieldVariety<FreData>::OffsetOf(blank, blank.CHUsed);
  EXPECT_TRUE(channels.Varied({used}));

  // With the seeds' configurations, any two fields differ in one configuration at least, so a
  // coder that takes one field for another fails the round trip.
  for (uint32_t seed = kFirstSeed; seed <= kLastSeed; ++seed) {
    const ConfigData config = RandomConfig(seed).Make(true);
    settings.Add(config.RadioData);
    for (int i = 0; i < config.RadioData.NormalCHCount; ++i) channels.Add(config.NormalChannels[static_cast<std::size_t>(i)]);
  }
  EXPECT_TRUE(settings.ToldApart(alike));
  EXPECT_TRUE(channels.ToldApart({used}));
}

// Whatever a radio held, the first write sends what a read gives back: from then on reading and
// writing again change no byte.
TEST_F(RoundTrip, AfterOneWriteReadAndWriteAreAFixedPoint) {
  const AreaSwitches both{true, true};
  for (const uint8_t fill : {uint8_t{0xFF}, uint8_t{0x00}}) {
    SCOPED_TRACE(testing::Message() << "memory of " << int(fill));
    CommImage radio;
    radio.Data().fill(fill);
    ConfigData config;
    NumberTables(config);
    InitRadioData(config);
    GetAllCommData(radio, config, both, codec);
    CommImage first;
    ASSERT_TRUE(Encode(config, first, both)) << note.Texts().join(", ").toStdString();
    const ConfigData back = Decode(first, both);
    CommImage second;
    ASSERT_TRUE(Encode(back, second, both));
    for (int a = 0; a < CommImage::Size; ++a) {
      ASSERT_EQ(second.Byte(a), first.Byte(a)) << "address " << a;
    }
  }
}

TEST_F(RoundTrip, ScanSwitchOffSendsZerosAndKeepsTheScanSettings) {
  RandomConfig gen(7);
  ConfigData config = gen.Make(true);
  const AreaSwitches off{false, true};
  CommImage image;
  ASSERT_TRUE(Encode(config, image, off));
  EXPECT_EQ(image.Bytes(944, 14), QByteArray(14, '\0'));
  ConfigData back;
  NumberTables(back);
  back.RadioData.SettingsPart.ScanData.ScanMode = 9;
  GetAllCommData(image, back, off, codec);
  EXPECT_EQ(back.RadioData.SettingsPart.ScanData.ScanMode, 9);
}

TEST_F(RoundTrip, FailingFrequencyEncoderStopsBeforeTheOptions) {
  RandomConfig gen(3);
  ConfigData config = gen.Make(true);
  config.RadioData.LimitChannels[0].CHUsed = 1;
  config.RadioData.LimitChannels[0].FreStep = 999;
  config.RadioData.SettingsPart.OptionData.TOT = 77;
  config.RadioData.CommBook[0].CallID.SetBytes("99999");
  config.RadioData.CommBook[1].CallID.SetBytes("11111");
  const auto book = config.RadioData.CommBook;
  CommImage image;
  InitCommData(image);
  EXPECT_FALSE(SetAllCommData(image, config, AreaSwitches{}, ctx));
  EXPECT_EQ(note.Texts(), QStringList{"SetCommDataByFrequencyError"});
  EXPECT_EQ(image.Byte(650), 0);
  EXPECT_EQ(config.RadioData.CommBook, book);  // the book encoder never ran: nothing sorted
}

TEST_F(RoundTrip, FailingOptionEncoderStopsBeforeFiveTone) {
  RandomConfig gen(4);
  ConfigData config = gen.Make(true);
  config.RadioData.SettingsPart.OptionData.TOT = 999;
  config.RadioData.SettingsPart.FiveToneData.Byte0 = 0x55;
  CommImage image;
  EXPECT_FALSE(Encode(config, image, AreaSwitches{}));
  EXPECT_EQ(note.Texts(), QStringList{"SetCommDataByOptionError"});
  EXPECT_EQ(image.Byte(800), 0);
}

TEST_F(RoundTrip, BandVariantFollowsTheRadio) {
  LinkState link;
  link.RadioBand = 1;
  ConfigData config;
  SetBandByRadio(link, config, bands);
  BandRules variant1;
  variant1.SetBandLimits(1);
  EXPECT_EQ(config.BandVariant, 1);
  EXPECT_EQ(bands.RxBandLow, variant1.RxBandLow);
  EXPECT_EQ(bands.TxBandHigh, variant1.TxBandHigh);
}

}  // namespace
