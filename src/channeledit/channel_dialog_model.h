#pragma once
// The single-channel dialog's view model: shows one channel of the current table for editing and,
// on OK, modifies, adds or deletes it. It fills every list (the hidden ones too) when it is made,
// so the printed report can read what the dialog shows without opening it.

#include "app/config_data.h"
#include "app/legacy_codec.h"
#include "app/dialog_state.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct AppContext;
class MainRedraw;

inline constexpr int ChannelNameBoxes = 7;

// The captions of the dialog, in the current language.
struct ChannelDialogCaptions {
  QString Form, Rx, Tx, Offset, Name, Step, Bandwidth, Power, DecodeTone, EncodeTone, Signalling, Squelch, PttId,
      Scrambler, BusyLock, Modulation, ScanSkip, TxInhibit, Compander, Reverse, Talkaround, Inverted, CustomTone, Ok,
      Cancel;
};

class ChannelDialogModel {
 public:
  // Loads channel `channelNo` of table `tableType` (0 normal, 1 limit, 2 and 3 the band-memory
  // sets). A number outside the limit table or a band-memory set, below 1 as well as above, is
  // replaced by 1 (ChannelNo() tells the number used). A normal number without a channel shows
  // the blank record.
  ChannelDialogModel(AppContext& ctx, int tableType, int channelNo,
                     LegacyCodec codec = LegacyCodec::ForSystemLocale());

  // Shows another channel of the same table as the dialog opened on it would; the captions and
  // the lists' items stay as they were filled. The printed report walks the channels this way.
  void LoadChannel(int channelNo);

  int TableType() const { return table_; }
  int ChannelNo() const { return number_; }
  // The record the dialog was filled from.
  const FreData& EditFreData() const { return edit_; }
  const ChannelDialogCaptions& Captions() const { return captions_; }

  // --- The controls --------------------------------------------------------------------------
  // Every control but the receive box is enabled while there is a receive frequency (FieldsEnabled),
  // the modulation list only where AM is allowed too (ModulationEnabled).
  DialogText Rx;      // receive frequency, "000.00000"
  DialogText Tx;      // transmit frequency
  DialogText Offset;  // hidden: the offset, "0.00000"
  std::array<DialogText, ChannelNameBoxes> NameBoxes;  // one character each
  DialogText CustomTone;  // Hz, one decimal

  DialogList Step, Bandwidth, Power;
  DialogList DecodeType, EncodeType;  // text 1206, "CTCSS", "DCS"
  DialogList DecodeCtcss, EncodeCtcss, DecodeDcs, EncodeDcs;
  DialogCheck DecodeInverted, EncodeInverted;
  DialogList Signalling;  // text 1206, "DTMF", "2Tone", "5Tone"
  DialogList DtmfCodes, TwoToneEntries, FiveToneEntries;
  DialogList Squelch;      // the offered modes
  std::vector<int> SquelchModes;  // the mode of each item of Squelch
  DialogList SquelchFull;  // hidden: all five modes, the list the report prints from
  DialogList PttId, Scrambler, BusyLock, Modulation, ScanSkip;
  DialogList Direction;  // hidden: text 1210, "-", "+"
  DialogCheck TxInhibit, Compander, Reverse, Talkaround;
  int16_t AmAuto = 0;  // hidden and out of the user's reach: stored back as loaded
  // The name as its seven boxes show it, one character each.
  QString NameText() const;
  // Check7, the hidden box that shows AmAuto.
  DialogCheck AmAutoBox() const { return DialogCheck{ShownTicked(AmAuto), fieldsEnabled_, false}; }

  // Without a receive frequency every field but the receive box is disabled.
  bool FieldsEnabled() const { return fieldsEnabled_; }
  // The modulation list also needs a receive frequency from 100 up to below 200 MHz.
  bool ModulationEnabled() const { return fieldsEnabled_ && amAllowed_; }

  // What the boxes take of a typed character (a null QChar drops it): the frequency boxes Text1(0),
  // Text1(1) and the custom tone Text3 digits and "."; the name boxes Text1(2..8) the name rule.
  static QChar FrequencyKey(QChar ch);
  static QChar NameKey(QChar ch);

  // --- Reactions to the user -----------------------------------------------------------------
  void RxTextChanged(const QString& text);
  void RxLostFocus();
  void ChooseSignalling(int index);
  void ChooseDecodeType(int index);
  void ChooseEncodeType(int index);
  void ClickReverse(bool checked);
  void ClickTalkaround(bool checked);
  void CustomToneLostFocus();
  // The squelch list anew from the shown types, signalling and reverse box; the chosen mode stays
  // when it is still offered, else mode 0 is chosen.
  void ReShowSquelchList();
  // The AM band rule: the modulation list is allowed only for a receive frequency from 100 up to
  // below 200 MHz; otherwise it shows "FM".
  void CheckAMBand(const QString& rxText);

  // --- OK -------------------------------------------------------------------------------------
  enum class OkResult {
    ChannelIdError,  // the number lies outside the table: the dialog stays open
    NotANumber,      // the receive box holds a text that is no number: the dialog stays open
    Modified,
    Added,
    Deleted,
    NothingStored,  // no receive frequency and no channel, or a refused add
  };
  // Checks the number, then modifies, adds or deletes the channel, redraws its grid row (redraw
  // may be null) and re-checks the channel references. Only an empty receive box deletes; one
  // that holds no number ("145..5") shows the not-a-number message and stores nothing. Messages
  // go through the context's notifier and the band rules' warnings.
  OkResult Ok(MainRedraw* redraw);

  // The record the controls describe, on top of a starting record (what OK stores; the receive
  // and transmit checks may warn and correct the boxes).
  FreData BuildRecord(const FreData& start);

 private:
  void FillLists();
  void LoadEditData();
  void ShowEditData();
  void ShowCodeList(int signalling, bool selectFirst);
  void ShowToneLists(bool decode, int type);
  void ChooseToneType(bool decode, int type);
  void SetFieldsEnabled(bool enabled);
  // Copies FieldsEnabled and ModulationEnabled onto the controls' states.
  void ShowEnabled();
  int SquelchModeChosen() const;
  bool ModifyUFreData();
  OkResult AddNewUFreData();

  AppContext& ctx_;
  LegacyCodec codec_;
  int table_;
  int number_;
  FreData edit_;
  ChannelDialogCaptions captions_;
  bool fieldsEnabled_ = false;
  bool amAllowed_ = false;
};
