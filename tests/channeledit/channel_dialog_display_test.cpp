// What the single-channel dialog shows: the lists, the channel's fields on its controls, the
// rules that tie controls together (squelch offer, AM band, code list, reverse/talkaround), and
// records whose values lie outside their lists.

#include "channeledit/channel_dialog_model.h"
#include "channeledit/squelch_offer.h"
#include "edit_fixture.h"

#include <vector>

namespace {

// Opens the single-channel dialog model on a table and channel number taken from the shared
// config.
class ChannelDisplay : public EditFixture {
 protected:
  ChannelDialogModel Open(int number, int table = NormalTable) {
    // Sets the table type in cfg before building, so the model sees the table it is opened on; the
    // model is built with a Windows-1252 codec.
    cfg.ChannelTableType = static_cast<int16_t>(table);
    return ChannelDialogModel(ctx, table, number, LegacyCodec(LegacyCodec::Page::Windows1252));
  }
  // The texts of the offered squelch modes.
  QStringList ModeTexts(std::initializer_list<int> modes) const {
    QStringList texts;
    // Squelch mode m is shown as string 4075 + m.
    for (int m : modes) texts.append(Text(4075 + m));
    return texts;
  }
};

// The offer grows with what the channel has: a tone alone adds mode 1, signalling alone adds mode
// 2, and both give all five modes.
TEST(SquelchOffer, ByToneAndSignalling) {
  struct Case {
    int16_t tone, signalling;
    std::vector<int> offered;
  } cases[] = {
      {0, 0, {0}}, {1, 0, {0, 1}}, {2, 0, {0, 1}}, {0, 3, {0, 2}}, {2, 1, {0, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) EXPECT_EQ(OfferedSquelchModes(c.tone, c.signalling), c.offered) << c.tone << "/" << c.signalling;
  // Reverse makes the encode tone decide.
  EXPECT_EQ(SquelchToneType(0, 1, 1), 1);
  // Without reverse the second argument no longer decides and the type is 0.
  EXPECT_EQ(SquelchToneType(0, 1, 0), 0);
  // Mode 3 is not in the tone-only offer {0, 1}, so it falls back to 0; with signalling added it
  // stays 3, and mode 2 stays under signalling alone.
  EXPECT_EQ(AllowedSquelchMode(3, 1, 0), 0);
  EXPECT_EQ(AllowedSquelchMode(3, 1, 1), 3);
  EXPECT_EQ(AllowedSquelchMode(2, 0, 2), 2);
}

TEST_F(ChannelDisplay, ListsHoldTheirItemsInValueOrder) {
  AddNormal(1);
  // Only 2-Tone entries 3 and 17 stay in use, so the list holds just their numbers.
  for (auto& e : cfg.RadioData.SettingsPart.TwoToneData.Entry) e.EmptyFlag = 1;
  cfg.RadioData.SettingsPart.TwoToneData.Entry[3].EmptyFlag = 0;
  cfg.RadioData.SettingsPart.TwoToneData.Entry[17].EmptyFlag = 0;
  ChannelDialogModel m = Open(1);
  EXPECT_EQ(m.Step.Items.first(), "2.5K");
  EXPECT_EQ(m.Step.Items.last(), "50K");
  // The two middle power levels are text 1221 numbered 1 and 2.
  EXPECT_EQ(m.Power.Items, (QStringList{Text(1204), Text(1221) + "1", Text(1221) + "2", Text(1205)}));
  // 51 tones plus a last item, text 4031.
  ASSERT_EQ(m.DecodeCtcss.Items.size(), 52);
  EXPECT_EQ(m.DecodeCtcss.Items[20], "127.3");
  EXPECT_EQ(m.DecodeCtcss.Items[51], Text(4031));
  // Each index written as three octal digits: 19 is "023" and 511 is "777".
  ASSERT_EQ(m.DecodeDcs.Items.size(), 512);
  EXPECT_EQ(m.DecodeDcs.Items[19], "023");
  EXPECT_EQ(m.DecodeDcs.Items[511], "777");
  EXPECT_EQ(m.DtmfCodes.Items.size(), 16);
  EXPECT_EQ(m.TwoToneEntries.Items, (QStringList{"3", "17"}));
  EXPECT_EQ(m.Scrambler.Items.size(), 12);
  EXPECT_EQ(m.Scrambler.Items[10], Text(1115) + "1");
  EXPECT_EQ(m.SquelchFull.Items, ModeTexts({0, 1, 2, 3, 4}));
  // The full squelch list holds all five modes but stays hidden.
  EXPECT_FALSE(m.SquelchFull.Visible);
  EXPECT_EQ(m.Direction.Items, (QStringList{Text(1210), "-", "+"}));
  EXPECT_EQ(m.Captions().DecodeTone, Text(1107) + " " + Text(1112));
}

TEST_F(ChannelDisplay, BlankChannelDisablesEverythingButTheReceiveBox) {
  ChannelDialogModel m = Open(5);
  // Channel 5 was never added, so both frequency boxes open empty.
  EXPECT_EQ(m.Rx.Text, "");
  EXPECT_EQ(m.Tx.Text, "");
  EXPECT_FALSE(m.FieldsEnabled());
  EXPECT_FALSE(m.ModulationEnabled());
  // Lists of a blank channel show their first item.
  EXPECT_EQ(m.Step.Text(), "2.5K");
  EXPECT_EQ(m.ScanSkip.Text(), "Skip");
  EXPECT_EQ(m.CustomTone.Text, ".0");
  // Typing enables the fields; the modulation list waits for a number from 100 to below 200.
  for (const char* typed : {"4", "43", "430.0"}) {
    m.RxTextChanged(typed);
    EXPECT_TRUE(m.FieldsEnabled()) << typed;
    EXPECT_FALSE(m.ModulationEnabled()) << typed;
    EXPECT_EQ(m.Modulation.Text(), "FM") << typed;
  }
  m.RxTextChanged("145.5");
  EXPECT_TRUE(m.ModulationEnabled());
  // Emptying the box greys the fields again.
  m.RxTextChanged("");
  EXPECT_FALSE(m.FieldsEnabled());
}

// The enable states the window shows: every control but the receive box follows the receive
// frequency, the modulation list the AM band as well; the hidden controls stay hidden.
TEST_F(ChannelDisplay, ControlStatesFollowTheReceiveBox) {
  // Checks every control's enabled state against the two expected flags; the receive box itself
  // stays enabled in every state.
  const auto expectStates = [](const ChannelDialogModel& m, bool fields, bool modulation, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_TRUE(m.Rx.Enabled);
    for (const DialogText* box : {&m.Tx, &m.Offset, &m.CustomTone}) EXPECT_EQ(box->Enabled, fields);
    for (const DialogText& box : m.NameBoxes) EXPECT_EQ(box.Enabled, fields);
    for (const DialogList* list : {&m.Step, &m.Bandwidth, &m.Power, &m.DecodeType, &m.EncodeType, &m.DecodeCtcss,
                                   &m.EncodeCtcss, &m.DecodeDcs, &m.EncodeDcs, &m.Signalling, &m.DtmfCodes,
                                   &m.TwoToneEntries, &m.FiveToneEntries, &m.Squelch, &m.SquelchFull, &m.PttId,
                                   &m.Scrambler, &m.BusyLock, &m.ScanSkip, &m.Direction}) {
      // A failing list is named by its first item.
      EXPECT_EQ(list->Enabled, fields) << list->Items.value(0).toStdString();
    }
    EXPECT_EQ(m.Modulation.Enabled, modulation);
    for (const DialogCheck* box : {&m.DecodeInverted, &m.EncodeInverted, &m.TxInhibit, &m.Compander, &m.Reverse,
                                   &m.Talkaround}) {
      EXPECT_EQ(box->Enabled, fields);
    }
    // The AM auto box follows the fields while staying hidden, like the offset box.
    EXPECT_EQ(m.AmAutoBox().Enabled, fields);
    EXPECT_FALSE(m.AmAutoBox().Visible);
    EXPECT_FALSE(m.Offset.Visible);
    EXPECT_TRUE(m.Rx.Visible);
  };
  FreData& r = AddNormal(1, "145.5");
  r.AMAuto = 1;
  ChannelDialogModel m = Open(1);
  EXPECT_TRUE(m.AmAutoBox().Checked);
  expectStates(m, true, true, "loaded at 145.5");
  // 430 keeps the fields but leaves the AM band, so only modulation greys.
  m.RxTextChanged("430");
  expectStates(m, true, false, "430 typed");
  m.RxTextChanged("");
  expectStates(m, false, false, "emptied");
  m.RxTextChanged("150");
  expectStates(m, true, true, "150 typed");
  // A channel never added behaves like an emptied receive box.
  expectStates(Open(5), false, false, "a number without a channel");
}

TEST_F(ChannelDisplay, AmIsOfferedFrom100ToBelow200MHz) {
  struct Case {
    const char* rx;
    bool allowed;
  } cases[] = {{"99.99", false}, {"100", true}, {"145.5", true}, {"199.99", true}, {"200", false}, {"430.0", false}, {".", false}};
  FreData& r = AddNormal(1, "145.5");
  // Stored as AM; each case types a frequency and then leaves the box.
  r.AMMode = 1;
  for (const Case& c : cases) {
    ChannelDialogModel m = Open(1);
    EXPECT_EQ(m.Modulation.Text(), "AM");
    m.RxTextChanged(c.rx);
    m.RxLostFocus();
    EXPECT_EQ(m.ModulationEnabled(), c.allowed) << c.rx;
    // Outside 100 to below 200 the list is disabled and falls back to FM; "." reads as no number.
    EXPECT_EQ(m.Modulation.Text(), c.allowed ? "AM" : "FM") << c.rx;
  }
  // An AM channel outside the band loads showing FM.
  r.RxFre.SetAscii(FreShowToData("430"));
  // The same fallback applies when the record loads.
  EXPECT_EQ(Open(1).Modulation.Text(), "FM");
}

// Transmit is receive shifted by the offset: direction 1 subtracts 5, 2 adds it, and 0 or the
// unknown 7 leave it equal to receive.
TEST_F(ChannelDisplay, TransmitBoxFollowsDirectionAndOffset) {
  struct Case {
    int16_t direction;
    const char* offset;
    const char* tx;
  } cases[] = {{1, "000500000", "430.12500"}, {2, "000500000", "440.12500"}, {0, "000500000", "435.12500"},
               {7, "000500000", "435.12500"}};
  for (const Case& c : cases) {
    // Resets the count so each case adds channel 3 anew.
    cfg.RadioData.NormalCHCount = 0;
    FreData& r = AddNormal(3, "435.125");
    r.OffsetFre.SetAscii(c.offset);
    r.OffsetDir = c.direction;
    ChannelDialogModel m = Open(3);
    EXPECT_EQ(m.Rx.Text, "435.12500");
    EXPECT_EQ(m.Tx.Text, c.tx) << c.direction;
    // The stored offset digits "000500000" show as 5.00000.
    EXPECT_EQ(m.Offset.Text, "5.00000");
  }
}

// Seven name boxes, one byte each: trailing spaces leave boxes empty, leading and inner spaces are
// kept, and a NUL ends the name.
TEST_F(ChannelDisplay, NameFillsOneBoxPerCharacter) {
  struct Case {
    QByteArray stored;
    std::array<const char*, 7> boxes;
  } cases[] = {
      {"AB     ", {"A", "B", "", "", "", "", ""}},
      {"A B    ", {"A", " ", "B", "", "", "", ""}},
      {" CH-12~", {" ", "C", "H", "-", "1", "2", "~"}},
      {QByteArray("XY\0    ", 7), {"X", "Y", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    cfg.RadioData.NormalCHCount = 0;
    AddNormal(1).CHName.SetBytes(c.stored);
    ChannelDialogModel m = Open(1);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(m.NameBoxes[k].Text, c.boxes[k]) << c.stored.constData() << " box " << k;
  }
}

TEST_F(ChannelDisplay, CodeListOfTheSignallingType) {
  // Every 2-Tone entry and all 5-Tone entries but 4 and 9 are marked empty.
  for (auto& e : cfg.RadioData.SettingsPart.TwoToneData.Entry) e.EmptyFlag = 1;
  for (auto& e : cfg.RadioData.SettingsPart.FiveToneData.CallList) e.EmptyFlag = 1;
  cfg.RadioData.SettingsPart.FiveToneData.CallList[4].EmptyFlag = 0;
  cfg.RadioData.SettingsPart.FiveToneData.CallList[9].EmptyFlag = 0;
  struct Case {
    int16_t sig, dtmf, five;
    const char* signallingText;
    int visible;  // 0 DTMF, 1 2-Tone, 2 5-Tone, -1 none
    const char* shown;
  } cases[] = {
      {1, 2, 0, "DTMF", 0, "M3"},
      {2, 0, 0, "2Tone", 1, ""},  // no 2-Tone entry in use: shown, empty, nothing chosen
      {3, 0, 9, "5Tone", 2, "9"},
      {3, 0, 50, "5Tone", 2, "4"},  // an entry not in use shows the first in use
      {0, 0, 0, nullptr, -1, ""},
      {9, 0, 0, nullptr, -1, ""},  // a type outside the list shows text 1206
  };
  for (const Case& c : cases) {
    cfg.RadioData.NormalCHCount = 0;
    FreData& r = AddNormal(1);
    r.OptSig = c.sig;
    r.DTMFCodeNo = c.dtmf;
    r.FiveToneNo = c.five;
    ChannelDialogModel m = Open(1);
    EXPECT_EQ(m.Signalling.Text(), c.signallingText ? QString(c.signallingText) : Text(1206)) << c.sig;
    const DialogList* lists[] = {&m.DtmfCodes, &m.TwoToneEntries, &m.FiveToneEntries};
    for (int i = 0; i < 3; ++i) {
      // Only the list of the chosen type shows; each other list is also set to index -1.
      EXPECT_EQ(lists[i]->Visible, i == c.visible) << c.sig << " list " << i;
      if (i != c.visible) {
        EXPECT_EQ(lists[i]->Index, -1) << c.sig << " list " << i;
      }
    }
    if (c.visible >= 0) {
      // DTMF code 2 shows "M3"; 5-Tone 9 shows as stored.
      EXPECT_EQ(lists[c.visible]->Text(), c.shown) << c.sig;
    }
  }
  // Choosing a type shows its list at its first item.
  cfg.RadioData.NormalCHCount = 0;
  AddNormal(1);
  ChannelDialogModel m = Open(1);
  // Type 3 shows the 5-Tone list at its first entry in use, 4.
  m.ChooseSignalling(3);
  EXPECT_TRUE(m.FiveToneEntries.Visible);
  EXPECT_EQ(m.FiveToneEntries.Text(), "4");
  m.ChooseSignalling(2);
  EXPECT_FALSE(m.FiveToneEntries.Visible);
  EXPECT_TRUE(m.TwoToneEntries.Visible);
  // 2-Tone has no entry in use, so its list shows with nothing chosen.
  EXPECT_EQ(m.TwoToneEntries.Index, -1);
}

TEST_F(ChannelDisplay, ToneListsOfTheToneTypes) {
  FreData& r = AddNormal(1);
  r.De_CTC_Type = 2;
  // Decode DCS 19 with inverted set; the CTCSS value 7 is stored but its list is hidden at index
  // -1.
  r.De_CDCSS = 19;
  r.De_CDCSS_Inv = 1;
  r.De_CTCSS = 7;
  r.En_CTC_Type = 1;
  // Encode CTCSS 51 is the last item, text 4031; the DCS value 100 is not shown, since encode uses
  // CTCSS.
  r.En_CTCSS = 51;
  r.En_CDCSS = 100;
  ChannelDialogModel m = Open(1);
  EXPECT_TRUE(m.DecodeDcs.Visible);
  EXPECT_EQ(m.DecodeDcs.Text(), "023");
  EXPECT_TRUE(m.DecodeInverted.Visible);
  EXPECT_TRUE(m.DecodeInverted.Checked);
  EXPECT_FALSE(m.DecodeCtcss.Visible);
  EXPECT_EQ(m.DecodeCtcss.Index, -1);
  EXPECT_EQ(m.EncodeCtcss.Text(), Text(4031));
  EXPECT_FALSE(m.EncodeInverted.Visible);
  EXPECT_EQ(m.EncodeDcs.Index, -1);
  // Choosing DCS shows "000", unticked; the hidden CTCSS list keeps its tone.
  m.ChooseEncodeType(2);
  EXPECT_EQ(m.EncodeDcs.Text(), "000");
  EXPECT_TRUE(m.EncodeInverted.Visible);
  EXPECT_FALSE(m.EncodeInverted.Checked);
  EXPECT_FALSE(m.EncodeCtcss.Visible);
  EXPECT_EQ(m.EncodeCtcss.Text(), Text(4031));
  // Choosing none hides all, and hiding clears nothing: the DCS code and its inverted box stay.
  m.ChooseDecodeType(0);
  EXPECT_FALSE(m.DecodeDcs.Visible || m.DecodeCtcss.Visible || m.DecodeInverted.Visible);
  EXPECT_TRUE(m.DecodeInverted.Checked);
  EXPECT_EQ(m.DecodeDcs.Text(), "023");
  // Choosing CTCSS shows its first tone; choosing DCS again starts at "000", unticked.
  m.ChooseDecodeType(1);
  // Shows the first tone, 62.5, not the stored 7.
  EXPECT_EQ(m.DecodeCtcss.Text(), "62.5");
  m.ChooseDecodeType(2);
  EXPECT_EQ(m.DecodeDcs.Text(), "000");
  EXPECT_FALSE(m.DecodeInverted.Checked);
  EXPECT_EQ(m.DecodeCtcss.Text(), "62.5");
}

TEST_F(ChannelDisplay, SquelchOfferFollowsTheControls) {
  FreData& r = AddNormal(1);
  r.De_CTC_Type = 0;
  r.En_CTC_Type = 1;
  r.Reverse = 1;
  r.SqlMode = 1;
  ChannelDialogModel m = Open(1);
  EXPECT_EQ(m.Squelch.Items, ModeTexts({0, 1}));
  // Decode has no tone, but reverse lets the encode tone count, so mode 1 is offered and the
  // stored mode 1 shows.
  EXPECT_EQ(m.Squelch.Text(), Text(4076));
  // Without reverse no tone counts, the offer shrinks to mode 0 and the choice drops to it.
  m.ClickReverse(false);
  EXPECT_EQ(m.Squelch.Items, ModeTexts({0}));
  EXPECT_EQ(m.Squelch.Text(), Text(4075));
  // A mode still offered stays chosen as the offer grows.
  m.ChooseDecodeType(1);
  m.Squelch.Index = 1;
  // Decode CTCSS plus signalling gives all five modes, and mode 1, chosen while offered, stays.
  m.ChooseSignalling(1);
  EXPECT_EQ(m.Squelch.Items, ModeTexts({0, 1, 2, 3, 4}));
  EXPECT_EQ(m.Squelch.Text(), Text(4076));
  // A stored mode that is not offered shows mode 0.
  r.Reverse = 0;
  // Without reverse this record offers only mode 0, so the stored 3 shows mode 0.
  r.SqlMode = 3;
  EXPECT_EQ(Open(1).Squelch.Text(), Text(4075));
}

TEST_F(ChannelDisplay, ReverseAndTalkaroundExcludeEachOther) {
  FreData& r = AddNormal(1);
  r.Reverse = 1;
  r.Talkaround = 1;
  ChannelDialogModel m = Open(1);
  // With both stored ticked, talkaround shows and reverse is cleared.
  EXPECT_TRUE(m.Talkaround.Checked);
  EXPECT_FALSE(m.Reverse.Checked);
  // Ticking either box clears the other.
  m.ClickReverse(true);
  EXPECT_FALSE(m.Talkaround.Checked);
  m.ClickTalkaround(true);
  EXPECT_FALSE(m.Reverse.Checked);
  // Unticking talkaround leaves reverse unticked.
  m.ClickTalkaround(false);
  EXPECT_FALSE(m.Reverse.Checked);
}

TEST_F(ChannelDisplay, ValuesOutsideTheirListsShowTheFirstItem) {
  // Every value below lies outside its list or is a nonzero flag.
  FreData& r = AddNormal(1);
  r.FreStep = 12;
  r.WideNarrow = -1;
  r.Power = 4;
  r.Scrambler = 99;
  r.BusyLock = 3;
  r.ScanSkip = -2;
  r.AMMode = 2;
  r.PTTID = 4;
  r.De_CTC_Type = 1;
  r.De_CTCSS = 60;
  r.En_CTC_Type = 2;
  r.En_CDCSS = 600;
  r.En_CDCSS_Inv = 5;
  r.TxInhibit = 2;
  ChannelDialogModel m = Open(1);
  for (const DialogList* list : {&m.Step, &m.Bandwidth, &m.Power, &m.Scrambler, &m.BusyLock, &m.ScanSkip, &m.Modulation,
                                 &m.PttId, &m.DecodeCtcss, &m.EncodeDcs}) {
    // Each list falls back to index 0.
    EXPECT_EQ(list->Index, 0) << list->Items.first().toStdString();
  }
  // Nonzero flags, here 5 and 2, show ticked.
  EXPECT_TRUE(m.EncodeInverted.Checked);
  EXPECT_TRUE(m.TxInhibit.Checked);
}

TEST_F(ChannelDisplay, NumbersOutsideLimitAndBandTablesShowChannelOne) {
  // Only the first limit channel is in use.
  cfg.RadioData.LimitChannels[0].CHUsed = 1;
  cfg.RadioData.LimitChannels[0].RxFre.SetAscii(FreShowToData("146"));
  struct Case {
    int table, number, shown;
  } cases[] = {{LimitTable, 15, 1}, {LimitTable, 0, 1}, {LimitTable, -3, 1}, {LimitTable, 10, 10},
               {HyperSet1Table, 7, 1}, {HyperSet2Table, 0, 1}, {HyperSet2Table, 6, 6}, {NormalTable, 0, 0}};
  // Limit 15, 0 and -3 show channel 1 while 10 stays; band set 1 number 7 and set 2 number 0 show
  // 1, set 2 number 6 stays, and normal 0 stays 0.
  for (const Case& c : cases) {
    ChannelDialogModel m = Open(c.number, c.table);
    EXPECT_EQ(m.ChannelNo(), c.shown) << c.table << "/" << c.number;
  }
  // Limit 15 shows channel 1's record, filled in above at 146.
  EXPECT_EQ(Open(15, LimitTable).Rx.Text, "146.00000");
  // A free limit channel shows the blank record; a band-memory record shows as it is.
  EXPECT_EQ(Open(2, LimitTable).Rx.Text, "");
  EXPECT_EQ(Open(1, HyperSet1Table).Rx.Text, "108.00000");
}

}  // namespace
