#pragma once
// The DTMF dialog: the sixteen code memories, the PTT-ID, kill and stun codes, the own ID with
// its separator and group code, and the timing of DTMF sending. It edits the working DtmfData in
// place: loading writes its repairs there, OK stores its model one timer tick later. The state and
// the rules live in DtmfModel; the window shows the model and hands it each change.

#include "signalling/dtmf_model.h"

#include <QDialog>

#include <array>

struct AppContext;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class FrmDTMF : public QDialog {
  Q_OBJECT
 public:
  explicit FrmDTMF(AppContext& ctx, QWidget* parent = nullptr);

  // The code box that last had the focus: 0..15 M1..M16, 16/17 PTT-ID begin/end, 18 kill, 19 stun.
  int CurDTMFEditID() const { return model_.CurrentCodeBox(); }
  const DtmfModel& Model() const { return model_; }

  // The controls, named as the dialog names them. Combo1(4) does not exist (null).
  QComboBox* Combo1(int i) const { return combo1_[static_cast<std::size_t>(i)]; }
  QLabel* Label3(int i) const { return label3_[static_cast<std::size_t>(i)]; }
  QLineEdit* Text2(int i) const { return text2_[static_cast<std::size_t>(i)]; }
  QLabel* Label1(int i) const { return label1_[static_cast<std::size_t>(i)]; }
  QLineEdit* Text3() const { return text3_; }
  QLineEdit* Text1() const { return text1_; }
  QCheckBox* Check1() const { return check1_; }
  QPushButton* CommandSpecial() const { return commandSpecial_; }
  QPushButton* CommandOK() const { return commandOK_; }
  QPushButton* CommandCancel() const { return commandCancel_; }
  QTimer* OKTimer() const { return okTimer_; }
  // True from an accepted OK until the store.
  bool Storing() const { return storing_; }

 public slots:
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildListColumn(QWidget* area);
  void BuildCodeBoxes(QWidget* area);
  void BuildButtons(QWidget* area);
  void Bind();
  void ShowTexts();
  void ShowModel();
  void OnSpecial();
  void OnOK();
  void OnOKTimer();

  AppContext& ctx_;
  DtmfModel model_;
  bool storing_ = false;
  std::array<QComboBox*, DtmfListCount> combo1_{};
  std::array<QLabel*, DtmfListCount> label3_{};
  std::array<QLineEdit*, DtmfCodeBoxCount> text2_{};
  std::array<QLabel*, DtmfCodeBoxCount> label1_{};
  QWidget* inputArea_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QGroupBox* frame1_ = nullptr;
  QGroupBox* frame2_ = nullptr;
  QLabel* label2_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QPushButton* commandSpecial_ = nullptr;
  QPushButton* commandOK_ = nullptr;
  QPushButton* commandCancel_ = nullptr;
  QTimer* okTimer_ = nullptr;
};
