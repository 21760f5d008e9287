// The settings models' captions come from the language files: one table of captions, each with
// its English text and what the Chinese language file makes of it.

#include "app/app_context.h"
#include "app/builtin_texts.h"
#include "app/config_defaults.h"
#include "settings/alert_model.h"
#include "settings/comm_book_model.h"
#include "settings/embedded_info_model.h"
#include "settings/test_data_model.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {

// Fixture that loads messages, captions and a default book, so every model the rows build has its
// texts and data.
class ModelCaptions : public ::testing::Test, protected TestContext {
 protected:
  ModelCaptions() {
    InitMessages(ctx.Messages);
    InitButtonCaptions(ctx.Messages);
    InitCommBook(ctx.Config.RadioData.CommBook);
  }
  // Looks up a caption id in the current language. The rows call it while they are built, before
  // the switch to Chinese, so it gives the English they expect.
  QString Text(int id) const { return ctx.Lang.GetLangText(static_cast<int16_t>(id)); }
};

// What the Chinese language file must make of a caption.
struct Chinese {
  std::optional<QString> Is;  // exactly this text
  bool Differs = false;       // another text than the English one
  bool NotEmpty = false;
};
// Checks nothing in Chinese.
const Chinese Unchecked{};
// Requires a non-empty Chinese text unlike the English, without fixing what it is.
const Chinese Translated{std::nullopt, true, true};
// Sets only Is; Differs and NotEmpty stay false.
Chinese ChineseIs(const char* utf8) { return {QString::fromUtf8(utf8)}; }

// The caption function builds a new model from the context on each call, so it reads the language
// active at that moment.
struct CaptionRow {
  std::string what;
  std::function<QString(const AppContext&)> caption;
  std::optional<QString> english;  // unset: the English text is not pinned
  // No Chinese check unless set.
  Chinese chinese = Unchecked;
};

