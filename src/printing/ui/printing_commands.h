#pragma once
// Connects the printing windows to the main window's commands.

struct AppContext;
class CommandDispatcher;
class QWidget;

// The print selection opens over parent.
void BindPrintingCommands(CommandDispatcher& dispatcher, AppContext& ctx, QWidget* parent);
