#pragma once
// A new configuration: the built-in defaults, then the start-up template of the band variant
// (a data file pair shipped in the folder "Init"), which replaces them when present.

#include "app/config_data.h"

#include <QString>
#include <QStringList>

class BandRules;
class MainRedraw;

struct StartTemplates {
  // Searched in order for Init/<model>_<variant>.dat: the user folder first, then the program's.
  QStringList Folders;
  QString ModelName = QStringLiteral("Brenvik");
};

// "Init/Brenvik_1.dat" for model Brenvik and band variant 1.
QString TemplateRelativePath(const QString& modelName, int bandVariant);

// Defaults, name "new.dat", untitled, then the start-up template; the saved copy ends equal to the
// working data. The channel clipboard is kept.
void InitData(ConfigData& cfg, BandRules& rules, const StartTemplates& templates);
// InitData, then the main window redraws.
void NewDataFile(ConfigData& cfg, BandRules& rules, const StartTemplates& templates, MainRedraw* redraw);

// The band variant's template when one exists, else the settings of variant 0's template; with
// neither, the defaults stay. Nothing is created and nothing is shown.
void LoadStartTemplate(ConfigData& cfg, BandRules& rules, const StartTemplates& templates);
// Takes a template of the current band variant (its stored variant is ignored). Unless
// InitNoConfirm or FactoryFresFlag is set, only its channels 1 to 4 are kept. A damaged template
// leaves the defaults, which become the saved copy; false then.
bool LoadTemplateFile(ConfigData& cfg, BandRules& rules, const QString& path);
// Takes the fallback template's settings but none of its channels: the normal table holds the
// default channel 1. A damaged template leaves the defaults; false then.
bool LoadDefaultFile(ConfigData& cfg, BandRules& rules, const QString& path);
