#include "app/radio_record.h"
#include "app/record_io.h"
#include "support/record_diff.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A record with a field of each size, every one away from what zero bytes would give.
struct Sample {
  int16_t A = 11;
  int32_t B = 22;
  FixedText<3> C{{'c', 'c', 'c'}};
  uint8_t D = 44;
  bool operator==(const Sample&) const = default;
};
template <class V, RecordOf<Sample> R>
void Fields(V& v, R& r) {
  v(r.A), v(r.B), v(r.C), v(r.D);
}

// Reading stops at the first field the bytes end before: that field and every later one keep
// their initialisers, and the reader says it ran short.
TEST(ByteReader, FieldsPastTheEndKeepTheirInitialisers) {
  Sample written;
  written.A = -2;
  written.B = 0x01020304;
  written.C.SetAscii("xyz");
  written.D = 5;
  const QByteArray bytes = ToBytes(written);
  ASSERT_EQ(bytes.size(), 10);

  const auto firstFields = [&](int n) {
    Sample s;
    if (n > 0) s.A = written.A;
    if (n > 1) s.B = written.B;
    if (n > 2) s.C = written.C;
    if (n > 3) s.D = written.D;
    return s;
  };
  const struct {
    const char* name;
    qsizetype size;
    int fieldsRead;
  } cases[] = {
      {"whole", 10, 4},       {"empty", 0, 0},        {"one byte of a 16-bit field", 1, 0},
      {"the first field", 2, 1}, {"three of a 32-bit field", 5, 1}, {"two of a text", 8, 2},
      {"all but the last", 9, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Sample read;
    EXPECT_EQ(FromBytes(bytes.left(c.size), read), c.fieldsRead == 4);
    EXPECT_TRUE(SameRecord(read, firstFields(c.fieldsRead)));
  }
}

// A record as a later version would grow it: one field of today, two appended in a block.
struct Grown {
  int16_t Old = 0;
  int16_t New1 = 7;
  int16_t New2 = 8;
  bool operator==(const Grown&) const = default;
};
template <class V, RecordOf<Grown> R>
void Fields(V& v, R& r) {
  v(r.Old), v(Appended("TST1", r.New1, r.New2));
}

TEST(AppendedBlock, IsItsTagItsCountAndItsFields) {
  Grown g;
  g.Old = 0x0102;
  g.New1 = 0x0304;
  g.New2 = 0x0506;
  EXPECT_EQ(ToBytes(g), QByteArray("\x02\x01TST1\x04\x00\x04\x03\x06\x05", 12));
  EXPECT_EQ(DiskSize<Grown>(), 12u);
  EXPECT_EQ(DiskOffset(g, g.New2), 10);
}

// The bytes after today's record may be anything a save kept there. The appended fields are read
// only from a block with their tag and a count that fits; otherwise they keep their initialisers,
// and so does a field past the count of a block written before it was appended.
TEST(AppendedBlock, IsReadOnlyWhenItIsThere) {
  const QByteArray today("\x34\x12", 2);
  const QByteArray head("TST1", 4);
  const auto count = [](int n) { return QByteArray(1, static_cast<char>(n)) + QByteArray(1, '\0'); };
  const QByteArray new1("\x09\x00", 2);
  const QByteArray new2("\x0a\x00", 2);
  const auto grown = [](int16_t new1, int16_t new2) {
    Grown g;
    g.Old = 0x1234;
    g.New1 = new1;
    g.New2 = new2;
    return g;
  };
  const struct {
    const char* name;
    QByteArray file;
    Grown expected;
  } cases[] = {
      {"today's size", today, grown(7, 8)},
      {"a stale tail", today + QByteArray(16, '\x5A'), grown(7, 8)},
      {"a stale tail shorter than a block's head", today + "TST", grown(7, 8)},
      {"another block's tag", today + "TST2" + count(4) + new1 + new2, grown(7, 8)},
      {"the tag with a count past the end", today + head + count(6) + new1 + new2, grown(7, 8)},
      {"the block", today + head + count(4) + new1 + new2, grown(9, 10)},
      {"the block and a stale tail", today + head + count(4) + new1 + new2 + QByteArray(9, '\x5A'), grown(9, 10)},
      {"a block written before New2 was appended", today + head + count(2) + new1 + QByteArray(4, '\x5A'),
       grown(9, 8)},
      {"a block of a later version with one field more", today + head + count(6) + new1 + new2 + "zz",
       grown(9, 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Grown read;
    EXPECT_TRUE(FromBytes(c.file, read));
    EXPECT_TRUE(SameRecord(read, c.expected));
  }
}

// The comparison names the first field that differs, by its place in the Fields() lists.
TEST(SameRecordBytes, NamesTheFirstFieldThatDiffers) {
  const auto base = std::make_unique<RadioData>();
  const QByteArray saved = ToBytes(*base);
  const auto changed = [&](auto change) {
    auto copy = std::make_unique<RadioData>(*base);
    change(*copy);
    return ToBytes(*copy);
  };
  const struct {
    const char* name;
    QByteArray got;
    QByteArray expected;
    const char* message;
  } cases[] = {
      {"an option", changed([](RadioData& r) { r.SettingsPart.OptionData.TOT = 4; }), saved,
       "differ first in RadioData > field 1 SettingsPart > field 3 OptionData > field 10 int16_t at byte 6798: "
       "4, expected 0"},
      {"a text in an array", changed([](RadioData& r) { r.LimitChannels[3].CHName.SetAscii("AB"); }), saved,
       "differ first in RadioData > field 5 FreData[3] > field 5 FixedText<7> at byte 8602: \"AB     \", "
       "expected \"\\x00\\x00\\x00\\x00\\x00\\x00\\x00\""},
      {"a longer file", saved + "xy", saved, "11903 bytes, expected 11901; the same up to the shorter one's end"},
      {"a tail after the record", saved + "xy", saved + "xz",
       "differ first at byte 11902, 1 after the 1 RadioData record(s) of 11901 bytes: 0x79, expected 0x7a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const testing::AssertionResult result = SameRecordBytes<RadioData>(c.got, c.expected);
    ASSERT_FALSE(result);
    EXPECT_STREQ(result.message(), c.message);
  }
}

}  // namespace
