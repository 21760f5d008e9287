#pragma once
// The 2-Tone dialog: the call list of 24 tone pairs with their names, edited cell by cell through
// floating editors over its grid, and the head settings (timing, side tone, the decode format and
// the tones A to D). It edits the shared edit copy; OK commits it and re-points the channels'
// list references, Cancel drops it. The state and the rules live in TwoToneModel; the window shows
// the model and hands it each change.

#include "signalling/two_tone_model.h"

#include <QDialog>

#include <array>
#include <memory>

struct AppContext;
class DialogGrid;
class MainRedraw;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class Frm2Tone : public QDialog {
  Q_OBJECT
 public:
  // redraw is asked to redraw the main window after OK (null: nothing to redraw).
  Frm2Tone(AppContext& ctx, MainRedraw* redraw, QWidget* parent = nullptr);
  ~Frm2Tone() override;

  QTabWidget* SSTab1() const { return ssTab1_; }
  QComboBox* Combo1(int i) const { return combo1_[static_cast<std::size_t>(i)]; }
  QComboBox* Combo2(int i) const { return combo2_[static_cast<std::size_t>(i)]; }
  QLineEdit* Text2(int i) const { return text2_[static_cast<std::size_t>(i)]; }
  QLabel* Label3(int i) const { return label3_[static_cast<std::size_t>(i)]; }
  QCheckBox* Check1() const { return check1_; }
  DialogGrid* MSHFlexGrid1() const { return grid_; }
  QLineEdit* Text1() const { return text1_; }  // the tone editor of the grid
  QLineEdit* Text3() const { return text3_; }  // the name editor of the grid
  QPushButton* CommandOK() const { return commandOK_; }
  QPushButton* CommandCancel() const { return commandCancel_; }
  const TwoToneModel& Model() const { return *model_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildHeadControls(QWidget* listTab, QWidget* decodeTab);
  void BuildGrid(QWidget* listTab);
  void BindHead();
  void ShowTexts();
  void ShowHead();
  TwoToneEditors Editors() const;
  void RefreshRow(int row);

  // The grid's cell events. Moving the current cell from code enters the new cell at once.
  void EnterCell(int row, int column);
  void MoveCurrentCell(int row, int column);
  void OnGridScroll();
  void OnToneEditorEnter();
  void OnNameEditorEnter();
  void OnOK();

  AppContext& ctx_;
  MainRedraw* redraw_;
  std::unique_ptr<TwoToneModel> model_;
  bool loadDone_ = false;
  bool placingEditor_ = false;

  QTabWidget* ssTab1_ = nullptr;
  std::array<QComboBox*, TwoToneTimeListCount> combo1_{};
  std::array<QLabel*, TwoToneTimeListCount> label1_{};
  std::array<QComboBox*, TwoToneDecodeListCount> combo2_{};
  std::array<QLabel*, TwoToneDecodeListCount> label2_{};
  std::array<QLineEdit*, TwoToneToneBoxCount> text2_{};
  std::array<QLabel*, TwoToneToneBoxCount> label3_{};
  QCheckBox* check1_ = nullptr;
  DialogGrid* grid_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QPushButton* commandOK_ = nullptr;
  QPushButton* commandCancel_ = nullptr;
};
