#pragma once
// The 5-Tone special-call dialog without its widgets: it composes a data-message, ANI (ID call)
// or PTT ID code and puts it into a call-list entry of the edit copy and its grid row, or into
// the PTT ID begin or end box of the 5-Tone dialog. It also stores the ANI separator.

#include "signalling/five_tone_model.h"

#include <array>

// What the special-call dialog edits.
enum class FiveToneSpecialTarget { CallList = 0, PttIdBegin = 1, PttIdEnd = 2 };

class FiveToneSpecialModel {
 public:
  enum Kind { DataMessage = 0, Ani = 1, PttId = 2 };

  // gridRow is the 5-Tone grid's current row (0 for its header row). A special call for the call
  // list first commits and closes the owner's open code editor, so the code it writes into a row
  // is never overwritten by the editor's old text.
  FiveToneSpecialModel(FiveToneModel& owner, FiveToneSpecialTarget target, int gridRow);

  QString Caption, CommandOK, CommandCancel;
  std::array<QString, 2> Label1{};  // row (or the PTT ID code it edits), kind
  QString Label2;                   // callee ID
  QString Label3;                   // data text
  QString Label5;                   // separator
  QString Frame2Caption, Frame4Caption;
  DialogList RowList;    // Combo1(0): "0".."99", hidden for a PTT ID code
  DialogList KindList;   // Combo1(1): data message, "ANI", "PTTID"
  DialogList Separator;  // Combo3: none, "A".."F"
  // Text1(k): the callee ID of a data message (k = 0, in Frame2) and of an ID call (k = 1, in Frame4).
  std::array<DialogText, 2> CalleeId{DialogText{QStringLiteral("12345")}, DialogText{QStringLiteral("12345")}};
  DialogText DataText;  // Text2
  bool Frame2Visible = false;
  bool Frame4Visible = false;

  // What the boxes take of a typed character (a null QChar drops it): a callee ID digits and "A"
  // (the digit 10 of an ID), "a" raised; the data text digits and letters, raised.
  static QChar CalleeIdKey(QChar ch);
  static QChar DataKey(QChar ch);

  // The most characters the data text may hold so the code fits the place it goes to.
  int DataTextLimit() const;

  void ChooseKind(int item);
  // A callee-ID box left: false (message shown) when it holds fewer than 5 characters.
  bool CalleeIdLeft(int index);
  // False when the dialog stays open.
  bool Ok();

 private:
  void HideSpecialFrames();

  FiveToneModel& owner_;
  FiveToneSpecialTarget target_;
};
