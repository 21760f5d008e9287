#pragma once
// What the factory-frequency dialog's OK stores: FactoryFresFlag and the setup key "FactoryFres".
// It takes effect at the next New or start.

struct AppContext;

// Whether the setup file was written; the flag changes either way.
bool StoreFactoryFres(AppContext& ctx, bool checked);
