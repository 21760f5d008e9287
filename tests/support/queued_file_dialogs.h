#pragma once
// File boxes for tests: each box answers with the next name queued (nullopt: cancelled; an empty
// queue cancels too) and records the preset names and boxes it was shown with.

#include "app/file_dialogs.h"

#include <QStringList>

#include <deque>
#include <vector>

class QueuedFileDialogs : public FileDialogs {
 public:
  std::optional<QString> OpenFileName(const FileBox& box) override {
    filters << box.Filter;
    boxes.push_back(box);
    return Next();
  }
  std::optional<QString> SaveFileName(const QString& preset, const FileBox& box) override {
    presets << preset;
    filters << box.Filter;
    boxes.push_back(box);
    return Next();
  }

  std::deque<std::optional<QString>> names;
  QStringList presets;
  QStringList filters;
  std::vector<FileBox> boxes;  // every box shown, in order

 private:
  std::optional<QString> Next() {
    if (names.empty()) return std::nullopt;
    auto name = names.front();
    names.pop_front();
    return name;
  }
};
