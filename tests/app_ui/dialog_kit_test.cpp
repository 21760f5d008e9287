/*
 * Pins the dialog helpers on real widgets. SetupTextBox passes each typed key, pasted text and
 * input-method commit through a per-character filter, drops clipboard keys unless its rules allow
 * them, and makes Enter move focus on. Text set by code skips the filter. SetListIndex and
 * SetCheck run the control's reaction as a click would; DialogGrid ignores type-to-jump; and the
 * ShowDialog binders copy model state onto controls without emitting change signals.
 */
#include "app/ui/dialog_kit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A dialog with a code box (0-9, A-D, * and #, lower case raised) between two other boxes.
struct CodeDialog {
  QDialog dialog;
  // The boxes are children of the dialog and are freed with it. The order they are created in is
  // the focus order that Enter follows.
  QLineEdit* first = new QLineEdit(&dialog);
  QLineEdit* code = new QLineEdit(&dialog);
  QLineEdit* last = new QLineEdit(&dialog);

  CodeDialog() {
    auto* layout = new QVBoxLayout(&dialog);
    for (QLineEdit* box : {first, code, last}) layout->addWidget(box);
    // The filter returns the upper-cased character when it is allowed and a null QChar to drop it:
    // 'a' becomes 'A' and 'x' is dropped.
    SetupTextBox(code, [](const QLineEdit&, QChar ch) {
      const QChar up = ch.toUpper();
      if ((up >= u'0' && up <= u'9') || (up >= u'A' && up <= u'D') || up == u'*' || up == u'#') return up;
      return QChar();
    });
    // The length limit of six also caps pastes: "1234DD" below is six characters.
    code->setMaxLength(6);
    dialog.show();
    code->setFocus();
    // The dialog is shown and events are processed before any key is sent, so the code box really
    // holds focus.
    QApplication::processEvents();
  }
};

TEST(DialogKit, TypedKeysGoThroughTheFilterAndEnterMovesOn) {
  CodeDialog d;
  // In "1a*x#e", 'x' and 'e' are dropped and 'a' is raised, which leaves "1A*#".
  QTest::keyClicks(d.code, QStringLiteral("1a*x#e"));
  EXPECT_EQ(d.code->text(), QStringLiteral("1A*#"));
  QTest::keyClick(d.code, Qt::Key_Backspace);
  EXPECT_EQ(d.code->text(), QStringLiteral("1A*"));
  QTest::keyClick(d.code, Qt::Key_Return);
  EXPECT_EQ(d.code->text(), QStringLiteral("1A*"));
  EXPECT_TRUE(d.last->hasFocus());
}

TEST(DialogKit, ClipboardKeysAreDroppedAndPastesAreFiltered) {
  CodeDialog d;
  QApplication::clipboard()->setText(QStringLiteral("12zz34dd56\n78"));
  // Ctrl+V is dropped, but Shift+Insert pastes through the filter: "12zz34dd56\n78" becomes
  // "1234DD" once the length limit applies.
  QTest::keyClick(d.code, Qt::Key_V, Qt::ControlModifier);  // code 22: dropped
  EXPECT_EQ(d.code->text(), QString());
  QTest::keyClick(d.code, Qt::Key_Insert, Qt::ShiftModifier);
  // Filtered as if typed, and held to the box's length.
  EXPECT_EQ(d.code->text(), QStringLiteral("1234DD"));

  d.code->clear();
  // A committed input-method string is filtered like typed keys: "9é?b" becomes "9B".
  QInputMethodEvent composed(QString(), {});
  composed.setCommitString(QStringLiteral("9é?b"));
  QApplication::sendEvent(d.code, &composed);
  EXPECT_EQ(d.code->text(), QStringLiteral("9B"));
}

TEST(DialogKit, TextFromCodeIsShownAsItIs) {
  CodeDialog d;
  d.code->setText(QStringLiteral("ab?"));
  EXPECT_EQ(d.code->text(), QStringLiteral("ab?"));
}

TEST(DialogKit, ListsAndChecksSetByCodeRunTheirReaction) {
  QComboBox list;
  list.addItems({QStringLiteral("a"), QStringLiteral("b")});
  int listClicks = 0;
  OnListClick(&list, [&] { ++listClicks; });
  // By default the reaction runs even when the index does not change, so two calls to index 1
  // count two clicks.
  SetListIndex(&list, 1);
  SetListIndex(&list, 1);
  EXPECT_EQ(listClicks, 2);
  // With raiseWhenSame false, the reaction runs only when the index changes.
  SetListIndex(&list, 1, /*raiseWhenSame=*/false);
  EXPECT_EQ(listClicks, 2);
  SetListIndex(&list, 0, /*raiseWhenSame=*/false);
  EXPECT_EQ(listClicks, 3);
  EXPECT_EQ(list.currentIndex(), 0);

  QCheckBox check;
  int checkClicks = 0;
  OnCheckClick(&check, [&] { ++checkClicks; });
  // For a check box, setting the state it already has runs nothing; only a change runs the
  // reaction.
  SetCheck(&check, false);
  EXPECT_EQ(checkClicks, 0);
  SetCheck(&check, true);
  EXPECT_EQ(checkClicks, 1);
  check.show();
  // A real mouse click toggles the box back off and runs the reaction as well.
  QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(4, check.height() / 2));
  EXPECT_EQ(checkClicks, 2);
  EXPECT_FALSE(check.isChecked());

  QRadioButton option;
  int optionClicks = 0;
  OnCheckClick(&option, [&] { ++optionClicks; });
  // A radio button runs its reaction on every SetCheck, even when it is already checked.
  SetCheck(&option, true);
  SetCheck(&option, true);
  EXPECT_EQ(optionClicks, 2);
}

