#include "storage/profile_file.h"

#include "storage/safe_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

// The section name of a "[name]" line; nothing for any other line.
std::optional<QString> SectionName(const QString& line) {
  const QString t = line.trimmed();
  if (!t.startsWith(u'[')) return std::nullopt;
  const qsizetype close = t.indexOf(u']');
  return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

bool IsComment(const QString& line) {
  const QString t = line.trimmed();
  return t.startsWith(u';');
}

// The key of a "key=value" line; nothing for a comment or a line without "=".
std::optional<QString> KeyName(const QString& line) {
  if (IsComment(line)) return std::nullopt;
  const qsizetype eq = line.indexOf(u'=');
  if (eq < 0) return std::nullopt;
  return line.left(eq).trimmed();
}

QString ValueOf(const QString& line) {
  QString v = line.mid(line.indexOf(u'=') + 1).trimmed();
  if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front()) {
    v = v.mid(1, v.size() - 2);
  }
  return v;
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

ProfileFile::ProfileFile(QString path) : path_(std::move(path)) { Reload(); }

void ProfileFile::Reload() {
  lines_.clear();
  newline_ = QStringLiteral("\n");
  endsWithNewline_ = true;
  loaded_ = false;
  // A FIFO or device in the file's place reads as nothing rather than blocking the program.
  std::optional<QByteArray> read = ReadRegularFile(path_);
  if (!read) return;
  QByteArray bytes = std::move(*read);
  loaded_ = true;
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  QString text = QString::fromUtf8(bytes);
  if (text.contains(QStringLiteral("\r\n"))) newline_ = QStringLiteral("\r\n");
  endsWithNewline_ = text.isEmpty() || text.endsWith(u'\n');
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lines_ = text.split(u'\n');
  if (endsWithNewline_) lines_.removeLast();  // the empty piece after the final line break
}

ProfileFile::Found ProfileFile::Find(const QString& section, const QString& key) const {
  Found f;
  bool inside = false;
  for (int i = 0; i < lines_.size(); ++i) {
    const std::optional<QString> name = SectionName(lines_[i]);
    if (name) {
      if (inside) break;  // only the first section of a name counts
      if (SameName(*name, section)) {
        inside = true;
        f.sectionLine = i;
        f.lastLine = i;
      }
      continue;
    }
    if (!inside) continue;
    if (!lines_[i].trimmed().isEmpty()) f.lastLine = i;
    if (f.keyLine < 0) {
      const std::optional<QString> k = KeyName(lines_[i]);
      if (k && SameName(*k, key)) f.keyLine = i;
    }
  }
  return f;
}

QString ProfileFile::Read(const QString& section, const QString& key, const QString& defaultValue) const {
  const Found f = Find(section, key);
  return f.keyLine < 0 ? defaultValue : ValueOf(lines_[f.keyLine]);
}

bool ProfileFile::Contains(const QString& section, const QString& key) const {
  return Find(section, key).keyLine >= 0;
}

bool ProfileFile::Write(const QString& section, const QString& key, const QString& value) {
  if (value.contains(u'\n') || value.contains(u'\r') || key.contains(u'=') || key.trimmed().isEmpty() ||
      key.contains(u'\n') || section.contains(u']') || section.contains(u'\n')) {
    return false;
  }
  Reload();
  // What cannot be read cannot be kept: a write would replace it by the one key.
  if (!loaded_ && KindOfPath(path_) != PathKind::Missing) return false;
  const Found f = Find(section, key);
  if (f.keyLine >= 0) {
    // Keep the key as it is spelt in the file and any blanks around "=".
    const QString& line = lines_[f.keyLine];
    qsizetype start = line.indexOf(u'=') + 1;
    while (start < line.size() && (line[start] == u' ' || line[start] == u'\t')) ++start;
    lines_[f.keyLine] = line.left(start) + value;
  } else if (f.sectionLine >= 0) {
    lines_.insert(f.lastLine + 1, key + u'=' + value);
  } else {
    if (!lines_.isEmpty() && !lines_.last().trimmed().isEmpty()) lines_.append(QString());
    lines_.append(u'[' + section + u']');
    lines_.append(key + u'=' + value);
  }
  QString text = lines_.join(newline_);
  if (endsWithNewline_ || f.sectionLine < 0) text += newline_;

  const QFileInfo info(path_);
  QDir().mkpath(info.absolutePath());
  if (!SaveWholeFile(path_, text.toUtf8())) return false;
  loaded_ = true;
  endsWithNewline_ = endsWithNewline_ || f.sectionLine < 0;
  return true;
}

QString LimitProfileText(const QString& value, int maxChars) {
  return value.left(maxChars).trimmed();
}
