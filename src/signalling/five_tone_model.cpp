/*
 * Dialog state of the 5-Tone block: list boxes, text boxes and the call-list grid, all editing
 * ctx_.Config.EditSettings, which the constructor copies from RadioData.SettingsPart.
 * ShowFiveToneData fills the controls from that copy and GetFiveToneData writes them back. Grid
 * cells are edited one at a time through EnterCell and SaveFiveToneCell, with CurTone5Row and
 * CurTone5Col naming the open cell. Decode codes go through ChooseDecodeCode, which saves the
 * shown code before showing another. Ok commits the open cell and decode code, runs the kill, stun
 * and wake check, and only then copies the edit copy back to the radio data.
 */
#include "signalling/five_tone_model.h"

#include "app/app_context.h"
#include "app/channel_refs.h"
#include "app/dialog_state.h"
#include "app/edited_text.h"
#include "app/freq_forms.h"
#include "app/notifier.h"
#include "app/text_helpers.h"
#include "app/vb_number.h"
#include "signalling/five_tone_codes.h"
#include "signalling/five_tone_decode.h"

namespace {

// Tone length used wherever a stored or chosen length is missing or outside 30 to 100.
constexpr int kDefaultToneLength = 70;

// Same bounds as the items of FiveToneToneLengthItems, so an accepted length is one the list
// holds.
bool ToneLengthInRange(int value) { return value >= 30 && value <= 100; }

// Texts of k * factor for each k from from to to: Steps(1, 255, 10) gives 10, 20 and so on up to
// 2550, so item i stands for the stored value i + 1.
QStringList Steps(int from, int to, int factor) {
  QStringList items;
  for (int k = from; k <= to; ++k) items << QString::number(k * factor);
  return items;
}

// Number of a list text; fallback for a text that is no number.
int TextNumber(const QString& text, int fallback) {
  bool ok = false;
  const double value = ToDouble(text, &ok);
  return ok ? static_cast<int>(RoundHalfEven(value)) : fallback;
}

}  // namespace

QStringList FiveToneToneLengthItems() { return Steps(30, 100, 1); }

// The order matters. SetCaptions fills responseTexts_ and the grid headers that the list and grid
// setup read. EditSettings must hold the copy before ShowFiveToneData reads it through Data.
// FormLoaded stays false meanwhile so EnterCell refuses cells. CurInfoCodeID 0 keeps the first
// ChooseDecodeCode from saving the empty controls over decode code 1.
FiveToneModel::FiveToneModel(AppContext& ctx, LegacyCodec codec) : ctx_(ctx), codec_(codec) {
  FormLoaded = false;
  CurTone5Row = 0;
  CurTone5Col = 0;
  CurInfoCodeID = 0;
  ShownEditor = 0;
  SetCaptions();
  InitFiveToneLists();
  InitFiveToneGrid();
  ctx_.Config.EditSettings = ctx_.Config.RadioData.SettingsPart;
  ShowFiveToneData();
  FormLoaded = true;
}

// All edits go to the edit copy; the radio data sees them only when Ok copies it back.
FiveToneData& FiveToneModel::Data() { return ctx_.Config.EditSettings.FiveToneData; }
const FiveToneData& FiveToneModel::Data() const { return ctx_.Config.EditSettings.FiveToneData; }

// The 7 stored bytes read through the dialog's code page, trailing nulls trimmed.
QString FiveToneModel::ShownName(const FixedText<7>& name) const { return TrimNullStr(codec_.Decode(name.Raw())); }

void FiveToneModel::StoreName(FixedText<7>& name, const QString& text) const {
  // What the user left of the shown name keeps its bytes, so a name the code page cannot read
  // survives the dialog; a name that cannot be stored keeps the old one.
  if (const std::optional<QByteArray> bytes = EncodeEdited(codec_, name.Raw(), TrimNullStr(text), 7)) {
    name.SetBytes(*bytes);
  }
}

QString FiveToneModel::Option(int key) const { return ctx_.Lang.SectionText(QStringLiteral("OPTION"), QString::number(key)); }

void FiveToneModel::Message(const QString& section, const QString& key) const {
  ctx_.Notify.Show(ctx_.Lang.SectionText(section, key, 511), QString(), Notifier::Icon::None, Notifier::Buttons::Ok);
}

