#pragma once
// The communication book (call IDs and names) in the image.

#include "app/radio_record.h"
#include "radiolink/image_coding.h"

// Sorts the book by call ID and renumbers it 0..99 (the configuration keeps that order), then
// writes it. Fails with "SetCommDataByDTMFCommuBookError", also when a call ID holds anything
// but hexadecimal digits and blanks, which no sort order can place; the book is sorted anyway.
bool SetCommDataByDTMFCommuBook(CommImage& image, RadioData& radio, const ImageCodingContext& ctx);
// Rebuilds all 100 entries; an entry's position is its number.
void SetCommuBookByCommData(const CommImage& image, RadioData& radio);
