/*
 * Draws the toolbar and program icons in code instead of loading image files. Each icon is a
 * drawing function working in 32-unit grid coordinates. Render scales the painter to the requested
 * pixel size and runs the function on a transparent pixmap, and ToolbarIcon or ProgramIcon
 * collects several sizes into one QIcon. The read and write icons combine the shared radio and
 * screen drawings with an arrow whose head follows the direction of its end points.
 */
#include "mainwindow/ui/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>
#include <initializer_list>

namespace {

// Every icon is drawn on a 32 x 32 grid and rendered at two sizes, so it stays sharp on a screen
// with a higher pixel ratio too.
constexpr int Grid = 32;

const QColor Ink(40, 48, 64);
const QColor Paper(250, 250, 246);
const QColor Folder(232, 184, 72);
const QColor Disk(52, 96, 168);
const QColor RadioBody(64, 72, 80);
const QColor Display(150, 210, 140);
const QColor ArrowIn(36, 150, 70);
const QColor ArrowOut(200, 72, 48);
const QColor Info(40, 110, 200);

QPen InkPen(qreal width = 1.6) { return QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A closed outline through the corners in order.
QPainterPath Outline(std::initializer_list<QPointF> corners) {
  // Needs at least one corner; the first is the start point, and closeSubpath draws the last edge
  // back to it.
  QPainterPath path;
  auto it = corners.begin();
  path.moveTo(*it);
  for (++it; it != corners.end(); ++it) path.lineTo(*it);
  path.closeSubpath();
  return path;
}

void DrawPage(QPainter& p) {
  p.setPen(InkPen());
  p.setBrush(Paper);
  p.drawPath(Outline({{7, 3}, {19, 3}, {26, 10}, {26, 29}, {7, 29}}));
  // The folded corner: a triangle from the cut in the top edge down to the right edge.
  QPainterPath fold;
  fold.moveTo(19, 3);
  fold.lineTo(19, 10);
  fold.lineTo(26, 10);
  p.setBrush(QColor(220, 222, 214));
  p.drawPath(fold);
  p.setPen(QPen(QColor(150, 160, 175), 1.2));
  // Text lines at y = 15, 19 and 23; the next step, 27, is past 25.
  for (int y = 15; y <= 25; y += 4) p.drawLine(QPointF(11, y), QPointF(22, y));
}

void DrawFolder(QPainter& p) {
  p.setPen(InkPen());
  p.setBrush(Folder.darker(115));
  // The back panel with its tab is drawn first, so the front flap covers its lower part.
  p.drawPath(Outline({{3, 8}, {11, 8}, {14, 11}, {26, 11}, {26, 26}, {3, 26}}));  // back
  p.setBrush(Folder);
  p.drawPath(Outline({{3, 26}, {8, 15}, {30, 15}, {26, 26}}));  // front
}

void DrawDiskette(QPainter& p) {
  p.setPen(InkPen());
  p.setBrush(Disk);
  p.drawPath(Outline({{4, 4}, {24, 4}, {28, 8}, {28, 28}, {4, 28}}));
  p.setBrush(QColor(210, 214, 222));
  // The metal shutter, a darker slot in it, then the white label.
  p.drawRect(QRectF(9, 4, 13, 8));
  p.setBrush(Disk.darker(150));
  p.drawRect(QRectF(17, 5.5, 3, 5));
  p.setBrush(Paper);
  p.drawRect(QRectF(8, 16, 16, 12));
}

// A hand-held radio on the left; `arrow` points from it to the computer or back.
void DrawRadio(QPainter& p) {
  p.setPen(InkPen(1.4));
  p.setBrush(RadioBody);
  p.drawRoundedRect(QRectF(3, 9, 12, 20), 2, 2);
  p.drawLine(QPointF(6, 9), QPointF(6, 2));  // aerial
  p.setBrush(Display);
  p.drawRect(QRectF(5, 12, 8, 5));
  p.setPen(QPen(QColor(200, 200, 200), 1.2));
  // Speaker grille lines at y = 20, 23 and 26.
  for (int y = 20; y <= 26; y += 3) p.drawLine(QPointF(5.5, y), QPointF(12.5, y));
}

void DrawScreen(QPainter& p) {
  p.setPen(InkPen(1.4));
  p.setBrush(QColor(200, 206, 216));
  p.drawRoundedRect(QRectF(18, 6, 12, 10), 1.5, 1.5);
  p.setBrush(QColor(90, 140, 200));
  p.drawRect(QRectF(20, 8, 8, 6));
  p.setBrush(QColor(200, 206, 216));
  p.drawRect(QRectF(21, 16, 6, 2));
  p.drawRect(QRectF(18, 18, 12, 2));
}

void DrawArrow(QPainter& p, QPointF from, QPointF to, const QColor& color) {
  p.setPen(QPen(color, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(from, to);
  // The head points along the line: its tip lies 3 units past `to`, its base 2 units back and 8
  // high. DrawRead, 16 to 26, gets a tip at 29 and a base at 24; DrawWrite, 28 to 18, gets a tip
  // at 15 and a base at 20.
  const qreal dir = to.x() > from.x() ? 1.0 : -1.0;
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPath(Outline({{to.x() + 3 * dir, to.y()}, {to.x() - 2 * dir, to.y() - 4}, {to.x() - 2 * dir, to.y() + 4}}));
}

void DrawRead(QPainter& p) {
  DrawRadio(p);
  DrawScreen(p);
  DrawArrow(p, QPointF(16, 25), QPointF(26, 25), ArrowIn);
}

void DrawWrite(QPainter& p) {
  DrawRadio(p);
  DrawScreen(p);
  DrawArrow(p, QPointF(28, 25), QPointF(18, 25), ArrowOut);
}

void DrawPlug(QPainter& p) {
  p.setPen(InkPen());
  p.setBrush(QColor(90, 96, 110));
  // A nine-pin connector shell with its cable.
  p.drawPath(Outline({{5, 9}, {27, 9}, {24, 19}, {8, 19}}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 210, 120));
  // Five pins in the upper row and four in the lower, offset by half the 3.5 spacing (9 + 1.75 =
  // 10.75).
  for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(9.0 + i * 3.5, 12.5), 1.1, 1.1);
  for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(10.75 + i * 3.5, 16.0), 1.1, 1.1);
  p.setPen(QPen(Ink, 2.4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath cable;
  cable.moveTo(16, 19);
  cable.cubicTo(16, 26, 24, 24, 26, 30);
  p.drawPath(cable);
}

void DrawInfo(QPainter& p) {
  p.setPen(QPen(Info.darker(130), 1.6));
  p.setBrush(Info);
  p.drawEllipse(QRectF(3, 3, 26, 26));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(16, 9.5), 2.2, 2.2);
  p.drawRoundedRect(QRectF(14, 13.5, 4, 11), 1.2, 1.2);
}

void DrawRadioAlone(QPainter& p) {
  // The radio stands in the left half of its grid: centre it and let it fill the height.
  p.translate(Grid / 2.0, 0);
  p.scale(1.1, 1.0);
  // Traced: the body's centre x = 9 moves to 0, is widened 1.1 times there and lands at 16, the
  // grid's centre; y moves down 1, so the body spans 10 to 30.
  p.translate(-9, 1);
  DrawRadio(p);
}

QPixmap Render(const std::function<void(QPainter&)>& draw, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Drawing units map onto pixels by size / 32: 0.75 at 24 pixels, 1.5 at 48.
  p.scale(static_cast<qreal>(size) / Grid, static_cast<qreal>(size) / Grid);
  draw(p);
  return pixmap;
}

}  // namespace

QIcon ToolbarIcon(const QString& key) {
  std::function<void(QPainter&)> draw;
  if (key == QLatin1String("TNewFile")) draw = DrawPage;
  else if (key == QLatin1String("TOpenFile")) draw = DrawFolder;
  else if (key == QLatin1String("TSaveFile")) draw = DrawDiskette;
  else if (key == QLatin1String("TCommRead")) draw = DrawRead;
  else if (key == QLatin1String("TCommPort")) draw = DrawPlug;
  else if (key == QLatin1String("TCommWrite")) draw = DrawWrite;
  else if (key == QLatin1String("TAbout")) draw = DrawInfo;
  // An unknown key gives a null icon.
  if (!draw) return QIcon();
  QIcon icon;
  // Several pixmaps in one icon let Qt pick the nearest size wherever the icon is shown.
  for (int size : {24, 32, 48}) icon.addPixmap(Render(draw, size));
  return icon;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(Render(DrawRadioAlone, size));
  return icon;
}
