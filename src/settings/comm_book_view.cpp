#include "settings/comm_book_view.h"

#include "app/app_context.h"
#include "app/edited_text.h"
#include "app/freq_forms.h"
#include "app/comm_book_sort.h"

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

}  // namespace

CommBookView::CommBookView(const AppContext& ctx, LegacyCodec codec) : codec_(codec) {
  Caption = ctx.Lang.GetLangText(1800);
  NumberHeader = ctx.Lang.GetLangText(3007);
  CallIdHeader = QStringLiteral("Call ID");
  NameHeader = ctx.Lang.GetLangText(1801);
  ImportCaption = ctx.Lang.GetLangText(1802);
  ExportCaption = ctx.Lang.GetLangText(1803);
  GetBookData(ctx.Config);
}

void CommBookView::GetBookData(const ConfigData& cfg) { book_ = cfg.RadioData.CommBook; }

void CommBookView::SetBookData(ConfigData& cfg) const { cfg.RadioData.CommBook = book_; }

QString CommBookView::CellText(int row, int column) const {
  if (row < 1 || row > Rows) return QString();
  const CommBookEntry& e = book_[static_cast<std::size_t>(row - 1)];
  switch (column) {
    case 0: return QString::number(row - 1);
    case CallIdColumn: return ShownField(e.CallID, codec_);
    case NameColumn: return ShownField(e.CallName, codec_);
    default: return QString();
  }
}

QString CommBookView::SaveEditCell(int row, int column, const QString& text) {
  if (row < 1 || column < 1 || row > Rows || column > NameColumn) return QString();
  const QString t = TrimNullStr(text);
  CommBookEntry& e = book_[static_cast<std::size_t>(row - 1)];
  // What the user left of the shown text keeps its bytes, so clicking through a name the code
  // page cannot read changes nothing; a text that cannot be stored keeps the old one.
  if (column == CallIdColumn) {
    const std::optional<QByteArray> bytes = EncodeEdited(codec_, e.CallID.Raw(), t, static_cast<int>(e.CallID.Size));
    if (!bytes) return CellText(row, column);
    // An emptied ID keeps the NUL it starts with and gets the one every shorter text gets.
    PackField(e.CallID, bytes->isEmpty() ? QByteArray(1, '\0') : *bytes);
  } else {
    const std::optional<QByteArray> bytes = EncodeEdited(codec_, e.CallName.Raw(), t, static_cast<int>(e.CallName.Size));
    if (!bytes) return CellText(row, column);
    PackField(e.CallName, *bytes);
  }
  return t;
}

QChar CommBookView::CellKey(int column, QChar ch) {
  const char16_t k = ch.unicode();
  if (k > 127) return QChar();
  if (k < 32 || k == 127) return ch;
  if (column == CallIdColumn && (k < u'0' || k > u'9')) return QChar();
  if (k == u'\\' || k == u'~') return QChar();
  if (k >= u'a' && k <= u'z') return QChar(static_cast<char16_t>(k - u'a' + u'A'));
  if ((k >= u'A' && k <= u'Z') || (k >= u'0' && k <= u'9') || k == u' ') return ch;
  return QChar();
}

bool CommBookView::Import(const QString& path) { return ReadCommBookFile(path, book_); }

bool CommBookView::Export(const QString& path) const { return WriteCommBookFile(path, book_); }

void CloseCommBook(ConfigData& cfg) { SortCommBook(cfg); }
