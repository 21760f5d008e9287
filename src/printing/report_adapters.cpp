#include "printing/report_adapters.h"

#include "app/app_context.h"
#include "app/channel_lists.h"
#include "app/dialog_state.h"
#include "app/shown_value.h"
#include "channeledit/channel_dialog_model.h"
#include "printing/report_dialog_texts.h"
#include "settings/comm_book_model.h"
#include "settings/embedded_info_model.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <vector>

ReportHeaderTexts ReportHeaderFromContext(const AppContext& ctx, const QDateTime& now) {
  const int lang = ctx.Lang.LangIndex;
  const QLocale locale = QLocale::system();
  ReportHeaderTexts h;
  h.Title = PrintCell(ctx.PrintTexts.PrintTitleText, lang);
  // The time with its seconds but without a time zone.
  QString timeFormat = locale.timeFormat(QLocale::LongFormat);
  timeFormat.remove(QLatin1Char('t'));
  h.DateTime = locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral("    ") +
               locale.toString(now.time(), timeFormat.trimmed());
  h.ModelTypeText = PrintCell(ctx.PrintTexts.ModelTypeText, lang);
  h.ModelName = ctx.Link.ModelName;
  h.FileNameText = PrintCell(ctx.PrintTexts.FileNameText, lang);
  h.DataFileName = ctx.Config.DataFileName;
  return h;
}

namespace {

// What a box of the print selection prints: the builder that fills its section of the content.
struct SectionBuilder {
  PrintSection Section;
  void (*Build)(AppContext& ctx, ReportContent& content);
};

template <auto Member, auto Make>
constexpr SectionBuilder Builds(PrintSection section) {
  return {section, [](AppContext& ctx, ReportContent& content) { content.*Member = Make(ctx); }};
}

// One row per shown box, in the dialog's order, which is also the order the sections are built
// in (loading a dialog may repair what the next one reads). The hidden legacy boxes have none.
constexpr std::array SectionBuilders = {
    Builds<&ReportContent::Channels, &ChannelSectionFromContext>(ChannelSection),
    Builds<&ReportContent::Options, &OptionSectionForPrint>(OptionSection),
    Builds<&ReportContent::Dtmf, &DtmfSectionForPrint>(DtmfSection),
    Builds<&ReportContent::TwoTone, &TwoToneSectionForPrint>(TwoToneSection),
    Builds<&ReportContent::FiveTone, &FiveToneSectionForPrint>(FiveToneSection),
    Builds<&ReportContent::CommBook, &CommBookSectionFromContext>(CommBookSection),
    Builds<&ReportContent::Embedded, &EmbeddedSectionFromContext>(EmbeddedSection),
    Builds<&ReportContent::Alert, &AlertSectionForPrint>(AlertSection),
};

// How many rows build the section of a box.
constexpr int BuildersOf(std::size_t section) {
  int rows = 0;
  for (const SectionBuilder& row : SectionBuilders) {
    if (row.Section == section && row.Build != nullptr) ++rows;
  }
  return rows;
}

constexpr bool EveryShownBoxBuildsOneSection() {
  for (std::size_t section = 0; section < PrintSectionCount; ++section) {
    if (!IsHiddenLegacySection(section) && BuildersOf(section) != 1) return false;
  }
  return true;
}

constexpr bool NoHiddenBoxBuildsASection() {
  for (std::size_t section = 0; section < PrintSectionCount; ++section) {
    if (IsHiddenLegacySection(section) && BuildersOf(section) != 0) return false;
  }
  return true;
}

static_assert(EveryShownBoxBuildsOneSection(), "a shown box of the print selection needs exactly one row in SectionBuilders");
static_assert(NoHiddenBoxBuildsASection(), "a hidden legacy box of the print selection prints nothing");

}  // namespace

ReportContent ReportContentFromContext(AppContext& ctx, const std::array<int16_t, PrintState::FlagCount>& selection) {
  ReportContent c;
  for (const SectionBuilder& row : SectionBuilders) {
    if (selection[row.Section] != 0) row.Build(ctx, c);
  }
  return c;
}

