// The automatic port-settings search against the simulated radio, on injected port lists.

#include "transfer_rig.h"

#include "app/saved_copy.h"

#include "storage/profile_file.h"
#include "app/setup_file.h"

namespace {

class PortSearch : public TransferRig {
 protected:
  void SetUp() override {
    ctx.Config.RadioData.NormalCHCount = 0;
    CopyToOldData(ctx.Config);
    ctx.ComPortNumber = QStringLiteral("ttyS3");
    ctx.ComHandshaking = 0;
    ctx.ComStopBit = 1;
    ports.names = {QStringLiteral("ttyS3"), QStringLiteral("ttyS5")};
    port.RadioPort = QStringLiteral("ttyS5");
    port.RadioHears = [](const SerialSettings& s) { return s.StopBits == 2 && s.Handshaking == 0; };
  }
  QString SetupValue(const QString& key) const {
    return ProfileFile(ctx.Paths.UserPath(SetupFileName)).Read(SetupKeys::Section, key);
  }
  QList<SerialSettings> TrialsOn(const QString& name) const {
    QList<SerialSettings> out;
    for (const SerialSettings& s : port.Opens) {
      if (s.PortName == name) out << s;
    }
    return out;
  }
};

TEST_F(PortSearch, FindsTheRadioAtTwoStopBitsAndStoresTheSetting) {
  ASSERT_TRUE(Read());
  EXPECT_EQ(note.Texts().back(), Text(2004));
  // The stored setting first (3 mode entries), then 8 settings of ttyS3, then ttyS5 up to (0, 2).
  EXPECT_EQ(TrialsOn("ttyS3").size(), 1 + 8);
  const QList<SerialSettings> five = TrialsOn("ttyS5");
  ASSERT_EQ(five.size(), 5);
  EXPECT_EQ(five.back(), (SerialSettings{"ttyS5", 0, 2}));
  EXPECT_EQ(five.at(3), (SerialSettings{"ttyS5", 3, 1}));
  EXPECT_EQ(ctx.ComPortNumber, QStringLiteral("ttyS5"));
  EXPECT_EQ(ctx.ComStopBit, 2);
  EXPECT_EQ(SetupValue(SetupKeys::ComPort), QStringLiteral("ttyS5"));
  EXPECT_EQ(SetupValue(SetupKeys::Handshaking), QStringLiteral("0"));
  EXPECT_EQ(SetupValue(SetupKeys::StopBit), QStringLiteral("2"));
  // The search caption came and went; the Cancel button is hidden again.
  EXPECT_TRUE(ui.captions.contains(QStringLiteral("Search for communication setting,please wait for a few minutes...")));
  EXPECT_FALSE(ui.cancelVisible);
  // A setting of the search that stays silent costs three mode entries 300 ms apart. The stored
  // setting, before the search, sends its mode entry again only once nothing at all came back for
  // the slowest line time: a line back that lags holds the echo back too.
  EXPECT_EQ(clock.Now(), 3 * LineCount::SlowestMs + 300 * 3 * (8 + 4));
}

// The search walks the whole list: a radio on the 20th listed port is found, and a list longer
// than 256 entries is cut there.
TEST_F(PortSearch, WalksTheWholePortList) {
  struct Case {
    int listed;
    int radioAt;  // 1-based place of the radio's port in the list; 0: no radio
    int portsTried;
  };
  for (const Case& c : {Case{20, 20, 20}, Case{300, 0, 256}}) {
    SCOPED_TRACE(c.listed);
    ports.names.clear();
    for (int i = 1; i <= c.listed; ++i) ports.names << QStringLiteral("ttyUSB%1").arg(i + 100);
    ctx.ComPortNumber = ports.names.first();
    port.RadioPort = c.radioAt > 0 ? ports.names.at(c.radioAt - 1) : QStringLiteral("none");
    port.OpenablePorts.clear();
    port.Opens.clear();
    note.Clear();
    ASSERT_TRUE(Read());
    QStringList tried;
    for (const SerialSettings& s : port.Opens) {
      if (!tried.contains(s.PortName)) tried << s.PortName;
    }
    EXPECT_EQ(tried.size(), c.portsTried);
    EXPECT_EQ(tried.back(), ports.names.at(c.portsTried - 1));
    if (c.radioAt > 0) {
      EXPECT_EQ(ctx.ComPortNumber, port.RadioPort);
      EXPECT_EQ(note.Texts().back(), Text(2004));
    }
  }
}

TEST_F(PortSearch, PortThatCannotBeOpenedIsLeftAtOnce) {
  port.OpenablePorts = {QStringLiteral("ttyS5")};
  ctx.ComPortNumber = QStringLiteral("ttyS5");
  ctx.ComStopBit = 1;
  ASSERT_TRUE(Read());
  EXPECT_EQ(TrialsOn("ttyS3").size(), 1);
  EXPECT_EQ(note.Texts().back(), Text(2004));
}

TEST_F(PortSearch, OtherModelIsRememberedAndFailsWithItsMessage) {
  port.RadioHears = [](const SerialSettings& s) { return s.Handshaking == 1 && s.StopBits == 1; };
  sim.Identity.Model = "Other";
  ASSERT_TRUE(Read());
  EXPECT_EQ(ctx.ComPortNumber, QStringLiteral("ttyS5"));
  EXPECT_EQ(ctx.ComHandshaking, 1);
  EXPECT_EQ(note.Texts().mid(1),
            QStringList({InLang(ctx.Messages.ModelWrongText, 1) + "\r\nPC is Brenvik\r\nRadio is Other", Text(2006)}));
}

TEST_F(PortSearch, AcknowledgementWithoutIdentificationMovesOn) {
  // ttyS3 acknowledges the mode entry under every setting but never identifies itself.
  port.RadioPort.clear();
  port.RadioHears = {};
  bool searching = false;
  port.Alter = [&](const QByteArray& frame, const QByteArray& back) {
    if (ctx.Link.CommOperation == CommOpSearch) searching = true;
    if (!searching) return frame;  // silent until the search starts
    if (port.Opens.back().PortName == "ttyS3" && frame == QByteArray::fromHex("02")) return frame;
    return back;
  };
  ASSERT_TRUE(Read());
  EXPECT_EQ(note.Texts().back(), Text(2004));
  // Each of the eight settings of ttyS3: one mode entry, three identification requests.
  const QList<SerialSettings> three = TrialsOn("ttyS3");
  ASSERT_EQ(three.size(), 1 + 8);
  EXPECT_EQ(three.at(2), (SerialSettings{"ttyS3", 1, 1}));
  EXPECT_EQ(CountWritten(QByteArray::fromHex("02")), 8 * 3 + 2);
  EXPECT_EQ(clock.Now(), 300 * 3 * (1 + 8));
  EXPECT_EQ(ctx.ComPortNumber, QStringLiteral("ttyS5"));
  EXPECT_EQ(ctx.ComHandshaking, 0);
  EXPECT_EQ(ctx.ComStopBit, 1);
}

TEST_F(PortSearch, NoPortFailsAtOnce) {
  ports.names.clear();
  ASSERT_TRUE(Read());
  EXPECT_EQ(note.Texts().back(), Text(2006) + "\nNo answer from the radio on ttyS3, and no other port to search.\n" +
                                     Text(9462));
  EXPECT_EQ(port.Opens.size(), 1);
  EXPECT_EQ(ctx.ComPortNumber, QStringLiteral("ttyS3"));
}

// A radio that answers nowhere: under the failure, the port tried first, that no setting of the
// searched ports got an answer, and what to check, in the language of the interface. The stored
// settings stay.
TEST_F(PortSearch, NoAnswerAnywhereSaysWhereAndWhatToCheck) {
  const struct {
    const char* name;
    int lang;
    bool write;
    const char* expected;
  } cases[] = {
      {"English read", LangTexts::English, false,
       "Reading from the radio failed.\n"
       "No answer from the radio on ttyS3, and no port setting got an answer in the search (ttyS3, ttyS5: every "
       "handshaking mode, 1 and 2 stop bits).\n"
       "Is the radio switched on and the cable plugged in? Choose the cable's port under Settings > Communication "
       "Port."},
      {"Chinese write", LangTexts::Chinese, true,
       "向对讲机写入数据失败。\n"
       "对讲机在 ttyS3 上没有应答，搜索中的所有端口设置也都没有应答（ttyS3, ttyS5：所有握手方式，1 位和 2 位停止位）。\n"
       "请检查对讲机是否已开机、编程线是否已插好，并在“设置 > 通信端口”中选择编程线所在的端口。"},
  };
  port.RadioHears = [](const SerialSettings&) { return false; };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    note.Clear();
    ctx.Lang.SetLanguage(c.lang);
    ASSERT_TRUE(c.write ? Write() : Read());
    EXPECT_EQ(note.Texts().back(), QString::fromUtf8(c.expected));
    EXPECT_EQ(ctx.ComPortNumber, QStringLiteral("ttyS3"));
    EXPECT_EQ(ctx.ComStopBit, 1);
  }
}

