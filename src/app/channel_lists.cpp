/*
 * Builds the display texts for the channel value lists: DCS codes in three octal forms, CTCSS
 * tones formatted from CtcssTones, fixed step and bandwidth labels, and a channel's signalling
 * label chosen by its signalling type.
 */
#include "app/channel_lists.h"

#include "app/shown_value.h"
#include "app/signalling_blocks.h"

#include "app/text_helpers.h"
#include "app/vb_number.h"

QStringList DcsCodeTexts(DcsTextForm form) {
  QStringList texts;
  if (form == DcsTextForm::BothPolarity) {
    texts.reserve(2 * DcsCodeCount);
    // All normal codes come first and then all inverted ones, so item k + DcsCodeCount is the
    // inverted form of code k; for example, item 513 is "D001I".
    for (const char suffix : {'N', 'I'}) {
      for (int k = 0; k < DcsCodeCount; ++k) texts.append(QLatin1Char('D') + OctPad(static_cast<int16_t>(k), 3) + QLatin1Char(suffix));
    }
    return texts;
  }
  texts.reserve(DcsCodeCount);
  for (int k = 0; k < DcsCodeCount; ++k) {
    QString code = OctPad(static_cast<int16_t>(k), 3);
    if (form == DcsTextForm::Normal) code += QLatin1Char('N');
    texts.append(code);
  }
  return texts;
}

QStringList CtcssToneTexts() {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(CtcssTones.size()));
  // The "0.0" pattern always gives one decimal place, so a whole tone such as 67 shows as "67.0".
  for (double tone : CtcssTones) texts.append(FormatNumber(tone, u"0.0"));
  return texts;
}

QStringList StepTexts() {
  return {QStringLiteral("2.5K"), QStringLiteral("5K"),  QStringLiteral("6.25K"), QStringLiteral("10K"),
          QStringLiteral("12.5K"), QStringLiteral("15K"), QStringLiteral("20K"),   QStringLiteral("25K"),
          QStringLiteral("30K"),  QStringLiteral("50K")};
}

QStringList BandwidthTexts() { return {QStringLiteral("25KHz"), QStringLiteral("20KHz"), QStringLiteral("12.5KHz")}; }

QStringList BandwidthCellTexts() { return {QStringLiteral("25K"), QStringLiteral("20K"), QStringLiteral("12.5K")}; }

QString ChannelSignallingText(int16_t type, int16_t dtmf, int16_t twoTone, int16_t fiveTone, const QString& noneText) {
  switch (type) {
    // The record holds the memory 0-based. ShownItem keeps it inside the list and + 1 makes it
    // 1-based, so a stored 3 shows as "DTMF M4".
    case 1: return QStringLiteral("DTMF M") + QString::number(ShownItem(dtmf, DtmfCodeCount) + 1);
    case 2: return QStringLiteral("2tone ") + QString::number(twoTone);
    case 3: return QStringLiteral("5tone ") + QString::number(fiveTone);
    // Type 0, and any type other than 1..3, gives the caller's none text.
    default: return noneText;
  }
}
