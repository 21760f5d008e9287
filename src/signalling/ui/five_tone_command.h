#pragma once
// Opens the 5-Tone dialog modally over the main window.

struct AppContext;
class MainRedraw;
class QWidget;

void ShowFiveToneDialog(AppContext& ctx, MainRedraw& redraw, QWidget* parent);
