#pragma once
// The transfer engine against the simulated radio in-process: a fake port that delivers the
// radio's bytes one at a time, a fake clock for the reply timer, a scripted notifier and fake
// windows. No real time passes.

#include "app/app_context.h"
#include "app/start_templates.h"
#include "app/main_file_commands.h"
#include "radiolink/comm_data.h"
#include "radiolink/frames.h"
#include "radiolink/image_map.h"
#include "app/port_list.h"
#include "radiolink/transfer_commands.h"
#include "radiolink/transfer_engine.h"
#include "radiolink/transfer_view.h"
#include "app/legacy_codec.h"
#include "support/fake_clock.h"
#include "support/fake_notifier.h"
#include "support/program_folders.h"
#include "support/sim_serial_link.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// Two changes on the line in a block write that keep its checksum: bit `addressBit` of its
// address (frame byte 1 or 2) and the same bit of a data byte (4 .. 19) that moves the sum back.
struct MisplacingBits {
  int AddressByte = 0;
  int DataByte = -1;  // -1: no data byte can
  uint8_t Mask = 0;
};
inline MisplacingBits MisplacingBitsOf(const QByteArray& frame, int addressBit) {
  MisplacingBits bits;
  bits.AddressByte = addressBit >= 8 ? 1 : 2;
  bits.Mask = static_cast<uint8_t>(1 << (addressBit % 8));
  const bool set = static_cast<uint8_t>(frame.at(bits.AddressByte)) & bits.Mask;
  for (int i = 4; i < 20 && bits.DataByte < 0; ++i) {
    if (bool(static_cast<uint8_t>(frame.at(i)) & bits.Mask) != set) bits.DataByte = i;
  }
  return bits;
}

// A block of `order` whose address, one bit changed, lies where no write sends a block: the block
// and the bit ({-1, 0}: none).
inline std::pair<long, int> IntoTheUnsentArea(const std::vector<long>& order) {
  for (long a : order) {
    for (int bit = 4; bit < 15; ++bit) {
      const long to = a ^ (1L << bit);
      if (to >= ImageMap::NeverWritten && to < ImageMap::NeverWritten + ImageMap::NeverWrittenSize) return {a, bit};
    }
  }
  return {-1, 0};
}

class InjectedPorts : public PortList {
 public:
  QStringList names;
  QStringList PortNames() const override { return names; }
};

class FakeTransferUi : public TransferView, public TransferPrompts {
 public:
  explicit FakeTransferUi(AppContext& ctx) : ctx_(ctx) {}
  void SetProgressValue(int percent) override { progress.push_back(percent); }
  QString Caption() const override { return caption; }
  void SetCaption(const QString& c) override { caption = c; captions << c; }
  void SetCancelVisible(bool visible) override { cancelVisible = visible; }
  void CloseProgress() override { ++closed; }
  // The next answer of the password dialog: a text for OK, nullopt for Cancel.
  bool AskPassword() override {
    ++passwordAsked;
    if (whilePasswordAsked) whilePasswordAsked();
    if (passwords.empty() || !passwords.front()) {
      if (!passwords.empty()) passwords.pop_front();
      return false;
    }
    ctx_.EnteredPassword = *passwords.front();
    passwords.pop_front();
    return true;
  }
  void ShowEmbeddedInfo() override { ++infoShown; }

  std::vector<int> progress;
  QString caption = QStringLiteral("Read");
  QStringList captions;
  bool cancelVisible = false;
  int closed = 0;
  std::deque<std::optional<QString>> passwords;
  int passwordAsked = 0;
  // Runs while the password dialog is open: what happens behind it.
  std::function<void()> whilePasswordAsked;
  int infoShown = 0;

 private:
  AppContext& ctx_;
};

class FakeFiles : public MainFileCommands {
 public:
  bool SaveFromMenu() override {
    ++saves;
    return saveResult;
  }
  void CommitOpenEdit() override { ++commits; }
  bool saveResult = true;
  int saves = 0;
  int commits = 0;
};

class TransferRig : public ::testing::Test {
 protected:
  TransferRig() : ctx(note, folders.Paths()), ui(ctx) {
    InitData(ctx.Config, ctx.Bands, StartTemplates{});
    InitMessages(ctx.Messages);
    ctx.ComPortNumber = QStringLiteral("ttyUSB0");
    ports.names = {QStringLiteral("ttyUSB0")};
    engine.SetPrompts(&ui);
  }

