// A write the encoders refuse names, under the encoder's fixed text, the entry and the field the
// user has to mend and why, in the language of the interface.

#include "coder_fixture.h"
#include "app/channel_tables.h"
#include "app/config_defaults.h"
#include "app/lang_texts.h"
#include "radiolink/comm_data.h"
#include "radiolink/image_map.h"
#include "settings/option_lists.h"
#include "support/program_folders.h"
#include "support/random_config.h"

#include <functional>

namespace {

// Each test starts from a base config with numbered tables, radio data and a first channel, so
// that the field a case spoils is what the encoder refuses.
class EncodeRefusal : public CoderTest {
 protected:
  EncodeRefusal() {
    NumberTables(base);
    InitRadioData(base);
    AddFirstChannel(base);
  }
  ProgramFolders folders;
  // Built from folders and then used by lang, so these three members must stay in this order.
  const ProgramPaths paths = folders.Paths();
  LangTexts lang{paths};
  ConfigData base;
};

TEST_F(EncodeRefusal, NamesTheEntryAndTheField) {
  struct Case {
    const char* name;
    int language;
    std::function<void(ConfigData&)> spoil;
    QString message;
    // Only the cases whose names carry the bytes C4 E3 set this to GB18030, and their messages say
    // the radio cannot show that character.
    LegacyCodec::Page page = LegacyCodec::Page::Windows1252;
  };
  constexpr auto gbk = LegacyCodec::Page::GB18030;
  // These lambdas return references into the config they are given, so a case spoils its own copy
  // and never base.
  const auto dtmf = [](ConfigData& c) -> DtmfData& { return c.RadioData.SettingsPart.DtmfData; };
  const auto options = [](ConfigData& c) -> OptionData& { return c.RadioData.SettingsPart.OptionData; };
  const std::vector<Case> cases = {
      {"channel step", LangTexts::English, [](ConfigData& c) { c.NormalChannels[0].FreStep = 300; },
       "SetCommDataByFrequencyError\nChannel 1, step: the value 300 does not fit (at most 255)."},
      {"channel receive frequency", LangTexts::English,
       [](ConfigData& c) { c.NormalChannels[0].RxFre.SetAscii("14X500000"); },
       "SetCommDataByFrequencyError\nChannel 1, receive frequency: a character is not a digit."},
      {"channel offset", LangTexts::English, [](ConfigData& c) { c.NormalChannels[0].OffsetFre.SetAscii("00-500000"); },
       "SetCommDataByFrequencyError\nChannel 1, offset: a character is not a digit."},
      {"channel scrambler", LangTexts::English, [](ConfigData& c) { c.NormalChannels[0].Scrambler = -2; },
       "SetCommDataByFrequencyError\nChannel 1, scrambler: the value -2 does not fit (at most 255)."},
      // A 16-bit field that read a word of 0x8000 or more holds it below 0: the failure names the
      // word the radio or the file holds.
      {"band-memory channel tone", LangTexts::English,
       [](ConfigData& c) { c.RadioData.HyperSets[1].HyperCH[3].CustomTone = -28672; },
       "SetCommDataByFrequencyError\nBand Memory 2, channel L-400, custom tone: the value 36864 does not fit (at most 32767)."},
      {"limit channel number", LangTexts::English,
       [](ConfigData& c) {
         // Both fields are set, but the message names only the number: 40 against a limit of 10.
         c.RadioData.LimitChannels[2].CHUsed = 1;
         c.RadioData.LimitChannels[2].CHNo = 40;
       },
       "SetCommDataByFrequencyError\nLimit channel L2, number: the value 40 does not fit (at most 10)."},
      {"TV entry", LangTexts::English,
       [](ConfigData& c) {
         c.RadioData.TvList[4].TvUsed = 1;
         c.RadioData.TvList[4].TvFre.SetAscii("1X000000");
       },
       "SetCommDataByFrequencyError\nTV list entry 5, frequency: a character is not a digit."},
      {"channel step, in Chinese", LangTexts::Chinese, [](ConfigData& c) { c.NormalChannels[0].FreStep = 300; },
       "SetCommDataByFrequencyError\n信道 1的步进：数值 300 超出范围（最大 255）。"},
      {"DTMF reset time", LangTexts::English, [&](ConfigData& c) { dtmf(c).ResetTime = 999; },
       "SetCommDataByDTMFError\nDTMF settings, Reset time (s): the value 999 does not fit (at most 255)."},
      {"DTMF kill code shorter than its length", LangTexts::English,
       [&](ConfigData& c) {
         // The code has 2 digits but claims a length of 3, and the message reports both counts.
         dtmf(c).KillCode.Code.SetBytes("12");
         dtmf(c).KillCode.CodeLen = 3;
       },
       "SetCommDataByDTMFError\nDTMF kill code: the code has 2 digits, fewer than its length 3."},
      {"DTMF code memory with a letter", LangTexts::English,
       [&](ConfigData& c) {
         // Entry index 6 is named M7 in the message, so DTMF code memories count from 1, unlike
         // the 2-Tone list below.
         dtmf(c).DTMFCode[6].Code.SetBytes("12G4");
         dtmf(c).DTMFCode[6].CodeLen = 4;
       },
       "SetCommDataByDTMFError\nDTMF code memory M7: a character is not a digit of the code."},
      {"DTMF pause time, in Chinese", LangTexts::Chinese, [&](ConfigData& c) { dtmf(c).PauseTime = -1; },
       "SetCommDataByDTMFError\nDTMF 设置的暂停时间：数值 -1 超出范围（最大 255）。"},
      {"channel name the code page cannot hold", LangTexts::English,
       [](ConfigData& c) { c.NormalChannels[0].CHName.SetBytes("\xC4\xE3"); },
       "SetCommDataByFrequencyError\nChannel 1, name: a character cannot be shown by the radio.", gbk},
      {"option squelch level", LangTexts::English, [&](ConfigData& c) { options(c).SquelchL = 300; },
       "SetCommDataByOptionError\nFunction Options, Squelch level (left): the value 300 does not fit (at most 255)."},
      // The value the window shows, not the byte it becomes.
      {"option long press time", LangTexts::English, [&](ConfigData& c) { options(c).LongPressTime = 26; },
       "SetCommDataByOptionError\nFunction Options, Long press time: the value 26 does not fit (at most 25)."},
      {"DTMF value of the options area", LangTexts::English, [&](ConfigData& c) { dtmf(c).PreSendDelay = 256; },
       "SetCommDataByOptionError\nDTMF settings, Pre-send delay (ms): the value 256 does not fit (at most 255)."},
      {"option power-on text", LangTexts::English,
       [&](ConfigData& c) { options(c).PowerOnText.SetBytes("Hi\xC4\xE3"); },
       "SetCommDataByOptionError\nFunction Options, Power-on text: a character cannot be shown by the radio.", gbk},
      {"option scrambler, in Chinese", LangTexts::Chinese, [&](ConfigData& c) { options(c).ScramblerFre2 = 70000; },
       "SetCommDataByOptionError\n功能设置的扰频2（赫兹）：数值 70000 超出范围（最大 65535）。"},
      // Entries are numbered as their windows number them, from 0.
      {"2-Tone entry name, in Chinese", LangTexts::Chinese,
       [](ConfigData& c) { c.RadioData.SettingsPart.TwoToneData.Entry[3].Name.SetBytes("\xC4\xE3"); },
       "SetCommDataBy2ToneError\n两音呼叫列表第 3 项的名称：有对讲机无法显示的字符。", gbk},
      {"book name", LangTexts::English,
       [](ConfigData& c) {
         // The message calls this entry 0, not 40: book entries are named by the place they take
         // once sorted by call ID.
         c.RadioData.CommBook[40].CallID.SetBytes("123");
         c.RadioData.CommBook[40].CallName.SetBytes("\xC4\xE3");
       },
       "SetCommDataByDTMFCommuBookError\nCommunication book entry 0, name: a character cannot be shown by the radio.", gbk},
      // An ID the book cannot sort goes last.
      {"book call ID", LangTexts::English, [](ConfigData& c) { c.RadioData.CommBook[5].CallID.SetBytes("12G"); },
       "SetCommDataByDTMFCommuBookError\nCommunication book entry 99, call ID: a character is not a digit."},
  };
  // Each case gets a fresh copy of base, its own language and code page, and a cleared notice
  // list, so nothing carries over from an earlier case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lang.SetLanguage(c.language);
    // Built per case because some cases need GB18030 instead of the fixture's Windows-1252 codec.
    const LegacyCodec page{c.page};
    // Unlike the fixture's ctx, this context is given lang, so the refusal names entry and field
    // in the chosen language.
    const ImageCodingContext named{bands, page, note, &lang};
    ConfigData config = base;
    c.spoil(config);
    note.shown.clear();
    CommImage out;
    InitCommData(out);
    // The write must fail and leave exactly one notice: the encoder's fixed text, a newline, then
    // the entry, the field and the reason.
    EXPECT_FALSE(SetAllCommData(out, config, AreaSwitches{true, true}, named));
    EXPECT_EQ(note.Texts(), QStringList{c.message});
  }
}

