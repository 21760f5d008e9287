#pragma once
// Connects the signalling windows to the main window's commands.

struct AppContext;
class CommandDispatcher;
class MainRedraw;
class QWidget;

// The dialogs redraw through redraw and open over parent.
void BindSignallingCommands(CommandDispatcher& dispatcher, AppContext& ctx, MainRedraw& redraw, QWidget* parent);
