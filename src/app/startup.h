#pragma once
// The start of the program: the language from the system locale, the setup file, the first-run
// link test, every default and the feature switches. main() runs StartupBeforeSplash, shows the
// start picture when it returns true, then runs StartupAfterSplash; the start picture then shows
// the main window, which owns the rest of the run.

#include <QString>

struct AppContext;
struct StartTemplates;
class FirstRunLink;
class MainRedraw;
class PortList;

struct StartupServices {
  const PortList& Ports;
  // The first-run window; null in a build without the link test, where the first-run step is
  // passed over and "IsFirstRun" stays as it is.
  FirstRunLink* FirstRun = nullptr;
  // The system locale's name ("zh_CN", "en_US").
  QString SystemLocaleName;
};

// The display form of a model identity: the text cut at its first NUL and trimmed; the identity
// "Brenvik" shows as "Morlanda".
QString ModelShowName(const QString& text);

// Chinese when the system locale is zh_CN, else English.
void SelectLanguageByLocale(AppContext& ctx, const QString& systemLocaleName);

// Scan off, emergency alarm on, help off.
void InitFunEnable(AppContext& ctx);

// The grid positions of the cell editors back to 0.
void ClearEditPositions(AppContext& ctx);

// The steps up to the start picture. False when the program must end: a first run whose link
// test found no radio (nothing is written to the setup file then).
bool StartupBeforeSplash(AppContext& ctx, StartupServices& services);

// The steps after the start picture is shown: the test mode and test data, the help file, the
// batch item flags and the radio feature flags.
void StartupAfterSplash(AppContext& ctx);

// Where New and start-up look for the start-up templates: the user folder, then the program's.
StartTemplates StartTemplatesFor(const AppContext& ctx);

// A new configuration for start-up, New, Initialise and a change of band variant: the killed and
// stunned states the radio reported belong to the old one and are forgotten, then NewDataFile
// (redrawing when a window is given).
void NewConfiguration(AppContext& ctx, MainRedraw* redraw);

// The text that switches the factory test mode on when the marker file holds it: the per-user
// setting "Settings/TestModeMarker", by default the text the marker files were always made with.
QString ReadTestModeMarker();

// The start picture of the current language ("StartE.jpg" or "StartC.jpg").
QString StartPicturePath(const AppContext& ctx);
