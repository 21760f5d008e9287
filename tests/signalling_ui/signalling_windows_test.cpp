// What the 2-Tone and 5-Tone windows show, in both languages: OK and Cancel reached with Alt and
// their letter, the 5-Tone call list opening at its first row, and texts and titles shown whole.

#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/window_size.h"
#include "signalling/ui/Frm2Tone.h"
#include "signalling/ui/Frm5Tone.h"
#include "signalling/ui/Frm5ToneDefTS.h"
#include "signalling/ui/FrmSpecial.h"
#include "support/five_tone_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using M = FiveToneModel;

// Every access key a window offers, with the control's text, for a check on clashes.
QStringList AccessKeyCaptions(const QWidget& window, QKeySequence key) {
  QStringList captions;
  auto add = [&](const QString& text) {
    if (QKeySequence::mnemonic(text) == key) captions << text;
  };
  for (const auto* button : window.findChildren<QAbstractButton*>()) add(button->text());
  for (const auto* label : window.findChildren<QLabel*>()) add(label->text());
  for (const auto* box : window.findChildren<QGroupBox*>()) add(box->title());
  for (const auto* tabs : window.findChildren<QTabWidget*>()) {
    for (int i = 0; i < tabs->count(); ++i) add(tabs->tabText(i));
  }
  return captions;
}

class SignallingWindowsTest : public FiveToneFixture, public ::testing::WithParamInterface<int> {
 protected:
  SignallingWindowsTest() { ctx.Lang.SetLanguage(GetParam()); }
  static void Show(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // OK and Cancel answer Alt+O and Alt+C, and nothing else in the window does. (The keys
  // themselves are pressed in the e2e run under a real display.)
  static void ExpectOKCancelKeys(const QDialog& dialog, QPushButton* ok, QPushButton* cancel) {
    const QKeySequence altO(Qt::ALT | Qt::Key_O);
    const QKeySequence altC(Qt::ALT | Qt::Key_C);
    EXPECT_EQ(QKeySequence::mnemonic(ok->text()), altO) << ok->text().toStdString();
    EXPECT_EQ(QKeySequence::mnemonic(cancel->text()), altC) << cancel->text().toStdString();
    EXPECT_EQ(AccessKeyCaptions(dialog, altO), QStringList{ok->text()});
    EXPECT_EQ(AccessKeyCaptions(dialog, altC), QStringList{cancel->text()});
  }
};

TEST(AccessKeyCaption, LikeTheLanguageFilesWriteThem) {
  EXPECT_EQ(WithAccessKey("OK", QLatin1Char('O')), "&OK");
  EXPECT_EQ(WithAccessKey("Cancel", QLatin1Char('C')), "&Cancel");
  EXPECT_EQ(WithAccessKey("Block", QLatin1Char('C')), "Blo&ck");
  EXPECT_EQ(WithAccessKey(QString::fromUtf8("确定"), QLatin1Char('O')), QString::fromUtf8("确定(&O)"));
  EXPECT_EQ(WithAccessKey("&Yes", QLatin1Char('O')), "&Yes");         // its own key stays
  EXPECT_EQ(WithAccessKey("A && B", QLatin1Char('C')), "A && B(&C)");  // "&&" is no key
  EXPECT_EQ(WithAccessKey("", QLatin1Char('O')), "");                  // a missing text stays empty
}

TEST_P(SignallingWindowsTest, TwoToneOKAndCancelHaveAccessKeys) {
  Frm2Tone dialog(ctx, nullptr);
  ExpectOKCancelKeys(dialog, dialog.CommandOK(), dialog.CommandCancel());
}

TEST_P(SignallingWindowsTest, FiveToneOKAndCancelHaveAccessKeys) {
  Frm5Tone dialog(ctx, nullptr);
  ExpectOKCancelKeys(dialog, dialog.CommandOK(), dialog.CommandCancel());
}

TEST_P(SignallingWindowsTest, SpecialCallOKAndCancelHaveAccessKeys) {
  Frm5Tone owner(ctx, nullptr);
  FrmSpecial special(owner.Model(), FiveToneSpecialTarget::CallList, 1, &owner);
  ExpectOKCancelKeys(special, special.CommandOK(), special.CommandCancel());
}

// The call list opens at its first row, which is current: Special Call offers entry 0, and the
// call it makes shows in the rows the user sees.
TEST_P(SignallingWindowsTest, FiveToneCallListOpensAtItsFirstRow) {
  Frm5Tone dialog(ctx, nullptr);
  Show(dialog);
  dialog.Pages()->setCurrentIndex(1);
  QApplication::processEvents();
  DialogGrid* grid = dialog.Grid();
  EXPECT_EQ(grid->currentRow(), 0);
  EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
  bool offered = false;
  auto* timer = new QTimer(&dialog);
  QObject::connect(timer, &QTimer::timeout, [timer, &offered] {
    if (auto* special = qobject_cast<FrmSpecial*>(QApplication::activeModalWidget())) {
      timer->stop();
      offered = special->Combo1(FrmSpecial::RowCombo)->currentText() == "0";
      SetListIndex(special->Combo1(FrmSpecial::KindCombo), FiveToneSpecialModel::PttId);
      special->CommandOK()->click();
    }
  });
  timer->start(20);
  dialog.Command(1)->click();
  timer->stop();
  EXPECT_TRUE(offered);
  EXPECT_EQ(grid->item(0, M::ColKind)->text(), "PTTID");
  EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualItemRect(grid->item(0, M::ColKind))));
}

