// The 2-Tone dialog offscreen: the floating editors of its call-list grid (the guard, Enter with
// its wrap, the store on scrolling), the tone boxes, the format list, OK and Cancel.

#include "signalling/ui/Frm2Tone.h"

#include "app/app_context.h"
#include "app/config_defaults.h"
#include "app/ui/dialog_kit.h"

#include "support/counting_redraw.h"
#include "support/test_context.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test gets a shown, active Frm2Tone over fresh 2-Tone and 5-Tone data. Its owner is a
// CountingRedraw, so a test can count the list redraws that OK asks for.
class TwoToneDialogTest : public ::testing::Test, protected TestContext {
 protected:
  TwoToneDialogTest() {
    InitTwoToneData(Live().TwoToneData);
    InitFiveToneData(ctx.Config.RadioData);
    dialog = std::make_unique<Frm2Tone>(ctx, &redraw);
    dialog->show();
    // The wait for activation lets the later clicks, key presses and hasFocus checks reach a
    // focused window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  }
  // Live is the stored settings, and Edit is the copy the dialog edits. Cancel must leave Live
  // unchanged, and OK must make it equal Edit.
  SettingsPart& Live() { return ctx.Config.RadioData.SettingsPart; }
  TwoToneData& Edit() { return ctx.Config.EditSettings.TwoToneData; }
  DialogGrid* Grid() { return dialog->MSHFlexGrid1(); }
  QString CellText(int gridRow, int column) { return Grid()->item(gridRow, column)->text(); }

  // A user's click on a cell (grid row 0 is entry 0).
  void ClickCell(int gridRow, int column) {
    // Scrolling first makes visualItemRect a point inside the viewport; a row scrolled out of view
    // would be clicked outside the grid.
    Grid()->scrollToItem(Grid()->item(gridRow, column));
    const QRect cell = Grid()->visualItemRect(Grid()->item(gridRow, column));
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // Processing events lets the grid's click handling move the editor and show it before the test
    // checks it.
    QApplication::processEvents();
  }
  // Where the grid's current cell is, and whether the editor sits over it.
  void ExpectEditorAt(QLineEdit* editor, int gridRow, int column) {
    EXPECT_EQ(Grid()->currentRow(), gridRow);
    EXPECT_EQ(Grid()->currentColumn(), column);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->hasFocus());
    const QRect cell = Grid()->visualItemRect(Grid()->item(gridRow, column));
    // The editor's top-left corner and the cell's are both mapped into dialog coordinates, so the
    // editor must sit exactly over the cell.
    const QPoint cellInDialog = Grid()->viewport()->mapTo(dialog.get(), cell.topLeft());
    EXPECT_EQ(editor->mapTo(dialog.get(), QPoint(0, 0)), cellInDialog);
  }

  CountingRedraw redraw;
  std::unique_ptr<Frm2Tone> dialog;
};

TEST_F(TwoToneDialogTest, LoadsTheListAndTheHeadFromTheEditCopy) {
  EXPECT_EQ(dialog->windowTitle(), ctx.Lang.SectionText("OPTION", "60051"));
  EXPECT_EQ(CellText(0, 0), "0");
  EXPECT_EQ(CellText(23, 0), "23");
  EXPECT_EQ(CellText(0, 1), "321.7");
  EXPECT_EQ(CellText(0, 2), "928.1");
  EXPECT_EQ(CellText(1, 1), "");
  EXPECT_EQ(Grid()->horizontalHeaderItem(3)->text(), ctx.Lang.SectionText("OPTION", "60304"));
  EXPECT_TRUE(dialog->Text1()->isHidden());
  EXPECT_TRUE(dialog->Text3()->isHidden());
  // With format "A-B", the first two tone boxes are enabled and box 2 is disabled.
  EXPECT_EQ(dialog->Combo2(0)->currentText(), "A-B");
  EXPECT_TRUE(dialog->Text2(0)->isEnabled());
  EXPECT_TRUE(dialog->Text2(1)->isEnabled());
  EXPECT_FALSE(dialog->Text2(2)->isEnabled());
  EXPECT_EQ(dialog->Text2(3)->text(), "2043.8");
  EXPECT_EQ(dialog->Combo1(TwoToneDuration3)->currentText(), "1.0");
}

