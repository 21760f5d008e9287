#pragma once
// The 5-Tone dialog without its widgets: every list with its items and selection, every box
// text, the call-list grid's cells, the floating editors' contents and the tone panel, and the
// reactions that tie them together. Loading it copies the working settings into the edit copy
// (EditSettings) and shows the 5-Tone block; OK collects everything back, checks the decode codes
// and copies the edit copy back whole. The window binds its controls to it; the printed report
// builds one and reads the same texts without a window.

#include "app/dialog_state.h"
#include "app/legacy_codec.h"
#include "app/signalling_blocks.h"
#include "signalling/five_tone_standards.h"

#include <QString>
#include <QStringList>

#include <array>

struct AppContext;
class MainRedraw;

// The captions the dialog shows, read from the language file when it loads.
struct FiveToneCaptions {
  QString Window;
  QString CommandOK, CommandCancel, CommandSpecial, CommandUserStd;
  std::array<QString, 13> Label1{};  // Label1(0) self ID, Label1(i) the list Combo1(i)
  std::array<QString, 2> Frame1{};   // PTT ID begin, end
  QString Label2;                    // the PTT ID code boxes
  QString Check1;                    // side tone
  QString Label3;                    // decode-code selector
  std::array<QString, 4> Label4{};   // function, response, code, name
  std::array<QString, 6> GridHeader{};
};

class FiveToneModel {
 public:
  static constexpr int Rows = FiveToneCallCount;  // grid rows 1..100 are the call list
  static constexpr int Columns = 6;
  enum Column { ColNumber = 0, ColKind = 1, ColCode = 2, ColStandard = 3, ColToneLength = 4, ColName = 5 };
  // The general settings' lists Combo1(k), each beside its caption Label1(k); slot 0 is unused
  // (Label1(0) captions the self-ID box Text2).
  enum SettingList : int {
    StandardList = 1,         // Combo1(1): the standard of the self ID and the decode codes
    DecodeResponseList = 2,   // Combo1(2)
    ToneLengthList = 3,       // Combo1(3), ms
    FirstToneLengthList = 4,  // Combo1(4), ms in steps of 10
    ResetTimeList = 5,        // Combo1(5), s in tenths
    DecodeToneGapList = 6,    // Combo1(6), ms in steps of 10
    AutoResetList = 7,        // Combo1(7), off or s
    FirstDigitDelayList = 8,  // Combo1(8), ms in steps of 10
    PauseTimeList = 9,        // Combo1(9), ms in steps of 10; off without a pause code
    PauseCodeList = 10,       // Combo1(10), off or "B", "C", "D", "F"
    DecodeTimeList = 11,      // Combo1(11), ms in steps of 10
    FirstCodeDelayList = 12,  // Combo1(12), ms in steps of 10
  };
  static constexpr int SettingListCount = 13;
  // The two PTT ID codes: Text4(k), Combo4(k), Combo5(k) and Frame1(k).
  enum PttIdSlot : int { PttIdBegin = 0, PttIdEnd = 1 };
  // The shown decode code's lists Combo7(k).
  enum DecodeCodeList : int { FunctionList = 0, ResponseList = 1 };

  // Loads: lists, grid, EditSettings := the working settings, then the data shown. Names are
  // shown and stored in `codec`'s code page.
  explicit FiveToneModel(AppContext& ctx, LegacyCodec codec = LegacyCodec::ForSystemLocale());

  AppContext& Context() const { return ctx_; }
  FiveToneData& Data();  // the 5-Tone block of the edit copy
  const FiveToneData& Data() const;

  // --- Controls -----------------------------------------------------------------------------
  FiveToneCaptions Captions;
  QString Text1;                                      // the tone panel
  DialogText Text2;                                   // self ID
  std::array<DialogList, SettingListCount> Combo1;    // by SettingList
  DialogCheck Check1;                                 // side tone
  std::array<DialogText, 2> Text4;                    // PTT ID codes, by PttIdSlot
  std::array<DialogList, 2> Combo4;                   // their standards
  std::array<DialogList, 2> Combo5;                   // their tone lengths
  DialogList Combo6;                                  // decode-code selector "1".."16"
  std::array<DialogList, 2> Combo7;                   // the shown decode code's lists, by DecodeCodeList
  DialogText Text5, Text7;                            // its digits and name
  QString Frame3Caption;

