#pragma once
// The batch editor's view model: the item selection, the value controls with their lists and
// initial values, which controls are shown and enabled, the page switch, and Apply over the
// range. The window binds it to its controls; the rules live here so they are tested without one.

#include "channeledit/batch_apply.h"
#include "channeledit/batch_inputs.h"
#include "app/dialog_state.h"

#include <QString>

#include <array>

struct AppContext;
class MainRedraw;

// The lists Combo1(0)..Combo1(14).
enum BatchList : int {
  DecodeToneList = 0,
  EncodeToneList = 1,
  StepList = 2,
  BandwidthList = 3,
  PowerList = 4,
  SignallingList = 5,
  SquelchList = 6,
  PttIdList = 7,
  ModulationList = 8,
  ScramblerList = 9,
  BusyLockList = 10,
  DtmfCodeList = 11,
  TwoToneCodeList = 12,
  FiveToneCodeList = 13,
  ScanSkipList = 14,
};
inline constexpr int BatchListCount = 15;

// The value check boxes Check1(k) that exist: 0 transmit inhibit, 1 compander, 3 reverse, 5 AM auto.
inline constexpr int BatchValueCheckCount = 6;

class BatchDialogModel {
 public:
  // Loads the dialog: the lists from the configuration, the item boxes from the flags (the flag
  // file is written again when any item is selected), every value control at its start value.
  explicit BatchDialogModel(AppContext& ctx);

  // --- Pages ----------------------------------------------------------------------------------
  bool ItemPageShown() const { return itemPageShown_; }
  void SwitchPage() { itemPageShown_ = !itemPageShown_; }

  // --- The item page --------------------------------------------------------------------------
  // Check2(k): the box of an item (BatchItemOfCheck).
  bool ItemCheck(int check) const;
  // A change of an item box, by the user or by code: the flag is stored and the file rewritten.
  void SetItemCheck(int check, bool checked);
  // Every offered box ticked, or unticked, in index order.
  void SelectAll();
  void SelectNone();
  // Whether an item's value controls are shown: its flag is set.
  bool ItemShown(int item) const;

  // --- The range row -------------------------------------------------------------------------
  int RangeOption = 0;  // 0 all channels, 1 from/to
  std::array<QString, 2> RangeTexts;
  bool DeleteOutside = false;
  // A change of a range box: corrected at once.
  void SetRangeText(int box, const QString& text);
  bool RangeBoxesEnabled() const { return RangeOption == 1; }

  // --- The value page -------------------------------------------------------------------------
  BatchBoxTexts Boxes;
  QString CustomToneText;
  // A change of a value box (the step boxes are corrected at once).
  void SetBoxText(int box, const QString& text);
  // Leaving a box: its leave rule.
  void LeaveBox(int box);
  void LeaveCustomTone();

  // Option groups: 0 the first option, 1 the second, (transmit mode) 2 the third.
  int RxDirection = BatchUpward;   // Option2
  int TxMode = TxSimplex;          // Option3
  int OffsetSignOption = 0;        // Option4: 0 added, 1 subtracted
  int TxDirection = BatchUpward;   // Option5
  int NameMode = NameFixed;        // Option6
  int IdDirection = BatchUpward;   // Option7
  int DecodeDirection = BatchUpward;  // Option9
  int EncodeDirection = BatchUpward;  // Option10
  bool DecodeRandom = false;      // Check3(0)
  bool EncodeRandom = false;      // Check3(1)
  bool EncodeSameAsDecode = true; // Check3(2)
  std::array<bool, BatchValueCheckCount> ValueChecks{};  // Check1(k)

  std::array<DialogList, BatchListCount> Lists;
  // A choice in a list and its reaction: PTT ID and AM exclude each other.
  void ChooseList(int list, int index);

  // Enable states that the options and boxes decide.
  bool OffsetEnabled() const { return TxMode == TxOffset; }
  bool TxStartEnabled() const { return TxMode == TxStartFrequency; }
  bool IdEnabled() const { return NameMode == NameNumbered; }
  bool DecodeSeriesEnabled() const { return !DecodeRandom; }
  bool EncodeRandomEnabled() const { return !EncodeSameAsDecode; }
  bool EncodeSeriesEnabled() const { return !EncodeSameAsDecode && !EncodeRandom; }
  // Combo1(11..13): the sub-list of the chosen signalling type.
  bool SubListEnabled(int list) const;

  // --- Apply ----------------------------------------------------------------------------------
  // Normalises the boxes of the selected items, applies them over the range, has the main window
  // redraw once (redraw may be null) and, when channels could not be created, says so once. The
  // random tones draw from uniform; without one, a generator seeded from the clock serves.
  BatchResult Apply(MainRedraw* redraw, UniformSource uniform = {});
  // What Apply would apply, read from the controls as they stand.
  BatchInputs Inputs() const;

 private:
  void InitShowList();
  void SetShowData();

  AppContext& ctx_;
  bool itemPageShown_ = false;
  std::array<bool, BatchCheckCount> itemChecks_{};
};
