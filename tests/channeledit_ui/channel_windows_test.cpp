// The channel dialog and the batch editor offscreen: opened from the main window as a user opens
// them, edited, stored, and the grid redrawn.

#include "app/app_context.h"
#include "app/channel_tables.h"
#include "app/start_templates.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/message_box_notifier.h"
#include "channeledit/ui/FrmCHBatch.h"
#include "channeledit/ui/FrmCHEdit.h"
#include "app/file_dialogs.h"
#include "mainwindow/grid_formats.h"
#include "mainwindow/ui/frmMain.h"
#include "program_commands.h"
#include "mainwindow/ui/main_grids.h"
#include "support/counting_redraw.h"
#include "support/normal_channels.h"
#include "support/test_context.h"
#include "support/when_modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

class NoDialogs : public FileDialogs {
 public:
  std::optional<QString> OpenFileName(const FileBox&) override { return std::nullopt; }
  std::optional<QString> SaveFileName(const QString&, const FileBox&) override { return std::nullopt; }
};

// Notes the text of the message box that comes up next and answers it with OK.
void AnswerNextBox(QString& shown) {
  WhenModal<QWidget>([&shown](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    ASSERT_NE(box, nullptr);
    shown = box->text();
    box->accept();
  });
}

template <class T>
T* Child(QWidget* window, const char* name) {
  T* child = window->findChild<T*>(QLatin1String(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

void Prepare(AppContext& ctx) {
  InitData(ctx.Config, ctx.Bands, StartTemplates{});
  SetChannelNumbers(ctx.Config, {1, 2, 3});
}

class ChannelWindows : public ::testing::Test, public TestContext {
 public:
  ChannelWindows() { Prepare(ctx); }
  NoDialogs dialogs;
};

TEST_F(ChannelWindows, GridColumnOpensTheDialogAndOkRedrawsTheRow) {
  frmMain w(ctx, nullptr, &dialogs);
  BindProgramCommands(w, ctx);
  w.show();
  QTableWidget* grid = w.Grids()->MSFlexGrid1[0];
  grid->setCurrentCell(2 - 1, DialogColumn - 1);
  bool seen = false;
  WhenModal<QWidget>([&](QWidget& dialog) {
    ASSERT_NE(qobject_cast<FrmCHEdit*>(&dialog), nullptr);
    seen = true;
    auto* dlg = static_cast<FrmCHEdit*>(&dialog);
    EXPECT_EQ(dlg->Text1[0]->text(), "145.00000");
    QApplication::setActiveWindow(dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
    dlg->Text1[2]->setFocus();
    // "\" is refused; each accepted key moves on to the next box.
    for (const char* key : {"Q", "\\", "7"}) {
      QWidget* focused = QApplication::focusWidget();
      ASSERT_NE(focused, nullptr) << key;
      QTest::keyClicks(focused, key);
    }
    EXPECT_EQ(dlg->Text1[2]->text(), "Q");
    EXPECT_EQ(dlg->Text1[3]->text(), "7");
    SetListIndex(dlg->Combo1[2], 3);
    QTest::mouseClick(dlg->CommandOK, Qt::LeftButton);
  });
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_TRUE(seen);
  EXPECT_EQ(ctx.Config.NormalChannels[1].CHName.Raw(), QByteArray("Q7     "));
  EXPECT_EQ(ctx.Config.NormalChannels[1].Power, 3);
  EXPECT_EQ(grid->item(1, 2)->text(), "Q7");
  EXPECT_EQ(grid->item(1, 6)->text(), ctx.Lang.GetLangText(1205));
  EXPECT_TRUE(notifier.shown.empty());
}

TEST_F(ChannelWindows, ReceiveBoxFiltersPasteAndRefusesMiddleClick) {
  ctx.Config.EditChannelNo = 7;
  FrmCHEdit dlg(ctx, nullptr);
  dlg.show();
  QLineEdit* rx = dlg.Text1[0];
  EXPECT_FALSE(dlg.Combo1[0]->isEnabled());
  QApplication::clipboard()->setText("1a4,6.x5");
  rx->setFocus();
  QTest::keyClick(rx, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(rx->text(), "146.5");
  EXPECT_TRUE(dlg.Combo1[0]->isEnabled());
  EXPECT_TRUE(dlg.Combo1[15]->isEnabled());  // AM may be chosen at 146.5 MHz
  QApplication::clipboard()->setText("9", QClipboard::Selection);
  QTest::mouseClick(rx, Qt::MiddleButton);
  EXPECT_EQ(rx->text(), "146.5");
  rx->clear();
  EXPECT_FALSE(dlg.Combo1[0]->isEnabled());
  EXPECT_EQ(rx->contextMenuPolicy(), Qt::PreventContextMenu);
}

TEST_F(ChannelWindows, SignallingShowsItsCodeListAndTheSquelchOfferFollows) {
  ctx.Config.EditChannelNo = 1;
  FrmCHEdit dlg(ctx, nullptr);
  dlg.show();
  EXPECT_EQ(dlg.Combo1[9]->count(), 1);
  SetListIndex(dlg.Combo1[4], 1);  // DTMF
  EXPECT_TRUE(dlg.Combo4[0]->isVisible());
  EXPECT_FALSE(dlg.Combo4[1]->isVisible());
  EXPECT_EQ(dlg.Combo1[9]->count(), 2);
  SetListIndex(dlg.Combo1[5], 2);  // decode DCS
  EXPECT_TRUE(dlg.Combo3[2]->isVisible());
  EXPECT_TRUE(dlg.Check2[0]->isVisible());
  EXPECT_EQ(dlg.Combo1[9]->count(), 5);
  SetCheck(dlg.Check4[1], true);
  SetCheck(dlg.Check4[0], true);
  EXPECT_FALSE(dlg.Check4[1]->isChecked());
}

// The context as the program builds it: messages are real message boxes.
TEST(ChannelWindowsProgram, ChannelIdErrorIsShownAndTheDialogStaysOpen) {
  ProgramFolders folders;
  MessageBoxNotifier notifier;
  AppContext ctx(notifier, folders.Paths());
  Prepare(ctx);
  ctx.Config.EditChannelNo = 0;
  FrmCHEdit dlg(ctx, nullptr);
  notifier.SetParent(&dlg);
  dlg.show();
  dlg.Text1[0]->setText("145");
  QString shown;
  AnswerNextBox(shown);
  QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
  EXPECT_EQ(shown, "Channel ID Error!");
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(ctx.Config.RadioData.NormalCHCount, 3);
}

// A typo in the receive box, with the warnings the program wires: the not-a-number box, the
// dialog stays open on the receive box, and the channel and its name are kept.
TEST(ChannelWindowsProgram, ReceiveTypoIsShownAndTheChannelKept) {
  ProgramFolders folders;
  MessageBoxNotifier notifier;
  AppContext ctx(notifier, folders.Paths());
  Prepare(ctx);
  ctx.Config.NormalChannels[1].CHName.SetAscii("KEEP");
  const auto before = ctx.Config.NormalChannels;
  ctx.Config.EditChannelNo = 2;
  FrmCHEdit dlg(ctx, nullptr);
  notifier.SetParent(&dlg);
  dlg.show();
  QApplication::setActiveWindow(&dlg);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  dlg.Text1[0]->setFocus();
  dlg.Text1[0]->selectAll();
  QTest::keyClicks(dlg.Text1[0], "145..5");
  ASSERT_EQ(dlg.Text1[0]->text(), "145..5");
  QString shown;
  AnswerNextBox(shown);
  QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
  EXPECT_EQ(shown, "Not IsNumeric");
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), 0);
  EXPECT_EQ(ctx.Config.RadioData.NormalCHCount, 3);
  EXPECT_EQ(ctx.Config.NormalChannels, before);
  EXPECT_EQ(dlg.Text1[0]->text(), "145..5");
}

// The batch editor's labels end a fixed gap before their controls and its option buttons show
// their captions whole, side by side without touching, in both languages (the Chinese captions
// are wider than the English ones).
TEST_F(ChannelWindows, BatchCaptionsKeepTheirGapsInBothLanguages) {
  for (int language : {LangTexts::English, LangTexts::Chinese}) {
    SCOPED_TRACE(language);
    ctx.Lang.SetLanguage(language);
    DefaultBatchFun(ctx.BatchFunFlags);
    FrmCHBatch dlg(ctx, nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const int gap = TwipsToPixels(&dlg, 100);
    const std::pair<const char*, QWidget*> labelled[] = {
        {"Label4_0", dlg.Text2[RxStartBox]}, {"Label4_1", dlg.Text2[RxStepBox]},   {"Label4_2", dlg.Text2[TxStepBox]},
        {"Label4_3", dlg.Combo1[DecodeToneList]}, {"Label4_4", dlg.Text2[DecodeIntervalBox]},
        {"Label4_5", dlg.Combo1[EncodeToneList]}, {"Label4_6", dlg.Text2[EncodeIntervalBox]},
        {"Label4_7", dlg.Text2[IdStepBox]}};
    for (const auto& [name, control] : labelled) {
      auto* label = Child<QLabel>(&dlg, name);
      ASSERT_NE(label, nullptr);
      SCOPED_TRACE(name);
      EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
      EXPECT_EQ(label->geometry().right() + 1 + gap, control->x());
      EXPECT_GE(label->x(), 0);
    }
    QRadioButton* add = dlg.Options.at(4)[0];
    QRadioButton* subtract = dlg.Options.at(4)[1];
    for (QRadioButton* option : {add, subtract}) EXPECT_GE(option->width(), option->sizeHint().width());
    EXPECT_LE(dlg.Text2[OffsetBox]->geometry().right() + gap, add->x());
    EXPECT_LE(add->geometry().right() + gap, subtract->x());
  }
}

TEST_F(ChannelWindows, BatchPagesAndInterlocks) {
  DefaultBatchFun(ctx.BatchFunFlags);  // a first start
  CountingRedraw redraw;
  FrmCHBatch dlg(ctx, &redraw);
  dlg.show();
  EXPECT_TRUE(dlg.Frame1->isVisible());
  EXPECT_FALSE(dlg.Frame2->isVisible());
  EXPECT_EQ(dlg.Text1[0]->text(), "1");
  EXPECT_EQ(dlg.Text1[1]->text(), "758");
  EXPECT_FALSE(dlg.Text1[0]->isEnabled());
  EXPECT_FALSE(dlg.Check4->isChecked());
  EXPECT_EQ(dlg.Text2[RxStartBox]->text(), "108.00000");
  EXPECT_EQ(dlg.Text2[TxStartBox]->text(), "136.00000");
  EXPECT_TRUE(dlg.Text2[NameBox]->isVisible());

  // The item page: unticking the name hides its controls, ticking again shows what was typed.
  dlg.Text2[NameBox]->setText("ABC");
  QTest::mouseClick(dlg.CommandFun, Qt::LeftButton);
  EXPECT_TRUE(dlg.Frame2->isVisible());
  EXPECT_EQ(dlg.CommandFun->text(), ctx.Lang.GetLangText(4006));
  // On the box itself: a check box takes clicks on its indicator and caption only.
  QTest::mouseClick(dlg.Check2[4], Qt::LeftButton, {}, QPoint(6, dlg.Check2[4]->height() / 2));
  EXPECT_EQ(ctx.BatchFunFlags[4], 0);
  QTest::mouseClick(dlg.CommandFun, Qt::LeftButton);
  EXPECT_FALSE(dlg.Text2[NameBox]->isVisible());
  QTest::mouseClick(dlg.CommandFun, Qt::LeftButton);
  QTest::mouseClick(dlg.CommandSelNone, Qt::LeftButton);
  QTest::mouseClick(dlg.CommandSelAll, Qt::LeftButton);
  EXPECT_EQ(ctx.BatchFunFlags[19], 1);
  EXPECT_EQ(ctx.BatchFunFlags[20], 0);
  QTest::mouseClick(dlg.CommandFun, Qt::LeftButton);
  EXPECT_EQ(dlg.Text2[NameBox]->text(), "ABC");

  // Range boxes follow their option and correct every keystroke.
  SetCheck(dlg.Option1[1], true);
  EXPECT_TRUE(dlg.Text1[0]->isEnabled());
  dlg.Text1[0]->setFocus();
  dlg.Text1[0]->selectAll();
  QTest::keyClicks(dlg.Text1[0], "999");
  EXPECT_EQ(dlg.Text1[0]->text(), "758");

  // Encode same as decode disables the encode random box; unticking it keeps the series off
  // while random is ticked.
  EXPECT_FALSE(dlg.Check3[1]->isEnabled());
  SetCheck(dlg.Check3[2], false);
  EXPECT_TRUE(dlg.Check3[1]->isEnabled());
  EXPECT_TRUE(dlg.Combo1[EncodeToneList]->isEnabled());
  SetCheck(dlg.Check3[1], true);
  EXPECT_FALSE(dlg.Combo1[EncodeToneList]->isEnabled());

  // PTT ID and AM exclude each other.
  SetListIndex(dlg.Combo1[PttIdList], 2);
  SetListIndex(dlg.Combo1[ModulationList], 1);
  EXPECT_EQ(dlg.Combo1[PttIdList]->currentIndex(), 0);
  SetListIndex(dlg.Combo1[PttIdList], 1);
  EXPECT_EQ(dlg.Combo1[ModulationList]->currentIndex(), 0);

  // The transmit start frequency enables its own boxes only.
  EXPECT_FALSE(dlg.Text2[OffsetBox]->isEnabled());
  SetCheck(dlg.Options.at(3)[2], true);
  EXPECT_TRUE(dlg.Text2[TxStartBox]->isEnabled());
  EXPECT_FALSE(dlg.Text2[OffsetBox]->isEnabled());
}

TEST_F(ChannelWindows, BatchApplyRedrawsTheGridOnce) {
  ctx.BatchFunFlags.fill(0);
  ctx.BatchFunFlags[7] = 1;  // power only
  CountingRedraw redraw;
  FrmCHBatch dlg(ctx, &redraw);
  dlg.show();
  SetListIndex(dlg.Combo1[PowerList], 2);
  QTest::mouseClick(dlg.CommandApply, Qt::LeftButton);
  EXPECT_EQ(redraw.lists, 1);
  EXPECT_EQ(redraw.rows, 0);
  EXPECT_TRUE(dlg.isVisible());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ctx.Config.NormalChannels[i].Power, 2) << i;
}

TEST_F(ChannelWindows, BatchMenuItemAppliesToTheGrid) {
  frmMain w(ctx, nullptr, &dialogs);
  BindProgramCommands(w, ctx);
  w.show();
  ctx.BatchFunFlags.fill(0);
  ctx.BatchFunFlags[0] = 1;
  WhenModal<QWidget>([&](QWidget& dialog) {
    auto* dlg = qobject_cast<FrmCHBatch*>(&dialog);
    ASSERT_NE(dlg, nullptr);
    SetCheck(dlg->Option1[1], true);
    dlg->Text1[0]->setText("5");
    dlg->Text1[1]->setText("6");
    dlg->Text2[RxStartBox]->setText("150.0037");
    QTest::mouseClick(dlg->CommandApply, Qt::LeftButton);
    EXPECT_EQ(dlg->Text2[RxStartBox]->text(), "150.00250");
    QTest::mouseClick(dlg->CommandClose, Qt::LeftButton);
  });
  w.Action("MnuCHBatch")->trigger();
  QTableWidget* grid = w.Grids()->MSFlexGrid1[0];
  EXPECT_EQ(grid->item(4, 0)->text(), "150.00250");
  EXPECT_EQ(grid->item(5, 0)->text(), "150.00250");
  EXPECT_EQ(ctx.Config.RadioData.NormalCHCount, 5);
}

}  // namespace
