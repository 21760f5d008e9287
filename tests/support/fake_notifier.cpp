/*
 * Each Show records the message, runs the WhileShown hook, then answers from the script, falling
 * back to Yes for yes/no questions and Ok otherwise.
 */
#include "support/fake_notifier.h"

Notifier::Answer FakeNotifier::Show(const QString& text, const QString& title, Icon icon, Buttons buttons) {
  shown.push_back({text, title, icon, buttons});
  if (WhileShown) {
    // A copy: the hook may show another message, which grows the list.
    const Shown now = shown.back();
    WhileShown(now);
  }
  // Answers are used first in, first out, so a script covers messages in the order they are shown.
  if (!answers_.empty()) {
    const Answer a = answers_.front();
    answers_.pop_front();
    return a;
  }
  return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel || buttons == Buttons::YesNoDefaultNo
             ? Answer::Yes
             : Answer::Ok;
}

QStringList FakeNotifier::Texts() const {
  QStringList out;
  for (const Shown& s : shown) out << s.text;
  return out;
}
