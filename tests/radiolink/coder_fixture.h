/*
 * Gives each area coder test an image reset by InitCommData before every test, plus a coding
 * context over band rules, a Windows-1252 codec and a recording notifier.
 */
#pragma once
// A freshly filled image and the context the area coders need.

#include "app/band_rules.h"
#include "app/legacy_codec.h"
#include "radiolink/comm_image.h"
#include "radiolink/image_coding.h"
#include "support/fake_notifier.h"

#include <gtest/gtest.h>

class CoderTest : public ::testing::Test {
 protected:
  void SetUp() override { InitCommData(image); }

  QByteArray At(int address, int count) const { return image.Bytes(address, count); }

  BandRules bands;
  LegacyCodec codec{LegacyCodec::Page::Windows1252};
  FakeNotifier note;
  // Must follow bands, codec and note, because members are built in declaration order.
  ImageCodingContext ctx{bands, codec, note};
  CommImage image;
};

inline QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }
