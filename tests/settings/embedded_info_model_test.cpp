// What the embedded information window shows, from the record a read from the radio decodes.

#include "settings/embedded_info_model.h"

#include "app/app_context.h"
#include "app/config_defaults.h"
#include "app/legacy_codec.h"
#include "radiolink/comm_image.h"
#include "radiolink/image_map.h"
#include "radiolink/image_radio_info.h"

#include "support/test_context.h"

#include <QDate>

#include <iterator>
#include <tuple>

#include <gtest/gtest.h>

namespace {

// Fixture whose ctx (from TestContext) feeds every EmbeddedInfoModel built here, and whose image
// is the comm image the first test decodes from.
class EmbeddedInfoModelTest : public ::testing::Test, protected TestContext {
 protected:
  // Fills the message and button-caption tables before any test builds a model, since the model
  // takes its texts from ctx.
  EmbeddedInfoModelTest() {
    InitMessages(ctx.Messages);
    InitButtonCaptions(ctx.Messages);
  }

  // Writes the bytes one by one from address on and adds no terminator, so each field's bytes past
  // the written ones keep what was there before; Put(InfoAreaCode, "0755") sets exactly four
  // bytes. An embedded NUL counts in bytes.size() and is written like any other byte.
  void Put(int address, const QByteArray& bytes) {
    for (int i = 0; i < bytes.size(); ++i) image.SetByte(address + i, static_cast<uint8_t>(bytes[i]));
  }

