// The main window's layout rules and its stored placement, in twips.

#include "mainwindow/window_layout.h"
#include "mainwindow/window_placement.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A frame with a 600-twip toolbar and a 400-twip status bar, both visible unless a test turns them
// off.
LayoutFrame Frame(int outer, int clientWidth, int clientHeight) {
  LayoutFrame f;
  f.OuterWidth = outer;
  f.ClientWidth = clientWidth;
  f.ClientHeight = clientHeight;
  f.ToolBarHeight = 600;
  f.StatusBarHeight = 400;
  return f;
}

TEST(WindowLayout, ColumnsGiveUpTheirSpareWidthToFit) {
  struct Case {
    const char* what;
    std::vector<int> widths, needs;
    int available;
    std::vector<int> expected;
  };
  // Columns give up only their spare width, width minus need, in proportion to it. Fitting 240
  // into 213 takes 27 from spares of 50, 40 and 0, so 15 and 12, giving 85, 68, 60. A need above
  // its width counts as no spare.
  const Case cases[] = {
      {"room enough: own widths", {100, 80, 60}, {50, 40, 60}, 300, {100, 80, 60}},
      {"exactly fitting", {100, 80, 60}, {50, 40, 60}, 240, {100, 80, 60}},
      {"by spare width", {100, 80, 60}, {50, 40, 60}, 213, {85, 68, 60}},
      {"all spare given, then scrolling", {100, 80, 60}, {50, 40, 60}, 100, {50, 40, 60}},
      {"a column without a need never narrows", {100, 80}, {50}, 150, {70, 80}},
      {"a need above the width", {100, 80}, {120, 40}, 150, {100, 50}},
  };
  for (const Case& c : cases) EXPECT_EQ(FitColumnWidths(c.widths, c.needs, c.available), c.expected) << c.what;
}

