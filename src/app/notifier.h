#pragma once
// How core code asks the user something or shows a message. The windows implement it with
// message boxes (always plain text); tests with a scripted fake that records every text.

#include <QString>

class Notifier {
 public:
  enum class Icon { None, Information, Exclamation, Critical, Question };
  // YesNoDefaultNo is Yes and No with No the answer of Enter and of Escape, as in the toolkit's own
  // question before a file is replaced: for a Yes that replaces something of the user's, which the
  // key that closed the box before (Enter in a file box) must never give.
  enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, YesNoDefaultNo };
  enum class Answer { Ok, Cancel, Yes, No, Retry };

  virtual ~Notifier() = default;
  virtual Answer Show(const QString& text, const QString& title, Icon icon, Buttons buttons) = 0;

  void Inform(const QString& text, const QString& title = QString()) {
    Show(text, title, Icon::None, Buttons::Ok);
  }
};
