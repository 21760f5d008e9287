#pragma once
// The radio information block (32..255): identity, production, repair and dealer data. The
// program only reads it.

#include "app/radio_record.h"
#include "radiolink/comm_image.h"

class LegacyCodec;

// Sets BandIndex, AreaCode and the ten text fields; Version and Model keep their values.
void SetRadioInfoByCommData(const CommImage& image, EmbeddedInfo& info, const LegacyCodec& codec);
