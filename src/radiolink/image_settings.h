#pragma once
// The single-valued settings areas: function options (with two DTMF timing values), emergency
// alarm, scan settings and the settings words of the two band-memory sets.

#include "app/radio_record.h"
#include "radiolink/image_coding.h"

#include <vector>

// Encoders read the records and write only the image. The option encoder fails with
// "SetCommDataByOptionError" on a value that does not fit its byte; the alarm, scan and
// band-memory set encoders keep each value's low bits, as they have no failure report. A field
// packed into one bit with others travels as its control shows it (a check box's value other
// than 0 as 1, a list's value outside the list as its first item), so it never fails nor touches
// its neighbours.
bool SetCommDataByOption(CommImage& image, const RadioData& radio, const ImageCodingContext& ctx);
void SetOptionByCommData(const CommImage& image, RadioData& radio);
// Where the options encoder writes each value, in row order, named as its failure would name it:
// an option by its label in the function options window (the display detail, which has none, by
// the window alone), a packed field by its own bits.
std::vector<ImagePlace> OptionAreaPlaces();

void SetAlertCommData(CommImage& image, const AlertData& alert);
void SetAlertByCommData(const CommImage& image, AlertData& alert);

void SetScanCommData(CommImage& image, const ScanData& scan);
void SetScanByCommData(const CommImage& image, ScanData& scan);

// setNo 1 or 2; any other number does nothing.
void SetHyperSetCommData(CommImage& image, const HyperSet& set, int setNo);
void SetHyperSetByCommData(const CommImage& image, HyperSet& set, int setNo);
