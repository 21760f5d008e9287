#pragma once
// A report file is drawn under a temporary name in the folder of the chosen file and takes the
// chosen name only after it was written to its end. A printer engine writes straight to a file
// name and cannot tell a cut-off file from a whole one, so on a full disk or under a file-size
// limit an earlier report of that name would otherwise be lost to a useless half of a new one.
// The reasons a failure gives are those of every other file error (storage/file_failure.h, worded
// in the user's language by app/file_failure_text.h).

#include "storage/file_failure.h"
#include "storage/safe_files.h"

#include <QString>

class LangTexts;

class StagedReportFile {
 public:
  // Makes the temporary file beside the file `target` reaches (ReachedFilePath). Throws
  // PrintJobError, in the language's words, when the folder takes no new file. While it exists,
  // the temporary is the one a stop signal removes (RemoveReportTemporaryOnStopSignals).
  StagedReportFile(const QString& target, const LangTexts& lang);
  // Removes the temporary file unless it was committed.
  ~StagedReportFile();
  StagedReportFile(const StagedReportFile&) = delete;
  StagedReportFile& operator=(const StagedReportFile&) = delete;

  // Where the document is to be written.
  const QString& TempPath() const { return file_.TempPath(); }

  // When the printer ended the document well and the temporary holds a whole PDF document,
  // renames it over the target. Throws PrintJobError otherwise, saying whether an earlier file
  // was kept; the temporary then goes.
  void Commit(bool documentEnded);
  // Throws the failure of a document that could not be written to its end, with the system's
  // reason when it gives one.
  [[noreturn]] void ThrowNotWritten() const;

 private:
  int WhyNotWritten() const;
  QString Failure(int textId, const FileFailure& reason = FileFailure{}, int error = 0) const;
  // The temporary is no longer the stop signals' to remove.
  void ReleaseFromStopSignals();

  const LangTexts& lang_;
  StagedWrite file_;
  QString target_;  // the file the report is for, as the chosen name reaches it
  const char* signalName_ = nullptr;  // the temporary's name as the stop signals' handler takes it
};

// For a program that writes a report without a window to stop it (print_report): SIGTERM and
// SIGINT remove the temporary of the report being written, then end the process as they would
// have. A signal the process ignores stays ignored.
void RemoveReportTemporaryOnStopSignals();

// True when the file ends with a PDF trailer whose cross-reference offset points at the
// cross-reference table: a document cut short, or one that lost a write on its way, fails.
bool IsWholePdfFile(const QString& path);