// Bytes came back but line noise made them no answer: the failure says that the radio's answer
// could not be read, on which port and what was expected, and what to check, not that the radio
// did not answer.
TEST_F(PortSearch, AnAnswerDrownedInNoiseIsNoSilentRadio) {
  const struct {
    const char* name;
    int lang;
    bool write;
    QString radioPort;
    QByteArray garbled;  // the request whose answers come with noise in front; empty: every one
    QStringList portList;
    const char* expected;
  } cases[] = {
      {"every answer, found in the search", LangTexts::English, false, "ttyS5", {}, {"ttyS3", "ttyS5"},
       "Reading from the radio failed.\n"
       "The radio's answer on ttyS5 could not be read (the acknowledgement of the mode entry was expected), and no "
       "port setting got a readable answer in the search (ttyS3, ttyS5: every handshaking mode, 1 and 2 stop bits).\n"
       "Bytes came back, but garbled: check that the cable is plugged in firmly and kept away from interference, then "
       "try again."},
      {"the identification on the stored port", LangTexts::Chinese, true, "ttyS3", IdentRequestFrame(),
       {"ttyS3", "ttyS5"},
       "向对讲机写入数据失败。\n"
       "无法识别对讲机在 ttyS3 上的应答（应为识别信息），搜索中的所有端口设置也都没有可识别的应答（ttyS3, ttyS5：所有握手方式，"
       "1 位和 2 位停止位）。\n"
       "收到了数据，但已被干扰：请检查编程线是否插牢、是否远离干扰源，然后重试。"},
      {"every answer, no other port", LangTexts::English, false, "ttyS3", {}, {},
       "Reading from the radio failed.\n"
       "The radio's answer on ttyS3 could not be read (the acknowledgement of the mode entry was expected), and no "
       "other port to search.\n"
       "Bytes came back, but garbled: check that the cable is plugged in firmly and kept away from interference, then "
       "try again."},
  };
  port.RadioHears = {};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    note.Clear();
    ctx.Lang.SetLanguage(c.lang);
    port.RadioPort = c.radioPort;
    ports.names = c.portList;
    port.Alter = [&c](const QByteArray& frame, const QByteArray& back) {
      // The answer's first byte garbled behind the echo.
      return c.garbled.isEmpty() || frame == c.garbled ? back.left(frame.size()) + QByteArray::fromHex("FF") + back.mid(frame.size() + 1)
                                                       : back;
    };
    ASSERT_TRUE(c.write ? Write() : Read());
    EXPECT_EQ(note.Texts().back(), QString::fromUtf8(c.expected));
    EXPECT_EQ(ctx.ComPortNumber, QStringLiteral("ttyS3"));
  }
}