  // The grid: row 0 the headers, rows 1..100 the call list.
  QString Cell(int row, int column) const;
  void SetCell(int row, int column, const QString& text);

  // The floating editors' contents and which of them is shown (a column 2..5, 0 for none).
  DialogText Text3, Text6;    // code and name
  DialogList Combo2, Combo3;  // standard and tone length
  int ShownEditor = 0;
  // Whether the editor of a grid column is open over the current cell.
  bool EditorShown(int column) const { return ShownEditor == column && CurTone5Row > 0; }

  int16_t CurTone5Row = 0;
  int16_t CurTone5Col = 0;
  int16_t CurInfoCodeID = 0;
  bool FormLoaded = false;

  // What the grid's name editor Text6 takes of a typed character (the name rule); a null QChar
  // drops it.
  static QChar NameKey(QChar ch);

  // --- Reactions ----------------------------------------------------------------------------
  // A choice in a list, by the user or by code (item -1 keeps the current one): list is a
  // SettingList, slot a PttIdSlot, code list a DecodeCodeList.
  void ChooseSetting(int list, int item);           // Combo1(list)
  void ChoosePttIdStandard(int slot, int item);     // Combo4(slot)
  void ChoosePttIdToneLength(int slot, int item);   // Combo5(slot)
  void ChooseDecodeCode(int item);                  // Combo6
  void ChooseDecodeCodeList(int codeList, int item);  // Combo7(codeList): function or response
  // A standard picked in the grid's standard editor (it brings the standard's default tone length
  // into the row), and a choice in its tone-length editor.
  void ChooseEditorStandard(int item);    // Combo2
  void ChooseEditorToneLength(int item);  // Combo3

  void ShowToneTable(const QString& standardName);
  void ShowFiveToneData();
  void GetFiveToneData();
  void ReplaceSelfIdInCodes();
  void SaveInfoCode(int id);
  void ShowInfoCode();
  // Shows the check's messages; false when the decode codes are not acceptable.
  bool IsInfoKillStunWakenOK();

  // The grid. EnterCell gives whether an editor was opened.
  bool EnterCell(int row, int column);
  void SaveFiveToneCell(int row, int column);
  void Scroll();
  // The cells that Enter in the editor of a column moves through, the last one where it stays:
  // one for the code and the standard, two for the tone length and the name.
  QList<QPair<int, int>> EnterMoves(int column) const;
  // Double click on a cell: asks, then resets a special entry. True when it was reset.
  bool ResetSpecialCall(int row, int column);
  // Commits and closes an open code editor (before a special call or a self-ID change), so a
  // code written into its row afterwards is never overwritten by the editor's old text.
  void CloseCodeEditor();
  // Escape in the open editor: a typed code or name is dropped, the choice of a list (which the
  // row shows already) is stored; no editor is open afterwards.
  void EscapeEditor();

  // The self-ID box left: false (message shown) when it holds fewer than 5 digits.
  bool SelfIdLeft();
  // A PTT ID code box left.
  void PttIdLeft(int slot);
  // The user standard's dialog closed.
  void UserStandardClosed();
  // OK: false when the dialog stays open. selfIdRefused tells the window to focus the self ID.
  bool Ok(MainRedraw* redraw, bool* selfIdRefused = nullptr);

  QString Option(int key) const;  // a text of section "OPTION"
  void Message(const QString& section, const QString& key) const;

 private:
  void InitFiveToneLists();
  void InitFiveToneGrid();
  void SetCaptions();
  void ShowRow(int row);
  FiveToneCode& Entry(int row);
  static void SelectText(DialogList& list, const QString& text);  // item 0 when absent

  // A name as the grid and the name boxes show it, and the edited text back into its field.
  QString ShownName(const FixedText<7>& name) const;
  void StoreName(FixedText<7>& name, const QString& text) const;

  AppContext& ctx_;
  LegacyCodec codec_;
  QString oldSelfId_;
  std::array<std::array<QString, Columns>, Rows + 1> cells_{};
  std::array<QString, 3> responseTexts_;
};

// The list items, counted from 0 to what they stand for.
QStringList FiveToneToneLengthItems();  // "30".."100"
