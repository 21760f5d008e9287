#pragma once
// The DTMF special-call dialog: composes an ANI code (callee, separator, own ID) or a PTT-ID code
// (separator, own ID) from the DTMF dialog's own ID and separator; OK hands it to the DTMF dialog's
// model for the code box that last had the focus. It never writes DtmfData itself.

#include "signalling/dtmf_model.h"

#include <QDialog>

class LangTexts;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmDTMFSpecial : public QDialog {
  Q_OBJECT
 public:
  FrmDTMFSpecial(const LangTexts& lang, DtmfModel& dtmf, QWidget* parent = nullptr);

  QComboBox* Combo1() const { return combo1_; }
  QLineEdit* Text1() const { return text1_; }
  QFrame* Frame1() const { return frame1_; }
  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QPushButton* CommandOK() const { return commandOK_; }
  QPushButton* CommandCancel() const { return commandCancel_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowModel();
  void OnOK();

  DtmfModel& dtmf_;
  DtmfSpecialCallModel model_;
  QComboBox* combo1_;
  QLabel* label1_;
  QFrame* frame1_;
  QLabel* label2_;
  QLineEdit* text1_;
  QPushButton* commandOK_;
  QPushButton* commandCancel_;
};
