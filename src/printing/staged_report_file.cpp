#include "printing/staged_report_file.h"

#include "app/lang_texts.h"
#include "printing/page_surface.h"
#include "app/file_failure_text.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <list>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

constexpr int CannotMakeText = 9350;
constexpr int NotWrittenToEndText = 9351;
constexpr int EarlierFileKeptText = 9352;
constexpr int CannotReplaceText = 9353;
constexpr int NotWrittenBecauseText = 9354;

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

constexpr int StopSignals[] = {SIGTERM, SIGINT};

// The temporary the stop signals remove, as a C string made before the handler can see it. A
// name once given to the handler is kept for the life of the process: a handler running on
// another thread may still read it after the file let go of it.
std::atomic<const char*> signalTemp{nullptr};
const char* KeptForSignals(const QString& path) {
  static auto* const kept = new std::list<QByteArray>;
  return kept->emplace_back(QFile::encodeName(path)).constData();
}
static_assert(std::atomic<const char*>::is_always_lock_free, "the handler may only read a lock-free atomic");
std::atomic<bool> stopSignalsHandled{false};

// Only async-signal-safe calls: the handler was reset to the default action on entry (SA_RESETHAND),
// so the signal raised again ends the process once the handler returns.
void RemoveTemporaryAndStop(int signal) {
  if (const char* path = signalTemp.load()) ::unlink(path);
  ::raise(signal);
}

// Holds the stop signals back from this thread for a scope, so a file made in it is never left
// between its making and its handing to the handler.
class StopSignalsHeld {
 public:
  StopSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int s : StopSignals) sigaddset(&held, s);
    ::pthread_sigmask(SIG_BLOCK, &held, &before_);
  }
  ~StopSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  StopSignalsHeld(const StopSignalsHeld&) = delete;
  StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

 private:
  sigset_t before_;
};

}  // namespace

void RemoveReportTemporaryOnStopSignals() {
  for (const int s : StopSignals) {
    struct sigaction now {};
    if (::sigaction(s, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryAndStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = static_cast<int>(SA_RESETHAND);
    ::sigaction(s, &action, nullptr);
  }
  stopSignalsHandled = true;
}

StagedReportFile::StagedReportFile(const QString& target, const LangTexts& lang)
    : lang_(lang), file_(target), target_(file_.Target().isEmpty() ? target : file_.Target()) {
  // The temporary is made as every file of the program is written (StagedWrite): beside the file
  // the chosen name reaches, so a link, even one to a file that is not there yet, stays the
  // user's link and the file it leads to takes the report. Like every other writer of the
  // program, a report never takes the place of a FIFO, a device or a folder.
  const StopSignalsHeld held;
  FileFailure failure;
  if (!file_.Open(&failure)) {
    const int text = failure.Fault == FileFault::NotRegularFile ? CannotReplaceText : CannotMakeText;
    throw PrintJobError(Failure(text, failure).toStdString());
  }
  if (stopSignalsHandled) {
    signalName_ = KeptForSignals(file_.TempPath());
    signalTemp = signalName_;
  }
}

StagedReportFile::~StagedReportFile() {
  file_.Drop();
  ReleaseFromStopSignals();
}

void StagedReportFile::ReleaseFromStopSignals() {
  // Only once the temporary is gone or renamed: a signal in between removes a name that is free.
  const char* mine = signalName_;
  if (mine) signalTemp.compare_exchange_strong(mine, nullptr);
  signalName_ = nullptr;
}

QString StagedReportFile::Failure(int textId, const FileFailure& failure, int error) const {
  QString reason = FileFailureReason(lang_, failure);
  if (reason.isEmpty() && error != 0) reason = SystemReason(error);
  QString pattern = lang_.GetLangText(static_cast<int16_t>(textId));
  // Without its language text the message still names the file and the system's reason.
  if (pattern.isEmpty()) pattern = reason.isEmpty() ? QStringLiteral("%1") : QStringLiteral("%1: %2");
  const QString where = QDir::toNativeSeparators(target_);
  QString text = reason.isEmpty() ? pattern.arg(where) : pattern.arg(where, reason);
  if (QFileInfo::exists(target_)) text += QLatin1Char('\n') + lang_.GetLangText(EarlierFileKeptText);
  return text;
}

// The printer engine keeps no reason for a write that failed, so the system is asked again: more
// bytes at the end of the temporary (which goes with the failure) fail as the engine's write did
// (a file-size limit, a full disk, an I/O error). 0 when they are written: no reason is known.
int StagedReportFile::WhyNotWritten() const {
  if (TempPath().isEmpty()) return 0;
  const int fd = ::open(QFile::encodeName(TempPath()).constData(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return errno;
  const QByteArray more(64 * 1024, '\0');
  int error = 0;
  for (qsizetype done = 0; done < more.size() && error == 0;) {
    const ssize_t n = ::write(fd, more.constData() + done, static_cast<std::size_t>(more.size() - done));
    if (n > 0) done += n;
    else if (n == 0) error = ENOSPC;
    else if (errno != EINTR) error = errno;
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  ::close(fd);
  return error;
}

void StagedReportFile::ThrowNotWritten() const {
  const int error = WhyNotWritten();
  if (error == 0) throw PrintJobError(Failure(NotWrittenToEndText).toStdString());
  throw PrintJobError(Failure(NotWrittenBecauseText, FileFailure{}, error).toStdString());
}

void StagedReportFile::Commit(bool documentEnded) {
  if (!documentEnded || !IsWholePdfFile(file_.TempPath())) ThrowNotWritten();
  FileFailure failure;
  if (!file_.Flush(&failure) || !file_.Commit(&failure)) {
    throw PrintJobError(Failure(CannotReplaceText, failure).toStdString());
  }
  ReleaseFromStopSignals();
}

bool IsWholePdfFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const qint64 size = file.size();
  constexpr qint64 TailBytes = 64;
  if (size < TailBytes || !file.seek(size - TailBytes)) return false;
  const QByteArray tail = file.read(TailBytes);
  // ... "startxref\n<offset>\n%%EOF\n"
  if (!tail.trimmed().endsWith("%%EOF")) return false;
  const qsizetype at = tail.lastIndexOf("startxref");
  if (at < 0) return false;
  const QByteArray number = tail.mid(at + 9).split('%').value(0).trimmed();
  bool ok = false;
  const qint64 offset = number.toLongLong(&ok);
  if (!ok || offset < 0 || offset >= size - TailBytes + at || !file.seek(offset)) return false;
  return file.read(4) == "xref";
}
