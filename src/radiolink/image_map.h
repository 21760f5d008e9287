#pragma once
// The radio memory as the program uses it: every area's first address in one place. The coders
// name these constants, so each coder reads like the address table it implements.

#include "app/channel_record.h"

namespace ImageMap {

inline constexpr int ImageSize = 32768;
inline constexpr int BlockSize = 16;

// Factory test (calibration) data: moved by the test-data frames, never kept in the image.
inline constexpr int TestDataFirst = 0;
inline constexpr int TestDataLast = 31;
inline constexpr int TestDataSize = 32;

// Radio information (read only).
inline constexpr int RadioInfoFirst = 32;
inline constexpr int RadioInfoLast = 255;
inline constexpr int InfoBandIndex = 41;
inline constexpr int InfoAreaCode = 42;        // 4 bytes
inline constexpr int InfoSerialNo = 64;        // 16
inline constexpr int InfoFactoryDate = 80;     // 16
inline constexpr int InfoBatchNo = 96;         // 8
inline constexpr int InfoCustomerNo = 104;     // 4
inline constexpr int PasswordBlock = 0x60;     // the block read for the password check
inline constexpr int RadioPassword = 108;      // 4 bytes
inline constexpr int InfoRepairDate = 112;     // 16
inline constexpr int InfoDealerNo = 128;       // 16
inline constexpr int InfoStockInDate = 144;    // 16
inline constexpr int InfoSaleDate = 160;       // 16
inline constexpr int InfoHandler = 176;        // 16
inline constexpr int InfoRepairReason = 192;   // 32

// Channel flag nibbles of slots 0..767.
inline constexpr int ChannelFlags = 256;
inline constexpr int ChannelFlagsLast = 639;

// Function options.
inline constexpr int Options = 640;
inline constexpr int OptionsLast = 671;
inline constexpr int OptionPackedA = 656;
inline constexpr int OptionPackedB = 657;
inline constexpr int DtmfPreSendDelay = 658;
inline constexpr int DtmfSendTime = 659;
inline constexpr int ScramblerFre1 = 668;
inline constexpr int ScramblerFre2 = 670;
inline constexpr int PowerOnPass = 720;
inline constexpr int PowerOnPassLen = 7;
inline constexpr int PowerOnText = 992;
inline constexpr int PowerOnTextLen = 14;

// Band-memory set settings.
inline constexpr int HyperSettings1 = 688;
inline constexpr int HyperSettings2 = 704;
inline constexpr int HyperSettingsSize = 16;

// DTMF.
inline constexpr int DtmfSeparator = 736;
inline constexpr int DtmfGroupCode = 737;
inline constexpr int DtmfDecodeResponse = 738;
inline constexpr int DtmfFirstDigitDelay = 740;
inline constexpr int DtmfResetTime = 741;
inline constexpr int DtmfSelfID = 743;  // 3 bytes
inline constexpr int DtmfSideTone = 749;
inline constexpr int DtmfPostSendDelay = 750;
inline constexpr int DtmfPauseTime = 751;
inline constexpr int DtmfKillCode = 752;
inline constexpr int DtmfKillCodeLen = 759;
inline constexpr int DtmfStunCode = 760;
inline constexpr int DtmfStunCodeLen = 767;
inline constexpr int DtmfPttIdBegin = 832;
inline constexpr int DtmfPttIdBeginLen = 844;
inline constexpr int DtmfPttIdEnd = 848;
inline constexpr int DtmfPttIdEndLen = 860;
inline constexpr int DtmfMemories = 1024;  // M(k+1) at 1024 + 16k
inline constexpr int DtmfMemorySize = 16;
inline constexpr int DtmfMemoryLenOffset = 12;

// 2-Tone.
inline constexpr int TwoToneHead = 768;
inline constexpr int TwoToneDecodeTone1 = 768;
inline constexpr int TwoToneDecodeTone2 = 770;
inline constexpr int TwoToneDecodeDivider1 = 772;
inline constexpr int TwoToneDecodeDivider2 = 774;
inline constexpr int TwoToneDecodeResponse = 776;
inline constexpr int TwoToneTime1 = 777;  // Time1..Time5 at 777..781
inline constexpr int TwoToneSideTone = 782;
inline constexpr int TwoToneFormat = 783;
inline constexpr int TwoToneToneA = 784;  // A..D at 784, 786, 788, 790, high byte first
inline constexpr int TwoToneBitmap = 909;
inline constexpr int TwoToneEntries = 2816;
inline constexpr int TwoToneEntrySize = 16;

// 5-Tone.
inline constexpr int FiveToneHead = 800;
inline constexpr int FiveToneByte0 = 800;
inline constexpr int FiveToneDecodeResponse = 801;
inline constexpr int FiveToneStandard = 802;
inline constexpr int FiveToneSelfIDLen = 803;
inline constexpr int FiveToneToneTime = 804;
inline constexpr int FiveToneSelfID = 805;  // 5 bytes
inline constexpr int FiveToneSelfIDSize = 5;
inline constexpr int FiveToneTime2 = 811;
inline constexpr int FiveToneTime3 = 812;
inline constexpr int FiveToneTime4 = 813;
inline constexpr int FiveToneTime1 = 814;
inline constexpr int FiveToneFirstDigitDelay = 815;
inline constexpr int FiveToneSideTone = 816;
inline constexpr int FiveToneANISeparator = 817;
inline constexpr int FiveTonePauseCode = 818;
inline constexpr int FiveTonePauseTime = 819;
inline constexpr int FiveToneDecodeTime = 820;
inline constexpr int FiveToneFirstCodeDelay = 821;
inline constexpr int FiveTonePttIdBegin = 864;
inline constexpr int FiveTonePttIdEnd = 880;
inline constexpr int FiveTonePttIdSlotSize = 16;
inline constexpr int FiveToneBitmap = 896;
inline constexpr int FiveToneUserTones = 960;  // 16 tones of 2 bytes, low byte first
inline constexpr int FiveToneDecodeCodes = 2304;
inline constexpr int FiveToneCallList = 3328;
inline constexpr int FiveToneSlotSize = 32;

// Emergency alarm and scan.
inline constexpr int Alert = 928;
inline constexpr int AlertCH = 935;
inline constexpr int Scan = 944;
inline constexpr int ScanPriorityCH1 = 954;
inline constexpr int ScanPriorityCH2 = 956;

// TV list.
inline constexpr int TvBitmap = 912;
inline constexpr int TvVfo = 1008;
inline constexpr int TvEntries = 1792;  // entry n (1..128) at 1792 + 4(n - 1)
inline constexpr int TvEntrySize = 4;
inline constexpr int TvListCount = 128;

// Channels: a slot for every normal channel, then the limit channels' slots, which end where the
// flag nibbles do; the band-memory channels' slots lie apart.
inline constexpr int HyperChannels = 1344;  // slots 768..779
inline constexpr int ChannelSlots = 8192;   // slots 0..767
inline constexpr int ChannelSlotSize = 32;
inline constexpr int NormalSlotCount = MaxNormalChannels;
inline constexpr int FlaggedSlotCount = 768;  // normal and limit slots
inline constexpr int FirstLimitSlot = NormalSlotCount;
inline constexpr int FirstHyperSlot = 768;
inline constexpr int SlotCount = 780;
static_assert(FirstLimitSlot + LimitChannelCount == FlaggedSlotCount,
              "the normal and limit channels' slots do not fill the flagged slots of the image");

// Never written by a write.
inline constexpr int NeverWritten = 3200;
inline constexpr int NeverWrittenSize = 128;

// Communication book.
inline constexpr int BookIds = 6528;
inline constexpr int BookNames = 7328;
inline constexpr int BookEntrySize = 8;

// Where a transfer starts and ends.
inline constexpr int ReadStart = 32;
inline constexpr int WriteStart = 256;
inline constexpr int FlagAreaEnd = 928;  // the read builds its skip list here
inline constexpr int LastBlock = 32752;

}  // namespace ImageMap
