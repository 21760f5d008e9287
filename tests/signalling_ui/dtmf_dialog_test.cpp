// The DTMF dialog and its special-call dialog offscreen: the deferred store of OK, the kill/stun
// check, the key and paste filters, the ID-call rewrites and the special call's target box.

#include "signalling/ui/FrmDTMF.h"
#include "signalling/ui/FrmDTMFSpecial.h"

#include "app/app_context.h"
#include "app/config_defaults.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/message_box_notifier.h"

#include "support/test_context.h"
#include "support/when_modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test starts from DTMF data reset by InitDtmfData on the context's configuration. Every
// FrmDTMF built from ctx reads and writes that same record, so Data() is where the tests check
// what the dialog loaded, repaired or stored.
class DtmfDialogTest : public ::testing::Test, protected TestContext {
 protected:
  DtmfDialogTest() { InitDtmfData(Data()); }
  DtmfData& Data() { return ctx.Config.RadioData.SettingsPart.DtmfData; }

  template <class Code>
  static void SetCode(Code& code, const char* stored) {
    code.Code.SetAscii(QString::fromLatin1(stored));
    code.CodeLen = static_cast<int16_t>(qstrlen(stored));
  }

  // Waits until the dialog is the active window, because the focus moves and key clicks in these
  // tests only reach an active window.
  static void Show(FrmDTMF& dialog) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }
  // Tab focus plus processEvents lets the focus-in and focus-out handlers run before the next
  // step. Leaving the own-ID box, for example, triggers the code rewrites checked below.
  static void Focus(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
};

TEST_F(DtmfDialogTest, OkStoresInTheTimerTickWhileTheDialogIsStillOpen) {
  FrmDTMF dialog(ctx);
  bool waited = false;
  // exec() blocks in its own loop, so the user's actions run from a zero-delay timer inside that
  // loop.
  QTimer::singleShot(0, [&] {
    Focus(dialog.Text2(0));
    QTest::keyClicks(dialog.Text2(0), QStringLiteral("1*2#"));
    // List index 71 is expected to be stored as PauseTime 75 once the tick runs.
    SetListIndex(dialog.Combo1(DtmfPauseList), 71);
    QTest::mouseClick(dialog.CommandOK(), Qt::LeftButton);
    // Waiting for the tick: nothing stored yet, the dialog open with its input off, and
    // neither Escape nor the close box ends it before the store.
    EXPECT_EQ(Data().DTMFCode[0].CodeLen, 0);
    // 10 is still the value InitDtmfData left.
    EXPECT_EQ(Data().PauseTime, 10);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.OKTimer()->isActive());
    EXPECT_FALSE(dialog.Text2(0)->isEnabled());
    EXPECT_FALSE(dialog.CommandCancel()->isEnabled());
    // Both reject() and close() are refused while the store is pending; close() reports this by
    // returning false.
    dialog.reject();
    EXPECT_TRUE(dialog.close() == false);
    EXPECT_TRUE(dialog.isVisible());
    waited = true;
  });
  // exec() returns Accepted only after the tick has stored the data and ended the dialog.
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_TRUE(waited);
  // Stored codes are padded with spaces to 24 characters, with * and # kept as E and F.
  EXPECT_EQ(Data().DTMFCode[0].Code.Ascii(), QStringLiteral("1E2F").leftJustified(24, u' '));
  EXPECT_EQ(Data().DTMFCode[0].CodeLen, 4);
  EXPECT_EQ(Data().PauseTime, 75);
}

TEST_F(DtmfDialogTest, EqualKillAndStunStopOkWithTheMessage) {
  FrmDTMF dialog(ctx);
  Show(dialog);
  dialog.Text2(DtmfKillBox)->setText(QStringLiteral("123"));
  dialog.Text2(DtmfStunBox)->setText(QStringLiteral("123"));
  // Focus is moved to another box first, so the check below shows that the message puts the focus
  // back on the kill box.
  Focus(dialog.Text2(3));
  QTest::mouseClick(dialog.CommandOK(), Qt::LeftButton);
  EXPECT_EQ(notifier.Texts(), QStringList{ctx.Lang.GetLangText(3001)});
  // Rules out both sides being empty, which would make the comparison above prove nothing.
  EXPECT_FALSE(ctx.Lang.GetLangText(3001).isEmpty());
  EXPECT_TRUE(dialog.Text2(DtmfKillBox)->hasFocus());
  EXPECT_FALSE(dialog.OKTimer()->isActive());
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.Text2(0)->isEnabled());
  EXPECT_EQ(Data().KillCode.CodeLen, 0);
}