// Row 0 holds the headers and rows 1 to Rows the call list, so row Rows is still in range; a cell
// outside gives an empty text and SetCell ignores it.
QString FiveToneModel::Cell(int row, int column) const {
  if (row < 0 || row > Rows || column < 0 || column >= Columns) return QString();
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void FiveToneModel::SetCell(int row, int column, const QString& text) {
  if (row < 0 || row > Rows || column < 0 || column >= Columns) return;
  cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
}

// Grid row r is call-list entry r - 1; the row is not checked here, so callers keep it within 1 to
// Rows.
FiveToneCode& FiveToneModel::Entry(int row) { return Data().CallList[static_cast<std::size_t>(row - 1)]; }

// A text the list lacks gives index -1 from indexOf, which is passed on to SetAtOrFirst.
void FiveToneModel::SelectText(DialogList& list, const QString& text) {
  list.SetAtOrFirst(static_cast<int>(list.Items.indexOf(text)));
}

void FiveToneModel::SetCaptions() {
  const LangTexts& lang = ctx_.Lang;
  FiveToneCaptions& c = Captions;
  c.CommandUserStd = lang.GetLangText(3104);
  c.Window = Option(60052);
  c.CommandOK = Option(60024);
  c.CommandCancel = Option(60025);
  c.Label1[0] = Option(60072);
  c.Label1[1] = lang.GetLangText(3004);
  c.GridHeader[3] = Option(60061);
  c.Label1[2] = Option(60070);
  c.Label1[3] = Option(60071);
  // Response texts come from consecutive keys starting at 60057; InitFiveToneLists and
  // ChooseDecodeCodeList build the response lists from them, so this must run first.
  for (std::size_t k = 0; k < responseTexts_.size(); ++k) responseTexts_[k] = Option(60057 + static_cast<int>(k));
  c.GridHeader[0] = Option(60053);
  c.GridHeader[1] = Option(60062);
  c.GridHeader[2] = Option(60079);
  c.Label2 = c.GridHeader[2];
  c.Frame1[0] = Option(60302);
  c.Frame1[1] = Option(60303);
  c.GridHeader[4] = Option(60080);
  c.GridHeader[5] = Option(60305);
  const std::array<int, 9> settingLabels{60081, 60307, 60308, 60309, 60310, 60311, 60314, 60315, 60316};
  // The nine setting labels fill Label1 from index 4 on.
  for (std::size_t i = 0; i < settingLabels.size(); ++i) c.Label1[4 + i] = Option(settingLabels[i]);
  c.Check1 = Option(60312);
  c.CommandSpecial = Option(60062);
  c.Label3 = Option(60095);
  c.Label4[0] = Option(60096);
  c.Label4[1] = Option(60070);
  c.Label4[2] = Option(60097);
  c.Label4[3] = Option(60306);
}

void FiveToneModel::InitFiveToneLists() {
  const QStringList standards = FiveToneStandardItems(ctx_.Lang.GetLangText(3102));
  const QString off = ctx_.Lang.GetLangText(1755);
  Combo1[StandardList].Items = standards;
  Combo2.Items = standards;
  // The standard lists share one item list, so a stored standard index names the same standard in
  // each.
  Combo4[PttIdBegin].Items = Combo4[PttIdEnd].Items = standards;
  // Holds every response; the decode-code response list starts as a copy and is cut to the
  // function's count in ChooseDecodeCodeList.
  Combo1[DecodeResponseList].Items = QStringList(responseTexts_.begin(), responseTexts_.end());
  Combo1[ToneLengthList].Items = Combo3.Items = Combo5[PttIdBegin].Items = Combo5[PttIdEnd].Items =
      FiveToneToneLengthItems();
  Combo1[FirstToneLengthList].Items = Combo1[DecodeToneGapList].Items = Combo1[FirstDigitDelayList].Items =
      Steps(1, 255, 10);
  QStringList tenths;
  // 0.0 to 25.0 in tenths, 251 items, so an item's index is the reset time stored in tenths.
  for (int k = 0; k <= 250; ++k) tenths << FormatNumber(k / 10.0, u"#0.0");
  Combo1[ResetTimeList].Items = tenths;
  // Item 0 is off; the others are 5 to 75, read back as numbers by GetFiveToneData.
  Combo1[AutoResetList].Items = QStringList{off} + Steps(5, 75, 1);
  Combo1[PauseTimeList].Items = Steps(0, 255, 10);
  // After off come hexadecimal digits; GetFiveToneData stores a digit's value, B giving 11.
  Combo1[PauseCodeList].Items = {off, QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("F")};
  Combo1[DecodeTimeList].Items = Steps(0, 200, 10);
  Combo1[FirstCodeDelayList].Items = Steps(0, 250, 10);
  Combo6.Items = Steps(1, 16, 1);
  // Eight functions whose list index is the function number, so kill, stun and wake sit at 3 to 5.
  for (int f : {60098, 60075, 60074, 60069, 60093, 60082, 60099, 60100}) Combo7[FunctionList].Items << Option(f);
  Combo7[ResponseList].Items = Combo1[DecodeResponseList].Items;
}

void FiveToneModel::InitFiveToneGrid() {
  for (std::size_t c = 0; c < Captions.GridHeader.size(); ++c) SetCell(0, static_cast<int>(c), Captions.GridHeader[c]);
  // The number column counts from 0 while grid rows count from 1.
  for (int r = 1; r <= Rows; ++r) SetCell(r, ColNumber, QString::number(r - 1));
}

// --- Lists ------------------------------------------------------------------------------------

QChar FiveToneModel::NameKey(QChar ch) { return NameTakesChar(ch) ? ch : QChar(); }

// An item of -1 keeps the current choice and only applies its effects, as ShowFiveToneData does
// for the pause code.
void FiveToneModel::ChooseSetting(int list, int item) {
  if (list < StandardList || list >= SettingListCount) return;
  DialogList& chosen = Combo1[static_cast<std::size_t>(list)];
  if (item >= 0) chosen.SetAtOrFirst(item);
  if (list == StandardList) {
    ShowToneTable(chosen.Text());
    // Replaces the chosen tone length with the standard's default; ShowFiveToneData selects the
    // stored length after this call so the stored one wins.
    SelectText(Combo1[ToneLengthList], QString::number(FiveToneDefaultToneLength(chosen.Text())));
  } else if (list == PauseCodeList) {
    // Without a pause code there is no pause to time.
    Combo1[PauseTimeList].Enabled = chosen.Index != 0;
  }
}

void FiveToneModel::ChoosePttIdStandard(int slot, int item) {
  if (slot != PttIdBegin && slot != PttIdEnd) return;
  const auto at = static_cast<std::size_t>(slot);
  DialogList& standard = Combo4[at];
  if (item >= 0) standard.SetAtOrFirst(item);
  // As with the main standard, the slot's tone length becomes the standard's default;
  // ShowFiveToneData selects the stored length afterwards.
  SelectText(Combo5[at], QString::number(FiveToneDefaultToneLength(standard.Text())));
  ShowToneTable(standard.Text());
}

void FiveToneModel::ChoosePttIdToneLength(int slot, int item) {
  if (slot != PttIdBegin && slot != PttIdEnd) return;
  const auto at = static_cast<std::size_t>(slot);
  if (item >= 0) Combo5[at].SetAtOrFirst(item);
}

void FiveToneModel::ChooseDecodeCode(int item) {
  if (item >= 0) Combo6.SetAtOrFirst(item);
  // CurInfoCodeID is the 1-based decode code whose fields the controls still hold, 0 before any is
  // shown; those fields are saved before the new code is shown.
  if (CurInfoCodeID > 0) SaveInfoCode(CurInfoCodeID);
  CurInfoCodeID = static_cast<int16_t>(Combo6.Index + 1);
  Frame3Caption = ctx_.Lang.GetLangText(3005) + Combo6.Text();
  ShowInfoCode();
}

void FiveToneModel::ChooseDecodeCodeList(int codeList, int item) {
  DialogList& function = Combo7[FunctionList];
  DialogList& response = Combo7[ResponseList];
  // A response pick changes only the selection; a function pick rebuilds the response list below.
  if (codeList == ResponseList) {
    if (item >= 0) response.SetAtOrFirst(item);
    return;
  }
  if (item >= 0) function.SetAtOrFirst(item);
  // The current response is passed as the remembered one, which only function 0 keeps; for
  // function 1 the list shrinks to two items and the first is selected.
  const FiveToneFunctionRule rule = FunctionRule(function.Index, response.Index);
  response.Items = QStringList(responseTexts_.begin(), responseTexts_.begin() + rule.ResponseItems);
  // Guards a remembered index beyond the shortened list.
  response.Index = rule.Response < rule.ResponseItems ? rule.Response : 0;
  response.Enabled = rule.ResponseEnabled;
  Text7.Enabled = rule.NameEnabled;
  // A disabled name box is emptied, so the name shown and later passed to StoreName is empty.
  if (!rule.NameEnabled) Text7.Text.clear();
}

void FiveToneModel::ChooseEditorStandard(int item) {
  if (item >= 0) Combo2.SetAtOrFirst(item);
  // Without an open grid row only the list selection changes.
  if (CurTone5Row <= 0) return;
  ShowToneTable(Combo2.Text());
  // A standard picked brings its default tone length, whichever it is: the row's own standard
  // picked after another one takes its length back too.
  const int length = FiveToneDefaultToneLength(Combo2.Text());
  Entry(CurTone5Row).ToneTime = static_cast<uint8_t>(length);
  SetCell(CurTone5Row, ColToneLength, QString::number(length));
}

void FiveToneModel::ChooseEditorToneLength(int item) {
  // The row's tone length changes only when SaveFiveToneCell commits the cell.
  if (item >= 0) Combo3.SetAtOrFirst(item);
}

void FiveToneModel::ShowToneTable(const QString& standardName) {
  const ToneTableWords words{Option(60085), Option(60086), Option(60087), Option(60088)};
  // Text1 shows the tone table of the named standard, drawn with the stored user standard passed
  // along.
  Text1 = ToneTableText(standardName, words, Data().UserStd);
}

// --- Record transfer --------------------------------------------------------------------------

void FiveToneModel::ShowRow(int row) {
  FiveToneCode& e = Entry(row);
  // Out-of-range stored values are reset in the data itself, not just in the grid: a code length
  // over 40 becomes 0, an unknown standard 0, and a tone length outside 30 to 100 becomes 70.
  if (e.CodeLen > FiveToneCodeChars) e.CodeLen = 0;
  if (e.Standard >= FiveToneStandardCount) e.Standard = 0;
  if (!ToneLengthInRange(e.ToneTime)) e.ToneTime = kDefaultToneLength;
  // An empty entry shows the defaults, whatever its other fields hold.
  if (e.EmptyFlag != 0) {
    SetCell(row, ColKind, QString());
    SetCell(row, ColCode, QString());
    SetCell(row, ColStandard, ItemAt(Combo2.Items, 0));
    SetCell(row, ColToneLength, QString::number(kDefaultToneLength));
    SetCell(row, ColName, QString());
    return;
  }
  // Classified against the self ID in Text2, so Text2 must hold it before rows are shown; a plain
  // code gets an empty kind and its code cut or filled with E to CodeLen.
  const FiveToneRowText shown =
      CallRowText(TrimNullStr(e.Code), e.CodeLen, Text2.Text, Option(60073), Option(60084));
  SetCell(row, ColKind, shown.kind);
  SetCell(row, ColCode, shown.code);
  SetCell(row, ColStandard, ItemAt(Combo2.Items, e.Standard));
  SetCell(row, ColToneLength, QString::number(e.ToneTime));
  SetCell(row, ColName, ShownName(e.Name));
}

void FiveToneModel::ShowFiveToneData() {
  FiveToneData& f = Data();
  // Set first: the rows and PTT ID codes below read the self ID from Text2.
  Text2.Text = TrimNullStr(f.SelfID);
  // A stored standard or response without an item shows the first item.
  ChooseSetting(StandardList, f.Standard < FiveToneStandardCount ? f.Standard : 0);
  Combo1[DecodeResponseList].SetAtOrFirst(f.DecodeResponse);
  if (!ToneLengthInRange(f.ToneTime)) f.ToneTime = kDefaultToneLength;
  // Selected after ChooseSetting picked the standard's default length, so the stored length
  // replaces it.
  SelectText(Combo1[ToneLengthList], QString::number(f.ToneTime));
  // The stored values are list steps: Time2 of 3 shows 30, and GetFiveToneData stores Position + 1
  // back.
  SelectText(Combo1[FirstToneLengthList], QString::number(f.Time2 * 10));
  // Time1 is in tenths: 25 shows 2.5, the 26th item of the reset list.
  SelectText(Combo1[ResetTimeList], FormatNumber(f.Time1 / 10.0, u"#0.0"));
  SelectText(Combo1[DecodeToneGapList], QString::number(f.Time3 * 10));
  // Values up to 4 are not on the list and are set to off.
  if (f.Time4 > 4) {
    SelectText(Combo1[AutoResetList], QString::number(f.Time4));
  } else {
    f.Time4 = 0;
    Combo1[AutoResetList].Index = 0;
  }
  SelectText(Combo1[FirstDigitDelayList], QString::number(f.FirstDigitDelay * 10));
  SelectText(Combo1[PauseTimeList], QString::number(f.PauseTime * 10));
  if (f.PauseCode > 0 && f.PauseCode < 16) {
    // A code of 11 shows as B; a code from 1 to 15 that the list does not hold finds no item.
    SelectText(Combo1[PauseCodeList], QString::number(f.PauseCode, 16).toUpper());
  } else {
    Combo1[PauseCodeList].Index = 0;  // none, or a code the list does not hold
  }
  // Re-applies the pause code so the pause time list is enabled only with a code.
  ChooseSetting(PauseCodeList, -1);
  // The decode time is kept in RadioData, outside the edit copy.
  Combo1[DecodeTimeList].SetAtOrFirst(ctx_.Config.RadioData.FiveToneDecodeTime);
  Combo1[FirstCodeDelayList].SetAtOrFirst(f.FirstCodeDelay);
  Check1.Checked = f.SideTone == 1;
  // Shows decode code 1; on later calls this first saves the decode code being shown.
  ChooseDecodeCode(0);
  for (int r = 1; r <= Rows; ++r) ShowRow(r);
  for (const int slot : {PttIdBegin, PttIdEnd}) {
    FiveToneCode& p = slot == PttIdBegin ? f.PTTIDBegin : f.PTTIDEnd;
    const auto at = static_cast<std::size_t>(slot);
    if (p.CodeLen > FiveToneCodeChars) p.CodeLen = 0;
    if (p.Standard >= FiveToneStandardCount) p.Standard = 0;
    // The PTT ID code is cut or filled to its stored length, then cut to the 24 digits a slot
    // holds.
    Text4[at].Text = CodeCutOrFilled(TrimNullStr(p.Code), p.CodeLen).left(FiveTonePttIdChars);
    ChoosePttIdStandard(slot, p.Standard);
    // Selected after ChoosePttIdStandard so the stored length wins over the standard's default.
    SelectText(Combo5[at], QString::number(ToneLengthInRange(p.ToneTime) ? p.ToneTime : kDefaultToneLength));
  }
}

void FiveToneModel::GetFiveToneData() {
  FiveToneData& f = Data();
  const QString& selfId = Text2.Text;
  // Padded or cut to 6 characters for the field, while SelfIDLen keeps the typed length.
  f.SelfID.SetAscii(selfId.leftJustified(6, QLatin1Char(' '), true));
  f.SelfIDLen = static_cast<uint8_t>(selfId.size());
  f.Standard = static_cast<uint8_t>(Combo1[StandardList].Position());
  f.DecodeResponse = static_cast<uint8_t>(Combo1[DecodeResponseList].Position());
  // An unreadable list text stores the default 70.
  f.ToneTime = static_cast<uint8_t>(TextNumber(Combo1[ToneLengthList].Text(), kDefaultToneLength));
  f.Time2 = static_cast<uint8_t>(Combo1[FirstToneLengthList].Position() + 1);
  f.Time1 = static_cast<uint8_t>(Combo1[ResetTimeList].Position());
  f.Time3 = static_cast<uint8_t>(Combo1[DecodeToneGapList].Position() + 1);
  const DialogList& autoReset = Combo1[AutoResetList];
  // Off stores 0; another item stores its number, such as 5.
  f.Time4 = static_cast<uint8_t>(autoReset.Index <= 0 ? 0 : TextNumber(autoReset.Text(), 0));
  f.FirstDigitDelay = static_cast<int16_t>(Combo1[FirstDigitDelayList].Position() + 1);
  const DialogList& pauseCode = Combo1[PauseCodeList];
  // The list text is read as hexadecimal, so B stores 11.
  f.PauseCode = static_cast<int16_t>(pauseCode.Index <= 0 ? 0 : pauseCode.Text().toInt(nullptr, 16));
  f.PauseTime = static_cast<int16_t>(Combo1[PauseTimeList].Position());
  // Written straight to RadioData, not to the edit copy, so it takes effect even if Ok's check
  // then fails.
  ctx_.Config.RadioData.FiveToneDecodeTime = static_cast<uint8_t>(Combo1[DecodeTimeList].Position());
  f.FirstCodeDelay = static_cast<int16_t>(Combo1[FirstCodeDelayList].Position());
  f.SideTone = Check1.Checked ? 1 : 0;
  for (const int slot : {PttIdBegin, PttIdEnd}) {
    FiveToneCode& p = slot == PttIdBegin ? f.PTTIDBegin : f.PTTIDEnd;
    const auto at = static_cast<std::size_t>(slot);
    // The PTT ID box is brought into repeat-digit form and cut to the 40-character field.
    const QString code = EncodeStoredCode(Text4[at].Text, selfId).left(FiveToneCodeChars);
    p.Code.SetAscii(code);
    p.CodeLen = static_cast<uint8_t>(code.size());
    p.Standard = static_cast<uint8_t>(Combo4[at].Position());
    p.ToneTime = static_cast<uint8_t>(TextNumber(Combo5[at].Text(), kDefaultToneLength));
  }
  for (int r = 1; r <= Rows; ++r) {
    FiveToneCode& e = Entry(r);
    // The code comes from the entry, which SaveFiveToneCell already filled, not from the shown
    // cell; storing puts the current self ID into the special codes.
    const QString code = StoredCallCode(TrimNullStr(e.Code), selfId).left(FiveToneCodeChars);
    e.Code.SetAscii(code);
    e.CodeLen = static_cast<uint8_t>(code.size());
    const QString standard = Cell(r, ColStandard);
    // An empty cell or a standard text the list lacks stores standard 0.
    const qsizetype at = standard.isEmpty() ? 0 : Combo2.Items.indexOf(standard);
    e.Standard = static_cast<uint8_t>(at < 0 ? 0 : at);
    int length = TextNumber(Cell(r, ColToneLength), kDefaultToneLength);
    if (!ToneLengthInRange(length)) length = kDefaultToneLength;
    e.ToneTime = static_cast<uint8_t>(length);
    StoreName(e.Name, Cell(r, ColName));
  }
}

// Re-points each call-list code and both PTT ID codes from oldSelfId_, which SelfIdLeft sets, to
// the ID in Text2; codes that come out unchanged are not rewritten.
void FiveToneModel::ReplaceSelfIdInCodes() {
  FiveToneData& f = Data();
  auto replace = [&](FiveToneCode& e) {
    const QString code = TrimNullStr(e.Code);
    const QString changed = ReplaceSelfIdInCode(code, oldSelfId_, Text2.Text);
    if (changed != code) e.Code.SetAscii(changed.left(FiveToneCodeChars));
  };
  for (FiveToneCode& e : f.CallList) replace(e);
  replace(f.PTTIDBegin);
  replace(f.PTTIDEnd);
}

// --- Decode codes -----------------------------------------------------------------------------

void FiveToneModel::SaveInfoCode(int id) {
  // Ids are 1-based; one outside 1 to FiveToneInfoCodeCount is ignored.
  if (id < 1 || id > FiveToneInfoCodeCount) return;
  FiveToneInfoCode& info = Data().InfoCode[static_cast<std::size_t>(id - 1)];
  info.Function = static_cast<uint8_t>(Combo7[FunctionList].Position());
  info.Response = static_cast<uint8_t>(Combo7[ResponseList].Position());
  // Cut to the 12 characters a decode code holds; DecodeCodeDigits reads CodeLen of them back.
  const QString code = Text5.Text.left(12);
  info.Code.SetAscii(code);
  info.CodeLen = static_cast<uint8_t>(code.size());
  StoreName(info.Name, Text7.Text);
}

void FiveToneModel::ShowInfoCode() {
  const int n = Combo6.Index + 1;
  if (n < 1 || n > FiveToneInfoCodeCount) return;
  const FiveToneInfoCode& info = Data().InfoCode[static_cast<std::size_t>(n - 1)];
  // A function or response the lists do not hold shows their first item.
  ChooseDecodeCodeList(FunctionList, info.Function < FiveToneFunctionCount ? info.Function : 0);
  // The function is applied first because it rebuilds the response list, and the stored response
  // is checked against that rebuilt list.
  ChooseDecodeCodeList(ResponseList, info.Response < Combo7[ResponseList].Items.size() ? info.Response : 0);
  Text5.Text = info.CodeLen != 0 ? DecodeCodeDigits(info) : QString();
  // Read after the function, whose rule decides whether the name box is enabled.
  Text7.Text = Text7.Enabled ? ShownName(info.Name) : QString();
}

bool FiveToneModel::IsInfoKillStunWakenOK() {
  // The self ID is read from the data, so GetFiveToneData must have stored it; each message key is
  // shown in turn, and any message refuses the dialog.
  const QStringList messages = CheckKillStunWake(Data(), TrimNullStr(Data().SelfID));
  for (const QString& key : messages) Message(QStringLiteral("OPTION"), key);
  return messages.isEmpty();
}

// --- Grid -------------------------------------------------------------------------------------

bool FiveToneModel::EnterCell(int row, int column) {
  // Returns true when the entered cell's editor should open; nothing opens before the constructor
  // ends or outside the call list.
  if (!FormLoaded || row < 1 || row > Rows || column < 0 || column >= Columns) return false;
  // Entering the open cell again does nothing; ResetSpecialCall clears CurTone5Row to get past
  // this.
  if (row == CurTone5Row && column == CurTone5Col) return false;
  // A special call's code is not edited in the grid; ResetSpecialCall clears it first.
  if (!Cell(row, ColKind).isEmpty() && column == ColCode) return false;
  // The cell being left is committed even when the new cell is refused below.
  SaveFiveToneCell(CurTone5Row, CurTone5Col);
  // Standard, tone length and name need a code, except on a PTT ID row, whose shown code is empty.
  if (column > ColCode && Cell(row, ColCode).isEmpty() && Cell(row, ColKind) != QLatin1String("PTTID")) return false;
  CurTone5Row = static_cast<int16_t>(row);
  CurTone5Col = static_cast<int16_t>(column);
  // The editor stays hidden unless a column with an editor is reached; the number and kind columns
  // still become the current cell.
  ShownEditor = 0;
  switch (column) {
    case ColCode: Text3.Text = Cell(row, column); break;
    case ColStandard: {
      const QString text = Cell(row, column);
      const int before = Combo2.Index;
      SelectText(Combo2, text.isEmpty() ? ItemAt(Combo2.Items, 0) : text);
      // Opening the editor shows the row's standard in the panel but keeps the tone length the
      // row has: only a standard the user picks brings its default length.
      if (Combo2.Index != before) ShowToneTable(Combo2.Text());
      break;
    }
    case ColToneLength: {
      const QString text = Cell(row, column);
      SelectText(Combo3, text.isEmpty() ? ItemAt(Combo3.Items, 0) : text);
      break;
    }
    case ColName: Text6.Text = Cell(row, column); break;
    default: return false;
  }
  ShownEditor = column;
  return true;
}

void FiveToneModel::SaveFiveToneCell(int row, int column) {
  // Only editable columns of call-list rows are saved, so a CurTone5Row of 0 saves nothing.
  if (column < ColCode || column >= Columns || row < 1 || row > Rows) return;
  FiveToneCode& e = Entry(row);
  QString v;
  switch (column) {
    case ColCode:
      // The code is kept and shown in its stored repeat-digit form; an empty code marks the entry
      // empty.
      v = EncodeStoredCode(Text3.Text.left(FiveToneCodeChars), Text2.Text);
      e.Code.SetAscii(v);
      e.CodeLen = static_cast<uint8_t>(v.size());
      e.EmptyFlag = v.isEmpty() ? 1 : 0;
      break;
    case ColStandard:
      v = Combo2.Text();
      e.Standard = static_cast<uint8_t>(Combo2.Position());
      // Setting a standard on a row without a length gives the row the default 70 as well.
      if (Cell(row, ColToneLength).isEmpty()) SetCell(row, ColToneLength, QString::number(kDefaultToneLength));
      e.ToneTime = static_cast<uint8_t>(TextNumber(Cell(row, ColToneLength), kDefaultToneLength));
      break;
    case ColToneLength:
      v = Combo3.Text();
      e.ToneTime = static_cast<uint8_t>(TextNumber(v, kDefaultToneLength));
      break;
    default:
      // The cell shows the name as stored, so a text that cannot be stored shows the old name
      // again.
      StoreName(e.Name, Text6.Text.left(7));
      v = ShownName(e.Name);
      break;
  }
  SetCell(row, column, v);
}

void FiveToneModel::Scroll() {
  // Commits the open cell and hides its editor; the current cell stays, so entering it again opens
  // nothing.
  SaveFiveToneCell(CurTone5Row, CurTone5Col);
  ShownEditor = 0;
}

QList<QPair<int, int>> FiveToneModel::EnterMoves(int column) const {
  const int row = CurTone5Row;
  // Candidate cells for Enter in the given column, in order, with the row after the last being 1;
  // in the code column an empty code moves down, while a code moves on to its standard.
  const int next = row < Rows ? row + 1 : 1;
  switch (column) {
    case ColCode: return {Text3.Text.isEmpty() ? qMakePair(next, column) : qMakePair(row, column + 1)};
    case ColStandard: return {qMakePair(row, column + 1)};
    // From the tone length back to the code cell of this row, or of the next.
    case ColToneLength: return {qMakePair(row, int(ColCode)), qMakePair(next, int(ColCode))};
    case ColName: return {qMakePair(next, column), qMakePair(next, int(ColKind))};
    default: return {};
  }
}

bool FiveToneModel::ResetSpecialCall(int row, int column) {
  // Only a special call's code cell can be reset, and only once the user confirms.
  if (row < 1 || row > Rows || column != ColCode || Cell(row, ColKind).isEmpty()) return false;
  if (ctx_.Notify.Show(QStringLiteral("Reset Special Call of this channel,OK or Not?"), QString(),
                       Notifier::Icon::None, Notifier::Buttons::OkCancel) != Notifier::Answer::Ok) {
    return false;
  }
  FiveToneCode& e = Entry(row);
  e.CodeLen = 0;
  // The code is blanked to spaces with length 0, and the kind cell is cleared so EnterCell no
  // longer refuses the code cell.
  e.Code.Fill(' ');
  SetCell(row, ColKind, QString());
  SetCell(row, ColCode, QString());
  // Entering the same cell again must open its editor.
  if (CurTone5Row == row && CurTone5Col == column) CurTone5Row = 0;
  EnterCell(row, column);
  return true;
}

void FiveToneModel::CloseCodeEditor() {
  // Acts only while the code cell is current; clearing CurTone5Row stops a later EnterCell or
  // Scroll from saving it again.
  if (CurTone5Row <= 0 || CurTone5Col != ColCode) return;
  SaveFiveToneCell(CurTone5Row, CurTone5Col);
  if (ShownEditor == ColCode) ShownEditor = 0;
  CurTone5Row = 0;
}

void FiveToneModel::EscapeEditor() {
  if (CurTone5Row <= 0) return;
  // Standard and tone length are committed on escape, since their lists already show the choice; a
  // typed code or name is dropped.
  if (CurTone5Col == ColStandard || CurTone5Col == ColToneLength) SaveFiveToneCell(CurTone5Row, CurTone5Col);
  ShownEditor = 0;
  CurTone5Row = 0;
  CurTone5Col = 0;
}

// --- Boxes, buttons, OK -----------------------------------------------------------------------

bool FiveToneModel::SelfIdLeft() {
  // Leaving the self-ID box needs at least 5 characters, while Ok needs exactly 5.
  if (Text2.Text.size() < FiveToneSelfIdChars) {
    Message(QStringLiteral("MSG"), QStringLiteral("900C"));
    return false;
  }
  FiveToneData& f = Data();
  // The old ID is kept for ReplaceSelfIdInCodes before the new one is stored.
  oldSelfId_ = TrimNullStr(f.SelfID);
  f.SelfID.SetAscii(Text2.Text.leftJustified(6, QLatin1Char(' '), true));
  // The order matters: the open code is committed, all controls are stored, codes still naming the
  // old ID are re-pointed, and the controls are refilled so the grid shows the new codes.
  CloseCodeEditor();
  GetFiveToneData();
  ReplaceSelfIdInCodes();
  ShowFiveToneData();
  return true;
}

void FiveToneModel::PttIdLeft(int slot) {
  if (slot != PttIdBegin && slot != PttIdEnd) return;
  QString& box = Text4[static_cast<std::size_t>(slot)].Text;
  // Once left, the box shows its code in the stored repeat-digit form.
  box = EncodeStoredCode(box, Text2.Text);
}

// The user standard may have changed, so the main standard's table is drawn again.
void FiveToneModel::UserStandardClosed() { ShowToneTable(Combo1[StandardList].Text()); }

bool FiveToneModel::Ok(MainRedraw* redraw, bool* selfIdRefused) {
  // selfIdRefused tells the caller that the self ID, not the decode-code check, stopped the
  // dialog.
  if (selfIdRefused != nullptr) *selfIdRefused = false;
  if (Text2.Text.size() != FiveToneSelfIdChars) {
    Message(QStringLiteral("MSG"), QStringLiteral("900C"));
    if (selfIdRefused != nullptr) *selfIdRefused = true;
    return false;
  }
  // The open cell and the shown decode code are saved before the check reads the data.
  SaveFiveToneCell(CurTone5Row, CurTone5Col);
  GetFiveToneData();
  if (CurInfoCodeID > 0) SaveInfoCode(CurInfoCodeID);
  if (!IsInfoKillStunWakenOK()) return false;
  // Only a passing check copies the edit copy back to the radio data; the reference fixes then run
  // on the whole configuration.
  ctx_.Config.RadioData.SettingsPart = ctx_.Config.EditSettings;
  FixSignalRefs(ctx_.Config, redraw);
  FixFiveToneRef(ctx_.Config);
  return true;
}
