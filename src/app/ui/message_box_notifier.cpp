#include "app/ui/message_box_notifier.h"

#include "app/ui/window_size.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QSpacerItem>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// The parts of `word` that a line may not be broken inside, as the box's label breaks lines.
QStringList UnbreakableParts(const QString& word) {
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, word);
  QStringList parts;
  qsizetype from = 0;
  while (from < word.size()) {
    qsizetype to = breaks.toNextBoundary();
    if (to <= from) to = word.size();
    parts << word.mid(from, to - from);
    from = to;
  }
  return parts;
}

// `word` with each part wider than `widest` shortened in its middle, so far that the word keeps
// to `widest` with what follows the part (a name's end, the question after it) where it can, and
// never below half of it.
QString FitWord(const QString& word, const QFontMetrics& metrics, int widest) {
  const QStringList parts = UnbreakableParts(word);
  int rest = 0;
  int tooWide = 0;
  for (const QString& part : parts) {
    const int width = metrics.horizontalAdvance(part);
    if (width > widest) ++tooWide;
    else rest += width;
  }
  if (tooWide == 0) return word;
  const int room = std::max(widest / 2, widest - rest) / tooWide;
  QString fitted;
  for (const QString& part : parts) {
    fitted += metrics.horizontalAdvance(part) > widest ? metrics.elidedText(part, Qt::ElideMiddle, room) : part;
  }
  return fitted;
}

}  // namespace

QString FitToScreen(const QString& text, const QFontMetrics& metrics, int screenWidth) {
  // A third of the screen, at most about 40 characters: the box's label, which wraps its lines at
  // about half the screen, then holds a shortened word with the box's icon beside it.
  const int average = metrics.averageCharWidth();
  const int widest = std::max(average * 8, std::min(average * 40, screenWidth / 3));
  static const QRegularExpression Word(QStringLiteral("\\S+"));
  QString fitted;
  qsizetype done = 0;
  for (const QRegularExpressionMatch& m : Word.globalMatch(text)) {
    fitted += text.mid(done, m.capturedStart() - done);
    fitted += FitWord(m.captured(), metrics, widest);
    done = m.capturedEnd();
  }
  return fitted + text.mid(done);
}

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text, const QString& title,
                                            Notifier::Icon icon, Notifier::Buttons buttons) {
  using Icon = Notifier::Icon;
  using Buttons = Notifier::Buttons;
  auto box = std::make_unique<QMessageBox>(parent);
  box->setTextFormat(Qt::PlainText);
  const QScreen* screen = box->screen();
  box->setText(FitToScreen(text, box->fontMetrics(), screen != nullptr ? screen->availableGeometry().width() : 1024));
  box->setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
  switch (icon) {
    case Icon::None: box->setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box->setIcon(QMessageBox::Information); break;
    case Icon::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box->setIcon(QMessageBox::Critical); break;
    case Icon::Question: box->setIcon(QMessageBox::Question); break;
  }
  switch (buttons) {
    case Buttons::Ok: box->setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box->setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel: box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case Buttons::RetryCancel: box->setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
    case Buttons::YesNoDefaultNo:
      box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box->setDefaultButton(QMessageBox::No);
      box->setEscapeButton(QMessageBox::No);
      break;
  }
  // A short text ("file error.") gives a box so narrow that the window manager has no room left
  // for the title beside its buttons: the box is made at least as wide as its title needs. This
  // comes last, as setting the icon builds the box's layout anew.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
    grid->addItem(new QSpacerItem(TitleWidth(box.get()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  return box;
}

Notifier::Answer MessageBoxNotifier::Show(const QString& text, const QString& title, Icon icon, Buttons buttons) {
  const std::unique_ptr<QMessageBox> box = MakeMessageBox(parent_, text, title, icon, buttons);
  switch (box->exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    default: return Answer::Cancel;
  }
}
