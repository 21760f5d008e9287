/*
 * Implements the shared dialog conventions with small QObject helpers. Each helper lives as a
 * child of the widget it serves, so it is deleted with that widget, and acts as the widget's event
 * filter or holds its reaction. Every way text can reach a text box (keys, paste, middle click,
 * input method, context menu) goes through one TextBoxFilter::Map and Type path. Reactions, box
 * rules and place keepers are found again by fixed object names, so setting one up again deletes
 * the earlier helper first. Placement works in twips converted by DPI and reruns on anchor or
 * style changes, and the Show* binders copy view-model state with signals blocked.
 */
#include "app/ui/dialog_kit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

namespace {

// These object names let a box's rules and a control's reaction be found again among its direct
// children.
const char kTextBoxRulesName[] = "taldrin_text_box_rules";
const char kReactionName[] = "taldrin_click_reaction";

// Sends the Tab keystroke that moves the focus on, as the dialogs do for Enter.
void SendTab(QWidget* from) {
  // The Tab event carries no text, so a TextBoxFilter on the receiving box lets it through to the
  // box's own handling.
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(from, &tab);
}

class EnterAsTab : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Return and keypad Enter are both swallowed here, even if the watched object is not a widget.
    if (event->type() == QEvent::KeyPress && IsEnterKey(static_cast<QKeyEvent*>(event))) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget != nullptr) SendTab(widget);
      // Consuming the key keeps it from the control and from the dialog's default button.
      return true;
    }
    return false;
  }
};

bool IsPlainEscape(const QKeyEvent* key) { return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier; }

// Escape in a grid's floating editor: the cell edit is dropped, the dialog stays.
class EditorEscape : public QObject {
 public:
  EditorEscape(QWidget* editor, QTableWidget* grid, std::function<void(QWidget*)> drop)
      : QObject(editor), editor_(editor), grid_(grid), drop_(std::move(drop)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only a plain Escape on the editor itself is handled; for example, Shift+Escape or any other
    // key goes on as usual.
    if (watched != editor_ || event->type() != QEvent::KeyPress || !IsPlainEscape(static_cast<QKeyEvent*>(event))) {
      return false;
    }
    // The grid first, so hiding the editor does not hand the focus to another control.
    grid_->setFocus(Qt::OtherFocusReason);
    if (drop_) drop_(editor_);
    editor_->hide();
    // The Escape is consumed, so the dialog's own Escape handling (cancel) never sees it.
    return true;
  }

 private:
  QWidget* editor_;
  QPointer<QTableWidget> grid_;
  std::function<void(QWidget*)> drop_;
};

// Enter on a grid enters its current cell.
class GridEnter : public QObject {
 public:
  // Being the grid's child, the filter is deleted with the grid.
  GridEnter(QTableWidget* grid, std::function<void()> enter) : QObject(grid), grid_(grid), enter_(std::move(enter)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != grid_ || event->type() != QEvent::KeyPress || !IsEnterKey(static_cast<QKeyEvent*>(event))) {
      return false;
    }
    if (enter_) enter_();
    // Enter is consumed even if enter_ is empty, so a dialog button is never pressed from the
    // grid.
    return true;
  }

 private:
  QTableWidget* grid_;
  std::function<void()> enter_;
};

// The rules of one text box, living as a child of the box.
class TextBoxFilter : public QObject {
 public:
  // The object name is how SetupTextBox and TypeIntoTextBox find this filter again.
  TextBoxFilter(QLineEdit* box, TextBoxRules rules) : QObject(box), box_(box), rules_(std::move(rules)) {
    setObjectName(QLatin1String(kTextBoxRulesName));
  }

  // What typing ch does: a null QChar drops it.
  QChar Map(QChar ch) const {
    const char16_t code = ch.unicode();
    // The order matters. For example, with DropAbove127 set, a typed character of code 233 is
    // dropped before the control-code check and the filter; a code of 10 is dropped by the next
    // test.
    if (code == 3 || code == 22 || code == 24) return QChar();
    if (code > 127 && rules_.DropAbove127) return QChar();
    if (code < 32 || code == 127) return QChar();  // never part of a typed or pasted text
    if (!rules_.Filter) return ch;
    // The filter sees the box as it is before this character goes in.
    return rules_.Filter(*box_, ch);
  }

