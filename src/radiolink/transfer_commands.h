#pragma once
// The three commands that talk to the radio, up to the point where the transfer engine takes
// over: Program > Read and Program > Write prepare the port, ask what has to be asked and fill
// the memory image, then the progress window opens and its load starts the engine; the
// embedded-information read starts the engine at once, without a window.

#include <cstdint>

struct AppContext;
class MainFileCommands;
class TransferEngine;

inline constexpr int16_t TestModeRefusedTextId = 2009;

class TransferCommands {
 public:
  TransferCommands(AppContext& ctx, TransferEngine& engine, MainFileCommands* files)
      : ctx_(ctx), engine_(engine), files_(files) {}

  // Read: the save question when the data were changed (Cancel, or a save that is cancelled or
  // fails, stops the read), the port, the confirmation, the image's fill pattern and the first
  // progress total. True when the progress window is to open.
  bool PrepareRead();
  // Write: refused in test mode while the factory entry is not set; then the port, the
  // confirmation, every area encoded (the book sorted just before its turn) and the skip list. True when the
  // progress window is to open.
  bool PrepareWrite();
  // The embedded-information read; it runs on without a window. False when it did not start.
  bool ReadRMGDataFromRadio();

 private:
  void StopBeforeTransfer();

  AppContext& ctx_;
  TransferEngine& engine_;
  MainFileCommands* files_;
};
