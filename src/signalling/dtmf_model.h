#pragma once
// The DTMF dialog without its window: the texts it shows, the state of its controls after loading
// (with the repairs loading writes back into the working DtmfData), every reaction to the user
// (the separator and the own ID rewrite the ID-call codes, the special call writes a code), OK's
// check and what OK stores. The dialog binds this to its widgets; the printed report reads it
// directly.

#include "app/dialog_state.h"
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
  DtmfOwnIdRow = 4,       // the own-ID box, no list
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

// Captions in the current language; they depend on no data.
struct DtmfTexts {
  QString Caption;         // the window, "DTMF"
  QString Frame1;          // the code memories' frame
  QString Frame2;          // the never-shown decode box's frame
  QString Label2;          // the hint under the Special button
  QString Check1;          // side tone
  QString CommandSpecial;  // the Special button
  std::array<QString, DtmfListCount> Label3;     // the labels of the lists and the own-ID box
  std::array<QString, DtmfCodeBoxCount> Label1;  // the labels of the code boxes
};
DtmfTexts DtmfDialogTexts(const LangTexts& lang);
// The items of each list in the current language (none for the own-ID row).
std::array<QStringList, DtmfListCount> DtmfListItems(const LangTexts& lang);

// What the controls hold: every list (Combo1; the hidden ones not visible), the own ID (Text3),
// the code boxes in display form (Text2) and the side tone (Check1).
struct DtmfControls {
  std::array<DialogList, DtmfListCount> Lists;
  DialogText OwnId;
  std::array<DialogText, DtmfCodeBoxCount> Codes;
  DialogCheck SideTone;
};

// Fills the controls from the record as the dialog's load does (the chosen items, not the items
// themselves), writing the repairs of values outside their lists back into it (the off group code
// 255 becomes 9 there; OK stores 255 again).
DtmfControls ShowDTMFData(DtmfData& data);
// What OK stores from the controls, in one pass; the kill and stun codes are then made to differ
// from the own ID and from each other. An index outside its list stores as its first item.
void StoreDTMFData(DtmfData& data, const DtmfControls& controls);

// What OK finds before it stores: the text to show (0: nothing, the store goes ahead) and the code
// box that takes the focus.
struct DtmfOkCheck {
  int MessageId = 0;
  int FocusBox = -1;
  bool Passed() const { return MessageId == 0; }
};

class DtmfModel {
 public:
  // Loads from the working DtmfData of the context, writing the load's repairs into it.
  explicit DtmfModel(AppContext& ctx);
  DtmfModel(const LangTexts& lang, DtmfData& data);

  // The text a list shows: its chosen item, "" with none.
  QString ListText(int list) const;

  // --- Reactions to the user -----------------------------------------------------------------
  // A list's choice; choosing a separator rewrites the ID-call codes carrying the own ID.
  void ChooseList(int list, int index);
  void SetOwnIdText(const QString& text) { Controls.OwnId.Text = text; }
  // Leaving the own-ID box completes it to three digits and puts it into the ID-call codes.
  void OwnIdLeft();
  void SetCodeText(int box, const QString& text);
  void SetSideTone(bool on) { Controls.SideTone.Checked = on; }
  // A code box got the focus: the special call writes there.
  void EnterCodeBox(int box);
  // The code box that last had the focus: 0..15 M1..M16, 16/17 PTT-ID begin/end, 18 kill, 19 stun.
  int CurrentCodeBox() const { return currentCodeBox_; }
  // Kill and stun take no ID-call code: the special call does not open from them.
  bool SpecialCallOpens() const { return currentCodeBox_ < DtmfKillBox; }
  // The special call's OK: its code, composed with this dialog's separator and own ID, goes into
  // the code box that last had the focus.
  void TakeSpecialCall(DtmfSpecialKind kind, const QString& callee);

  // --- OK ------------------------------------------------------------------------------------
  // Equal non-empty kill and stun codes stop OK with text 3001, the focus on the kill box.
  DtmfOkCheck CheckOk() const;
  // Stores the controls into the record.
  void Store(DtmfData& data) const { StoreDTMFData(data, Controls); }

  DtmfTexts Texts;
  DtmfControls Controls;

 private:
  DtmfCodeTexts CodeTexts() const;
  void SetCodeTexts(const DtmfCodeTexts& codes);

  int currentCodeBox_ = 0;
};

// The special-call dialog: the kind list (Combo1(0): "ANI", "PTTID") and the callee box (Text1),
// whose frame shows for ANI only.
class DtmfSpecialCallModel {
 public:
  DtmfSpecialCallModel();

  void ChooseKind(int index);
  void SetCalleeText(const QString& text) { Callee.Text = text; }
  // Leaving the callee box completes it to three digits.
  void CalleeLeft();
  DtmfSpecialKind ChosenKind() const;
  // OK: the code goes into the DTMF dialog's model.
  void Ok(DtmfModel& dtmf) const { dtmf.TakeSpecialCall(ChosenKind(), Callee.Text); }

  DialogList Kind;
  DialogText Callee;  // Visible: its frame shows
};
