#pragma once
// Setup and language files are INI files read and written with the rules users of the original
// files rely on: section and key names match whatever their case, a value is trimmed of blanks
// (and of one pair of enclosing quotes), the first section and key of a name win, and a write
// changes one line only, keeping every other line, comment and blank line as it was. QSettings
// is not used: it rewrites the whole file, splits values at commas and expands "%".

#include <QString>
#include <QStringList>

class ProfileFile {
 public:
  // Reads the file now; a missing or unreadable file reads as empty.
  explicit ProfileFile(QString path);

  const QString& Path() const { return path_; }
  // Whether the file existed and could be read when it was last loaded.
  bool Loaded() const { return loaded_; }

  // The value of the key in the section, or defaultValue when the section or key is missing.
  QString Read(const QString& section, const QString& key, const QString& defaultValue = QString()) const;
  // Whether the key is present in the section (with any value, also an empty one).
  bool Contains(const QString& section, const QString& key) const;

  // Stores key=value in the section of the file on disk: the file is read again, the key's line
  // is replaced (or a line, and the section when needed, is added) and the file is saved whole
  // through a temporary, so a failed write leaves the old file. A value holding a line break is
  // refused, as it would smuggle further keys into the file. Returns whether the file was written.
  bool Write(const QString& section, const QString& key, const QString& value);

  // Re-reads the file from disk.
  void Reload();

 private:
  struct Found {
    int sectionLine = -1;  // the line of the section header, -1 when the section is missing
    int keyLine = -1;      // the line of the key, -1 when missing
    int lastLine = -1;     // the last non-blank line of the section (its header when empty)
  };
  Found Find(const QString& section, const QString& key) const;

  QString path_;
  QStringList lines_;
  QString newline_ = QStringLiteral("\n");
  bool endsWithNewline_ = true;
  bool loaded_ = false;
};

// A value as the profile reads of this program take it: at most maxChars characters (the size of
// the buffer they read into, less its terminator), blanks at both ends removed.
QString LimitProfileText(const QString& value, int maxChars);
