/*
 * These tests check how IsDataModified judges a config against its saved copy. The saved copy is
 * refreshed by CopyToOldData, by a save, or by an open. Every case builds a fresh ConfigFixture,
 * so no edit carries over into the next case. The same file also covers how FindChannelIndex finds
 * channels, how the band variant travels between the live and saved copies, and what
 * BandRangesText produces for each variant.
 */
#include "app/channel_ops.h"
#include "app/channel_tables.h"
#include "app/data_files.h"
#include "app/saved_copy.h"
#include "support/config_fixture.h"
#include "support/fake_notifier.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Edit = std::function<void(ConfigData&)>;
// The name is only streamed into failure messages, so a failed expectation shows which edit broke
// it.
struct EditCase {
  const char* name;
  Edit edit;
};

// A shorthand so that each one-line edit can reach the settings part without repeating the full
// member path.
SettingsPart& S(ConfigData& c) { return c.RadioData.SettingsPart; }

// One edit of every kind of field a user can make, each on its own.
const std::vector<EditCase>& UserEdits() {
  // This list is built once, on the first call, and handed back by reference. Every lambda in it
  // changes exactly one field, so a field that change detection misses shows up under that one
  // name.
  static const std::vector<EditCase> cases = {
      {"channel name", [](ConfigData& c) { c.NormalChannels[0].CHName.SetAscii("HOME"); }},
      {"channel receive", [](ConfigData& c) { c.NormalChannels[0].RxFre.SetAscii("043012500"); }},
      {"channel offset", [](ConfigData& c) { c.NormalChannels[0].OffsetFre.SetAscii("000500000"); }},
      {"channel power", [](ConfigData& c) { c.NormalChannels[0].Power = 2; }},
      {"channel custom tone", [](ConfigData& c) { c.NormalChannels[0].CustomTone = 1000; }},
      {"channel DCS inverted", [](ConfigData& c) { c.NormalChannels[0].En_CDCSS_Inv = 1; }},
      {"channel added", [](ConfigData& c) { NewChannel(c, 2, "145", 0, 0); }},
      {"channel removed", [](ConfigData& c) { DeleteChannel(c, 1, NormalTable); }},
      {"channel renumbered", [](ConfigData& c) { c.NormalChannels[0].CHNo = 9; }},
      {"limit channel used", [](ConfigData& c) { c.RadioData.LimitChannels[4].CHUsed = 1; }},
      {"band-memory channel", [](ConfigData& c) { c.RadioData.HyperSets[1].HyperCH[5].Scrambler = 3; }},
      {"band-memory settings word", [](ConfigData& c) { c.RadioData.HyperSets[0].TvOpen = 1; }},
      {"5-Tone decode time", [](ConfigData& c) { c.RadioData.FiveToneDecodeTime = 7; }},
      {"DTMF own ID", [](ConfigData& c) { S(c).DtmfData.SelfID.SetAscii("123"); }},
      {"DTMF decode response", [](ConfigData& c) { S(c).DtmfData.DecodeResponse = 2; }},
      {"DTMF side tone", [](ConfigData& c) { S(c).DtmfData.SideTone = 1; }},
      {"DTMF kill code", [](ConfigData& c) { S(c).DtmfData.KillCode = {}, S(c).DtmfData.KillCode.CodeLen = 3; }},
      {"DTMF code memory", [](ConfigData& c) {
         S(c).DtmfData.DTMFCode[15].Code.SetAscii("12");
         S(c).DtmfData.DTMFCode[15].CodeLen = 2;
       }},
      {"2-Tone format", [](ConfigData& c) { S(c).TwoToneData.ToneFormat = 3; }},
      {"2-Tone decode tone", [](ConfigData& c) { S(c).TwoToneData.DecodeTone1.value = 1000; }},
      {"2-Tone tone D", [](ConfigData& c) { S(c).TwoToneData.ToneD = 1500; }},
      {"2-Tone entry name", [](ConfigData& c) { S(c).TwoToneData.Entry[3].Name.SetAscii("FIRE"); }},
      {"2-Tone entry in use", [](ConfigData& c) { S(c).TwoToneData.Entry[3].EmptyFlag = 0; }},
      {"2-Tone entry tone", [](ConfigData& c) { S(c).TwoToneData.Entry[0].Tone2.value = 1234; }},
      {"2-Tone entry divider", [](ConfigData& c) { S(c).TwoToneData.Entry[0].Divider1.value = 1; }},
      {"5-Tone user standard", [](ConfigData& c) { S(c).FiveToneData.UserStd.Tone[15] = 1; }},
      {"5-Tone own ID", [](ConfigData& c) {
         S(c).FiveToneData.SelfID.SetAscii("12345");
         S(c).FiveToneData.SelfIDLen = 5;
       }},
      {"5-Tone decode code name", [](ConfigData& c) { S(c).FiveToneData.InfoCode[2].Name.SetAscii("KILL"); }},
      {"5-Tone call name", [](ConfigData& c) { S(c).FiveToneData.CallList[50].Name.SetAscii("CAR"); }},
      {"5-Tone call in use", [](ConfigData& c) { S(c).FiveToneData.CallList[50].EmptyFlag = 0; }},
      {"5-Tone call code", [](ConfigData& c) {
         S(c).FiveToneData.CallList[0].Code.SetAscii("12345");
         S(c).FiveToneData.CallList[0].CodeLen = 5;
       }},
      {"5-Tone PTT ID name", [](ConfigData& c) { S(c).FiveToneData.PTTIDEnd.Name.SetAscii("END"); }},
      {"5-Tone PTT ID in use", [](ConfigData& c) { S(c).FiveToneData.PTTIDBegin.EmptyFlag = 1; }},
      {"TV frequency", [](ConfigData& c) { c.RadioData.TvList[5].TvFre.SetAscii("05000000"); }},
      {"TV used", [](ConfigData& c) { c.RadioData.TvList[5].TvUsed = 1; }},
      {"option", [](ConfigData& c) { S(c).OptionData.ScramblerFre2 = 70000; }},
      {"power-on text", [](ConfigData& c) { S(c).OptionData.PowerOnText.SetAscii("Hello"); }},
      {"book call ID", [](ConfigData& c) { c.RadioData.CommBook[99].CallID.SetAscii("99"); }},
      {"book name", [](ConfigData& c) { c.RadioData.CommBook[0].CallName.SetAscii("BOSS"); }},
      {"scan", [](ConfigData& c) { S(c).ScanData.PriorityCH2 = 4; }},
      {"alarm", [](ConfigData& c) { S(c).AlertData.AlertCycle = 3; }},
      {"test byte in test mode", [](ConfigData& c) {
         c.TestModeEnabled = -1;
         c.FactoryTestData[31] = 0x55;
       }},
  };
  return cases;
}

