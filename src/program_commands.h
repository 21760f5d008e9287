#pragma once
// The program's wiring of commands: every subsystem's windows bound to the main window's
// dispatcher, the radio commands included. The main window knows no editing subsystem and no
// radio link, so this is the one place that knows them all. main() runs it once the main window
// exists; a test that needs the program's commands runs the same.

struct AppContext;
class CommandDispatcher;
class frmMain;
class RadioCommandHandlers;
class RadioCommands;

// Program > Read and Write, the embedded information, the port and the password dialog, to the
// radio's handlers.
void BindRadioCommands(CommandDispatcher& dispatcher, RadioCommandHandlers& radio);

// radio may be null: the transfer commands then do nothing.
void BindProgramCommands(frmMain& main, AppContext& ctx, RadioCommands* radio = nullptr);
