// What a read accepts writes back: a radio whose memory holds values the editors never make (a
// memory of 0xFF bytes, counts beyond a slot) is read through the engine and written again; the
// write succeeds, or its refusal names the entry that has to be mended.

#include "transfer_rig.h"

#include "app/lang_texts.h"
#include "app/saved_copy.h"
#include "radiolink/image_fivetone.h"

namespace {

class WriteBack : public TransferRig {
 protected:
  // Reads the radio into the program, then writes it back to the same radio.
  void ReadThenWrite() {
    note.Clear();
    CopyToOldData(ctx.Config);
    ASSERT_TRUE(Read());
    ASSERT_EQ(note.Texts().back(), Text(2004));
    note.Clear();
    Write();
  }
};

TEST_F(WriteBack, AMemoryOfFFBytesReadsAndWritesBack) {
  // Under both code pages: the Chinese one holds no byte from 0x80 up as a character of its own.
  for (const LegacyCodec::Page page : {LegacyCodec::Page::Windows1252, LegacyCodec::Page::GB18030}) {
    SCOPED_TRACE(page == LegacyCodec::Page::GB18030 ? "GB18030" : "Windows-1252");
    codec = LegacyCodec(page);
    InitData(ctx.Config, ctx.Bands, StartTemplates{});
    sim.Memory().fill(0xFF);
    ReadThenWrite();
    EXPECT_EQ(note.Texts(), QStringList({InLang(ctx.Messages.ConfirmWriteText, 1), Text(2005)}));
    const FiveToneData& f = ctx.Config.RadioData.SettingsPart.FiveToneData;
    // The 5-Tone dialog's repair: counts above 40 and standards above 15 as 0.
    EXPECT_EQ(f.PTTIDBegin.CodeLen, 0);
    EXPECT_EQ(f.PTTIDEnd.CodeLen, 0);
    EXPECT_EQ(f.PTTIDBegin.Standard, 0);
    // And it reads back as it was written, and writes back again. (The own ID's bytes of 0xFF
    // read as the digits of 255, which the radio then holds one digit to a byte.)
    ConfigData written = ctx.Config;
    ReadThenWrite();
    written.RadioData.SettingsPart.FiveToneData.SelfID = f.SelfID;
    EXPECT_EQ(ctx.Config.RadioData.SettingsPart, written.RadioData.SettingsPart);
    EXPECT_EQ(ctx.Config.RadioData.CommBook, written.RadioData.CommBook);
    EXPECT_EQ(note.Texts().back(), Text(2005));
  }
}

// Counts the dialog has no repair for stop the write with the entry named, in the language of
// the interface.
TEST_F(WriteBack, ARefusedEntryIsNamed) {
  struct Case {
    const char* name;
    int language;
    std::function<void(RadioSim&)> spoil;
    QString line;
  };
  const std::vector<Case> cases = {
      {"PTT ID begin of 30 digits", LangTexts::English, [](RadioSim& s) { s.Memory()[864 + 2] = 30; },
       "5-Tone PTT ID begin code: the code has 30 digits; at most 24 fit."},
      {"decode code 3 of 13 digits", LangTexts::English, [](RadioSim& s) { s.Memory()[2304 + 64 + 2] = 13; },
       "5-Tone decode code 3: the code has 13 digits; at most 12 fit."},
      {"PTT ID end of 25 digits, in Chinese", LangTexts::Chinese, [](RadioSim& s) { s.Memory()[880 + 2] = 25; },
       "五音 PTT ID 结束码：编码有 25 位，最多只能容纳 24 位。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ctx.Lang.SetLanguage(c.language);
    sim.Memory().fill(0xFF);
    c.spoil(sim);
    ReadThenWrite();
    EXPECT_EQ(note.Texts().mid(1), QStringList({"SetCommDataBy5ToneError\n" + c.line}));
    EXPECT_EQ(ctx.Link.CommOperation, CommOpNone);
    EXPECT_FALSE(port.IsOpen());
  }
}

}  // namespace
