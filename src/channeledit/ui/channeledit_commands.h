#pragma once
// Connects the channel editing windows to the main window's commands.

struct AppContext;
class frmMain;

void BindChannelEditCommands(frmMain& main, AppContext& ctx);
