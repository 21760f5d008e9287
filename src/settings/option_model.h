#pragma once
// The function options dialog without its window: what each control shows when the dialog
// opens, what a choice does, and the record OK stores. The window binds it to its controls; the
// printed report reads the same shown values without opening a window.
//
// The dialog edits a working copy of the whole option block. The lists store into it as soon as
// the user picks an item; the check boxes too; the password switch and the text boxes are read
// on OK. A stored value outside its list shows the list's first item and stays as it was unless
// the user picks an item of that list; a list whose field is one bit of a packed radio byte
// (ARTS alarm, clock shift, right band key, SQL key, display detail) stores that first item at
// once, as the check boxes of the same bytes do.
//
// The lists, their fields, labels, items and places are the rows of option_lists.h.

#include "app/fixed_text.h"
#include "app/legacy_codec.h"
#include "app/dialog_state.h"
#include "app/radio_record.h"
#include "settings/option_lists.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

struct AppContext;
struct ConfigData;
class LangTexts;

// Custom scrambler frequencies are stored in steps of 0.3662 Hz (2 / 0.7324 steps per Hz) and
// shown in whole Hz. Both conversions round to the nearest whole number, halves to even, and are
// inverse to each other for 0..9999 Hz (3000 Hz is stored as 8192).
// A stored value outside 0..65535, which only a damaged file holds, shows as its nearest end.
QString ScramblerValueToHz(int32_t value);
// The text of a scrambler box (decimal digits; an empty box counts as 0 Hz) as the stored value,
// kept within 0..65535 by dropping the bits above 16.
int32_t ScramblerHzToValue(const QString& hzText);

// The long-press list shows 1.0, 1.5, 2.0 and 2.5 s for the stored tenths 10, 15, 20 and 25.
int LongPressListIndex(int16_t tenths);
int16_t LongPressTenths(int listIndex);

// The power-on password field as OK stores it: seven or more characters as they are, a shorter
// password ended by a NUL; cut to the field and padded with spaces.
void StorePowerOnPassword(FixedText<7>& field, const QByteArray& password);

// Whether a power-on text box takes a typed character: a printable character that the radio
// stores as one byte of the code page and reads back as it was (not the end mark 0xFF), except
// "\" and "~", which the radio's display lacks.
bool PowerOnCharAccepted(QChar ch, const LegacyCodec& codec);
// Whether typing that character moves on to the next box (the plain ASCII characters do, so
// a text typed in one go fills the boxes one after the other).
bool PowerOnCharMovesOn(QChar ch);

class OptionModel {
 public:
  static constexpr int ListCount = OptionListCount;  // Combo1(0)..Combo1(27)
  static constexpr int CheckCount = 8;        // Check1(0)..Check1(7)
  // The field each check box stores into, Check1(0) first.
  static constexpr std::array<int16_t OptionData::*, CheckCount> CheckFields = {
      &OptionData::KeyLock,  &OptionData::ClearMemoryLock, &OptionData::MicLock, &OptionData::SetupLock,
      &OptionData::TXSpread, &OptionData::AMOption,        &OptionData::Beep,    &OptionData::TailElimNoSig};
  // The check box storing into field; -1 when none does.
  static constexpr int CheckOf(int16_t OptionData::*field) {
    for (std::size_t i = 0; i < CheckFields.size(); ++i) {
      if (CheckFields[i] == field) return static_cast<int>(i);
    }
    return -1;
  }
  static constexpr int PowerOnBoxCount = 14;  // Text1(0)..Text1(13)
  static constexpr int PowerOnShownBoxes = 7;
  static constexpr int DisplayModeList = OptionListOf(&OptionData::DisplayMode);
  static constexpr int LongPressList = OptionListOf(&OptionData::LongPressTime);
  static constexpr int ArtsAlarmList = OptionListOf(&OptionData::ARTSAlarm);  // filled and stored, never shown
  // Stands beside the display mode list.
  static constexpr int DisplayDetailList = OptionListOf(&OptionData::DisplaySubMode);
  static constexpr int PasswordLength = 7;
  static constexpr int ScramblerDigits = 4;

