#pragma once
// The texts the report prints as the editing dialogs show them: their captions and the texts
// their lists and boxes show for the working configuration. Each function here is the one place
// a section takes its dialog's texts from, so it can be pointed at the dialog's view model
// without touching the layout. Until then each fills its texts from the language file and the
// records plainly: captions from the language texts the dialog uses, list values from the list
// items where they are fixed, and otherwise the stored value as a number.

#include "printing/report_content.h"

#include <QString>
#include <QStringList>

#include <array>

struct AppContext;

// The single-channel dialog: its captions and its lists (entry index = field value).
struct ChannelDialogTexts {
  // RxFre, Offset, Step, Bandwidth and Power are the report's own captions, left empty here.
  ChannelPrintFields Captions;
  QStringList OffsetDir;
  QStringList Step;
  QStringList Bandwidth;
  QStringList Power;
  QStringList Scrambler;
  QStringList PttId;
  QStringList SquelchMode;
  QStringList BusyLock;
  QStringList ScanSkip;
};
ChannelDialogTexts ChannelDialogTextsForPrint(const AppContext& ctx);

OptionSectionContent OptionSectionForPrint(const AppContext& ctx);
DtmfSectionContent DtmfSectionForPrint(const AppContext& ctx);
TwoToneSectionContent TwoToneSectionForPrint(const AppContext& ctx);
AlertSectionContent AlertSectionForPrint(const AppContext& ctx);

// The 5-Tone dialog: everything but the decode codes and the call list, which the report reads
// from the working record itself.
struct FiveToneDialogTexts {
  QString Caption;
  std::array<PrintLabelValue, 11> Settings;
  FiveToneDecodeRow DecodeHeader;
  QStringList Functions;  // the decode-function list, index = function
  QStringList Responses;  // the decode-response list, index = response
  FiveTonePttRow PttHeader;
  std::array<FiveTonePttRow, 2> Ptt;
  FiveToneCallRow CallHeader;
  QStringList Standards;  // the standard names, index = standard
};
FiveToneDialogTexts FiveToneDialogTextsForPrint(const AppContext& ctx);
