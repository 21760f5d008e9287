/*
 * Keeps one handler per MainCommand and runs it inside a catch-all. An exception becomes a
 * critical message naming the command, and Run returns false.
 */
#include "mainwindow/command_dispatch.h"

#include "app/notifier.h"

#include <exception>

void CommandDispatcher::Bind(MainCommand command, std::function<void()> handler) {
  // Binding an empty function unbinds the command, so IsBound becomes false again.
  if (handler) {
    handlers_[command] = std::move(handler);
  } else {
    handlers_.erase(command);
  }
}

bool CommandDispatcher::IsBound(MainCommand command) const { return handlers_.count(command) != 0; }

bool CommandDispatcher::Run(MainCommand command) noexcept {
  // None does nothing and counts as success.
  if (command == MainCommand::None) return true;
  try {
    // The commit runs inside the try block, so a failure in it is reported under the command's
    // name too.
    if (commitOpenEdit_ && CommitsOpenEdit(command)) commitOpenEdit_();
    const auto it = handlers_.find(command);
    if (it != handlers_.end()) {
      // A copy: the handler may rebind commands while it runs.
      const std::function<void()> handler = it->second;
      handler();
    }
    return true;
  } catch (const std::exception& e) {
    Report(command, QString::fromLocal8Bit(e.what()));
  } catch (...) {
    Report(command, QStringLiteral("unknown error"));
  }
  return false;
}

void CommandDispatcher::Report(MainCommand command, const QString& what) noexcept {
  try {
    notify_.Show(CommandName(command) + QStringLiteral(" Error! ") + what, QString(), Notifier::Icon::Critical,
                 Notifier::Buttons::Ok);
  } catch (...) {
    // Nothing is left to tell the user with; the program goes on.
  }
}
