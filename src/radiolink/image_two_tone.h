#pragma once
// The 2-Tone area: head values, the empty-entry bitmap and the 24 call list slots.

#include "app/radio_record.h"
#include "radiolink/image_coding.h"

// Fails with "SetCommDataBy2ToneError".
bool SetCommDataBy2Tone(CommImage& image, const RadioData& radio, const ImageCodingContext& ctx);
// Rebuilds the whole TwoToneData.
void Set2ToneByCommData(const CommImage& image, RadioData& radio);
