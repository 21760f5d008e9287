#pragma once
// Where two records, or two files of records, differ on disk: the first byte that differs and the
// field that holds it, found through the record's Fields() list. A failed comparison of two data
// files then names the field ("RadioData > field 1 SettingsPart > field 3 OptionData > field 10
// int16_t at byte 6798: 4, expected 5") instead of printing two records of 12 KB.

#include "app/record_io.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace record_diff {

inline std::string TypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string text = status == 0 && name ? name.get() : type.name();
  const std::string anonymous = "(anonymous namespace)::";  // a test's own record types
  for (std::size_t at; (at = text.find(anonymous)) != std::string::npos;) text.erase(at, anonymous.size());
  return text;
}

// The name a field's type is shown by: the leaf types as the records spell them.
inline std::string NameOf(const int16_t*) { return "int16_t"; }
inline std::string NameOf(const uint16_t*) { return "uint16_t"; }
inline std::string NameOf(const uint8_t*) { return "uint8_t"; }
inline std::string NameOf(const int32_t*) { return "int32_t"; }
template <std::size_t N>
std::string NameOf(const FixedText<N>*) {
  return "FixedText<" + std::to_string(N) + ">";
}
template <class T>
std::string NameOf(const T*) {
  return TypeName(typeid(T));
}

// The kinds of leaf a record holds, so a field's bytes can be shown as its value.
enum class Leaf { I16, U16, U8, I32, U16Be, Text };

// Walks a record's fields in disk order and stops at the field that holds byte `target`, keeping
// the path that leads to it: each step a field's place in its record's Fields() list and its type
// ("field 3 OptionData"), or an element of an array ("field 5 FreData[2]").
class FieldAt {
 public:
  explicit FieldAt(std::size_t target) : target_(target) {}

  std::string Path() const { return path_; }
  std::size_t Start() const { return start_; }
  std::size_t Size() const { return size_; }
  Leaf Kind() const { return kind_; }

  void operator()(const int16_t& v) { Take(Leaf::I16, 2, NameOf(&v)); }
  void operator()(const uint16_t& v) { Take(Leaf::U16, 2, NameOf(&v)); }
  void operator()(const uint8_t& v) { Take(Leaf::U8, 1, NameOf(&v)); }
  void operator()(const int32_t& v) { Take(Leaf::I32, 4, NameOf(&v)); }
  void operator()(const U16Be& v) { Take(Leaf::U16Be, 2, NameOf(&v)); }
  template <std::size_t N>
  void operator()(const FixedText<N>& t) {
    Take(Leaf::Text, N, NameOf(&t));
  }
  template <class T, std::size_t N>
  void operator()(const std::array<T, N>& a) {
    if (found_) return;
    const std::string field = Label("");
    for (std::size_t i = 0; i < N && !found_; ++i) {
      element_ = (field.empty() ? "" : field + " ") + NameOf(&a[i]) + "[" + std::to_string(i) + "]";
      (*this)(a[i]);
    }
  }
  template <class R>
    requires HasFields<FieldAt, const R>
  void operator()(const R& r) {
    if (found_) return;
    Walk(Label(NameOf(&r)), [&] { Fields(*this, r); });
  }
  template <class... F>
  void operator()(const AppendedBlock<F...>& block) {
    if (found_) return;
    Walk(Label("appended block \"" + std::string(block.Tag, 4) + "\""), [&] {
      if (target_ < pos_ + AppendedHeadSize) {
        Found("its tag and count", Leaf::Text, AppendedHeadSize);
        return;
      }
      pos_ += AppendedHeadSize;
      std::apply([this](const auto&... f) { ((*this)(f), ...); }, block.Members);
    });
  }

 private:
  // The step of the field about to be walked: an array's element as the array named it, the
  // record walked first by its type, any other field by its place in its record and its type.
  std::string Label(const std::string& type) {
    if (!element_.empty()) return std::exchange(element_, {});
    if (fields_.empty()) return type;
    return "field " + std::to_string(fields_.back()++) + (type.empty() ? "" : " " + type);
  }
  template <class Body>
  void Walk(const std::string& step, Body body) {
    steps_.push_back(step);
    fields_.push_back(0);
    body();
    fields_.pop_back();
    steps_.pop_back();
  }
  void Take(Leaf kind, std::size_t size, const std::string& type) {
    if (found_) return;
    const std::string step = Label(type);
    if (target_ < pos_ + size) {
      Found(step, kind, size);
      return;
    }
    pos_ += size;
  }
  void Found(const std::string& step, Leaf kind, std::size_t size) {
    found_ = true;
    kind_ = kind;
    start_ = pos_;
    size_ = size;
    for (const std::string& s : steps_) path_ += s + " > ";
    path_ += step;
  }