TEST(DialogKit, LabelEndsAFixedGapBeforeItsControl) {
  QWidget form;
  auto* box = new QLineEdit(&form);
  auto* label = new QLabel(QStringLiteral("A caption"), &form);
  PlaceTwips(box, 3000, 600, 1500, 300);
  PlaceLabelBefore(label, box, 100);
  // The label's right edge, plus one, plus the 100-twip gap in pixels, lands on the box's left
  // edge.
  EXPECT_EQ(label->geometry().right() + 1 + TwipsToPixels(box, 100), box->x());
}

TEST(DialogKit, GridsNeverJumpToARowByTyping) {
  DialogGrid grid(6, 1);
  for (int r = 0; r < 6; ++r) grid.setItem(r, 0, new QTableWidgetItem(r == 2 ? QStringLiteral("435.0") : QString()));
  grid.show();
  grid.setCurrentCell(4, 0);
  // Typing "4" would usually jump to row 2, whose item starts with "4"; the grid stays on row 4.
  QTest::keyClicks(&grid, QStringLiteral("4"));
  EXPECT_EQ(grid.currentRow(), 4);
}

TEST(DialogKit, ABoxMayKeepTheClipboardKeysAndLeaveEnterAlone) {
  CodeDialog d;
  TextBoxRules rules;
  rules.ClipboardKeys = true;
  // These rules allow Ctrl+C and Ctrl+V and keep focus on Return.
  rules.EnterMovesOn = false;
  SetupTextBox(d.first, rules);
  d.first->setFocus();
  d.first->setText(QStringLiteral("abc"));
  d.first->selectAll();
  QTest::keyClick(d.first, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc"));
  d.first->end(false);
  QTest::keyClick(d.first, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(d.first->text(), QStringLiteral("abcabc"));
  QTest::keyClick(d.first, Qt::Key_Return);
  EXPECT_TRUE(d.first->hasFocus());
}

// The binders put a model's state on a control without a signal: the model has run its reactions.
TEST(DialogBinders, CopyTheStateOntoEveryKindOfControlWithoutASignal) {
  QComboBox list;
  QCheckBox check;
  QLineEdit line;
  QPlainTextEdit lines;
  QSignalSpy chosen(&list, &QComboBox::currentIndexChanged);
  QSignalSpy toggled(&check, &QCheckBox::toggled);
  QSignalSpy typed(&line, &QLineEdit::textChanged);
  QSignalSpy typedLines(&lines, &QPlainTextEdit::textChanged);

  // Index 2 selects "C"; the expectations below show the list ends up disabled and not hidden.
  ShowDialogList(&list, DialogList{{"A", "B", "C"}, 2, false, true});
  ShowDialogCheck(&check, DialogCheck{true, true, false});
  ShowDialogText(&line, DialogText{"145.5", false, true});
  ShowDialogText(&lines, DialogText{"first\nsecond", true, false});
  EXPECT_EQ(list.count(), 3);
  EXPECT_EQ(list.currentText(), "C");
  EXPECT_FALSE(list.isEnabled());
  EXPECT_FALSE(list.isHidden());
  EXPECT_TRUE(check.isChecked());
  EXPECT_TRUE(check.isHidden());
  EXPECT_EQ(line.text(), "145.5");
  EXPECT_FALSE(line.isEnabled());
  EXPECT_EQ(lines.toPlainText(), "first\nsecond");
  EXPECT_TRUE(lines.isHidden());

  // New items replace the old ones; the same state again changes nothing.
  ShowDialogList(&list, DialogList{{"X", "Y"}, 0});
  // Applying the same state twice must not re-emit anything; all four spies stay at zero.
  ShowDialogList(&list, DialogList{{"X", "Y"}, 0});
  EXPECT_EQ(list.count(), 2);
  EXPECT_EQ(list.currentText(), "X");
  EXPECT_TRUE(list.isEnabled());
  EXPECT_EQ(chosen.count(), 0);
  EXPECT_EQ(toggled.count(), 0);
  EXPECT_EQ(typed.count(), 0);
  EXPECT_EQ(typedLines.count(), 0);
}

}  // namespace
