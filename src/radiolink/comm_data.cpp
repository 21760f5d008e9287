/*
 * Runs every area's encoder or decoder over the whole image in one pass. SetAllCommData codes the
 * scan and alert areas only when their switches allow, then the channels, options, both hyper
 * sets, the tone systems and the book, and returns false at the first encoder that reports a
 * failure. GetAllCommData decodes the same areas plus the embedded radio information, with no
 * failure path. SetBandByRadio copies the band the radio reported into the configuration and
 * resets the band limits from it.
 */
#include "radiolink/comm_data.h"

#include "app/band_rules.h"
#include "radiolink/image_book.h"
#include "radiolink/image_channels.h"
#include "radiolink/image_dtmf.h"
#include "radiolink/image_fivetone.h"
#include "radiolink/image_radio_info.h"
#include "radiolink/image_settings.h"
#include "radiolink/image_two_tone.h"
#include "app/link_state.h"
#include "app/comm_book_sort.h"

bool SetAllCommData(CommImage& image, ConfigData& config, const AreaSwitches& switches, const ImageCodingContext& ctx) {
  RadioData& radio = config.RadioData;
  if (switches.ScanFunEnabled) SetScanCommData(image, radio.SettingsPart.ScanData);
  if (switches.AlertFunEnabled) SetAlertCommData(image, radio.SettingsPart.AlertData);
  // A channel failure returns at once, so the options and hyper sets are not written either.
  if (!SetCommDataByFrequency(image, radio, config.NormalChannels, ctx)) return false;
  // The option result is held back until both hyper sets are encoded, so even after an option
  // failure, hyper sets 1 and 2 are written before false is returned.
  const bool optionsOk = SetCommDataByOption(image, radio, ctx);
  SetHyperSetCommData(image, radio.HyperSets[0], 1);
  SetHyperSetCommData(image, radio.HyperSets[1], 2);
  if (!optionsOk) return false;
  if (!SetCommDataBy5Tone(image, radio, ctx)) return false;
  if (!SetCommDataBy2Tone(image, radio, ctx)) return false;
  if (!SetCommDataByDTMF(image, radio, ctx)) return false;
  // Run last: it sorts the book, so a write stopped by an earlier encoder leaves the working
  // data as they were.
  return SetCommDataByDTMFCommuBook(image, radio, ctx);
}

void GetAllCommData(const CommImage& image, ConfigData& config, const AreaSwitches& switches, const LegacyCodec& codec) {
  RadioData& radio = config.RadioData;
  SetFrequencyByCommData(image, radio, config.NormalChannels);
  if (switches.ScanFunEnabled) SetScanByCommData(image, radio.SettingsPart.ScanData);
  if (switches.AlertFunEnabled) SetAlertByCommData(image, radio.SettingsPart.AlertData);
  // Only the read side touches the embedded radio information; the encoder chain has no step for
  // it.
  SetRadioInfoByCommData(image, config.EmbeddedInfo, codec);
  SetOptionByCommData(image, radio);
  SetHyperSetByCommData(image, radio.HyperSets[0], 1);
  SetHyperSetByCommData(image, radio.HyperSets[1], 2);
  Set5ToneByCommData(image, radio);
  Set2ToneByCommData(image, radio);
  SetDTMFByCommData(image, radio);
  SetCommuBookByCommData(image, radio);
}

void SetBandByRadio(const LinkState& link, ConfigData& config, BandRules& bands) {
  config.BandVariant = link.RadioBand;
  bands.SetBandLimits(config.BandVariant);
}
