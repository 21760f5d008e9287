/*
 * Keeps the window's placement as four decimal strings in a QSettings store and brings a stored
 * placement back onto the current screens. PlacementInArea lets PlacementOnScreens keep the
 * placement or fall back to the primary screen, then picks the area overlapping it most and
 * shrinks and shifts the window into that area.
 */
#include "mainwindow/window_placement.h"

#include "app/text_helpers.h"

#include <QSettings>

#include <algorithm>

namespace {

// The index order Left, Top, Width, Height is shared by ReadWindowPlacement and
// StoreWindowPlacement.
const char* const Keys[] = {"Settings/MainLeft", "Settings/MainTop", "Settings/MainWidth", "Settings/MainHeight"};

// How much of a window edge must lie on a screen for the user to grab it again.
constexpr int VisibleMargin = 1500;

int ReadKey(const QSettings& store, const char* key, int defaultValue) {
  const QVariant value = store.value(QLatin1String(key));
  if (!value.isValid()) return defaultValue;
  return ValOrDefault(value.toString(), defaultValue);
}

bool Overlaps(const TwipRect& a, const TwipRect& b, int margin) {
  const int left = std::max(a.Left, b.Left);
  const int right = std::min(a.Left + a.Width, b.Left + b.Width);
  const int top = std::max(a.Top, b.Top);
  const int bottom = std::min(a.Top + a.Height, b.Top + b.Height);
  // The vertical test asks for at most the window's own height, so a window lower than the margin
  // needs its whole height on the screen.
  return right - left >= margin && bottom - top >= std::min(margin, a.Height);
}

}  // namespace

TwipRect ReadWindowPlacement(const QSettings& store, const TwipRect& screen) {
  return {ReadKey(store, Keys[0], screen.Left), ReadKey(store, Keys[1], screen.Top),
          ReadKey(store, Keys[2], screen.Width), ReadKey(store, Keys[3], screen.Height)};
}

void StoreWindowPlacement(QSettings& store, const TwipRect& placement) {
  const int values[] = {placement.Left, placement.Top, placement.Width, placement.Height};
  for (int i = 0; i < 4; ++i) store.setValue(QLatin1String(Keys[i]), QString::number(values[i]));
  store.sync();
}

TwipRect PlacementOnScreens(const TwipRect& placement, const std::vector<TwipRect>& screens, const TwipRect& primary) {
  if (placement.Width <= 0 || placement.Height <= 0) return primary;
  // A window narrower than VisibleMargin needs its whole width on a screen; the first screen that
  // passes keeps the placement.
  const int margin = std::min(VisibleMargin, placement.Width);
  for (const TwipRect& screen : screens) {
    // The top edge with the caption must be on the screen, or the window could not be moved.
    if (placement.Top >= screen.Top && placement.Top < screen.Top + screen.Height &&
        Overlaps(placement, screen, margin)) {
      return placement;
    }
  }
  return primary;
}

namespace {

int OverlapArea(const TwipRect& a, const TwipRect& b) {
  const long long w = std::min(a.Left + a.Width, b.Left + b.Width) - std::max(a.Left, b.Left);
  const long long h = std::min(a.Top + a.Height, b.Top + b.Height) - std::max(a.Top, b.Top);
  if (w <= 0 || h <= 0) return 0;
  // Scaled down by 1024 plus one, any positive overlap scores above the initial best of 0; the cap
  // keeps the result within int.
  return static_cast<int>(std::min<long long>(w * h / 1024 + 1, 1 << 30));
}

int Fit(int start, int length, int areaStart, int areaLength) {
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

TwipRect PlacementInArea(const TwipRect& placement, const std::vector<TwipRect>& areas, const TwipRect& primary) {
  TwipRect p = PlacementOnScreens(placement, areas, primary);
  TwipRect area = primary;
  int best = 0;
  for (const TwipRect& a : areas) {
    const int overlap = OverlapArea(p, a);
    if (overlap > best) {
      best = overlap;
      area = a;
    }
  }
  // With no overlapping area the primary is used. Sizes are clamped before Fit, so its upper bound
  // never falls below the lower one: {-500, 100, 20000, 12000} in {0, 0, 19200, 11000} becomes {0,
  // 0, 19200, 11000}.
  if (area.Width <= 0 || area.Height <= 0) return p;
  p.Width = std::min(std::max(p.Width, MinimumWindowWidth), area.Width);
  p.Height = std::min(p.Height, area.Height);
  p.Left = Fit(p.Left, p.Width, area.Left, area.Width);
  p.Top = Fit(p.Top, p.Height, area.Top, area.Height);
  return p;
}
