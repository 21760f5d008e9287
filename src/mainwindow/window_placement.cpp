#include "mainwindow/window_placement.h"

#include "app/text_helpers.h"

#include <QSettings>

#include <algorithm>

namespace {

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
