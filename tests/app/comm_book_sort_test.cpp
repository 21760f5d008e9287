/*
 * Tests SortCommBook, which orders the book by CommBookSortKey and then writes each entry's new
 * position into BookNo. The key reads the five ID places as hex digits and reads the places a
 * short ID leaves empty as B, so a shorter ID ranks after longer ones sharing its start. MakeBook
 * stores entries the way the dialog does. A random book checks that the sort finishes on any
 * bytes, keeps every entry, leaves the keys non-decreasing and changes nothing when run again.
 */
#include "app/comm_book_sort.h"

#include "app/freq_forms.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <initializer_list>
#include <algorithm>
#include <random>

namespace {

using Book = std::array<CommBookEntry, CommBookSize>;

// A book whose first entries hold the given IDs and names, stored as the dialog stores them (a
// shorter text ends with a NUL); the rest are empty.
Book MakeBook(std::initializer_list<std::pair<const char*, const char*>> entries) {
  Book book;
  // Every entry is emptied first, so only the listed entries carry IDs and names.
  for (auto& e : book) e.CallID.SetEmpty(), e.CallName.SetEmpty();
  int i = 0;
  for (const auto& [id, name] : entries) {
    CommBookEntry& e = book[i++];
    e.CallID.SetBytes(QByteArray(id) + '\0');
    e.CallName.SetBytes(QByteArray(name) + '\0');
  }
  return book;
}

QString Id(const CommBookEntry& e) { return TrimNullStr(e.CallID); }
QString Name(const CommBookEntry& e) { return TrimNullStr(e.CallName); }

TEST(SortCommBook, OrdersByTheKeyAndRenumbers) {
  // The keys are 0x12BBB, 0xBBBBB, 0x123BB and 0x05BBB, so the order comes out as 05, 123, 12,
  // then the empty ID.
  Book book = MakeBook({{"12", "A"}, {"", "B"}, {"123", "C"}, {"05", "D"}});
  SortCommBook(book);
  EXPECT_EQ(Id(book[0]), "05");
  EXPECT_EQ(Id(book[1]), "123");
  EXPECT_EQ(Id(book[2]), "12");
  EXPECT_EQ(Name(book[3]), "B");  // the empty ID ranks after every other
  // BookNo is rewritten to the new index for all CommBookSize entries, the empty ones too.
  for (int i = 0; i < CommBookSize; ++i) EXPECT_EQ(book[i].BookNo, i);
}

TEST(SortCommBook, EqualKeysFollowTheExchangeSort) {
  // X and Y share the key 0xBBBBB and come out reversed, Y before X, after Z with 0x5BBBB.
  Book book = MakeBook({{"", "X"}, {"", "Y"}, {"5", "Z"}});
  SortCommBook(book);
  EXPECT_EQ(Name(book[0]), "Z");
  EXPECT_EQ(Name(book[1]), "Y");
  EXPECT_EQ(Name(book[2]), "X");
}

TEST(SortCommBook, KeyReadsEachPlaceAsAHexDigitAndEmptyPlacesAsB) {
  FixedText<5> id;
  const struct {
    QByteArray bytes;
    int32_t key;
  } cases[] = {
      {QByteArray("05\0  ", 5), 0x05BBB}, {QByteArray("12\0  ", 5), 0x12BBB},
      {QByteArray("123\0 ", 5), 0x123BB}, {QByteArray("99999", 5), 0x99999},
      {QByteArray("\0    ", 5), 0xBBBBB}, {QByteArray("\0\0   ", 5), 0xBBBBB},
      {QByteArray("00\0  ", 5), 0x00BBB}, {QByteArray("0\0   ", 5), 0x0BBBB},
      {QByteArray("1 2  ", 5), 0x1A2AA},  {QByteArray("abcde", 5), 0xABCDE},
  };
  // A NUL and every place after it read as B and a space reads as A, so "1 2  " gives 0x1A2AA;
  // lower-case letters read like upper-case ones.
  for (const auto& c : cases) {
    id.SetBytes(c.bytes);
    EXPECT_EQ(CommBookSortKey(id), c.key) << c.bytes.toHex().toStdString();
  }
  // Anything else sorts after every readable ID instead of failing.
  id.SetBytes("12X45");
  // X is no hex digit, so the key lands above 0xFFFFF, after any five readable places.
  EXPECT_GT(CommBookSortKey(id), 0xFFFFF);
}

TEST(SortCommBook, CompletesForAnyContentAndKeepsEveryEntry) {
  // The fixed seed gives the same IDs on every run, and each name holds its entry's first index so
  // the loop can see that none is lost or doubled.
  std::mt19937 random(7);
  Book book;
  for (int i = 0; i < CommBookSize; ++i) {
    QByteArray bytes(5, '\0');
    for (char& c : bytes) c = static_cast<char>(random() % 256);
    book[i].CallID.SetBytes(bytes);
    book[i].CallName.SetAscii(QString::number(i));
    book[i].BookNo = 0;
  }
  SortCommBook(book);
  std::vector<bool> seen(CommBookSize);
  for (int i = 0; i < CommBookSize; ++i) {
    EXPECT_EQ(book[i].BookNo, i);
    seen[Name(book[i]).toInt()] = true;
    if (i > 0) {
      EXPECT_LE(CommBookSortKey(book[i - 1].CallID), CommBookSortKey(book[i].CallID));
    }
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), CommBookSize);

  // Sorting a book that is already sorted must change nothing, BookNo included.
  const Book once = book;
  SortCommBook(book);
  EXPECT_EQ(book, once);
}

}  // namespace
