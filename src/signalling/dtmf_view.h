#pragma once
// The DTMF dialog without its window: the texts it shows, what its controls hold after loading
// (with the repairs loading writes back into the working DtmfData), and what OK stores from its
// controls. The dialog binds this to its widgets; the printed report reads it directly.

#include "app/signalling_blocks.h"
#include "signalling/dtmf_codes.h"

#include <QString>
#include <QStringList>

#include <array>

struct AppContext;
class LangTexts;

// The dialog's lists, Combo1(0) to Combo1(12); there is no Combo1(4) (the own-ID box stands
// there), so its entry stays empty.
enum DtmfList {
  DtmfMemoryList = 0,  // hidden, M1..M16, nothing chosen or stored
  DtmfAniList = 1,     // hidden
  DtmfSendTimeList = 2,
  DtmfPttIdModeList = 3,  // hidden
  DtmfSeparatorList = 5,
  DtmfGroupList = 6,
  DtmfDecodeResponseList = 7,
  DtmfFirstDelayList = 8,
  DtmfPreSendList = 9,
  DtmfResetTimeList = 10,
  DtmfPostSendList = 11,
  DtmfPauseList = 12,
};
inline constexpr int DtmfListCount = 13;

// Captions and list items in the current language; they depend on no data.
struct DtmfTexts {
  QString Caption;         // the window, "DTMF"
  QString Frame1;          // the code memories' frame
  QString Frame2;          // the never-shown decode box's frame
  QString Label2;          // the hint under the Special button
  QString Check1;          // side tone
  QString CommandSpecial;  // the Special button
  std::array<QString, DtmfListCount> Label3;     // the labels of the lists and the own-ID box
  std::array<QString, DtmfCodeBoxCount> Label1;  // the labels of the code boxes
  std::array<QStringList, DtmfListCount> Items;  // the items of each list
};
DtmfTexts DtmfDialogTexts(const LangTexts& lang);

// What the controls hold: the chosen item of every list (-1 none), the own ID, the code boxes in
// display form and the side tone.
struct DtmfControls {
  std::array<int, DtmfListCount> ListIndex{};
  QString OwnId;
  DtmfCodeTexts Codes;
  bool SideTone = false;
};

// Fills the controls from the record as the dialog's load does, writing the repairs of values
// outside their lists back into it (the off group code 255 becomes 9 there; OK stores 255 again).
DtmfControls ShowDTMFData(DtmfData& data);
// What OK stores from the controls, in one pass; the kill and stun codes are then made to differ
// from the own ID and from each other. An index outside its list stores as its first item.
void StoreDTMFData(DtmfData& data, const DtmfControls& controls);

// The dialog as loading leaves it, for readers that open no window.
struct DtmfView {
  // Loads from the working DtmfData of the context, writing the load's repairs into it.
  explicit DtmfView(AppContext& ctx);
  DtmfView(const LangTexts& lang, DtmfData& data);

  // The text a list shows: its chosen item, "" with none.
  QString ListText(int list) const;

  DtmfTexts Texts;
  DtmfControls Shown;
};