// Every column of the call list shows its heading and the longest texts it can hold whole, and
// the whole row shows without scrolling sideways.
TEST_P(SignallingWindowsTest, FiveToneCallListShowsItsTextsWhole) {
  SetSelfId("12345");
  const QByteArray message = "E1E2345E" + QByteArray(32, '5').replace("55", "57");  // 16 times "W"
  const QByteArray digits(40, 'D');
  SetEntry(1, message.constData());
  SetEntry(2, "12345C12345");  // ANI
  SetEntry(3, "E612345");      // PTT ID
  SetEntry(4, digits.constData());
  Working().CallList[3].Name.SetAscii("WWWWWWW");
  Working().CallList[3].Standard = 10;  // EURO SIGNAL
  Frm5Tone dialog(ctx, nullptr);
  Show(dialog);
  dialog.Pages()->setCurrentIndex(1);
  QApplication::processEvents();
  DialogGrid* grid = dialog.Grid();
  EXPECT_EQ(grid->item(0, M::ColKind)->text(), Option(60073));
  for (int col = 0; col < M::Columns; ++col) {
    SCOPED_TRACE(col);
    EXPECT_GE(grid->columnWidth(col), static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(col));
    EXPECT_GE(grid->columnWidth(col), grid->horizontalHeader()->sectionSizeHint(col));
  }
  EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
}

TEST_P(SignallingWindowsTest, UserStandardAndSpecialCallShowTheirTitlesWhole) {
  Frm5Tone owner(ctx, nullptr);
  Frm5ToneDefTS standard(ctx, &owner);
  FrmSpecial special(owner.Model(), FiveToneSpecialTarget::CallList, 1, &owner);
  for (QDialog* dialog : std::initializer_list<QDialog*>{&standard, &special}) {
    SCOPED_TRACE(dialog->objectName().toStdString());
    Show(*dialog);
    EXPECT_GE(dialog->width(), TitleWidth(dialog));
  }
  EXPECT_EQ(standard.minimumSize(), standard.maximumSize());  // a fixed dialog frame
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SignallingWindowsTest, ::testing::Values(LangTexts::English, LangTexts::Chinese),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == LangTexts::English ? "English" : "Chinese");
                         });

}  // namespace