// A user tone the radio holds as 0x9000 reads into the channel below 0; writing it back is refused
// and names the tone as the radio holds it.
TEST_F(EncodeRefusal, AUserToneOfTheRadioIsNamedAsTheRadioHoldsIt) {
  lang.SetLanguage(LangTexts::English);
  const LegacyCodec page{LegacyCodec::Page::Windows1252};
  const ImageCodingContext named{bands, page, note, &lang};
  ConfigData config = base;
  CommImage image;
  InitCommData(image);
  // A first write of the unspoiled base must succeed, so the later refusal can come only from the
  // tone read back.
  ASSERT_TRUE(SetAllCommData(image, config, AreaSwitches{true, true}, named));
  image.SetWordLe(ImageMap::ChannelSlots + 30, 0x9000);  // channel 1's user tone
  // Reading the word 0x9000 (36864) into a signed 16-bit field gives 36864 - 65536 = -28672. The
  // message turns it back into 36864, over the limit of 32767.
  GetAllCommData(image, config, AreaSwitches{true, true}, page);
  // Cleared after the first write and the read, so only the notices of the second write are
  // compared.
  note.shown.clear();
  EXPECT_FALSE(SetAllCommData(image, config, AreaSwitches{true, true}, named));
  EXPECT_EQ(note.Texts(), QStringList{"SetCommDataByFrequencyError\nChannel 1, custom tone: the value 36864 does not "
                                      "fit (at most 32767)."});
}

