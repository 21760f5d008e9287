#pragma once
// A data files fixture whose file errors are worded as the window words them, in English: the
// shipped language texts and a report that shows its boxes through the fixture's notifier.

#include "app/builtin_texts.h"
#include "app/data_files.h"
#include "app/lang_texts.h"
#include "support/data_files_fixture.h"
#include "support/program_folders.h"

#include <QString>

class LangReportFixture : public DataFilesFixture {
 protected:
  LangReportFixture() {
    InitMessages(messages);
    lang.SetLanguage(1);
    langReport = MakeFileErrorReport(notifier, messages, lang, QStringLiteral("Taldrin"));
  }

  ProgramFolders folders;
  ProgramPaths paths = folders.Paths();
  LangTexts lang{paths};
  BuiltInMessages messages;
  FileErrorReport langReport;
};
