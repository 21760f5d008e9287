// While a save waits for the turn another program holds, the window stays live: it repaints and
// its timers run. The other program is a real process.

#include "app/data_files.h"
#include "storage/save_turn.h"
#include "support/child_process.h"
#include "support/data_files_fixture.h"

#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

class CountedPaints : public QWidget {
 public:
  int Paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++Paints; }
};

class SaveWait : public DataFilesFixture {};

TEST_F(SaveWait, TheWindowRepaintsWhileASaveWaitsForAnotherProgramsTurn) {
  const QString data = Path(QStringLiteral("radio.dat"));
  ASSERT_TRUE(SaveDataFileAs(cfg, data, report));

  // The other program takes the turn and keeps it until the pipe `line` is closed here.
  int ready[2];
  int line[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(line), 0);
  const pid_t holder = StartChild(
      [&] {
        ::close(ready[0]);
        ::close(line[1]);
        SaveTurn turn;
        if (!turn.Take(data, nullptr) || !turn.Held()) return 1;
        ::close(ready[1]);
        char c = 0;
        while (::read(line[0], &c, 1) < 0 && errno == EINTR) {
        }
        return 0;
      },
      60);
  ::close(ready[1]);
  ::close(line[0]);
  char c = 0;
  while (::read(ready[0], &c, 1) < 0 && errno == EINTR) {
  }
  ::close(ready[0]);

  CountedPaints window;
  window.resize(200, 100);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, &window, [&] {
    ++ticks;
    window.update();
  });
  timer.start(10);
  const int paintsBefore = window.Paints;

  EXPECT_FALSE(SaveDataFileAs(cfg, data, report));
  const int ticksDuring = ticks;
  const int paintsDuring = window.Paints - paintsBefore;
  timer.stop();
  EXPECT_EQ(notifier.Texts(), QStringList{QStringLiteral("file error.")});
  // The wait lasts seconds and the timer asks every 10 ms: a window that answers at all in it
  // answers many times.
  EXPECT_GE(ticksDuring, 5);
  EXPECT_GE(paintsDuring, 5);

  ::close(line[1]);
  EXPECT_EQ(WaitForChild(holder).ExitCode, 0);
}

}  // namespace
