#pragma once
// A page surface that records what is drawn where, with fixed font metrics, so the layout of the
// report can be checked without a printer (and timed without one).

#include "printing/page_surface.h"

#include <QString>

#include <vector>

class RecordingSurface : public PageSurface {
 public:
  struct Text {
    int Page = 1;  // 1-based
    int X = 0;
    int Y = 0;
    int PointSize = 0;
    bool Bold = false;
    QString Value;
  };

  // A4 landscape less 10 mm margins by default.
  explicit RecordingSurface(int width = 15704, int height = 10772) : width_(width), height_(height) {}

  int ScaleWidth() const override { return width_; }
  int ScaleHeight() const override { return height_; }
  void SetFont(int pointSize, bool bold) override {
    pointSize_ = pointSize;
    bold_ = bold;
  }
  // 1.2 times the point size in twips (20 twips a point): 240 for 10 points.
  int LineHeight() const override { return pointSize_ * 24; }
  // Half the point size per character.
  int TextWidth(const QString& text) const override { return static_cast<int>(text.size()) * pointSize_ * 10; }
  void DrawText(int x, int y, const QString& text) override {
    texts.push_back({pages, x, y, pointSize_, bold_, text});
  }
  void NewPage() override { ++pages; }

  // Pages started so far (the first counts without a NewPage).
  int pages = 1;
  std::vector<Text> texts;

  // The texts of one page in drawing order.
  std::vector<Text> OnPage(int page) const;
  // The first text equal to value; null when none is.
  const Text* Find(const QString& value) const;
  // Every drawn text that equals value.
  std::vector<Text> FindAll(const QString& value) const;

 private:
  int width_;
  int height_;
  int pointSize_ = 10;
  bool bold_ = false;
};
