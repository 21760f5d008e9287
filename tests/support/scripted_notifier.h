#pragma once
// A Notifier that records every message and answers from a script (Ok when the script is empty).

#include "app/notifier.h"

#include <QString>
#include <deque>
#include <vector>

class ScriptedNotifier : public Notifier {
 public:
  struct Shown {
    QString text;
    QString title;
    Icon icon;
    Buttons buttons;
  };

  Answer Show(const QString& text, const QString& title, Icon icon, Buttons buttons) override {
    shown.push_back({text, title, icon, buttons});
    if (answers.empty()) return Answer::Ok;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }

  std::deque<Answer> answers;
  std::vector<Shown> shown;
};
