// The 5-Tone windows driven as a user drives them: typing into the call list, Enter through its
// editors, the reset of a special call, the self-ID change, the special-call dialog after a
// scroll, the key filters of every box, and the self-ID message through the real message box.

#include "app/app_context.h"
#include "app/start_templates.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/message_box_notifier.h"
#include "mainwindow/ui/frmMain.h"
#include "program_commands.h"
#include "signalling/ui/Frm5Tone.h"
#include "signalling/ui/Frm5ToneDefTS.h"
#include "signalling/ui/FrmSpecial.h"
#include "support/five_tone_fixture.h"
#include "support/when_modal.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>

namespace {

using M = FiveToneModel;

// Open builds the dialog without a parent, makes it the active window, waits until it is exposed
// and then switches to the given page. The unique_ptr destroys the dialog at the end of each test.
class Frm5ToneTest : public FiveToneFixture {
 protected:
  std::unique_ptr<Frm5Tone> Open(int page) {
    auto dlg = std::make_unique<Frm5Tone>(ctx, nullptr);
    dlg->show();
    QApplication::setActiveWindow(dlg.get());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    dlg->Pages()->setCurrentIndex(page);
    QApplication::processEvents();
    return dlg;
  }
  // Rows are numbered from 1 as the dialog shows them. The item is scrolled into view first,
  // because a cell below the visible area has no point in the viewport to click.
  static void ClickCell(Frm5Tone& dlg, int row, int column) {
    DialogGrid* grid = dlg.Grid();
    grid->scrollToItem(grid->item(row - 1, column));
    const QRect rect = grid->visualItemRect(grid->item(row - 1, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
    QApplication::processEvents();
  }
  static QString Shown(Frm5Tone& dlg, int row, int column) { return dlg.Grid()->item(row - 1, column)->text(); }
};

TEST_F(Frm5ToneTest, TypingThreeOnesInACodeCellGivesTheRepeatForm) {
  SetSelfId("12345");
  auto dlg = Open(1);
  ClickCell(*dlg, 4, M::ColCode);
  ASSERT_TRUE(dlg->Text3()->isVisible());
  QTest::keyClicks(dlg->Text3(), "111");
  QTest::keyClick(dlg->Text3(), Qt::Key_Return);
  // Three equal digits are kept in the repeat form, where E repeats the digit before it. The same
  // form reaches the edit model, as the next checks show.
  EXPECT_EQ(Shown(*dlg, 4, M::ColCode), "1E1");
  EXPECT_FALSE(dlg->Text3()->isVisible());
  EXPECT_TRUE(dlg->Combo2()->isVisible());  // Enter moved on to the standard
  EXPECT_EQ(Code(Edit().CallList[3]), "1E1");
}

TEST_F(Frm5ToneTest, EnterInTheLastRowsToneLengthWrapsToTheFirstRow) {
  SetEntry(100, "123");
  auto dlg = Open(1);
  ClickCell(*dlg, 100, M::ColToneLength);
  ASSERT_TRUE(dlg->Combo3()->isVisible());
  QTest::keyClick(dlg->Combo3(), Qt::Key_Return);
  // CurTone5Row counts from 1, while the grid's currentRow counts from 0.
  EXPECT_EQ(dlg->Model().CurTone5Row, 1);
  EXPECT_EQ(dlg->Model().CurTone5Col, M::ColCode);
  EXPECT_TRUE(dlg->Text3()->isVisible());
  EXPECT_EQ(dlg->Grid()->currentRow(), 0);
}

// Escape in a call-list editor drops only that cell's edit and keeps the dialog open: a typed
// code or name is dropped, a list keeps the choice the row shows already, as in the main grid.
// Enter on the grid opens the editor again; Escape with no editor open cancels the dialog.
TEST_F(Frm5ToneTest, EscapeDropsTheCellEditAndLeavesTheDialogOpen) {
  SetSelfId("12345");
  SetEntry(4, "123");
  Working().CallList[3].Standard = 0;
  Working().CallList[3].ToneTime = 70;
  Working().CallList[3].Name.SetAscii("BASE");
  // A snapshot of the whole configuration, used to prove that the final Escape cancels without
  // writing anything.
  const RadioData before = ctx.Config.RadioData;
  auto dlg = Open(1);
  struct Case {
    int column;
    const char* typed;  // null: the list moves one item down
    const char* shown;  // what the cell shows after Escape; null: the list's new choice
  };
  const Case cases[] = {{M::ColCode, "999", "123"},
                        {M::ColName, "ab", "BASE"},
                        {M::ColToneLength, nullptr, nullptr},
                        {M::ColStandard, nullptr, nullptr}};
  const std::map<int, QWidget*> editors{{M::ColCode, dlg->Text3()},
                                        {M::ColStandard, dlg->Combo2()},
                                        {M::ColToneLength, dlg->Combo3()},
                                        {M::ColName, dlg->Text6()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "column " << c.column);
    QWidget* editor = editors.at(c.column);
    ClickCell(*dlg, 4, c.column);
    ASSERT_TRUE(editor->isVisible());
    QString shown = c.shown == nullptr ? QString() : QString::fromLatin1(c.shown);
    if (auto* box = qobject_cast<QLineEdit*>(editor)) {
      box->selectAll();
      QTest::keyClicks(box, c.typed);
    } else {
      auto* list = qobject_cast<QComboBox*>(editor);
      QTest::keyClick(list, Qt::Key_Down);
      // For a list, the expected cell text is whatever the list moved to, read after the Down key.
      shown = list->currentText();
    }
    QTest::keyClick(editor, Qt::Key_Escape);
    ASSERT_TRUE(dlg->isVisible());
    EXPECT_FALSE(editor->isVisible());
    // Row 0 means no cell is being edited. After Enter reopens the editor below, it is the edited
    // row again.
    EXPECT_EQ(dlg->Model().CurTone5Row, 0);
    EXPECT_EQ(dlg->focusWidget(), dlg->Grid());
    EXPECT_EQ(Shown(*dlg, 4, c.column), shown);
    // A list choice survives Escape in the edit model: the tone time matches the cell, and the
    // standard has moved from 0 to 1.
    if (c.column == M::ColToneLength) {
      EXPECT_EQ(QString::number(Edit().CallList[3].ToneTime), shown);
    } else if (c.column == M::ColStandard) {
      EXPECT_EQ(Edit().CallList[3].Standard, 1);
    }
    QTest::keyClick(dlg->Grid(), Qt::Key_Return);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(dlg->Model().CurTone5Row, 4);
    EXPECT_EQ(dlg->Model().CurTone5Col, c.column);
    QTest::keyClick(editor, Qt::Key_Escape);
  }
  const FiveToneCode& e = Edit().CallList[3];
  // The typed code "999" and the name "ab" were both dropped.
  EXPECT_EQ(Code(e), "123");
  EXPECT_EQ(e.Name.Ascii().trimmed(), "BASE");

  ASSERT_EQ(dlg->focusWidget(), dlg->Grid());
  QTest::keyClick(dlg->Grid(), Qt::Key_Escape);
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_EQ(dlg->result(), QDialog::Rejected);
  // Escape on the grid rejects the dialog. Even the list choices kept in the edit model never
  // reach the configuration.
  EXPECT_EQ(ctx.Config.RadioData, before);
}

TEST_F(Frm5ToneTest, DoubleClickResetsASpecialCallWhenAnswered) {
  SetSelfId("67890");
  SetEntry(3, "12345SelfID");
  SetEntry(4, "12345SelfID");
  auto dlg = Open(1);
  ASSERT_EQ(Shown(*dlg, 3, M::ColKind), "ANI");
  // The first reset question is answered Cancel and the second OK.
  notifier.Script({Notifier::Answer::Cancel, Notifier::Answer::Ok});
  ClickCell(*dlg, 3, M::ColCode);  // the locked code cell opens nothing
  EXPECT_FALSE(dlg->Text3()->isVisible());
  // Waiting past the double-click interval keeps the earlier single click from pairing with the
  // next press.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  const QRect cell3 = dlg->Grid()->visualItemRect(dlg->Grid()->item(2, M::ColCode));
  QTest::mouseDClick(dlg->Grid()->viewport(), Qt::LeftButton, {}, cell3.center());
  QApplication::processEvents();
  EXPECT_EQ(Shown(*dlg, 3, M::ColKind), "ANI");  // cancelled
  ASSERT_EQ(notifier.shown.size(), 1u);
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mouseDClick(dlg->Grid()->viewport(), Qt::LeftButton, {}, cell3.center());
  QApplication::processEvents();
  ASSERT_EQ(notifier.shown.size(), 2u);
  EXPECT_EQ(notifier.shown[1].text, "Reset Special Call of this channel,OK or Not?");
  EXPECT_EQ(notifier.shown[1].buttons, Notifier::Buttons::OkCancel);
  // After the OK, row 3 loses its kind and code, its stored length drops to 0, and the code editor
  // opens empty. Row 4, holding the same special code, is untouched.
  EXPECT_EQ(Shown(*dlg, 3, M::ColKind), "");
  EXPECT_EQ(Shown(*dlg, 3, M::ColCode), "");
  EXPECT_TRUE(dlg->Text3()->isVisible());
  EXPECT_EQ(dlg->Text3()->text(), "");
  EXPECT_EQ(Edit().CallList[2].CodeLen, 0);
  EXPECT_EQ(Shown(*dlg, 4, M::ColKind), "ANI");
}

TEST_F(Frm5ToneTest, ASelfIdChangeRepointsAnIdCall) {
  SetSelfId("12345");
  SetEntry(1, "9E9E912345");
  auto dlg = Open(0);
  dlg->Text2()->setFocus();
  QApplication::processEvents();
  dlg->Text2()->selectAll();
  QTest::keyClicks(dlg->Text2(), "67890");
  dlg->Text4(0)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(Shown(*dlg, 1, M::ColKind), "ANI");
  // The code cell shows "9E9E9" with its repeats expanded. The self-ID tail is not part of the
  // cell.
  EXPECT_EQ(Shown(*dlg, 1, M::ColCode), "99999");
  dlg->CommandOK()->click();
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  // Leaving the self-ID box repoints the ID call: on OK its stored tail is the new self ID.
  EXPECT_EQ(Code(Working().CallList[0]), "9E9E967890");
}

TEST_F(Frm5ToneTest, ScrollThenSpecialCallThenOkKeepsTheSpecialCode) {
  SetSelfId("12345");
  auto dlg = Open(1);
  ClickCell(*dlg, 3, M::ColCode);
  QTest::keyClicks(dlg->Text3(), "777");
  // Scrolling a page closes the open code editor. The test then checks that the special call still
  // targets that row and that its code replaces the typed 777.
  dlg->Grid()->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  QApplication::processEvents();
  EXPECT_FALSE(dlg->Text3()->isVisible());
  bool seen = false;
  WhenModal<FrmSpecial>([&seen](FrmSpecial& special) {
    seen = true;
    EXPECT_EQ(special.Combo1(FrmSpecial::RowCombo)->currentText(), "2");
    SetListIndex(special.Combo1(FrmSpecial::KindCombo), FiveToneSpecialModel::PttId);
    special.CommandOK()->click();
  });
  dlg->Command(1)->click();
  EXPECT_TRUE(seen);
  EXPECT_EQ(Shown(*dlg, 3, M::ColKind), "PTTID");
  dlg->CommandOK()->click();
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  // The PTTID special code is stored ending in the self ID 12345.
  EXPECT_EQ(Code(Working().CallList[2]), "E612345");
}

TEST_F(Frm5ToneTest, UserStandardRedrawsThePanel) {
  Working().Standard = 15;
  auto dlg = Open(1);
  WhenModal<Frm5ToneDefTS>([this](Frm5ToneDefTS& standard) {
    EXPECT_EQ(standard.CommandOK()->text(), ctx.Lang.GetLangText(101));
    EXPECT_EQ(standard.CommandCancel()->text(), ctx.Lang.GetLangText(102));
    EXPECT_EQ(standard.windowTitle(), ctx.Lang.GetLangText(3103));
    QApplication::setActiveWindow(&standard);  // focus changes reach only the active window
    QLineEdit* box = standard.Text1(1);
    box->setFocus();
    box->selectAll();
    // The x is dropped, and leaving the box turns "288.4" into "288.5". The value is stored as
    // 2885, so the tone number gains one extra digit.
    QTest::keyClicks(box, "288.4x");
    standard.Text1(2)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->text(), "288.5");
    standard.CommandOK()->click();
  });
  dlg->Command(4)->click();
  EXPECT_EQ(Edit().UserStd.Tone[1], 2885);
  EXPECT_TRUE(dlg->Text1()->toPlainText().contains("\n1 288.5\n"));
}

struct FilterCase {
  const char* box;
  const char* typed;
  const char* expected;
};

TEST_F(Frm5ToneTest, KeyFiltersOfEveryBox) {
  auto dlg = Open(0);
  const std::map<QString, QLineEdit*> boxes{{"Text2", dlg->Text2()}, {"Text3", dlg->Text3()},
                                            {"Text4", dlg->Text4(0)}, {"Text5", dlg->Text5()},
                                            {"Text6", dlg->Text6()}, {"Text7", dlg->Text7()}};
  dlg->Model().ChooseDecodeCodeList(0, 1);  // a function whose decode code has a name
  dlg->Refresh();
  // Text2 keeps digits, Text3 raises case but drops g, the space and the hyphen, Text4 and Text5
  // keep only 0-9 and A-F in upper case, Text6 drops backslash and tilde, and Text7 keeps every
  // character.
  const FilterCase cases[] = {
      {"Text2", "1a2 3", "123"},      {"Text3", "b-g 1", "B1"},  {"Text4", "abcdefg", "ABCDEF"},
      {"Text5", "0f9z", "0F9"},       {"Text6", "a\\b~ c", "ab c"}, {"Text7", "a\\~", "a\\~"},
  };
  for (const FilterCase& c : cases) {
    QLineEdit* box = boxes.at(c.box);
    box->clear();
    QTest::keyClicks(box, c.typed);
    EXPECT_EQ(box->text(), QString(c.expected)) << c.box;
  }
  // Pasted text goes through the same filter.
  dlg->Text2()->clear();
  TypeIntoTextBox(dlg->Text2(), "12ab345");
  EXPECT_EQ(dlg->Text2()->text(), "12345");
  QApplication::clipboard()->setText("9x9");
  dlg->Text5()->clear();
  QTest::keyClick(dlg->Text5(), Qt::Key_Insert, Qt::ShiftModifier);
  // The x in the clipboard text is dropped on paste.
  EXPECT_EQ(dlg->Text5()->text(), "99");
}

TEST_F(Frm5ToneTest, LeavingAPttIdBoxGivesItsStableRepeatForm) {
  SetSelfId("12345");
  auto dlg = Open(0);
  dlg->Text4(0)->setFocus();
  QTest::keyClicks(dlg->Text4(0), "111");
  dlg->Text4(1)->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(dlg->Text4(0)->text(), "1E1");
  dlg->Text4(0)->setFocus(Qt::TabFocusReason);
  // Leaving the box a second time leaves "1E1" as it is.
  dlg->Text4(1)->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(dlg->Text4(0)->text(), "1E1");
}

TEST_F(Frm5ToneTest, SpecialCallBoxesFilterTypedAndPastedText) {
  SetSelfId("12345");
  FiveToneModel owner(ctx);
  // The special-call dialog is built directly on a model, with no 5-Tone dialog around it.
  FrmSpecial special(owner, FiveToneSpecialTarget::PttIdBegin, 1);
  special.show();
  special.Text1(0)->clear();
  QTest::keyClicks(special.Text1(0), "1ab2");
  EXPECT_EQ(special.Text1(0)->text(), "1A2");
  QTest::keyClicks(special.Text2(), "ab c!");
  // Text2 raises case and drops the space and the "!".
  EXPECT_EQ(special.Text2()->text(), "ABC");
  special.Text2()->clear();
  TypeIntoTextBox(special.Text2(), "hello world twelve");
  // Only the first 8 of the pasted letters are kept.
  EXPECT_EQ(special.Text2()->text(), "HELLOWOR");  // a PTT ID code of 24 digits at most
}

// The context as the program builds it: the real message boxes.
TEST(Frm5ToneProgramContext, ShortSelfIdShowsItsMessageAndStaysOpen) {
  ProgramFolders folders;
  MessageBoxNotifier boxes;
  AppContext ctx(boxes, folders.Paths());
  CountingValueWarnings warnings;
  BandRules rules{&warnings};
  InitData(ctx.Config, rules, StartTemplates{});
  FiveToneData& f = ctx.Config.RadioData.SettingsPart.FiveToneData;
  // A four-digit self ID, which OK must refuse.
  f.SelfID.SetAscii("1234");
  const RadioData before = ctx.Config.RadioData;
  Frm5Tone dlg(ctx, nullptr);
  dlg.show();
  QStringList texts;
  // click() does not return while the message box is open, so a timer owned by the dialog polls
  // every 20 ms for the active modal box. It records the text and accepts the box.
  auto* closer = new QTimer(&dlg);
  QObject::connect(closer, &QTimer::timeout, [&texts] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      texts << box->text();
      box->accept();
    }
  });
  closer->start(20);
  dlg.CommandOK()->click();
  closer->stop();
  ASSERT_FALSE(texts.isEmpty());
  EXPECT_EQ(texts.first(), ctx.Lang.SectionText("MSG", "900C"));
  EXPECT_FALSE(texts.first().isEmpty());
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_NE(dlg.result(), QDialog::Accepted);
  // After the refusal the dialog stays open, its result is not Accepted, and the configuration is
  // untouched.
  EXPECT_EQ(ctx.Config.RadioData, before);
}

}  // namespace

