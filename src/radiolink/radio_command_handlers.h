#pragma once
// The radio commands of the program (menus, toolbar and tree): the radio link provides them, and
// the program binds them to the main window's dispatcher (BindRadioCommands).

class RadioCommandHandlers {
 public:
  virtual ~RadioCommandHandlers() = default;
  virtual void ReadFromRadio() = 0;         // Program > Read, toolbar "TCommRead"
  virtual void WriteToRadio() = 0;          // Program > Write, toolbar "TCommWrite"
  virtual void ReadRMGDataFromRadio() = 0;  // embedded information: MnuEMg, tree "N9"
  virtual void ShowComSet() = 0;            // Settings > port dialog, toolbar "TCommPort"
  virtual void ShowPassWord() = 0;          // Program > Password
};
