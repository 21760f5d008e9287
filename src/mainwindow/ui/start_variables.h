#pragma once
// The start-up variables, for a look at the running program without a user (screenshots under a
// virtual display). Read from the environment once the main window shows:
//   TALDRIN_AUTOCLOSE_MS   closes every window that many milliseconds later, without the save
//                          question (nobody is there to answer it);
//   TALDRIN_START_TABLE    0..3 chooses a channel table as the Edit menu would;
//   TALDRIN_START_CHANNEL  the grid row the start command's channel dialog shows;
//   TALDRIN_START_COMMAND  runs one command by its menu item name or tree key ("mnuFileOpen",
//                          "Option"), so a dialog can be looked at the same way;
//   TALDRIN_START_POPUP    drops a list down, a panel list by name or a grid cell's by "row,column".
// Unset, none of them does anything.

struct AppContext;
class frmMain;

// Runs after the window is shown; the table, channel and command follow in the next turn of the
// event loop, after a data file named on the command line has been opened.
void ApplyStartVariables(frmMain& window, AppContext& ctx);
