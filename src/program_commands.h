#pragma once
// The program's wiring of commands: every subsystem's windows bound to the main window's
// dispatcher, and the radio commands to the window. The main window knows no editing subsystem,
// so this is the one place that knows them all. main() runs it once the main window exists; a
// test that needs the program's commands runs the same.

struct AppContext;
class frmMain;
class RadioCommands;

// radio may be null: the transfer commands then do nothing.
void BindProgramCommands(frmMain& main, AppContext& ctx, RadioCommands* radio = nullptr);
