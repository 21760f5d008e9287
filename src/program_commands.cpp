/*
 * Binds the main window's commands to each feature's handlers, and binds the radio commands only
 * when radio handlers are given.
 */
#include "program_commands.h"

#include "app/app_context.h"
#include "channeledit/ui/channeledit_commands.h"
#include "mainwindow/ui/frmMain.h"
#include "printing/ui/printing_commands.h"
#include "radiolink/ui/radio_commands.h"
#include "settings/ui/settings_commands.h"
#include "signalling/ui/signalling_commands.h"

// The lambdas hold radio by reference, so the handlers must outlive these bindings.
void BindRadioCommands(CommandDispatcher& dispatcher, RadioCommandHandlers& radio) {
  using C = MainCommand;
  dispatcher.Bind(C::ReadRadio, [&radio] { radio.ReadFromRadio(); });
  dispatcher.Bind(C::WriteRadio, [&radio] { radio.WriteToRadio(); });
  dispatcher.Bind(C::EmbeddedInfo, [&radio] { radio.ReadRMGDataFromRadio(); });
  dispatcher.Bind(C::ComSet, [&radio] { radio.ShowComSet(); });
  dispatcher.Bind(C::PassWord, [&radio] { radio.ShowPassWord(); });
}

void BindProgramCommands(frmMain& main, AppContext& ctx, RadioCommands* radio) {
  CommandDispatcher& dispatcher = main.Dispatcher();
  BindChannelEditCommands(dispatcher, ctx, main, &main);
  BindSettingsCommands(dispatcher, ctx, &main);
  BindSignallingCommands(dispatcher, ctx, main, &main);
  BindPrintingCommands(dispatcher, ctx, &main);
  // Without radio handlers, the radio commands stay unbound and no embedded information window is
  // set.
  if (radio != nullptr) {
    // A good read of the embedded information shows it in the settings' window.
    radio->SetEmbeddedInfoWindow([&ctx, &main] { ShowEmbeddedInfoWindow(ctx, &main); });
    BindRadioCommands(dispatcher, *radio);
  }
}
