#include "app/ui/frmSplash.h"

#include "storage/safe_files.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include <optional>

namespace {
// The design size of the window in twips.
constexpr int WidthTwips = 9435;
constexpr int HeightTwips = 6660;
}  // namespace

frmSplash::frmSplash(const QString& picturePath, const QString& displayName, std::function<void()> showMain,
                     QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picLogo_(new QLabel(this)),
      showMain_(std::move(showMain)) {
  setObjectName(QStringLiteral("frmSplash"));
  picLogo_->setObjectName(QStringLiteral("picLogo"));
  picLogo_->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(picLogo_);

  const int dpiX = logicalDpiX() > 0 ? logicalDpiX() : 96;
  const int dpiY = logicalDpiY() > 0 ? logicalDpiY() : 96;
  const QSize size(WidthTwips * dpiX / 1440, HeightTwips * dpiY / 1440);
  setFixedSize(size);

  // Read only from a regular file: a FIFO in the picture's place must not hold up the start.
  QPixmap picture;
  if (const std::optional<QByteArray> bytes = ReadRegularFile(picturePath)) picture.loadFromData(*bytes);
  if (!picturePath.isEmpty() && !picture.isNull()) {
    picLogo_->setPixmap(picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    showsPicture_ = true;
  } else {
    QFont font = picLogo_->font();
    font.setPointSize(28);
    font.setBold(true);
    picLogo_->setFont(font);
    picLogo_->setText(displayName);
    picLogo_->setStyleSheet(QStringLiteral("background: #1d3557; color: white;"));
  }

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
  }

  timer1_.setObjectName(QStringLiteral("Timer1"));
  timer1_.setSingleShot(true);
  timer1_.setInterval(DisplayMs);
  connect(&timer1_, &QTimer::timeout, this, &frmSplash::Finish);
  timer1_.start();
}

void frmSplash::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  Finish();
}

void frmSplash::Finish() {
  // The timer goes off before the window does, so the main window is shown once whichever of the
  // click and the timer comes first.
  if (finished_) return;
  finished_ = true;
  timer1_.stop();
  // Out of sight first, so nothing the main window shows as it opens lies beneath the picture;
  // closed only after the main window is up, as closing the only window would end the program.
  // A message of the main window's start (the file error of a data file named on the command
  // line) is queued by showMain, so it shows once this window has closed.
  hide();
  if (showMain_) showMain_();
  close();
}
