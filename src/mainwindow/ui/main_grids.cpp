#include "mainwindow/ui/main_grids.h"

#include <QEvent>

struct MainGrids::Impl {};

MainGrids::MainGrids(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx), d_(new Impl) {}
MainGrids::~MainGrids() { delete d_; }
void MainGrids::LoadShowList() {}
void MainGrids::ShowListByData() {}
void MainGrids::InitShowListContent() {}
void MainGrids::ReShowListByData() {}
void MainGrids::ReShowGrid(int, int) {}
void MainGrids::SelectGridView(int) {}
void MainGrids::SaveOldData() {}
void MainGrids::SaveOldGridData(int) {}
void MainGrids::HideEditors() {}
void MainGrids::GridDblClick(int) {}
bool MainGrids::IsEditorOpen() const { return false; }
int MainGrids::Twips(int twips) { return twips / 15; }
void MainGrids::resizeEvent(QResizeEvent* event) { QWidget::resizeEvent(event); }
bool MainGrids::eventFilter(QObject* watched, QEvent* event) { return QWidget::eventFilter(watched, event); }
