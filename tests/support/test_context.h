#pragma once
// A fresh application context for a test: temporary program and user folders holding the
// shipped language files, and a notifier that records every message and answers from a script.
// Fixtures derive from it to get `folders`, `notifier` and `ctx`.

#include "app/app_context.h"
#include "support/fake_notifier.h"
#include "support/program_folders.h"

struct TestContext {
  ProgramFolders folders;
  FakeNotifier notifier;
  AppContext ctx{notifier, folders.Paths()};
};
