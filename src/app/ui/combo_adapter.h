#pragma once
// Lets the list helpers work on a QComboBox.

#include "app/list_helpers.h"

#include <QStringList>

class QComboBox;

// Replaces the items without sending a signal and leaves no item selected.
void FillComboList(QComboBox* box, const QStringList& items);

class ComboBoxAdapter : public ComboList {
 public:
  explicit ComboBoxAdapter(QComboBox& box) : box_(box) {}

  int Count() const override;
  QString ItemText(int index) const override;
  int CurrentIndex() const override;
  void SetCurrentIndex(int index) override;
  // Appends without selecting: QComboBox selects the first item added to an empty box, which
  // the lists of this program never expect. No signal is sent for the addition.
  void AddItem(const QString& text) override;
  QString Text() const override;

 private:
  QComboBox& box_;
};
