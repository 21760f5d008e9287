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
inline constexpr std::array<int, 4> BatchValueChecks = {0, 1, 3, 5};
// The item whose flag shows value check box Check1(k): 15, 16, 18 and 20; BatchNoItem for a k
// without a box.
int BatchItemOfValueCheck(int k);

// The option groups Option2..Option10 by their number (there is no group 8).
enum BatchOptionGroup : int {
  RxDirectionGroup = 2,
  TxModeGroup = 3,
  OffsetSignGroup = 4,
  TxDirectionGroup = 5,
  NameModeGroup = 6,
  IdDirectionGroup = 7,
  DecodeDirectionGroup = 9,
  EncodeDirectionGroup = 10,
};

// The random check boxes Check3(k): 0 decode random, 1 encode random, 2 encode same as decode.
inline constexpr int BatchRandomCheckCount = 3;
// The captions Label4(k) before the value boxes and tone lists.
inline constexpr int BatchBoxCaptionCount = 8;

// The rules that grey value controls: each holds while its option, box or list allows the
// controls it governs to be used.
enum class BatchEnableRule {
  Always,
  Offset,        // transmit mode "offset"
  TxStart,       // transmit mode "start frequency"
  Id,            // name mode "numbered"
  DecodeSeries,  // decode tones not random
  EncodeSeries,  // encode tones neither the decode ones nor random
  EncodeRandom,  // encode tones not the decode ones
  DtmfCode,      // signalling type DTMF
  TwoToneCode,   // signalling type 2-Tone
  FiveToneCode,  // signalling type 5-Tone
};

// A caption's state: shown with its item's controls, greyed where the control it names is.
struct BatchCaption {
  bool Enabled = true;
  bool Visible = true;
};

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

  // --- The value page -------------------------------------------------------------------------
  BatchBoxTexts Boxes;
  QString CustomToneText;
  // A change of a value box (the step boxes are corrected at once).
  void SetBoxText(int box, const QString& text);
  // Leaving a box: its leave rule.
  void LeaveBox(int box);
  void LeaveCustomTone();

  // Option groups: 0 the first option, 1 the second, (transmit mode) 2 the third.
  // Each group is a field below; these reach them by group number.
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

  // The items and the choice of each list (List() adds its enable and visible state).
  std::array<DialogList, BatchListCount> Lists;
  // A choice in a list and its reaction: PTT ID and AM exclude each other.
  void ChooseList(int list, int index);
  // A click on option `index` of a group; an unknown group or index changes nothing.
  void ChooseOption(int group, int index);
  // The option chosen in a group; -1 for an unknown group.
  int OptionChosen(int group) const;
  // A click on Check3(k) or Check1(k).
  void SetRandomCheck(int k, bool checked);
  void SetValueCheck(int k, bool checked);

  // Whether an enable rule holds, as the options, boxes and lists stand.
  bool Holds(BatchEnableRule rule) const;

  // --- The controls as shown ------------------------------------------------------------------
  // Each control's state with the rules applied: a value control is shown while its item is
  // selected, and greyed while the rule that governs it does not hold. An index outside a
  // group gives a hidden control.
  DialogCheck RangeOptionButton(int option) const;  // Option1(option)
  DialogText RangeBox(int box) const;                // Text1(box)
  DialogCheck DeleteOutsideBox() const;              // Check4
  DialogText ValueBox(int box) const;                // Text2(box)
  DialogText CustomToneBox() const;                  // Text3
  DialogList List(int list) const;                   // Combo1(list)
  DialogCheck Option(int group, int index) const;    // Option<group>(index)
  DialogCheck RandomCheck(int k) const;              // Check3(k)
  DialogCheck ValueCheck(int k) const;               // Check1(k)
  DialogCheck ItemBox(int check) const;              // Check2(check), on the item page
  BatchCaption TitleCaption(int item) const;         // the bold title of an item's area
  BatchCaption BoxCaption(int k) const;              // Label4(k)
  BatchCaption ListCaption(int list) const;          // the caption of Combo1(list)
  BatchCaption CustomToneCaption() const;            // Label5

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
