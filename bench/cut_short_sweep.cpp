// Saves of one data file killed at random moments. A child process saves the set over and over,
// each save marking its record and its channels with the same number; the parent kills it with
// SIGKILL at a random moment of its second save (within the time its first one took), then opens
// the set as the window does. It counts the opens that found the set whole, those that first
// finished a save cut short (its commit journal was there), and among those the ones cut short
// between the channel file's rename and the data file's (a mixed pair on disk, which an open
// without the journal would take as whole); those that failed (and why), and those that opened
// a silent mix of two saves (must be 0); and the temporaries left after the kills and after one
// more save.
//
//   build/bench/cut_short_sweep [kills] [slow] [moved]   (kills: 200; a few seconds)
//
// With "slow", each rename of a save is followed by a pause of 1 ms, as on a slow disk, so that
// many kills fall between two renames. With "moved", the set's folder is renamed after each kill,
// before the open, as a user moves a folder: the journal of a save cut short must still finish it.

#include "app/data_files.h"
#include "storage/safe_files.h"
#include "app/saved_copy.h"
#include "app/start_templates.h"
#include "app/band_rules.h"
#include "app/config_defaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

void Mark(ConfigData& c, int marker) {
  const QString text = QStringLiteral("%1").arg(marker % 100000, 5, 10, QLatin1Char('0'));
  c.RadioData.CommBook[0].CallID.SetAscii(text);
  for (int i = 0; i < c.RadioData.NormalCHCount; ++i) c.NormalChannels[static_cast<std::size_t>(i)].CHName.SetAscii(text);
}

QStringList SaveFiles(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QStringLiteral("taldrin"));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int kills = argc > 1 ? std::atoi(argv[1]) : 200;
  bool slow = false;
  bool moved = false;
  for (int i = 2; i < argc; ++i) {
    slow = slow || std::string(argv[i]) == "slow";
    moved = moved || std::string(argv[i]) == "moved";
  }
  const CommitStep commit = [slow](StagedWrite& file) {
    const bool ok = file.Commit();
    if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return ok;
  };
  QTemporaryDir top;
  // The set's folder; renamed after each kill in the "moved" mode.
  QString folder = top.filePath(QStringLiteral("set0"));
  if (!QDir().mkdir(folder)) return 1;
  QString path = QDir(folder).filePath(QStringLiteral("radio.dat"));
  auto cfg = std::make_unique<ConfigData>();
  BandRules rules;
  InitData(*cfg, rules, StartTemplates{});
  cfg->RadioData.NormalCHCount = 100;
  for (int i = 0; i < 100; ++i) cfg->NormalChannels[static_cast<std::size_t>(i)].CHNo = static_cast<int16_t>(i + 1);
  Mark(*cfg, 0);
  FileFailure failure;
  FileErrorReport report;
  report.Failure = &failure;
  if (!SaveDataFileAs(*cfg, path, report)) {
    std::fprintf(stderr, "the first save failed\n");
    return 1;
  }

  int whole = 0, finished = 0, mixed = 0, betweenRenames = 0;
  qsizetype leftByKills = 0;  // temporaries found after each kill (the next save removes them)
  std::map<int, int> failed;
  for (int round = 1; round <= kills; ++round) {
    int ready[2];
    if (::pipe(ready) != 0) return 1;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(ready[0]);
      ::alarm(60);
      for (int i = 0; i < 100000; ++i) {
        Mark(*cfg, round * 100 + i % 100);
        SaveDataFileAs(*cfg, path, report, commit);
        if (i == 0) ::close(ready[1]);
      }
      ::_exit(0);
    }
    const auto started = std::chrono::steady_clock::now();
    ::close(ready[1]);
    char c = 0;
    while (::read(ready[0], &c, 1) < 0 && errno == EINTR) {
    }
    ::close(ready[0]);
    // The second save runs about as long as the first took: the kill falls anywhere in it.
    const auto first = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    const auto within = static_cast<quint32>(std::clamp<long long>(first.count(), 1, 2'000'000));
    std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::global()->bounded(within)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    if (moved) {
      const QString next = top.filePath(QStringLiteral("set%1").arg(round));
      if (!QDir().rename(folder, next)) return 1;
      folder = next;
      path = QDir(folder).filePath(QStringLiteral("radio.dat"));
    }
    const bool journal = QFile::exists(QDir(folder).filePath(QStringLiteral(".radio.dat.taldrin-commit")));
    if (!journal) leftByKills += SaveFiles(folder).size();
    const QStringList temps = SaveFiles(folder);
    if (journal && temps.filter(QStringLiteral(".radio.fre.taldrin-save.")).isEmpty() &&
        !temps.filter(QStringLiteral(".radio.dat.taldrin-save.")).isEmpty()) {
      ++betweenRenames;
    }
    auto reader = std::make_unique<ConfigData>();
    BandRules readerRules;
    InitData(*reader, readerRules, StartTemplates{});
    failure = FileFailure{};
    if (!OpenDataFileAt(*reader, readerRules, path, report, nullptr)) {
      ++failed[static_cast<int>(failure.Fault)];
      continue;
    }
    const QString record = reader->RadioData.CommBook[0].CallID.Ascii();
    bool same = true;
    for (int i = 0; i < reader->RadioData.NormalCHCount; ++i) {
      same = same && reader->NormalChannels[static_cast<std::size_t>(i)].CHName.Ascii().left(5) == record.left(5);
    }
    if (!same) ++mixed;
    else if (journal) ++finished;
    else ++whole;
  }
  const qsizetype leftBefore = SaveFiles(folder).size();
  Mark(*cfg, 99999);
  const bool saved = SaveDataFileAs(*cfg, path, report);
  const qsizetype leftAfter = SaveFiles(folder).size();

  std::printf("saves killed at random moments: %d%s\n", kills, moved ? ", the folder renamed after each kill" : "");
  std::printf("  opened whole, no save cut short mid-commit: %d\n", whole);
  std::printf("  opened whole after finishing a save cut short: %d\n", finished);
  std::printf("    of them cut short between the renames of the channel and the data file: %d\n", betweenRenames);
  std::printf("  opened silently mixed (record and channels of two saves): %d\n", mixed);
  for (const auto& [fault, count] : failed) std::printf("  open failed, fault %d: %d\n", fault, count);
  std::printf("temporaries found after the kills that left no journal, summed over the kills: %lld\n",
              static_cast<long long>(leftByKills));
  std::printf("temporaries in the folder after the last kill: %lld; after one more save (%s): %lld\n",
              static_cast<long long>(leftBefore), saved ? "saved" : "failed", static_cast<long long>(leftAfter));
  return mixed == 0 ? 0 : 1;
}
