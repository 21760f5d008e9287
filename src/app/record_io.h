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
#include <string>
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

 private:
  void U16(uint16_t u) {
    buf_.push_back(static_cast<char>(u & 0xFF));
    buf_.push_back(static_cast<char>(u >> 8));
  }
  std::string buf_;
};

// Reads a record from on-disk bytes; running past the end sets Ok() false and reads zeros.
class ByteReader {
 public:
  ByteReader(const char* data, std::size_t size) : p_(reinterpret_cast<const uint8_t*>(data)), left_(size) {}
  explicit ByteReader(const QByteArray& in) : ByteReader(in.constData(), static_cast<std::size_t>(in.size())) {}

  bool Ok() const { return ok_; }
  std::size_t Remaining() const { return left_; }

  void operator()(int16_t& v) { v = static_cast<int16_t>(U16()); }
  void operator()(uint16_t& v) { v = U16(); }
  void operator()(uint8_t& v) { v = Byte(); }
  void operator()(int32_t& v) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(Byte()) << (8 * i);
    v = static_cast<int32_t>(u);
  }
  void operator()(U16Be& v) {
    const uint16_t hi = Byte();
    v.value = static_cast<uint16_t>((hi << 8) | Byte());
  }
  template <std::size_t N>
  void operator()(FixedText<N>& t) {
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

 private:
  uint8_t Byte() {
    if (left_ == 0) {
      ok_ = false;
      return 0;
    }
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

template <class R>
QByteArray ToBytes(const R& record) {
  ByteWriter w;
  w(record);
  return w.Take();
}

// Reads exactly one record from the front of `in`; false when `in` is too short.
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
