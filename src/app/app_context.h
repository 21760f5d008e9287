#pragma once
// The process-wide state of one run: the configuration, the language, the setup values, the
// feature switches and the program's folders. main() owns one; a test builds a fresh one, so no
// state leaks between tests. Code receives the context by reference.

#include "app/band_rules.h"
#include "app/batch_fun_file.h"
#include "app/builtin_texts.h"
#include "app/config_data.h"
#include "app/feature_flags_file.h"
#include "app/lang_texts.h"
#include "app/link_state.h"
#include "app/notifier.h"
#include "app/notifier_value_warnings.h"
#include "app/print_state.h"
#include "app/program_paths.h"
#include "app/report_texts.h"

#include <QString>

#include <array>
#include <cstdint>

struct AppContext {
  AppContext(Notifier& notifier, ProgramPaths paths)
      : Notify(notifier), Paths(std::move(paths)), Lang(Paths), Warnings(Notify, Lang) {
    Bands.SetWarnings(&Warnings);
  }
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  Notifier& Notify;
  ProgramPaths Paths;

  ConfigData Config;
  // Band limits of the current band variant and the band-memory bands.
  BandRules Bands;

  // Language state (LangIndex, LangFileName, LangFile) and the lookup of its texts.
  LangTexts Lang;
  // The band rules' range warning and "Not IsNumeric" box, shown through Notify.
  NotifierValueWarnings Warnings;
  BuiltInMessages Messages;
  ::PrintTexts PrintTexts;
  // The print selection and whether the last print job ran to its end.
  PrintState Print;

  // The link with the radio: what was sent last, where a transfer stands, what the radio
  // reported, and the identity it must report (Link.ModelName, Link.RadioVersion).
  LinkState Link;
  // The display form of the expected model identity.
  QString ModelDisplayName = QStringLiteral("Morlanda");

  int16_t TreeViewMode = 0;  // 0: the function tree is shown
  QString EnteredPassword;
  double TvFreMin = 10.0;
  double TvFreMax = 999.0;
  // This is never Windows NT 6.0, so the port lists always come from the system.
  int16_t IsWinNT60 = 0;

  // Setup file values (FactoryFresFlag lives with the configuration, whose New reads it).
  int16_t FirstRunFlag = 0;    // Boolean -1/0
  QString ComPortNumber;       // the port's system name; "" is no port
  int16_t ComHandshaking = 0;  // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 both
  int16_t ComStopBit = 1;      // 1 or 2

  // Feature switches, fixed at start by InitFunEnable.
  int16_t ScanFunEnabled = 0;
  int16_t AlertFunEnabled = -1;
  int16_t HelpEnabled = 0;
  QString HelpFile;  // only set while HelpEnabled

  // The text the test-mode marker file must hold: a per-user setting, never shown or logged.
  QString TestModeMarker;
  // The seven letters that open the radio's factory test mode: a per-user setting without a
  // default. While it is not set, a write in test mode is refused rather than tried.
  QString FactoryEntryText;

  BatchFunFlagArray BatchFunFlags{};

  // Grid positions of the cell editors (row and column of the channel grid, and of the TV list).
  int16_t EditGridRow = 0;
  int16_t EditColumn = 0;
  std::array<int16_t, 2> TvCellRow{};
};
