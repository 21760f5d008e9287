#pragma once
// For a look at the running program without a user (screenshots under a virtual display): drops
// a list of the main window down once it shows. The list is named either by its object name
// ("Combo2_2", the band-memory panel's channel list) or as "row,column" of the channel grid,
// whose editor is opened there as a double click would, its list then dropped down.

class frmMain;
class QString;

// False when nothing could be dropped down (no such list, or the cell opens no list).
bool OpenStartPopup(frmMain& window, const QString& list);
