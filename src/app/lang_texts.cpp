/*
 * Looks up texts in the language file of the current language, parsing that file again only when
 * its resolved path, modification time or size changes. SetLanguage chooses the file, and every
 * lookup reads it through File().
 */
#include "app/lang_texts.h"

#include <QFileInfo>

LangTexts::LangTexts(const ProgramPaths& paths) : paths_(paths) {}

void LangTexts::SetLanguage(int langIndex) {
  LangIndex = langIndex == Chinese ? Chinese : English;
  LangFileName = LangIndex == Chinese ? QStringLiteral("chinese.ini") : QStringLiteral("english.ini");
  LangFile = QStringLiteral("language/") + LangFileName;
}

QString LangTexts::LangFilePath() const { return paths_.ReadPath(LangFile); }

const ProfileFile& LangTexts::File() const {
  const QString path = LangFilePath();
  const QFileInfo info(path);
  const QDateTime modified = info.lastModified();
  // Changing the language changes the path, so the next lookup parses the new file even while the
  // old one is unchanged.
  if (!cache_ || cache_->Path() != path || modified != cacheTime_ || info.size() != cacheSize_) {
    cache_ = std::make_unique<ProfileFile>(path);
    cacheTime_ = modified;
    cacheSize_ = info.size();
  }
  return *cache_;
}

QString LangTexts::SectionText(const QString& section, const QString& key, int maxChars) const {
  return LimitProfileText(File().Read(section, key), maxChars);
}

QString LangTexts::GetLangText(int16_t id) const {
  return SectionText(QStringLiteral("OTHER"), QString::number(id));
}
