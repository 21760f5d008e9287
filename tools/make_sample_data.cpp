// Writes a data file full of channels, for trying the program and for the screenshots of the
// main window with a long channel list:
//   make_sample_data <data file> [channel count, default 758] [band variant, default 0]
// The channels alternate between the VHF and UHF amateur bands with varied names (every other
// one of seven letters), steps, bandwidths, power levels, tones and signalling, so every column
// of the grid shows something.

#include "app/band_rules.h"
#include "app/channel_ops.h"
#include "app/command_line.h"
#include "app/config_data.h"
#include "app/data_files.h"
#include "storage/file_failure.h"
#include "storage/file_size_signal.h"
#include "app/lang_texts.h"
#include "app/legacy_codec.h"
#include "app/program_paths.h"
#include "app/start_templates.h"
#include "app/file_failure_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

namespace {

bool FillChannel(ConfigData& cfg, const ChannelOpsEnv& env, int number) {
  const int i = number - 1;
  // 12.5 kHz apart, VHF and UHF in turn.
  const double base = i % 2 == 0 ? 144.0 : 430.0;
  const double mhz = base + (i / 2) * 0.0125;
  const QString rx = QString::number(mhz, 'f', 5);
  if (!SetChannelRxFre(cfg, env, number, rx)) return false;
  const auto set = [&](const QString& value, int column, int subField = 0) {
    return SetChannelField(cfg, env, number, value, column, subField);
  };
  // Every other name has the seven characters a name can hold, wide letters among them, so the
  // grid's name column shows whether a full name fits.
  static const char* const fullNames[] = {"NEWNAME", "WARWICK", "MOWBRAY", "WWWWWWW", "HILLTOP", "MARINA2"};
  const QString name = i % 2 == 0 ? QString::fromLatin1(fullNames[(i / 2) % std::size(fullNames)])
                                  : QStringLiteral("CH%1").arg(number, 3, 10, QLatin1Char('0'));
  bool ok = set(name, NameColumn);
  ok = ok && set(QString::number(i % 10), StepColumn);
  ok = ok && set(QString::number(i % 3), BandwidthColumn);
  ok = ok && set(QString::number(i % 4), PowerColumn);
  const int decodeType = i % 3;
  ok = ok && set(QString::number(decodeType), DecodeToneColumn, ToneTypeField);
  if (decodeType == 1) ok = ok && set(QString::number(i % 51), DecodeToneColumn, CtcssField);
  if (decodeType == 2) ok = ok && set(QString::number(i % 1024), DecodeToneColumn, DcsField);
  const int encodeType = (i + 1) % 3;
  ok = ok && set(QString::number(encodeType), EncodeToneColumn, ToneTypeField);
  if (encodeType == 1) ok = ok && set(QString::number((i * 7) % 51), EncodeToneColumn, CtcssField);
  if (encodeType == 2) ok = ok && set(QString::number((i * 5) % 512), EncodeToneColumn, DcsField);
  ok = ok && set(QString::number(i % 4), SignallingColumn);
  // Every fifth channel transmits off its receive frequency (a repeater split).
  if (i % 5 == 0) ok = ok && set(QString::number(mhz + (base < 200 ? 0.6 : 5.0), 'f', 5), TransmitColumn);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  IgnoreFileSizeSignal();
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  const char* const usage =
      "usage: make_sample_data <data file> [channel count] [band variant]\n"
      "Writes a data file (and its channel file) with that many channels, 0..%d (default %d),\n"
      "for band variant 0 or 1 (default 0).\n";
  if (args.size() >= 2 && (args.at(1) == QLatin1String("--help") || args.at(1) == QLatin1String("-h"))) {
    std::printf(usage, MaxNormalChannels, MaxNormalChannels);
    return 0;
  }
  // An option is never taken for a file name: "--count" would otherwise be written as a file.
  if (args.size() < 2 || args.size() > 4 || args.at(1).startsWith(QLatin1Char('-'))) {
    std::fprintf(stderr, usage, MaxNormalChannels, MaxNormalChannels);
    return 2;
  }
  // File names are texts here: a name that is not UTF-8 would come back as another name, and
  // another file would be written.
  if (!NameReadsBack(argv[1])) {
    std::fputs(qPrintable(NotUtf8NameLine(QStringLiteral("make_sample_data"), argv[1], QStringLiteral("write"))), stderr);
    return 2;
  }
  bool countOk = true;
  bool variantOk = true;
  const int count = args.size() > 2 ? args.at(2).toInt(&countOk) : MaxNormalChannels;
  const int variant = args.size() > 3 ? args.at(3).toInt(&variantOk) : 0;
  if (!countOk || !variantOk || count < 0 || count > MaxNormalChannels || (variant != 0 && variant != 1)) {
    std::fprintf(stderr, "channel count 0..%d, band variant 0 or 1\n", MaxNormalChannels);
    return 2;
  }

  BandRules rules;
  rules.SetBandLimits(variant);
  auto cfg = std::make_unique<ConfigData>();
  cfg->BandVariant = static_cast<int16_t>(variant);
  InitData(*cfg, rules, StartTemplates{});
  cfg->RadioData.NormalCHCount = 0;
  const LegacyCodec codec(LegacyCodec::Page::Windows1252);
  const ChannelOpsEnv env{rules, codec, nullptr};
  for (int number = 1; number <= count; ++number) {
    if (!FillChannel(*cfg, env, number)) {
      std::fprintf(stderr, "channel %d could not be made\n", number);
      return 1;
    }
  }
  // The channel file of the name may be another data file's too (radio.bak and radio.dat share
  // radio.fre): that data file would open with these channels, so nothing is written. The files
  // looked at are the files the save writes: one plan serves both.
  const SavePlan plan = PlanSave(*cfg, args.at(1), LookForShared::Yes);
  for (const SharedCompanion& s : plan.Shared) {
    std::fprintf(stderr, "not written: the channel file %s of %s is also the channel file of the data file %s\n",
                 qPrintable(s.Companion), qPrintable(args.at(1)), qPrintable(s.DataFile));
  }
  if (!plan.Shared.empty()) return 1;
  // The program's own save: the earlier pair stays whole until the new one is written in full.
  // The file named is the one that failed, the channel file as often as the data file.
  FileFailure failure;
  FileErrorReport report;
  report.Failure = &failure;
  // The reasons are read before the save: a save that fails for want of a descriptor may leave
  // none to read the language file with afterwards.
  const ProgramPaths paths = ProgramPaths::FromEnvironment();
  const LangTexts english(paths);
  english.GetLangText(FileFailureTexts::FileAndReason);
  const bool saved = SaveDataFileAs(*cfg, plan, report);
  if (saved && failure.Failed()) {
    // Saved, with something to tell besides: another program finished the save, or the disk did
    // not confirm it (then the files may not be on the disk: not a plain success).
    std::fprintf(stderr, "%s\n", qPrintable(FileFailureLine(english, failure)));
    if (failure.Fault == FileFault::NotConfirmed) return 1;
  }
  if (!saved) {
    QString reason = FileFailureReason(english, failure);
    // The reasons are texts of the language file: without it, what is missing is named instead.
    if (reason.isEmpty() && !QFileInfo::exists(english.LangFilePath())) {
      reason = QStringLiteral("no reason can be given, as the language file %1 is missing (a copy of the "
                              "program's language folder belongs beside this tool)")
                   .arg(english.LangFilePath());
    }
    // A language file that is there but cannot be read (no descriptor left, `ulimit -n 4`): the
    // system's own words.
    if (reason.isEmpty() && failure.SystemError != 0) {
      reason = QString::fromLocal8Bit(std::strerror(failure.SystemError)) +
               QStringLiteral(" (the language file %1 could not be read for the reason's words)").arg(english.LangFilePath());
    }
    // Named as the window names it: a hidden file of the program's own (the commit journal, the
    // new copy of a file, the save lock) after the file of the user's it belongs to.
    const QString failed = failure.Path.isEmpty() ? args.at(1) : FailedFileName(english, failure);
    std::fprintf(stderr, "could not write %s%s\n", qPrintable(failed), qPrintable(reason.isEmpty() ? reason : ": " + reason));
    return 1;
  }
  std::printf("%s: %d channels\n", qPrintable(args.at(1)), count);
  return 0;
}