QString ChannelPrintLabel(int number) {
  switch (number) {
    case MaxNormalChannels: return QStringLiteral("VFO");
    case MaxNormalChannels - 2: return QStringLiteral("PA");
    case MaxNormalChannels - 1: return QStringLiteral("PB");
    default: return QString::number(number - 1);
  }
}

QString ChannelToneText(int16_t type, int16_t ctcss, int16_t dcs, int16_t inverted, const QStringList& ctcssList,
                        const QStringList& dcsList, const QString& noneText) {
  switch (type) {
    case 1:
      if (ctcss < 0) return QString();
      return ItemAt(ctcssList, ctcss > CustomCtcssIndex ? 0 : ctcss);
    case 2: {
      // The code and its inversion flag print as the radio receives them.
      QString code = QLatin1Char('D') + ItemAt(dcsList, static_cast<int>(ShownItem(dcs, DcsCodeCount)));
      if (ShownTicked(inverted)) code.back() = QLatin1Char('I');
      return code;
    }
    default: return noneText;
  }
}

ChannelSectionContent ChannelSectionFromContext(AppContext& ctx) {
  const LangTexts& lang = ctx.Lang;
  ChannelSectionContent c;
  c.Captions.Heading = lang.GetLangText(3009);
  c.Captions.ChannelWord = lang.GetLangText(1751);
  const auto& channels = ctx.Config.NormalChannels;
  const int count = std::clamp<int>(ctx.Config.RadioData.NormalCHCount, 0, MaxNormalChannels);
  std::vector<int16_t> numbers;
  numbers.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) numbers.push_back(channels[static_cast<std::size_t>(i)].CHNo);
  std::sort(numbers.begin(), numbers.end());
  if (numbers.empty()) return c;

  // The single-channel dialog, loaded once for its captions and lists and then shown on each
  // channel in turn: a channel prints as the dialog opened on it shows it (for a number held
  // twice, the first record holding it).
  ChannelDialogModel dialog(ctx, NormalTable, numbers.front());
  const ChannelDialogCaptions& k = dialog.Captions();
  ChannelPrintFields& labels = c.Captions.Labels;
  labels.RxFre = k.Rx;
  labels.Offset = k.Offset;
  labels.Name = k.Name;
  labels.Step = k.Step;
  labels.Bandwidth = k.Bandwidth;
  labels.Power = k.Power;
  labels.DecodeTone = k.DecodeTone;
  labels.EncodeTone = k.EncodeTone;
  labels.Signalling = k.Signalling;
  labels.SquelchMode = k.Squelch;
  labels.PttId = k.PttId;
  labels.BusyLock = k.BusyLock;
  labels.Scrambler = k.Scrambler;
  labels.TxInhibit = k.TxInhibit;
  labels.Compander = k.Compander;
  labels.Reverse = k.Reverse;
  labels.Talkaround = k.Talkaround;
  labels.ScanSkip = k.ScanSkip;

  // Tone texts come from the main window's tone lists, not the dialog's.
  QStringList ctcss = CtcssToneTexts();
  ctcss.append(lang.GetLangText(4031));
  const QStringList dcs = DcsCodeTexts();
  const QString none = lang.GetLangText(1206);
  const PrintTexts& texts = ctx.PrintTexts;
  const int li = lang.LangIndex;
  const QString mhz = QStringLiteral(" MHz");
  const auto onOff = [&texts, li](const DialogCheck& box) { return OffOnCell(texts, box.Checked ? 1 : 0, li); };
  c.Channels.reserve(numbers.size());
  for (int16_t number : numbers) {
    dialog.LoadChannel(number);
    const FreData& ch = dialog.EditFreData();
    ChannelPrintRow row;
    row.Label = ChannelPrintLabel(number);
    ChannelPrintFields& r = row.Values;
    // What the dialog's controls show.
    r.RxFre = dialog.Rx.Text + mhz;
    r.Offset = dialog.Direction.Text() + QLatin1Char(' ') + dialog.Offset.Text + mhz;
    r.Name = dialog.NameText();
    r.Bandwidth = dialog.Bandwidth.Text();
    r.Power = dialog.Power.Text();
    r.PttId = dialog.PttId.Text();
    r.BusyLock = dialog.BusyLock.Text();
    r.ScanSkip = dialog.ScanSkip.Text();
    r.TxInhibit = onOff(dialog.TxInhibit);
    r.Compander = onOff(dialog.Compander);
    r.Reverse = onOff(dialog.Reverse);
    r.Talkaround = onOff(dialog.Talkaround);
    // The item of the dialog's list at the stored value, which need not be the item the list
    // shows: a value without an item prints an empty cell, and the squelch mode prints as stored
    // from the list of all five, offered or not.
    r.Step = ItemAt(dialog.Step.Items, ch.FreStep);
    r.SquelchMode = ItemAt(dialog.SquelchFull.Items, ch.SqlMode);
    r.Scrambler = ItemAt(dialog.Scrambler.Items, ch.Scrambler);
    // The tones from the main window's tone lists, the signalling as the grid shows it.
    r.DecodeTone = ChannelToneText(ch.De_CTC_Type, ch.De_CTCSS, ch.De_CDCSS, ch.De_CDCSS_Inv, ctcss, dcs, none);
    r.EncodeTone = ChannelToneText(ch.En_CTC_Type, ch.En_CTCSS, ch.En_CDCSS, ch.En_CDCSS_Inv, ctcss, dcs, none);
    r.Signalling = ChannelSignallingText(ch.OptSig, ch.DTMFCodeNo, ch.TwoToneNo, ch.FiveToneNo, none);
    c.Channels.push_back(std::move(row));
  }
  return c;
}

