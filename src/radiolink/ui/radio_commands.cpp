/*
 * Turns the main window's radio commands into transfers. The engine runs on a serial port, a reply
 * timer, a port list and a codec for the system locale, and TransferCommands prepares each read or
 * write on it. The first constructor owns real parts; the second borrows them. A prepared read or
 * write runs inside a FrmProgress window that is the engine's view while it is open. Every command
 * goes through Guarded, and this object also answers the engine's prompts for a password and the
 * embedded information.
 */
#include "radiolink/ui/radio_commands.h"

#include "app/app_context.h"
#include "radiolink/system_port_list.h"
#include "radiolink/qt_reply_timer.h"
#include "radiolink/qt_serial_link.h"
#include "radiolink/serial_link.h"
#include "radiolink/transfer_commands.h"
#include "radiolink/transfer_engine.h"
#include "radiolink/ui/FrmComSet.h"
#include "radiolink/ui/FrmPassWord.h"
#include "radiolink/ui/FrmProgress.h"

#include <exception>

RadioCommands::RadioCommands(AppContext& ctx, MainRedraw* redraw, MainFileCommands* files, QWidget* owner)
    : ctx_(ctx),
      owner_(owner),
      codec_(LegacyCodec::ForSystemLocale()),
      ownPort_(std::make_unique<QtSerialLink>()),
      ownTimer_(std::make_unique<QtReplyTimer>()),
      ownPorts_(std::make_unique<SystemPortList>([&ctx] { return ctx.ComPortNumber; })),
      ports_(*ownPorts_),
      engine_(std::make_unique<TransferEngine>(ctx, TransferServices{*ownPort_, *ownTimer_, ports_, codec_})),
      commands_(std::make_unique<TransferCommands>(ctx, *engine_, files)) {
  engine_->SetRedraw(redraw);
  engine_->SetPrompts(this);
}

RadioCommands::RadioCommands(AppContext& ctx, MainRedraw* redraw, MainFileCommands* files, QWidget* owner,
                             SerialLink& port, ReplyTimer& timer, const PortList& ports)
    : ctx_(ctx),
      owner_(owner),
      codec_(LegacyCodec::ForSystemLocale()),
      ports_(ports),
      engine_(std::make_unique<TransferEngine>(ctx, TransferServices{port, timer, ports_, codec_})),
      commands_(std::make_unique<TransferCommands>(ctx, *engine_, files)) {
  engine_->SetRedraw(redraw);
  engine_->SetPrompts(this);
}

RadioCommands::~RadioCommands() = default;

void RadioCommands::Guarded(void (RadioCommands::*command)()) {
  // No exception leaves a command: whatever goes wrong ends the transfer as failed.
  try {
    (this->*command)();
  } catch (const std::exception&) {
    // Only a busy engine is ended. An exception thrown before a transfer starts is swallowed with
    // no report.
    if (engine_->IsBusy()) engine_->EndComm(false);
  }
}

void RadioCommands::RunProgress() {
  FrmProgress window(ctx_, *engine_, owner_);
  // The view is set before exec because showing the window starts the transfer. It is cleared
  // afterwards so the engine keeps no pointer to the destroyed window.
  engine_->SetProgressView(&window);
  window.exec();
  engine_->SetProgressView(nullptr);
}

void RadioCommands::DoRead() {
  // When preparing fails, no progress window opens.
  if (commands_->PrepareRead()) RunProgress();
}

void RadioCommands::DoWrite() {
  if (commands_->PrepareWrite()) RunProgress();
}

// The information is read without a progress window.
void RadioCommands::DoReadInfo() { commands_->ReadRMGDataFromRadio(); }

void RadioCommands::ReadFromRadio() { Guarded(&RadioCommands::DoRead); }
void RadioCommands::WriteToRadio() { Guarded(&RadioCommands::DoWrite); }
void RadioCommands::ReadRMGDataFromRadio() { Guarded(&RadioCommands::DoReadInfo); }

void RadioCommands::ShowComSet() {
  FrmComSet dialog(ctx_, ports_, owner_);
  dialog.exec();
}

void RadioCommands::ShowPassWord() {
  FrmPassWord dialog(ctx_, owner_);
  dialog.exec();
}

bool RadioCommands::AskPassword() {
  FrmPassWord dialog(ctx_, owner_);
  dialog.exec();
  // Non-zero only when the dialog closed with OK, which sets -1.
  return dialog.PasswordOK() != 0;
}

void RadioCommands::ShowEmbeddedInfo() {
  if (showEmbeddedInfo_) showEmbeddedInfo_();
}
