#pragma once
// Connects the function settings windows to the main window's commands.

struct AppContext;
class frmMain;

void BindSettingsCommands(frmMain& main, AppContext& ctx);
