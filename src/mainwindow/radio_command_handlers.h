#pragma once
// The radio commands the main window offers (menus, toolbar and tree). The radio link provides
// them; main() hands them to the window, which only dispatches.

class RadioCommandHandlers {
 public:
  virtual ~RadioCommandHandlers() = default;
  virtual void ReadFromRadio() = 0;         // Program > Read, toolbar "TCommRead"
  virtual void WriteToRadio() = 0;          // Program > Write, toolbar "TCommWrite"
  virtual void ReadRMGDataFromRadio() = 0;  // embedded information: MnuEMg, tree "N9"
  virtual void ShowComSet() = 0;            // Settings > port dialog, toolbar "TCommPort"
  virtual void ShowPassWord() = 0;          // Program > Password
};

// What the radio commands ask of the main window's file commands.
class MainFileCommands {
 public:
  virtual ~MainFileCommands() = default;
  // File > Save exactly as chosen from the menu (Save As when untitled). False when the save
  // was cancelled or failed, so a read that asked first can stop with nothing lost.
  virtual bool SaveFromMenu() = 0;
  // Commits or drops an open cell editor before the data are replaced, written or printed.
  virtual void CommitOpenEdit() = 0;
};
