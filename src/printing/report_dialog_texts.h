#pragma once
// The sections whose texts are those of an editing dialog. Each adapter loads that dialog's view
// model as opening the dialog would, without a window, and prints its captions beside the texts
// its controls show; the layout (report_sections.h) reads only the content filled here.
// Loading a dialog writes what its load writes: the DTMF dialog's repairs reach the working
// DtmfData, the 2-Tone and 5-Tone dialogs refill their edit copy of the settings.

#include "printing/report_content.h"

struct AppContext;

OptionSectionContent OptionSectionForPrint(AppContext& ctx);
DtmfSectionContent DtmfSectionForPrint(AppContext& ctx);
TwoToneSectionContent TwoToneSectionForPrint(AppContext& ctx);
FiveToneSectionContent FiveToneSectionForPrint(AppContext& ctx);
AlertSectionContent AlertSectionForPrint(AppContext& ctx);
