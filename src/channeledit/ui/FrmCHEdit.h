#pragma once
// The single-channel dialog: one channel of the current channel table, modified, added or
// deleted on OK. The rules are ChannelDialogModel's; the window copies the model onto its
// controls after every reaction and adds the focus, the key filters and the layout.

#include "channeledit/channel_dialog_model.h"

#include <QDialog>

#include <array>
#include <memory>

struct AppContext;
class MainRedraw;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmCHEdit : public QDialog {
  Q_OBJECT
 public:
  // Edits channel ctx.Config.EditChannelNo of table ctx.Config.ChannelTableType; a number the
  // table does not hold is replaced in EditChannelNo as the model replaces it. redraw (may be
  // null) redraws the channel's grid row after OK.
  FrmCHEdit(AppContext& ctx, MainRedraw* redraw, QWidget* parent = nullptr);
  ~FrmCHEdit() override;

  ChannelDialogModel& Model() { return *model_; }

  // The controls, named as the dialog names them.
  std::array<QLineEdit*, 11> Text1{};   // 0 receive, 1 offset (hidden), 2..8 name, 10 transmit
  std::array<QComboBox*, 17> Combo1{};  // 0,1,2,4,5,6,7,9,10,11 (hidden),13,15,16
  QComboBox* Combo2 = nullptr;          // offset direction (hidden)
  std::array<QComboBox*, 4> Combo3{};   // decode/encode CTCSS, decode/encode DCS
  std::array<QComboBox*, 3> Combo4{};   // DTMF code, 2-Tone entry, 5-Tone entry
  QCheckBox* Check1 = nullptr;          // transmit inhibit
  std::array<QCheckBox*, 2> Check2{};   // decode/encode inverted
  std::array<QCheckBox*, 2> Check4{};   // reverse, talkaround
  QCheckBox* Check5 = nullptr;          // compander
  QCheckBox* Check7 = nullptr;          // AM auto (hidden)
  QLineEdit* Text3 = nullptr;           // custom tone
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

 private:
  void BuildControls();
  void PlaceControls();
  void BindReactions();
  void ShowModel();
  void OkClicked();

  AppContext& ctx_;
  MainRedraw* redraw_;
  std::unique_ptr<ChannelDialogModel> model_;
  std::array<QLabel*, 4> label1_{};
  std::array<QLabel*, 17> label2_{};
  QLabel* label4_ = nullptr;
  QFrame* frame1_ = nullptr;
};
