/*
 * Checks that HookTextMenu stops right-button presses and context-menu events from reaching a line
 * edit, while typing and left clicks still work. UnhookTextMenu restores normal delivery, and
 * IsTextMenuHooked reports the state. Both calls return 0 here.
 */
#include "app/ui/text_menu_hook.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Counts what reaches the box itself.
class CountingLineEdit : public QLineEdit {
 public:
  int rightPresses = 0;
  int contextMenus = 0;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::RightButton) ++rightPresses;
    // Presses are passed on to the base class, so a left click still moves the cursor.
    QLineEdit::mousePressEvent(e);
  }
  void contextMenuEvent(QContextMenuEvent* e) override {
    ++contextMenus;
    e->accept();
  }
};

TEST(TextMenuHook, SwallowsTheRightButtonAndTheMenuOnly) {
  CountingLineEdit box;
  box.show();
  EXPECT_EQ(HookTextMenu(&box), 0);
  EXPECT_TRUE(IsTextMenuHooked(&box));

  QTest::mouseClick(&box, Qt::RightButton);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), box.mapToGlobal(QPoint(2, 2)));
  QCoreApplication::sendEvent(&box, &menu);
  EXPECT_EQ(box.rightPresses, 0);
  EXPECT_EQ(box.contextMenus, 0);

  QTest::keyClicks(&box, QStringLiteral("145.5"));
  EXPECT_EQ(box.text(), QStringLiteral("145.5"));
  // Clicking at the left edge puts the cursor at position 0, so left clicks still reach the box
  // while it is hooked.
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(1, 1));
  EXPECT_EQ(box.cursorPosition(), 0);

  EXPECT_EQ(UnhookTextMenu(&box), 0);
  EXPECT_FALSE(IsTextMenuHooked(&box));
  QTest::mouseClick(&box, Qt::RightButton);
  QCoreApplication::sendEvent(&box, &menu);
  EXPECT_EQ(box.rightPresses, 1);
  EXPECT_EQ(box.contextMenus, 1);
}

}  // namespace
