/*
 * Runs the program's start in two phases around the start picture, and builds new configurations
 * on the shared context. StartupBeforeSplash first sets fixed defaults in the context, then reads
 * the setup file, settles the COM port and runs the first-run link test. Only after that does it
 * create the first configuration and the message, caption and print texts. StartupAfterSplash then
 * reads the marker, batch and feature files. StartTemplatesFor reads ctx.Link.ModelName, so the
 * model must be set before the first NewConfiguration.
 */
#include "app/startup.h"

#include "app/app_context.h"
#include "app/config_defaults.h"
#include "app/first_run_link.h"
#include "app/freq_forms.h"
#include "app/port_list.h"
#include "app/setup_file.h"
#include "app/start_templates.h"
#include "app/test_data_files.h"

#include <QDate>
#include <QSettings>

namespace {
const QString FeatureFlagFileName = QStringLiteral("Setting.ini");
const QString BatchFunFileName = QStringLiteral("BatchFun.ini");
const QString TestModeMarkerFileName = QStringLiteral("TestData.ini");

}  // namespace

QString ModelShowName(const QString& text) {
  const QString name = TrimNullStr(text);
  // Any name other than the one renamed here is returned trimmed.
  return name == QStringLiteral("Brenvik") ? QStringLiteral("Morlanda") : name;
}

void SelectLanguageByLocale(AppContext& ctx, const QString& systemLocaleName) {
  ctx.Lang.SetLanguage(systemLocaleName == QStringLiteral("zh_CN") ? LangTexts::Chinese : LangTexts::English);
}

void InitFunEnable(AppContext& ctx) {
  ctx.ScanFunEnabled = 0;
  // -1 means on and 0 means off, the same convention the test mode flag uses.
  ctx.AlertFunEnabled = -1;
  ctx.HelpEnabled = 0;
}

void ClearEditPositions(AppContext& ctx) {
  ctx.EditGridRow = 0;
  ctx.EditColumn = 0;
  ctx.TvCellRow = {0, 0};
}

bool StartupBeforeSplash(AppContext& ctx, StartupServices& services) {
  ctx.Config.InitNoConfirm = 0;
  ctx.TreeViewMode = 0;
  SelectLanguageByLocale(ctx, services.SystemLocaleName);

  ctx.Config.EditChannelNo = 0;
  ctx.EnteredPassword.clear();
  ctx.TvFreMin = 10.0;
  ctx.TvFreMax = 999.0;
  ctx.Link.ModelName = QStringLiteral("Brenvik");
  ctx.ModelDisplayName = ModelShowName(ctx.Link.ModelName);
  ctx.Link.RadioVersion = QStringLiteral("V100");
  ctx.Config.ChannelTableType = 0;
  ctx.Config.BandVariant = 0;
  // The band limits are set for variant 0 here, before the template for that variant is loaded by
  // NewConfiguration.
  ctx.Bands.SetBandLimits(ctx.Config.BandVariant);
  ctx.Link.SentFrame.clear();
  ctx.Link.ReadBlockLen = 16;
  ctx.Link.WriteBlockLen = 16;
  ctx.IsWinNT60 = 0;

  // Runs after the defaults above are set, so whatever it stores in ctx replaces them.
  ReadSetupFile(ctx);

  if (!IsComPortPresent(services.Ports, ctx.ComPortNumber)) ctx.ComPortNumber = GetFirstComPort(services.Ports);

  // A true result from the link test clears the flag. While the flag is still set, the function
  // returns before either setup key is written. On success, IsFirstRun is stored as "0" so the
  // next start skips the test.
  if (ctx.FirstRunFlag != 0 && services.FirstRun != nullptr) {
    if (services.FirstRun->ShowLinkTest(ctx)) ctx.FirstRunFlag = 0;
    if (ctx.FirstRunFlag != 0) return false;
    WriteSetupKey(ctx, SetupKeys::IsFirstRun, QStringLiteral("0"));
  }
  WriteSetupKey(ctx, SetupKeys::ComPort, ctx.ComPortNumber);

  ctx.Bands.InitHyperBands();
  ClearEditPositions(ctx);
  // No window exists yet, so nothing is redrawn.
  NewConfiguration(ctx, nullptr);
  // Stamps the embedded information with the model name and today's date.
  InitEmbeddedInfo(ctx.Config.EmbeddedInfo, ctx.Link.ModelName, QDate::currentDate());
  InitMessages(ctx.Messages);
  InitButtonCaptions(ctx.Messages);
  InitPrintTexts(ctx.PrintTexts);
  InitFunEnable(ctx);
  return true;
}

void StartupAfterSplash(AppContext& ctx) {
  InitTestData(ctx.Config, ctx.Paths.ReadPath(TestModeMarkerFileName), ctx.TestModeMarker);
  if (ctx.HelpEnabled != 0) {
    ctx.HelpFile = ctx.Paths.ReadPath(ctx.Lang.LangIndex == LangTexts::Chinese ? QStringLiteral("TaldrinC.chm")
                                                                               : QStringLiteral("TaldrinE.chm"));
  }
  LoadBatchFun(ctx.BatchFunFlags, ctx.Paths.WritePath(BatchFunFileName));
  ctx.Link.RadioFeatureFlags = ReadFeatureFlags(ctx.Paths.WritePath(FeatureFlagFileName));
}

QString StartPicturePath(const AppContext& ctx) {
  return ctx.Paths.ReadPath(ctx.Lang.LangIndex == LangTexts::Chinese ? QStringLiteral("StartC.jpg")
                                                                     : QStringLiteral("StartE.jpg"));
}

StartTemplates StartTemplatesFor(const AppContext& ctx) {
  StartTemplates templates;
  // The user folder comes before the program folders, so a user's copy of a template is found
  // first.
  templates.Folders << ctx.Paths.UserDir() << ctx.Paths.ProgramDirs();
  templates.ModelName = ctx.Link.ModelName;
  return templates;
}

void NewConfiguration(AppContext& ctx, MainRedraw* redraw) {
  ctx.Link.RadioKilled = 0;
  ctx.Link.RadioStunned = 0;
  NewDataFile(ctx.Config, ctx.Bands, StartTemplatesFor(ctx), redraw);
}

QString ReadTestModeMarker() {
  // The marker was a constant of the program; it is a setting now, with that constant as its
  // default, so a workshop can change it without a new build.
  const QSettings settings(QStringLiteral("Taldrin"), QStringLiteral("Taldrin"));
  // The settings are read on each call. When the key is absent, the built-in default text is
  // returned as it is.
  return settings.value(QStringLiteral("Settings/TestModeMarker"), QStringLiteral("Hapwin3_7261_Bencher_CalibStepKey"))
      .toString();
}
