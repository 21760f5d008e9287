#include "app/start_templates.h"

#include "app/band_rules.h"
#include "app/channel_tables.h"
#include "app/config_defaults.h"
#include "app/data_files.h"
#include "storage/file_names.h"
#include "app/main_redraw.h"
#include "app/saved_copy.h"
#include "app/test_data_files.h"

#include <algorithm>

namespace {

// The highest channel number a template gives a new configuration when New filters it.
constexpr int16_t StartChannelLimit = 4;

// The template as the saved copy, then as the working data.
void TakeTemplate(ConfigData& cfg, BandRules& rules, DataFileSet& set, const QString& path) {
  set.Radio.BandVariant = cfg.BandVariant;  // a template serves whichever variant is current
  set.Radio.NormalCHCount = static_cast<int16_t>(set.Channels.size());
  cfg.OldRadioData = set.Radio;
  std::copy(set.Channels.begin(), set.Channels.end(), cfg.OldNormalChannels.begin());
  if (cfg.TestModeEnabled) LoadTestDataFile(cfg, path);
  CopyFromOldData(cfg, rules);
}

}  // namespace

QString TemplateRelativePath(const QString& modelName, int bandVariant) {
  return QStringLiteral("Init/%1_%2.dat").arg(modelName).arg(bandVariant);
}

void InitData(ConfigData& cfg, BandRules& rules, const StartTemplates& templates) {
  cfg.GridClipboardFlags.fill(0);
  cfg.DataFileUntitled = -1;
  cfg.DataFileName = QStringLiteral("new.dat");
  cfg.BookFilePath = QStringLiteral("new.cb");
  InitRadioData(cfg);
  cfg.RadioData.NormalCHCount = 0;
  InitTvList(cfg.RadioData);
  AddFirstChannel(cfg);
  LoadStartTemplate(cfg, rules, templates);
}

void NewDataFile(ConfigData& cfg, BandRules& rules, const StartTemplates& templates, MainRedraw* redraw) {
  InitData(cfg, rules, templates);
  if (redraw) redraw->ReShowListByData();
}

void LoadStartTemplate(ConfigData& cfg, BandRules& rules, const StartTemplates& templates) {
  const QString own = FindShippedFile(templates.Folders, TemplateRelativePath(templates.ModelName, cfg.BandVariant));
  if (!own.isEmpty()) {
    LoadTemplateFile(cfg, rules, own);
    return;
  }
  const QString fallback = FindShippedFile(templates.Folders, TemplateRelativePath(templates.ModelName, 0));
  if (!fallback.isEmpty()) {
    LoadDefaultFile(cfg, rules, fallback);
    return;
  }
  CopyToOldData(cfg);  // no template at all: the built-in defaults are the new configuration
}

bool LoadTemplateFile(ConfigData& cfg, BandRules& rules, const QString& path) {
  std::unique_ptr<DataFileSet> set = ReadDataFileSet(path, BandVariantCheck::Ignored);
  if (!set) {
    CopyToOldData(cfg);
    return false;
  }
  if (cfg.FactoryFresFlag == 0 && cfg.InitNoConfirm == 0) {
    std::erase_if(set->Channels, [](const FreData& r) { return r.CHNo > StartChannelLimit; });
  }
  TakeTemplate(cfg, rules, *set, path);
  return true;
}

bool LoadDefaultFile(ConfigData& cfg, BandRules& rules, const QString& path) {
  // Only the settings are taken, so the channel file plays no part: missing or damaged, the
  // fallback still gives its settings.
  std::unique_ptr<::RadioData> radio = ReadDataFileRecord(path, BandVariantCheck::Ignored);
  if (!radio) {
    CopyToOldData(cfg);
    return false;
  }
  DataFileSet set{*radio, {}};
  TakeTemplate(cfg, rules, set, path);
  cfg.RadioData.NormalCHCount = 0;
  AddFirstChannel(cfg);
  CopyToOldData(cfg);
  return true;
}
