#include "mainwindow/ui/frmMain.h"

#include "app/app_context.h"
#include "app/feature_flags_file.h"
#include "app/start_templates.h"
#include "app/startup.h"
#include "app/ui/FrmLanguage.h"
#include "app/ui/FrmModel.h"
#include "app/ui/form_language.h"
#include "app/ui/frmAbout.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

frmMain::frmMain(AppContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmMain"));
  // Menu items carry their text identifiers as their design texts.
  QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("1000"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  QAction* mnuFileExit = mnuFile->addAction(QStringLiteral("1006"));
  mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));
  connect(mnuFileExit, &QAction::triggered, this, &QWidget::close);

  QMenu* mnuModel = menuBar()->addMenu(QStringLiteral("1060"));
  mnuModel->setObjectName(QStringLiteral("MnuModel"));
  QAction* mnuModelInfo = mnuModel->addAction(QStringLiteral("1061"));
  mnuModelInfo->setObjectName(QStringLiteral("MnuModelInfo"));
  connect(mnuModelInfo, &QAction::triggered, this, [this] {
    FrmModel dialog(
        ctx_, [this] { NewDataFile(ctx_.Config, ctx_.Bands, StartTemplatesFor(ctx_), nullptr); }, this);
    dialog.exec();
  });

  QMenu* mnuSet = menuBar()->addMenu(QStringLiteral("1030"));
  mnuSet->setObjectName(QStringLiteral("MnuSet"));
  QAction* mnuSetLanguage = mnuSet->addAction(QStringLiteral("1032"));
  mnuSetLanguage->setObjectName(QStringLiteral("MnuSetLanguage"));
  connect(mnuSetLanguage, &QAction::triggered, this, [this] {
    FrmLanguage dialog(ctx_, [this] { Form_ReLoad(); }, this);
    dialog.exec();
  });

  QMenu* mnuHelp = menuBar()->addMenu(QStringLiteral("1050"));
  mnuHelp->setObjectName(QStringLiteral("MnuHelp"));
  QAction* mnuHelpAbout = mnuHelp->addAction(QStringLiteral("1052"));
  mnuHelpAbout->setObjectName(QStringLiteral("MnuHelpAbout"));
  connect(mnuHelpAbout, &QAction::triggered, this, [this] {
    frmAbout dialog(ctx_, this);
    dialog.exec();
  });

  resize(1124, 709);  // 16860 x 10635 twips at 96 dpi
  Form_ReLoad();
}

void frmMain::Form_ReLoad() {
  LoadFormLanguage(this, ctx_.Lang);
  setWindowTitle(QStringLiteral("Veskor[") + ctx_.ModelDisplayName + QStringLiteral("]"));
}

void frmMain::closeEvent(QCloseEvent* event) {
  WriteFeatureFlags(ctx_.Paths.WritePath(QStringLiteral("Setting.ini")), ctx_.RadioFeatureFlags);
  QMainWindow::closeEvent(event);
}
