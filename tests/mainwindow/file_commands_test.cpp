// The file commands' flows: which questions they ask, which files they write and whether the
// data are replaced, for changed and unchanged, titled and untitled data and every answer.

#include "mainwindow/file_commands.h"

#include "app/app_context.h"
#include "app/data_files.h"
#include "app/saved_copy.h"
#include "app/start_templates.h"
#include "app/startup.h"
#include "app/file_dialogs.h"

#include "support/fake_notifier.h"
#include "support/test_context.h"
#include "support/program_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <vector>

namespace {

using A = Notifier::Answer;

// Answers the open and save boxes from a script and records what they were asked.
class ScriptedDialogs : public FileDialogs {
 public:
  // Records "open " plus the filter and keeps the whole box, then hands out the next scripted
  // name.
  std::optional<QString> OpenFileName(const FileBox& box) override {
    calls.push_back(QStringLiteral("open ") + box.Filter);
    boxes.push_back(box);
    return Next();
  }
  // Records the preset name and filter, e.g. "save new.dat Data File (*.dat)".
  std::optional<QString> SaveFileName(const QString& presetName, const FileBox& box) override {
    calls.push_back(QStringLiteral("save ") + presetName + QStringLiteral(" ") + box.Filter);
    boxes.push_back(box);
    return Next();
  }
  // One entry per dialog call, taken in order; a nullopt entry, like an empty script, answers as a
  // cancelled dialog.
  std::deque<std::optional<QString>> names;
  // The count of these entries is what each case's dialogCalls checks.
  QStringList calls;
  std::vector<FileBox> boxes;

 private:
  std::optional<QString> Next() {
    if (names.empty()) return std::nullopt;
    std::optional<QString> n = names.front();
    names.pop_front();
    return n;
  }
};

// Stands for the window's redraw and its open cell editor.
struct Window {
  // commits counts calls of the open-edit commit callback; nameChanges counts calls of the
  // name-changed callback.
  int commits = 0;
  int nameChanges = 0;
};

// Exit is run through ConfirmExit.
enum class Cmd { New, Initialise, Open, Save, SaveAs, Exit };

// The data's marker: the power of the first channel. The saved data hold SavedMark; changed data
// hold ChangedMark; a new configuration holds the default; the file offered to Open holds FileMark.
constexpr int16_t SavedMark = 2;
constexpr int16_t ChangedMark = 3;
constexpr int16_t FileMark = 1;

// Placeholders in the expected prompts.
const QString SaveQuestion = QStringLiteral("The data have been changed. Save them now?");
// Open asks this question where New, Initialise and Exit ask SaveQuestion.
const QString ModifiedQuestion = QStringLiteral("File has been modify,save it now?");
const QString ClearAll = QStringLiteral("All data will be cleared.");
const QString OverwriteA = QStringLiteral("\"a.dat\"file will be Overwrite,Continue?");
const QString FileError = QStringLiteral("file error.");
// The file error with its second line: "@" stands for the test folder.
const QString BadFileError = FileError + QStringLiteral("\n@/bad.dat: the file is too short: it holds 100 bytes, and 11901 are needed.");
const QString MissingFileError = FileError + QStringLiteral("\n@/none.dat: there is no such file or folder.");
// Saving as x.fre would give the channel file x.fre, the same path as the data file.
const QString OwnCompanionError =
    FileError + QStringLiteral("\n@/x.fre: the channel file of this name would be the data file itself; choose another name.");

// Fields are filled in declaration order by the brace lists below; goesOn is left out where the
// command's result is not checked.
struct FlowCase {
  const char* name;
  Cmd command;
  bool changed;
  bool untitled;
  std::vector<A> answers;
  std::vector<std::optional<QString>> dialogNames;  // relative to the test folder
  QStringList prompts;
  QString written;  // the data file written, relative to the test folder; "" for none
  std::optional<int16_t> markAfter;  // the marker after the command; nullopt: the default
  // How many open or save dialogs the command brought up.
  int dialogCalls;
  std::optional<bool> goesOn = std::nullopt;  // the command's result, where it matters
};

// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }

class FileCommandsTest : public ::testing::TestWithParam<FlowCase>, protected TestContext {
 protected:
  void SetUp() override {
    // Builds c.dat holding FileMark and a too-short bad.dat, then starts again from defaults so
    // that only c.dat holds FileMark. defaultMark must differ from SavedMark and FileMark, or
    // markAfter could not tell the outcomes apart.
    InitMessages(ctx.Messages);
    InitData(ctx.Config, ctx.Bands, StartTemplatesFor(ctx));
    defaultMark = ctx.Config.NormalChannels[0].Power;
    ASSERT_NE(defaultMark, SavedMark);
    ASSERT_NE(defaultMark, FileMark);

    // The file Open finds: c.dat with its own marker.
    ctx.Config.NormalChannels[0].Power = FileMark;
    FileErrorReport report{&notifier, QStringLiteral("file error."), QString()};
    ASSERT_TRUE(SaveDataFileAs(ctx.Config, Path("c.dat"), report));
    ASSERT_TRUE(WriteWholeFile(Path("bad.dat"), QByteArray(100, '\0')));
    InitData(ctx.Config, ctx.Bands, StartTemplatesFor(ctx));

    // There is no window to redraw; both callbacks count into window.
    commands.SetRedraw(nullptr);
    commands.SetCommitOpenEdit([this] { ++window.commits; });
    commands.SetNameChanged([this] { ++window.nameChanges; });
  }

