#include "mainwindow/window_layout.h"

#include <cmath>

int ClampSplitter(double x, int outerWidth) {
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
