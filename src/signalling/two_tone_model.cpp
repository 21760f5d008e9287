/*
 * Builds the dialog's language texts and list items, loads the head and the call list from a fresh
 * edit copy, and commits them on OK. Order matters in construction: the member initializer refills
 * the edit copy through FreshEditCopy before List reads it, and the head is shown afterwards,
 * repairing the copy. Commit packs the head and the open editor into the copy, copies the copy
 * whole over the working settings part, and only then re-points the signal references.
 */
#include "signalling/two_tone_model.h"

#include "app/app_context.h"
#include "app/channel_refs.h"
#include "app/lang_texts.h"
#include "app/vb_number.h"

namespace {

// Every dialog text is looked up in the OPTION section by its numeric id.
QString OptionText(const LangTexts& lang, int id) { return lang.SectionText(QStringLiteral("OPTION"), QString::number(id)); }

// Loading refills the edit copy before anything is shown from it.
TwoToneData& FreshEditCopy(ConfigData& cfg) {
  // The whole settings part is copied, so Commit can write it back as one piece.
  cfg.EditSettings = cfg.RadioData.SettingsPart;
  return cfg.EditSettings.TwoToneData;
}

}  // namespace

TwoToneTexts TwoToneDialogTexts(const LangTexts& lang) {
  TwoToneTexts t;
  t.Caption = OptionText(lang, 60051);
  t.Tabs = {OptionText(lang, 60043), OptionText(lang, 60044)};
  t.Label1 = {OptionText(lang, 60045), OptionText(lang, 60046), OptionText(lang, 60047), OptionText(lang, 60048),
              OptionText(lang, 60307)};
  t.Check1 = OptionText(lang, 60312);
  t.Label2 = {OptionText(lang, 60049), OptionText(lang, 60050)};
  t.GridHeader = {OptionText(lang, 60053), OptionText(lang, 60054), OptionText(lang, 60055), OptionText(lang, 60304)};
  t.CommandOK = OptionText(lang, 60024);
  t.CommandCancel = OptionText(lang, 60025);
  const QString unit = OptionText(lang, 60056);
  // Each tone label is its letter followed by the unit text: index 0 gives "A" plus the unit,
  // index 3 gives "D".
  for (std::size_t i = 0; i < t.Label3.size(); ++i) t.Label3[i] = QChar(static_cast<char16_t>(u'A' + i)) + unit;
  return t;
}

void FillTwoToneHeadItems(TwoToneHeadControls& head, const LangTexts& lang) {
  auto& time = head.TimeLists;
  auto& decode = head.DecodeLists;
  decode[TwoToneResponseList].Items = {OptionText(lang, 60057), OptionText(lang, 60058), OptionText(lang, 60059)};
  // The three duration lists share 96 items, 0.5 to 10.0 in steps of 0.1.
  for (int j = 5; j <= 100; ++j) {
    const QString duration = FormatNumber(j / 10.0, u"#0.0");
    for (std::size_t list : {TwoToneDuration1, TwoToneDuration2, TwoToneDuration3}) time[list].Items << duration;
  }
  // Reset time takes 251 items, 0.0 to 25.0; the interval list below takes 21 items, 0 to 2000 in
  // steps of 100.
  for (int i = 0; i <= 250; ++i) time[TwoToneResetTime].Items << FormatNumber(i / 10.0, u"0.0");
  for (int i = 0; i <= 20; ++i) time[TwoToneInterval].Items << QString::number(i * 100);
  // Formats are added in table order, so a format list index is also the index into
  // TwoToneFormats.
  for (const TwoToneFormat& f : TwoToneFormats()) decode[TwoToneFormatList].Items << QLatin1String(f.Text);
}

TwoToneModel::TwoToneModel(AppContext& ctx) : TwoToneModel(ctx.Lang, ctx.Config, LegacyCodec::ForSystemLocale()) {}

// The list is shown first, then the head, as the dialog shows them.
TwoToneModel::TwoToneModel(const LangTexts& lang, ConfigData& cfg, LegacyCodec codec)
    : Texts(TwoToneDialogTexts(lang)), List(FreshEditCopy(cfg), codec), cfg_(cfg) {
  // The head is shown after the list has been built from the refilled copy. Its items are added
  // afterwards because ShowTwoToneHead sets only the chosen indices.
  Head = ShowTwoToneHead(cfg_.EditSettings.TwoToneData);
  FillTwoToneHeadItems(Head, lang);
}

QString TwoToneModel::TimeListText(int list) const {
  // A list id outside the range gives "" instead of indexing past the array.
  if (list < 0 || list >= TwoToneTimeListCount) return QString();
  return Head.TimeLists[static_cast<std::size_t>(list)].Text();
}

QString TwoToneModel::DecodeListText(int list) const {
  if (list < 0 || list >= TwoToneDecodeListCount) return QString();
  return Head.DecodeLists[static_cast<std::size_t>(list)].Text();
}

void TwoToneModel::Commit(const TwoToneEditors& editors, MainRedraw* redraw) {
  // The head and the open grid editor go into the edit copy before the copy replaces the working
  // settings; done after the copy, these edits would be lost. FixSignalRefs runs last, so it sees
  // the new list.
  GetTwoToneHead(cfg_.EditSettings.TwoToneData, Head);
  const TwoToneCell open = List.Current();
  List.SaveTwoToneCell(open.Row, open.Column, editors);
  cfg_.RadioData.SettingsPart = cfg_.EditSettings;
  FixSignalRefs(cfg_, redraw);
}
