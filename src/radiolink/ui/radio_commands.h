#pragma once
// The radio commands of the main window: Program > Read and Write, the embedded information,
// the port dialog and the password dialog. It owns the transfer engine with its serial port
// and reply timer and opens the transfer's windows.

#include "radiolink/radio_command_handlers.h"
#include "radiolink/transfer_view.h"

#include "app/legacy_codec.h"

#include <functional>
#include <memory>

struct AppContext;
class MainFileCommands;
class MainRedraw;
class PortList;
class QWidget;
class ReplyTimer;
class SerialLink;
class TransferCommands;
class TransferEngine;

class RadioCommands : public RadioCommandHandlers, private TransferPrompts {
 public:
  // With the system's serial port, reply timer and port list.
  RadioCommands(AppContext& ctx, MainRedraw* redraw, MainFileCommands* files, QWidget* owner);
  // With the given ones (tests).
  RadioCommands(AppContext& ctx, MainRedraw* redraw, MainFileCommands* files, QWidget* owner, SerialLink& port,
                ReplyTimer& timer, const PortList& ports);
  ~RadioCommands() override;

  void ReadFromRadio() override;
  void WriteToRadio() override;
  void ReadRMGDataFromRadio() override;
  void ShowComSet() override;
  void ShowPassWord() override;

  // What a good read of the embedded information shows it in (another subsystem's window, wired
  // by the program); unset, the read shows nothing.
  void SetEmbeddedInfoWindow(std::function<void()> show) { showEmbeddedInfo_ = std::move(show); }

  TransferEngine& Engine() { return *engine_; }

 private:
  bool AskPassword() override;
  void ShowEmbeddedInfo() override;
  void RunProgress();
  void Guarded(void (RadioCommands::*command)());
  void DoRead();
  void DoWrite();
  void DoReadInfo();

  AppContext& ctx_;
  QWidget* owner_;
  LegacyCodec codec_;
  std::unique_ptr<SerialLink> ownPort_;
  std::unique_ptr<ReplyTimer> ownTimer_;
  std::unique_ptr<PortList> ownPorts_;
  const PortList& ports_;
  std::unique_ptr<TransferEngine> engine_;
  std::unique_ptr<TransferCommands> commands_;
  std::function<void()> showEmbeddedInfo_;
};
