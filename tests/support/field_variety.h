#pragma once
// Whether a set of records varied every field: a round trip sees a field that a store or a read
// puts in the wrong place only when some record holds it off its default and when it holds two
// values at least (a field of two values then takes both). The records are compared on disk,
// field by field through their Fields() lists; a field that is left out names itself by its path
// (record_diff.h), so a test can say which fields it does not vary and why.

#include "app/record_io.h"
#include "support/record_diff.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace field_variety {

// The place and size on disk of every leaf of a record, in disk order.
class LeafSpans {
 public:
  struct Span {
    std::size_t Start;
    std::size_t Size;
    record_diff::Leaf Kind;
  };
  std::vector<Span> Spans;

  void operator()(const int16_t&) { Leaf(2, record_diff::Leaf::I16); }
  void operator()(const uint16_t&) { Leaf(2, record_diff::Leaf::U16); }
  void operator()(const uint8_t&) { Leaf(1, record_diff::Leaf::U8); }
  void operator()(const int32_t&) { Leaf(4, record_diff::Leaf::I32); }
  void operator()(const U16Be&) { Leaf(2, record_diff::Leaf::U16Be); }
  template <std::size_t N>
  void operator()(const FixedText<N>&) {
    Leaf(N, record_diff::Leaf::Text);
  }
  template <class T, std::size_t N>
  void operator()(const std::array<T, N>& a) {
    for (const T& e : a) (*this)(e);
  }
  template <class R>
    requires HasFields<LeafSpans, const R>
  void operator()(const R& r) {
    Fields(*this, r);
  }
  template <class... F>
  void operator()(const AppendedBlock<F...>& block) {
    pos_ += AppendedHeadSize;
    std::apply([this](const auto&... f) { ((*this)(f), ...); }, block.Members);
  }

 private:
  void Leaf(std::size_t n, record_diff::Leaf kind) {
    Spans.push_back(Span{pos_, n, kind});
    pos_ += n;
  }
  std::size_t pos_ = 0;
};

}  // namespace field_variety

template <class R>
class FieldVariety {
 public:
  // `defaults` is the record every field must leave in one record at least.
  explicit FieldVariety(const R& defaults) : defaults_(ToBytes(defaults)) {
    field_variety::LeafSpans spans;
    spans(defaults);
    for (const auto& span : spans.Spans) leaves_.push_back(Leaf{span.Start, span.Size, span.Kind, {}, false, {}});
  }

  void Add(const R& record) {
    const QByteArray bytes = ToBytes(record);
    for (Leaf& leaf : leaves_) {
      const QByteArray value = Slice(bytes, leaf);
      leaf.Seen.append(Number(value, leaf)).append('|');
      if (value != Slice(defaults_, leaf)) leaf.OffDefault = true;
      if (leaf.Values.size() < 2 && std::find(leaf.Values.begin(), leaf.Values.end(), value) == leaf.Values.end()) {
        leaf.Values.push_back(value);
      }
    }
  }

  // The offset on disk of a field of the record, for Varied's list of fields left alone:
  // FieldVariety<RadioData>::OffsetOf(r, r.SettingsPart.DtmfData.ANI) with r any record.
  template <class F>
  static std::size_t OffsetOf(const R& record, const F& field) {
    FieldLocator locate(&field);
    locate(record);
    return static_cast<std::size_t>(locate.Offset());
  }

  // Success when no two fields, but those starting at `leftAlone`, held the same value in every
  // record (numbers compared as numbers, whatever their width); otherwise the first fields that
  // did, named by their paths. Then a store or a read that takes one of them for the other fails
  // a round trip of these records.
  testing::AssertionResult ToldApart(const std::vector<std::size_t>& leftAlone = {}) const {
    std::map<QByteArray, std::vector<std::size_t>> bySeen;
    for (const Leaf& leaf : leaves_) {
      if (std::find(leftAlone.begin(), leftAlone.end(), leaf.Start) != leftAlone.end()) continue;
      bySeen[leaf.Seen].push_back(leaf.Start);
    }
    std::vector<std::string> alike;
    for (const auto& [seen, starts] : bySeen) {
      if (starts.size() < 2) continue;
      std::string group;
      for (std::size_t i = 0; i < starts.size() && i < 3; ++i) group += (i ? " = " : "") + PathAt(starts[i]);
      if (starts.size() > 3) group += " and " + std::to_string(starts.size() - 3) + " more";
      alike.push_back(group);
    }
    if (alike.empty()) return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure();
    failure << alike.size() << " group(s) of fields alike in every record:";
    for (std::size_t i = 0; i < alike.size() && i < 20; ++i) failure << "\n  " << alike[i];
    return failure;
  }

  // Success when every field but those starting at `leftAlone` was off its default in some record
  // and held two values at least; otherwise the fields that were not, named by their paths.
  testing::AssertionResult Varied(const std::vector<std::size_t>& leftAlone = {}) const {
    std::vector<std::string> unvaried;
    for (const Leaf& leaf : leaves_) {
      if (std::find(leftAlone.begin(), leftAlone.end(), leaf.Start) != leftAlone.end()) continue;
      if (leaf.OffDefault && leaf.Values.size() >= 2) continue;
      unvaried.push_back(PathAt(leaf.Start) + (leaf.OffDefault ? " (one value only)" : " (never off its default)"));
    }
    if (unvaried.empty()) return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure();
    failure << unvaried.size() << " field(s) not varied:";
    const std::size_t shown = std::min<std::size_t>(unvaried.size(), 40);
    for (std::size_t i = 0; i < shown; ++i) failure << "\n  " << unvaried[i];
    if (shown < unvaried.size()) failure << "\n  ...";
    return failure;
  }

 private:
  struct Leaf {
    std::size_t Start;
    std::size_t Size;
    record_diff::Leaf Kind;
    std::vector<QByteArray> Values;  // the first two values seen
    bool OffDefault;
    QByteArray Seen;  // every value seen, in order
  };
  static std::string PathAt(std::size_t start) {
    record_diff::FieldAt field(start);
    field(*std::make_unique<R>());
    return field.Path();
  }
  // A number field's value as its decimal digits (16-bit fields as signed, so a byte of 255 and a
  // word of 255 read alike, but a word of -1 does not); a text field's bytes as they are.
  static QByteArray Number(const QByteArray& value, const Leaf& leaf) {
    if (leaf.Kind == record_diff::Leaf::Text) return value.toHex();
    return QByteArray::fromStdString(record_diff::ValueText(value, 0, leaf.Size, leaf.Kind));
  }
  static QByteArray Slice(const QByteArray& bytes, const Leaf& leaf) {
    return bytes.mid(static_cast<qsizetype>(leaf.Start), static_cast<qsizetype>(leaf.Size));
  }

  QByteArray defaults_;
  std::vector<Leaf> leaves_;
};
