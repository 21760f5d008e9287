#pragma once
// A drop-down list held in memory: the list behind the rules of a dialog when no window is
// shown, and the list of the tests. Adding an item never changes the selection.

#include "app/list_helpers.h"

#include <QStringList>

#include <utility>

class MemoryComboList : public ComboList {
 public:
  MemoryComboList() = default;
  explicit MemoryComboList(QStringList items, int currentIndex = -1)
      : items_(std::move(items)), current_(currentIndex) {
    if (current_ < -1 || current_ >= items_.size()) current_ = -1;
  }

  int Count() const override { return static_cast<int>(items_.size()); }
  QString ItemText(int index) const override {
    return index >= 0 && index < items_.size() ? items_[index] : QString();
  }
  int CurrentIndex() const override { return current_; }
  void SetCurrentIndex(int index) override {
    current_ = index >= 0 && index < items_.size() ? index : -1;
  }
  void AddItem(const QString& text) override { items_.append(text); }

  const QStringList& Items() const { return items_; }

 private:
  QStringList items_;
  int current_ = -1;
};
