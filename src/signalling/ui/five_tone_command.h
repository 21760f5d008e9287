#pragma once
// Opens the 5-Tone dialog modally over the main window.

struct AppContext;
class frmMain;

void ShowFiveToneDialog(frmMain& main, AppContext& ctx);
