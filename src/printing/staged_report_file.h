#pragma once
// A report file is drawn under a temporary name in the folder of the chosen file and takes the
// chosen name only after it was written to its end. A printer engine writes straight to a file
// name and cannot tell a cut-off file from a whole one, so on a full disk or under a file-size
// limit an earlier report of that name would otherwise be lost to a useless half of a new one.

#include <QString>

class LangTexts;

class StagedReportFile {
 public:
  // Makes the temporary file beside `target` (a link is followed to the file it names). Throws
  // PrintJobError, in the language's words, when the folder takes no new file.
  StagedReportFile(const QString& target, const LangTexts& lang);
  // Removes the temporary file unless it was committed.
  ~StagedReportFile();
  StagedReportFile(const StagedReportFile&) = delete;
  StagedReportFile& operator=(const StagedReportFile&) = delete;

  // Where the document is to be written.
  const QString& TempPath() const { return temp_; }

  // When the printer ended the document well and the temporary holds a whole PDF document,
  // renames it over the target. Throws PrintJobError otherwise, saying whether an earlier file
  // was kept; the temporary then goes.
  void Commit(bool documentEnded);
  // Throws the failure of a document that could not be written to its end.
  [[noreturn]] void ThrowNotWritten() const;

 private:
  QString Failure(int textId, const QString& reason = QString()) const;

  const LangTexts& lang_;
  QString target_;
  QString temp_;
  bool committed_ = false;
};

// True when the file ends with a PDF trailer whose cross-reference offset points at the
// cross-reference table: a document cut short, or one that lost a write on its way, fails.
bool IsWholePdfFile(const QString& path);
