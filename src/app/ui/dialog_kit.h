#pragma once
// The conventions every editing dialog shares, written once:
//  - text boxes: Enter moves on as Tab does, Ctrl+C/V/X (codes 3, 22, 24) and codes above 127
//    are dropped, other control codes pass, printable characters go through the box's own
//    filter, the whole text is selected when the box gets the focus, and text that arrives any
//    other way (Shift+Insert, the context menu's Paste, a middle click, an input method) goes
//    through the same filter, character by character, as if typed; drops are refused;
//  - lists and check boxes: Enter moves on as Tab does;
//  - a list or a check box set by code runs the same reaction a user's click runs;
//  - labels end a fixed gap before their control, placed after their captions are set;
//  - grids never jump to a row by typing, and floating editors sit over a grid cell and look
//    alike in every grid;
//  - a box that only shows text is read-only, not disabled, so it reads in the normal colour.

#include "app/dialog_state.h"

#include <QChar>
#include <QColor>
#include <QTableWidget>

#include <functional>

class QAbstractButton;
class QComboBox;
class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// What a text box does with one typed character: a null QChar drops it, any other character is
// inserted in its place (the same one, or a changed one such as its upper case). The box is
// passed so a filter can look at what the box holds already.
using CharFilter = std::function<QChar(const QLineEdit& box, QChar ch)>;

struct TextBoxRules {
  CharFilter Filter;            // empty: every printable character passes
  bool DropAbove127 = true;     // the dialogs' common rule; a box that takes code-page text clears it
  bool SelectAllOnFocus = true;
  // A middle click pastes the selection through the filter; a box whose dialog hides the text
  // menu refuses it as it refuses the menu's Paste.
  bool MiddleClickPaste = true;
  // A box that keeps the clipboard keys: Ctrl+C and Ctrl+X copy and cut, Ctrl+V pastes (through
  // the filter, as every paste does).
  bool ClipboardKeys = false;
  // Enter moves on as Tab does; a box that leaves Enter alone lets it reach the dialog.
  bool EnterMovesOn = true;
};

// Sets a text box up as the dialogs do (see the top of this file). The box keeps its own
// maximum length, which a paste respects too.
void SetupTextBox(QLineEdit* box, TextBoxRules rules);
// Shorthand: the common rules with this filter.
inline void SetupTextBox(QLineEdit* box, CharFilter filter) { SetupTextBox(box, TextBoxRules{std::move(filter)}); }
// Runs text through a box's rules as if it were typed at the cursor (what a paste does).
void TypeIntoTextBox(QLineEdit* box, const QString& text);

// A filter that applies a model's key rule (a null QChar drops the character).
inline CharFilter KeyRule(QChar (*rule)(QChar)) {
  return [rule](const QLineEdit&, QChar ch) { return rule(ch); };
}

// Ready-made filters.
QChar DigitsOnly(const QLineEdit& box, QChar ch);
QChar HexDigitsUpper(const QLineEdit& box, QChar ch);  // 0-9, A-F; a-f raised

// Enter in a list, check box or button moves the focus on as Tab does.
void SetupEnterAsTab(QWidget* control);
// Moves the focus on from a control as a Tab keystroke does.
void MoveFocusOn(QWidget* from);

// The reaction of a list: a user's choice (also of the item already shown) runs it, and so does
// SetListIndex.
void OnListClick(QComboBox* list, std::function<void()> reaction);
// Selects an item from code without a signal, then runs the list's reaction as the original's
// Click did. raiseWhenSame: whether the reaction also runs when the item was already selected.
void SetListIndex(QComboBox* list, int index, bool raiseWhenSame = true);

// The reaction of a check box or option button: a user's click runs it, and so does SetCheck.
void OnCheckClick(QAbstractButton* box, std::function<void()> reaction);
// Sets a check box or option button from code; the reaction runs when the state changed (and
// for an option button set on, always: its Click is raised whenever it is chosen).
void SetCheck(QAbstractButton* box, bool checked);

// The binders: copy a view model's control state onto a widget without raising its signals (the
// model has run its reactions already). A list is refilled only when its items changed.
void ShowDialogList(QComboBox* box, const DialogList& list);
void ShowDialogCheck(QAbstractButton* box, const DialogCheck& check);
void ShowDialogText(QLineEdit* box, const DialogText& text);
void ShowDialogText(QPlainTextEdit* box, const DialogText& text);  // a text of several lines

// Whether an event is a control losing the focus to another control of the window: a message
// box, a menu or a list's popup taking the focus is not the user leaving the control.
bool IsFocusLeft(const QEvent* event);

// Return or the keypad's Enter: the key that moves on in the dialogs.
bool IsEnterKey(const QKeyEvent* key);
// Pixels of a length in twips on the control's screen.
int TwipsToPixels(const QWidget* control, int twips);
// Sizes the label to its caption and moves it so that it ends gapTwips before its control,
// vertically centred on it. Call after the caption is set. The label keeps that place: it is
// placed again when its font or style settles (the window's font and style are only final once
// it is polished and shown) and when its control moves or changes size.
void PlaceLabelBefore(QLabel* label, const QWidget* control, int gapTwips);
// Sizes a control (an option button, a check box) to its caption and moves it so that it starts
// gapTwips after the right edge of `previous`, at its own top. Kept like a label's place.
void PlaceAfter(QWidget* control, const QWidget* previous, int gapTwips);
// Places a control at a position and size given in twips in its parent.
void PlaceTwips(QWidget* control, int left, int top, int width, int height);

// A grid that never moves its selection when the user types (Qt's type-to-search is off), so
// typed text always lands in the cell the user chose.
class DialogGrid : public QTableWidget {
  Q_OBJECT
 public:
  using QTableWidget::QTableWidget;
  void keyboardSearch(const QString&) override {}
};

// The keys of a dialog grid and its floating cell editors, as the main grid has them. Escape in an
// editor drops the cell edit: the grid takes the focus back, dropEdit(editor) forgets the open cell
// without storing what was typed (a list whose choice already shows in the row stores it there
// instead), and the editor is hidden; Escape with no editor open still reaches the dialog, which
// cancels. Enter on the grid itself enters its current cell as a click on it does (enterCurrent),
// so it opens the editor again and never presses a button of the dialog.
void SetupGridEditorKeys(QTableWidget* grid, const QList<QWidget*>& editors,
                         std::function<void(QWidget* editor)> dropEdit, std::function<void()> enterCurrent);

// The ground of an open cell editor: neither a cell's white nor a tinted row's.
inline constexpr QColor CellEditorBackColor{255, 244, 196};
// Gives a grid's floating text editor the look every grid's editor has: framed, on the light
// ground above, its text centred as the cell's, so an open editor reads as one and not as the
// cell it lies over. The caret shows in it once it has the focus.
void SetupCellEditorLook(QLineEdit* editor);

// A box of several lines that only shows text (instructions, a list of ranges): read-only and
// left out of the Tab order, but enabled, so its text is drawn in the normal colour and can be
// selected and copied with the mouse.
void SetupReadOnlyText(QPlainTextEdit* box);

// Moves a floating editor over a grid cell (the cell's rectangle in the grid's viewport,
// mapped to the editor's parent) and shows it. False when the cell is not on screen.
bool PlaceOverCell(QWidget* editor, const QTableWidget* grid, int row, int column);
