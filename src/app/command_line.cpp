#include "app/command_line.h"

#include <QFile>

#include <cstdio>

namespace {

constexpr int UsageErrorCode = 2;

const char* const UsageText =
    "Usage: taldrin [OPTION] [DATA FILE]\n"
    "Programming software for the Morlanda dual-band FM radio: read, edit, save and write its\n"
    "channels and settings over the serial programming cable.\n"
    "\n"
    "  DATA FILE      a data file (.dat) to open when the main window shows\n"
    "  -h, --help     print this help and exit\n"
    "  -v, --version  print the version and exit\n"
    "  --             end of the options: what follows is a data file name\n"
    "\n"
    "The files the program writes (language/mysetup.ini with the serial port, Setting.ini,\n"
    "BatchFun.ini) are kept in $TALDRIN_HOME when it is set, else in ~/.config/Taldrin/.\n";

// The toolkit's own options, as it takes them out of the line with one "-" or two: those of every
// application, then those of the X11 platform. Those that take a value take the next word
// whatever it is, and a few also come as "-name=value".
struct ToolkitOption {
  const char* Name;
  bool TakesValue;
  bool JoinedValue;
};
constexpr ToolkitOption ToolkitOptionTable[] = {
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},
    {"session", true, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"qmljsdebugger", true, true},
    {"reverse", false, false},
    {"widgetcount", false, false},
    {"testability", false, false},
    {"qdevel", false, false},
    {"qdebug", false, false},
    // X11
    {"display", true, false},
    {"geometry", true, false},
    {"title", true, false},
    {"icon", true, false},
    {"name", true, false},
    {"visual", true, false},
    {"nograb", false, false},
    {"dograb", false, false},
};

// How many words a toolkit option at this word takes (the option and its value): 0 when the word
// is none of the toolkit's.
int ToolkitWords(const QString& word) {
  const QString bare = word.mid(word.startsWith(QLatin1String("--")) ? 2 : 1);
  for (const ToolkitOption& option : ToolkitOptionTable) {
    const QLatin1String name(option.Name);
    if (bare == name) return option.TakesValue ? 2 : 1;
    if (option.JoinedValue && bare.startsWith(name) && bare.size() > name.size() &&
        bare.at(name.size()) == QLatin1Char('=')) {
      return 1;
    }
  }
  return 0;
}

CommandLine Refused(const QString& why) {
  CommandLine line;
  line.What = CommandLine::Action::Error;
  line.ExitCode = UsageErrorCode;
  line.Text = QStringLiteral("taldrin: ") + why + QStringLiteral("\nTry 'taldrin --help' for more information.\n");
  return line;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments, const QString& version, ToolkitOptions toolkit) {
  bool help = false;
  bool showVersion = false;
  QString refusal;  // why the first word refused is refused
  QStringList files;
  qsizetype fileWord = -1;
  bool optionsEnded = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& word = arguments.at(i);
    const int toolkitWords = ToolkitWords(word);
    // A lone "-" is a name, not an option.
    if (optionsEnded || !word.startsWith(QLatin1Char('-')) || word == QLatin1String("-")) {
      files << word;
      fileWord = i;
    } else if (word == QLatin1String("--")) {
      optionsEnded = true;
    } else if (word == QLatin1String("-h") || word == QLatin1String("--help")) {
      help = true;
    } else if (word == QLatin1String("-v") || word == QLatin1String("--version")) {
      showVersion = true;
    } else if (toolkitWords == 2 && i == arguments.size() - 1) {
      // The toolkit's option with its value missing: before the toolkit starts, it would fail
      // on it (or end the program); after, it has left the option in the line.
      if (refusal.isEmpty()) refusal = QStringLiteral("option '%1' needs a value").arg(word);
    } else if (toolkit == ToolkitOptions::StillIn && toolkitWords > 0) {
      i += toolkitWords - 1;  // the toolkit's, value and all
    } else if (refusal.isEmpty()) {
      refusal = QStringLiteral("unknown option '%1'").arg(word);
    }
  }
  CommandLine line;
  if (help) {
    line.What = CommandLine::Action::Help;
    line.Text = QString::fromLatin1(UsageText);
    return line;
  }
  if (showVersion) {
    line.What = CommandLine::Action::Version;
    line.Text = QStringLiteral("taldrin ") + version + QLatin1Char('\n');
    return line;
  }
  if (!refusal.isEmpty()) return Refused(refusal);
  if (files.size() > 1) return Refused(QStringLiteral("one data file at a time, not %1").arg(files.size()));
  if (!files.isEmpty()) {
    line.DataFile = files.front();
    line.DataFileWord = fileWord;
  }
  return line;
}

QStringList CommandLineArguments(int argc, const char* const* argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QFile::decodeName(argv[i]);
  return arguments;
}

CommandLine ParseProgramArguments(int argc, const char* const* argv, const QString& version, ToolkitOptions toolkit) {
  CommandLine line = ParseCommandLine(CommandLineArguments(argc, argv), version, toolkit);
  if (line.What != CommandLine::Action::Run || line.DataFileWord < 0) return line;
  const QByteArray given(argv[line.DataFileWord]);
  if (NameReadsBack(given)) return line;
  CommandLine refused;
  refused.What = CommandLine::Action::Error;
  refused.ExitCode = UsageErrorCode;
  refused.Text = NotUtf8NameLine(QStringLiteral("taldrin"), given, QStringLiteral("open"));
  return refused;
}

QString EscapedName(const QByteArray& name) {
  QString text;
  for (qsizetype at = 0; at < name.size();) {
    qsizetype length = 1;
    // The shortest run of bytes from here that is a whole UTF-8 character, if any.
    while (length <= 4 && at + length <= name.size() &&
           QString::fromUtf8(name.mid(at, length)).toUtf8() != name.mid(at, length)) {
      ++length;
    }
    if (length <= 4 && at + length <= name.size()) {
      text += QString::fromUtf8(name.mid(at, length));
      at += length;
    } else {
      text += QStringLiteral("\\x%1").arg(static_cast<uint>(static_cast<uchar>(name.at(at))), 2, 16, QLatin1Char('0'));
      ++at;
    }
  }
  return text;
}

bool NameReadsBack(const QByteArray& given) { return QFile::encodeName(QFile::decodeName(given)) == given; }

QString NotUtf8NameLine(const QString& program, const QByteArray& given, const QString& what) {
  return QStringLiteral("%1: cannot %2 '%3': its name is not UTF-8, the encoding this program reads file names in; "
                        "rename the file and %2 it again\n")
      .arg(program, what, EscapedName(given));
}

int PrintCommandLineAnswer(const CommandLine& line) {
  std::FILE* out = line.What == CommandLine::Action::Error ? stderr : stdout;
  std::fputs(line.Text.toLocal8Bit().constData(), out);
  std::fflush(out);
  return line.ExitCode;
}