  // Puts the data in the case's state: saved under a.dat or untitled, then changed or not.
  void Prepare(const FlowCase& c) {
    // A titled case saves a.dat and then deletes it and its a.fre, so the data stay titled a.dat
    // while the file is gone, and a.dat existing afterwards proves the command wrote it. An
    // untitled case only records the current data as unchanged.
    ctx.Config.NormalChannels[0].Power = SavedMark;
    if (c.untitled) {
      CopyToOldData(ctx.Config);
    } else {
      FileErrorReport report{&notifier, QStringLiteral("file error."), QString()};
      ASSERT_TRUE(SaveDataFileAs(ctx.Config, Path("a.dat"), report));
      ASSERT_TRUE(QFile::remove(Path("a.dat")));
      ASSERT_TRUE(QFile::remove(Path("a.fre")));
    }
    if (c.changed) ctx.Config.NormalChannels[0].Power = ChangedMark;
    // Checks that the changed marker alone is enough to make the data count as modified.
    ASSERT_EQ(IsDataModified(ctx.Config), c.changed);
  }

  bool Run(Cmd command) {
    switch (command) {
      case Cmd::New: return commands.New();
      case Cmd::Initialise: return commands.Initialise();
      case Cmd::Open: return commands.Open();
      case Cmd::Save: return commands.Save();
      case Cmd::SaveAs: return commands.SaveAs();
      case Cmd::Exit: return commands.ConfirmExit();
    }
    // Reached only by a value outside the listed commands.
    return false;
  }

  QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }

  // True only when the file opens and every byte is written.
  static bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  }

  QTemporaryDir dir;
  ScriptedDialogs dialogs;
  // dialogs is declared before commands, so it is already built when commands takes it.
  FileCommands commands{ctx, dialogs};
  Window window;
  int16_t defaultMark = 0;
};