  void Type(const QString& text) {
    for (const QChar ch : text) {
      const QChar mapped = Map(ch);
      // Each kept character is inserted on its own at the cursor; for example, "a1b" in a
      // DigitsOnly box inserts only "1".
      if (!mapped.isNull()) box_->insert(QString(mapped));
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != box_) return false;
    // Events not listed below pass on to the box unchanged.
    switch (event->type()) {
      case QEvent::KeyPress: return KeyPress(static_cast<QKeyEvent*>(event));
      case QEvent::FocusIn:
        if (rules_.SelectAllOnFocus) {
          // After the mouse press that gave the focus has placed the cursor.
          QTimer::singleShot(0, box_, [box = QPointer<QLineEdit>(box_)] {
            if (box != nullptr) box->selectAll();
          });
        }
        return false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
        // Both the press and the release of the middle button are swallowed, so the box's own
        // middle-click handling never runs; the paste, if any, happens once, on release.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
          if (event->type() == QEvent::MouseButtonRelease && !box_->isReadOnly() && rules_.MiddleClickPaste) {
            const QString selection = QApplication::clipboard()->text(QClipboard::Selection);
            Type(selection);
          }
          return true;
        }
        return false;
      case QEvent::InputMethod: {
        auto* input = static_cast<QInputMethodEvent*>(event);
        // The event is consumed, so only the committed string arrives, typed through the rules; a
        // read-only box gets nothing.
        if (!box_->isReadOnly()) Type(input->commitString());
        return true;
      }
      case QEvent::ContextMenu: return ContextMenu(static_cast<QContextMenuEvent*>(event));
      case QEvent::DragEnter:
      case QEvent::DragMove:
      // Drags are refused at every step, in line with setAcceptDrops(false) in SetupTextBox.
      case QEvent::Drop: event->ignore(); return true;
      default: return false;
    }
  }

 private:
  bool KeyPress(QKeyEvent* key) {
    if (IsEnterKey(key)) {
      // With EnterMovesOn off, Enter passes to the box and from there can reach the dialog.
      if (!rules_.EnterMovesOn) return false;
      SendTab(box_);
      return true;
    }
    // Ctrl+C, Ctrl+V and Ctrl+X (codes 3, 22 and 24) do nothing unless the box keeps them.
    const bool ctrlLetter = (key->modifiers() & Qt::ControlModifier) &&
                            (key->key() == Qt::Key_C || key->key() == Qt::Key_V || key->key() == Qt::Key_X);
    const QString text = key->text();
    const char16_t first = text.isEmpty() ? 0 : text.at(0).unicode();
    // A key counts as a clipboard key either by Ctrl with C, V or X, or by the control character
    // it carries; for example, Ctrl+V usually carries text with code 22.
    const bool clipboardKey = ctrlLetter || first == 3 || first == 22 || first == 24;
    // Without ClipboardKeys, the key is eaten before any copy, cut or paste handling.
    if (clipboardKey && !rules_.ClipboardKeys) return true;
    // Because of the check above, Ctrl+V reaches this point only when ClipboardKeys is set;
    // Shift+Insert is not a clipboard key, so it always does.
    if (key->matches(QKeySequence::Paste)) {
      // Ctrl+V where the box keeps it, and Shift+Insert: through the filter.
      if (!box_->isReadOnly()) Type(QApplication::clipboard()->text());
      return true;
    }
    // Ctrl+C and Ctrl+X fall through to QLineEdit's own copy and cut.
    if (clipboardKey) return false;  // the box copies or cuts
    if (text.isEmpty()) return false;  // arrows, Delete, Home and the like
    const char16_t code = first;
    if (code < 32 || code == 127) return false;  // Backspace and the other control codes pass
    // For example, a typed character of code 252 is eaten here; with DropAbove127 cleared, it goes
    // on through Type and the filter.
    if (code > 127 && rules_.DropAbove127) return true;
    // A read-only box gets printable keys unchanged and ignores them itself.
    if (box_->isReadOnly()) return false;
    // Even a single key goes through Type, so the filter's result is what gets inserted; for
    // example, 'a' in a HexDigitsUpper box inserts 'A'.
    Type(text);
    return true;
  }

  // The box's own menu, with Paste going through the rules and Cut, Paste and Delete offered
  // only where the box may change.
  bool ContextMenu(QContextMenuEvent* event) {
    // A box with a custom menu policy, or no menu, keeps its own handling.
    if (box_->contextMenuPolicy() != Qt::DefaultContextMenu) return false;
    QMenu* menu = box_->createStandardContextMenu();
    // The menu is shown with popup and has no owner, so it deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
      // The standard menu's Paste action, found by this object name, loses its own connections and
      // instead types the clipboard text through the rules.
      if (action->objectName() == QLatin1String("edit-paste")) {
        action->disconnect();
        connect(action, &QAction::triggered, box_, [this] { Type(QApplication::clipboard()->text()); });
      }
    }
    menu->popup(event->globalPos());
    return true;
  }

  QLineEdit* box_;
  TextBoxRules rules_;
};

