#pragma once
// What the embedded information window shows: its built-in captions in the chosen language and
// the radio's identity and service record, every text as its read-only control shows it. The
// window and the printed report both read it; it needs no window.

#include "app/dialog_state.h"

#include <QString>
#include <QStringList>

#include <array>

struct AppContext;
struct EmbeddedInfo;

class EmbeddedInfoModel {
 public:
  // Captions for the context's language, values from its EmbeddedInfo and ModelDisplayName.
  explicit EmbeddedInfoModel(const AppContext& ctx);

  // The captions in English (langIndex 1) or Chinese (anything else).
  void ShowCaptionByLanguage(int langIndex);
  // Every shown value from the record again.
  void ShowByData(const EmbeddedInfo& info, const QString& modelDisplayName);

  // Captions.
  QString Caption;
  QString FrameCaption;
  QString Label2;                   // beside Text1(0), the sales area code
  std::array<QString, 14> Label1;  // Label1(0..13); Label1(7) is the second line beside the repair reason
  QString CloseCaption;
  QString HelpCaption;

  // Every box and list only shows: none is enabled.
  // Text1(0..11): 0 area code, 1 serial number, 2 factory date, 3 repair date, 4 repair reason,
  // 5 version, 6 production batch, 7 customer code, 8 dealer code, 9 stock-in date, 10 sale
  // date, 11 handler.
  std::array<DialogText, 12> Text1;
  // Combo1(ModelList) the model (one item), Combo1(BandList) the band.
  static constexpr std::size_t ModelList = 0;
  static constexpr std::size_t BandList = 1;
  std::array<DialogList, 2> Combo1;
};
