/*
 * Turns the start-up variables into deferred work on timers parented to the window, so none fires
 * once the window is gone: an auto-close, the table, channel and command in the next turn, and a
 * popup after 300 ms.
 */
#include "mainwindow/ui/start_variables.h"

#include "app/app_context.h"
#include "mainwindow/start_variables_read.h"
#include "mainwindow/ui/frmMain.h"
#include "mainwindow/ui/start_popup.h"

#include <QApplication>
#include <QTimer>

void ApplyStartVariables(frmMain& window, AppContext& ctx) {
  const StartVariables v = ReadStartVariables();
  // Every window closes, a dialog opened by the start command too.
  if (v.AutoCloseMs > 0) {
    QTimer::singleShot(v.AutoCloseMs, &window, [&window] {
      window.CloseWithoutSaveQuestion();
      QApplication::closeAllWindows();
    });
  }
  if (v.Table >= 0 || v.Channel >= 0 || v.Command != MainCommand::None) {
    // Table first, then channel, then command, so a command's dialog sees both.
    QTimer::singleShot(0, &window, [&window, &ctx, v] {
      if (v.Table >= 0) window.RunCommand(TableCommand(v.Table));
      if (v.Channel >= 0) ctx.Config.EditChannelNo = static_cast<int16_t>(v.Channel);
      if (v.Command != MainCommand::None) window.RunCommand(v.Command);
    });
  }
  if (!v.Popup.isEmpty()) {
    QTimer::singleShot(300, &window, [&window, popup = v.Popup] { OpenStartPopup(window, popup); });
  }
}
