#pragma once
// The program's messages as message boxes, always as plain text so a text from a file or the
// radio is never read as markup.

#include "app/notifier.h"

class QWidget;

class MessageBoxNotifier : public Notifier {
 public:
  explicit MessageBoxNotifier(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  Answer Show(const QString& text, const QString& title, Icon icon, Buttons buttons) override;

 private:
  QWidget* parent_;
};