// Holds one control's reaction. It is parented to the control and named kReactionName, so
// RunReaction and ReplaceReaction can find it.
class ClickReaction : public QObject {
 public:
  ClickReaction(QObject* control, std::function<void()> reaction)
      : QObject(control), reaction_(std::move(reaction)) {
    setObjectName(QLatin1String(kReactionName));
  }
  void Run() const {
    // An empty reaction does nothing.
    if (reaction_) reaction_();
  }

 private:
  std::function<void()> reaction_;
};

void RunReaction(const QObject* control) {
  // Only a direct child counts, so a reaction held by a nested widget is never run for its parent.
  const auto* reaction = control->findChild<ClickReaction*>(QLatin1String(kReactionName), Qt::FindDirectChildrenOnly);
  if (reaction != nullptr) reaction->Run();
}

// The reaction lives as a child of its control and owns the connection to the user's click, so
// binding again replaces both.
ClickReaction* ReplaceReaction(QObject* control, std::function<void()> reaction) {
  // Deleting the old reaction also removes its connection to the control's signal, as Qt drops the
  // connections of a deleted receiver. Deleting null, when there was no reaction yet, does
  // nothing.
  delete control->findChild<ClickReaction*>(QLatin1String(kReactionName), Qt::FindDirectChildrenOnly);
  return new ClickReaction(control, std::move(reaction));
}

}  // namespace

void SetupTextBox(QLineEdit* box, TextBoxRules rules) {
  // Calling again replaces the rules: the earlier filter, if any, is deleted, and Qt then stops
  // using it as an event filter.
  delete box->findChild<TextBoxFilter*>(QLatin1String(kTextBoxRulesName), Qt::FindDirectChildrenOnly);
  auto* filter = new TextBoxFilter(box, std::move(rules));
  box->installEventFilter(filter);
  // With drops off, the box itself accepts none; the filter refuses drag events as well.
  box->setAcceptDrops(false);
}

void TypeIntoTextBox(QLineEdit* box, const QString& text) {
  auto* filter = box->findChild<TextBoxFilter*>(QLatin1String(kTextBoxRulesName), Qt::FindDirectChildrenOnly);
  if (filter != nullptr) {
    filter->Type(text);
  } else {
    // A box without rules gets the text inserted unchanged.
    box->insert(text);
  }
}

// For example, '7' stays, while 'x' and '-' are dropped.
QChar DigitsOnly(const QLineEdit&, QChar ch) { return ch >= u'0' && ch <= u'9' ? ch : QChar(); }

