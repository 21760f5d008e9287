#pragma once
// The start-up variables as the environment holds them (what each does: ui/start_variables.h).
// A variable unset, not a number, or out of its range reads as unset.

#include "mainwindow/main_commands.h"

#include <QString>

struct StartVariables {
  int AutoCloseMs = 0;  // 0: no automatic close
  int Table = -1;       // -1: the table stays
  int Channel = -1;     // -1: the channel stays
  MainCommand Command = MainCommand::None;
  QString Popup;
};

StartVariables ReadStartVariables();

// The command a menu item name or tree key names (CommandName's inverse); None for an empty or
// unknown name.
MainCommand CommandNamed(const QString& name);

// The command that chooses a channel table (0..3) as the Edit menu does.
MainCommand TableCommand(int table);
