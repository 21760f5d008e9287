#pragma once
// The scan dialog without its window: the shown lists, selections and enabled states, the
// reactions of the scan mode, the priority mode and the revert choice, and the record OK stores.
//
// Opening the dialog stores at once: showing brings the revert choice into the list the shown
// priority mode offers and a start tone above 1 to 0, and the record shown is stored back into
// the configuration before the user does anything, so even Cancel keeps that repair.

#include "app/dialog_state.h"
#include "app/radio_record.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

struct AppContext;
struct ConfigData;
class LangTexts;

// The positions of the master revert list that a priority mode offers, in order; none for a
// priority mode outside 0..3.
std::vector<int> RevertPositionsOffered(int priorityMode);

class ScanModel {
 public:
  static constexpr int ListCount = 13;  // Combo1(0)..Combo1(12); 3 and 5 are never filled
  enum List : int {
    ScanMode = 0,
    PriorityMode = 1,
    PriorityChannel1 = 2,
    HiddenPriority1 = 3,
    PriorityChannel2 = 4,
    HiddenPriority2 = 5,
    Revert = 6,
    ResumeTimeA = 7,
    ResumeTimeB = 8,
    RxResumeDelay = 9,
    TxResumeDelay = 10,
    ScanType = 11,
    WaitTime = 12,
  };
  static constexpr int RevertChoices = 8;

  // Loads the context's scan block and stores the shown record back into it at once.
  explicit ScanModel(AppContext& ctx);
  // Loads without storing anything; Loaded() is what opening the dialog stores.
  ScanModel(const ConfigData& cfg, const LangTexts& lang);

  QString Caption() const { return caption_; }
  // The label of list n; "" for lists 3 and 5, which keep no caption of their own.
  QString Label1(int n) const;
  QString Check1Caption() const { return check1Caption_; }

  // The lists with their enabled states: with the scan off only the scan mode is enabled; a
  // priority channel only while the priority mode uses it. Lists 3, 5, 11 and 12 are never shown.
  const DialogList& Combo1(int i) const;
  // The hidden master list of the eight revert choices.
  const DialogList& Combo2() const { return combo2_; }
  // The start tone, enabled while the scan is on.
  const DialogCheck& Check1() const { return check1_; }

  // The user's choices; indexes outside the lists are ignored.
  void ChooseSetting(int i, int index);  // Combo1(i), by List
  void TickStartTone(bool ticked);       // Check1, the start tone

  // The record as showing left it: what opening the dialog stores.
  const ScanData& Loaded() const { return loaded_; }
  // The record OK stores.
  ScanData Stored() const;
  void StoreInto(ConfigData& cfg) const;
  const ScanData& Working() const { return edit_; }

 private:
  void SetScanEnabled();
  void InitRevertList();
  void PriorityModeChange();
  void SelectRevertChoice();
  void TakeRevertChoice();
  void ShowScanData();

  ScanData edit_;
  ScanData loaded_;

  QString caption_;
  std::array<QString, ListCount> label1_;
  QString check1Caption_;

  std::array<DialogList, ListCount> combo1_;
  DialogList combo2_;
  DialogCheck check1_;
};
