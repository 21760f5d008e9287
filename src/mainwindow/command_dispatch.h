#pragma once
// The one place every menu, tree and toolbar command runs through. A command runs under one
// guard: an exception inside it is reported with the notifier and the program goes on. Commands
// whose window does not exist yet have no handler and do nothing.

#include "mainwindow/main_commands.h"

#include <functional>
#include <map>

class Notifier;

class CommandDispatcher {
 public:
  explicit CommandDispatcher(Notifier& notify) : notify_(notify) {}

  void Bind(MainCommand command, std::function<void()> handler);
  bool IsBound(MainCommand command) const;
  // Runs before every command that CommitsOpenEdit names (the open cell edit is committed).
  void SetCommitOpenEdit(std::function<void()> commit) { commitOpenEdit_ = std::move(commit); }

  // Runs the command; false when it failed and was reported.
  bool Run(MainCommand command) noexcept;
  bool RunTreeKey(const QString& key) noexcept { return Run(CommandOfTreeKey(key)); }
  bool RunToolKey(const QString& key) noexcept { return Run(CommandOfToolKey(key)); }

 private:
  void Report(MainCommand command, const QString& what) noexcept;

  Notifier& notify_;
  std::map<MainCommand, std::function<void()>> handlers_;
  std::function<void()> commitOpenEdit_;
};
