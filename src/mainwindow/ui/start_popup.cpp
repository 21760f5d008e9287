/*
 * Drops a list down: either the combo box found by object name anywhere in the window, or, for
 * "row,column", the list a double click on that channel-grid cell leaves visible.
 */
#include "mainwindow/ui/start_popup.h"

#include "mainwindow/ui/frmMain.h"
#include "mainwindow/ui/main_grids.h"

#include <QComboBox>
#include <QStringList>

bool OpenStartPopup(frmMain& window, const QString& list) {
  MainGrids* grids = window.Grids();
  QComboBox* box = nullptr;
  const QStringList cell = list.split(QLatin1Char(','));
  if (cell.size() == 2) {
    grids->SetCurrentCell(0, cell[0].toInt(), cell[1].toInt());
    grids->GridDblClick(0);
    // The cell's editor is the one list laid over the grid that shows now.
    for (QComboBox* editor : grids->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly)) {
      // The last visible direct child wins.
      if (editor->isVisible()) box = editor;
    }
  } else {
    box = window.findChild<QComboBox*>(list);
  }
  if (box == nullptr || !box->isVisible()) return false;
  box->setFocus();
  box->showPopup();
  return true;
}