  std::size_t target_;
  std::size_t pos_ = 0;
  std::vector<std::size_t> fields_;  // the next field's place in each record entered
  std::vector<std::string> steps_;
  std::string element_;
  bool found_ = false;
  std::string path_;
  std::size_t start_ = 0;
  std::size_t size_ = 0;
  Leaf kind_ = Leaf::U8;
};

// A field's bytes as its value: a number, or the text with the bytes that are no printable
// character in hex; "missing" past the end.
inline std::string ValueText(const QByteArray& bytes, std::size_t start, std::size_t size, Leaf kind) {
  if (start + size > static_cast<std::size_t>(bytes.size())) return "missing";
  const auto at = [&](std::size_t i) { return static_cast<uint8_t>(bytes[static_cast<qsizetype>(start + i)]); };
  switch (kind) {
    case Leaf::I16: return std::to_string(static_cast<int16_t>(at(0) | (at(1) << 8)));
    case Leaf::U16: return std::to_string(static_cast<uint16_t>(at(0) | (at(1) << 8)));
    case Leaf::U8: return std::to_string(at(0));
    case Leaf::I32: {
      uint32_t u = 0;
      for (std::size_t i = 0; i < 4; ++i) u |= static_cast<uint32_t>(at(i)) << (8 * i);
      return std::to_string(static_cast<int32_t>(u));
    }
    case Leaf::U16Be: return std::to_string(static_cast<uint16_t>((at(0) << 8) | at(1)));
    case Leaf::Text: break;
  }
  std::string text = "\"";
  for (std::size_t i = 0; i < size; ++i) {
    static const char digits[] = "0123456789abcdef";
    const uint8_t c = at(i);
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') text += static_cast<char>(c);
    else text += std::string("\\x") + digits[c >> 4] + digits[c & 0xF];
  }
  return text + "\"";
}

}  // namespace record_diff

// Whether two byte strings - `records` records of type R and whatever follows them - are the same;
// when not, the message names the first byte that differs and the field that holds it, or says
// that the byte lies after the records, or that one is longer.
template <class R>
testing::AssertionResult SameRecordBytes(const QByteArray& got, const QByteArray& expected, std::size_t records = 1) {
  const auto gotSize = static_cast<std::size_t>(got.size());
  const auto expectedSize = static_cast<std::size_t>(expected.size());
  const auto same = [&](std::size_t i) { return got[static_cast<qsizetype>(i)] == expected[static_cast<qsizetype>(i)]; };
  std::size_t first = 0;
  while (first < gotSize && first < expectedSize && same(first)) ++first;
  if (first == gotSize && first == expectedSize) return testing::AssertionSuccess();

  const std::string type = record_diff::TypeName(typeid(R));
  const auto record = std::make_unique<R>();
  const std::size_t recordSize = DiskSize(*record);
  auto failure = testing::AssertionFailure();
  if (gotSize != expectedSize) failure << gotSize << " bytes, expected " << expectedSize << "; ";
  if (first == gotSize || first == expectedSize) return failure << "the same up to the shorter one's end";
  if (first >= records * recordSize) {
    const auto byte = [](const QByteArray& b, std::size_t i) {
      return QByteArray(1, b[static_cast<qsizetype>(i)]).toHex().toStdString();
    };
    return failure << "differ first at byte " << first << ", " << (first - records * recordSize) << " after the "
                   << records << " " << type << " record(s) of " << recordSize << " bytes: 0x" << byte(got, first)
                   << ", expected 0x" << byte(expected, first);
  }
  const std::size_t index = first / recordSize;
  record_diff::FieldAt field(first % recordSize);
  field(*record);
  const std::size_t start = index * recordSize + field.Start();
  failure << "differ first in ";
  if (records > 1) failure << "record " << index << ", ";
  return failure << field.Path() << " at byte " << start << ": "
                 << record_diff::ValueText(got, start, field.Size(), field.Kind()) << ", expected "
                 << record_diff::ValueText(expected, start, field.Size(), field.Kind());
}

// The same for two records: equal on disk, or the first field that differs named.
template <class R>
testing::AssertionResult SameRecord(const R& got, const R& expected) {
  return SameRecordBytes<R>(ToBytes(got), ToBytes(expected));
}
