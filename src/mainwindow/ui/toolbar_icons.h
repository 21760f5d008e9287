#pragma once
// The main toolbar's icons, drawn by the program itself: a blank page (New), an open folder
// (Open), a diskette (Save), a radio with an arrow into the computer (Read), a cable plug (port
// settings), a radio with an arrow from the computer (Write) and an "i" (About).

#include <QIcon>
#include <QString>

// The icon of a toolbar button key ("TNewFile", ...); an empty icon for an unknown key.
QIcon ToolbarIcon(const QString& key);

// The program's own icon (window frames, the task bar, the about box): the hand-held radio of
// the transfer buttons, alone and filling the square.
QIcon ProgramIcon();