  // Delivers bytes and fires timers until the transfer has ended (or nothing is left to do).
  // With the port on the clock (port.Clock), bytes still on the line arrive at their time: the
  // clock moves to whichever comes first, the next byte or the reply timer (the timer at a tie).
  // With BusyEveryMs, the program is busy for BusyMs that often: it reads nothing and no timer
  // fires meanwhile; then what came and what fell due are handed over at once, the timer first
  // every other time.
  // It gives up after maxEvents (0: MaxEvents), or once the clock reaches GiveUpAt.
  void Run(int maxEvents = 0) {
    int64_t nextBusy = BusyEveryMs > 0 ? clock.Now() + BusyEveryMs : INT64_MAX;
    bool timerFirst = false;
    if (maxEvents == 0) maxEvents = MaxEvents;
    for (int n = 0; n < maxEvents && ctx.Link.CommOperation != CommOpNone && clock.Now() < GiveUpAt; ++n) {
      if (clock.Now() >= nextBusy) {
        clock.Skip(BusyMs);
        port.Gather();
        if (timerFirst) clock.Advance(0);
        port.Deliver();
        clock.Advance(0);
        timerFirst = !timerFirst;
        nextBusy = clock.Now() + BusyEveryMs;
        continue;
      }
      if (port.HasPending()) {
        port.Deliver();
        continue;
      }
      const std::optional<int64_t> arrival = port.NextArrival();
      const int64_t next = std::min(arrival && (!timer.IsActive() || *arrival < timer.Deadline()) ? *arrival
                                    : timer.IsActive()                                          ? timer.Deadline()
                                                                                                : INT64_MAX,
                                    nextBusy);
      if (next == INT64_MAX) break;
      if (next == nextBusy || (arrival && next == *arrival && (!timer.IsActive() || *arrival < timer.Deadline()))) {
        clock.Advance(next - clock.Now());
      } else if (!clock.FireNext()) {
        break;
      }
    }
  }
  int64_t BusyEveryMs = 0;
  int64_t BusyMs = 0;
  int MaxEvents = 200000;
  int64_t GiveUpAt = INT64_MAX;
  // Program > Read or Program > Write as far as the engine, then the progress window's load.
  bool Read() {
    if (!commands.PrepareRead()) return false;
    engine.SetProgressView(&ui);
    engine.StartFromProgressLoad();
    Run();
    return true;
  }
  bool Write() {
    if (!commands.PrepareWrite()) return false;
    engine.SetProgressView(&ui);
    engine.StartFromProgressLoad();
    Run();
    return true;
  }

  // The memory of the radio as the coders write it for config (book sorted first).
  static CommImage Encoded(ConfigData config, const BandRules& bands, const LegacyCodec& codec, Notifier& note,
                           const AreaSwitches& switches = AreaSwitches{false, true}) {
    CommImage image;
    InitCommData(image);
    const ImageCodingContext coding{bands, codec, note};
    EXPECT_TRUE(SetAllCommData(image, config, switches, coding));
    return image;
  }
  void LoadRadio(const CommImage& image) {
    for (int a = 0; a < CommImage::Size; ++a) sim.Memory()[static_cast<std::size_t>(a)] = image.Byte(a);
  }
  QString Text(int id) const { return ctx.Lang.GetLangText(static_cast<int16_t>(id)); }
  // The blocks read back after the block writes (a write in doubt checks what it sent).
  int ReadBacks() const {
    int reads = 0;
    bool writing = false;
    for (const QByteArray& frame : port.Written) {
      writing = writing || BlockWriteAddress(frame).has_value();
      reads += writing && frame.size() == 4 && frame.at(0) == 'R' ? 1 : 0;
    }
    return reads;
  }
  int CountWritten(const QByteArray& frame) const { return static_cast<int>(port.Written.count(frame)); }

  FakeNotifier note;
  ProgramFolders folders;
  AppContext ctx;
  RadioSim sim;
  FakeClock clock;
  FakeTimer timer{clock};
  SimSerialLink port{sim};
  InjectedPorts ports;
  LegacyCodec codec{LegacyCodec::Page::Windows1252};
  TransferEngine engine{ctx, TransferServices{port, timer, ports, codec}};
  FakeFiles files;
  TransferCommands commands{ctx, engine, &files};
  FakeTransferUi ui;
};
