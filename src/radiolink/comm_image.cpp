/*
 * Implements CommImage's range operations, which throw std::out_of_range for any range that leaves
 * the image, and the fill pattern InitCommData lays down before encoding.
 */
#include "radiolink/comm_image.h"

#include <stdexcept>

namespace {
constexpr char HexChars[] = "0123456789ABCDEF";
}

QByteArray CommImage::HexDigits(int address, int count) const {
  QByteArray out;
  out.reserve(count * 2);
  for (int i = 0; i < count; ++i) {
    const uint8_t b = Byte(address + i);
    // There is no range check here: each Byte call goes through bytes_.at, so an address past the
    // end throws from there.
    out.append(HexChars[b >> 4]);
    out.append(HexChars[b & 0x0F]);
  }
  return out;
}

QByteArray CommImage::Bytes(int address, int count) const {
  // Written as address > Size - count so that no sum can overflow; a count of 0 at address Size
  // passes and yields an empty array.
  if (count < 0 || address < 0 || address > Size - count) throw std::out_of_range("CommImage::Bytes");
  return QByteArray(reinterpret_cast<const char*>(bytes_.data()) + address, count);
}

void CommImage::SetBytes(int address, const QByteArray& data) {
  const int count = static_cast<int>(data.size());
  if (address < 0 || address > Size - count) throw std::out_of_range("CommImage::SetBytes");
  for (int i = 0; i < count; ++i) bytes_[static_cast<std::size_t>(address + i)] = static_cast<uint8_t>(data[i]);
}

void CommImage::Fill(int first, int last, uint8_t value) {
  // first == last + 1 is accepted and writes nothing, so an empty range is allowed.
  if (first < 0 || last >= Size || first > last + 1) throw std::out_of_range("CommImage::Fill");
  for (int a = first; a <= last; ++a) bytes_[static_cast<std::size_t>(a)] = value;
}

void InitCommData(CommImage& image) {
  using namespace ImageMap;
  image.Fill(16, 255, 0x00);
  image.Fill(ChannelFlags, ChannelFlagsLast, 0xFF);
  image.Fill(Options, FiveToneBitmap - 1, 0x00);
  image.Fill(FiveToneBitmap, Alert - 1, 0xFF);
  image.Fill(Alert, ImageSize - 1, 0x00);
}
