#include "signalling/five_tone_model.h"

#include "app/app_context.h"
#include "app/channel_refs.h"
#include "app/dialog_state.h"
#include "app/edited_text.h"
#include "app/freq_forms.h"
#include "app/notifier.h"
#include "app/vb_number.h"
#include "signalling/five_tone_codes.h"
#include "signalling/five_tone_decode.h"

namespace {

constexpr int kDefaultToneLength = 70;

bool ToneLengthInRange(int value) { return value >= 30 && value <= 100; }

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

FiveToneData& FiveToneModel::Data() { return ctx_.Config.EditSettings.FiveToneData; }
const FiveToneData& FiveToneModel::Data() const { return ctx_.Config.EditSettings.FiveToneData; }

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

QString FiveToneModel::Cell(int row, int column) const {
  if (row < 0 || row > Rows || column < 0 || column >= Columns) return QString();
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void FiveToneModel::SetCell(int row, int column, const QString& text) {
  if (row < 0 || row > Rows || column < 0 || column >= Columns) return;
  cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
}

FiveToneCode& FiveToneModel::Entry(int row) { return Data().CallList[static_cast<std::size_t>(row - 1)]; }

void FiveToneModel::SelectText(FiveToneList& list, const QString& text) {
  const qsizetype at = list.Items.indexOf(text);
  list.Index = list.Items.isEmpty() ? -1 : static_cast<int>(at < 0 ? 0 : at);
}

void FiveToneModel::SelectAt(FiveToneList& list, int index) {
  list.Index = list.Items.isEmpty() ? -1 : (index >= 0 && index < list.Items.size() ? index : 0);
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
  for (int k = 0; k < 3; ++k) responseTexts_[static_cast<std::size_t>(k)] = Option(60057 + k);
  c.GridHeader[0] = Option(60053);
  c.GridHeader[1] = Option(60062);
  c.GridHeader[2] = Option(60079);
  c.Label2 = c.GridHeader[2];
  c.Frame1[0] = Option(60302);
  c.Frame1[1] = Option(60303);
  c.GridHeader[4] = Option(60080);
  c.GridHeader[5] = Option(60305);
  const std::array<int, 9> settingLabels{60081, 60307, 60308, 60309, 60310, 60311, 60314, 60315, 60316};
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
  Combo1[1].Items = standards;
  Combo2.Items = standards;
  Combo4[0].Items = Combo4[1].Items = standards;
  Combo1[2].Items = QStringList(responseTexts_.begin(), responseTexts_.end());
  Combo1[3].Items = Combo3.Items = Combo5[0].Items = Combo5[1].Items = FiveToneToneLengthItems();
  Combo1[4].Items = Combo1[6].Items = Combo1[8].Items = Steps(1, 255, 10);
  QStringList tenths;
  for (int k = 0; k <= 250; ++k) tenths << FormatNumber(k / 10.0, u"#0.0");
  Combo1[5].Items = tenths;
  Combo1[7].Items = QStringList{off} + Steps(5, 75, 1);
  Combo1[9].Items = Steps(0, 255, 10);
  Combo1[10].Items = {off, QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("F")};
  Combo1[11].Items = Steps(0, 200, 10);
  Combo1[12].Items = Steps(0, 250, 10);
  Combo6.Items = Steps(1, 16, 1);
  for (int f : {60098, 60075, 60074, 60069, 60093, 60082, 60099, 60100}) Combo7[0].Items << Option(f);
  Combo7[1].Items = Combo1[2].Items;
}

void FiveToneModel::InitFiveToneGrid() {
  for (int c = 0; c < Columns; ++c) SetCell(0, c, Captions.GridHeader[static_cast<std::size_t>(c)]);
  for (int r = 1; r <= Rows; ++r) SetCell(r, ColNumber, QString::number(r - 1));
}

// --- Lists ------------------------------------------------------------------------------------

void FiveToneModel::ChooseCombo1(int index, int item) {
  if (index < 1 || index > 12) return;
  FiveToneList& list = Combo1[static_cast<std::size_t>(index)];
  if (item >= 0) SelectAt(list, item);
  if (index == 1) {
    ShowToneTable(list.Text());
    SelectText(Combo1[3], QString::number(FiveToneDefaultToneLength(list.Text())));
  } else if (index == 10) {
    Combo1[9].Enabled = list.Index != 0;
  }
}

void FiveToneModel::ChooseCombo4(int index, int item) {
  if (index < 0 || index > 1) return;
  FiveToneList& list = Combo4[static_cast<std::size_t>(index)];
  if (item >= 0) SelectAt(list, item);
  SelectText(Combo5[static_cast<std::size_t>(index)], QString::number(FiveToneDefaultToneLength(list.Text())));
  ShowToneTable(list.Text());
}

void FiveToneModel::ChooseCombo6(int item) {
  if (item >= 0) SelectAt(Combo6, item);
  if (CurInfoCodeID > 0) SaveInfoCode(CurInfoCodeID);
  CurInfoCodeID = static_cast<int16_t>(Combo6.Index + 1);
  Frame3Caption = ctx_.Lang.GetLangText(3005) + Combo6.Text();
  ShowInfoCode();
}

void FiveToneModel::ChooseCombo7(int index, int item) {
  if (index == 1) {
    if (item >= 0) SelectAt(Combo7[1], item);
    return;
  }
  if (item >= 0) SelectAt(Combo7[0], item);
  const FiveToneFunctionRule rule = FunctionRule(Combo7[0].Index, Combo7[1].Index);
  Combo7[1].Items = QStringList(responseTexts_.begin(), responseTexts_.begin() + rule.ResponseItems);
  Combo7[1].Index = rule.Response < rule.ResponseItems ? rule.Response : 0;
  Combo7[1].Enabled = rule.ResponseEnabled;
  Text7Enabled = rule.NameEnabled;
  if (!rule.NameEnabled) Text7.clear();
}

void FiveToneModel::ChooseCombo2(int item) {
  if (item >= 0) SelectAt(Combo2, item);
  if (CurTone5Row <= 0) return;
  ShowToneTable(Combo2.Text());
  // A standard picked brings its default tone length, whichever it is: the row's own standard
  // picked after another one takes its length back too.
  const int length = FiveToneDefaultToneLength(Combo2.Text());
  Entry(CurTone5Row).ToneTime = static_cast<uint8_t>(length);
  SetCell(CurTone5Row, ColToneLength, QString::number(length));
}

void FiveToneModel::ChooseCombo3(int item) {
  if (item >= 0) SelectAt(Combo3, item);
}

void FiveToneModel::ShowToneTable(const QString& standardName) {
  const ToneTableWords words{Option(60085), Option(60086), Option(60087), Option(60088)};
  Text1 = ToneTableText(standardName, words, Data().UserStd);
}

// --- Record transfer --------------------------------------------------------------------------

void FiveToneModel::ShowRow(int row) {
  FiveToneCode& e = Entry(row);
  if (e.CodeLen > FiveToneCodeChars) e.CodeLen = 0;
  if (e.Standard >= FiveToneStandardCount) e.Standard = 0;
  if (!ToneLengthInRange(e.ToneTime)) e.ToneTime = kDefaultToneLength;
  if (e.EmptyFlag != 0) {
    SetCell(row, ColKind, QString());
    SetCell(row, ColCode, QString());
    SetCell(row, ColStandard, ListItem(Combo2, 0));
    SetCell(row, ColToneLength, QString::number(kDefaultToneLength));
    SetCell(row, ColName, QString());
    return;
  }
  const FiveToneRowText shown =
      CallRowText(TrimNullStr(e.Code), e.CodeLen, Text2, Option(60073), Option(60084));
  SetCell(row, ColKind, shown.kind);
  SetCell(row, ColCode, shown.code);
  SetCell(row, ColStandard, ListItem(Combo2, e.Standard));
  SetCell(row, ColToneLength, QString::number(e.ToneTime));
  SetCell(row, ColName, ShownName(e.Name));
}

QString FiveToneModel::ListItem(const FiveToneList& list, int index) const {
  return ItemAt(list.Items, index);
}

void FiveToneModel::ShowFiveToneData() {
  FiveToneData& f = Data();
  Text2 = TrimNullStr(f.SelfID);
  // A stored standard or response without an item shows the first item.
  ChooseCombo1(1, f.Standard < FiveToneStandardCount ? f.Standard : 0);
  SelectAt(Combo1[2], f.DecodeResponse);
  if (!ToneLengthInRange(f.ToneTime)) f.ToneTime = kDefaultToneLength;
  SelectText(Combo1[3], QString::number(f.ToneTime));
  SelectText(Combo1[4], QString::number(f.Time2 * 10));
  SelectText(Combo1[5], FormatNumber(f.Time1 / 10.0, u"#0.0"));
  SelectText(Combo1[6], QString::number(f.Time3 * 10));
  if (f.Time4 > 4) {
    SelectText(Combo1[7], QString::number(f.Time4));
  } else {
    f.Time4 = 0;
    Combo1[7].Index = 0;
  }
  SelectText(Combo1[8], QString::number(f.FirstDigitDelay * 10));
  SelectText(Combo1[9], QString::number(f.PauseTime * 10));
  if (f.PauseCode > 0 && f.PauseCode < 16) {
    SelectText(Combo1[10], QString::number(f.PauseCode, 16).toUpper());
  } else {
    Combo1[10].Index = 0;  // none, or a code the list does not hold
  }
  ChooseCombo1(10, -1);
  SelectAt(Combo1[11], ctx_.Config.RadioData.FiveToneDecodeTime);
  SelectAt(Combo1[12], f.FirstCodeDelay);
  Check1 = f.SideTone == 1;
  ChooseCombo6(0);
  for (int r = 1; r <= Rows; ++r) ShowRow(r);
  for (int i = 0; i < 2; ++i) {
    FiveToneCode& p = i == 0 ? f.PTTIDBegin : f.PTTIDEnd;
    if (p.CodeLen > FiveToneCodeChars) p.CodeLen = 0;
    if (p.Standard >= FiveToneStandardCount) p.Standard = 0;
    Text4[static_cast<std::size_t>(i)] = CodeCutOrFilled(TrimNullStr(p.Code), p.CodeLen).left(FiveTonePttIdChars);
    ChooseCombo4(i, p.Standard);
    SelectText(Combo5[static_cast<std::size_t>(i)],
               QString::number(ToneLengthInRange(p.ToneTime) ? p.ToneTime : kDefaultToneLength));
  }
}

void FiveToneModel::GetFiveToneData() {
  FiveToneData& f = Data();
  f.SelfID.SetAscii(Text2.leftJustified(6, QLatin1Char(' '), true));
  f.SelfIDLen = static_cast<uint8_t>(Text2.size());
  f.Standard = static_cast<uint8_t>(std::max(Combo1[1].Index, 0));
  f.DecodeResponse = static_cast<uint8_t>(std::max(Combo1[2].Index, 0));
  f.ToneTime = static_cast<uint8_t>(TextNumber(Combo1[3].Text(), kDefaultToneLength));
  f.Time2 = static_cast<uint8_t>(std::max(Combo1[4].Index, 0) + 1);
  f.Time1 = static_cast<uint8_t>(std::max(Combo1[5].Index, 0));
  f.Time3 = static_cast<uint8_t>(std::max(Combo1[6].Index, 0) + 1);
  f.Time4 = static_cast<uint8_t>(Combo1[7].Index <= 0 ? 0 : TextNumber(Combo1[7].Text(), 0));
  f.FirstDigitDelay = static_cast<int16_t>(std::max(Combo1[8].Index, 0) + 1);
  f.PauseCode = static_cast<int16_t>(Combo1[10].Index <= 0 ? 0 : Combo1[10].Text().toInt(nullptr, 16));
  f.PauseTime = static_cast<int16_t>(std::max(Combo1[9].Index, 0));
  ctx_.Config.RadioData.FiveToneDecodeTime = static_cast<uint8_t>(std::max(Combo1[11].Index, 0));
  f.FirstCodeDelay = static_cast<int16_t>(std::max(Combo1[12].Index, 0));
  f.SideTone = Check1 ? 1 : 0;
  for (int i = 0; i < 2; ++i) {
    FiveToneCode& p = i == 0 ? f.PTTIDBegin : f.PTTIDEnd;
    const QString code = EncodeStoredCode(Text4[static_cast<std::size_t>(i)], Text2).left(FiveToneCodeChars);
    p.Code.SetAscii(code);
    p.CodeLen = static_cast<uint8_t>(code.size());
    p.Standard = static_cast<uint8_t>(std::max(Combo4[static_cast<std::size_t>(i)].Index, 0));
    p.ToneTime = static_cast<uint8_t>(TextNumber(Combo5[static_cast<std::size_t>(i)].Text(), kDefaultToneLength));
  }
  for (int r = 1; r <= Rows; ++r) {
    FiveToneCode& e = Entry(r);
    const QString code = StoredCallCode(TrimNullStr(e.Code), Text2).left(FiveToneCodeChars);
    e.Code.SetAscii(code);
    e.CodeLen = static_cast<uint8_t>(code.size());
    const QString standard = Cell(r, ColStandard);
    const qsizetype at = standard.isEmpty() ? 0 : Combo2.Items.indexOf(standard);
    e.Standard = static_cast<uint8_t>(at < 0 ? 0 : at);
    int length = TextNumber(Cell(r, ColToneLength), kDefaultToneLength);
    if (!ToneLengthInRange(length)) length = kDefaultToneLength;
    e.ToneTime = static_cast<uint8_t>(length);
    StoreName(e.Name, Cell(r, ColName));
  }
}

void FiveToneModel::ReplaceSelfIdInCodes() {
  FiveToneData& f = Data();
  auto replace = [&](FiveToneCode& e) {
    const QString code = TrimNullStr(e.Code);
    const QString changed = ReplaceSelfIdInCode(code, oldSelfId_, Text2);
    if (changed != code) e.Code.SetAscii(changed.left(FiveToneCodeChars));
  };
  for (FiveToneCode& e : f.CallList) replace(e);
  replace(f.PTTIDBegin);
  replace(f.PTTIDEnd);
}

// --- Decode codes -----------------------------------------------------------------------------

void FiveToneModel::SaveInfoCode(int id) {
  if (id < 1 || id > FiveToneInfoCodeCount) return;
  FiveToneInfoCode& info = Data().InfoCode[static_cast<std::size_t>(id - 1)];
  info.Function = static_cast<uint8_t>(std::max(Combo7[0].Index, 0));
  info.Response = static_cast<uint8_t>(std::max(Combo7[1].Index, 0));
  const QString code = Text5.left(12);
  info.Code.SetAscii(code);
  info.CodeLen = static_cast<uint8_t>(code.size());
  StoreName(info.Name, Text7);
}

void FiveToneModel::ShowInfoCode() {
  const int n = Combo6.Index + 1;
  if (n < 1 || n > FiveToneInfoCodeCount) return;
  const FiveToneInfoCode& info = Data().InfoCode[static_cast<std::size_t>(n - 1)];
  // A function or response the lists do not hold shows their first item.
  ChooseCombo7(0, info.Function < FiveToneFunctionCount ? info.Function : 0);
  ChooseCombo7(1, info.Response < Combo7[1].Items.size() ? info.Response : 0);
  Text5 = info.CodeLen != 0 ? DecodeCodeDigits(info) : QString();
  Text7 = Text7Enabled ? ShownName(info.Name) : QString();
}

bool FiveToneModel::IsInfoKillStunWakenOK() {
  const QStringList messages = CheckKillStunWake(Data(), TrimNullStr(Data().SelfID));
  for (const QString& key : messages) Message(QStringLiteral("OPTION"), key);
  return messages.isEmpty();
}

// --- Grid -------------------------------------------------------------------------------------

bool FiveToneModel::EnterCell(int row, int column) {
  if (!FormLoaded || row < 1 || row > Rows || column < 0 || column >= Columns) return false;
  if (row == CurTone5Row && column == CurTone5Col) return false;
  if (!Cell(row, ColKind).isEmpty() && column == ColCode) return false;
  SaveFiveToneCell(CurTone5Row, CurTone5Col);
  if (column > ColCode && Cell(row, ColCode).isEmpty() && Cell(row, ColKind) != QLatin1String("PTTID")) return false;
  CurTone5Row = static_cast<int16_t>(row);
  CurTone5Col = static_cast<int16_t>(column);
  ShownEditor = 0;
  switch (column) {
    case ColCode: Text3 = Cell(row, column); break;
    case ColStandard: {
      const QString text = Cell(row, column);
      const int before = Combo2.Index;
      SelectText(Combo2, text.isEmpty() ? ListItem(Combo2, 0) : text);
      // Opening the editor shows the row's standard in the panel but keeps the tone length the
      // row has: only a standard the user picks brings its default length.
      if (Combo2.Index != before) ShowToneTable(Combo2.Text());
      break;
    }
    case ColToneLength: {
      const QString text = Cell(row, column);
      SelectText(Combo3, text.isEmpty() ? ListItem(Combo3, 0) : text);
      break;
    }
    case ColName: Text6 = Cell(row, column); break;
    default: return false;
  }
  ShownEditor = column;
  return true;
}

void FiveToneModel::SaveFiveToneCell(int row, int column) {
  if (column < ColCode || column >= Columns || row < 1 || row > Rows) return;
  FiveToneCode& e = Entry(row);
  QString v;
  switch (column) {
    case ColCode:
      v = EncodeStoredCode(Text3.left(FiveToneCodeChars), Text2);
      e.Code.SetAscii(v);
      e.CodeLen = static_cast<uint8_t>(v.size());
      e.EmptyFlag = v.isEmpty() ? 1 : 0;
      break;
    case ColStandard:
      v = Combo2.Text();
      e.Standard = static_cast<uint8_t>(std::max(Combo2.Index, 0));
      if (Cell(row, ColToneLength).isEmpty()) SetCell(row, ColToneLength, QString::number(kDefaultToneLength));
      e.ToneTime = static_cast<uint8_t>(TextNumber(Cell(row, ColToneLength), kDefaultToneLength));
      break;
    case ColToneLength:
      v = Combo3.Text();
      e.ToneTime = static_cast<uint8_t>(TextNumber(v, kDefaultToneLength));
      break;
    default:
      StoreName(e.Name, Text6.left(7));
      v = ShownName(e.Name);
      break;
  }
  SetCell(row, column, v);
}

void FiveToneModel::Scroll() {
  SaveFiveToneCell(CurTone5Row, CurTone5Col);
  ShownEditor = 0;
}

QList<QPair<int, int>> FiveToneModel::EnterMoves(int column) const {
  const int row = CurTone5Row;
  const int next = row < Rows ? row + 1 : 1;
  switch (column) {
    case ColCode: return {Text3.isEmpty() ? qMakePair(next, column) : qMakePair(row, column + 1)};
    case ColStandard: return {qMakePair(row, column + 1)};
    case ColToneLength: return {qMakePair(row, int(ColCode)), qMakePair(next, int(ColCode))};
    case ColName: return {qMakePair(next, column), qMakePair(next, int(ColKind))};
    default: return {};
  }
}

bool FiveToneModel::ResetSpecialCall(int row, int column) {
  if (row < 1 || row > Rows || column != ColCode || Cell(row, ColKind).isEmpty()) return false;
  if (ctx_.Notify.Show(QStringLiteral("Reset Special Call of this channel,OK or Not?"), QString(),
                       Notifier::Icon::None, Notifier::Buttons::OkCancel) != Notifier::Answer::Ok) {
    return false;
  }
  FiveToneCode& e = Entry(row);
  e.CodeLen = 0;
  e.Code.Fill(' ');
  SetCell(row, ColKind, QString());
  SetCell(row, ColCode, QString());
  // Entering the same cell again must open its editor.
  if (CurTone5Row == row && CurTone5Col == column) CurTone5Row = 0;
  EnterCell(row, column);
  return true;
}

void FiveToneModel::CloseCodeEditor() {
  if (CurTone5Row <= 0 || CurTone5Col != ColCode) return;
  SaveFiveToneCell(CurTone5Row, CurTone5Col);
  if (ShownEditor == ColCode) ShownEditor = 0;
  CurTone5Row = 0;
}

void FiveToneModel::EscapeEditor() {
  if (CurTone5Row <= 0) return;
  if (CurTone5Col == ColStandard || CurTone5Col == ColToneLength) SaveFiveToneCell(CurTone5Row, CurTone5Col);
  ShownEditor = 0;
  CurTone5Row = 0;
  CurTone5Col = 0;
}

// --- Boxes, buttons, OK -----------------------------------------------------------------------

bool FiveToneModel::SelfIdLeft() {
  if (Text2.size() < FiveToneSelfIdChars) {
    Message(QStringLiteral("MSG"), QStringLiteral("900C"));
    return false;
  }
  FiveToneData& f = Data();
  oldSelfId_ = TrimNullStr(f.SelfID);
  f.SelfID.SetAscii(Text2.leftJustified(6, QLatin1Char(' '), true));
  CloseCodeEditor();
  GetFiveToneData();
  ReplaceSelfIdInCodes();
  ShowFiveToneData();
  return true;
}

void FiveToneModel::PttIdLeft(int index) {
  if (index < 0 || index > 1) return;
  QString& box = Text4[static_cast<std::size_t>(index)];
  box = EncodeStoredCode(box, Text2);
}

void FiveToneModel::UserStandardClosed() { ShowToneTable(Combo1[1].Text()); }

bool FiveToneModel::Ok(MainRedraw* redraw, bool* selfIdRefused) {
  if (selfIdRefused != nullptr) *selfIdRefused = false;
  if (Text2.size() != FiveToneSelfIdChars) {
    Message(QStringLiteral("MSG"), QStringLiteral("900C"));
    if (selfIdRefused != nullptr) *selfIdRefused = true;
    return false;
  }
  SaveFiveToneCell(CurTone5Row, CurTone5Col);
  GetFiveToneData();
  if (CurInfoCodeID > 0) SaveInfoCode(CurInfoCodeID);
  if (!IsInfoKillStunWakenOK()) return false;
  ctx_.Config.RadioData.SettingsPart = ctx_.Config.EditSettings;
  FixSignalRefs(ctx_.Config, redraw);
  FixFiveToneRef(ctx_.Config);
  return true;
}
