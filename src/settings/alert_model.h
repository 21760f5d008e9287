#pragma once
// The emergency alarm dialog without its window: the shown lists, selections and enabled states,
// the reactions of the alarm mode, ID type, channel choice and lone-worker switch, and the record
// OK stores. The window binds it to its controls; the printed report reads the same shown values
// without opening a window. Nothing is stored before OK.

#include "app/dialog_state.h"
#include "app/radio_record.h"

#include <QString>

#include <array>
#include <cstdint>

struct AppContext;
struct ConfigData;
class LangTexts;

// The ID list of an ID type: for DTMF "M1".."M16" for the code memories holding a code, for
// 5-Tone the numbers of the call-list entries in use ("0" alone when none is); empty for no ID.
QStringList AlertIdItems(const SettingsPart& settings, int idType);
// The item of that list an ID shows: "M" and ID + 1 for DTMF, the ID for 5-Tone.
QString AlertIdText(int idType, int id);
// The ID a shown item stands for; 0 for no ID and for an empty text.
uint8_t AlertIdOfText(int idType, const QString& text);

class AlertModel {
 public:
  static constexpr int ListCount = 10;  // Combo1(0)..Combo1(9); 7 is never filled
  enum List : int {
    Mode = 0,
    IdType = 1,
    Id = 2,
    AlarmTime = 3,
    TxTime = 4,
    RxTime = 5,
    ChannelChoice = 6,
    HiddenChannel = 7,
    Channel = 8,
    Cycle = 9,
  };
  enum IdTypes : int { NoId = 0, DtmfId = 1, FiveToneId = 2 };

  explicit AlertModel(const AppContext& ctx);
  AlertModel(const ConfigData& cfg, const LangTexts& lang);

  QString Caption() const { return caption_; }
  QString Label1(int n) const;
  QString Frame1() const { return frame1_; }  // the lone-worker group, never shown
  QString Check1Caption() const { return check1Caption_; }
  QString Label2(int i) const;

  // The lists with their enabled states: the alarm time for the first mode only, the ID and the
  // transmit and receive times for the others; the emergency channel for a fixed channel only.
  // The hidden channel list (7) is never filled and never shown.
  const DialogList& Combo1(int i) const;
  // The lone-worker times, enabled while the lone-worker switch is ticked.
  const DialogList& Combo2(int i) const;
  const DialogCheck& Check1() const { return check1_; }

  // The user's choices; indexes outside the lists are ignored.
  void ChooseSetting(int i, int index);         // Combo1(i), by List
  void ChooseLoneWorkerTime(int i, int index);  // Combo2(i)
  void TickLoneWorker(bool ticked);             // Check1, the lone-worker switch

  AlertData Stored() const;
  void StoreInto(ConfigData& cfg) const;
  const AlertData& Working() const { return edit_; }

 private:
  void ModeRule();
  void IdListRule();
  void ChannelRule();
  void LoneWorkerRule();
  void ShowAlertData();

  // The ID list of each ID type, fixed while the dialog is open.
  std::array<QStringList, 3> idItems_;
  AlertData edit_;

  QString caption_;
  std::array<QString, ListCount> label1_;
  QString frame1_;
  QString check1Caption_;
  std::array<QString, 2> label2_;

  std::array<DialogList, ListCount> combo1_;
  std::array<DialogList, 2> combo2_;
  DialogCheck check1_;
};
