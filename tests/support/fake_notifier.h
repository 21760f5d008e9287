#pragma once
// A Notifier for tests: records every message it is asked to show and answers from a script.

#include "app/notifier.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <ostream>
#include <vector>

// A failed comparison of texts shows them as texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* out) {
  *out << '{';
  for (const QString& text : texts) *out << " \"" << text.toStdString() << '"';
  *out << " }";
}

class FakeNotifier : public Notifier {
 public:
  struct Shown {
    QString text;
    QString title;
    Icon icon;
    Buttons buttons;
  };

  // Answers given in order; when the script runs out, Ok (or Yes for a yes/no question).
  void Script(std::initializer_list<Answer> answers) { answers_.insert(answers_.end(), answers); }
  // The answers from now on: these (what was left of an earlier script goes).
  void Rescript(std::initializer_list<Answer> answers) { answers_.assign(answers); }

  Answer Show(const QString& text, const QString& title, Icon icon, Buttons buttons) override;

  QStringList Texts() const;
  void Clear() { shown.clear(); }

  std::vector<Shown> shown;
  // Runs while a message is shown, before it is answered: what happens behind an open box.
  std::function<void(const Shown&)> WhileShown;

 private:
  std::deque<Answer> answers_;
};