CommBookSectionContent CommBookSectionFromContext(const AppContext& ctx) {
  CommBookSectionContent c;
  c.Heading = PrintCell(ctx.PrintTexts.CommBookText(), ctx.Lang.LangIndex);
  c.ColumnHeader = {ctx.Lang.GetLangText(3007), QStringLiteral("Call ID"), QStringLiteral("Name")};
  // The book's texts as its grid shows them; grid row r + 1 holds entry r.
  const CommBookModel book(ctx);
  c.Entries.reserve(CommBookModel::Rows);
  for (int row = 1; row <= CommBookModel::Rows; ++row) {
    c.Entries.push_back({book.CellText(row, 0), book.CellText(row, CommBookModel::CallIdColumn),
                         book.CellText(row, CommBookModel::NameColumn)});
  }
  return c;
}

EmbeddedSectionContent EmbeddedSectionFromContext(const AppContext& ctx) {
  const EmbeddedInfoModel view(ctx);
  const auto text = [&view](int i) { return view.Text1[static_cast<std::size_t>(i)].Text; };
  const auto label = [&view](int i) { return view.Label1[static_cast<std::size_t>(i)]; };
  const auto listText = [&view](std::size_t i) { return view.Combo1[i].Text(); };
  EmbeddedSectionContent c;
  c.Heading = PrintCell(ctx.PrintTexts.EmbeddedMessageText(), ctx.Lang.LangIndex);
  // The rows in the order of the printed form, not that of the window's controls.
  c.Rows = {
      {view.Label2, text(0)},
      {label(0), text(6)},
      {label(9), text(7)},
      {label(1), listText(EmbeddedInfoModel::ModelList)},
      {label(2), listText(EmbeddedInfoModel::BandList)},
      {label(3), text(1)},
      {label(4), text(2)},
      {label(5), text(3)},
      {label(8), text(5)},
      {label(6) + QLatin1Char(' ') + label(7), text(4)},
      {label(10), text(8)},
      {label(11), text(9)},
      {label(12), text(10)},
      {label(13), text(11)},
  };
  return c;
}
