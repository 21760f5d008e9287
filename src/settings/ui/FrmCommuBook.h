#pragma once
// The communication book: 100 call IDs and names in a grid, edited cell by cell through one
// floating text box, on a working copy that OK stores back whole; Import and Export exchange
// the working copy with a book file. However the window closes, the stored book is sorted and
// renumbered. The rules, the open cell included, live in CommBookModel.

#include "settings/comm_book_model.h"

#include <QDialog>

#include <cstdint>
#include <memory>

struct AppContext;
class DialogGrid;
class FileDialogs;
class QLineEdit;
class QPushButton;

class FrmCommuBook : public QDialog {
  Q_OBJECT
 public:
  // dialogs: the open and save boxes of Import and Export (null: the platform's file dialogs).
  explicit FrmCommuBook(AppContext& ctx, FileDialogs* dialogs = nullptr, QWidget* parent = nullptr);
  ~FrmCommuBook() override;

  // The grid's rows 1..100 from the working copy.
  void ShowBookData();
  // Import and Export as their buttons run them.
  void FreLoadBookFile();
  void FreSaveBookFile();

  const CommBookModel& Model() const { return model_; }
  // The cell the text box edits: grid row 1..100 and column 1 or 2; 0 and 0 before any.
  int16_t CurBookEditRow() const { return static_cast<int16_t>(model_.Current().Row); }
  int16_t CurBookEditCol() const { return static_cast<int16_t>(model_.Current().Column); }

  DialogGrid* MSFlexGrid1() const { return grid_; }
  QLineEdit* Text1() const { return text1_; }
  QPushButton* CommandInput() const { return commandInput_; }
  QPushButton* CommandOutput() const { return commandOutput_; }
  QPushButton* CommandOK() const { return commandOK_; }
  QPushButton* CommandCancel() const { return commandCancel_; }

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void InitBookGrid();
  void EnterCell(int tableRow, int column);
  // The grid shows the text of a cell whose edit the model stored.
  void ShowStoredCell(const CommBookModel::StoredCell& stored);
  // No cell is edited any more; what the editor holds is not stored.
  void CloseEditor();
  void ShowFileError(const FileFailure& failure);

  AppContext& ctx_;
  std::unique_ptr<FileDialogs> ownDialogs_;
  FileDialogs* dialogs_;
  CommBookModel model_;
  bool loaded_ = false;
  DialogGrid* grid_;
  QLineEdit* text1_;
  QPushButton* commandInput_;
  QPushButton* commandOutput_;
  QPushButton* commandOK_;
  QPushButton* commandCancel_;
};
