#pragma once
// What the model dialog's OK does with the chosen band variant.

#include <functional>

struct AppContext;

// A variant other than the current one is adopted only after the user agrees (OK) that the
// frequencies will be cleared: then BandVariant and the band limits change and newDataFile
// replaces the whole configuration by a new one. The same variant, an unknown one or Cancel
// changes nothing. Returns whether the configuration was replaced.
bool ApplyBandVariantChoice(AppContext& ctx, int selectedVariant, const std::function<void()>& newDataFile);
