// Every field that shares its byte of the image with others travels as its control shows it: a
// check box shows any value but 0 ticked and sends 1, a list shows a value outside it as its first
// item and sends that item, and no field reaches a neighbour's bits.

#include "coder_fixture.h"
#include "app/channel_tables.h"
#include "app/config_defaults.h"
#include "radiolink/comm_data.h"
#include "support/random_config.h"

#include <functional>

namespace {

using Field = std::function<int16_t&(ConfigData&)>;

Field Option(int16_t OptionData::*field) {
  return [field](ConfigData& c) -> int16_t& { return c.RadioData.SettingsPart.OptionData.*field; };
}
Field BandSet(std::size_t set, int16_t HyperSet::*field) {
  return [set, field](ConfigData& c) -> int16_t& { return c.RadioData.HyperSets[set].*field; };
}
Field NormalChannel(int16_t FreData::*field) {
  return [field](ConfigData& c) -> int16_t& { return c.NormalChannels[0].*field; };
}
Field BandSetChannel(int16_t FreData::*field) {
  return [field](ConfigData& c) -> int16_t& { return c.RadioData.HyperSets[1].HyperCH[2].*field; };
}

constexpr int CheckBox = 0;

struct PackedCase {
  const char* name;
  Field field;
  int items;  // the items of the field's list; CheckBox for a check box
};

// What the field's control shows for a value, and so what the radio must receive.
int16_t Shown(int16_t value, int items) {
  if (items == CheckBox) return value != 0 ? 1 : 0;
  return value >= 0 && value < items ? value : 0;
}

// The first address where two images differ, -1 when they are the same.
int FirstDifference(const CommImage& a, const CommImage& b) {
  for (int address = 0; address < CommImage::Size; ++address) {
    if (a.Byte(address) != b.Byte(address)) return address;
  }
  return -1;
}

class PackedFields : public CoderTest {
 protected:
  PackedFields() {
    NumberTables(base);
    InitRadioData(base);
    AddFirstChannel(base);
  }
  CommImage Encode(const ConfigData& config) {
    ConfigData copy = config;
    CommImage out;
    InitCommData(out);
    EXPECT_TRUE(SetAllCommData(out, copy, AreaSwitches{true, true}, ctx)) << note.Texts().join(", ").toStdString();
    return out;
  }
  ConfigData Decode(const CommImage& in) {
    ConfigData config;
    NumberTables(config);
    GetAllCommData(in, config, AreaSwitches{true, true}, codec);
    return config;
  }
  ConfigData base;
};

TEST_F(PackedFields, EachTravelsAsItsControlShowsIt) {
  std::vector<PackedCase> cases = {
      // Function options, bytes 656 and 657.
      {"options display detail", Option(&OptionData::DisplaySubMode), 2},
      {"options key lock", Option(&OptionData::KeyLock), CheckBox},
      {"options memory-clear lock", Option(&OptionData::ClearMemoryLock), CheckBox},
      {"options microphone lock", Option(&OptionData::MicLock), CheckBox},
      {"options setup lock", Option(&OptionData::SetupLock), CheckBox},
      {"options transmit spreading", Option(&OptionData::TXSpread), CheckBox},
      {"options ARTS alarm", Option(&OptionData::ARTSAlarm), 2},
      {"options clock shift", Option(&OptionData::CLKShift), 2},
      {"options AM", Option(&OptionData::AMOption), CheckBox},
      {"options right band key", Option(&OptionData::RightBandKey), 2},
      {"options beep", Option(&OptionData::Beep), CheckBox},
      {"options tail elimination", Option(&OptionData::TailElimNoSig), CheckBox},
      {"options squelch key", Option(&OptionData::SQLKeyFun), 2},
      // A normal channel's flag nibble and slot bytes 9, 10, 11 and 16 (with the DCS codes'
      // bit 8 in byte 9).
      {"channel scan skip", NormalChannel(&FreData::ScanSkip), 3},
      {"channel transmit inhibit", NormalChannel(&FreData::TxInhibit), CheckBox},
      {"channel reverse", NormalChannel(&FreData::Reverse), CheckBox},
      {"channel bandwidth", NormalChannel(&FreData::WideNarrow), 3},
      {"channel encode DCS inverted", NormalChannel(&FreData::En_CDCSS_Inv), CheckBox},
      {"channel decode DCS inverted", NormalChannel(&FreData::De_CDCSS_Inv), CheckBox},
      {"channel encode DCS code", NormalChannel(&FreData::En_CDCSS), 512},
      {"channel decode DCS code", NormalChannel(&FreData::De_CDCSS), 512},
      {"channel offset direction", NormalChannel(&FreData::OffsetDir), 3},
      {"channel power", NormalChannel(&FreData::Power), 4},
      {"channel modulation", NormalChannel(&FreData::AMMode), 2},
      {"channel AM auto", NormalChannel(&FreData::AMAuto), CheckBox},
      {"channel compander", NormalChannel(&FreData::Compander), CheckBox},
      {"channel talkaround", NormalChannel(&FreData::Talkaround), CheckBox},
      {"channel encode tone type", NormalChannel(&FreData::En_CTC_Type), 3},
      {"channel decode tone type", NormalChannel(&FreData::De_CTC_Type), 3},
      {"channel DTMF code memory", NormalChannel(&FreData::DTMFCodeNo), 16},
      {"channel busy lock", NormalChannel(&FreData::BusyLock), 3},
      {"channel PTT ID", NormalChannel(&FreData::PTTID), 4},
      {"band-memory channel compander", BandSetChannel(&FreData::Compander), CheckBox},
      {"band-memory channel power", BandSetChannel(&FreData::Power), 4},
  };
  // Both band-memory sets, bytes b + 13 and b + 14.
  for (std::size_t set : {0u, 1u}) {
    const struct {
      const char* name;
      int16_t HyperSet::*word;
      int items;
    } words[] = {{"band-memory set VFO track", &HyperSet::VFOTrack, CheckBox},
                 {"band-memory set auto save", &HyperSet::HyperAutoSave, CheckBox},
                 {"band-memory set repeater split", &HyperSet::AutoRepeaterSplit, CheckBox},
                 {"band-memory set AM auto", &HyperSet::AMAuto, CheckBox},
                 {"band-memory set main side", &HyperSet::MainSide, 2},
                 {"band-memory set VFO band edge", &HyperSet::VFOBandEdge, CheckBox},
                 {"band-memory set VFO or channel", &HyperSet::VFOCHSelect, 2},
                 {"band-memory set TV on", &HyperSet::TvOpen, CheckBox},
                 {"band-memory set TV background", &HyperSet::TvBackground, CheckBox},
                 {"band-memory set TV priority", &HyperSet::TvPriority, CheckBox},
                 {"band-memory set TV function", &HyperSet::TvFunction, CheckBox}};
    for (const auto& w : words) cases.push_back({w.name, BandSet(set, w.word), w.items});
  }

  for (const int16_t value : {int16_t{2}, int16_t{3}, int16_t{255}, int16_t{-1}, int16_t{600}}) {
    for (std::size_t k = 0; k < cases.size(); ++k) {
      const PackedCase& c = cases[k];
      SCOPED_TRACE(testing::Message() << c.name << " (case " << k << ") = " << value);
      const int16_t shown = Shown(value, c.items);
      ConfigData sent = base;
      c.field(sent) = value;
      ConfigData asShown = base;
      c.field(asShown) = shown;
      // The whole image is the one the shown value gives: no neighbour changes.
      EXPECT_EQ(FirstDifference(Encode(sent), Encode(asShown)), -1);
      ConfigData back = Decode(Encode(sent));
      EXPECT_EQ(c.field(back), shown);
    }
  }
}

}  // namespace
