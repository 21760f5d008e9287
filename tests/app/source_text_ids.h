#pragma once
// The language-text identifiers that source code names, found by reading the code as text: the
// ways the program names a text (a lookup with a number, a wrapper of a lookup, a named constant,
// a row of an id table, a list or range of ids). The language files test reads the program's own
// src/ with it, so the list of identifiers it checks grows with the code.
//
// Identifiers from 60000 on are keys of section [OPTION]; the others of section [OTHER]. What the
// code computes (a base plus an index) is found by its base only.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <map>
#include <set>
#include <vector>

namespace source_text_ids {

// The code without its comments; string and character literals are kept.
inline QString StripComments(const QString& code) {
  QString out;
  out.reserve(code.size());
  for (qsizetype i = 0; i < code.size(); ++i) {
    const QChar c = code[i];
    const QChar next = i + 1 < code.size() ? code[i + 1] : QChar();
    if (c == u'"' || c == u'\'') {
      const qsizetype start = i;
      for (++i; i < code.size() && code[i] != c; ++i) {
        if (code[i] == u'\\') ++i;
      }
      out += code.mid(start, i - start + 1);
    } else if (c == u'/' && next == u'/') {
      while (i < code.size() && code[i] != u'\n') ++i;
      out += u'\n';
    } else if (c == u'/' && next == u'*') {
      const qsizetype end = code.indexOf(QStringLiteral("*/"), i + 2);
      i = end < 0 ? code.size() : end + 1;
      out += u' ';
    } else {
      out += c;
    }
  }
  return out;
}

// The text from the bracket at `open` to its partner, without the two; to the end when unclosed.
inline QString Enclosed(const QString& code, qsizetype open, qsizetype* close = nullptr) {
  const QChar opening = code[open];
  const QChar closing = opening == u'(' ? u')' : opening == u'{' ? u'}' : u']';
  int depth = 0;
  for (qsizetype j = open; j < code.size(); ++j) {
    if (code[j] == opening) ++depth;
    if (code[j] == closing && --depth == 0) {
      if (close != nullptr) *close = j;
      return code.mid(open + 1, j - open - 1);
    }
  }
  if (close != nullptr) *close = code.size();
  return code.mid(open + 1);
}

// The arguments of a call or the elements of a braced list, split at the commas of the top level.
inline QStringList TopLevelParts(const QString& inner) {
  QStringList parts;
  int depth = 0;
  qsizetype start = 0;
  for (qsizetype j = 0; j < inner.size(); ++j) {
    const QChar c = inner[j];
    if (c == u'(' || c == u'{' || c == u'[') ++depth;
    if (c == u')' || c == u'}' || c == u']') --depth;
    if (c == u',' && depth == 0) {
      parts << inner.mid(start, j - start).trimmed();
      start = j + 1;
    }
  }
  if (!inner.trimmed().isEmpty()) parts << inner.mid(start).trimmed();
  return parts;
}

// The decimal integer literals of a piece of code (no hexadecimal, no fractions, no suffixes),
// from 20 on: smaller numbers beside an identifier are indexes, never texts.
inline std::vector<int> Numbers(const QString& code) {
  static const QRegularExpression number(QStringLiteral("(?<![\\w.'])(\\d+)(?![\\w.'])"));
  std::vector<int> found;
  for (const QRegularExpressionMatch& m : number.globalMatch(code)) {
    bool ok = false;
    const int n = m.captured(1).toInt(&ok);
    if (ok && n >= 20) found.push_back(n);
  }
  return found;
}

struct Found {
  std::map<int, QStringList> Ids;  // identifier -> where it was found ("file: rule")
  void Add(int id, const QString& where) { Ids[id] << where; }
  void AddAll(const QString& code, const QString& where) {
    for (int n : Numbers(code)) Add(n, where);
  }
};

// A function or lambda that hands one of its parameters to a lookup: calls of it name a text at
// that argument.
struct Lookup {
  QString Name;
  int Argument;  // -1: every argument
};

// The functions and lambdas of the code that look a text up by a parameter, found by walking the
// code until no new one appears: GetLangText and SectionText themselves, then whatever passes a
// parameter of its own to one of those, and so on.
inline std::vector<Lookup> FindLookups(const QStringList& sources) {
  std::vector<Lookup> lookups = {{QStringLiteral("GetLangText"), -1}};
  // A definition: a name, its parameter list and the opening brace of its body.
  static const QRegularExpression definition(
      QStringLiteral("\\b(\\w+)\\s*(?:=\\s*\\[[^\\]]*\\]\\s*)?\\(([^()]*)\\)\\s*(?:const\\s*)?(?:->\\s*[\\w:]+\\s*)?\\{"));
  static const QRegularExpression parameter(QStringLiteral("^(?:const\\s+)?(?:int|int16_t|std::int16_t)\\s+(\\w+)$"));
  // A list of identifiers whose elements a loop hands on: LangTextList(lang, {4075, 4076}).
  static const QRegularExpression listParameter(
      QStringLiteral("^(?:const\\s+)?std::initializer_list<(?:int|int16_t)>&?\\s+(\\w+)$"));
  bool grown = true;
  while (grown) {
    grown = false;
    for (const QString& code : sources) {
      for (const QRegularExpressionMatch& d : definition.globalMatch(code)) {
        const QString name = d.captured(1);
        if (name == QLatin1String("if") || name == QLatin1String("for") || name == QLatin1String("while") ||
            name == QLatin1String("switch")) {
          continue;
        }
        bool known = false;
        for (const Lookup& l : lookups) known = known || l.Name == name;
        if (known) continue;
        const QStringList params = TopLevelParts(d.captured(2));
        const QString body = Enclosed(code, d.capturedEnd() - 1);
        for (qsizetype p = 0; p < params.size() && !known; ++p) {
          const QString declared = params[p].section(u'=', 0, 0).trimmed();
          QString handed = parameter.match(declared).captured(1);
          const QString list = listParameter.match(declared).captured(1);
          if (!list.isEmpty()) {
            const QRegularExpression loop(QStringLiteral("\\bfor\\s*\\(\\s*(?:const\\s+)?(?:int|int16_t|auto)&?\\s+(\\w+)\\s*:\\s*") +
                                          list + QStringLiteral("\\s*\\)"));
            handed = loop.match(body).captured(1);
          }
          if (handed.isEmpty()) continue;
          const QRegularExpression use(QStringLiteral("\\b") + handed + QStringLiteral("\\b"));
          // SectionText with a number made of the parameter: a key of [OPTION] or [MSG].
          static const QRegularExpression sectionCall(QStringLiteral("\\bSectionText\\s*\\("));
          for (const QRegularExpressionMatch& s : sectionCall.globalMatch(body)) {
            const QStringList args = TopLevelParts(Enclosed(body, s.capturedEnd() - 1));
            if (args.size() >= 2 && use.match(args[1]).hasMatch()) known = true;
          }
          for (const Lookup& l : std::vector<Lookup>(lookups)) {
            const QRegularExpression call(QStringLiteral("\\b") + l.Name + QStringLiteral("\\s*\\("));
            for (const QRegularExpressionMatch& c : call.globalMatch(body)) {
              const QStringList args = TopLevelParts(Enclosed(body, c.capturedEnd() - 1));
              for (qsizetype a = 0; a < args.size(); ++a) {
                if ((l.Argument < 0 || l.Argument == a) && use.match(args[a]).hasMatch()) known = true;
              }
            }
          }
          if (known) {
            lookups.push_back({name, static_cast<int>(p)});
            grown = true;
          }
        }
      }
    }
  }
  return lookups;
}

// Every identifier named in the sources, by file name (for the messages) and code.
inline Found ScanSources(const std::map<QString, QString>& files) {
  Found found;
  QStringList sources;
  std::map<QString, QString> stripped;
  for (const auto& [name, code] : files) {
    stripped[name] = StripComments(code);
    sources << stripped[name];
  }
  const std::vector<Lookup> lookups = FindLookups(sources);

  static const QRegularExpression tag(QStringLiteral("setProperty\\(\\s*\"(?:Tag|ToolTipText)\"\\s*,\\s*(\\d+)\\s*\\)"));
  static const QRegularExpression templateIds(QStringLiteral("\\bTexts\\s*<([^<>]*)>"));
  static const QRegularExpression range(QStringLiteral("\\bTextRange\\s*\\("));
  static const QRegularExpression textsNamespace(QStringLiteral("\\bnamespace\\s+\\w*Texts\\s*\\{"));
  static const QRegularExpression constant(
      QStringLiteral("\\bconstexpr\\s+(?:int|int16_t|std::int16_t)\\s+(\\w+)\\s*=\\s*(\\d+)\\s*;"));
  static const QRegularExpression textName(QStringLiteral("^Text[A-Z]|Text(?:Id)?$"));
  static const QRegularExpression idArray(QStringLiteral("\\b\\w*(?:Ids|ids)\\s*=\\s*\\{"));
  static const QRegularExpression listLoop(
      QStringLiteral("\\bfor\\s*\\(\\s*(?:const\\s+)?(?:int|int16_t|auto)\\s+(\\w+)\\s*:\\s*\\{([^{}]*)\\}\\s*\\)"));
  // A table's row type with a text field: its name and the field's place.
  static const QRegularExpression rowType(QStringLiteral("\\bstruct\\s+(\\w+)\\s*\\{"));
  static const QRegularExpression textField(QStringLiteral("^(?:int|int16_t)\\s+\\w*(?:TextId|CaptionId|ToolTipId)$"));
  std::map<QString, int> textColumns;
  for (const QString& code : sources) {
    for (const QRegularExpressionMatch& s : rowType.globalMatch(code)) {
      const QStringList members = Enclosed(code, s.capturedEnd() - 1).split(u';');
      int column = 0;
      for (const QString& raw : members) {
        const QString member = raw.section(u'=', 0, 0).trimmed();
        if (member.isEmpty() || member.contains(u'(') || member.startsWith(QLatin1String("static"))) continue;
        if (textField.match(member).hasMatch()) textColumns[s.captured(1)] = column;
        ++column;
      }
    }
  }

  for (const auto& [name, code] : stripped) {
    for (const Lookup& l : lookups) {
      const QRegularExpression call(QStringLiteral("\\b") + l.Name + QStringLiteral("\\s*\\("));
      for (const QRegularExpressionMatch& c : call.globalMatch(code)) {
        const QStringList args = TopLevelParts(Enclosed(code, c.capturedEnd() - 1));
        for (qsizetype a = 0; a < args.size(); ++a) {
          if (l.Argument < 0 || l.Argument == a) found.AddAll(args[a], name + QStringLiteral(": ") + l.Name);
        }
      }
    }
    for (const QRegularExpressionMatch& m : tag.globalMatch(code)) found.Add(m.captured(1).toInt(), name + QStringLiteral(": property"));
    for (const QRegularExpressionMatch& m : templateIds.globalMatch(code)) found.AddAll(m.captured(1), name + QStringLiteral(": Texts<>"));
    for (const QRegularExpressionMatch& m : range.globalMatch(code)) {
      const QStringList args = TopLevelParts(Enclosed(code, m.capturedEnd() - 1));
      bool firstOk = false;
      bool lastOk = false;
      const int first = args.size() == 3 ? args[1].toInt(&firstOk) : 0;
      const int last = args.size() == 3 ? args[2].toInt(&lastOk) : 0;
      if (firstOk && lastOk) {
        for (int id = first; id <= last; ++id) found.Add(id, name + QStringLiteral(": TextRange"));
      }
    }
    for (const QRegularExpressionMatch& m : textsNamespace.globalMatch(code)) {
      const QString block = Enclosed(code, m.capturedEnd() - 1);
      for (const QRegularExpressionMatch& c : constant.globalMatch(block)) {
        found.Add(c.captured(2).toInt(), name + QStringLiteral(": ") + c.captured(1));
      }
    }
    for (const QRegularExpressionMatch& c : constant.globalMatch(code)) {
      // A text's constant is named for it; from 1000 on, as a place in the radio's memory may
      // carry a text's name too.
      if (textName.match(c.captured(1)).hasMatch() && c.captured(2).toInt() >= 1000) {
        found.Add(c.captured(2).toInt(), name + QStringLiteral(": ") + c.captured(1));
      }
    }
    for (const QRegularExpressionMatch& m : idArray.globalMatch(code)) {
      found.AddAll(Enclosed(code, m.capturedEnd() - 1), name + QStringLiteral(": id list"));
    }
    // An array whose elements a lookup takes by index: Option(settingLabels[i]).
    for (const Lookup& l : lookups) {
      const QRegularExpression call(QStringLiteral("\\b") + l.Name + QStringLiteral("\\s*\\("));
      for (const QRegularExpressionMatch& c : call.globalMatch(code)) {
        const QStringList args = TopLevelParts(Enclosed(code, c.capturedEnd() - 1));
        for (qsizetype a = 0; a < args.size(); ++a) {
          static const QRegularExpression element(QStringLiteral("\\b(\\w+)\\s*\\[[^\\]]+\\]"));
          const QString array = element.match(args[a]).captured(1);
          if ((l.Argument >= 0 && l.Argument != a) || array.isEmpty()) continue;
          const QRegularExpression defined(QStringLiteral("\\b") + array + QStringLiteral("\\s*=?\\s*\\{"));
          const QRegularExpressionMatch d = defined.match(code);
          if (d.hasMatch()) found.AddAll(Enclosed(code, d.capturedEnd() - 1), name + QStringLiteral(": ") + array);
        }
      }
    }
    // for (int f : {60098, ...}) items << Option(f);
    for (const QRegularExpressionMatch& m : listLoop.globalMatch(code)) {
      const QString statement = code.mid(m.capturedEnd(), code.indexOf(u';', m.capturedEnd()) - m.capturedEnd());
      for (const Lookup& l : lookups) {
        const QRegularExpression call(QStringLiteral("\\b") + l.Name + QStringLiteral("\\s*\\(([^;]*\\b") + m.captured(1) +
                                      QStringLiteral("\\b)"));
        if (call.match(statement).hasMatch()) found.AddAll(m.captured(2), name + QStringLiteral(": loop over ids"));
      }
    }
    // Rows of a table whose row type has a text field: {"N100", "N1", 5070, C::TableNormal}.
    for (const auto& [type, column] : textColumns) {
      const QRegularExpression table(QStringLiteral("\\b") + type +
                                     QStringLiteral("\\b(?:\\s*(?:,\\s*\\w+\\s*)?>|\\s+\\w+\\s*\\[\\s*\\w*\\s*\\])\\s*\\w*\\s*=\\s*\\{"));
      for (const QRegularExpressionMatch& t : table.globalMatch(code)) {
        QString rows = Enclosed(code, t.capturedEnd() - 1).trimmed();
        // std::array<Row, N> x = {{...}}: the rows stand inside one more brace.
        if (rows.startsWith(u'{') && TopLevelParts(rows).size() == 1) rows = Enclosed(rows, 0);
        for (const QString& row : TopLevelParts(rows)) {
          if (!row.startsWith(u'{')) continue;
          const QStringList cells = TopLevelParts(Enclosed(row, 0));
          if (column < cells.size()) found.AddAll(cells[column], name + QStringLiteral(": ") + type);
        }
      }
    }
  }
  return found;
}

// The .cpp and .h files under a folder, by path relative to it.
inline std::map<QString, QString> ReadSources(const QString& folder) {
  std::map<QString, QString> files;
  QDirIterator it(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) files[path.mid(folder.size() + 1)] = QString::fromUtf8(file.readAll());
  }
  return files;
}

}  // namespace source_text_ids
