#include "mainwindow/ui/start_variables.h"

#include "app/app_context.h"
#include "mainwindow/main_commands.h"
#include "mainwindow/ui/frmMain.h"
#include "mainwindow/ui/start_popup.h"

#include <QApplication>
#include <QTimer>

namespace {

struct StartVariables {
  int AutoCloseMs = 0;  // 0: no automatic close
  int Table = -1;       // -1: the table stays
  int Channel = -1;     // -1: the channel stays
  MainCommand Command = MainCommand::None;
  QString Popup;
};

StartVariables ReadStartVariables() {
  StartVariables v;
  bool ok = false;
  const int autoCloseMs = qEnvironmentVariableIntValue("TALDRIN_AUTOCLOSE_MS", &ok);
  if (ok && autoCloseMs > 0) v.AutoCloseMs = autoCloseMs;
  const int table = qEnvironmentVariableIntValue("TALDRIN_START_TABLE", &ok);
  if (ok && table >= NormalTable && table <= HyperSet2Table) v.Table = table;
  const int channel = qEnvironmentVariableIntValue("TALDRIN_START_CHANNEL", &ok);
  if (ok && channel >= 0 && channel <= MaxNormalChannels) v.Channel = channel;
  const QString commandName = qEnvironmentVariable("TALDRIN_START_COMMAND");
  for (int c = static_cast<int>(MainCommand::None) + 1; c <= static_cast<int>(MainCommand::ChannelDialog); ++c) {
    if (!commandName.isEmpty() && CommandName(static_cast<MainCommand>(c)) == commandName) {
      v.Command = static_cast<MainCommand>(c);
    }
  }
  v.Popup = qEnvironmentVariable("TALDRIN_START_POPUP");
  return v;
}

}  // namespace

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
    QTimer::singleShot(0, &window, [&window, &ctx, v] {
      if (v.Table >= 0) {
        const MainCommand tables[] = {MainCommand::TableNormal, MainCommand::TableLimit, MainCommand::TableHyper1,
                                      MainCommand::TableHyper2};
        window.RunCommand(tables[v.Table]);
      }
      if (v.Channel >= 0) ctx.Config.EditChannelNo = static_cast<int16_t>(v.Channel);
      if (v.Command != MainCommand::None) window.RunCommand(v.Command);
    });
  }
  if (!v.Popup.isEmpty()) {
    QTimer::singleShot(300, &window, [&window, popup = v.Popup] { OpenStartPopup(window, popup); });
  }
}
