#pragma once
// The frames of the program's fixed windows, written once. Each has a title and, but for the
// progress window, a close button; none has a minimise or maximise button. The toolkit adds no
// button of its own (CustomizeWindowHint), and the Motif hints it sets from these flags tell the
// window manager the same. A window manager may offer its own buttons whatever the hints say
// (openbox offers minimise on every dialog and tool window): it still cannot maximise a window of
// fixed size, so every one of these windows also fixes its size (FixDialogSize or setFixedSize),
// and KeepDialogsFromMinimising brings a minimised one back.

#include <Qt>

class QWidget;

inline constexpr Qt::WindowFlags FixedFrameHints =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// A modal dialog of fixed size: the editing dialogs, the small frame dialogs, the port and
// password dialogs.
inline constexpr Qt::WindowFlags FixedDialogFlags = Qt::Dialog | FixedFrameHints;

// The same frame as a tool window, which stays out of the task bar (the first-run window).
inline constexpr Qt::WindowFlags FixedToolWindowFlags = Qt::Tool | FixedFrameHints;

// The progress window: a title alone, no close button either; only the transfer ends it.
inline constexpr Qt::WindowFlags ProgressWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                       Qt::MSWindowsFixedSizeDialogHint;

// Shows again at once every dialog or tool window of the program without a minimise button of its
// own that the window manager has minimised. A modal dialog has no task bar entry: hidden, it
// would leave the window it blocks with nothing to click (the first-run window, which has no
// main window behind it, would be gone altogether). The window manager shows the dialog's owner
// again with it. Installed on the application once; later calls do nothing.
void KeepDialogsFromMinimising();

// Whether a window is one that KeepDialogsFromMinimising keeps: a dialog or tool window whose flags
// ask for no minimise button.
bool HasNoMinimiseButton(const QWidget* window);