namespace {

// The menu item and the tree node open the dialog over the real main window, whose OK repairs
// the channels' 5-Tone references and redraws.
TEST_F(Frm5ToneTest, OpensFromTheMainWindowAndRepairsChannelReferences) {
  SetSelfId("12345");
  SetEntry(4, "123");
  ctx.Config.RadioData.NormalCHCount = 1;
  FreData& channel = ctx.Config.NormalChannels[0];
  // A channel whose 5-Tone number points at an empty entry, while entry 4 is the only one set.
  channel.OptSig = 3;
  channel.FiveToneNo = 0;  // entry 1, which is empty
  frmMain main(ctx);
  BindProgramCommands(main, ctx);
  // Both paths run on the same data. The menu run repairs the reference to 3, which points at
  // entry 4, and the tree run must keep it at 3.
  for (const char* key : {"menu", "tree"}) {
    bool seen = false;
    WhenModal<Frm5Tone>([&seen](Frm5Tone& dialog) {
      seen = true;
      EXPECT_EQ(dialog.Text2()->text(), "12345");
      dialog.CommandOK()->click();
    });
    if (QString(key) == "menu") {
      EXPECT_TRUE(main.Dispatcher().Run(MainCommand::FiveTone));
    } else {
      EXPECT_TRUE(main.Dispatcher().RunTreeKey("N7"));
    }
    EXPECT_TRUE(seen) << key;
    EXPECT_EQ(ctx.Config.NormalChannels[0].FiveToneNo, 3) << key;
  }
}

}  // namespace