QChar HexDigitsUpper(const QLineEdit&, QChar ch) {
  if (ch >= u'0' && ch <= u'9') return ch;
  if (ch >= u'A' && ch <= u'F') return ch;
  // For example, 'c' comes back as 'C', and 'g' is dropped.
  if (ch >= u'a' && ch <= u'f') return ch.toUpper();
  return QChar();
}

void MoveFocusOn(QWidget* from) { SendTab(from); }

void SetupEnterAsTab(QWidget* control) { control->installEventFilter(new EnterAsTab(control)); }

void OnListClick(QComboBox* list, std::function<void()> reaction) {
  ClickReaction* bound = ReplaceReaction(list, std::move(reaction));
  // This connects to activated, not to currentIndexChanged. activated is emitted for a user's
  // choice, even of the item already shown, but not when code sets the index.
  QObject::connect(list, &QComboBox::activated, bound, &ClickReaction::Run);
}

void SetListIndex(QComboBox* list, int index, bool raiseWhenSame) {
  // The comparison is made before setting, since afterwards the old index is gone.
  const bool same = list->currentIndex() == index;
  {
    const QSignalBlocker blocker(list);
    // Blocking stops other slots from seeing currentIndexChanged; the reaction runs only through
    // RunReaction below. For example, with the list already at index 2, SetListIndex(list, 2,
    // false) runs nothing.
    list->setCurrentIndex(index);
  }
  if (!same || raiseWhenSame) RunReaction(list);
}

void OnCheckClick(QAbstractButton* box, std::function<void()> reaction) {
  ClickReaction* bound = ReplaceReaction(box, std::move(reaction));
  // clicked is emitted on user clicks but not on setChecked, so a change from code reaches the
  // reaction only through SetCheck.
  QObject::connect(box, &QAbstractButton::clicked, bound, &ClickReaction::Run);
}

void SetCheck(QAbstractButton* box, bool checked) {
  const bool changed = box->isChecked() != checked;
  {
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
  }
  const bool option = qobject_cast<QRadioButton*>(box) != nullptr;
  // For example, an option button that is already on and is set on again still runs its reaction,
  // while a check box set to its current state does not.
  if (changed || (option && checked)) RunReaction(box);
}

