#pragma once
// The batch editor: the item page chooses which channel fields Apply changes, the value page
// sets their values or value series, the range row the channels. Apply writes the normal
// channels and leaves the dialog open; Close ends it. The rules are BatchDialogModel's.

#include "channeledit/batch_dialog_model.h"

#include <QDialog>

#include <array>
#include <map>
#include <memory>
#include <vector>

struct AppContext;
class MainRedraw;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmCHBatch : public QDialog {
  Q_OBJECT
 public:
  FrmCHBatch(AppContext& ctx, MainRedraw* redraw, QWidget* parent = nullptr);
  ~FrmCHBatch() override;

  BatchDialogModel& Model() { return *model_; }

  // The controls, named as the dialog names them.
  QWidget* Frame1 = nullptr;  // the value page
  QWidget* Frame2 = nullptr;  // the item page
  std::array<QRadioButton*, 2> Option1{};
  std::array<QLineEdit*, 2> Text1{};
  QCheckBox* Check4 = nullptr;
  std::array<QLineEdit*, BatchBoxCount> Text2{};
  QLineEdit* Text3 = nullptr;
  std::array<QComboBox*, BatchListCount> Combo1{};
  std::array<QCheckBox*, BatchCheckCount> Check2{};
  std::array<QCheckBox*, BatchValueCheckCount> Check1{};  // 0, 1, 3 and 5 exist
  std::array<QCheckBox*, 3> Check3{};
  // Option groups by their number (BatchOptionGroup): 2 receive direction, 3 transmit mode,
  // 4 offset sign, 5 transmit direction, 6 name mode, 7 ID direction, 9 decode direction,
  // 10 encode direction.
  std::map<int, std::vector<QRadioButton*>> Options;
  QPushButton* CommandFun = nullptr;
  QPushButton* CommandApply = nullptr;
  QPushButton* CommandClose = nullptr;
  QPushButton* CommandSelAll = nullptr;
  QPushButton* CommandSelNone = nullptr;

 private:
  void BuildRangeRow();
  void BuildValuePage();
  void BuildFrequencyArea();
  void BuildToneArea();
  void BuildNameArea();
  void BuildListColumn();
  void BuildItemPage();
  void BindReactions();
  void ShowModel();
  QLabel* NewLabel(QWidget* parent, int textId, int left, int top);
  QLineEdit* NewValueBox(int box, int left, int top, int width);
  QRadioButton* NewOption(int group, int textId, int left, int top, int width);
  QComboBox* NewList(int list, int left, int top, int width);
  QLabel* NewTitle(int item, int textId, int top);
  QLabel* NewBoxCaption(int k, int textId, QWidget* control);

  AppContext& ctx_;
  MainRedraw* redraw_;
  std::unique_ptr<BatchDialogModel> model_;
  // The captions, each shown as the model says.
  std::map<int, QLabel*> titles_;  // by item
  std::array<QLabel*, BatchBoxCaptionCount> label4_{};
  std::array<QLabel*, BatchListCount> listCaptions_{};  // null for a list without one
  QLabel* label5_ = nullptr;
  QFrame* line1_ = nullptr;
};
