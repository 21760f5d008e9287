#pragma once
// What core code and dialogs ask of the main window after they changed what it shows. The main
// window implements it; core code takes a pointer that may be null when nothing is on screen.

class MainRedraw {
 public:
  virtual ~MainRedraw() = default;
  // The whole channel grid, the band-memory set panel and the TV list.
  virtual void ReShowListByData() = 0;
  // One row of a grid (0 the channel grid, 2 the TV list).
  virtual void ReShowGrid(int gridIndex, int gridRow) = 0;
  // Every caption again, after a language change.
  virtual void Form_ReLoad() = 0;
};
