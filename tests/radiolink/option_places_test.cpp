// Every control of the function options window edits the place of the image that the options
// encoder names by the label the window shows beside it: another item of a list, or a tick of a
// check box, moves that place's bits and nothing else. The places and the labels they are named
// by come from the encoder's own rows (OptionAreaPlaces); the labels and the fields of the
// controls from the window's model, which reads them from option_lists.h. Two lists there that
// swap their fields, or their labels, move another place than the one their label names.

#include "coder_fixture.h"
#include "app/channel_tables.h"
#include "app/config_defaults.h"
#include "app/lang_texts.h"
#include "radiolink/comm_data.h"
#include "radiolink/image_settings.h"
#include "settings/option_model.h"
#include "support/program_folders.h"
#include "support/random_config.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The bits that differ between two images at one address.
struct Move {
  int address;
  int bits;
};

std::vector<Move> Moves(const CommImage& a, const CommImage& b) {
  std::vector<Move> moves;
  for (int address = 0; address < CommImage::Size; ++address) {
    const int bits = a.Byte(address) ^ b.Byte(address);
    if (bits != 0) moves.push_back({address, bits});
  }
  return moves;
}

bool Within(const std::vector<Move>& moves, const ImagePlace& place) {
  for (const Move& m : moves) {
    if (m.address < place.Address || m.address >= place.Address + place.Size || (m.bits & ~place.Mask) != 0) return false;
  }
  return true;
}

std::string Text(const std::vector<Move>& moves) {
  if (moves.empty()) return "nothing";
  std::ostringstream out;
  for (const Move& m : moves) out << (&m == &moves.front() ? "" : ", ") << m.address << " bits 0x" << std::hex << m.bits << std::dec;
  return out.str();
}

std::string Text(const ImagePlace& place) {
  std::ostringstream out;
  out << place.Address;
  if (place.Size > 1) out << ".." << place.Address + place.Size - 1;
  out << " bits 0x" << std::hex << int{place.Mask};
  return out.str();
}

// A control of the window: its label and what setting it to 0 or 1 (the first or second item, or
// unticked and ticked) does.
struct Control {
  QString label;
  std::function<void(OptionModel&, int)> set;
};

class OptionPlaces : public CoderTest {
 protected:
  OptionPlaces() {
    NumberTables(base);
    InitRadioData(base);
    AddFirstChannel(base);
    lang.SetLanguage(LangTexts::English);
  }

  OptionModel Window() const { return OptionModel(base.RadioData.SettingsPart.OptionData, lang, codec); }

  // The place the options encoder names by the window's label; "" (the display detail list,
  // which has no label) is the place it names by the window alone.
  std::vector<ImagePlace> PlacesNamed(const QString& label) const {
    const QString window = Window().Caption();
    std::vector<ImagePlace> named;
    for (const ImagePlace& place : OptionAreaPlaces()) {
      const QString field = place.At.Field == 0 ? QString() : lang.GetLangText(place.At.Field);
      if (lang.GetLangText(place.At.Entry) == window && field == label) named.push_back(place);
    }
    return named;
  }

  // The image of what the window stores.
  CommImage Encode(const OptionModel& window) {
    ConfigData config = base;
    window.StoreInto(config);
    CommImage out;
    InitCommData(out);
    EXPECT_TRUE(SetAllCommData(out, config, AreaSwitches{true, true}, ctx)) << note.Texts().join(", ").toStdString();
    return out;
  }

  void ExpectEditsItsPlace(const Control& control) {
    SCOPED_TRACE(control.label.isEmpty() ? std::string("(no label)") : control.label.toStdString());
    const std::vector<ImagePlace> named = PlacesNamed(control.label);
    ASSERT_EQ(named.size(), 1u) << "the options encoder should name one place by this label";
    OptionModel window = Window();
    control.set(window, 0);
    const CommImage first = Encode(window);
    control.set(window, 1);
    const std::vector<Move> moves = Moves(first, Encode(window));
    EXPECT_TRUE(!moves.empty() && Within(moves, named[0]))
        << "the control moved " << Text(moves) << "; its label names " << Text(named[0]);
  }

  ProgramFolders folders;
  const ProgramPaths paths = folders.Paths();
  LangTexts lang{paths};
  ConfigData base;
};

TEST_F(OptionPlaces, EveryListEditsThePlaceItsLabelNames) {
  const OptionModel window = Window();
  for (int i = 0; i < OptionModel::ListCount; ++i) {
    SCOPED_TRACE(testing::Message() << "list " << i);
    ExpectEditsItsPlace({window.Label1(i), [i](OptionModel& w, int item) { w.ChooseSetting(i, item); }});
  }
}

TEST_F(OptionPlaces, EveryCheckBoxEditsThePlaceItsCaptionNames) {
  const OptionModel window = Window();
  for (int i = 0; i < OptionModel::CheckCount; ++i) {
    SCOPED_TRACE(testing::Message() << "check box " << i);
    ExpectEditsItsPlace({window.Check1Caption(i), [i](OptionModel& w, int ticked) { w.TickSetting(i, ticked != 0); }});
  }
  ExpectEditsItsPlace({window.Check2Caption(), [](OptionModel& w, int ticked) { w.TickPowerOnPassword(ticked != 0); }});
}

}  // namespace
