#include "radiolink/ui/port_combo.h"

#include "radiolink/port_choice.h"
#include "app/port_list.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {
// True when the box's text is the user's: the caret is in it, or it was typed, cleared or
// selected. Only a box that just shows its chosen entry is left to the list.
bool TextIsTheUsers(const QComboBox* box) {
  if (!box->isEditable()) return false;
  const QLineEdit* edit = box->lineEdit();
  const QString entry = box->currentIndex() < 0 ? QString() : box->itemText(box->currentIndex());
  return box->hasFocus() || edit->isModified() || edit->hasSelectedText() || edit->text() != entry;
}

// The text field as the user left it: text, selection (with the caret at the end it was moved
// to) and caret.
class EditState {
 public:
  explicit EditState(const QLineEdit* edit)
      : text_(edit->text()),
        caret_(edit->cursorPosition()),
        selectionStart_(edit->selectionStart()),
        selectionLength_(static_cast<int>(edit->selectedText().size())),
        modified_(edit->isModified()) {}

  // Puts it back when the box has changed it (a text put back loses the field's undo steps, so
  // a field left as it was is not touched). The box's own text resets "typed" even where it
  // ends as the user's text (an emptied field, emptied again by the new list), so that flag is
  // put back in any case: without it the next refresh, with the caret elsewhere, would take the
  // text for the list's and show the first port again.
  void PutBack(QLineEdit* edit) const {
    if (edit->text() != text_ || edit->cursorPosition() != caret_ || edit->selectionStart() != selectionStart_ ||
        edit->selectedText().size() != selectionLength_) {
      PutBackText(edit);
    }
    edit->setModified(modified_);
  }

 private:
  void PutBackText(QLineEdit* edit) const {
    edit->setText(text_);
    if (selectionLength_ == 0) {
      edit->setCursorPosition(caret_);
    } else if (caret_ == selectionStart_) {
      edit->setSelection(selectionStart_ + selectionLength_, -selectionLength_);
    } else {
      edit->setSelection(selectionStart_, selectionLength_);
    }
  }

  QString text_;
  int caret_;
  int selectionStart_;
  int selectionLength_;
  bool modified_;
};

// The list that drops down is as wide as its longest entry, so that a stable name under
// /dev/serial/by-id/ shows whole: it is otherwise only as wide as the box and cuts a long name in
// its middle.
void FitListToEntries(QComboBox* box) {
  QAbstractItemView* view = box->view();
  int width = view->sizeHintForColumn(0) + 2 * view->frameWidth();
  if (box->count() > box->maxVisibleItems()) width += view->verticalScrollBar()->sizeHint().width();
  view->setMinimumWidth(width);
}

// The box lists `names`; an unchanged list is left alone.
void SetEntries(QComboBox* box, const QStringList& names) {
  if (PortComboEntries(box) == names) return;
  box->clear();
  box->addItems(names);
  FitListToEntries(box);
}
}  // namespace

void MakePortComboTypable(QComboBox* box) {
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  // A long stable name widens the list that drops down (FitListToEntries), never the box and its
  // window, which would otherwise grow past a small screen.
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setCompleter(nullptr);
  box->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
}

QString FillPortCombo(QComboBox* box, const PortList& ports, const QString& wanted) {
  const QSignalBlocker block(box);
  const QStringList names = DialogPortNames(ports);
  if (!TextIsTheUsers(box)) {
    SetEntries(box, names);
    const int chosen = ChoosePortEntry(names, wanted);
    if (box->currentIndex() != chosen) box->setCurrentIndex(chosen);
    return chosen < 0 ? QString() : names.at(chosen);
  }
  // Only the entries change: the text, its selection and the caret stay as the user has them,
  // and so does the choice.
  const EditState kept(box->lineEdit());
  SetEntries(box, names);
  const int stays = FindPortEntry(names, wanted);
  if (box->currentIndex() != stays) box->setCurrentIndex(stays);
  kept.PutBack(box->lineEdit());
  return wanted;
}

QStringList PortComboEntries(const QComboBox* box) {
  QStringList entries;
  for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
  return entries;
}
