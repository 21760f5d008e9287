#pragma once
// Lookups in drop-down lists, shared by the main window and every dialog. They work on any list
// through ComboList, so the rules are tested without widgets; the windows wrap their QComboBox
// in a ComboBoxAdapter (app/ui/combo_adapter.h), and a dialog's view model uses them on the
// DialogList it holds (DialogListCombo, or the overloads at the end). All comparisons are exact
// and case-sensitive.

#include "app/dialog_state.h"

#include <QString>

#include <cstdint>

// The operations of a drop-down list that the helpers need. Index -1 means no selection.
class ComboList {
 public:
  virtual ~ComboList() = default;
  virtual int Count() const = 0;
  virtual QString ItemText(int index) const = 0;
  virtual int CurrentIndex() const = 0;
  virtual void SetCurrentIndex(int index) = 0;
  virtual void AddItem(const QString& text) = 0;
  // The list's text: the selected item's text, "" without a selection.
  virtual QString Text() const {
    const int index = CurrentIndex();
    return index >= 0 && index < Count() ? ItemText(index) : QString();
  }
};

// With an item selected, sets target to the list's text read as a 16-bit integer plus offset.
// The lists it serves hold numbers only; a text that is no number or a sum beyond 16 bits leaves
// the target as it was, like no selection does. Returns whether the target was set.
bool ComboValuePlus(const ComboList& list, int16_t& target, int16_t offset);

// The first item equal to text; item 0 when none is equal; "" for an empty list.
QString ComboFindText(const ComboList& list, const QString& text);

// Selects the item ComboFindText gives (item 0 when the text is absent); when that is "" the list
// is left with no selection.
void ComboSelectText(ComboList& list, const QString& text);

// The item at index when it is inside the list, item 0 for any other index, "" for an empty list.
QString ComboListAt(const ComboList& list, int16_t index);

// Adds the text at the end unless an equal item is present.
void ComboAddUnique(ComboList& list, const QString& text);

// The default for an empty list or an empty text; else the index of the first equal item, 0 when
// none is equal.
int16_t ComboIndexOf(const ComboList& list, const QString& text, int16_t defaultIndex);

// A view model's DialogList seen as a ComboList. Made from a const list it only reads: choosing
// or adding an item then does nothing.
class DialogListCombo : public ComboList {
 public:
  explicit DialogListCombo(DialogList& list) : read_(list), write_(&list) {}
  explicit DialogListCombo(const DialogList& list) : read_(list) {}

  int Count() const override { return static_cast<int>(read_.Items.size()); }
  QString ItemText(int index) const override { return ItemAt(read_.Items, index); }
  int CurrentIndex() const override { return read_.Index; }
  void SetCurrentIndex(int index) override {
    if (write_ != nullptr) write_->Index = index >= 0 && index < Count() ? index : -1;
  }
  void AddItem(const QString& text) override {
    if (write_ != nullptr) write_->Items.append(text);
  }

 private:
  const DialogList& read_;
  DialogList* write_ = nullptr;
};

// The lookups above on a DialogList.
inline bool ComboValuePlus(const DialogList& list, int16_t& target, int16_t offset) {
  return ComboValuePlus(DialogListCombo(list), target, offset);
}
inline QString ComboFindText(const DialogList& list, const QString& text) {
  return ComboFindText(DialogListCombo(list), text);
}
inline void ComboSelectText(DialogList& list, const QString& text) {
  DialogListCombo combo(list);
  ComboSelectText(combo, text);
}
inline QString ComboListAt(const DialogList& list, int16_t index) { return ComboListAt(DialogListCombo(list), index); }
inline void ComboAddUnique(DialogList& list, const QString& text) {
  DialogListCombo combo(list);
  ComboAddUnique(combo, text);
}
inline int16_t ComboIndexOf(const DialogList& list, const QString& text, int16_t defaultIndex) {
  return ComboIndexOf(DialogListCombo(list), text, defaultIndex);
}
