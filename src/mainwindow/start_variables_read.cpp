/*
 * Fills StartVariables from the environment. Each field keeps its default unless its value parses
 * and lies in range. A command name is turned back into a command by comparing it with the
 * CommandName of each command.
 */
#include "mainwindow/start_variables_read.h"

#include "app/channel_record.h"

MainCommand CommandNamed(const QString& name) {
  if (name.isEmpty()) return MainCommand::None;
  // Tries every enumerator after None up to ChannelDialog and returns the first whose name
  // matches. This relies on ChannelDialog being the last enumerator.
  for (int c = static_cast<int>(MainCommand::None) + 1; c <= static_cast<int>(MainCommand::ChannelDialog); ++c) {
    if (CommandName(static_cast<MainCommand>(c)) == name) return static_cast<MainCommand>(c);
  }
  return MainCommand::None;
}

MainCommand TableCommand(int table) {
  switch (table) {
    case NormalTable: return MainCommand::TableNormal;
    case LimitTable: return MainCommand::TableLimit;
    case HyperSet1Table: return MainCommand::TableHyper1;
    case HyperSet2Table: return MainCommand::TableHyper2;
    default: return MainCommand::None;
  }
}

StartVariables ReadStartVariables() {
  StartVariables v;
  bool ok = false;
  const int autoCloseMs = qEnvironmentVariableIntValue("TALDRIN_AUTOCLOSE_MS", &ok);
  if (ok && autoCloseMs > 0) v.AutoCloseMs = autoCloseMs;
  const int table = qEnvironmentVariableIntValue("TALDRIN_START_TABLE", &ok);
  // A table counts only when TableCommand maps it to a command, which accepts just the four
  // channel tables.
  if (ok && TableCommand(table) != MainCommand::None) v.Table = table;
  const int channel = qEnvironmentVariableIntValue("TALDRIN_START_CHANNEL", &ok);
  if (ok && channel >= 0 && channel <= MaxNormalChannels) v.Channel = channel;
  v.Command = CommandNamed(qEnvironmentVariable("TALDRIN_START_COMMAND"));
  v.Popup = qEnvironmentVariable("TALDRIN_START_POPUP");
  return v;
}
