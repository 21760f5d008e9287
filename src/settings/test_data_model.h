#pragma once
// What the factory test data window shows and stores: its built-in captions in the chosen
// language, the 32 calibration bytes as two-digit hexadecimal boxes, the reading of the boxes
// back into bytes, the window's own working buffer that OK copies into the test data, and Load
// and Save of a test data file with what each failure shows.

#include "app/config_data.h"
#include "app/dialog_state.h"
#include "storage/file_failure.h"

#include <QString>

#include <array>
#include <optional>

struct AppContext;

inline constexpr int TestDataBoxCount = FactoryTestDataSize;

// A box's text read as a byte: one to three hexadecimal digits of value 00..FF; nothing else.
std::optional<uint8_t> ReadHexByte(const QString& text);

// What a command of the window came to: done, a box that holds no byte (the window names it
// with BadBoxText and puts the focus there), or a file that could not be read or written (the
// file error).
struct TestDataOutcome {
  enum class Kind { Done, BadBox, FileError };
  Kind What = Kind::Done;
  int Box = -1;      // the box for BadBox
  FileFailure File;  // the file and the reason for FileError
  bool operator==(const TestDataOutcome&) const = default;
};

class TestDataModel {
 public:
  // Captions for the context's language, the buffer from its FactoryTestData.
  explicit TestDataModel(const AppContext& ctx);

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

  // The boxes as the window shows them: box i's text, shown for boxes 2..31.
  std::array<DialogText, TestDataBoxCount> Boxes;
  // A box the user typed into.
  void SetBoxText(int box, const QString& text);
  // Buffer -> boxes, every box.
  void ShowBuffer();

  // Boxes -> buffer: BadBox for the first box that holds no byte (the buffer filled up to it).
  TestDataOutcome ReadBoxes();
  // OK: the boxes read into the buffer and the buffer stored; nothing stored for a bad box.
  TestDataOutcome StoreBoxes(ConfigData& cfg);
  // Load once the file box named `path`: a file that is there but cannot be read (short, not a
  // regular file) is the file error and keeps the buffer and what the boxes hold, so nothing
  // typed is lost to a bad file; a file read shows its bytes in the boxes, and so does the
  // buffer again when no file of that name is there.
  TestDataOutcome Load(ConfigData& cfg, const QString& path);
  // Save once the boxes were read (ReadBoxes) and the file box named `path`: the buffer into the
  // file, remembered as the test data file; the file error when it could not be written, and for
  // the open data file and its companions, which are never written over.
  TestDataOutcome Save(ConfigData& cfg, const QString& path) const;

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
