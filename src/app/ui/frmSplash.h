#pragma once
// The start picture: a frameless window centred on the screen that closes itself after 2000 ms or
// on a click and then shows the main window, exactly once. Without its picture it shows the
// model's display name.

#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;

class frmSplash : public QWidget {
  Q_OBJECT
 public:
  static constexpr int DisplayMs = 2000;

  // showMain runs once, when the window goes.
  frmSplash(const QString& picturePath, const QString& displayName, std::function<void()> showMain,
            QWidget* parent = nullptr);

  // Whether the picture file was shown (false: the name is shown in its place).
  bool ShowsPicture() const { return showsPicture_; }
  QTimer& Timer1() { return timer1_; }
  QLabel* picLogo() const { return picLogo_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Finish();

  QLabel* picLogo_;
  QTimer timer1_;
  std::function<void()> showMain_;
  bool showsPicture_ = false;
  bool finished_ = false;
};
