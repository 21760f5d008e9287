/*
 * Checks ProfileFile, which reads and writes files of sections and key=value lines, against a
 * sample written afresh before each test. The tests cover how a read picks a value, how a write
 * changes one line or adds a key or section while keeping every other byte, and which writes are
 * refused. They end with LimitProfileText, which cuts a text to a buffer length and then trims it.
 */
#include "storage/profile_file.h"

#include "support/child_process.h"
#include "support/program_folders.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The sample holds each case the reads need: a comment, blanks around keys and values, quoted
// values, keys that differ only in case, and a second section named like the first in another
// case.
const QByteArray SampleFile =
    "; setup\n"
    "[Language]\n"
    "IsFirstRun = 1\n"
    "  comPort=  ttyUSB0  \n"
    "Quoted=\"  spaced  \"\n"
    "Empty=\n"
    "Blank=\"\"\n"
    "comport=second\n"
    "\n"
    "[OTHER]\n"
    "1503=Language\n"
    ";1504=commented\n"
    "[language]\n"
    "StopBit=2\n";

// One read: the section and key asked for and the value expected, "<default>" where the read falls
// back.
struct ReadCase {
  const char* section;
  const char* key;
  const char* expected;
};

class ProfileFileTest : public ::testing::Test {
 protected:
  // Writes change the file, so each test starts again from the sample's bytes.
  void SetUp() override { ASSERT_TRUE(ProgramFolders::WriteAll(path, SampleFile)); }
  ProgramFolders folders;
  QString path = folders.User(QStringLiteral("setup.ini"));
};

TEST_F(ProfileFileTest, ReadsWithProfileRules) {
  const ProfileFile file(path);
  const ReadCase cases[] = {
      {"language", "isfirstrun", "1"},   // section and key in any case, blanks around "=" dropped
      {"LANGUAGE", "comPort", "ttyUSB0"},  // first of two equal keys wins, value trimmed
      {"language", "Quoted", "  spaced  "},  // one pair of enclosing quotes removed
      {"language", "Empty", ""},
      {"language", "Blank", ""},  // a pair of quotes alone holds nothing
      {"other", "1503", "Language"},
      {"other", "1504", "<default>"},     // a comment is no key
      {"language", "StopBit", "<default>"},  // only the first section of a name counts
      {"missing", "key", "<default>"},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(file.Read(QString::fromLatin1(c.section), QString::fromLatin1(c.key), QStringLiteral("<default>")),
              QString::fromLatin1(c.expected))
        << c.section << "/" << c.key;
  }
  // Contains is true for a key whose value is empty.
  EXPECT_TRUE(file.Contains(QStringLiteral("language"), QStringLiteral("Empty")));

  // A byte-order mark before the first line is no part of it.
  ASSERT_TRUE(ProgramFolders::WriteAll(path, "\xEF\xBB\xBF[OTHER]\n1503=Language\n"));
  EXPECT_EQ(ProfileFile(path).Read(QStringLiteral("other"), QStringLiteral("1503")), QStringLiteral("Language"));
}

TEST_F(ProfileFileTest, MissingFileReadsAsEmpty) {
  const ProfileFile file(folders.User(QStringLiteral("nothing.ini")));
  // A missing file is not Loaded, and a read gives the default passed in.
  EXPECT_FALSE(file.Loaded());
  EXPECT_EQ(file.Read(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("d")), QStringLiteral("d"));
}

TEST_F(ProfileFileTest, WriteChangesOneLineAndKeepsEveryOther) {
  ProfileFile file(path);
  // Section and key in upper case still find "comPort". Only the value is replaced: the blanks
  // before the key and after "=" stay, and the old value's trailing blanks go.
  ASSERT_TRUE(file.Write(QStringLiteral("LANGUAGE"), QStringLiteral("COMPORT"), QStringLiteral("/dev/pts/4")));
  QByteArray expected = SampleFile;
  expected.replace("  comPort=  ttyUSB0  \n", "  comPort=  /dev/pts/4\n");
  EXPECT_EQ(ProgramFolders::ReadAll(path), expected);
  EXPECT_EQ(ProfileFile(path).Read(QStringLiteral("language"), QStringLiteral("comPort")), QStringLiteral("/dev/pts/4"));
}