bool IsEnterKey(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

int TwipsToPixels(const QWidget* control, int twips) {
  // A control reporting no positive logical DPI is treated as having 96.
  const int dpi = control->logicalDpiX() > 0 ? control->logicalDpiX() : 96;
  // There are 1440 twips per inch. The product is taken in 64 bits before dividing, and the
  // division truncates: for example, at 96 DPI, 1440 twips give 96 pixels and 100 twips give 6.
  return static_cast<int>(static_cast<long long>(twips) * dpi / 1440);
}

namespace {

// Where `anchor` lies in `widget`'s parent.
QPoint PosInParentOf(const QWidget* widget, const QWidget* anchor) {
  // If both widgets share a parent, or either has none, the anchor's own position is used as is.
  if (widget->parentWidget() == anchor->parentWidget() || anchor->parentWidget() == nullptr ||
      widget->parentWidget() == nullptr) {
    return anchor->pos();
  }
  // Otherwise the anchor's origin is mapped into its window, then from that window into the placed
  // widget's parent.
  return widget->parentWidget()->mapFrom(anchor->window(), anchor->mapTo(anchor->window(), QPoint(0, 0)));
}

void PlaceLabelNow(QLabel* label, const QWidget* control, int gapTwips) {
  // adjustSize comes first so that the width used below fits the current caption.
  label->adjustSize();
  const int gap = TwipsToPixels(control, gapTwips);
  const QPoint topLeft = PosInParentOf(label, control);
  // For example, with the control at x 200 and 21 pixels high, a gap of 120 twips (8 pixels at 96
  // DPI), and a label 50 wide and 13 high, the label goes to x 142 and its top sits 4 pixels below
  // the control's top.
  label->move(topLeft.x() - gap - label->width(), topLeft.y() + (control->height() - label->height()) / 2);
}

void PlaceAfterNow(QWidget* control, const QWidget* previous, int gapTwips) {
  // The width follows the caption through sizeHint, and the height is left as it was.
  control->resize(control->sizeHint().width(), control->height());
  const QPoint topLeft = PosInParentOf(control, previous);
  // Only x follows `previous`; the control keeps its own y.
  control->move(topLeft.x() + previous->width() + TwipsToPixels(previous, gapTwips), control->y());
}

const char kPlaceKeeperName[] = "taldrin_place_keeper";

// Keeps a placed widget where its rule puts it: the rule runs again when the widget's font or
// style changes or it is polished or shown, and when the widget it is placed by moves or resizes.
class PlaceKeeper : public QObject {
 public:
  PlaceKeeper(QWidget* placed, const QWidget* anchor, std::function<void()> place)
      : QObject(placed), placed_(placed), anchor_(anchor), place_(std::move(place)) {
    setObjectName(QLatin1String(kPlaceKeeperName));
    placed->installEventFilter(this);
    // The anchor is const for callers but must take an event filter, hence the cast.
    const_cast<QWidget*>(anchor)->installEventFilter(this);
  }
  ~PlaceKeeper() override {
    // If the anchor is already gone, the QPointer is null and nothing is removed; the filter on
    // the placed widget goes away with this object as its parent.
    if (anchor_ != nullptr) const_cast<QWidget*>(anchor_.data())->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // busy_ blocks re-entry: the moves and resizes made by place_ send events that would otherwise
    // run the rule again inside itself.
    if (busy_) return false;
    const QEvent::Type type = event->type();
    const bool placedChanged = watched == placed_ && (type == QEvent::FontChange || type == QEvent::StyleChange ||
                                                      type == QEvent::Polish || type == QEvent::Show);
    const bool anchorMoved = watched == anchor_ && (type == QEvent::Move || type == QEvent::Resize);
    if ((placedChanged || anchorMoved) && anchor_ != nullptr) {
      busy_ = true;
      place_();
      busy_ = false;
    }
    // The keeper never consumes an event, so both widgets still get every one.
    return false;
  }

 private:
  QWidget* placed_;
  QPointer<const QWidget> anchor_;
  std::function<void()> place_;
  bool busy_ = false;
};

void KeepPlace(QWidget* placed, const QWidget* anchor, std::function<void()> place) {
  // A placed widget keeps at most one keeper: the old one is deleted before the new rule is
  // applied.
  delete placed->findChild<PlaceKeeper*>(QLatin1String(kPlaceKeeperName), Qt::FindDirectChildrenOnly);
  // The rule runs once now, and the new keeper reruns it on later changes.
  place();
  new PlaceKeeper(placed, anchor, std::move(place));
}

}  // namespace

void PlaceLabelBefore(QLabel* label, const QWidget* control, int gapTwips) {
  KeepPlace(label, control, [label, control, gapTwips] { PlaceLabelNow(label, control, gapTwips); });
}

void PlaceAfter(QWidget* control, const QWidget* previous, int gapTwips) {
  KeepPlace(control, previous, [control, previous, gapTwips] { PlaceAfterNow(control, previous, gapTwips); });
}

void PlaceTwips(QWidget* control, int left, int top, int width, int height) {
  // Each value is converted separately with the control's DPI, so truncation applies to each of
  // the four numbers on its own.
  control->setGeometry(TwipsToPixels(control, left), TwipsToPixels(control, top), TwipsToPixels(control, width),
                       TwipsToPixels(control, height));
}

void SetupGridEditorKeys(QTableWidget* grid, const QList<QWidget*>& editors,
                         std::function<void(QWidget* editor)> dropEdit, std::function<void()> enterCurrent) {
  // Each editor gets its own Escape filter, parented to that editor, with a copy of dropEdit.
  for (QWidget* editor : editors) editor->installEventFilter(new EditorEscape(editor, grid, dropEdit));
  grid->installEventFilter(new GridEnter(grid, std::move(enterCurrent)));
}

void SetupCellEditorLook(QLineEdit* editor) {
  editor->setFrame(true);
  editor->setAutoFillBackground(true);
  QPalette look = editor->palette();
  // Base colours the text area and Window the rest; autoFillBackground makes the Window colour be
  // painted.
  look.setColor(QPalette::Base, CellEditorBackColor);
  look.setColor(QPalette::Window, CellEditorBackColor);
  editor->setPalette(look);
  editor->setAlignment(Qt::AlignCenter);
}

void SetupReadOnlyText(QPlainTextEdit* box) {
  // The box is enabled explicitly; ClickFocus keeps it out of the Tab order but still lets a click
  // give it the focus for selecting.
  box->setEnabled(true);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::ClickFocus);
}

