/*
 * Builds the special-call dialog's captions and lists from the owner's option texts, keeps its
 * frames in step with the chosen kind, and on OK composes a code. It writes that code either into
 * the owner's PTT ID box or into a call-list entry of the edit copy and its grid row. A call-list
 * target first closes the owner's code editor. The closing ChooseKind call sets up the frames and
 * loads the separator before anything is shown.
 */
#include "signalling/five_tone_special.h"

#include "app/app_context.h"
#include "signalling/five_tone_codes.h"

FiveToneSpecialModel::FiveToneSpecialModel(FiveToneModel& owner, FiveToneSpecialTarget target, int gridRow)
    : owner_(owner), target_(target) {
  if (target_ == FiveToneSpecialTarget::CallList) owner_.CloseCodeEditor();
  Caption = owner_.Option(60062);
  Label1[0] = owner_.Option(60063);
  Label1[1] = owner_.Option(60064);
  Frame2Caption = owner_.Option(60073);
  KindList.Items = {Frame2Caption, QStringLiteral("ANI"), QStringLiteral("PTTID")};
  CommandOK = owner_.Option(60024);
  CommandCancel = owner_.Option(60025);
  Label2 = owner_.Option(60076);
  Label5 = owner_.Option(60313);
  Label3 = owner_.Option(60077);
  if (target_ != FiveToneSpecialTarget::CallList) {
    // A PTT ID target relabels the row caption with the code it edits and hides the row list.
    Label1[0] = owner_.Option(target_ == FiveToneSpecialTarget::PttIdBegin ? 60302 : 60303);
    RowList.Visible = false;
  }
  Separator.Items = {owner_.Option(60318), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                     QStringLiteral("D"),  QStringLiteral("E"), QStringLiteral("F")};
  for (int k = 0; k < FiveToneCallCount; ++k) RowList.Items << QString::number(k);
  // Item k is call-list entry k and grid row k + 1, so grid row r selects item r − 1; Ok maps back
  // with Index + 1.
  RowList.SetAtOrFirst(gridRow - 1);
  // Starts on the data-message kind, which also loads the separator from the stored ANISeparator.
  ChooseKind(0);
}

int FiveToneSpecialModel::DataTextLimit() const {
  // A PTT ID slot of the radio holds 24 digits, a call-list code 40.
  return ::DataTextLimit(target_ == FiveToneSpecialTarget::CallList ? FiveToneCodeChars : FiveTonePttIdChars);
}

void FiveToneSpecialModel::HideSpecialFrames() {
  Frame2Visible = false;
  Frame4Visible = false;
  const int16_t stored = owner_.Data().ANISeparator;
  // Stored 10..15 map to items 1..6 ("A".."F"), e.g. 12 → item 3 "C"; any other stored value
  // selects item 0, none.
  Separator.Index = stored >= 10 && stored <= 15 ? stored - 9 : 0;
}

QChar FiveToneSpecialModel::CalleeIdKey(QChar ch) {
  if (ch >= u'0' && ch <= u'9') return ch;
  if (ch == u'A' || ch == u'a') return QLatin1Char('A');
  return QChar();
}

QChar FiveToneSpecialModel::DataKey(QChar ch) {
  if ((ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'Z')) return ch;
  if (ch >= u'a' && ch <= u'z') return ch.toUpper();
  return QChar();
}

void FiveToneSpecialModel::ChooseKind(int item) {
  if (KindList.Holds(item)) KindList.Index = item;
  HideSpecialFrames();
  // The PTT ID kind shows neither frame.
  if (KindList.Index == DataMessage) {
    Frame2Visible = true;
  } else if (KindList.Index == Ani) {
    Frame4Caption = KindList.Text();
    Frame4Visible = true;
  }
}

bool FiveToneSpecialModel::CalleeIdLeft(int index) {
  if (CalleeId[static_cast<std::size_t>(index)].Text.size() >= FiveToneSelfIdChars) return true;
  owner_.Message(QStringLiteral("MSG"), QStringLiteral("900C"));
  return false;
}

bool FiveToneSpecialModel::Ok() {
  FiveToneData& data = owner_.Data();
  // The inverse of HideSpecialFrames: item 3 "C" is stored as 12, none as 0. It is written before
  // the callee checks, so it is kept even when OK returns false.
  data.ANISeparator = static_cast<int16_t>(Separator.Index >= 1 && Separator.Index <= 6 ? Separator.Index + 9 : 0);

  const bool toList = target_ == FiveToneSpecialTarget::CallList;
  const int row = RowList.Index + 1;
  // A call-list code carries the self-ID placeholder, a PTT ID code the current self-ID box text.
  const QString selfId = toList ? SelfIdPlaceholder() : owner_.Text2.Text;
  const QString separator = Separator.Index >= 1 ? Separator.Text() : QString();
  const QString text = DataText.Text.left(DataTextLimit());
  const QString& messageCallee = CalleeId[0].Text;
  const QString& idCallCallee = CalleeId[1].Text;
  QString code;
  QString shown;
  switch (KindList.Index) {
    case DataMessage:
      if (!CalleeIdLeft(0)) return false;
      code = QStringLiteral("E1") + messageCallee + QStringLiteral("E");
      shown = messageCallee + QLatin1Char(' ') + owner_.Option(60084) + text;
      // Only a PTT ID code gets the data text's digits here; a call-list entry builds its code
      // from callee and text in DataMessageCode below.
      if (!toList) code += DataTextDigits(text);
      break;
    case Ani:
      if (!CalleeIdLeft(1)) return false;
      code = idCallCallee + separator + selfId;
      shown = idCallCallee + separator;
      break;
    default:
      // The PTT ID kind leaves the shown grid text empty.
      code = QStringLiteral("E6") + selfId;
      break;
  }

  // A PTT ID target changes only the owner's box, never the edit copy's call list or the grid.
  if (!toList) {
    DialogText& box = owner_.Text4[target_ == FiveToneSpecialTarget::PttIdBegin ? FiveToneModel::PttIdBegin
                                                                               : FiveToneModel::PttIdEnd];
    box.Text = EncodeStoredCode(code, owner_.Text2.Text);
    return true;
  }
  FiveToneCode& entry = data.CallList[static_cast<std::size_t>(row - 1)];
  const QString stored = KindList.Index == DataMessage ? DataMessageCode(messageCallee, text)
                                                       : EncodeStoredCode(code, owner_.Text2.Text);
  // The code is cut to FiveToneCodeChars with CodeLen matching the cut length, and an empty code
  // sets EmptyFlag.
  entry.Code.SetAscii(stored.left(FiveToneCodeChars));
  entry.CodeLen = static_cast<uint8_t>(std::min<qsizetype>(stored.size(), FiveToneCodeChars));
  entry.EmptyFlag = stored.isEmpty() ? 1 : 0;
  owner_.SetCell(row, FiveToneModel::ColCode, shown);
  owner_.SetCell(row, FiveToneModel::ColKind, KindList.Text());
  return true;
}