  CommImage image;
};

TEST_F(EmbeddedInfoModelTest, ShowsTheBlockDecodedFromTheRadio) {
  using namespace ImageMap;
  // Sets the whole radio-info range to 0xFF first, so no field ends in zeros by chance; the texts
  // shown must then stop at the NUL that Put writes, as "junk!" after the serial shows.
  for (int a = RadioInfoFirst; a <= RadioInfoLast; ++a) image.SetByte(a, 0xFF);
  // Band index 1 picks the second entry of the band list, checked below.
  image.SetByte(InfoBandIndex, 1);
  Put(InfoAreaCode, "0755");
  Put(InfoSerialNo, QByteArray("SN12345678") + '\0' + "junk!");
  Put(InfoFactoryDate, "2026-01-02      ");  // trailing blanks are not shown
  Put(InfoBatchNo, QByteArray("B-7") + '\0');
  Put(InfoCustomerNo, "C001");
  Put(InfoRepairDate, QByteArray(16, '\0'));  // starts with a NUL: empty
  Put(InfoDealerNo, QByteArray("  D 9") + '\0');  // leading blanks stay
  Put(InfoStockInDate, QByteArray(16, ' '));       // all blanks: empty
  Put(InfoSaleDate, QByteArray("2026-03-04") + '\0');
  Put(InfoHandler, QByteArray("LI") + '\0');
  Put(InfoRepairReason, QByteArray("SCREEN REPLACED") + '\0');
  // Version is never written into the image, yet box 5 is expected to show it after decoding, so
  // the decode leaves this field as it was set here.
  ctx.Config.EmbeddedInfo.Version = QStringLiteral("V1.00");
  // Decodes the image into the same record the model reads, through LegacyCodec.
  SetRadioInfoByCommData(image, ctx.Config.EmbeddedInfo, LegacyCodec());

  const EmbeddedInfoModel view(ctx);
  // Box order: area code, serial, factory date, repair date, repair reason, version, batch,
  // customer, dealer, stock-in date, sale date, handler. Boxes 3 and 9 are the two empty dates.
  const std::array<QString, 12> expected = {"0755",    "SN12345678", "2026-01-02", "", "SCREEN REPLACED", "V1.00",
                                            "B-7",     "C001",       "  D 9",      "", "2026-03-04",      "LI"};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(view.Text1[i].Text, expected[i]) << "Text1(" << i << ")";
  // The model list holds only the program's display name and selects it.
  EXPECT_EQ(view.Combo1[EmbeddedInfoModel::ModelList].Items, QStringList{ctx.ModelDisplayName});
  EXPECT_EQ(view.Combo1[EmbeddedInfoModel::ModelList].Index, 0);
  EXPECT_EQ(view.Combo1[EmbeddedInfoModel::BandList].Items, (QStringList{"Band 1", "Band 2"}));
  EXPECT_EQ(view.Combo1[EmbeddedInfoModel::BandList].Index, 1);
}

// Every text of the record its own and none its default: a box that showed another field's text
// (two empty dates, say) would fail here.
TEST_F(EmbeddedInfoModelTest, EachBoxShowsItsOwnFieldOfTheRecord) {
  // A reference, so the writes below land in the record the model reads.
  EmbeddedInfo& info = ctx.Config.EmbeddedInfo;
  info.BandIndex = 1;
  // Each row joins a record field to its box index and a text no other row uses.
  const struct {
    QString EmbeddedInfo::*field;
    std::size_t box;
    const char* text;
  } boxes[] = {{&EmbeddedInfo::AreaCode, 0, "0101"},          {&EmbeddedInfo::SerialNo, 1, "SN0202"},
               {&EmbeddedInfo::FactoryDate, 2, "2003-03-03"}, {&EmbeddedInfo::RepairDate, 3, "2004-04-04"},
               {&EmbeddedInfo::RepairReason, 4, "REASON 5"},  {&EmbeddedInfo::Version, 5, "V6.06"},
               {&EmbeddedInfo::BatchNo, 6, "B-7"},            {&EmbeddedInfo::CustomerNo, 7, "C008"},
               {&EmbeddedInfo::DealerNo, 8, "D009"},          {&EmbeddedInfo::StockInDate, 9, "2010-10-10"},
               {&EmbeddedInfo::SaleDate, 10, "2011-11-11"},   {&EmbeddedInfo::Handler, 11, "H12"}};
  // Keeps the table as long as Text1 (twelve), so a box added without a row stops the build.
  static_assert(std::size(boxes) == std::tuple_size_v<decltype(EmbeddedInfoModel::Text1)>);
  for (const auto& b : boxes) info.*b.field = QString::fromLatin1(b.text);
  info.Model = QStringLiteral("M13");  // not shown: the list shows the program's model name
  const EmbeddedInfoModel view(ctx);
  for (const auto& b : boxes) EXPECT_EQ(view.Text1[b.box].Text, QString::fromLatin1(b.text)) << "Text1(" << b.box << ")";
  EXPECT_EQ(view.Combo1[EmbeddedInfoModel::BandList].Index, 1);
  EXPECT_EQ(view.Combo1[EmbeddedInfoModel::ModelList].Items, QStringList{ctx.ModelDisplayName});
}

// Only 0 and 1 name a band; 2, -1, 255 and INT16_MIN each fall back to index 0.
TEST_F(EmbeddedInfoModelTest, BandIndexOutsideTheListShowsTheFirstBand) {
  const struct {
    int16_t band;
    int shown;
  } cases[] = {{0, 0}, {1, 1}, {2, 0}, {-1, 0}, {255, 0}, {INT16_MIN, 0}};
  for (const auto& c : cases) {
    ctx.Config.EmbeddedInfo.BandIndex = c.band;
    // A fresh model for each case, so one case's band cannot carry over to the next.
    EXPECT_EQ(EmbeddedInfoModel(ctx).Combo1[EmbeddedInfoModel::BandList].Index, c.shown) << c.band;
  }
}

// With the date 2026-12-14 the defaults give the serial as the date's digits followed by 00000001,
// and the factory date as 2026-12-14. Box 3 is not checked.
TEST_F(EmbeddedInfoModelTest, BeforeAnyReadItShowsTheStartUpDefaults) {
  InitEmbeddedInfo(ctx.Config.EmbeddedInfo, ctx.Link.ModelName, QDate(2026, 12, 14));
  const EmbeddedInfoModel view(ctx);
  EXPECT_EQ(view.Text1[0].Text, "0595");
  EXPECT_EQ(view.Text1[1].Text, "2026121400000001");
  EXPECT_EQ(view.Text1[2].Text, "2026-12-14");
  EXPECT_EQ(view.Text1[4].Text, "");
  EXPECT_EQ(view.Text1[5].Text, "V1.00");
  EXPECT_EQ(view.Text1[6].Text, "12-1-E-1");
  EXPECT_EQ(view.Text1[7].Text, "001A");
  EXPECT_EQ(view.Combo1[EmbeddedInfoModel::BandList].Index, 0);
}

// Every box and both lists are visible but disabled, so the window shows the record and takes no
// input.
TEST_F(EmbeddedInfoModelTest, EveryControlOnlyShows) {
  const EmbeddedInfoModel view(ctx);
  for (std::size_t i = 0; i < view.Text1.size(); ++i) {
    EXPECT_FALSE(view.Text1[i].Enabled) << i;
    EXPECT_TRUE(view.Text1[i].Visible) << i;
  }
  for (const DialogList& list : view.Combo1) {
    EXPECT_FALSE(list.Enabled);
    EXPECT_TRUE(list.Visible);
  }
}

}  // namespace