TEST_F(ProfileFileTest, WriteAddsKeyAtTheEndOfItsSectionAndNewSectionsAtTheEnd) {
  ProfileFile file(path);
  // The new key goes after the last key of the first [Language] section, before its blank line,
  // and the unknown [MSG] section is added at the end after a blank line.
  ASSERT_TRUE(file.Write(QStringLiteral("language"), QStringLiteral("FactoryFres"), QStringLiteral("1")));
  ASSERT_TRUE(file.Write(QStringLiteral("MSG"), QStringLiteral("9001"), QStringLiteral("Save?")));
  QByteArray expected = SampleFile;
  expected.replace("comport=second\n", "comport=second\nFactoryFres=1\n");
  expected += "\n[MSG]\n9001=Save?\n";
  EXPECT_EQ(ProgramFolders::ReadAll(path), expected);
}

TEST_F(ProfileFileTest, WriteCreatesAMissingFileAndKeepsWindowsLineEnds) {
  const QString fresh = folders.User(QStringLiteral("sub/new.ini"));
  // An empty QString writes the key with nothing after "=".
  ASSERT_TRUE(ProfileFile(fresh).Write(QStringLiteral("language"), QStringLiteral("comPort"), QString()));
  EXPECT_EQ(ProgramFolders::ReadAll(fresh), QByteArray("[language]\ncomPort=\n"));

  const QString dos = folders.User(QStringLiteral("dos.ini"));
  // The rewritten line keeps the file's CRLF line ends.
  ASSERT_TRUE(ProgramFolders::WriteAll(dos, "[language]\r\nStopBit=1\r\n"));
  ASSERT_TRUE(ProfileFile(dos).Write(QStringLiteral("language"), QStringLiteral("StopBit"), QStringLiteral("2")));
  EXPECT_EQ(ProgramFolders::ReadAll(dos), QByteArray("[language]\r\nStopBit=2\r\n"));
}

TEST_F(ProfileFileTest, RefusesAValueThatWouldAddLines) {
  ProfileFile file(path);
  // A line break in a value would add the line "IsFirstRun=0", and an "=" in a key would split it
  // differently on a read; both writes are refused and the file is left as it was.
  EXPECT_FALSE(file.Write(QStringLiteral("language"), QStringLiteral("comPort"), QStringLiteral("x\nIsFirstRun=0")));
  EXPECT_FALSE(file.Write(QStringLiteral("language"), QStringLiteral("a=b"), QStringLiteral("1")));
  EXPECT_EQ(ProgramFolders::ReadAll(path), SampleFile);
}

// A file that is there but cannot be read is not replaced by the one key written: what it holds
// would be lost. (A pipe in its place is refused by the writer as well.)
TEST_F(ProfileFileTest, AFileThatCannotBeReadIsKept) {
  const QByteArray path8 = QFile::encodeName(path);
  ASSERT_EQ(::chmod(path8.constData(), 0200), 0);  // its owner may write it, not read it
  // The child returns 9 if DropPermissionOverride fails, 1 if the write went through and 0 if it
  // was refused, so only 0 passes.
  const int refused = RunInChild([&] {
    if (!DropPermissionOverride()) return 9;
    return ProfileFile(path).Write(QStringLiteral("language"), QStringLiteral("comPort"), QStringLiteral("x")) ? 1 : 0;
  });
  // The mode is restored before the checks so that the file can be read back.
  ASSERT_EQ(::chmod(path8.constData(), 0600), 0);
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(ProgramFolders::ReadAll(path), SampleFile);

  const QString pipe = folders.User(QStringLiteral("pipe.ini"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
  // The write is refused, and lstat shows the pipe is still there and was not replaced by a
  // regular file.
  EXPECT_FALSE(ProfileFile(pipe).Write(QStringLiteral("language"), QStringLiteral("comPort"), QStringLiteral("x")));
  struct stat st {};
  ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(LimitProfileText, CutsToTheBufferThenTrims) {
  EXPECT_EQ(LimitProfileText(QStringLiteral("  two  "), 254), QStringLiteral("two"));
  EXPECT_EQ(LimitProfileText(QString(300, u'x'), 254).size(), 254);
  // 253 x's, a blank and y make 255 characters; the cut to 254 ends on the blank, and the trim
  // removes it, leaving 253 x's.
  EXPECT_EQ(LimitProfileText(QString(253, u'x') + QStringLiteral(" y"), 254), QString(253, u'x'));
}

}  // namespace