TEST_F(DtmfDialogTest, TheKillStunMessageReachesTheUserAsTheProgramShowsIt) {
  MessageBoxNotifier boxes;
  AppContext real(boxes, folders.Paths());
  InitDtmfData(real.Config.RadioData.SettingsPart.DtmfData);
  FrmDTMF dialog(real);
  // The box gets the dialog as its parent before OK is pressed.
  boxes.SetParent(&dialog);
  Show(dialog);
  dialog.Text2(DtmfKillBox)->setText(QStringLiteral("9"));
  dialog.Text2(DtmfStunBox)->setText(QStringLiteral("9"));
  QString shown;
  // The handler is registered before the click, because the click does not return until the modal
  // box has been accepted.
  WhenModal<QMessageBox>([&](QMessageBox& box) {
    shown = box.text();
    box.accept();
  });
  QTest::mouseClick(dialog.CommandOK(), Qt::LeftButton);
  EXPECT_EQ(shown, real.Lang.GetLangText(3001));
  EXPECT_FALSE(dialog.OKTimer()->isActive());
}

TEST_F(DtmfDialogTest, CodeAndOwnIdBoxesFilterTypingAndPastes) {
  FrmDTMF dialog(ctx);
  Show(dialog);
  QLineEdit* code = dialog.Text2(7);
  Focus(code);
  // Lower case is raised, while the space and the E are dropped: "b e1" leaves "B1".
  QTest::keyClicks(code, QStringLiteral("b e1"));
  EXPECT_EQ(code->text(), "B1");
  QApplication::clipboard()->setText(QStringLiteral("1e2-*x#d"));
  // A Shift+Insert paste passes through the same filter. From "1e2-*x#d" only "12*#D" is appended.
  QTest::keyClick(code, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(code->text(), "B112*#D");
  // Ctrl+V inserts nothing into this box.
  QTest::keyClick(code, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(code->text(), "B112*#D");

  QLineEdit* kill = dialog.Text2(DtmfKillBox);
  Focus(kill);
  QApplication::clipboard()->setText(QStringLiteral("1234567890ABCDABCD"));
  QTest::keyClick(kill, Qt::Key_Insert, Qt::ShiftModifier);
  // Of the 18 pasted characters only the first 14 are kept.
  EXPECT_EQ(kill->text(), "1234567890ABCD");

  QLineEdit* own = dialog.Text3();
  Focus(own);
  QApplication::clipboard()->setText(QStringLiteral("4a5*6"));
  QTest::keyClick(own, Qt::Key_Insert, Qt::ShiftModifier);
  // The own-ID box keeps digits only.
  EXPECT_EQ(own->text(), "456");
}

TEST_F(DtmfDialogTest, SeparatorAndOwnIdRewriteTheIdCallCodes) {
  SetCode(Data().DTMFCode[0], "123E456");
  SetCode(Data().DTMFCode[1], "123E999");
  SetCode(Data().PTTIDBegin, "E456");
  SetCode(Data().KillCode, "E456");
  Data().SelfID.SetAscii(QStringLiteral("456"));
  FrmDTMF dialog(ctx);
  Show(dialog);
  // Loading shows the codes as stored.
  EXPECT_EQ(dialog.Text2(0)->text(), "123*456");
  // Separator index 5 turns the separator into # only in codes that end in the own ID 456.
  // "123*999" keeps its *, and the kill code "E456" still shows "*456".
  SetListIndex(dialog.Combo1(DtmfSeparatorList), 5);
  EXPECT_EQ(dialog.Text2(0)->text(), "123#456");
  EXPECT_EQ(dialog.Text2(1)->text(), "123*999");
  EXPECT_EQ(dialog.Text2(DtmfPttIdBeginBox)->text(), "#456");
  EXPECT_EQ(dialog.Text2(DtmfKillBox)->text(), "*456");

  Focus(dialog.Text3());
  QTest::keyClicks(dialog.Text3(), QStringLiteral("7"));
  Focus(dialog.Text2(4));
  // Leaving the own-ID box pads "7" to "700" and repoints every code that ended in separator plus
  // 456.
  EXPECT_EQ(dialog.Text3()->text(), "700");
  EXPECT_EQ(dialog.Text2(0)->text(), "123#700");
  EXPECT_EQ(dialog.Text2(1)->text(), "123*999");
  EXPECT_EQ(dialog.Text2(DtmfPttIdBeginBox)->text(), "#700");
  // The last code box to take the focus, index 4, is recorded as the current edit box.
  EXPECT_EQ(dialog.CurDTMFEditID(), 4);
}

TEST_F(DtmfDialogTest, SpecialCallFillsTheCodeBoxThatLastHadTheFocus) {
  Data().SelfID.SetAscii(QStringLiteral("456"));
  FrmDTMF dialog(ctx);
  Show(dialog);
  Focus(dialog.Text2(5));
  // The special call's target is the last focused code box, not the widget that has the focus now.
  Focus(dialog.Text3());  // the own-ID box is no code box: the target stays M6
  WhenModal<FrmDTMFSpecial>([](FrmDTMFSpecial& special) {
    EXPECT_EQ(special.windowTitle(), "DTMF Special Call");
    EXPECT_EQ(special.Combo1()->currentText(), "ANI");
    EXPECT_EQ(special.Text1()->text(), "000");
    special.Text1()->setFocus();
    special.Text1()->clear();
    QTest::keyClicks(special.Text1(), QStringLiteral("1x2"));
    QTest::mouseClick(special.CommandOK(), Qt::LeftButton);
  });
  QTest::mouseClick(dialog.CommandSpecial(), Qt::LeftButton);
  // "1x2" is filtered to "12" and padded to "120", then the separator * and the own ID 456 are
  // appended.
  EXPECT_EQ(dialog.Text2(5)->text(), "120*456");
  EXPECT_EQ(Data().DTMFCode[5].CodeLen, 0);  // only OK of the DTMF dialog stores
}

TEST_F(DtmfDialogTest, SpecialCallRightAfterLoadingWritesM1AndCancelWritesNothing) {
  Data().Separator = 15;
  FrmDTMF dialog(ctx);
  Show(dialog);
  WhenModal<FrmDTMFSpecial>([](FrmDTMFSpecial& special) {
    SetListIndex(special.Combo1(), 1);
    EXPECT_TRUE(special.Frame1()->isHidden());
    QTest::mouseClick(special.CommandOK(), Qt::LeftButton);
  });
  QTest::mouseClick(dialog.CommandSpecial(), Qt::LeftButton);
  // Right after loading, with no code box focused yet, the target is box 0. With separator 15 and
  // kind index 1 the special call yields "#000".
  EXPECT_EQ(dialog.Text2(0)->text(), "#000");

  dialog.Text2(0)->setText(QStringLiteral("55"));
  WhenModal<FrmDTMFSpecial>([](FrmDTMFSpecial& special) { QTest::mouseClick(special.CommandCancel(), Qt::LeftButton); });
  QTest::mouseClick(dialog.CommandSpecial(), Qt::LeftButton);
  EXPECT_EQ(dialog.Text2(0)->text(), "55");
}

TEST_F(DtmfDialogTest, SpecialCallDoesNotOpenFromTheKillOrStunBox) {
  FrmDTMF dialog(ctx);
  Show(dialog);
  for (int box : {DtmfKillBox, DtmfStunBox}) {
    Focus(dialog.Text2(box));
    bool opened = false;
    WhenModal<FrmDTMFSpecial>(
        [&opened](FrmDTMFSpecial& special) {
          opened = true;
          special.reject();
        },
        5);
    QTest::mouseClick(dialog.CommandSpecial(), Qt::LeftButton);
    // Gives any special dialog time to appear before the test concludes that none opened.
    QTest::qWait(100);
    EXPECT_FALSE(opened) << box;
  }
}

TEST_F(DtmfDialogTest, LoadShowsTheRecordAndCancelKeepsOnlyTheRepairs) {
  // Out-of-range and non-default fields that loading should show or repair.
  Data().GroupCode = 255;
  Data().SideTone = 1;
  Data().ANI = 1;
  SetCode(Data().DTMFCode[15], "12E4F");
  // The expected record after Cancel: GroupCode 255 is repaired to 9 when the dialog loads, and
  // every other field is unchanged.
  const DtmfData repaired = [&] {
    DtmfData d = Data();
    d.GroupCode = 9;
    return d;
  }();
  FrmDTMF dialog(ctx);
  Show(dialog);
  EXPECT_EQ(dialog.windowTitle(), "DTMF");
  EXPECT_EQ(dialog.Combo1(DtmfGroupList)->currentIndex(), 0);
  EXPECT_EQ(dialog.Combo1(DtmfAniList)->currentIndex(), 1);
  EXPECT_TRUE(dialog.Combo1(DtmfPttIdModeList)->isHidden());
  EXPECT_TRUE(dialog.Combo1(DtmfAniList)->isHidden());
  // The memory list starts with no selection.
  EXPECT_EQ(dialog.Combo1(DtmfMemoryList)->currentIndex(), -1);
  EXPECT_TRUE(dialog.Check1()->isChecked());
  EXPECT_EQ(dialog.Text2(15)->text(), "12*4#");
  EXPECT_EQ(dialog.Label1(DtmfStunBox)->text(), ctx.Lang.SectionText("OPTION", "60093"));
  // Every label of the list column ends 100 twips before the lists.
  const int listLeft = dialog.Combo1(DtmfSendTimeList)->x();
  // right() + 1 is the first pixel after the label, so adding the 100-twip gap must land exactly
  // on the lists' left edge.
  EXPECT_EQ(dialog.Label3(DtmfSendTimeList)->geometry().right() + 1 + TwipsToPixels(&dialog, 100), listLeft);
  EXPECT_EQ(dialog.Label3(4)->geometry().right() + 1 + TwipsToPixels(&dialog, 100), listLeft);
  dialog.Text2(0)->setText(QStringLiteral("999"));
  QTest::mouseClick(dialog.CommandCancel(), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  // Cancel drops the typed "999" but keeps the repair that loading made in the record.
  EXPECT_EQ(Data(), repaired);
}

}  // namespace
