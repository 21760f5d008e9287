#pragma once
// The communication book (call IDs and names) in the image.

#include "app/radio_record.h"
#include "radiolink/image_coding.h"

// Writes the book in the order it is given: the write command sorts and renumbers it first.
// Fails with "SetCommDataByDTMFCommuBookError".
bool SetCommDataByDTMFCommuBook(CommImage& image, const RadioData& radio, const ImageCodingContext& ctx);
// Rebuilds all 100 entries; an entry's position is its number.
void SetCommuBookByCommData(const CommImage& image, RadioData& radio);
