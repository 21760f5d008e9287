#pragma once
// What the factory test data window shows and stores: its built-in captions in the chosen
// language, the 32 calibration bytes as two-digit hexadecimal boxes, the reading of the boxes
// back into bytes, and the window's own working buffer that OK copies into the test data.

#include "app/config_data.h"

#include <QString>

#include <array>
#include <optional>

struct AppContext;

inline constexpr int TestDataBoxCount = FactoryTestDataSize;

// A box's text read as a byte: one to three hexadecimal digits of value 00..FF; nothing else.
std::optional<uint8_t> ReadHexByte(const QString& text);

class TestDataView {
 public:
  // Captions for the context's language, the buffer from its FactoryTestData.
  explicit TestDataView(const AppContext& ctx);

  void ShowCaptionByLanguage(int langIndex);

  // What box i shows of the buffer: two capital hexadecimal digits ("0A", "FF").
  QString BoxText(int box) const;
  // Boxes 0 and 1 exist but are never shown, so bytes 0 and 1 pass through unchanged.
  static bool IsBoxShown(int box) { return box >= 2 && box < TestDataBoxCount; }
  // The most characters a box takes: 2 for boxes 2..13, 3 for the others.
  static int MaxLength(int box) { return box >= 2 && box <= 13 ? 2 : 3; }

  // Boxes -> buffer, box by box. Returns the first box that cannot be read, the buffer then
  // filled up to that box; nullopt when every box was read.
  std::optional<int> GetTestDataFromText(const std::array<QString, TestDataBoxCount>& boxes);
  // The message that names a box that cannot be read.
  QString BadBoxText(int box) const;

  // Buffer -> the configuration's test data (OK).
  void Store(ConfigData& cfg) const { cfg.FactoryTestData = Buffer; }

  FactoryTestBytes Buffer{};

  // Captions.
  QString Caption;
  QString LoadCaption;
  QString SaveCaption;
  QString Filter;  // the file dialog's filter
  std::array<QString, TestDataBoxCount> Label1;

 private:
  int langIndex_ = 1;
};
