/*
 * Stores the dialog's checked state as 1 or 0, then writes it under its setup key.
 */
#include "app/factory_fres.h"

#include "app/app_context.h"
#include "app/setup_file.h"

bool StoreFactoryFres(AppContext& ctx, bool checked) {
  ctx.Config.FactoryFresFlag = checked ? 1 : 0;
  return WriteSetupKey(ctx, SetupKeys::FactoryFres, QString::number(ctx.Config.FactoryFresFlag));
}
