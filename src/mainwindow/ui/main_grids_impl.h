#pragma once
// Private state of MainGrids shared by its display and its editing halves.

#include "app/channel_ops.h"
#include "app/legacy_codec.h"
#include "mainwindow/grid_formats.h"
#include "mainwindow/ui/main_grids.h"

#include <QTableWidget>

#include <array>
#include <vector>

class BandPanel;
class QLabel;

struct MainGrids::Impl {
  LegacyCodec Codec = LegacyCodec::ForSystemLocale();
  // The lists and texts rows are formatted with; taken again whenever the lists are filled.
  ChannelRowLists RowLists;
  // Rows of the channel grid that show a channel (index = row), so a refresh empties exactly
  // those that no longer have one.
  std::vector<char> RowFilled;
  // The fixed top-left cell of each grid (its column-0 header).
  std::array<QLabel*, 3> Corner{};
  // The TV list cell whose editor is open.
  int TvEditRow = 0;
  int TvEditCol = 0;
  BandPanel* Panel = nullptr;
  // Set while an editor's value is being written, so a message box shown meanwhile cannot
  // start a second commit of the same edit.
  bool Committing = false;
};

// The grid's own coordinates (row 0 the header row, column 0 the label column) on the table
// widget, whose headers hold row 0 and column 0.
inline QTableWidgetItem* GridCell(QTableWidget* grid, int row, int col) {
  return row >= 1 && col >= 1 ? grid->item(row - 1, col - 1) : nullptr;
}
