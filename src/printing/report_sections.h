#pragma once
// The layout of the report: the eight sections in their fixed order, each starting on a new page
// with the page header and ending with the page footer. Positions are percentages of the page
// width; the texts come from ReportContent.

#include "printing/report_content.h"
#include "printing/report_writer.h"

class PageSurface;

// Prints every section that the content holds, in the report's order: channels, options, DTMF,
// 2-Tone, 5-Tone, communication book, embedded message, emergency alarm. Returns the number of
// pages drawn on. Throws PrintJobError when the surface fails.
int PrintReportPages(PageSurface& surface, const ReportHeaderTexts& header, const ReportContent& content);

void PrintChannelSection(ReportWriter& w, const ChannelSectionContent& c);
void PrintOptionSection(ReportWriter& w, const OptionSectionContent& c);
void PrintDtmfSection(ReportWriter& w, const DtmfSectionContent& c);
void PrintTwoToneSection(ReportWriter& w, const TwoToneSectionContent& c);
void PrintFiveToneSection(ReportWriter& w, const FiveToneSectionContent& c);
void PrintCommBookSection(ReportWriter& w, const CommBookSectionContent& c);
void PrintEmbeddedSection(ReportWriter& w, const EmbeddedSectionContent& c);
void PrintAlertSection(ReportWriter& w, const AlertSectionContent& c);
