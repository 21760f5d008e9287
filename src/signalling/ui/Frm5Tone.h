#pragma once
// The 5-Tone dialog: general settings with the self ID, the 16 decode codes, the PTT ID codes,
// the call list of 100 codes with its floating cell editors, and the tone panel. All rules live
// in FiveToneModel; the window mirrors the model in its controls after every reaction.

#include "signalling/five_tone_model.h"
#include "signalling/five_tone_special.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class DialogGrid;
class MainRedraw;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class Frm5Tone : public QDialog {
  Q_OBJECT
 public:
  Frm5Tone(AppContext& ctx, MainRedraw* redraw, QWidget* parent = nullptr);
  ~Frm5Tone() override;

  FiveToneModel& Model() { return *model_; }

  QTabWidget* Pages() const { return pages_; }
  QLineEdit* Text2() const { return text2_; }
  QComboBox* Combo1(int i) const { return combo1_[static_cast<std::size_t>(i)]; }
  QLineEdit* Text4(int i) const { return text4_[static_cast<std::size_t>(i)]; }
  QComboBox* Combo4(int i) const { return combo4_[static_cast<std::size_t>(i)]; }
  QComboBox* Combo5(int i) const { return combo5_[static_cast<std::size_t>(i)]; }
  QComboBox* Combo6() const { return combo6_; }
  QComboBox* Combo7(int i) const { return combo7_[static_cast<std::size_t>(i)]; }
  QLineEdit* Text5() const { return text5_; }
  QLineEdit* Text7() const { return text7_; }
  DialogGrid* Grid() const { return grid_; }
  QLineEdit* Text3() const { return text3_; }
  QLineEdit* Text6() const { return text6_; }
  QComboBox* Combo2() const { return combo2_; }
  QComboBox* Combo3() const { return combo3_; }
  QPlainTextEdit* Text1() const { return text1_; }
  QPushButton* Command(int i) const { return command_[static_cast<std::size_t>(i)]; }  // 1..4
  QPushButton* CommandOK() const { return commandOK_; }
  QPushButton* CommandCancel() const { return commandCancel_; }

  // Puts the model into every control.
  void Refresh();
  // Moves the grid's current cell (row 1..100) as the user would.
  void GoToCell(int row, int column);

 private:
  void BuildControls();
  void BuildSettingsPage();
  QGridLayout* BuildGeneralArea();  // self ID, the settings lists, side tone
  QGroupBox* BuildDecodeArea();     // the decode codes
  QHBoxLayout* BuildPttIdArea();    // the PTT ID begin and end codes
  void BuildCallListPage();
  void BuildPanelAndButtons();      // the tone panel, OK and Cancel
  void BindControls();
  // Widens the grid's columns where their texts need more than their set widths.
  void FitColumns();
  void CellEntered(int row, int column);
  void PlaceEditor(bool focus);
  void EditorEnter(int column);
  void OpenSpecial(FiveToneSpecialTarget target);
  void OpenUserStandard();
  void PressOK();
  bool eventFilter(QObject* watched, QEvent* event) override;

  AppContext& ctx_;
  MainRedraw* redraw_;
  std::unique_ptr<FiveToneModel> model_;
  bool syncing_ = false;
  bool leaving_ = false;

  QTabWidget* pages_ = nullptr;
  QLineEdit* text2_ = nullptr;
  std::array<QComboBox*, FiveToneModel::SettingListCount> combo1_{};  // by FiveToneModel::SettingList
  std::array<QLabel*, FiveToneModel::SettingListCount> label1_{};
  QCheckBox* check1_ = nullptr;
  std::array<QGroupBox*, 2> frame1_{};
  std::array<QLabel*, 2> label2_{};
  std::array<QLineEdit*, 2> text4_{};
  std::array<QComboBox*, 2> combo4_{};
  std::array<QComboBox*, 2> combo5_{};
  QGroupBox* frame2_ = nullptr;
  QGroupBox* frame3_ = nullptr;
  QLabel* label3_ = nullptr;
  QComboBox* combo6_ = nullptr;
  std::array<QLabel*, 4> label4_{};
  std::array<QComboBox*, 2> combo7_{};
  QLineEdit* text5_ = nullptr;
  QLineEdit* text7_ = nullptr;
  DialogGrid* grid_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QLineEdit* text6_ = nullptr;
  QComboBox* combo2_ = nullptr;
  QComboBox* combo3_ = nullptr;
  QPlainTextEdit* text1_ = nullptr;
  std::array<QPushButton*, 5> command_{};
  QPushButton* commandOK_ = nullptr;
  QPushButton* commandCancel_ = nullptr;
};
