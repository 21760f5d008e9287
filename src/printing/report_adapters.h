#pragma once
// The texts of the report, taken from the configuration records and the language. Each section
// has one adapter; the sections whose texts are those of an editing dialog get them through the
// dialog adapters of report_dialog_texts.h.

#include "app/print_state.h"
#include "printing/report_content.h"
#include "printing/report_writer.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>

struct AppContext;

// The page header: title, the date and time in the user's regional format, model and file.
ReportHeaderTexts ReportHeaderFromContext(const AppContext& ctx, const QDateTime& now);

// The sections whose flag (indexed by PrintSection) is set; the hidden legacy ones print nothing.
ReportContent ReportContentFromContext(AppContext& ctx, const std::array<int16_t, PrintState::FlagCount>& selection);

// The normal channels in use, in ascending order of number, each as the single-channel dialog
// opened on it shows it: the dialog is loaded once for its captions and lists and shown on each
// channel in turn.
ChannelSectionContent ChannelSectionFromContext(AppContext& ctx);
// The title label of a channel number: "VFO", "PA", "PB" for 758, 756, 757, else number - 1.
QString ChannelPrintLabel(int number);
// A tone cell: the CTCSS entry (an index above 51 reads entry 0; a negative one prints an empty
// cell), "D" and the DCS code with a final "I" when inverted, or the none text. The DCS code and
// its flag print as the radio receives them: a code outside 0..511 as code 0, inverted for any
// flag but 0.
QString ChannelToneText(int16_t type, int16_t ctcss, int16_t dcs, int16_t inverted, const QStringList& ctcssList,
                        const QStringList& dcsList, const QString& noneText);

CommBookSectionContent CommBookSectionFromContext(const AppContext& ctx);
EmbeddedSectionContent EmbeddedSectionFromContext(const AppContext& ctx);
