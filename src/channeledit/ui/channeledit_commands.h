#pragma once
// Connects the channel editing windows to the main window's commands.

struct AppContext;
class CommandDispatcher;
class MainRedraw;
class QWidget;

// The dialogs redraw through redraw and open over parent.
void BindChannelEditCommands(CommandDispatcher& dispatcher, AppContext& ctx, MainRedraw& redraw, QWidget* parent);