TEST_P(FileCommandsTest, EachAnswerLeadsToItsOutcome) {
  const FlowCase& c = GetParam();
  Prepare(c);
  const QString nameBefore = ctx.Config.DataFileName;
  // Drops SetUp's messages, then scripts one answer per expected prompt, in order.
  notifier.Clear();
  for (A a : c.answers) notifier.Script({a});
  for (const auto& n : c.dialogNames) dialogs.names.push_back(n ? std::optional<QString>(Path(*n)) : std::nullopt);

  const bool result = Run(c.command);

  if (c.goesOn) {
    EXPECT_EQ(result, *c.goesOn);
  }
  QStringList prompts = c.prompts;
  // "@" in an expected prompt becomes the test folder's path.
  prompts.replaceInStrings(QStringLiteral("@"), dir.path());
  EXPECT_EQ(notifier.Texts(), prompts);
  // Exactly the file named in written exists among a.dat, b.dat and x.fre, or none of them when
  // written is empty.
  for (const QString& name : {QStringLiteral("a.dat"), QStringLiteral("b.dat"), QStringLiteral("x.fre")}) {
    EXPECT_EQ(QFileInfo::exists(Path(name)), name == c.written) << name.toStdString();
  }
  // A markAfter of nullopt means the data ended as a fresh configuration.
  EXPECT_EQ(ctx.Config.NormalChannels[0].Power, c.markAfter.value_or(defaultMark));
  EXPECT_EQ(dialogs.calls.size(), c.dialogCalls) << dialogs.calls.join(" | ").toStdString();
  EXPECT_GE(window.commits, 1);  // an open cell edit is committed before anything else
  // When the marker is still what Prepare left and nothing was written, e.g. NewChangedCancelEnds,
  // the data file name must be unchanged as well.
  if (c.markAfter == std::optional<int16_t>(c.changed ? ChangedMark : SavedMark) && c.written.isEmpty()) {
    EXPECT_EQ(ctx.Config.DataFileName, nameBefore);  // nothing happened: the name stays too
  }
}

// A dialog name of nullopt stands for a cancelled dialog.
const std::optional<QString> Cancelled = std::nullopt;