// Every list of the function options window that has a byte of its own is named, when its value
// does not fit, by the label the window shows beside it.
TEST_F(EncodeRefusal, AnOptionIsNamedByItsLabelInTheWindow) {
  lang.SetLanguage(LangTexts::English);
  const ImageCodingContext named{bands, codec, note, &lang};
  for (const OptionListRow& row : OptionLists) {
    // Rows whose option is a packed bit have no byte of their own, and rows without a caption have
    // no label to look for, so both are skipped.
    if (row.PackedBit || row.CaptionId == 0) continue;
    const QString label = lang.GetLangText(row.CaptionId);
    SCOPED_TRACE(label.toStdString());
    ConfigData config = base;
    // Writes 300 through the row's member pointer. Each row that gets this far is expected to
    // refuse it.
    config.RadioData.SettingsPart.OptionData.*row.Field = 300;
    note.shown.clear();
    CommImage out;
    InitCommData(out);
    EXPECT_FALSE(SetAllCommData(out, config, AreaSwitches{true, true}, named));
    // ASSERT rather than EXPECT, so the [0] below never runs on an empty list.
    ASSERT_EQ(note.Texts().size(), 1);
    // Only the prefix is compared, because the limit named after the value differs from row to
    // row, for example 255 or 25.
    EXPECT_TRUE(note.Texts()[0].startsWith("SetCommDataByOptionError\nFunction Options, " + label + ": the value 300"))
        << note.Texts()[0].toStdString();
  }
}

}  // namespace
