#pragma once
// The print selection dialog: the user ticks the sections of the report, may set up the printer,
// and starts the print job with OK. It closes only after a job that ran to its end.

#include "printing/print_selection_model.h"
#include "printing/ui/print_job.h"

#include <QDialog>

#include <array>

struct AppContext;
struct PrintTexts;
class QCheckBox;
class QPrinter;
class QPushButton;

class FrmPrintList : public QDialog {
  Q_OBJECT
 public:
  static constexpr int BoxCount = static_cast<int>(PrintSelectionModel::BoxCount);

  FrmPrintList(AppContext& ctx, QPrinter& printer, PrintDialogRunner showPrintDialog, QWidget* parent = nullptr);

  // Captions of the buttons and boxes in the current language.
  void ApplyPrintListLanguage();
  // Copies every box's value (0 or 1) into the context's print selection.
  void SavePrintSelection();

  const PrintSelectionModel& Model() const { return model_; }

  QCheckBox* Check1(int index) const { return check1_[static_cast<std::size_t>(index)]; }
  QPushButton* CommandSelAll() const { return commandSelAll_; }
  QPushButton* CommandClrAll() const { return commandClrAll_; }
  QPushButton* CommandSet() const { return commandSet_; }
  QPushButton* Command1() const { return command1_; }
  QPushButton* Command2() const { return command2_; }

 private:
  void SetAll(bool checked);
  void ShowChecks();
  void OnOk();
  void OnSetup();

  AppContext& ctx_;
  QPrinter& printer_;
  PrintDialogRunner showPrintDialog_;
  PrintSelectionModel model_;
  std::array<QCheckBox*, BoxCount> check1_{};
  QPushButton* commandSelAll_;
  QPushButton* commandClrAll_;
  QPushButton* commandSet_;
  QPushButton* command1_;
  QPushButton* command2_;
};

// Captions the buttons named "Command1" and "Command2" of a dialog with the report's OK and
// Cancel texts in the language.
void SetPrintOkCancel(QWidget* form, const PrintTexts& texts, int langIndex);