  // The option block of the context's configuration, in its language and the code page of the
  // system's locale.
  explicit OptionModel(const AppContext& ctx);
  OptionModel(const OptionData& data, const LangTexts& lang, const LegacyCodec& codec);

  // Captions.
  QString Caption() const { return caption_; }
  // The label of list i; "" for the display detail list, which has none.
  QString Label1(int i) const;
  QString Check1Caption(int i) const;
  QString Check2Caption() const { return check2Caption_; }
  QString Label2() const { return label2_; }  // the power-on text
  QString Label3() const { return label3_; }  // the password
  QString Label5(int i) const;                // the two scrambler boxes

  // Lists: items, the shown item, and whether each shows: the display detail list only while
  // the display mode shows item 1, the ARTS alarm list (12) never.
  const DialogList& Combo1(int i) const;
  // Ticked for any stored value but 0, as the radio receives it; check boxes 0, 2, 3, 4 and 5 are
  // never shown.
  const DialogCheck& Check1(int i) const;
  const DialogCheck& Check2() const { return check2_; }
  // The password box shows while the password switch is ticked (and its label with it).
  const DialogText& Text2() const { return text2_; }
  // The two scrambler boxes in Hz.
  const DialogText& Text4(int i) const;
  // The digits a scrambler box takes: four are typed, but a stored value above 9999 Hz shows
  // with five and is kept as shown.
  int Text4MaxLength(int i) const;
  // One character of the power-on text, "" for a blank; boxes 7 to 13 are never shown.
  const DialogText& Text1(int i) const;

  // The user's choices. Indexes outside the controls are ignored.
  void ChooseSetting(int i, int index);       // Combo1(i)
  void TickSetting(int i, bool ticked);        // Check1(i)
  void TickPowerOnPassword(bool ticked);       // Check2
  // Text typed into a box; a text the box does not take is refused (false) and the box keeps
  // its text.
  bool SetPowerOnPassword(const QString& text);        // Text2
  bool SetScramblerText(int i, const QString& text);   // Text4(i)
  bool SetPowerOnText(int i, const QString& text);     // Text1(i)
  // Whether the power-on boxes take a typed character (PowerOnCharAccepted in this code page).
  bool PowerOnCharTaken(QChar ch) const { return PowerOnCharAccepted(ch, codec_); }

  // The record OK stores: the working copy completed from the switch and the text boxes.
  OptionData Stored() const;
  // OK: the stored record replaces the configuration's option block.
  void StoreInto(ConfigData& cfg) const;
  const OptionData& Working() const { return edit_; }

 private:
  void FillLists(const LangTexts& lang);
  void SetCaptions(const LangTexts& lang);
  void ShowOptionData();
  void ShowDetailList(bool shown);
  int16_t* ListField(std::size_t at);

  LegacyCodec codec_;
  OptionData edit_;

  QString caption_;
  std::array<QString, ListCount> label1_;
  std::array<QString, CheckCount> check1Caption_;
  QString check2Caption_;
  QString label2_;
  QString label3_;
  std::array<QString, 2> label5_;

  std::array<DialogList, ListCount> combo1_;
  std::array<DialogCheck, CheckCount> check1_;
  DialogCheck check2_;

  // Text boxes: what each shows, and what it showed when the dialog opened with the bytes behind
  // it, so a box the user left alone stores its bytes exactly as they were.
  DialogText text2_;
  QString loadedText2_;
  QByteArray loadedPassword_;
  std::array<DialogText, 2> text4_;
  std::array<DialogText, PowerOnBoxCount> text1_;
  std::array<QString, PowerOnBoxCount> loadedText1_;
  QByteArray loadedPowerOn_;
};
