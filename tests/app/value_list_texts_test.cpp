// The lists whose chosen index is the stored value: each list's items, read with a language file in
// which every text is its own identifier, so the test sees which identifier stands at which index;
// and the texts of those identifiers in both shipped languages. A list whose identifiers shift, swap
// or change, or a language file whose text of such an identifier changes, stores or shows another
// value than the user chose, and fails here.

#include "app/channel_lists.h"
#include "app/lang_texts.h"
#include "channeledit/batch_dialog_model.h"
#include "channeledit/channel_dialog_model.h"
#include "mainwindow/panel_mapping.h"
#include "settings/alert_model.h"
#include "settings/option_lists.h"
#include "settings/scan_model.h"
#include "signalling/dtmf_model.h"
#include "signalling/five_tone_model.h"
#include "signalling/five_tone_special.h"
#include "signalling/five_tone_standards.h"
#include "signalling/two_tone_model.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The shipped English file with every text of [OTHER] replaced by "{id}" and every text of
// [OPTION] by "[key]", written as the user's copy, which the program reads first.
void WriteIdLanguage(const ProgramFolders& folders) {
  // The English file is read from the source tree under TALDRIN_SOURCE_DIR, so the test sees the
  // texts as they are checked in.
  QFile shipped(QStringLiteral(TALDRIN_SOURCE_DIR "/language/english.ini"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  QByteArray out;
  QString section;
  // Splitting on '\n' keeps any '\r' in raw. Only the trimmed copy is parsed, and lines that are
  // not rewritten are copied raw, so their line ends and spacing stay as they were.
  for (const QString& raw : QString::fromUtf8(shipped.readAll()).split(u'\n')) {
    const QString line = raw.trimmed();
    // Any line that starts with '[' becomes the current section. It is upper-cased so that
    // "[Other]" and "[OTHER]" both match the comparisons below.
    if (line.startsWith(u'[')) section = line.toUpper();
    const QString key = line.section(u'=', 0, 0).trimmed();
    // A text line is one that is not a ';' comment and holds '='. Keys 20 and 21 are left as
    // shipped in every section; the form language test's file shows that they hold the font name
    // and point size, which "{20}" would break.
    const bool text = !line.startsWith(u';') && line.contains(u'=') && key != QLatin1String("20") && key != QLatin1String("21");
    if (text && section == QLatin1String("[OTHER]")) {
      // For example, the [OTHER] line "1750=..." becomes "1750={1750}", so a list item read
      // through this file names the identifier at its index.
      out += (key + QStringLiteral("={") + key + u'}').toUtf8();
    } else if (text && section == QLatin1String("[OPTION]")) {
      out += (key + QStringLiteral("=[") + key + u']').toUtf8();
    } else {
      // Section headers, comments, blank lines, the font keys and other sections' texts are copied
      // unchanged.
      out += raw.toUtf8();
    }
    // The newline that split() removed is added back. The empty piece after the file's last
    // newline adds one extra blank line, which changes no key.
    out += '\n';
  }
  // An ASSERT inside a void helper returns only from this helper. If writing fails, the test body
  // still runs and fails on its comparisons.
  ASSERT_TRUE(ProgramFolders::WriteAll(folders.User(QStringLiteral("language/english.ini")), out));
}

// Items written as in the id language: T(1750) "{1750}", O(60057) "[60057]".
QString T(int id) { return QStringLiteral("{%1}").arg(id); }
// [OPTION] keys use square brackets, so an [OTHER] identifier and an [OPTION] key with the same
// number stay distinct in every check.
QString O(int key) { return QStringLiteral("[%1]").arg(key); }
QStringList Ts(std::initializer_list<int> ids) {
  QStringList items;
  for (int id : ids) items << T(id);
  return items;
}
QStringList Os(std::initializer_list<int> keys) {
  QStringList items;
  for (int key : keys) items << O(key);
  return items;
}
// Both ends are inclusive: TRange(4075, 4079) gives the five items "{4075}" to "{4079}".
QStringList TRange(int first, int last) {
  QStringList items;
  for (int id = first; id <= last; ++id) items << T(id);
  return items;
}
// Both ends are inclusive: Numbers(5, 75) gives 71 items, and Numbers(0, 20) gives 21.
QStringList Numbers(int first, int last, int step = 1) {
  QStringList items;
  for (int n = first; n <= last; n += step) items << QString::number(n);
  return items;
}

// One compared list: what names it in the failure message, items is what the program built and
// expected is the list of the same length and order that the test wants.
struct ListRow {
  std::string what;
  QStringList items;
  QStringList expected;
};

class ValueLists : public ::testing::Test, protected TestContext {
 protected:
  // The id language is written before every test, so the lists in Rows() come out in "{id}" and
  // "[key]" form.
  void SetUp() override { WriteIdLanguage(folders); }
  // Every list of the table below that holds language texts.
  std::vector<ListRow> Rows();
};

// Every call builds all the models again, so each test reads the lists fresh from the current
// language texts.
std::vector<ListRow> ValueLists::Rows() {
  std::vector<ListRow> rows;
  // The order of the add calls only sets the order of the reports; each row is checked on its own.
  const auto add = [&rows](std::string what, const QStringList& items, const QStringList& expected) {
    rows.push_back({std::move(what), items, expected});
  };
  const LangTexts& lang = ctx.Lang;

  // The function options, by row of the options table.
  const QStringList keyFunctions = QStringList{T(1755)} + TRange(1784, 1798) + TRange(1850, 1852);
  QStringList timeOut{T(1755)};
  // This list has 31 items. Index 0 is "{1755}" and index m is m followed by "{1782}", so index 5
  // is "5{1782}".
  for (int m = 1; m <= 30; ++m) timeOut << QString::number(m) + T(1782);
  QStringList powerOff{T(1755)};
  // There are 25 items in half steps with one decimal: h=1 gives "0.5{1783}" and h=24 gives
  // "12.0{1783}".
  for (int h = 1; h <= 24; ++h) powerOff << QString::number(h * 0.5, 'f', 1) + T(1783);
  const QStringList rfSquelch{T(1755), QStringLiteral("S-2"), QStringLiteral("S-5"), QStringLiteral("S-9"),
                              QStringLiteral("FULL")};
  // The position in this vector is the OptionLists index. The trailing comment on each entry gives
  // that index and the list it stands for.
  const std::vector<QStringList> options = {
      Ts({1750, 1751, 1752}),                  // 0 display mode
      Numbers(0, 20),                          // 1 squelch left
      Numbers(0, 20),                          // 2 squelch right
      Ts({1753, 1754}),                        // 3 display style
      Ts({1747, 1748, 1749}),                  // 4 scan time
      Ts({1758, 1759}),                        // 5 scan mode
      {T(1755), QStringLiteral("1750Hz"), QStringLiteral("2100Hz"), QStringLiteral("1000Hz"),
       QStringLiteral("1450Hz")},              // 6 tone burst
      timeOut,                                 // 7 time-out timer
      Ts({1755, 1760, 1761, 1762}),            // 8 PTT key lock
      powerOff,                                // 9 auto power off
      {QStringLiteral("1.0") + T(1781), QStringLiteral("1.5") + T(1781), QStringLiteral("2.0") + T(1781),
       QStringLiteral("2.5") + T(1781)},       // 10 long press
      {T(1755), QStringLiteral("TX"), QStringLiteral("RX"), QStringLiteral("RX&TX")},  // 11 side mute
      Ts({1763, 1764}),                        // 12 ARTS alarm
      Ts({1755, 1756}),                        // 13 clock shift
      Ts({1767, 1768}),                        // 14 right band key
      Ts({1769, 1770}),                        // 15 SQL key
      Ts({1755, 1771, 1772}),                  // 16 tail elimination
      keyFunctions,                            // 17 PA key
      Ts({1773, 1774}),                        // 18 display detail
      keyFunctions,                            // 19 PB key
      keyFunctions,                            // 20 PC key
      keyFunctions,                            // 21 PD key
      rfSquelch,                               // 22 RF squelch left
      rfSquelch,                               // 23 RF squelch right
      Numbers(1, 32),                          // 24 key light
      Numbers(1, 32),                          // 25 back colour R
      Numbers(1, 32),                          // 26 back colour G
      Numbers(1, 32),                          // 27 back colour B
  };
  // The size is checked apart from the loop bound. A missing or extra list then fails once here,
  // while the lists the two tables share are still compared.
  EXPECT_EQ(options.size(), OptionLists.size());
  for (std::size_t i = 0; i < OptionLists.size() && i < options.size(); ++i) {
    // The index in the name tells which option list differs.
    add("option list " + std::to_string(i), OptionLists[i].Items(lang), options[i]);
  }

  const AlertModel alert(ctx);
  // Index 0 is "{2630}" and index 3 is "{2633}", so a swap of two identifiers moves the stored
  // mode.
  add("alarm mode", alert.Combo1(AlertModel::Mode).Items, Ts({2630, 2631, 2632, 2633}));
  add("alarm ID type", alert.Combo1(AlertModel::IdType).Items, {T(2436), QStringLiteral("DTMF"), QStringLiteral("5Tone")});
  add("alarm channel choice", alert.Combo1(AlertModel::ChannelChoice).Items, Ts({2634, 2635}));
  // This list has 256 items: index 0 is "{2636}" and index n shows n, up to 255.
  add("alarm cycle", alert.Combo1(AlertModel::Cycle).Items, QStringList{T(2636)} + Numbers(1, 255));

  const ScanModel scan(ctx.Config, lang);
  // The item is the text of 2403 with a digit added, which gives "{2403}1" in the id language.
  const QString p1 = T(2403) + u'1';
  const QString p2 = T(2403) + u'2';
  const QString plus = QStringLiteral(" + ");
  add("scan mode", scan.Combo1(ScanModel::ScanMode).Items, Ts({2430, 2431}));
  // The last item joins both priorities as "{2403}1 + {2403}2".
  add("scan priority mode", scan.Combo1(ScanModel::PriorityMode).Items, {T(2430), p1, p2, p1 + plus + p2});
  add("scan type", scan.Combo1(ScanModel::ScanType).Items, Ts({2436, 2437, 2438, 2439}));
  // Combo2 has eight choices, and their order is the stored value: index 1 is "{2432} + {2433}"
  // and index 6 is "{2403}1 + {2433}".
  add("scan revert choices", scan.Combo2().Items,
      {T(2432), T(2432) + plus + T(2433), p1, p2, T(2434), T(2435), p1 + plus + T(2433), p2 + plus + T(2433)});

  // The DTMF lists come back as one collection indexed by the Dtmf...List constants.
  const auto dtmf = DtmfListItems(lang);
  QStringList sendTime;
  // Each item is a number followed by "{1780}", so index 0 is "30{1780}" and index 6 is
  // "250{1780}".
  for (const char* ms : {"30", "50", "80", "100", "150", "200", "250"}) sendTime << QLatin1String(ms) + T(1780);
  add("DTMF ANI", dtmf[DtmfAniList], Ts({1755, 1756}));
  add("DTMF send time", dtmf[DtmfSendTimeList], sendTime);
  add("DTMF PTT ID mode", dtmf[DtmfPttIdModeList], Ts({1755, 4080, 4081, 4082}));
  add("DTMF group", dtmf[DtmfGroupList],
      {T(1755), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("*"),
       QStringLiteral("#")});
  add("DTMF decode response", dtmf[DtmfDecodeResponseList], Ts({1650, 1651, 1653}));

  TwoToneHeadControls twoTone;
  // The two-tone controls are filled in place with the items for this language.
  FillTwoToneHeadItems(twoTone, lang);
  // These items come from [OPTION], so they are written with O().
  add("2-Tone decode response", twoTone.DecodeLists[TwoToneResponseList].Items, Os({60057, 60058, 60059}));

  FiveToneModel fiveTone(ctx);
  add("5-Tone standard", fiveTone.Combo1[FiveToneModel::StandardList].Items,
      FiveToneStandardNames() + QStringList{T(3102)});
  add("5-Tone decode response", fiveTone.Combo1[FiveToneModel::DecodeResponseList].Items, Os({60057, 60058, 60059}));
  // Index 0 is "{1755}". Every later index i shows i + 4, so index 1 is "5" and index 71 is "75".
  add("5-Tone auto reset", fiveTone.Combo1[FiveToneModel::AutoResetList].Items, QStringList{T(1755)} + Numbers(5, 75));
  add("5-Tone pause code", fiveTone.Combo1[FiveToneModel::PauseCodeList].Items,
      {T(1755), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("F")});
  add("5-Tone decode function", fiveTone.Combo7[FiveToneModel::FunctionList].Items,
      Os({60098, 60075, 60074, 60069, 60093, 60082, 60099, 60100}));
  add("5-Tone decode code response", fiveTone.Combo7[FiveToneModel::ResponseList].Items, Os({60057, 60058, 60059}));
  // The special-call model is built on the five-tone model with target PttIdBegin and 1. Only its
  // kind and separator lists are read.
  FiveToneSpecialModel special(fiveTone, FiveToneSpecialTarget::PttIdBegin, 1);
  add("5-Tone special call kind", special.KindList.Items, {O(60073), QStringLiteral("ANI"), QStringLiteral("PTTID")});
  add("5-Tone special call separator", special.Separator.Items,
      {O(60318), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E"),
       QStringLiteral("F")});

  QStringList scrambler{T(1755)};
  // This list has 12 items: "{1755}", the numbers "1" to "9", then "{1115}1" and "{1115}2".
  scrambler << Numbers(1, 9) << T(1115) + u'1' << T(1115) + u'2';
  const ChannelDialogModel channel(ctx, NormalTable, 1);
  // Index 1 and index 2 share identifier 1221 and differ only by the added digit.
  add("channel power", channel.Power.Items, {T(1204), T(1221) + u'1', T(1221) + u'2', T(1205)});
  add("channel decode type", channel.DecodeType.Items, {T(1206), QStringLiteral("CTCSS"), QStringLiteral("DCS")});
  add("channel encode type", channel.EncodeType.Items, {T(1206), QStringLiteral("CTCSS"), QStringLiteral("DCS")});
  // The decode CTCSS list is every CTCSS tone text, followed by "{4031}" at the last index.
  add("channel decode CTCSS", channel.DecodeCtcss.Items, CtcssToneTexts() + QStringList{T(4031)});
  add("channel encode CTCSS", channel.EncodeCtcss.Items, CtcssToneTexts() + QStringList{T(4031)});
  add("channel signalling", channel.Signalling.Items,
      {T(1206), QStringLiteral("DTMF"), QStringLiteral("2Tone"), QStringLiteral("5Tone")});
  // This row, like the batch squelch row, expects the five identifiers 4075 to 4079 in that order.
  add("channel squelch modes", channel.SquelchFull.Items, TRange(4075, 4079));
  add("channel PTT ID", channel.PttId.Items, Ts({1755, 4080, 4081, 4082}));
  add("channel scrambler", channel.Scrambler.Items, scrambler);
  add("channel busy lock", channel.BusyLock.Items, {T(1755), QStringLiteral("Repeater"), QStringLiteral("Busy")});
  add("channel scan skip", channel.ScanSkip.Items, {T(1755), QStringLiteral("Skip"), QStringLiteral("P Scan")});
  add("channel offset direction", channel.Direction.Items, {T(1210), QStringLiteral("-"), QStringLiteral("+")});

  QStringList batchScrambler{T(4071)};
  // The batch scrambler list has the same shape as the channel one, but starts with "{4071}" and
  // ends with "{4031}1" and "{4031}2".
  batchScrambler << Numbers(1, 9) << T(4031) + u'1' << T(4031) + u'2';
  const BatchDialogModel batch(ctx);
  // The list is "{4070}", every CTCSS tone, "{4030}", then the DCS codes in both polarities. One
  // extra or missing CTCSS tone shifts the index of every entry after it.
  const QStringList batchTones = QStringList{T(4070)} + CtcssToneTexts() + QStringList{T(4030)} +
                                 DcsCodeTexts(DcsTextForm::BothPolarity);
  add("batch decode tone", batch.Lists[DecodeToneList].Items, batchTones);
  add("batch encode tone", batch.Lists[EncodeToneList].Items, batchTones);
  add("batch power", batch.Lists[PowerList].Items, {T(4072), T(4073) + u'1', T(4073) + u'2', T(4074)});
  add("batch signalling", batch.Lists[SignallingList].Items,
      {T(4070), QStringLiteral("DTMF"), QStringLiteral("2Tone"), QStringLiteral("5Tone")});
  add("batch squelch", batch.Lists[SquelchList].Items, TRange(4075, 4079));
  add("batch PTT ID", batch.Lists[PttIdList].Items, Ts({4071, 4080, 4081, 4082}));
  add("batch scrambler", batch.Lists[ScramblerList].Items, batchScrambler);
  add("batch busy lock", batch.Lists[BusyLockList].Items, Ts({4071, 4084, 4085}));
  add("batch scan skip", batch.Lists[ScanSkipList].Items, {T(1755), QStringLiteral("Skip"), QStringLiteral("P Scan")});

  // The array is indexed by panel list number. The empty entries at 2, 3, 6 and 7 only keep the
  // later lists at their own index.
  const QStringList panel[] = {Ts({7050, 7051, 7052}), Ts({7050, 7051, 7052}), {}, {}, Ts({7050, 7051}), Ts({7050, 7051}),
                               {}, {}, Ts({1750, 1751, 1752}), Ts({7053, 7054, 7055}), Ts({7056, 7057}),
                               {QStringLiteral("VFO"), QStringLiteral("CH")}};
  for (int list = 0; list < PanelListCount; ++list) {
    // These lists hold channel numbers and band names, not language texts, so they are not
    // compared.
    if (list == 2 || list == 3 || list == 6 || list == 7) continue;  // channel numbers and band names
    add("band panel list " + std::to_string(list), PanelListItems(list, lang, ctx.Bands),
        panel[static_cast<std::size_t>(list)]);
  }
  return rows;
}

// Each row is compared whole: count, order and every text. The row's name is printed with any
// mismatch.
TEST_F(ValueLists, EachListHoldsItsTextsAtTheIndexesItStores) {
  for (const ListRow& row : Rows()) {
    EXPECT_EQ(row.items, row.expected) << row.what;
  }
}

// The text of every identifier a value list shows, in English and in Chinese.
struct PinnedText {
  // The key is the item form from the id language, so it matches the identifiers the list rows
  // collect.
  const char* key;  // "{1750}" for [OTHER], "[60057]" for [OPTION]
  const char* english;
  const char* chinese;
};

// clang-format off
const PinnedText PinnedTexts[] = {
#include "value_list_pinned_texts.inc"
};
// clang-format on

TEST_F(ValueLists, ShippedLanguagesHoldThePinnedTextOfEveryListIdentifier) {
  std::set<QString> listKeys;
  // The pattern matches "{id}", with an optional minus sign, for [OTHER] and "[key]" for [OPTION].
  // For example, "{2403}1 + {2403}2" yields "{2403}" twice, and the set keeps one.
  static const QRegularExpression key(QStringLiteral("\\{-?\\d+\\}|\\[\\d+\\]"));
  for (const ListRow& row : Rows()) {
    // Only the expected items are scanned, so the test collects the identifiers the table says
    // each list uses.
    for (const QString& item : row.expected) {
      for (const QRegularExpressionMatch& m : key.globalMatch(item)) listKeys.insert(m.captured());
    }
  }
  std::map<QString, const PinnedText*> pinned;
  // Each key maps to its entry. If the pinned table holds a key twice, the later entry wins.
  for (const PinnedText& p : PinnedTexts) pinned[QString::fromLatin1(p.key)] = &p;
  // Every list identifier needs a pinned entry. Pinned entries that no list uses are still checked
  // against both languages below.
  for (const QString& k : listKeys) EXPECT_TRUE(pinned.count(k) != 0) << "no pinned text for " << k.toStdString();

  // The shipped files, without the user's copy of the test's own language.
  const ProgramFolders shippedOnly;
  const ProgramPaths paths = shippedOnly.Paths();
  for (int langIndex : {LangTexts::English, LangTexts::Chinese}) {
    // A new LangTexts is made for each language, so nothing read for English carries over to
    // Chinese.
    LangTexts shipped(paths);
    shipped.SetLanguage(langIndex);
    for (const auto& [k, p] : pinned) {
      // The bracket pair is stripped: "{1750}" becomes "1750" and "[60057]" becomes "60057".
      const QString id = k.mid(1, k.size() - 2);
      // A "{...}" key is read by number through GetLangText, narrowed to int16_t. A "[...]" key is
      // read by its text from the OPTION section.
      const QString text = k.startsWith(u'{') ? shipped.GetLangText(static_cast<int16_t>(id.toInt()))
                                              : shipped.SectionText(QStringLiteral("OPTION"), id);
      const char* want = langIndex == LangTexts::English ? p->english : p->chinese;
      // The message names the language and the key whose shipped text differs.
      EXPECT_EQ(text, QString::fromUtf8(want)) << (langIndex == LangTexts::English ? "english " : "chinese ")
                                               << k.toStdString();
    }
  }
}

}  // namespace
