// The image's fill pattern and its typed accessors.

#include "radiolink/comm_image.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(CommImage, FillPatternKeepsTheFirstSixteenBytes) {
  CommImage image;
  // Filling with 0x5A first shows which bytes InitCommData leaves alone: only addresses 0 to 15
  // keep it.
  image.Data().fill(0x5A);
  InitCommData(image);
  struct Range {
    int first;
    int last;
    uint8_t value;
  };
  // The ranges tile addresses 0 through 32767, so every byte of the image is checked.
  const Range ranges[] = {{0, 15, 0x5A},     {16, 255, 0x00},  {256, 639, 0xFF},
                          {640, 895, 0x00},  {896, 927, 0xFF}, {928, 32767, 0x00}};
  for (const Range& r : ranges) {
    for (int a = r.first; a <= r.last; ++a) {
      ASSERT_EQ(image.Byte(a), r.value) << "address " << a;
    }
  }
}

TEST(CommImage, WordsInBothByteOrdersBitsAndDigitsReadBackAsWritten) {
  CommImage image;
  image.SetWordLe(100, 0x1964);
  EXPECT_EQ(image.Byte(100), 0x64);
  EXPECT_EQ(image.Byte(101), 0x19);
  image.SetWordBe(102, 0x0C91);
  EXPECT_EQ(image.Byte(102), 0x0C);
  EXPECT_EQ(image.WordBe(102), 0x0C91);
  image.Fill(909, 911, 0xFF);
  // Clearing that bit turns byte 910 from 0xFF into 0xFD, which the next two lines check.
  image.ClearMapBit(909, 9);  // entry 9: bit 1 of the next byte
  EXPECT_EQ(image.Byte(910), 0xFD);
  EXPECT_FALSE(image.MapBit(909, 9));
  image.SetBytes(200, QByteArray::fromHex("0435125F"));
  EXPECT_EQ(image.HexDigits(200, 4), QByteArray("0435125F"));
}

TEST(CommImage, AddressesOutsideTheImageNeverTouchMemory) {
  CommImage image;
  EXPECT_THROW(image.Byte(32768), std::out_of_range);
  EXPECT_THROW(image.Byte(-1), std::out_of_range);
  // A word at 32767 needs byte 32768 as well, one past the last address, so the whole write
  // throws.
  EXPECT_THROW(image.SetWordLe(32767, 1), std::out_of_range);
  EXPECT_THROW(image.SetBytes(32760, QByteArray(16, 'x')), std::out_of_range);
  // A negative start throws even though the range would end inside the image, at 4.
  EXPECT_THROW(image.Bytes(-4, 8), std::out_of_range);
}

}  // namespace
