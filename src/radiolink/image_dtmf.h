#pragma once
// The DTMF area: head values, own ID, kill and stun codes, PTT ID codes and code memories.

#include "app/radio_record.h"
#include "radiolink/image_coding.h"

// Encodes DtmfData; stores the repaired own ID back into SelfID (also when a later value fails).
// Fails with "SetCommDataByDTMFError".
bool SetCommDataByDTMF(CommImage& image, RadioData& radio, const ImageCodingContext& ctx);
// Replaces the fields of the DTMF area; SendTime, PreSendDelay, ANI and PTTIDMode keep theirs.
void SetDTMFByCommData(const CommImage& image, RadioData& radio);

// Packs code digits two to a byte at `address` and the count at `countAddress`. maxLen is 24
// for code memories and PTT ID codes (padded with "0" up to the count) and 14 for kill and stun
// codes (not padded: a code shorter than its count fails). Raises ImageEncodeError.
void PackDtmfCode(CommImage& image, const QByteArray& code, long codeLen, int address, int countAddress, int maxLen);
// The digits and count of a packed code; a count above maxLen reads as 0.
QByteArray UnpackDtmfCode(const CommImage& image, int address, int countAddress, int maxLen, int16_t& codeLen);
