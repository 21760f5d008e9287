#pragma once
// The context as main.cpp builds it, for tests that must see what a user sees: the shipped
// program files, the real message boxes, the built-in messages and the start-up data.

#include "app/app_context.h"
#include "app/builtin_texts.h"
#include "app/start_templates.h"
#include "app/startup.h"
#include "app/ui/message_box_notifier.h"
#include "program_commands.h"
#include "support/program_folders.h"

class frmMain;
class RadioCommands;

struct ProgramContext {
  ProgramFolders folders;
  MessageBoxNotifier notifier;
  AppContext ctx{notifier, folders.Paths()};

  ProgramContext() {
    InitMessages(ctx.Messages);
    InitData(ctx.Config, ctx.Bands, StartTemplatesFor(ctx));
  }

  // Binds the main window's commands as main.cpp does, with the program's own wiring.
  void BindCommands(frmMain& main, RadioCommands* radio = nullptr) { BindProgramCommands(main, ctx, radio); }
};
