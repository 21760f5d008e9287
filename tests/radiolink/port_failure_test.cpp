// Port failures during a transfer: each names the port and why it failed, in the language of the
// interface, and a transfer whose port is lost ends once, whatever box is open when it goes.

#include "transfer_rig.h"

#include "app/lang_texts.h"
#include "app/saved_copy.h"
#include "radiolink/link_probe.h"
#include "radiolink/port_failure.h"

namespace {

QByteArray Req(long address) { return ReadRequestFrame(address, 16); }

class PortFailureTest : public TransferRig {
 public:
  // The case tables reach these through a reference to the fixture.
  using TransferRig::port;
  using TransferRig::sim;
  using TransferRig::Text;
  // A read that failed with its port: one box, the failure, then the port and the reason.
  QString ReadFailed(int reasonId) const {
    return Text(2006) + "\n" + Text(PortFailureTexts::PortAndReason).arg(QStringLiteral("ttyUSB0"), Text(reasonId));
  }
  QString Confirm() const { return InLang(ctx.Messages.ConfirmReadText, ctx.Lang.LangIndex); }
};

// The cable is pulled while a box of the transfer is open and the user is slow to answer: the
// port's loss arrives behind the box. The transfer ends once: one box says it failed, with the
// port and why, and the progress window closes.
TEST_F(PortFailureTest, APortLostBehindAnOpenBoxEndsTheTransferOnce) {
  struct Case {
    const char* name;
    int boxText;                        // the box behind which the port is lost
    std::function<void(PortFailureTest&)> arrange;
    std::vector<Notifier::Answer> answers;
    QStringList (*expected)(const PortFailureTest&);
  };
  const std::vector<Case> cases = {
      // The port went while a block was awaited; it is reported lost once more while the
      // failure that names it is still open.
      {"behind the failure",
       2006,
       [](PortFailureTest& t) {
         int reads = 0;
         t.port.BeforeWrite = [&t, reads](const QByteArray& frame) mutable {
           if (frame.startsWith('R') && ++reads == 4) t.port.VanishAtNextDelivery();
         };
       },
       {},
       [](const PortFailureTest& t) { return QStringList({t.Confirm(), t.ReadFailed(9406)}); }},
      // Behind the retry question: Retry then meets the closed port, which fails the read.
      {"behind the retry question",
       2003,
       [](PortFailureTest& t) {
         t.port.BeforeWrite = [&t](const QByteArray& frame) {
           if (frame == Req(0x300)) t.sim.Faults.LoseReplies = 1;
         };
       },
       {Notifier::Answer::Ok, Notifier::Answer::Retry},
       [](const PortFailureTest& t) {
         return QStringList({t.Confirm(), t.Text(2003), t.ReadFailed(9406)});
       }},
      // Behind the read's confirmation, the adapter gone for good: the progress window's load
      // cannot open it again; the window closes (it has no other way out).
      {"behind the confirmation",
       -1,
       [](PortFailureTest&) {},
       {},
       [](const PortFailureTest& t) { return QStringList({t.Confirm(), t.ReadFailed(9401)}); }},
      // Behind the read's own success message: the read has ended, nothing more is said.
      {"behind the outcome", 2004, [](PortFailureTest&) {}, {}, [](const PortFailureTest& t) {
         return QStringList({t.Confirm(), t.Text(2004)});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    note.Clear();
    port.BeforeWrite = nullptr;
    port.OpenablePorts.clear();
    sim.Faults = RadioSimFaults{};
    ui.closed = 0;
    ctx.Config.RadioData.NormalCHCount = 0;
    CopyToOldData(ctx.Config);
    c.arrange(*this);
    for (const Notifier::Answer a : c.answers) note.Script({a});
    const QString box = c.boxText < 0 ? Confirm() : Text(c.boxText);
    bool lost = false;
    note.WhileShown = [&](const FakeNotifier::Shown& shown) {
      if (lost || !shown.text.startsWith(box)) return;
      lost = true;
      port.OpenablePorts = {QStringLiteral("ttyS9")};  // the device is gone
      port.LoseNow();
    };
    ASSERT_TRUE(Read()) << note.Texts().join(" | ").toStdString();
    note.WhileShown = nullptr;
    EXPECT_TRUE(lost);
    EXPECT_EQ(note.Texts(), c.expected(*this));
    EXPECT_EQ(ctx.Link.CommOperation, CommOpNone);
    EXPECT_EQ(ui.closed, 1);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_FALSE(port.IsOpen());
  }
}

// Every port failure of a transfer names the port and why, on the line under text 2002, in the
// language of the interface.
TEST_F(PortFailureTest, EveryPortFailureNamesThePortAndTheReason) {
  struct Case {
    const char* name;
    QString portName;
    std::function<void(PortFailureTest&)> arrange;
    QString (*line)(const PortFailureTest&);
  };
  const std::vector<Case> cases = {
      {"no port chosen", "", [](PortFailureTest&) {},
       [](const PortFailureTest& t) { return t.Text(PortFailureTexts::NoPortChosen); }},
      {"no such port", "ttyUSB0", [](PortFailureTest& t) { t.port.OpenablePorts = {"ttyS9"}; },
       [](const PortFailureTest& t) { return t.Text(9411).arg("ttyUSB0", t.Text(9401)); }},
      {"no permission", "ttyUSB0",
       [](PortFailureTest& t) {
         t.port.OpenablePorts = {"ttyS9"};
         t.port.OpenFailure = QSerialPort::PermissionError;
       },
       [](const PortFailureTest& t) { return t.Text(9411).arg("ttyUSB0", t.Text(9402)) + "\n" + t.Text(9403); }},
      {"in use", "/dev/pts/4",
       [](PortFailureTest& t) {
         t.port.OpenablePorts = {"ttyS9"};
         t.port.OpenFailure = QSerialPort::OpenError;
       },
       [](const PortFailureTest& t) { return t.Text(9411).arg("/dev/pts/4", t.Text(9404)); }},
  };
  CopyToOldData(ctx.Config);
  for (const int lang : {LangTexts::English, LangTexts::Chinese}) {
    ctx.Lang.SetLanguage(lang);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " in language " + std::to_string(lang));
      note.Clear();
      port.OpenablePorts.clear();
      port.OpenFailure = QSerialPort::DeviceNotFoundError;
      ctx.ComPortNumber = c.portName;
      c.arrange(*this);
      EXPECT_FALSE(commands.PrepareRead());
      const QString expected = Text(2002) + "\n" + c.line(*this);
      EXPECT_EQ(note.Texts(), QStringList({expected}));
      // The reason is ours, never an empty line.
      EXPECT_FALSE(c.line(*this).trimmed().isEmpty());
    }
  }

  // A write that fails in the middle of a read, in Chinese.
  ctx.ComPortNumber = QStringLiteral("ttyUSB0");
  port.OpenablePorts.clear();
  note.Clear();
  ctx.Config.RadioData.NormalCHCount = 0;
  CopyToOldData(ctx.Config);
  int reads = 0;
  port.BeforeWrite = [&](const QByteArray& frame) {
    if (frame.startsWith('R') && ++reads == 2) port.FailWrites = 1;
  };
  ASSERT_TRUE(Read());
  EXPECT_EQ(note.Texts(), QStringList({Confirm(), ReadFailed(9408)}));
  EXPECT_TRUE(note.Texts().at(1).contains(QStringLiteral("向端口写入数据失败")));
}

// The first start's reason lines follow the language too (its first lines are fixed English).
TEST_F(PortFailureTest, FirstStartReasonLinesAreInTheLanguageOfTheInterface) {
  ctx.Lang.SetLanguage(LangTexts::Chinese);
  EXPECT_EQ(LinkProbe::OpenFailureText(ctx.Lang, "ttyUSB0", QSerialPort::DeviceNotFoundError),
            "Cannot Open Communication Port.\nttyUSB0：没有这个端口：编程线是否已插好？");
  EXPECT_EQ(LinkProbe::OpenFailureText(ctx.Lang, "", QSerialPort::NoError),
            "Cannot Open Communication Port.\n" + Text(PortFailureTexts::NoPortChosen));
  EXPECT_EQ(LinkProbe::NoAnswerText(ctx.Lang, "ttyUSB0"),
            "Communication Error!\n对讲机在 ttyUSB0 上 300 毫秒内没有应答：对讲机是否已开机，编程线是否接在这个端口上？");
}

}  // namespace
