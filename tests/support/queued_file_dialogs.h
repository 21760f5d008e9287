#pragma once
// File boxes for tests: each box answers with the next name queued (nullopt: cancelled; an empty
// queue cancels too) and records the preset names and filters it was shown with.

#include "mainwindow/file_dialogs.h"

#include <QStringList>

#include <deque>

class QueuedFileDialogs : public FileDialogs {
 public:
  std::optional<QString> OpenFileName(const QString& filter) override {
    filters << filter;
    return Next();
  }
  std::optional<QString> SaveFileName(const QString& preset, const QString& filter) override {
    presets << preset;
    filters << filter;
    return Next();
  }

  std::deque<std::optional<QString>> names;
  QStringList presets;
  QStringList filters;

 private:
  std::optional<QString> Next() {
    if (names.empty()) return std::nullopt;
    auto name = names.front();
    names.pop_front();
    return name;
  }
};
