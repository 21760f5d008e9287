#pragma once
// The main window's layout rules in twips: the splitter between the function tree and the grids,
// the rectangles of tree, splitter and grids, and the narrowest window. The window converts to
// pixels with the screen's logical DPI (TwipsScale).

#include <cstdint>
#include <vector>

// The smallest tree width, the largest distance of the splitter from the window's right edge,
// and the gap between the tree and the grids.
inline constexpr int SplitLimit = 30;
inline constexpr int SplitterImageWidth = 150;
inline constexpr int InitialSplitterLeft = 2400;
inline constexpr int MinimumWindowWidth = 3000;
// The window's design size.
inline constexpr int MainDesignWidth = 16860;
inline constexpr int MainDesignHeight = 10635;

struct TwipRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const TwipRect&) const = default;
};

// What the layout depends on, in twips.
struct LayoutFrame {
  int OuterWidth = 0;   // the window's outer width
  int ClientWidth = 0;  // its inner width and height (below the menu bar)
  int ClientHeight = 0;
  bool ToolBarVisible = true;
  int ToolBarTop = 0;
  int ToolBarHeight = 0;
  bool StatusBarVisible = true;
  int StatusBarHeight = 0;
};

struct MainLayout {
  int Splitter = 0;  // the splitter position: the tree's width and the splitter image's left
  TwipRect Tree;
  TwipRect SplitterImage;
  // The rectangle the grids share. Its width may be below a grid's minimum (or even negative in a
  // tiny window); the grids raise it to their own minimum and reach past the right edge then.
  TwipRect Grids;
};

// The splitter position x held within SplitLimit of both window edges.
int ClampSplitter(double x, int outerWidth);

// Tree, splitter and grids for the wanted splitter position x.
MainLayout ComputeLayout(double x, const LayoutFrame& frame);

// Where the drag bar goes while the splitter is dragged: never left of SplitLimit and never past
// the middle of the window.
int SplitterDragBar(int imageLeft, int mouseX, int outerWidth);

// A window narrower than MinimumWindowWidth snaps back to it.
int SnappedWindowWidth(int outerWidth);

// Column widths that fit into `available`: while the columns' own widths fit they are kept;
// otherwise each column gives up what it has beyond `needs` (the width its texts need), all in
// proportion to what they can spare, just as much as the fit asks. When even that is not enough
// every column stands at its need and the rest is left to scrolling. Missing needs count as the
// column's own width (a column that never narrows).
std::vector<int> FitColumnWidths(const std::vector<int>& widths, const std::vector<int>& needs, int available);

// Column widths grown to fill `available` when the rest they leave is narrower than
// `smallestRest`: a filler column that narrow reads as a stray empty column. Each column with a
// width grows in proportion to it, and together they fill `available` exactly. A rest of
// smallestRest or more stays for the filler; columns that do not fit stay as they are.
std::vector<int> FillColumnWidths(const std::vector<int>& widths, int available, int smallestRest);

// Twips and pixels at a logical DPI (96 gives 15 twips a pixel).
class TwipsScale {
 public:
  explicit TwipsScale(double logicalDpi) : twipsPerPixel_(logicalDpi > 0 ? 1440.0 / logicalDpi : 15.0) {}
  int ToTwips(int pixels) const;
  int ToPixels(int twips) const;
  double TwipsPerPixel() const { return twipsPerPixel_; }

 private:
  double twipsPerPixel_;
};
