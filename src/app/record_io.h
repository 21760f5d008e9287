#pragma once
// Field-by-field serialisation of the records. Each record lists its fields once, in on-disk
// order, in a Fields(visitor, record) function; the visitors below write, read, size and locate
// them. Nothing is ever memcpy'd from a C++ struct: padding and layout differ from the file.

#include "app/fixed_text.h"

#include <QByteArray>

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>

// A 16-bit unsigned value stored high byte first (the 2-Tone block keeps both byte orders).
struct U16Be {
  uint16_t value = 0;
  bool operator==(const U16Be&) const = default;
};

// Lets one Fields() body serve both const (write) and mutable (read) records.
template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

template <class V, class R>
concept HasFields = requires(V& v, R& r) { Fields(v, r); };

// Fields appended after a record's first layout. The bytes after a record in a file are not
// necessarily its own: a save writes a file from its start and keeps whatever lay beyond, so a file
// can end in a stale tail. Appended fields therefore travel in a block that names itself - its
// four-character tag, the count of the bytes that follow (16 bits, low byte first), then the fields
// in order - and a reader takes the block only when the tag is its own and the count fits in what
// is left. Otherwise, and for each field past the count (a block written before that field was
// appended), the field keeps the value it had. Fields() lists a block as
// v(Appended("TAG1", r.Field1, r.Field2)).
template <class... F>
struct AppendedBlock {
  const char* Tag;  // four characters, no NUL
  std::tuple<F&...> Members;
};
inline constexpr std::size_t AppendedHeadSize = 6;  // the tag and the count

template <class... F>
AppendedBlock<F...> Appended(const char (&tag)[5], F&... fields) {
  return {tag, std::tie(fields...)};
}

// Counts on-disk bytes and, when given a field's address, the offset at which that field starts.
class FieldLocator {
 public:
  explicit FieldLocator(const void* target = nullptr) : target_(target) {}

  std::size_t Size() const { return pos_; }
  // -1 when the target was not met.
  long Offset() const { return found_; }

  void operator()(const int16_t& v) { Leaf(&v, 2); }
  void operator()(const uint16_t& v) { Leaf(&v, 2); }
  void operator()(const uint8_t& v) { Leaf(&v, 1); }
  void operator()(const int32_t& v) { Leaf(&v, 4); }
  void operator()(const U16Be& v) { Leaf(&v, 2); }
  template <std::size_t N>
  void operator()(const FixedText<N>& t) {
    Leaf(&t, N);
  }
  template <class T, std::size_t N>
  void operator()(const std::array<T, N>& a) {
    Mark(&a);
    for (const T& e : a) (*this)(e);
  }
  template <class R>
    requires HasFields<FieldLocator, const R>
  void operator()(const R& r) {
    Mark(&r);
    Fields(*this, r);
  }
  template <class... F>
  void operator()(const AppendedBlock<F...>& block) {
    pos_ += AppendedHeadSize;
    std::apply([this](const auto&... f) { ((*this)(f), ...); }, block.Members);
  }

 private:
  void Mark(const void* p) {
    if (found_ < 0 && p == target_) found_ = static_cast<long>(pos_);
  }
  void Leaf(const void* p, std::size_t n) {
    Mark(p);
    pos_ += n;
  }
  const void* target_;
  std::size_t pos_ = 0;
  long found_ = -1;
};

// Collects the little-endian on-disk bytes of records; Take() hands them over.
class ByteWriter {
 public:
  explicit ByteWriter(std::size_t expected = 0) { buf_.reserve(expected); }

  QByteArray Take() {
    QByteArray out(buf_.data(), static_cast<qsizetype>(buf_.size()));
    buf_.clear();
    return out;
  }
  std::size_t Size() const { return buf_.size(); }