bool PlaceOverCell(QWidget* editor, const QTableWidget* grid, int row, int column) {
  // A row or column outside the grid returns false without touching the editor.
  if (row < 0 || column < 0 || row >= grid->rowCount() || column >= grid->columnCount()) return false;
  const QRect cell = grid->visualRect(grid->model()->index(row, column));
  // A cell scrolled wholly out of the viewport also returns false, and the editor stays where it
  // was.
  if (!cell.isValid() || !grid->viewport()->rect().intersects(cell)) return false;
  QWidget* parent = editor->parentWidget();
  const QPoint topLeft =
      parent == nullptr ? grid->viewport()->mapToGlobal(cell.topLeft()) : grid->viewport()->mapTo(grid->window(), cell.topLeft());
  // From the grid's window, the point is mapped into the editor's parent.
  const QPoint inParent = parent == nullptr ? topLeft : parent->mapFrom(grid->window(), topLeft);
  editor->setGeometry(QRect(inParent, cell.size()));
  editor->show();
  // raise puts the editor above the grid and its siblings, so it is not hidden behind the cell.
  editor->raise();
  return true;
}

namespace {

// This dynamic property on a box holds the items it was last filled with.
const char kItemsProperty[] = "taldrin_list_items";

}  // namespace

void ShowDialogList(QComboBox* box, const DialogList& list) {
  const QSignalBlocker blocker(box);
  // The box is refilled when the stored items differ or when its count differs; the count check
  // also catches items added by other code.
  if (box->property(kItemsProperty).toStringList() != list.Items || box->count() != list.Items.size()) {
    box->clear();
    box->addItems(list.Items);
    box->setProperty(kItemsProperty, list.Items);
  }
  // The index, visibility and enabled state are set on every call, even when the items are
  // unchanged.
  box->setCurrentIndex(list.Index);
  box->setVisible(list.Visible);
  box->setEnabled(list.Enabled);
}

void ShowDialogCheck(QAbstractButton* box, const DialogCheck& check) {
  const QSignalBlocker blocker(box);
  box->setChecked(check.Checked);
  box->setVisible(check.Visible);
  box->setEnabled(check.Enabled);
}

void ShowDialogText(QLineEdit* box, const DialogText& text) {
  const QSignalBlocker blocker(box);
  // The text is set only when it differs, so an unchanged box keeps its cursor position and undo
  // history.
  if (box->text() != text.Text) box->setText(text.Text);
  box->setVisible(text.Visible);
  box->setEnabled(text.Enabled);
}

void ShowDialogText(QPlainTextEdit* box, const DialogText& text) {
  const QSignalBlocker blocker(box);
  // Likewise, an unchanged multi-line text is not reset, so its scroll position and cursor stay.
  if (box->toPlainText() != text.Text) box->setPlainText(text.Text);
  box->setVisible(text.Visible);
  box->setEnabled(text.Enabled);
}

bool IsFocusLeft(const QEvent* event) {
  // Only FocusOut events can count as leaving.
  if (event->type() != QEvent::FocusOut) return false;
  const auto reason = static_cast<const QFocusEvent*>(event)->reason();
  // For example, the focus going to a popup, or the window losing activation, returns false; a Tab
  // or a click on another control returns true.
  return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}
