#pragma once
// Connects the function settings windows to the main window's commands.

struct AppContext;
class CommandDispatcher;
class QWidget;

// The dialogs open over parent.
void BindSettingsCommands(CommandDispatcher& dispatcher, AppContext& ctx, QWidget* parent);

// The embedded information window, modal over parent, on what the last read of it brought.
void ShowEmbeddedInfoWindow(const AppContext& ctx, QWidget* parent);
