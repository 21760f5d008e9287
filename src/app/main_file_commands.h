#pragma once
// What the radio commands ask of the main window's file commands. The main window implements it;
// the transfer commands take a pointer that may be null when there is no window.

class MainFileCommands {
 public:
  virtual ~MainFileCommands() = default;
  // File > Save exactly as chosen from the menu (Save As when untitled). False when the save
  // was cancelled or failed, so a read that asked first can stop with nothing lost.
  virtual bool SaveFromMenu() = 0;
  // Commits or drops an open cell editor before the data are replaced, written or printed.
  virtual void CommitOpenEdit() = 0;
};