// Each edit must count as a change against a fresh save. An open of that save must clear it again.
// A second edit must count again, and a save under another name must clear it.
TEST(ChangeDetection, EveryUserEditCountsUntilSavedOrOpened) {
  QTemporaryDir dir;
  FakeNotifier notifier;
  const FileErrorReport report{&notifier, "file error.", {}};
  for (const EditCase& c : UserEdits()) {
    ConfigFixture f;
    ConfigData& cfg = *f.cfg;
    // Every case writes over the same base.dat before its edit, so the open below reads that
    // case's own save and never an earlier case's.
    const QString path = dir.filePath("base.dat");
    ASSERT_TRUE(SaveDataFileAs(cfg, path, report));

    c.edit(cfg);
    EXPECT_TRUE(IsDataModified(cfg)) << c.name;

    // Opening the file brings back what it holds, which counts as saved.
    ASSERT_TRUE(OpenDataFileAt(cfg, f.rules, path, report, nullptr)) << c.name;
    EXPECT_FALSE(IsDataModified(cfg)) << c.name;

    // The edit is applied again on the config the open brought back. This shows that the saved
    // copy the open made is compared against, not the one the first save made.
    c.edit(cfg);
    ASSERT_TRUE(IsDataModified(cfg)) << c.name;
    // The save goes to a different file than the one opened, so clearing the flag does not depend
    // on saving back to the opened path.
    ASSERT_TRUE(SaveDataFileAs(cfg, dir.filePath("edited.dat"), report)) << c.name;
    EXPECT_FALSE(IsDataModified(cfg)) << c.name;
  }
  // Across all the cases, no save or open may have raised a file-error message through the
  // notifier.
  EXPECT_TRUE(notifier.shown.empty());
}

// Each of these edits touches something change detection is meant to ignore, so the fixture must
// still read as unmodified afterwards.
TEST(ChangeDetection, WhatNoUserEditsIsLeftOut) {
  const std::vector<EditCase> cases = {
      {"DCS bit 8 from the radio", [](ConfigData& c) { c.NormalChannels[0].En_CDCSS_Hi = 1; }},
      {"book number", [](ConfigData& c) { c.RadioData.CommBook[3].BookNo = 77; }},
      {"code text beyond its length", [](ConfigData& c) {
         S(c).DtmfData.DTMFCode[0].Code.SetAscii("123");
         S(c).DtmfData.DTMFCode[0].CodeLen = 0;
       }},
      {"kill code of 15 digits", [](ConfigData& c) { S(c).DtmfData.KillCode.CodeLen = 15; }},
      {"blanks and NUL after a name", [](ConfigData& c) {
         c.NormalChannels[0].CHName.SetAscii("AB");
         c.OldNormalChannels[0].CHName.SetBytes(QByteArray("AB\0\0xyz", 7));
       }},
      {"band variant carrier", [](ConfigData& c) { c.RadioData.BandVariant = 1; }},
      {"embedded information", [](ConfigData& c) { c.EmbeddedInfo.Handler = "Bo"; }},
      {"test byte outside test mode", [](ConfigData& c) { c.FactoryTestData[0] = 1; }},
  };
  for (const EditCase& c : cases) {
    ConfigFixture f;
    // The kill-code case needs the saved copy and the live config to differ only in their text,
    // with both lengths at 15. A one-sided edit cannot set that up, so this case is built by hand
    // here.
    if (std::string(c.name) == "kill code of 15 digits") {
      // Equal lengths beyond the range compare equal whatever the texts hold.
      S(*f.cfg).DtmfData.KillCode.CodeLen = 15;
      S(*f.cfg).DtmfData.KillCode.Code.SetAscii("1");
      // The saved copy is taken while the text is "1". Only the live config then gets "2".
      CopyToOldData(*f.cfg);
      S(*f.cfg).DtmfData.KillCode.Code.SetAscii("2");
    } else {
      c.edit(*f.cfg);
    }
    EXPECT_FALSE(IsDataModified(*f.cfg)) << c.name;
  }
}

