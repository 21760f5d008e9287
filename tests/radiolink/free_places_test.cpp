// The free places of the image (radiolink/image_free.h) carry nothing: a write leaves in them what
// the table says, whatever the configuration and the image held before, and the decoders read
// nothing from them. A coder change that puts a value into a listed place fails here until the
// place leaves the table.

#include "coder_fixture.h"
#include "radiolink/comm_data.h"
#include "radiolink/image_free.h"
#include "support/random_config.h"

#include <functional>
#include <random>
#include <sstream>
#include <string>

namespace {

using ImageFree::FreePlace;
using ImageFree::FreePlaces;

// Calls visit(address) for every byte of a place.
void ForEachByte(const FreePlace& place, const std::function<void(int)>& visit) {
  for (int k = 0; k < place.Count; ++k) {
    for (int i = 0; i < place.Size; ++i) visit(place.First + k * place.Stride + i);
  }
}

// Whether a write onto an image of fill bytes may leave `bits` in the free bits of a place.
bool LeftAsListed(const FreePlace& place, uint8_t fill, int bits) {
  const int filled = fill & place.Mask;
  switch (place.After) {
    case ImageFree::Left::Fill: return bits == filled;
    case ImageFree::Left::Zero: return bits == 0;
    case ImageFree::Left::ZeroWhereWritten: return bits == 0 || bits == filled;
  }
  return false;
}

std::string Hex(int value) {
  std::ostringstream out;
  out << "0x" << std::hex << value;
  return out.str();
}

class FreePlacesTest : public CoderTest {
 protected:
  ConfigData Decode(const CommImage& in) {
    ConfigData config;
    NumberTables(config);
    GetAllCommData(in, config, AreaSwitches{true, true}, codec);
    return config;
  }
};

TEST_F(FreePlacesTest, AWriteLeavesThemAsListed) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    const ConfigData config = RandomConfig(seed).Make(true);
    for (const uint8_t fill : {uint8_t{0x00}, uint8_t{0xFF}}) {
      SCOPED_TRACE(testing::Message() << "configuration " << seed << " written onto bytes " << Hex(fill));
      CommImage out;
      out.Data().fill(fill);
      ConfigData written = config;
      ASSERT_TRUE(SetAllCommData(out, written, AreaSwitches{true, true}, ctx)) << note.Texts().join(", ").toStdString();
      for (const FreePlace& place : FreePlaces) {
        int wrong = -1;
        ForEachByte(place, [&](int address) {
          if (wrong < 0 && !LeftAsListed(place, fill, out.Byte(address) & place.Mask)) wrong = address;
        });
        EXPECT_LT(wrong, 0) << place.Area << ": the write left " << Hex(wrong < 0 ? 0 : out.Byte(wrong) & place.Mask)
                            << " in the free bits " << Hex(place.Mask) << " of address " << wrong;
      }
      if (HasFailure()) return;
    }
  }
}

// Flipping the free bits of a place changes nothing a read gives, on encoded images and on images
// of random bytes.
TEST_F(FreePlacesTest, TheDecodersReadNothingThere) {
  std::vector<CommImage> images;
  for (uint32_t seed : {3u, 11u}) {
    ConfigData config = RandomConfig(seed).Make(true);
    CommImage image;
    InitCommData(image);
    ASSERT_TRUE(SetAllCommData(image, config, AreaSwitches{true, true}, ctx));
    images.push_back(image);
  }
  std::mt19937 rng(5);
  for (int k = 0; k < 2; ++k) {
    CommImage image;
    for (uint8_t& byte : image.Data()) byte = static_cast<uint8_t>(rng());
    images.push_back(image);
  }
  for (std::size_t n = 0; n < images.size(); ++n) {
    SCOPED_TRACE(testing::Message() << "image " << n);
    const ConfigData read = Decode(images[n]);
    for (const FreePlace& place : FreePlaces) {
      CommImage flipped = images[n];
      ForEachByte(place, [&](int address) {
        flipped.SetByte(address, static_cast<uint8_t>(flipped.Byte(address) ^ place.Mask));
      });
      const ConfigData again = Decode(flipped);
      EXPECT_TRUE(again.RadioData == read.RadioData && again.NormalChannels == read.NormalChannels &&
                  again.EmbeddedInfo == read.EmbeddedInfo)
          << place.Area << ": flipping the free bits " << Hex(place.Mask) << " from address " << place.First
          << " changed what a read gives";
    }
  }
}

}  // namespace
