#pragma once
// A Notifier that records every message and answers from a script (Ok when the script is empty).

#include "app/notifier.h"

#include <QList>
#include <QString>

class RecordingNotifier : public Notifier {
 public:
  struct Shown {
    QString text;
    QString title;
    Icon icon;
    Buttons buttons;
  };

  Answer Show(const QString& text, const QString& title, Icon icon, Buttons buttons) override {
    shown.append({text, title, icon, buttons});
    return answers.isEmpty() ? Answer::Ok : answers.takeFirst();
  }

  QStringList Texts() const {
    QStringList texts;
    for (const Shown& s : shown) texts.append(s.text);
    return texts;
  }

  QList<Shown> shown;
  QList<Answer> answers;
};
