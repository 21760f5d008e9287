#include "channeledit/squelch_offer.h"

namespace {

// The dialog passes list positions (0 none), the batch the stored fields: any other value than 0
// counts as a tone or a signalling.
bool HasTone(int16_t toneType) { return toneType != 0; }
bool HasSignalling(int16_t signallingType) { return signallingType != 0; }

}  // namespace

int16_t SquelchToneType(int16_t decodeType, int16_t encodeType, int16_t reverse) {
  return reverse > 0 ? encodeType : decodeType;
}

std::vector<int> OfferedSquelchModes(int16_t toneType, int16_t signallingType) {
  const bool tone = HasTone(toneType);
  const bool signalling = HasSignalling(signallingType);
  if (tone && signalling) return {0, 1, 2, 3, 4};
  if (tone) return {0, 1};
  if (signalling) return {0, 2};
  return {0};
}

int16_t AllowedSquelchMode(int16_t mode, int16_t toneType, int16_t signallingType) {
  for (int offered : OfferedSquelchModes(toneType, signallingType)) {
    if (offered == mode) return mode;
  }
  return 0;
}
