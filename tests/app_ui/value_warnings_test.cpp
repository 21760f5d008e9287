// The value checks' messages reach the user: on the context as the program builds it, with the
// program's own message boxes.

#include "app/app_context.h"
#include "app/band_rules.h"
#include "app/freq_forms.h"
#include "app/ui/message_box_notifier.h"
#include "support/program_folders.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Box {
  QString text;
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int boxes = 0;
};

// Runs `action`, answering every message box it opens with OK and noting what the box showed.
Box Answered(const std::function<void()>& action) {
  Box seen;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen.text = box->text();
    seen.title = box->windowTitle();
    seen.icon = box->icon();
    ++seen.boxes;
    box->accept();
  });
  poll.start(10);
  action();
  return seen;
}

TEST(ValueWarningsInTheProgram, ShowTheirBoxesThroughTheProgramsNotifier) {
  QApplication::setApplicationName(QStringLiteral("Taldrin"));
  ProgramFolders folders;
  MessageBoxNotifier notifier;
  AppContext ctx(notifier, folders.Paths());

  // A receive frequency far above every band is pulled to the edge, with the range warning.
  QString corrected;
  const Box range = Answered([&] { corrected = ctx.Bands.CheckRxFreText(QStringLiteral("999"), true, 0, 0); });
  EXPECT_EQ(corrected, "523.00000");
  EXPECT_EQ(range.boxes, 1);
  EXPECT_EQ(range.text, ctx.Lang.GetLangText(2001));
  EXPECT_FALSE(range.text.isEmpty());
  EXPECT_EQ(range.icon, QMessageBox::Warning);
  EXPECT_EQ(range.title, QStringLiteral("Taldrin"));

  // A stored frequency that is no number shows "Not IsNumeric" and gives the first band's edge.
  QString shown;
  const Box notNumeric = Answered([&] { shown = FreDataToShow("01x500000", ctx.Bands); });
  EXPECT_EQ(shown, "108");
  EXPECT_EQ(notNumeric.boxes, 1);
  EXPECT_EQ(notNumeric.text, "Not IsNumeric");
  EXPECT_EQ(notNumeric.icon, QMessageBox::NoIcon);
}

}  // namespace