TEST_F(ModelCaptions, EachCaptionShowsItsLanguageFileText) {
  // Each of these four adapters turns a getter on one model into a function of the context that
  // builds that model afresh on each call.
  const auto alert = [](std::function<QString(const AlertModel&)> part) {
    return [part](const AppContext& c) { return part(AlertModel(c)); };
  };
  const auto book = [](std::function<QString(const CommBookModel&)> part) {
    return [part](const AppContext& c) { return part(CommBookModel(c)); };
  };
  const auto info = [](std::function<QString(const EmbeddedInfoModel&)> part) {
    return [part](const AppContext& c) { return part(EmbeddedInfoModel(c)); };
  };
  const auto testData = [](std::function<QString(const TestDataModel&)> part) {
    return [part](const AppContext& c) { return part(TestDataModel(c)); };
  };
  std::vector<CaptionRow> rows = {
      {"alarm window", alert([](const AlertModel& m) { return m.Caption(); }), "Emergency Alarm"},
      {"alarm lone-worker group", alert([](const AlertModel& m) { return m.Frame1(); }), Text(2612)},
      {"alarm lone-worker switch", alert([](const AlertModel& m) { return m.Check1Caption(); }), Text(2613)},
      {"alarm lone-worker time 1", alert([](const AlertModel& m) { return m.Label2(1); }), Text(2615)},

      {"book window", book([](const CommBookModel& m) { return m.Caption; }), "Communication Book",
       Translated},
      {"book number header", book([](const CommBookModel& m) { return m.NumberHeader; }), "No.",
       Translated},
      {"book call ID header", book([](const CommBookModel& m) { return m.CallIdHeader; }), "Call ID"},
      {"book name header", book([](const CommBookModel& m) { return m.NameHeader; }), "Name", Translated},
      {"book import", book([](const CommBookModel& m) { return m.ImportCaption; }), "&Import...",
       Translated},
      {"book export", book([](const CommBookModel& m) { return m.ExportCaption; }), "&Export...",
       Translated},

      {"embedded information window", info([](const EmbeddedInfoModel& m) { return m.Caption; }),
       "Embedded Message", ChineseIs("嵌入信息")},
      {"embedded information frame", info([](const EmbeddedInfoModel& m) { return m.FrameCaption; }),
       "Dealer Information"},
      {"embedded information area code", info([](const EmbeddedInfoModel& m) { return m.Label2; }), "Area Code"},
      {"embedded information close", info([](const EmbeddedInfoModel& m) { return m.CloseCaption; }), "&Close",
       ChineseIs("关闭(&C)")},

      {"test data window", testData([](const TestDataModel& m) { return m.Caption; }), "Test Data", ChineseIs("测试数据")},
      {"test data load", testData([](const TestDataModel& m) { return m.LoadCaption; }), "&Load"},
      {"test data save", testData([](const TestDataModel& m) { return m.SaveCaption; }), "&Save"},
      {"test data file filter", testData([](const TestDataModel& m) { return m.Filter; }), "Test Data File (*.ted)",
       ChineseIs("测试数据文件 (*.ted)")},
      {"test data box 1", testData([](const TestDataModel& m) { return m.Label1[1]; }), "Power On"},
      {"test data box 15", testData([](const TestDataModel& m) { return m.Label1[15]; }), std::nullopt, ChineseIs("VHF 静噪")},
      {"test data box 25", testData([](const TestDataModel& m) { return m.Label1[25]; }), "UHF CTCSS of 62Hz"},
      {"test data box 27", testData([](const TestDataModel& m) { return m.Label1[27]; }), "UHF CTCSS of 254Hz"},
      {"test data box 28", testData([](const TestDataModel& m) { return m.Label1[28]; }), std::nullopt, ChineseIs("UHF SQL")},
  };
  // One row per alarm list entry, whose English is language text 2602 plus the entry's index;
  // entry 0 expects text 2602.
  for (int n = 0; n < AlertModel::ListCount; ++n) {
    rows.push_back({"alarm list " + std::to_string(n), alert([n](const AlertModel& m) { return m.Label1(n); }),
                    Text(2602 + n)});
  }
  // The embedded information's labels: every one translated, but the second line beside the
  // repair reason, which is empty in Chinese.
  const std::map<std::size_t, QString> infoEnglish = {
      {6, "Maintained"}, {7, "Description"}, {9, "User Code"}, {13, "Seller"}};
  // Labels 4 and 6 must read exactly these texts, and label 7 must be empty.
  const std::map<std::size_t, const char*> infoChinese = {{4, "出厂日期"}, {6, "维修原因"}, {7, ""}};
  // Builds a model here only to learn how many labels there are.
  for (std::size_t i = 0; i < EmbeddedInfoModel(ctx).Label1.size(); ++i) {
    CaptionRow row{"embedded information label " + std::to_string(i),
                   info([i](const EmbeddedInfoModel& m) { return m.Label1[i]; }), std::nullopt, Unchecked};
    // Labels left out of the map have their English unchecked.
    if (infoEnglish.count(i) != 0) row.english = infoEnglish.at(i);
    if (infoChinese.count(i) != 0) row.chinese = ChineseIs(infoChinese.at(i));
    // Set after ChineseIs, so every label but 7 must also differ from English. Label 7 is empty in
    // Chinese and is not held to that. NotEmpty stays false for all labels.
    row.chinese.Differs = i != 7;
    rows.push_back(row);
  }

  // Kept in row order, so english[r] belongs to rows[r] in the Chinese pass.
  std::vector<QString> english;
  for (const CaptionRow& row : rows) {
    english.push_back(row.caption(ctx));
    if (row.english) {
      EXPECT_EQ(english.back(), *row.english) << row.what;
    }
  }
  // Switches to language 2, which this test treats as Chinese; every caption is rebuilt after
  // this.
  ctx.Lang.SetLanguage(2);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const CaptionRow& row = rows[r];
    const QString chinese = row.caption(ctx);
    // Each check runs only when its row asks for it, so Unchecked rows only show that their
    // caption can be built.
    if (row.chinese.Is) {
      EXPECT_EQ(chinese, *row.chinese.Is) << row.what;
    }
    if (row.chinese.Differs) {
      EXPECT_NE(chinese, english[r]) << row.what;
    }
    if (row.chinese.NotEmpty) {
      EXPECT_FALSE(chinese.isEmpty()) << row.what;
    }
  }
}

}  // namespace
