#pragma once
// What each section of the report prints, as plain texts: the captions and the shown texts of
// one section, filled by that section's adapter (report_adapters.h). The layout (positions,
// headings, page breaks) lives in report_sections.h and reads nothing else.

#include <QString>

#include <array>
#include <optional>
#include <vector>

struct PrintLabelValue {
  QString Label;
  QString Value;
};

// The eighteen cells of a channel block: the captions of a block, or the values of one channel.
struct ChannelPrintFields {
  QString RxFre;   // a value ends with " MHz"
  QString Offset;  // a value: direction, a blank, the offset and " MHz"
  QString Name;
  QString Step;
  QString Bandwidth;
  QString Power;
  QString DecodeTone;
  QString EncodeTone;
  QString Signalling;
  QString SquelchMode;
  QString PttId;
  QString BusyLock;
  QString Scrambler;
  QString TxInhibit;
  QString Compander;
  QString Reverse;
  QString Talkaround;
  QString ScanSkip;
};

// One channel: its title label and the values of its ten rows.
struct ChannelPrintRow {
  QString Label;  // "0".."754", "PA", "PB", "VFO"
  ChannelPrintFields Values;
};

struct ChannelPrintCaptions {
  QString Heading;
  QString ChannelWord;  // before each channel's label
  ChannelPrintFields Labels;
};

struct ChannelSectionContent {
  ChannelPrintCaptions Captions;
  std::vector<ChannelPrintRow> Channels;  // in print order
};

struct OptionSectionContent {
  QString Heading;
  PrintLabelValue PowerOnText;          // value at 35 %
  std::vector<PrintLabelValue> Options;  // values at 50 %
  std::vector<PrintLabelValue> Switches; // values at 55 %
};

struct DtmfSectionContent {
  QString Heading;
  std::vector<PrintLabelValue> Settings;  // values at 50 %
  std::vector<PrintLabelValue> Codes;     // values at 35 %
};

struct TwoTonePrintEntry {
  QString Number;
  QString Tone1;
  QString Tone2;
  QString Name;
};

struct TwoToneSectionContent {
  QString Heading;
  QString DecodeTab;
  std::array<PrintLabelValue, 6> Decode;  // three rows of two pairs
  QString ListTab;
  std::array<PrintLabelValue, 6> List;    // three rows of two pairs
  std::vector<TwoTonePrintEntry> Entries;  // entries that hold a tone, two to a line
};

struct FiveToneDecodeRow {
  QString Number;
  QString Function;
  QString Response;
  QString Code;
  QString Name;
};

struct FiveTonePttRow {
  QString Label;
  QString Code;
  QString Standard;
  QString ToneLength;
};

struct FiveToneCallRow {
  QString Number;
  QString Code;
  QString Standard;
  QString ToneLength;
  QString Name;
};

struct FiveToneSectionContent {
  QString Heading;
  QString ContinuationHeading;  // the call list's heading on the pages after the first
  // Rows 1 to 5 hold two pairs each; row 6 (the side tone) only the first.
  std::array<PrintLabelValue, 11> Settings;
  FiveToneDecodeRow DecodeHeader;
  std::vector<FiveToneDecodeRow> Decode;
  FiveTonePttRow PttHeader;
  std::array<FiveTonePttRow, 2> Ptt;
  FiveToneCallRow CallHeader;
  std::vector<FiveToneCallRow> Calls;
};

struct CommBookPrintEntry {
  QString Number;
  QString CallId;
  QString Name;
};

struct CommBookSectionContent {
  QString Heading;
  CommBookPrintEntry ColumnHeader;
  std::vector<CommBookPrintEntry> Entries;  // entry r stands beside entry r + half
};

struct EmbeddedSectionContent {
  QString Heading;
  std::vector<PrintLabelValue> Rows;
};

struct AlertSectionContent {
  QString Heading;
  std::vector<PrintLabelValue> Alarm;       // values at 45 %
  QString LoneWorkerHeading;
  std::vector<PrintLabelValue> LoneWorker;  // at 15 % and 50 %
};

// The whole report: the sections left empty are not printed.
struct ReportContent {
  std::optional<ChannelSectionContent> Channels;
  std::optional<OptionSectionContent> Options;
  std::optional<DtmfSectionContent> Dtmf;
  std::optional<TwoToneSectionContent> TwoTone;
  std::optional<FiveToneSectionContent> FiveTone;
  std::optional<CommBookSectionContent> CommBook;
  std::optional<EmbeddedSectionContent> Embedded;
  std::optional<AlertSectionContent> Alert;
};
