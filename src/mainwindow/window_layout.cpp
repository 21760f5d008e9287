/*
 * Derives the twip rectangles of tree, splitter image and grids from a wanted splitter position
 * and the frame measures, and adjusts grid column widths to the space they get. ComputeLayout
 * clamps once through ClampSplitter and builds every rectangle from that one value; none of the
 * functions keeps state.
 */
#include "mainwindow/window_layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

int ClampSplitter(double x, int outerWidth) {
  // The lower bound is applied first, so when outerWidth is under two SplitLimits the upper one
  // wins; x 2400.6 in a width of 16860 gives 2401.
  if (!(x >= SplitLimit)) x = SplitLimit;  // NaN too
  if (x > outerWidth - SplitLimit) x = outerWidth - SplitLimit;
  return static_cast<int>(std::lround(x));
}

MainLayout ComputeLayout(double x, const LayoutFrame& frame) {
  MainLayout layout;
  layout.Splitter = ClampSplitter(x, frame.OuterWidth);

  layout.Tree.Left = 0;
  layout.Tree.Width = layout.Splitter;
  layout.Tree.Top = frame.ToolBarVisible ? frame.ToolBarHeight : 0;
  // Example: client height 9000, status bar 300, tool bar at 0 and 400 high give a tree 8300 high
  // and grids 8270 high.
  int height = frame.ClientHeight;
  if (frame.StatusBarVisible) height -= frame.StatusBarHeight;
  if (frame.ToolBarVisible) height -= frame.ToolBarTop + frame.ToolBarHeight;
  layout.Tree.Height = height;

  layout.Grids.Left = layout.Splitter + SplitLimit;
  layout.Grids.Width = frame.ClientWidth - layout.Grids.Left;
  layout.Grids.Top = layout.Tree.Top;
  layout.Grids.Height = layout.Tree.Height - SplitLimit;

  layout.SplitterImage = {layout.Splitter, layout.Tree.Top, SplitterImageWidth, layout.Tree.Height};
  return layout;
}

int SplitterDragBar(int imageLeft, int mouseX, int outerWidth) {
  const int pos = imageLeft + mouseX;
  if (pos < SplitLimit) return SplitLimit;
  if (pos > outerWidth / 2) return outerWidth / 2;
  return pos;
}

int SnappedWindowWidth(int outerWidth) { return outerWidth < MinimumWindowWidth ? MinimumWindowWidth : outerWidth; }

int TwipsScale::ToTwips(int pixels) const { return static_cast<int>(std::lround(pixels * twipsPerPixel_)); }

int TwipsScale::ToPixels(int twips) const { return static_cast<int>(std::lround(twips / twipsPerPixel_)); }

std::vector<int> FitColumnWidths(const std::vector<int>& widths, const std::vector<int>& needs, int available) {
  std::vector<int> fitted = widths;
  long long total = 0;
  long long spare = 0;
  std::vector<int> slack(widths.size(), 0);
  for (std::size_t c = 0; c < widths.size(); ++c) {
    total += widths[c];
    const int need = c < needs.size() ? needs[c] : widths[c];
    slack[c] = std::max(0, widths[c] - need);
    spare += slack[c];
  }
  const long long excess = total - available;
  if (excess <= 0 || spare <= 0) return fitted;
  const long long give = std::min(excess, spare);
  // Shares rounded up, so the columns give at least what is asked; none gives more than it has.
  long long given = 0;
  for (std::size_t c = 0; c < widths.size() && given < give; ++c) {
    if (slack[c] == 0) continue;
    // Example: widths {1000, 1000}, needs {700, 900}, available 1800: slacks 300 and 100, give
    // 200; column 0 gives ceil(200*300/400) = 150, column 1 gives 50, so {850, 950}. A column
    // already under its need has no slack.
    const long long share = std::min<long long>({slack[c], (give * slack[c] + spare - 1) / spare, give - given});
    fitted[c] -= static_cast<int>(share);
    given += share;
  }
  return fitted;
}

std::vector<int> FillColumnWidths(const std::vector<int>& widths, int available, int smallestRest) {
  std::vector<int> filled = widths;
  long long total = 0;
  for (const int w : widths) total += std::max(0, w);
  const long long rest = available - total;
  // Negative widths count as zero and get no share. Three widths of 100 in 400 with smallestRest
  // 200 leave 100: shares of 33 give 99, and the loop below adds the last pixel to the first
  // column.
  if (rest <= 0 || rest >= smallestRest || total <= 0) return filled;
  long long given = 0;
  for (std::size_t c = 0; c < widths.size(); ++c) {
    if (widths[c] <= 0) continue;
    const long long share = rest * widths[c] / total;
    filled[c] += static_cast<int>(share);
    given += share;
  }
  // What the rounding left, a pixel each from the first column on.
  for (std::size_t c = 0; c < widths.size() && given < rest; ++c) {
    if (widths[c] <= 0) continue;
    ++filled[c];
    ++given;
  }
  return filled;
}
