#pragma once
// CommData: the byte-for-byte image of the radio's 32,768-byte memory. Typed accessors read and
// write bytes, 16-bit words, BCD digits and flag bits at an address; an address outside the
// image throws std::out_of_range rather than touching other memory.

#include "radiolink/image_map.h"

#include <QByteArray>

#include <array>
#include <cstdint>

class CommImage {
 public:
  static constexpr int Size = ImageMap::ImageSize;

  CommImage() { bytes_.fill(0); }

  uint8_t Byte(int address) const { return bytes_.at(Index(address)); }
  void SetByte(int address, uint8_t value) { bytes_.at(Index(address)) = value; }

  uint16_t WordLe(int address) const {
    return static_cast<uint16_t>(Byte(address) | (Byte(address + 1) << 8));
  }
  void SetWordLe(int address, uint16_t value) {
    SetByte(address, static_cast<uint8_t>(value & 0xFF));
    SetByte(address + 1, static_cast<uint8_t>(value >> 8));
  }
  uint16_t WordBe(int address) const {
    return static_cast<uint16_t>((Byte(address) << 8) | Byte(address + 1));
  }
  void SetWordBe(int address, uint16_t value) {
    SetByte(address, static_cast<uint8_t>(value >> 8));
    SetByte(address + 1, static_cast<uint8_t>(value & 0xFF));
  }

  bool Bit(int address, int bit) const { return (Byte(address) >> bit) & 1; }
  void ClearBit(int address, int bit) {
    SetByte(address, static_cast<uint8_t>(Byte(address) & ~(1u << bit)));
  }
  // Bit i of the bitmap that starts at address (bit i mod 8 of byte address + i / 8).
  bool MapBit(int address, int i) const { return Bit(address + i / 8, i % 8); }
  void ClearMapBit(int address, int i) { ClearBit(address + i / 8, i % 8); }

  // The digits of count bytes as upper-case hexadecimal text, high nibble first ("0435125F").
  QByteArray HexDigits(int address, int count) const;

  QByteArray Bytes(int address, int count) const;
  void SetBytes(int address, const QByteArray& data);
  void Fill(int first, int last, uint8_t value);

  const std::array<uint8_t, Size>& Data() const { return bytes_; }
  std::array<uint8_t, Size>& Data() { return bytes_; }

  bool operator==(const CommImage&) const = default;

 private:
  static std::size_t Index(int address) {
    return address < 0 ? static_cast<std::size_t>(Size) : static_cast<std::size_t>(address);
  }
  std::array<uint8_t, Size> bytes_;
};

// Writes the fill pattern: 0x00 everywhere except the empty flags (0xFF at 256..639 and
// 896..927), so a freshly filled image describes a radio with nothing in use. Bytes 0..15 are
// left as they are.
void InitCommData(CommImage& image);
