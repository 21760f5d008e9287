#pragma once
// The 2-Tone dialog without its window: its texts, the head controls and the call list as
// loading shows them from the shared edit copy and as the user edits them, and OK's commit.
// Loading refills the edit copy from the working settings, so nothing reaches them before OK. The
// dialog binds this to its widgets; the printed report reads it directly.

#include "app/legacy_codec.h"
#include "signalling/two_tone_head.h"
#include "signalling/two_tone_list.h"

#include <QString>
#include <QStringList>

#include <array>

struct AppContext;
struct ConfigData;
class LangTexts;
class MainRedraw;

struct TwoToneTexts {
  QString Caption;
  std::array<QString, 2> Tabs;
  std::array<QString, TwoToneTimeListCount> Label1;      // the time lists
  QString Check1;                                        // side tone
  std::array<QString, TwoToneDecodeListCount> Label2;    // format and decode response
  std::array<QString, TwoToneToneBoxCount> Label3;       // "A" .. "D" with their unit
  std::array<QString, TwoToneGridColumns> GridHeader;
  QString CommandOK;
  QString CommandCancel;
};
TwoToneTexts TwoToneDialogTexts(const LangTexts& lang);
// The head controls with the items of their lists in the current language.
void FillTwoToneHeadItems(TwoToneHeadControls& head, const LangTexts& lang);

class TwoToneModel {
 public:
  // Loads as the dialog does: the edit copy takes the whole working settings part, then the list
  // and the head are shown from it (repairs go into the copy only).
  explicit TwoToneModel(AppContext& ctx);
  TwoToneModel(const LangTexts& lang, ConfigData& cfg, LegacyCodec codec);

  // The text a list shows: its chosen item, "" with none.
  QString TimeListText(int list) const;
  QString DecodeListText(int list) const;

  // OK: the head as the user left it is packed (the tone boxes corrected in place), the open grid editor
  // is stored, the edit copy replaces the working settings part and the channels' list
  // references are re-pointed, then the main window redraws.
  void Commit(const TwoToneEditors& editors, MainRedraw* redraw);

  TwoToneTexts Texts;
  TwoToneHeadControls Head;  // the user's edits go here as they happen
  TwoToneList List;

 private:
  ConfigData& cfg_;
};
