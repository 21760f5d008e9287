#pragma once
// The whole image at once: every area encoded before a write, decoded after a read, and the band
// variant the radio reported adopted before the channels are decoded.

#include "app/config_data.h"
#include "radiolink/image_coding.h"

class BandRules;
struct LinkState;

// The fixed feature switches that decide whether the scan and alarm areas are coded.
struct AreaSwitches {
  bool ScanFunEnabled = false;
  bool AlertFunEnabled = true;
};

// Encodes every area in the radio's order and stops after the first encoder that fails (it has
// shown its message). False when one failed. The image must have been filled (InitCommData) just
// before. The book encoder, run last, sorts the communication book by call ID.
bool SetAllCommData(CommImage& image, ConfigData& config, const AreaSwitches& switches, const ImageCodingContext& ctx);
// Decodes every area into the working records. Decoders report nothing.
void GetAllCommData(const CommImage& image, ConfigData& config, const AreaSwitches& switches, const LegacyCodec& codec);
// BandVariant := the band code of the identification; the band limits follow.
void SetBandByRadio(const LinkState& link, ConfigData& config, BandRules& bands);
