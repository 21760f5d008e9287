#include "radiolink/port_choice.h"

#include "app/app_context.h"
#include "app/setup_file.h"
#include "app/port_list.h"

int ChoosePortEntry(const QStringList& entries, const QString& wanted) {
  if (entries.isEmpty()) return -1;
  for (int i = 0; i < entries.size(); ++i) {
    if (SamePortName(entries.at(i), wanted)) return i;
  }
  return 0;
}

void StoreChosenPort(AppContext& ctx, const QString& port) {
  ctx.ComPortNumber = port;
  if (!port.isEmpty()) WriteSetupKey(ctx, SetupKeys::ComPort, port);
}