TEST_F(TwoToneDialogTest, ToneTwoOrNameOfARowWithoutToneOneOpensToneOne) {
  // Row 4 has no tone 1, so clicking its tone 2 (column 2) or its name (column 3) opens the tone 1
  // editor in column 1.
  ClickCell(4, 2);
  ExpectEditorAt(dialog->Text1(), 4, 1);
  EXPECT_TRUE(dialog->Text3()->isHidden());
  ClickCell(6, 3);
  ExpectEditorAt(dialog->Text1(), 6, 1);
  // A row in use opens the name editor.
  ClickCell(0, 3);
  ExpectEditorAt(dialog->Text3(), 0, 3);
  EXPECT_TRUE(dialog->Text1()->isHidden());
}

TEST_F(TwoToneDialogTest, TypingToneOneAndEnterMovesToToneTwo) {
  ClickCell(4, 1);
  // The editor drops the letters, so "1x0a00" becomes "1000".
  QTest::keyClicks(dialog->Text1(), QStringLiteral("1x0a00"));
  EXPECT_EQ(dialog->Text1()->text(), "1000");
  QTest::keyClick(dialog->Text1(), Qt::Key_Return);
  EXPECT_EQ(CellText(4, 1), "1000.0");
  ExpectEditorAt(dialog->Text1(), 4, 2);
  // Enter moves to tone 2, and the editor opens empty because entry 4 has no tone 2 yet.
  EXPECT_EQ(dialog->Text1()->text(), "");
  EXPECT_EQ(Edit().Entry[4].EmptyFlag, 0);
  EXPECT_EQ(Edit().Entry[4].Divider1.value, 600);
  // Enter in an empty tone 2 moves on to the name column.
  QTest::keyClick(dialog->Text1(), Qt::Key_Return);
  ExpectEditorAt(dialog->Text3(), 4, 3);
  // The backslash and the tilde are dropped, so "B\\a~se" becomes "Base".
  QTest::keyClicks(dialog->Text3(), QStringLiteral("B\\a~se"));
  EXPECT_EQ(dialog->Text3()->text(), "Base");
  QTest::keyClick(dialog->Text3(), Qt::Key_Return);
  // The next row has no tone 1: its tone 1 opens, the name stored on the way.
  ExpectEditorAt(dialog->Text1(), 5, 1);
  // The stored name is padded with spaces to seven bytes: "Base" plus three spaces.
  EXPECT_EQ(Edit().Entry[4].Name.Raw(), QByteArray("Base   "));
  EXPECT_EQ(CellText(4, 3), "Base");
}

TEST_F(TwoToneDialogTest, EnterInAnEmptyToneOneMovesDownAndWrapsToTheFirstRow) {
  // Row 23 is the last row. Enter in an empty tone 1 moves down one row, and from row 23 it wraps
  // to row 0, which shows entry 0's "321.7".
  ClickCell(22, 1);
  QTest::keyClick(dialog->Text1(), Qt::Key_Return);
  ExpectEditorAt(dialog->Text1(), 23, 1);
  QTest::keyClick(dialog->Text1(), Qt::Key_Return);
  ExpectEditorAt(dialog->Text1(), 0, 1);
  EXPECT_EQ(dialog->Text1()->text(), "321.7");
  EXPECT_EQ(Edit().Entry[23].EmptyFlag, 1);
}

TEST_F(TwoToneDialogTest, ScrollingStoresTheNameBeingTypedAndHidesTheEditor) {
  ClickCell(0, 3);
  QTest::keyClicks(dialog->Text3(), QStringLiteral("RELAY"));
  // Scrolling to the bottom stores "RELAY", padded to "RELAY  ", and hides the editor.
  Grid()->verticalScrollBar()->setValue(Grid()->verticalScrollBar()->maximum());
  QApplication::processEvents();
  EXPECT_TRUE(dialog->Text3()->isHidden());
  EXPECT_EQ(Edit().Entry[0].Name.Raw(), QByteArray("RELAY  "));
  EXPECT_EQ(CellText(0, 3), "RELAY");
}

