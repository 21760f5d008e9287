#pragma once
// What the program's command line asks for: run (with a data file to open, or none), print the
// help or the version and stop, or refuse an option it does not know. None of these answers needs
// a display, so main() gives them before the toolkit starts.

#include <QString>
#include <QStringList>

struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action What = Action::Run;
  // The data file to open once the main window shows; "" for none.
  QString DataFile;
  // The word of the arguments that names it (arguments[0] is the program); -1 for none.
  qsizetype DataFileWord = -1;
  // What to print for Help, Version and Error (one or more lines, each ending in a line break).
  QString Text;
  // The exit code of Help and Version (0) and Error (2, a usage error).
  int ExitCode = 0;

  // Help, version and a refused line are answered without starting the program.
  bool AnswersAtOnce() const { return What != Action::Run; }
};

// Whether the toolkit's own options (-platform, -style, -display, ...) are still in the line. Before
// the toolkit starts they are: each is passed over with its value, so that an option neither the
// program nor the toolkit knows is refused without a display. Once the toolkit has started it has
// taken out those it uses, and any option left is refused.
enum class ToolkitOptions { StillIn, TakenOut };

// arguments[0] is the program. Options: -h/--help and -v/--version, wherever they stand before
// "--" (help wins); "--" ends the options, so a file named "-x.dat" can still be opened. Any other
// word beginning with "-" is an unknown option, but for a toolkit option that takes a value and
// stands last: it needs a value. At most one data file.
CommandLine ParseCommandLine(const QStringList& arguments, const QString& version,
                             ToolkitOptions toolkit = ToolkitOptions::TakenOut);

// The arguments of main() as texts, in the system's encoding of file names.
QStringList CommandLineArguments(int argc, const char* const* argv);

// ParseCommandLine over the arguments of main(), as the system gave them (after the toolkit has
// started, as it left them). A data file whose name is not UTF-8 is refused: file names are
// texts here, and its bytes would come back as another name, so another file would be opened.
CommandLine ParseProgramArguments(int argc, const char* const* argv, const QString& version, ToolkitOptions toolkit);

// File names are texts here, read from the system's bytes as UTF-8. True when the name `given` (a
// word of main()'s arguments) comes back whole from that text; false for a name that is not UTF-8,
// whose text would reach another file.
bool NameReadsBack(const QByteArray& given);
// A name as the system gave it, its bytes that are not UTF-8 written as \xHH.
QString EscapedName(const QByteArray& name);
// "<program>: cannot <what> 'caf\xe9.dat': its name is not UTF-8, ...; rename the file and
// <what> it again", with its line break: why a program refuses such a name.
QString NotUtf8NameLine(const QString& program, const QByteArray& given, const QString& what);

// Prints the answer (help and version to standard output, an error to standard error) and gives
// the exit code.
int PrintCommandLineAnswer(const CommandLine& line);