TEST_F(PortSearch, CancelEndsAtTheNextTimeOut) {
  port.RadioHears = [](const SerialSettings&) { return false; };
  ASSERT_TRUE(commands.PrepareWrite());
  engine.SetProgressView(&ui);
  engine.StartFromProgressLoad();
  clock.Advance(3 * LineCount::SlowestMs + 150);  // three mode entries, then half-way into the first trial
  ASSERT_EQ(ctx.Link.CommOperation, CommOpSearch);
  EXPECT_TRUE(ui.cancelVisible);
  engine.Cancel();
  clock.Advance(300);
  EXPECT_EQ(ctx.Link.CommOperation, CommOpNone);
  EXPECT_EQ(note.Texts().back(), Text(2007));
}

TEST_F(PortSearch, LateAcknowledgementIsNoIdentification) {
  // ttyS3 acknowledges the mode entry but answers the identification request with a second
  // acknowledgement; the model text of an earlier identification must not make it the port.
  port.RadioPort.clear();
  port.RadioHears = {};
  ctx.Link.RadioModelText = QStringLiteral("Brenvik");
  bool searching = false;
  port.Alter = [&](const QByteArray& frame, const QByteArray& back) {
    if (ctx.Link.CommOperation == CommOpSearch) searching = true;
    if (!searching) return frame;  // silent until the search starts
    if (ctx.Link.CommOperation == CommOpSearch && frame == QByteArray::fromHex("02") && port.Opens.back().PortName == "ttyS3") {
      return frame + ProgramAckReply();
    }
    return back;
  };
  ASSERT_TRUE(Read());
  EXPECT_EQ(ctx.ComPortNumber, QStringLiteral("ttyS5"));
  EXPECT_EQ(note.Texts().back(), Text(2004));
}

}  // namespace
