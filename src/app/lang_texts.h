#pragma once
// The language the program speaks and the lookup of its texts. Every text a window shows is
// looked up by a numeric identifier in the language file of the current language (section
// "OTHER"); a few windows read sections "OPTION" and "MSG" by their own keys. A missing file or
// key gives "", never a message.

#include "storage/profile_file.h"
#include "app/program_paths.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>

class LangTexts {
 public:
  static constexpr int English = 1;
  static constexpr int Chinese = 2;
  // The longest text a lookup keeps (its buffer of 255 less the terminator).
  static constexpr int MaxTextChars = 254;

  explicit LangTexts(const ProgramPaths& paths);

  // 1 English, 2 Chinese; also indexes the built-in two-language tables.
  int16_t LangIndex = English;
  // "english.ini" or "chinese.ini".
  QString LangFileName = QStringLiteral("english.ini");
  // The language file relative to the program folder.
  QString LangFile = QStringLiteral("language/english.ini");

  // Sets all three for LangIndex 2 (Chinese) or anything else (English).
  void SetLanguage(int langIndex);

  // The text of an identifier in section "OTHER": trimmed, at most 254 characters; "" when the
  // file or the key is missing.
  QString GetLangText(int16_t id) const;
  // The text of a key in another section ("OPTION", "MSG"), read the same way.
  QString SectionText(const QString& section, const QString& key, int maxChars = MaxTextChars) const;

  // The language file being read.
  QString LangFilePath() const;

 private:
  const ProfileFile& File() const;

  const ProgramPaths& paths_;
  // The parsed file, kept while its path and modification time stay the same: windows look up
  // dozens of texts when they load.
  mutable std::unique_ptr<ProfileFile> cache_;
  mutable QDateTime cacheTime_;
  mutable qint64 cacheSize_ = -1;
};
