/*
 * Encodes and decodes the communication book's call IDs and names in fixed slots of BookEntrySize
 * bytes. The encoder first rejects any entry whose call ID has no sort key, then writes every
 * entry. While it writes, it keeps place pointing at the current entry and field, so
 * EncodeOrReport can name a failure. SetCommDataByDTMFCommuBook sorts the book before encoding, so
 * the sort stands even when encoding fails. The decoder rebuilds each entry from its position,
 * reading digits up to the first non-digit and names up to the first 0xFF.
 */
#include "radiolink/image_book.h"

#include "app/comm_book_sort.h"

#include <array>
#include <string_view>

using namespace ImageMap;

namespace {

// What a failure names: the entry, numbered as the book window numbers it (from 0), and its field.
namespace Texts {
constexpr int16_t BookEntry = 9599;
constexpr int16_t CallId = 9600;
}  // namespace Texts

void EncodeBook(CommImage& image, const RadioData& radio, const ImageCodingContext& ctx, EncodePlace& place) {
  // This pass covers every entry before any byte is written, so a failure here leaves the image's
  // book area as it was.
  for (int a = 0; a < CommBookSize; ++a) {
    if (CommBookSortKey(radio.CommBook[static_cast<std::size_t>(a)].CallID) == UnreadableCommBookKey) {
      place = EncodePlace{Texts::BookEntry, a, Texts::CallId, false};
      throw ImageEncodeError{ImageEncodeError::Why::Digit, 0, 0};
    }
  }
  for (int a = 0; a < CommBookSize; ++a) {
    const CommBookEntry& e = radio.CommBook[static_cast<std::size_t>(a)];
    place = EncodePlace{Texts::BookEntry, a, EncodeTexts::Name, false};
    const std::string_view id = TrimmedView(e.CallID);
    const int idAddress = BookIds + BookEntrySize * a;
    // A call ID that IsNumericText rejects is written as all zeros, the same as an empty one; a
    // numeric ID is padded with 0x00.
    const bool numeric = !id.empty() && IsNumericText(id);
    for (std::size_t b = 0; b < BookEntrySize; ++b) {
      image.SetByte(idAddress + static_cast<int>(b), numeric && b < id.size() ? static_cast<uint8_t>(id[b]) : 0x00);
    }
    const std::string_view name = TrimmedView(e.CallName);
    // place already names this entry's Name field when RequireSingleByte runs. Unlike IDs, names
    // are padded with blanks (0x20).
    RequireSingleByte(name, ctx.Codec);
    const int nameAddress = BookNames + BookEntrySize * a;
    for (std::size_t c = 0; c < BookEntrySize; ++c) {
      image.SetByte(nameAddress + static_cast<int>(c), c < name.size() ? static_cast<uint8_t>(name[c]) : 0x20);
    }
  }
}

}  // namespace

bool SetCommDataByDTMFCommuBook(CommImage& image, RadioData& radio, const ImageCodingContext& ctx) {
  SortCommBook(radio.CommBook);
  return EncodeOrReport(ctx, QStringLiteral("SetCommDataByDTMFCommuBookError"),
                        [&](EncodePlace& place) { EncodeBook(image, radio, ctx, place); });
}

void SetCommuBookByCommData(const CommImage& image, RadioData& radio) {
  for (int a = 0; a < CommBookSize; ++a) {
    CommBookEntry& e = radio.CommBook[static_cast<std::size_t>(a)];
    e.BookNo = static_cast<int16_t>(a);
    QByteArray id;
    bool idEnded = false;
    // Only the first 5 ID bytes are read, stopping at the first byte that is not '0'..'9'; idEnded
    // records whether such a byte ended the ID.
    for (int b = 0; b < 5; ++b) {
      const uint8_t c = image.Byte(BookIds + BookEntrySize * a + b);
      if (c < '0' || c > '9') {
        idEnded = true;
        break;
      }
      id.append(static_cast<char>(c));
    }
    StoreText(e.CallID, id, idEnded);
    // The bytes up to the first 0xFF, which ends the text with a NUL, then trailing blanks
    // removed and cut at the first NUL: blanks before a 0xFF end stay part of the name.
    std::array<char, BookEntrySize> raw{};
    std::size_t length = 0;
    for (int c = 0; c < BookEntrySize; ++c) {
      const uint8_t b = image.Byte(BookNames + BookEntrySize * a + c);
      // Without a 0xFF, all BookEntrySize bytes are copied and the loop below drops trailing
      // blanks, so "AB" followed by blanks becomes "AB".
      raw[length++] = b == 0xFF ? '\0' : static_cast<char>(b);
      if (b == 0xFF) break;
    }
    while (length > 0 && raw[length - 1] == ' ') --length;
    std::string_view name(raw.data(), length);
    name = name.substr(0, name.find('\0'));
    StoreText(e.CallName, QByteArray(name.data(), static_cast<qsizetype>(name.size())), name.size() < BookEntrySize);
  }
}