// Answers are used in prompt order. NewChangedTitledYesOverwrite answers Yes to the save question,
// Ok to overwrite a.dat and Ok to clearing, so a.dat is written and the data end at the default.
// NewSavedThenClearCancelled writes a.dat but keeps ChangedMark because the clearing is cancelled.
INSTANTIATE_TEST_SUITE_P(
    Flows, FileCommandsTest,
    ::testing::Values(
        // New
        FlowCase{"NewUnchangedOk", Cmd::New, false, true, {A::Ok}, {}, {ClearAll}, {}, std::nullopt, 0},
        FlowCase{"NewUnchangedCancel", Cmd::New, false, true, {A::Cancel}, {}, {ClearAll}, {}, SavedMark, 0},
        FlowCase{"NewChangedNo", Cmd::New, true, true, {A::No, A::Ok}, {}, {SaveQuestion, ClearAll}, {}, std::nullopt, 0},
        FlowCase{"NewChangedCancelEnds", Cmd::New, true, true, {A::Cancel}, {}, {SaveQuestion}, {}, ChangedMark, 0},
        FlowCase{"NewChangedUntitledYesSaves", Cmd::New, true, true, {A::Yes, A::Ok}, {QStringLiteral("b.dat")},
                 {SaveQuestion, ClearAll}, QStringLiteral("b.dat"), std::nullopt, 1},
        FlowCase{"NewChangedUntitledYesSaveCancelledEnds", Cmd::New, true, true, {A::Yes}, {Cancelled},
                 {SaveQuestion}, {}, ChangedMark, 1},
        FlowCase{"NewChangedTitledYesOverwrite", Cmd::New, true, false, {A::Yes, A::Ok, A::Ok}, {},
                 {SaveQuestion, OverwriteA, ClearAll}, QStringLiteral("a.dat"), std::nullopt, 0},
        FlowCase{"NewChangedTitledYesOverwriteCancelledEnds", Cmd::New, true, false, {A::Yes, A::Cancel}, {},
                 {SaveQuestion, OverwriteA}, {}, ChangedMark, 0},
        FlowCase{"NewSavedThenClearCancelled", Cmd::New, true, false, {A::Yes, A::Ok, A::Cancel}, {},
                 {SaveQuestion, OverwriteA, ClearAll}, QStringLiteral("a.dat"), ChangedMark, 0},
        // Settings > Initialise
        FlowCase{"InitUnchangedAsksNothing", Cmd::Initialise, false, true, {}, {}, {}, {}, std::nullopt, 0},
        FlowCase{"InitChangedNo", Cmd::Initialise, true, true, {A::No}, {}, {SaveQuestion}, {}, std::nullopt, 0},
        FlowCase{"InitChangedCancelEnds", Cmd::Initialise, true, true, {A::Cancel}, {}, {SaveQuestion}, {},
                 ChangedMark, 0},
        // Open
        FlowCase{"OpenUnchanged", Cmd::Open, false, true, {}, {QStringLiteral("c.dat")}, {}, {}, FileMark, 1},
        FlowCase{"OpenUnchangedDialogCancelled", Cmd::Open, false, true, {}, {Cancelled}, {}, {}, SavedMark, 1},
        FlowCase{"OpenChangedCancelEnds", Cmd::Open, true, true, {A::Cancel}, {}, {ModifiedQuestion}, {}, ChangedMark,
                 0},
        FlowCase{"OpenChangedNo", Cmd::Open, true, true, {A::No}, {QStringLiteral("c.dat")}, {ModifiedQuestion}, {},
                 FileMark, 1},
        FlowCase{"OpenChangedYesSaveCancelledEnds", Cmd::Open, true, true, {A::Yes}, {Cancelled}, {ModifiedQuestion},
                 {}, ChangedMark, 1},
        FlowCase{"OpenBadFileKeepsData", Cmd::Open, false, false, {}, {QStringLiteral("bad.dat")}, {BadFileError}, {},
                 SavedMark, 1},
        FlowCase{"OpenMissingFileKeepsData", Cmd::Open, true, true, {A::No}, {QStringLiteral("none.dat")},
                 {ModifiedQuestion, MissingFileError}, {}, ChangedMark, 1},
        // Save and Save As
        FlowCase{"SaveUntitledAsksForName", Cmd::Save, true, true, {}, {QStringLiteral("b.dat")}, {},
                 QStringLiteral("b.dat"), ChangedMark, 1},
        FlowCase{"SaveUntitledCancelled", Cmd::Save, true, true, {}, {Cancelled}, {}, {}, ChangedMark, 1},
        FlowCase{"SaveTitledOk", Cmd::Save, true, false, {A::Ok}, {}, {OverwriteA}, QStringLiteral("a.dat"),
                 ChangedMark, 0},
        FlowCase{"SaveTitledCancel", Cmd::Save, true, false, {A::Cancel}, {}, {OverwriteA}, {}, ChangedMark, 0},
        FlowCase{"SaveAsCompanionWouldBeTheFile", Cmd::SaveAs, true, false, {}, {QStringLiteral("x.fre")},
                 {OwnCompanionError}, {}, ChangedMark, 1},
        // Exit: changed data get New's question; only a No or a save that went through ends it
        FlowCase{"ExitUnchangedAsksNothing", Cmd::Exit, false, false, {}, {}, {}, {}, SavedMark, 0, true},
        FlowCase{"ExitChangedNo", Cmd::Exit, true, false, {A::No}, {}, {SaveQuestion}, {}, ChangedMark, 0, true},
        FlowCase{"ExitChangedCancelStays", Cmd::Exit, true, true, {A::Cancel}, {}, {SaveQuestion}, {}, ChangedMark, 0,
                 false},
        FlowCase{"ExitChangedUntitledYesSaves", Cmd::Exit, true, true, {A::Yes}, {QStringLiteral("b.dat")},
                 {SaveQuestion}, QStringLiteral("b.dat"), ChangedMark, 1, true},
        FlowCase{"ExitChangedUntitledYesSaveCancelledStays", Cmd::Exit, true, true, {A::Yes}, {Cancelled},
                 {SaveQuestion}, {}, ChangedMark, 1, false},
        FlowCase{"ExitChangedTitledYesOverwriteCancelledStays", Cmd::Exit, true, false, {A::Yes, A::Cancel}, {},
                 {SaveQuestion, OverwriteA}, {}, ChangedMark, 0, false},
        FlowCase{"ExitChangedSaveIntoTheFileItselfFailsAndStays", Cmd::Exit, true, true, {A::Yes},
                 {QStringLiteral("x.fre")}, {SaveQuestion, OwnCompanionError}, {}, ChangedMark, 1, false}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

// The same fixture without parameters: these tests start from SetUp's untitled new.dat and never
// call GetParam.
class FileCommandsNamesTest : public FileCommandsTest {};

TEST_F(FileCommandsNamesTest, SaveAsTakesTheNameAndTellsTheCaption) {
  dialogs.names.push_back(Path("b.dat"));
  // A successful Save As takes the chosen name, marks the data titled (DataFileUntitled 0, against
  // -1 untitled), calls the name callback once and leaves the data unmodified.
  ASSERT_TRUE(commands.SaveAs());
  EXPECT_EQ(dialogs.calls, QStringList{QStringLiteral("save new.dat Data File (*.dat)")});
  EXPECT_EQ(ctx.Config.DataFileName, Path("b.dat"));
  EXPECT_EQ(ctx.Config.DataFileUntitled, 0);
  EXPECT_EQ(window.nameChanges, 1);
  EXPECT_FALSE(IsDataModified(ctx.Config));
}

// The bare name b gains ".dat", and the channel file b.fre is written beside it.
TEST_F(FileCommandsNamesTest, SaveAsAddsTheDataExtensionToABareName) {
  dialogs.names.push_back(Path("b"));
  ASSERT_TRUE(commands.SaveAs());
  EXPECT_EQ(ctx.Config.DataFileName, Path("b.dat"));
  EXPECT_TRUE(QFile::exists(Path("b.dat")));
  EXPECT_TRUE(QFile::exists(Path("b.fre")));
  EXPECT_FALSE(QFile::exists(Path("b")));
}

// A Save As into a folder that is not there names that folder as missing.
TEST_F(FileCommandsNamesTest, FailedSaveAsKeepsNameAndUntitled) {
  dialogs.names.push_back(Path("no-such-folder/b.dat"));
  EXPECT_FALSE(commands.SaveAs());
  // The message names the missing folder by its canonical path.
  const QString folder = QDir(Path(".")).canonicalPath() + "/no-such-folder";
  EXPECT_EQ(notifier.Texts(), QStringList{FileError + "\n" + folder + ": there is no such file or folder."});
  EXPECT_EQ(ctx.Config.DataFileName, QStringLiteral("new.dat"));
  EXPECT_EQ(ctx.Config.DataFileUntitled, -1);
  EXPECT_EQ(window.nameChanges, 0);
}

TEST_F(FileCommandsNamesTest, OpenTakesNameAndClearsUntitledBadOpenKeepsThem) {
  // A failed Open keeps the untitled new.dat; a good Open afterwards takes the chosen file's name.
  dialogs.names.push_back(Path("bad.dat"));
  EXPECT_FALSE(commands.Open());
  EXPECT_EQ(ctx.Config.DataFileName, QStringLiteral("new.dat"));
  EXPECT_EQ(ctx.Config.DataFileUntitled, -1);

  dialogs.names.push_back(Path("c.dat"));
  EXPECT_TRUE(commands.Open());
  EXPECT_EQ(ctx.Config.DataFileName, Path("c.dat"));
  EXPECT_EQ(ctx.Config.DataFileUntitled, 0);
  EXPECT_FALSE(IsDataModified(ctx.Config));
}

// A huge file where the commit journal of c.dat goes (40 GB, sparse) is not read: Open ends with
// the file error naming it, the data kept and the file left as it was.
TEST_F(FileCommandsNamesTest, OpenNamesAHugeFileInTheJournalsPlace) {
  const QString journal = Path(".c.dat.taldrin-commit");
  QFile huge(journal);
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  // 40 << 30 bytes is 40 GiB.
  ASSERT_TRUE(huge.resize(qint64{40} << 30));
  huge.close();
  dialogs.names.push_back(Path("c.dat"));
  EXPECT_FALSE(commands.Open());
  EXPECT_EQ(notifier.Texts(), QStringList{FileError + "\n" + Path("c.dat") +
                                          ": a file this program did not make is in the way of its commit journal " +
                                          journal + "; move it away."});
  EXPECT_EQ(ctx.Config.DataFileName, QStringLiteral("new.dat"));
  // An unchanged size shows that Open neither truncated nor rewrote the file.
  EXPECT_EQ(QFileInfo(journal).size(), qint64{40} << 30);
}

// Open and Save As list data files, add ".dat" to a bare name and start beside the current data
// file; data without a file keep the usual start.
TEST_F(FileCommandsNamesTest, OpenAndSaveAsStartInTheFolderOfTheCurrentDataFile) {
  // Five boxes in all: an Open and a Save As on untitled data, the Open of c.dat (still untitled
  // when asked), then an Open and a Save As on c.dat's data. Only the last two start in c.dat's
  // folder.
  dialogs.names = {std::nullopt, std::nullopt};
  EXPECT_FALSE(commands.Open());
  EXPECT_FALSE(commands.SaveAs());
  dialogs.names = {Path("c.dat"), std::nullopt, std::nullopt};
  ASSERT_TRUE(commands.Open());
  EXPECT_FALSE(commands.Open());
  EXPECT_FALSE(commands.SaveAs());
  ASSERT_EQ(dialogs.boxes.size(), 5u);
  const QString here = QFileInfo(Path("c.dat")).absolutePath();
  const QString starts[] = {"", "", "", here, here};
  for (std::size_t i = 0; i < dialogs.boxes.size(); ++i) {
    EXPECT_EQ(dialogs.boxes[i].StartFolder, starts[i]) << i;
    EXPECT_EQ(dialogs.boxes[i].DefaultSuffix, "dat") << i;
    EXPECT_EQ(dialogs.boxes[i].Filter, "Data File (*.dat)") << i;
  }
}

TEST_F(FileCommandsNamesTest, InitialiseSetsTheNoConfirmFlagOnlyWhileItRuns) {
  // -1 in both radio flags shows whether Initialise resets them.
  ctx.Link.RadioKilled = -1;
  ctx.Link.RadioStunned = -1;
  EXPECT_TRUE(commands.Initialise());
  EXPECT_EQ(ctx.Config.InitNoConfirm, 0);
  EXPECT_EQ(ctx.Config.DataFileName, QStringLiteral("new.dat"));
  EXPECT_EQ(ctx.Config.DataFileUntitled, -1);
  // What the radio reported of the old configuration is forgotten with it.
  EXPECT_EQ(ctx.Link.RadioKilled, 0);
  EXPECT_EQ(ctx.Link.RadioStunned, 0);
}

TEST_F(FileCommandsNamesTest, ChineseTextsAndAMissingSaveQuestion) {
  // Language 2 is Chinese; with the data changed, No answers the save question and Cancel answers
  // the clearing, so New reports false.
  ctx.Lang.SetLanguage(2);
  ctx.Config.NormalChannels[0].Power = ChangedMark;
  notifier.Script({A::No, A::Cancel});
  EXPECT_FALSE(commands.New());
  ASSERT_EQ(notifier.shown.size(), 2u);
  EXPECT_EQ(notifier.shown[1].text, QString::fromUtf8("所有数据将被清空。"));
  EXPECT_EQ(notifier.shown[1].buttons, Notifier::Buttons::OkCancel);
  // The save question offers Yes, No and Cancel with an exclamation icon; the clearing offers Ok
  // and Cancel.
  EXPECT_EQ(notifier.shown[0].buttons, Notifier::Buttons::YesNoCancel);
  EXPECT_EQ(notifier.shown[0].icon, Notifier::Icon::Exclamation);

  // A language file without the key still asks, with an empty text.
  QFile::remove(folders.Prog(QStringLiteral("language/chinese.ini")));
  notifier.Clear();
  notifier.Script({A::Cancel});
  EXPECT_FALSE(commands.New());
  EXPECT_EQ(notifier.Texts(), QStringList{QString()});
}

}  // namespace
