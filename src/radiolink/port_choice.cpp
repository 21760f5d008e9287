#include "radiolink/port_choice.h"

#include "app/app_context.h"
#include "app/lang_texts.h"
#include "app/port_list.h"
#include "app/setup_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

int ChoosePortEntry(const QStringList& entries, const QString& wanted) {
  if (entries.isEmpty()) return -1;
  for (int i = 0; i < entries.size(); ++i) {
    if (SamePortName(entries.at(i), wanted)) return i;
  }
  return 0;
}

bool IsCharacterDevice(const QString& path) {
  struct stat info {};
  return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

std::optional<QString> PortOfText(const QString& text, const QStringList& entries) {
  const QString typed = text.trimmed();
  if (typed.isEmpty()) return QString();
  for (const QString& entry : entries) {
    if (SamePortName(entry, typed)) return entry;
  }
  // A name with "/" in it is a path: from the working folder unless it starts at the root, and
  // stored from the root, so that it means the same port at the next start.
  const QString port = typed.contains(QLatin1Char('/')) ? QDir::cleanPath(QFileInfo(typed).absoluteFilePath()) : typed;
  if (!IsCharacterDevice(PortDevicePath(port))) return std::nullopt;
  return port;
}

QString NotADeviceMessage(const LangTexts& lang, const QString& text) {
  return lang.GetLangText(PortChoiceTexts::NotADevice).arg(text.trimmed());
}

void StoreChosenPort(AppContext& ctx, const QString& port) {
  ctx.ComPortNumber = port;
  if (!port.isEmpty()) WriteSetupKey(ctx, SetupKeys::ComPort, port);
}

bool StorePortOfText(AppContext& ctx, const QString& text, const QStringList& entries) {
  const std::optional<QString> port = PortOfText(text, entries);
  if (!port) {
    ctx.Notify.Show(NotADeviceMessage(ctx.Lang, text), QString(), Notifier::Icon::Exclamation, Notifier::Buttons::Ok);
    return false;
  }
  StoreChosenPort(ctx, *port);
  return true;
}
