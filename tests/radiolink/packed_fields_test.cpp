// Every field that shares its byte of the image with others travels as its control shows it: a
// check box shows any value but 0 ticked and sends 1, a list shows a value outside it as its first
// item and sends that item, and no field reaches a neighbour's bits. Each also sits at the bit the
// layout gives it, so two fields of one byte cannot change places in the writer and the reader
// together.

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
  // Where the layout puts the field's lowest bit: its byte and the bit in it.
  int address;
  int bit;
};

// The slots of the first normal channel (number 1) and of set 2's hyper band 3, which the base
// configuration holds.
constexpr int Slot0 = 8192;
constexpr int Set2Band3 = 1344 + 32 * 8;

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
      {"options display detail", Option(&OptionData::DisplaySubMode), 2, 656, 7},
      {"options key lock", Option(&OptionData::KeyLock), CheckBox, 656, 5},
      {"options memory-clear lock", Option(&OptionData::ClearMemoryLock), CheckBox, 656, 3},
      {"options microphone lock", Option(&OptionData::MicLock), CheckBox, 656, 2},
      {"options setup lock", Option(&OptionData::SetupLock), CheckBox, 656, 1},
      {"options transmit spreading", Option(&OptionData::TXSpread), CheckBox, 656, 0},
      {"options ARTS alarm", Option(&OptionData::ARTSAlarm), 2, 657, 7},
      {"options clock shift", Option(&OptionData::CLKShift), 2, 657, 5},
      {"options AM", Option(&OptionData::AMOption), CheckBox, 657, 4},
      {"options right band key", Option(&OptionData::RightBandKey), 2, 657, 3},
      {"options beep", Option(&OptionData::Beep), CheckBox, 657, 2},
      {"options tail elimination", Option(&OptionData::TailElimNoSig), CheckBox, 657, 1},
      {"options squelch key", Option(&OptionData::SQLKeyFun), 2, 657, 0},
      // A normal channel's flag nibble and slot bytes 9, 10, 11 and 16 (with the DCS codes'
      // bit 8 in byte 9).
      {"channel scan skip", NormalChannel(&FreData::ScanSkip), 3, 256, 0},
      {"channel transmit inhibit", NormalChannel(&FreData::TxInhibit), CheckBox, Slot0 + 9, 0},
      {"channel reverse", NormalChannel(&FreData::Reverse), CheckBox, Slot0 + 9, 1},
      {"channel bandwidth", NormalChannel(&FreData::WideNarrow), 3, Slot0 + 9, 2},
      {"channel encode DCS inverted", NormalChannel(&FreData::En_CDCSS_Inv), CheckBox, Slot0 + 9, 4},
      {"channel decode DCS inverted", NormalChannel(&FreData::De_CDCSS_Inv), CheckBox, Slot0 + 9, 5},
      {"channel encode DCS code", NormalChannel(&FreData::En_CDCSS), 512, Slot0 + 14, 0},
      {"channel decode DCS code", NormalChannel(&FreData::De_CDCSS), 512, Slot0 + 15, 0},
      {"channel offset direction", NormalChannel(&FreData::OffsetDir), 3, Slot0 + 10, 0},
      {"channel power", NormalChannel(&FreData::Power), 4, Slot0 + 10, 2},
      {"channel modulation", NormalChannel(&FreData::AMMode), 2, Slot0 + 10, 4},
      {"channel AM auto", NormalChannel(&FreData::AMAuto), CheckBox, Slot0 + 10, 5},
      {"channel compander", NormalChannel(&FreData::Compander), CheckBox, Slot0 + 10, 6},
      {"channel talkaround", NormalChannel(&FreData::Talkaround), CheckBox, Slot0 + 10, 7},
      {"channel encode tone type", NormalChannel(&FreData::En_CTC_Type), 3, Slot0 + 11, 0},
      {"channel decode tone type", NormalChannel(&FreData::De_CTC_Type), 3, Slot0 + 11, 2},
      {"channel DTMF code memory", NormalChannel(&FreData::DTMFCodeNo), 16, Slot0 + 11, 4},
      {"channel busy lock", NormalChannel(&FreData::BusyLock), 3, Slot0 + 16, 0},
      {"channel PTT ID", NormalChannel(&FreData::PTTID), 4, Slot0 + 16, 4},
      {"band-memory channel compander", BandSetChannel(&FreData::Compander), CheckBox, Set2Band3 + 10, 6},
      {"band-memory channel power", BandSetChannel(&FreData::Power), 4, Set2Band3 + 10, 2},
  };
  // Both band-memory sets, bytes b + 13 and b + 14.
  for (std::size_t set : {0u, 1u}) {
    const struct {
      const char* name;
      int16_t HyperSet::*word;
      int items;
      int offset;  // of the set's first address
      int bit;
    } words[] = {{"band-memory set VFO track", &HyperSet::VFOTrack, CheckBox, 13, 6},
                 {"band-memory set auto save", &HyperSet::HyperAutoSave, CheckBox, 13, 5},
                 {"band-memory set repeater split", &HyperSet::AutoRepeaterSplit, CheckBox, 13, 4},
                 {"band-memory set AM auto", &HyperSet::AMAuto, CheckBox, 13, 3},
                 {"band-memory set main side", &HyperSet::MainSide, 2, 13, 2},
                 {"band-memory set VFO band edge", &HyperSet::VFOBandEdge, CheckBox, 13, 1},
                 {"band-memory set VFO or channel", &HyperSet::VFOCHSelect, 2, 14, 4},
                 {"band-memory set TV on", &HyperSet::TvOpen, CheckBox, 14, 3},
                 {"band-memory set TV background", &HyperSet::TvBackground, CheckBox, 14, 2},
                 {"band-memory set TV priority", &HyperSet::TvPriority, CheckBox, 14, 1},
                 {"band-memory set TV function", &HyperSet::TvFunction, CheckBox, 14, 0}};
    const int first = set == 0 ? 688 : 704;
    for (const auto& w : words) cases.push_back({w.name, BandSet(set, w.word), w.items, first + w.offset, w.bit});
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

  // Each field's lowest bit is where the layout puts it: from 0 to 1 the field moves that bit
  // and nothing else, so two fields of one byte that change places in the writer and the reader
  // together fail here, whatever values they hold.
  for (const PackedCase& c : cases) {
    SCOPED_TRACE(c.name);
    ConfigData off = base;
    c.field(off) = 0;
    ConfigData on = base;
    c.field(on) = 1;
    const CommImage a = Encode(off);
    const CommImage b = Encode(on);
    const int first = FirstDifference(a, b);
    EXPECT_EQ(first, c.address);
    if (first < 0) continue;
    EXPECT_EQ(a.Byte(first) ^ b.Byte(first), 1 << c.bit) << "at " << first;
    CommImage rest = b;
    rest.SetByte(first, a.Byte(first));
    EXPECT_EQ(FirstDifference(a, rest), -1) << "a second byte moved";
  }
}

}  // namespace