TEST(WindowLayout, ColumnsTakeARestTooNarrowForAFiller) {
  struct Case {
    const char* what;
    std::vector<int> widths;
    int available;
    std::vector<int> expected;
  };
  // With a filler minimum of 50, a rest under 50 is spread by width: 20 over widths 100, 0, 60, 40
  // gives 10, 0, 6, 4. For 302 each column earns less than one, so the 2 left over go one each to
  // the first columns.
  const Case cases[] = {
      {"a stub's width spread by width", {100, 0, 60, 40}, 220, {110, 0, 66, 44}},
      {"the rounding's pixels from the first column", {100, 100, 100}, 302, {101, 101, 100}},
      {"a rest as wide as a column stays for the filler", {100, 60}, 210, {100, 60}},
      {"exactly filled", {100, 60}, 160, {100, 60}},
      {"too narrow: nothing grows", {100, 60}, 150, {100, 60}},
      {"no columns", {0, 0}, 20, {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(FillColumnWidths(c.widths, c.available, 50), c.expected) << c.what;
}

TEST(WindowLayout, SplitterHeldWithinItsLimits) {
  struct Case {
    double x;
    int outer;
    int expected;
  };
  // The splitter keeps 30 twips from either edge, 30 to 16830 of 16860, and is rounded to the
  // nearest twip inside.
  const Case cases[] = {
      {2400, 16860, 2400}, {0, 16860, 30}, {-500, 16860, 30},   {29.4, 16860, 30},
      {16860, 16860, 16830}, {20000, 16860, 16830}, {16830, 16860, 16830}, {1234.6, 16860, 1235},
  };
  for (const Case& c : cases) EXPECT_EQ(ClampSplitter(c.x, c.outer), c.expected) << c.x;
}

TEST(WindowLayout, TreeSplitterAndGridsFollowTheBars) {
  const LayoutFrame both = Frame(16860, 16740, 9900);
  // The tree runs from below the 600-twip toolbar to above the status bar, 9900 - 400 - 600 = 8900
  // high; the grids start 30 right of the splitter, at 2430, and are 30 shorter.
  MainLayout l = ComputeLayout(2400, both);
  EXPECT_EQ(l.Splitter, 2400);
  EXPECT_EQ(l.Tree, (TwipRect{0, 600, 2400, 9900 - 400 - 600}));
  EXPECT_EQ(l.SplitterImage, (TwipRect{2400, 600, 150, 8900}));
  EXPECT_EQ(l.Grids, (TwipRect{2430, 600, 16740 - 2430, 8900 - 30}));

  LayoutFrame noToolBar = both;
  noToolBar.ToolBarVisible = false;
  l = ComputeLayout(2400, noToolBar);
  EXPECT_EQ(l.Tree, (TwipRect{0, 0, 2400, 9500}));
  EXPECT_EQ(l.Grids.Top, 0);
  EXPECT_EQ(l.Grids.Height, 9470);

  LayoutFrame noStatusBar = both;
  noStatusBar.StatusBarVisible = false;
  l = ComputeLayout(2400, noStatusBar);
  EXPECT_EQ(l.Tree, (TwipRect{0, 600, 2400, 9300}));
  EXPECT_EQ(l.Grids.Height, 9270);  // 30 twips above the bottom edge

  LayoutFrame neither = noToolBar;
  neither.StatusBarVisible = false;
  l = ComputeLayout(2400, neither);
  EXPECT_EQ(l.Tree, (TwipRect{0, 0, 2400, 9900}));
}

TEST(WindowLayout, NarrowWindowsLeaveTheGridsTheirOwnMinimum) {
  // The grids' rectangle may be narrower than a grid's minimum, or even negative; the grids
  // raise it themselves and reach past the right edge.
  const MainLayout l = ComputeLayout(2400, Frame(3000, 2880, 300));
  EXPECT_EQ(l.Grids.Width, 2880 - 2430);
  // The bars alone need 1000 of the 300 twips, so the tree's height comes out negative.
  EXPECT_EQ(l.Tree.Height, -700);
  // The splitter at 2990 is held to 3000 - 30 = 2970, so the grids start at 3000, past the client
  // width of 2880.
  EXPECT_EQ(ComputeLayout(2990, Frame(3000, 2880, 9900)).Grids.Width, 2880 - 3000);
}

// The drag is added to the start and held between 30 and half the outer width: 2400 - 2369 = 31
// stays, and 2400 + 6030 = 8430 is already the middle of 16860.
TEST(WindowLayout, DragBarStopsAtTheLimitAndTheMiddle) {
  EXPECT_EQ(SplitterDragBar(2400, 30, 16860), 2430);
  EXPECT_EQ(SplitterDragBar(2400, -2390, 16860), 30);
  EXPECT_EQ(SplitterDragBar(2400, -2370, 16860), 30);
  EXPECT_EQ(SplitterDragBar(2400, -2369, 16860), 31);
  EXPECT_EQ(SplitterDragBar(2400, 9000, 16860), 8430);
  EXPECT_EQ(SplitterDragBar(2400, 6030, 16860), 8430);
}

TEST(WindowLayout, WindowSnapsToItsNarrowestWidthAndTwipsFollowTheDpi) {
  EXPECT_EQ(SnappedWindowWidth(2999), 3000);
  EXPECT_EQ(SnappedWindowWidth(0), 3000);
  EXPECT_EQ(SnappedWindowWidth(3000), 3000);
  EXPECT_EQ(SnappedWindowWidth(16860), 16860);

  // Twips per pixel are 1440 over the dpi: 15 at 96, so 16860 / 15 = 1124 pixels and 709 * 15 =
  // 10635 twips; 10 at 144.
  const TwipsScale at96(96);
  EXPECT_EQ(at96.ToPixels(16860), 1124);
  EXPECT_EQ(at96.ToTwips(709), 10635);
  const TwipsScale at144(144);
  EXPECT_EQ(at144.ToPixels(1440), 144);
  EXPECT_EQ(at144.ToTwips(15), 150);
  EXPECT_EQ(TwipsScale(0).TwipsPerPixel(), 15.0);
}

class WindowPlacementTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // Each test stores into an INI file of its own in a fresh temporary folder.
  QSettings store{dir.filePath("placement.ini"), QSettings::IniFormat};
  const TwipRect screen{0, 0, 19200, 12000};
};

TEST_F(WindowPlacementTest, FirstRunCoversTheScreen) {
  EXPECT_EQ(ReadWindowPlacement(store, screen), screen);
}

TEST_F(WindowPlacementTest, StoredAsDecimalTwipsAndReadBack) {
  StoreWindowPlacement(store, {150, 300, 16860, 10635});
  EXPECT_EQ(store.value("Settings/MainLeft").toString(), "150");
  EXPECT_EQ(store.value("Settings/MainHeight").toString(), "10635");
  EXPECT_EQ(ReadWindowPlacement(store, screen), (TwipRect{150, 300, 16860, 10635}));
}

TEST_F(WindowPlacementTest, KeysThatAreNoNumbersTakeTheirDefault) {
  store.setValue("Settings/MainLeft", "abc");
  store.setValue("Settings/MainTop", " 45 ");
  store.setValue("Settings/MainWidth", "1e99");
  store.setValue("Settings/MainHeight", "7000.5");
  // "abc" and "1e99" give their defaults, 0 and the screen's width 19200, while " 45 " is read
  // despite its spaces and "7000.5" keeps its whole part.
  EXPECT_EQ(ReadWindowPlacement(store, screen), (TwipRect{0, 45, 19200, 7000}));
}

TEST_F(WindowPlacementTest, PlacementOffEveryScreenMovesToThePrimary) {
  const std::vector<TwipRect> screens = {screen, {19200, 0, 19200, 12000}};
  struct Case {
    TwipRect stored;
    bool kept;
  };
  const Case cases[] = {
      {{150, 300, 16860, 10635}, true},
      {{25000, 300, 16860, 10635}, true},       // on the second screen
      {{40000, 300, 16860, 10635}, false},      // right of both screens
      {{-16000, 300, 16860, 10635}, false},     // only a sliver left on screen
      {{100, -3000, 16860, 10635}, false},      // caption above the screen
      {{100, 13000, 16860, 10635}, false},      // below it
      {{100, 100, 0, 10635}, false},            // no size
      {{-15, -15, 19230, 12030}, false},        // a maximised window's frame lies just outside
  };
  for (const Case& c : cases) {
    // A stored rectangle comes back unchanged or gives way to the whole primary screen, never a
    // blend of the two.
    EXPECT_EQ(PlacementOnScreens(c.stored, screens, screen), c.kept ? c.stored : screen)
        << c.stored.Left << "," << c.stored.Top;
  }
}

// Saved at exit, restored at the next start on the screen there is now. The screen is 1280 x 900
// pixels (19200 x 13500 twips) with a panel of 25 pixels at the bottom: the available area is
// 19200 x 13125. A second screen of 1024 x 768 lies to the right.
TEST_F(WindowPlacementTest, RestoredAsSavedAndKeptInsideTheAvailableArea) {
  // 25 pixels of panel at 15 twips per pixel are 375 twips: 13500 - 375 = 13125.
  const TwipRect area{0, 0, 19200, 13125};
  const TwipRect second{19200, 0, 15360, 11520};
  const std::vector<TwipRect> areas = {area, second};
  struct Case {
    const char* what;
    TwipRect saved;  // what the previous run stored; Width 0: nothing stored
    TwipRect restored;
  };
  // Past the right edge, 6000 + 16860 = 22860 exceeds 19200, so Left becomes 19200 - 16860 = 2340;
  // below the panel, Top becomes 13125 - 10635 = 2490.
  const Case cases[] = {
      {"first start covers the available area", {0, 0, 0, 0}, area},
      {"a window that fits comes back as it was", {150, 300, 16860, 10635}, {150, 300, 16860, 10635}},
      {"saved covering the area: the same again", area, area},
      {"saved on a larger screen: as large as the area", {0, 0, 28800, 18000}, area},
      {"larger and moved: shrunk and moved in", {3000, 1500, 24000, 15000}, area},
      {"taller than the area only", {600, 0, 15000, 14000}, {600, 0, 15000, 13125}},
      {"partly past the right edge: moved left", {6000, 300, 16860, 10635}, {2340, 300, 16860, 10635}},
      {"partly below the panel: moved up", {150, 4000, 16860, 10635}, {150, 2490, 16860, 10635}},
      {"on the second screen: stays there", {20000, 300, 12000, 9000}, {20000, 300, 12000, 9000}},
      {"on the second screen but larger than it", {19200, 0, 19200, 13500}, second},
      {"off every screen: the primary area", {90000, 300, 16860, 10635}, area},
      {"narrower than the narrowest window", {150, 300, 1000, 5000}, {150, 300, MinimumWindowWidth, 5000}},
  };
  for (const Case& c : cases) {
    QTemporaryDir runDir;
    QSettings runStore(runDir.filePath("placement.ini"), QSettings::IniFormat);
    if (c.saved.Width != 0) StoreWindowPlacement(runStore, c.saved);
    // Reading falls back to the area when nothing is stored; PlacementInArea then fits the result
    // to the areas.
    const TwipRect restored = PlacementInArea(ReadWindowPlacement(runStore, area), areas, area);
    EXPECT_EQ(restored, c.restored) << c.what << ": " << restored.Left << "," << restored.Top << " "
                                    << restored.Width << "x" << restored.Height;
    // Stored again unchanged, it comes back the same: the window does not creep from run to run.
    StoreWindowPlacement(runStore, restored);
    EXPECT_EQ(PlacementInArea(ReadWindowPlacement(runStore, area), areas, area), restored) << c.what;
  }
}

}  // namespace
