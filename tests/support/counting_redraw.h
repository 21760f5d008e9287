#pragma once
// A main window stand-in that counts the redraws a dialog asks for.

#include "app/main_redraw.h"

struct CountingRedraw : MainRedraw {
  void ReShowListByData() override { ++lists; }
  void ReShowGrid(int, int) override { ++rows; }
  void Form_ReLoad() override { ++reloads; }
  int lists = 0;
  int rows = 0;
  int reloads = 0;
};
