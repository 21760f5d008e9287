#pragma once
// What the port dialog and the first-run window do with their port lists: which entry to
// choose when the list is filled or refreshed, and how a choice is stored.

#include <QString>
#include <QStringList>

struct AppContext;

// The index of `wanted` in the list when it is there, else 0; -1 for an empty list.
int ChoosePortEntry(const QStringList& entries, const QString& wanted);

// ComPortNumber := port, and the setup file's "comPort" := port when a port was chosen; with
// nothing chosen ("") no port is set and nothing is written.
void StoreChosenPort(AppContext& ctx, const QString& port);
