#include "radiolink/image_radio_info.h"

#include "app/freq_forms.h"
#include "app/legacy_codec.h"
#include "radiolink/image_coding.h"

using namespace ImageMap;

namespace {

// A text field of the block: bytes up to the first 0x00 (0xFF counts as a character), decoded
// in the system code page, trimmed, with one NUL after it, cut or padded to the field's length.
QString InfoText(const CommImage& image, int address, int bytes, int fieldLen, const LegacyCodec& codec) {
  const QByteArray raw = ReadImageText(image, address, bytes, false);
  QString text = TrimNullStr(codec.Decode(raw)) + QChar(u'\0');
  if (text.size() > fieldLen) text.truncate(fieldLen);
  while (text.size() < fieldLen) text.append(u' ');
  return text;
}

}  // namespace

void SetRadioInfoByCommData(const CommImage& image, EmbeddedInfo& info, const LegacyCodec& codec) {
  info.BandIndex = image.Byte(InfoBandIndex);
  info.AreaCode = QString::fromLatin1(ReadImageText(image, InfoAreaCode, 4, true)) + QChar(u'\0');
  info.SerialNo = InfoText(image, InfoSerialNo, 16, 16, codec);
  info.FactoryDate = InfoText(image, InfoFactoryDate, 16, 16, codec);
  info.BatchNo = InfoText(image, InfoBatchNo, 8, 8, codec);
  info.CustomerNo = InfoText(image, InfoCustomerNo, 4, 4, codec);
  info.RepairDate = InfoText(image, InfoRepairDate, 16, 16, codec);
  info.DealerNo = InfoText(image, InfoDealerNo, 16, 16, codec);
  info.StockInDate = InfoText(image, InfoStockInDate, 16, 16, codec);
  info.SaleDate = InfoText(image, InfoSaleDate, 16, 16, codec);
  info.Handler = InfoText(image, InfoHandler, 16, 16, codec);
  info.RepairReason = InfoText(image, InfoRepairReason, 32, 96, codec);
}