// Escape in a cell editor drops only that cell's edit: the dialog stays open, the cell keeps its
// value, what was stored before stays, and Enter on the grid opens the editor again. Escape with
// no editor open cancels the dialog.
TEST_F(TwoToneDialogTest, EscapeDropsTheCellEditAndLeavesTheDialogOpen) {
  ClickCell(4, 1);
  QTest::keyClicks(dialog->Text1(), QStringLiteral("1500"));
  // This gives entry 4 a tone 1 of 1500, so the first case edits a row that is in use.
  QTest::keyClick(dialog->Text1(), Qt::Key_Return);  // stored; the tone 2 editor opens
  struct Case {
    int row;
    int column;
    QLineEdit* editor;
    const char* typed;
  };
  // The cases are tone 2 of row 4, tone 1 of row 0, and the name of row 0.
  const Case cases[] = {{4, 2, dialog->Text1(), "2000"}, {0, 1, dialog->Text1(), "1000"}, {0, 3, dialog->Text3(), "XY"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.row << "," << c.column);
    ClickCell(c.row, c.column);  // a click stores the cell as the editor opens it
    const QString kept = CellText(c.row, c.column);
    // The copy is taken after the click has stored the cell, so the later comparison checks only
    // what the Escape dropped.
    const TwoToneEntry entry = Edit().Entry[static_cast<std::size_t>(c.row)];
    c.editor->selectAll();
    QTest::keyClicks(c.editor, QString::fromLatin1(c.typed));
    QTest::keyClick(c.editor, Qt::Key_Escape);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_TRUE(c.editor->isHidden());
    EXPECT_TRUE(Grid()->hasFocus());
    EXPECT_EQ(CellText(c.row, c.column), kept);
    QTest::keyClick(Grid(), Qt::Key_Return);
    ExpectEditorAt(c.editor, c.row, c.column);
    EXPECT_EQ(c.editor->text(), kept);
    QTest::keyClick(c.editor, Qt::Key_Escape);
    EXPECT_EQ(Edit().Entry[static_cast<std::size_t>(c.row)], entry);
  }
  // A tone of 1500 is stored as 15000. Tone 2 was only typed and then escaped, so it stays 0.
  EXPECT_EQ(Edit().Entry[4].Tone1.value, 15000);
  EXPECT_EQ(Edit().Entry[4].Tone2.value, 0);

  const SettingsPart before = Live();
  ASSERT_TRUE(Grid()->hasFocus());
  // The grid has focus and no editor is open, so this Escape rejects the dialog itself.
  QTest::keyClick(Grid(), Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(Live(), before);
  EXPECT_EQ(redraw.lists, 0);
}

TEST_F(TwoToneDialogTest, ToneBoxesAreCorrectedWhenLeftAndTheFormatEnablesItsBoxes) {
  dialog->SSTab1()->setCurrentIndex(1);
  dialog->Text2(0)->setFocus();
  dialog->Text2(0)->selectAll();
  QTest::keyClicks(dialog->Text2(0), QStringLiteral("250"));
  dialog->Text2(1)->setFocus();
  QApplication::processEvents();
  // Moving the focus to box 1 is what makes box 0 correct its typed 250.
  EXPECT_EQ(dialog->Text2(0)->text(), "288");
  // Format entry 12 keeps box 0 enabled and disables box 1. Cancel afterwards leaves Live
  // unchanged and asks for no redraw.
  SetListIndex(dialog->Combo2(0), 12);  // "Long A"
  EXPECT_TRUE(dialog->Text2(0)->isEnabled());
  EXPECT_FALSE(dialog->Text2(1)->isEnabled());
  const SettingsPart before = Live();
  QTest::mouseClick(dialog->CommandCancel(), Qt::LeftButton);
  EXPECT_EQ(Live(), before);
  EXPECT_EQ(redraw.lists, 0);
}

TEST_F(TwoToneDialogTest, OkStoresTheOpenEditorCommitsAndRepointsTheChannels) {
  // One normal channel uses 2-Tone signalling on entry 0.
  ctx.Config.RadioData.NormalCHCount = 1;
  FreData& channel = ctx.Config.NormalChannels[0];
  channel.CHNo = 1;
  channel.OptSig = 2;
  channel.TwoToneNo = 0;
  ClickCell(3, 1);
  QTest::keyClicks(dialog->Text1(), QStringLiteral("1500"));
  QTest::keyClick(dialog->Text1(), Qt::Key_Return);
  ClickCell(0, 1);
  // The cleared text is not confirmed with Enter, so only OK's store of the open editor can empty
  // entry 0.
  dialog->Text1()->clear();  // entry 0 emptied in the open editor
  QTest::mouseClick(dialog->CommandOK(), Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(Live().TwoToneData.Entry[0].EmptyFlag, 1);
  EXPECT_EQ(Live().TwoToneData.Entry[3].Tone1.value, 15000);
  // Entry 0 is now empty, so OK points the channel at entry 3, which has tone 1 set to 1500.
  EXPECT_EQ(channel.TwoToneNo, 3);
  EXPECT_EQ(redraw.lists, 1);
  EXPECT_EQ(Live(), ctx.Config.EditSettings);
}

}  // namespace
