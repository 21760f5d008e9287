// The sweep of reads and writes against the simulated radio on the fake clock
// (tests/radiolink/transfer_sweep.h) at every byte position: every byte of the exchange both ways
// times each fault, every block write's two bits that keep its checksum, each line condition.
// Prints for each line condition, operation, fault and way: the rows; those that ended written
// (read) and equal; those that failed honestly (no untrue fact); false "written" (read); untrue
// facts (an address named as changed that did not); over time (an ordinary fault past twice its
// line's fault-free time and the read-back); and the rows that had to end written (read) and equal
// and did not, or never ended. Then the broken rows, a run of alike ones a line.
//
//   build/bench/transfer_sweep [--stride N] [--jobs N] [--conditions 0,3,...]
//
// stride 1 (the default) runs every position: some hours of one core for the lagging lines, so
// the rows are shared among jobs (default: the cores) run as processes of this program. The
// conditions are numbered as SweepConditions() lists them (0 prompt, 1-2 lagging from the
// handshake, 3-4 from the password read, 5-6 from a middle block, 7-8 a late radio).

#include "radiolink/transfer_sweep.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

class SweepRun : public TransferSweep {
 public:
  void TestBody() override {}
};

constexpr int Columns = 7;
const char* const ColumnNames[Columns] = {"rows", "done+equal", "failed honestly", "false done", "untrue facts", "over time",
                                          "must end, did not"};

// One share of the rows: prints "count <tab> kind <tab> 7 numbers" and "broken <tab> condition
// <tab> line".
int RunPart(long stride, int part, int parts, const std::vector<int>& conditions) {
  SweepRun sweep;
  sweep.Prepare();
  for (int c : conditions) {
    const std::vector<SweepRow> all = sweep.Rows(c, stride);
    // A stretch of the table of its own, so that a run of alike rows stays together.
    const std::size_t from = all.size() * static_cast<std::size_t>(part) / static_cast<std::size_t>(parts);
    const std::size_t to = all.size() * static_cast<std::size_t>(part + 1) / static_cast<std::size_t>(parts);
    const std::vector<SweepRow> mine(all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(to));
    std::map<std::string, std::array<int, Columns>> counts;
    const std::vector<std::string> broken = sweep.Broken(mine, &counts);
    for (const auto& [kind, n] : counts) {
      std::cout << "count\t" << kind;
      for (int v : n) std::cout << '\t' << v;
      std::cout << '\n';
    }
    for (const std::string& line : broken) {
      std::cout << "broken\t" << c << '\t' << QString::fromStdString(line).simplified().toStdString() << '\n';
    }
    std::cout.flush();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  long stride = 1;
  int jobs = QThread::idealThreadCount();
  int part = -1;
  int parts = 1;
  std::vector<int> conditions;
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    const QString value = i + 1 < args.size() ? args[i + 1] : QString();
    if (a == "--stride") stride = std::max(1L, value.toLong()), ++i;
    else if (a == "--jobs") jobs = std::max(1, value.toInt()), ++i;
    else if (a == "--part") part = value.section('/', 0, 0).toInt(), parts = value.section('/', 1, 1).toInt(), ++i;
    else if (a == "--conditions") {
      for (const QString& c : value.split(',')) conditions.push_back(c.toInt());
      ++i;
    } else {
      std::fprintf(stderr, "usage: transfer_sweep [--stride N] [--jobs N] [--conditions 0,3,...]\n");
      return 2;
    }
  }
  if (conditions.empty()) {
    for (std::size_t c = 0; c < SweepConditions().size(); ++c) conditions.push_back(static_cast<int>(c));
  }
  if (part >= 0) return RunPart(stride, part, parts, conditions);

  // The jobs, each a process of this program with a share of the rows.
  QStringList conditionList;
  for (int c : conditions) conditionList << QString::number(c);
  std::vector<QProcess*> running;
  for (int j = 0; j < jobs; ++j) {
    auto* p = new QProcess(&app);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QCoreApplication::applicationFilePath(),
             {"--stride", QString::number(stride), "--part", QStringLiteral("%1/%2").arg(j).arg(jobs), "--conditions",
              conditionList.join(',')});
    running.push_back(p);
  }
  std::map<std::string, std::array<int, Columns>> counts;
  std::map<int, std::vector<std::string>> broken;  // by condition, the jobs in order
  for (QProcess* p : running) {
    p->waitForFinished(-1);
    for (const QByteArray& line : p->readAllStandardOutput().split('\n')) {
      const QList<QByteArray> fields = line.split('\t');
      if (fields.size() == 2 + Columns && fields[0] == "count") {
        auto& n = counts[fields[1].toStdString()];
        for (int k = 0; k < Columns; ++k) n[static_cast<std::size_t>(k)] += fields[2 + k].toInt();
      } else if (fields.size() >= 3 && fields[0] == "broken") {
        broken[fields[1].toInt()].push_back(line.mid(line.indexOf('\t', 7) + 1).toStdString());
      }
    }
  }
  std::printf("stride %ld, %d jobs\n%-70s", stride, jobs, "line, operation, fault, way");
  for (const char* name : ColumnNames) std::printf(" %10.10s", name);
  std::printf("\n");
  // In the table's order: the kinds of each condition as the rows come.
  SweepRun order;
  order.Prepare();
  for (int c : conditions) {
    for (const SweepRow& row : order.Rows(c, 1000000)) {
      const std::string kind = order.KindOf(row);
      const auto it = counts.find(kind);
      if (it == counts.end()) continue;
      std::printf("%-70s", kind.c_str());
      for (int v : it->second) std::printf(" %10d", v);
      std::printf("\n");
      counts.erase(it);
    }
  }
  std::printf("\nbroken rows (a run of alike rows of one job a line):\n");
  for (const auto& [condition, lines] : broken) {
    for (const std::string& line : lines) std::printf("  %s\n", line.c_str());
  }
  return 0;
}
