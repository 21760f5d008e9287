#pragma once
// Connects the printing windows to the main window's commands.

struct AppContext;
class frmMain;

void BindPrintingCommands(frmMain& main, AppContext& ctx);
