#pragma once
// Row tables of the image areas whose places each hold one field.
//
// Each area lists its fields once, in address order, in a Rows(visitor, record) function; a
// writer walks the rows to fill the image, the reader walks the same rows to fill the record.
// The kinds of row:
//   Byte(address, field)               one byte
//   ByteTimes(address, unit, field)    one byte holding field x unit
//   Word(address, field)               16 bits, low byte first
//   WordBe(address, field)             16 bits, high byte first
//   ByteAtMost(address, most, field)   one byte; read back as 0 when above most
//   Bits(address, Check<n>(field)..., List<n, width, items>(field)...)
//                                      one byte of several fields, each at its lowest bit n;
//                                      two fields sharing a bit, or one reaching past the byte,
//                                      stop the build
//   Text(address, length, field)       a text of length bytes
// Every row, and every field of a Bits row, may end with the place it writes (an EncodePlace),
// which an encoder that reports failure names and the list of an area's places (PlaceLister)
// gives; the reader ignores it. A packed field never fails: its place only names it in that list.
// A writer writes in row order, so an encoder that stops at a failure has written the rows
// before it and nothing after.

#include "app/fixed_text.h"
#include "app/record_io.h"
#include "app/shown_value.h"
#include "radiolink/image_coding.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace ImageRows {

// A field packed with others into one byte travels as its control shows it, so that it never
// reaches a neighbour's bits nor overflows the byte:
// - a check box (items 0) shows any value but 0 ticked and travels as 1;
// - a list of `items` entries in `width` bits shows a value outside the list as its first item and
//   travels as that item, 0.
// Read back, a field is the value of its bits.
template <int Bit, int Width, int Items, class F>
struct Packed {
  static_assert(Bit >= 0 && Width >= 1 && Bit + Width <= 8, "a packed field reaches past its byte");
  static_assert(Items == 0 ? Width == 1 : Items <= (1 << Width), "a packed list has more items than its bits hold");
  static constexpr int bit = Bit;
  static constexpr int mask = ((1 << Width) - 1) << Bit;
  using Field = F;

  F& field;
  EncodePlace at;  // names the field in the list of the area's places

  long Shown() const { return Items == 0 ? (ShownTicked(field) ? 1 : 0) : ShownItem(field, Items); }
  long Read(uint8_t byte) const { return (byte >> Bit) & ((1L << Width) - 1); }
};
template <int Bit, class F>
Packed<Bit, 1, 0, F> Check(F& field, EncodePlace at = {}) {
  return {field, std::move(at)};
}
template <int Bit, int Width, int Items, class F>
Packed<Bit, Width, Items, F> List(F& field, EncodePlace at = {}) {
  return {field, std::move(at)};
}

// Whether the packed fields of one byte keep to bits of their own.
template <class... P>
constexpr bool ShareNoBit() {
  const int masks[] = {P::mask...};
  int taken = 0;
  for (const int mask : masks) {
    if ((taken & mask) != 0) return false;
    taken |= mask;
  }
  return true;
}

// Every visitor's Bits runs this check (the writers through PackedByte), so no row table builds
// with two fields on one bit.
template <class... P>
constexpr void RequireOwnBits() {
  static_assert(ShareNoBit<P...>(), "two fields of one packed byte share a bit");
}

// The byte of packed fields as their controls show them.
template <class... P>
uint8_t PackedByte(const P&... fields) {
  RequireOwnBits<P...>();
  return static_cast<uint8_t>((0L | ... | (fields.Shown() << P::bit)));
}

// The low byte of a value that has no failure report of its own.
inline uint8_t Low(long value) { return static_cast<uint8_t>(value & 0xFF); }

// The writer of an encoder that reports failure: a value that does not fit its place raises
// ImageEncodeError, and so does a text the code page cannot hold in single bytes. A row may name
// what it writes (its last argument); the writer keeps the place of the row it is writing in
// `place`, so that the failure can name it.
class CheckedWriter {
 public:
  CheckedWriter(CommImage& image, const ImageCodingContext& ctx, EncodePlace* place = nullptr)
      : image_(image), ctx_(ctx), place_(place) {}