  void operator()(const int16_t& v) { U16(static_cast<uint16_t>(v)); }
  void operator()(const uint16_t& v) { U16(v); }
  void operator()(const uint8_t& v) { buf_.push_back(static_cast<char>(v)); }
  void operator()(const int32_t& v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) buf_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
  }
  void operator()(const U16Be& v) {
    buf_.push_back(static_cast<char>(v.value >> 8));
    buf_.push_back(static_cast<char>(v.value & 0xFF));
  }
  template <std::size_t N>
  void operator()(const FixedText<N>& t) {
    buf_.append(t.bytes.data(), N);
  }
  template <class T, std::size_t N>
  void operator()(const std::array<T, N>& a) {
    for (const T& e : a) (*this)(e);
  }
  template <class R>
    requires HasFields<ByteWriter, const R>
  void operator()(const R& r) {
    Fields(*this, r);
  }
  template <class... F>
  void operator()(const AppendedBlock<F...>& block) {
    FieldLocator body;
    std::apply([&body](const auto&... f) { (body(f), ...); }, block.Members);
    buf_.append(block.Tag, 4);
    U16(static_cast<uint16_t>(body.Size()));
    std::apply([this](const auto&... f) { ((*this)(f), ...); }, block.Members);
  }

 private:
  void U16(uint16_t u) {
    buf_.push_back(static_cast<char>(u & 0xFF));
    buf_.push_back(static_cast<char>(u >> 8));
  }
  std::string buf_;
};

// Reads a record from on-disk bytes. A field the bytes end before - even by one byte - is not
// read, nor is any field after it: each keeps the value it had (its initialiser, in a record made
// to be read into), and Ok() turns false. Nothing is invented for a missing byte.
class ByteReader {
 public:
  ByteReader(const char* data, std::size_t size) : p_(reinterpret_cast<const uint8_t*>(data)), left_(size) {}
  explicit ByteReader(const QByteArray& in) : ByteReader(in.constData(), static_cast<std::size_t>(in.size())) {}

  bool Ok() const { return ok_; }
  std::size_t Remaining() const { return left_; }

  void operator()(int16_t& v) {
    if (Fits(2)) v = static_cast<int16_t>(U16());
  }
  void operator()(uint16_t& v) {
    if (Fits(2)) v = U16();
  }
  void operator()(uint8_t& v) {
    if (Fits(1)) v = Byte();
  }
  void operator()(int32_t& v) {
    if (!Fits(4)) return;
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(Byte()) << (8 * i);
    v = static_cast<int32_t>(u);
  }
  void operator()(U16Be& v) {
    if (!Fits(2)) return;
    const uint16_t hi = Byte();
    v.value = static_cast<uint16_t>((hi << 8) | Byte());
  }
  template <std::size_t N>
  void operator()(FixedText<N>& t) {
    if (!Fits(N)) return;
    for (auto& c : t.bytes) c = static_cast<char>(Byte());
  }
  template <class T, std::size_t N>
  void operator()(std::array<T, N>& a) {
    for (T& e : a) (*this)(e);
  }
  template <class R>
    requires HasFields<ByteReader, R>
  void operator()(R& r) {
    Fields(*this, r);
  }
  // A block that is not there, or not this one, is no failure: the bytes were never ours.
  template <class... F>
  void operator()(const AppendedBlock<F...>& block) {
    if (!ok_ || left_ < AppendedHeadSize || std::memcmp(p_, block.Tag, 4) != 0) return;
    const std::size_t size = static_cast<std::size_t>(p_[4] | (p_[5] << 8));
    if (size > left_ - AppendedHeadSize) return;
    ByteReader body(reinterpret_cast<const char*>(p_ + AppendedHeadSize), size);
    std::apply([&body](auto&... f) { (body(f), ...); }, block.Members);
    p_ += AppendedHeadSize + size;
    left_ -= AppendedHeadSize + size;
  }

 private:
  bool Fits(std::size_t n) {
    if (ok_ && left_ >= n) return true;
    ok_ = false;
    left_ = 0;
    return false;
  }
  // Only after Fits().
  uint8_t Byte() {
    --left_;
    return *p_++;
  }
  uint16_t U16() {
    const uint16_t lo = Byte();
    return static_cast<uint16_t>(lo | (Byte() << 8));
  }
  const uint8_t* p_;
  std::size_t left_;
  bool ok_ = true;
};

template <class R>
QByteArray ToBytes(const R& record) {
  ByteWriter w;
  w(record);
  return w.Take();
}

// Reads exactly one record from the front of `in`; false when `in` is too short, and then the
// fields past its end keep the values they had.
template <class R>
bool FromBytes(const QByteArray& in, R& record) {
  ByteReader r(in);
  r(record);
  return r.Ok();
}

template <class R>
std::size_t DiskSize(const R& record = R{}) {
  FieldLocator l;
  l(record);
  return l.Size();
}

// Byte offset of `field` inside `record` on disk; -1 when it is not one of its fields.
template <class R, class F>
long DiskOffset(const R& record, const F& field) {
  FieldLocator l(&field);
  l(record);
  return l.Offset();
}
