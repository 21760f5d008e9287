#include "radiolink/port_choice.h"

#include "app/app_context.h"
#include "storage/file_names.h"
#include "app/lang_texts.h"
#include "app/port_list.h"
#include "app/setup_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>

namespace {
// The port a typed name means when no entry is meant: a name without "/" as under /dev
// ("ttyUSB3"), a path from the working folder unless it starts at the root. A path is kept from
// the root, so that it means the same port at the next start, and cleaned only as the system
// reaches it (a ".." after a linked folder goes up from where the link leads).
QString TypedPort(const QString& typed) {
  if (!typed.contains(QLatin1Char('/'))) return typed;
  return CleanFilePath(typed.startsWith(QLatin1Char('/')) ? typed : InFolder(QDir::currentPath(), typed));
}

// True when nothing is at the path, links followed (a link left behind by an unplugged cable
// leads nowhere).
bool NothingAt(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}
}  // namespace

int FindPortEntry(const QStringList& entries, const QString& port) {
  for (int i = 0; i < entries.size(); ++i) {
    if (SamePortName(entries.at(i), port)) return i;
  }
  return -1;
}

int ChoosePortEntry(const QStringList& entries, const QString& wanted) {
  if (entries.isEmpty()) return -1;
  return std::max(FindPortEntry(entries, wanted), 0);
}

bool IsCharacterDevice(const QString& path) {
  struct stat info {};
  return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

std::optional<QString> PortOfText(const QString& text, const QStringList& entries) {
  const QString typed = text.trimmed();
  if (typed.isEmpty()) return QString();
  const int entry = FindPortEntry(entries, typed);
  if (entry >= 0) return entries.at(entry);
  const QString port = TypedPort(typed);
  if (!IsCharacterDevice(PortDevicePath(port))) return std::nullopt;
  return port;
}

QString NoDeviceMessage(const LangTexts& lang, const QString& text) {
  return NothingAt(PortDevicePath(TypedPort(text.trimmed()))) ? NoSuchDeviceMessage(lang, text)
                                                               : NotADeviceMessage(lang, text);
}

QString NotADeviceMessage(const LangTexts& lang, const QString& text) {
  return lang.GetLangText(PortChoiceTexts::NotADevice).arg(text.trimmed());
}

QString NoSuchDeviceMessage(const LangTexts& lang, const QString& text) {
  return lang.GetLangText(PortChoiceTexts::NoSuchDevice).arg(text.trimmed());
}

void StoreChosenPort(AppContext& ctx, const QString& port) {
  ctx.ComPortNumber = port;
  if (!port.isEmpty()) WriteSetupKey(ctx, SetupKeys::ComPort, port);
}

bool StorePortOfText(AppContext& ctx, const QString& text, const QStringList& entries) {
  const std::optional<QString> port = PortOfText(text, entries);
  if (!port) {
    ctx.Notify.Show(NoDeviceMessage(ctx.Lang, text), QString(), Notifier::Icon::Exclamation, Notifier::Buttons::Ok);
    return false;
  }
  StoreChosenPort(ctx, *port);
  return true;
}
