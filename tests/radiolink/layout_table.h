#pragma once
// An area of the image as its byte layout gives it, written out by hand in a table of places, and
// the comparison that names the field at the first byte that differs.

#include "radiolink/comm_image.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace layout_table {

// One place of an area as the layout gives it: the field it holds, its first address and its
// bytes for the value the test record gives that field.
struct Place {
  std::string field;
  int address;
  QByteArray bytes;
};

inline Place Pin(std::string field, int address, const char* hex) {
  return {std::move(field), address, QByteArray::fromHex(hex)};
}

// An area's addresses, first and last.
struct Range {
  int first;
  int last;
};

inline std::string HexByte(int b) {
  std::ostringstream out;
  out << "0x" << std::uppercase << std::hex << std::setw(2) << std::setfill('0') << b;
  return out.str();
}

// The image the layout gives: the fill, and every place's bytes over it. Two places that share
// a byte are a fault of the table.
inline CommImage LayoutImage(const std::vector<Place>& places) {
  CommImage image;
  InitCommData(image);
  std::vector<const Place*> owner(CommImage::Size, nullptr);
  for (const Place& p : places) {
    for (int i = 0; i < p.bytes.size(); ++i) {
      const int a = p.address + i;
      if (owner[static_cast<std::size_t>(a)]) ADD_FAILURE() << "the table puts " << owner[static_cast<std::size_t>(a)]->field << " and " << p.field << " at " << a;
      owner[static_cast<std::size_t>(a)] = &p;
      image.SetByte(a, static_cast<uint8_t>(p.bytes[i]));
    }
  }
  return image;
}

// Whether the image holds, in every range, what the layout gives; otherwise the first address
// that differs and the field the table puts there.
inline testing::AssertionResult HoldsLayout(const CommImage& image, const std::vector<Place>& places,
                                     const std::vector<Range>& ranges) {
  const CommImage layout = LayoutImage(places);
  for (const Range& r : ranges) {
    for (int a = r.first; a <= r.last; ++a) {
      if (image.Byte(a) == layout.Byte(a)) continue;
      std::string field = "no field (the fill)";
      for (const Place& p : places) {
        if (a >= p.address && a < p.address + p.bytes.size()) field = p.field + " (byte " + std::to_string(a - p.address) + ")";
      }
      return testing::AssertionFailure() << "first difference at " << a << ", " << field << ": "
                                         << HexByte(image.Byte(a)) << " where the layout gives "
                                         << HexByte(layout.Byte(a));
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace layout_table
