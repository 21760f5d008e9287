#pragma once
// The main window's position and outer size, kept in the per-user settings store (group
// "Settings", keys "MainLeft", "MainTop", "MainWidth", "MainHeight", decimal twips).

#include "mainwindow/window_layout.h"

#include <vector>

class QSettings;

// Reads the stored placement. A key that is missing or holds no number takes its default: the
// screen's left, top, width and height (the window then covers the screen).
TwipRect ReadWindowPlacement(const QSettings& store, const TwipRect& screen);

void StoreWindowPlacement(QSettings& store, const TwipRect& placement);

// A stored placement that no longer shows on any of the screens (a monitor removed, a smaller
// resolution), or has no size, gives way to the default of covering the primary screen.
TwipRect PlacementOnScreens(const TwipRect& placement, const std::vector<TwipRect>& screens, const TwipRect& primary);

// Where the window goes at start: the stored placement on the screen it lies on (the primary
// when PlacementOnScreens gives it up), made no wider or taller than that screen's available
// area (a placement saved on a larger screen) and no narrower than the narrowest window, then
// moved as little as needed to lie wholly inside the area. `areas` are the screens' available
// areas (without panels and docks), `primary` the primary screen's.
TwipRect PlacementInArea(const TwipRect& placement, const std::vector<TwipRect>& areas, const TwipRect& primary);
