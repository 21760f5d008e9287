#include "settings/comm_book_model.h"

#include "app/app_context.h"
#include "app/comm_book_sort.h"
#include "app/data_files.h"
#include "app/edited_text.h"
#include "app/freq_forms.h"
#include "app/text_helpers.h"

namespace {

// The field as text: blanks before the NUL stay, the padding after it goes.
template <std::size_t N>
QString ShownField(const FixedText<N>& field, const LegacyCodec& codec) {
  return TrimNullStr(codec.Decode(field.Raw()));
}

// The typed text into a field of N bytes: shorter than N followed by one NUL, padded with blanks.
template <std::size_t N>
void PackField(FixedText<N>& field, const QByteArray& text) {
  if (static_cast<std::size_t>(text.size()) >= N) {
    field.SetBytes(text.left(static_cast<qsizetype>(N)));
  } else {
    field.SetBytes(text + '\0');
  }
}

bool IsTextCell(int row, int column) {
  return row >= 1 && row <= CommBookModel::Rows && column >= CommBookModel::CallIdColumn &&
         column <= CommBookModel::NameColumn;
}

}  // namespace

CommBookModel::CommBookModel(const AppContext& ctx, LegacyCodec codec) : codec_(codec) {
  Caption = ctx.Lang.GetLangText(1800);
  NumberHeader = ctx.Lang.GetLangText(3007);
  CallIdHeader = QStringLiteral("Call ID");
  NameHeader = ctx.Lang.GetLangText(1801);
  ImportCaption = ctx.Lang.GetLangText(1802);
  ExportCaption = ctx.Lang.GetLangText(1803);
  GetBookData(ctx.Config);
}

void CommBookModel::GetBookData(const ConfigData& cfg) {
  book_ = cfg.RadioData.CommBook;
  ShowBook();
}

void CommBookModel::SetBookData(ConfigData& cfg) const { cfg.RadioData.CommBook = book_; }

QString CommBookModel::EntryText(std::size_t entry, int column) const {
  const CommBookEntry& e = book_[entry];
  return column == CallIdColumn ? ShownField(e.CallID, codec_) : ShownField(e.CallName, codec_);
}

void CommBookModel::ShowBook() {
  for (std::size_t entry = 0; entry < book_.size(); ++entry) {
    for (const int column : {CallIdColumn, NameColumn}) Shown(entry, column) = EntryText(entry, column);
  }
}

QString CommBookModel::CellText(int row, int column) const {
  if (row < 1 || row > Rows) return QString();
  if (column == NumberColumn) return QString::number(row - 1);
  if (!IsTextCell(row, column)) return QString();
  const auto entry = static_cast<std::size_t>(row - 1);
  return shown_[entry][Slot(column)];
}

QString CommBookModel::SaveEditCell(int row, int column, const QString& text) {
  if (!IsTextCell(row, column)) return QString();
  const auto entry = static_cast<std::size_t>(row - 1);
  const QString t = TrimNullStr(text);
  CommBookEntry& e = book_[entry];
  // What the user left of the shown text keeps its bytes, so clicking through a name the code
  // page cannot read changes nothing; a text that cannot be stored keeps the old one.
  std::optional<QByteArray> bytes;
  if (column == CallIdColumn) {
    bytes = EncodeEdited(codec_, e.CallID.Raw(), t, static_cast<int>(e.CallID.Size));
    // An emptied ID keeps the NUL it starts with and gets the one every shorter text gets.
    if (bytes) PackField(e.CallID, bytes->isEmpty() ? QByteArray(1, '\0') : *bytes);
  } else {
    bytes = EncodeEdited(codec_, e.CallName.Raw(), t, static_cast<int>(e.CallName.Size));
    if (bytes) PackField(e.CallName, *bytes);
  }
  // The cell shows what was typed, or what the entry kept when it could not be stored.
  Shown(entry, column) = bytes ? t : EntryText(entry, column);
  return Shown(entry, column);
}

QChar CommBookModel::CellKey(int column, QChar ch) {
  const char16_t k = ch.unicode();
  if (k > 127) return QChar();
  if (k < 32 || k == 127) return ch;
  if (column == CallIdColumn && (k < u'0' || k > u'9')) return QChar();
  if (!NameTakesChar(ch)) return QChar();
  if (k >= u'a' && k <= u'z') return QChar(static_cast<char16_t>(k - u'a' + u'A'));
  if ((k >= u'A' && k <= u'Z') || (k >= u'0' && k <= u'9') || k == u' ') return ch;
  return QChar();
}

CommBookModel::StoredCell CommBookModel::StoreOpenCell(const QString& editorText) {
  if (!IsTextCell(current_.Row, current_.Column)) return {};
  return {current_, SaveEditCell(current_.Row, current_.Column, editorText)};
}

CommBookModel::Entered CommBookModel::EnterCell(int row, int column, const QString& editorText) {
  Entered entered;
  if (row < 1 || row > Rows) return entered;
  if (column < CallIdColumn || column > NameColumn) {
    // The number column is fixed and never entered: the row's call ID instead.
    column = CallIdColumn;
    entered.Redirected = true;
  }
  entered.At = {row, column};
  if (entered.At == current_) return entered;
  entered.Stored = StoreOpenCell(editorText);
  current_ = entered.At;
  entered.Opened = true;
  entered.EditorText = CellText(row, column);
  return entered;
}

CommBookModel::Cell CommBookModel::EnterMove() const {
  if (current_.Row < 1) return {};
  if (current_.Column == CallIdColumn) return {current_.Row, NameColumn};
  return {current_.Row < Rows ? current_.Row + 1 : 1, CallIdColumn};
}

CommBookModel::StoredCell CommBookModel::StoreBook(ConfigData& cfg, const QString& editorText) {
  const StoredCell stored = StoreOpenCell(editorText);
  SetBookData(cfg);
  return stored;
}

bool CommBookModel::Import(const QString& path, FileFailure* failure) {
  if (!ReadCommBookFile(path, book_, failure)) return false;
  ShowBook();
  return true;
}

bool CommBookModel::Export(const QString& path, FileFailure* failure) const {
  return WriteCommBookFile(path, book_, failure);
}

bool CommBookModel::ImportBook(ConfigData& cfg, const QString& path, FileFailure* failure) {
  cfg.BookFilePath = path;
  if (!Import(path, failure)) return false;
  DropEdit();
  return true;
}

CommBookModel::Exported CommBookModel::ExportBook(ConfigData& cfg, const QString& path, const QString& editorText) {
  cfg.BookFilePath = path;
  Exported exported;
  exported.Stored = StoreOpenCell(editorText);
  // The book would replace the front of the data file (or of a companion) and leave the rest:
  // a data file that opens without a word and has lost its first 1,400 bytes.
  if (IsOpenDataFileSet(cfg, path)) {
    Fail(&exported.Failure, FileFault::OpenDataFile, path);
    return exported;
  }
  exported.Written = Export(path, &exported.Failure);
  return exported;
}

void CloseCommBook(ConfigData& cfg) { SortCommBook(cfg); }
