#pragma once
// Connects the signalling windows to the main window's commands.

struct AppContext;
class frmMain;

void BindSignallingCommands(frmMain& main, AppContext& ctx);