TEST(ChangeDetection, NamesCompareExactly) {
  ConfigFixture f;
  f.cfg->NormalChannels[0].CHName.SetAscii("AB");
  // The saved name is "AB" and the live name becomes "ab". A change of letter case alone must
  // count as a change.
  CopyToOldData(*f.cfg);
  f.cfg->NormalChannels[0].CHName.SetAscii("ab");
  EXPECT_TRUE(IsDataModified(*f.cfg));
}

// The fixture's channel 1 sits at index 0. Adding channels 5 and 9 gives the order 1, 5, 9.
// Channel 5 is then deleted and put back at index 2 with the count set to 3, giving 1, 9, 5. The
// same numbers in a new order must not count as a change.
TEST(ChangeDetection, NormalChannelsMatchByNumberNotByPosition) {
  ConfigFixture f;
  ConfigData& c = *f.cfg;
  NewChannel(c, 5, "145", 0, 0);
  NewChannel(c, 9, "146", 0, 0);
  CopyToOldData(c);
  // Channel 5 is copied by value before the delete, so the copy outlives the slot it came from.
  const FreData five = c.NormalChannels[1];
  DeleteChannel(c, 5, NormalTable);
  c.NormalChannels[2] = five;
  c.RadioData.NormalCHCount = 3;
  EXPECT_FALSE(IsDataModified(c));
}

// CopyToOldData carries the live BandVariant into the saved copy, and CopyFromOldData carries it
// back. CopyFromOldData also resets the band rules. With variant 1, the fourth band's transmit
// upper limit becomes 440, which matches "Tx(430 - 440 MHz)" in the text checked below.
TEST(SavedCopy, CopiesCarryTheBandVariant) {
  ConfigFixture f;
  ConfigData& c = *f.cfg;
  c.BandVariant = 1;
  CopyToOldData(c);
  EXPECT_EQ(c.OldRadioData.BandVariant, 1);
  c.BandVariant = 0;
  CopyFromOldData(c, f.rules);
  EXPECT_EQ(c.BandVariant, 1);
  EXPECT_EQ(f.rules.TxBandHigh[3], 440.0);
}

// FindChannelIndex gives an index only among the first NormalCHCount channels, and -1 otherwise.
// Channel 1 is found at index 0 until the count is set to 0, which hides it.
TEST(SavedCopy, FindChannelIndexLooksAmongTheCountedChannelsOnly) {
  ConfigFixture f;
  FreData probe;
  probe.CHNo = 1;
  EXPECT_EQ(FindChannelIndex(*f.cfg, probe), 0);
  probe.CHNo = 2;
  EXPECT_EQ(FindChannelIndex(*f.cfg, probe), -1);
  f.cfg->RadioData.NormalCHCount = 0;
  probe.CHNo = 1;
  EXPECT_EQ(FindChannelIndex(*f.cfg, probe), -1);
}

// Variant 1 has its own four-band text, and variant 0 has another. The values 2, -1 and 7 each
// fall back to the variant 0 text.
TEST(SavedCopy, BandRangesOfEachVariantAndTheFirstForOthers) {
  EXPECT_EQ(BandRangesText(1),
            "Rx(108 - 180 MHz) Tx(144 - 146 MHz)\r\nRx(220 - 260 MHz) Tx(144 - 146 MHz)\r\n"
            "Rx(350 - 399 MHz) Tx(144 - 146 MHz)\r\nRx(400 - 523 MHz) Tx(430 - 440 MHz)");
  const QString variant0 = BandRangesText(0);
  EXPECT_TRUE(variant0.startsWith("Rx(108 - 180 MHz) Tx(136 - 174 MHz)\r\n"));
  for (int16_t other : {2, -1, 7}) EXPECT_EQ(BandRangesText(other), variant0);
}

}  // namespace