  void Byte(int address, long value, const EncodePlace& at = {}) {
    Mark(at);
    PutByte(image_, address, value);
  }
  // The value itself must fit, so that a failure names the value the user sees.
  void ByteTimes(int address, long unit, long value, const EncodePlace& at = {}) {
    Mark(at);
    RequireInRange(value, 0, 255 / unit);
    PutByte(image_, address, unit * value);
  }
  void Word(int address, long value, const EncodePlace& at = {}) {
    Mark(at);
    PutWordLe(image_, address, value);
  }
  void Word(int address, const U16Be& value, const EncodePlace& at = {}) { Word(address, value.value, at); }
  void WordBe(int address, long value, const EncodePlace& at = {}) {
    Mark(at);
    RequireInRange(value, 0, 65535);
    image_.SetWordBe(address, static_cast<uint16_t>(value));
  }
  void ByteAtMost(int address, long /*most*/, long value, const EncodePlace& at = {}) { Byte(address, value, at); }
  template <class... P>
  void Bits(int address, const P&... fields) {
    image_.SetByte(address, PackedByte(fields...));
  }
  template <std::size_t N>
  void Text(int address, int length, const FixedText<N>& field, const EncodePlace& at = {}) {
    Mark(at);
    const QByteArray text = TrimmedRaw(field);
    RequireSingleByte(text, ctx_.Codec);
    for (int i = 0; i < length; ++i) {
      PutByte(image_, address + i, i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
    }
  }

 private:
  void Mark(const EncodePlace& at) {
    if (place_) *place_ = at;
  }

  CommImage& image_;
  const ImageCodingContext& ctx_;
  EncodePlace* place_;
};

// The writer of an encoder without a failure report: each value keeps its low bits; a byte of
// packed fields is written as their controls show them.
class LowBitsWriter {
 public:
  explicit LowBitsWriter(CommImage& image) : image_(image) {}

  void Byte(int address, long value) { image_.SetByte(address, Low(value)); }
  void Word(int address, long value) { image_.SetWordLe(address, static_cast<uint16_t>(value & 0xFFFF)); }
  template <class... P>
  void Bits(int address, const P&... fields) {
    image_.SetByte(address, PackedByte(fields...));
  }

 private:
  CommImage& image_;
};

// A word read back into a 16-bit signed field whose high byte is 0x80 or more keeps its 16-bit
// pattern.
class ImageReader {
 public:
  explicit ImageReader(const CommImage& image) : image_(image) {}

  template <class F>
  void Byte(int address, F& field, const EncodePlace& = {}) {
    field = static_cast<F>(image_.Byte(address));
  }
  template <class F>
  void ByteAtMost(int address, int most, F& field, const EncodePlace& = {}) {
    const uint8_t b = image_.Byte(address);
    field = static_cast<F>(b > most ? 0 : b);
  }
  template <class F>
  void ByteTimes(int address, int unit, F& field, const EncodePlace& = {}) {
    field = static_cast<F>(image_.Byte(address) / unit);
  }
  template <class F>
  void Word(int address, F& field, const EncodePlace& = {}) {
    field = static_cast<F>(image_.WordLe(address));
  }
  void Word(int address, U16Be& field, const EncodePlace& = {}) { field.value = image_.WordLe(address); }
  template <class F>
  void WordBe(int address, F& field, const EncodePlace& = {}) {
    field = static_cast<F>(image_.WordBe(address));
  }
  template <class... P>
  void Bits(int address, const P&... fields) {
    RequireOwnBits<P...>();
    const uint8_t byte = image_.Byte(address);
    ((fields.field = static_cast<typename P::Field>(fields.Read(byte))), ...);
  }
  template <std::size_t N>
  void Text(int address, int length, FixedText<N>& field, const EncodePlace& = {}) {
    bool terminated = false;
    const QByteArray text = ReadImageText(image_, address, length, true, &terminated);
    StoreText(field, text, terminated);
  }

 private:
  const CommImage& image_;
};

// The places an area's rows write, each with what it is named by, in row order: one entry per row,
// and one per field of a Bits row, with that field's bits as its mask.
class PlaceLister {
 public:
  template <class F>
  void Byte(int address, const F&, const EncodePlace& at = {}) {
    Add(address, 1, 0xFF, at);
  }
  template <class F>
  void ByteTimes(int address, long, const F&, const EncodePlace& at = {}) {
    Add(address, 1, 0xFF, at);
  }
  template <class F>
  void ByteAtMost(int address, long, const F&, const EncodePlace& at = {}) {
    Add(address, 1, 0xFF, at);
  }
  template <class F>
  void Word(int address, const F&, const EncodePlace& at = {}) {
    Add(address, 2, 0xFF, at);
  }
  template <class F>
  void WordBe(int address, const F&, const EncodePlace& at = {}) {
    Add(address, 2, 0xFF, at);
  }
  template <class... P>
  void Bits(int address, const P&... fields) {
    RequireOwnBits<P...>();
    (Add(address, 1, P::mask, fields.at), ...);
  }
  template <class F>
  void Text(int address, int length, const F&, const EncodePlace& at = {}) {
    Add(address, length, 0xFF, at);
  }

  std::vector<ImagePlace> Places;

 private:
  void Add(int address, int size, int mask, const EncodePlace& at) {
    Places.push_back(ImagePlace{address, size, static_cast<uint8_t>(mask), at});
  }
};

}  // namespace ImageRows
