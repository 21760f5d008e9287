// The port dialog, the first-run window and the password dialog, offscreen, with injected port
// lists and the simulated radio.

#include "app/app_context.h"
#include "app/builtin_texts.h"
#include "storage/profile_file.h"
#include "app/setup_file.h"
#include "app/lang_texts.h"
#include "app/port_list.h"
#include "radiolink/ui/FrmComSet.h"
#include "radiolink/ui/FrmPassWord.h"
#include "settings/ui/FrmEMG.h"
#include "radiolink/ui/frmLink.h"
#include "radiolink/link_probe.h"
#include "radiolink/qt_reply_timer.h"
#include "radiolink/port_choice.h"
#include "radiolink/qt_serial_link.h"
#include "radiolink/system_port_list.h"
#include "app/ui/window_size.h"
#include "support/fake_clock.h"
#include "support/fake_notifier.h"
#include "support/program_folders.h"
#include "support/pseudo_terminal.h"
#include "support/radiosim_process.h"
#include "support/sim_serial_link.h"
#include "support/when_shown.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class Ports : public PortList {
 public:
  QStringList names;
  QStringList stable;
  // How often the list was read: a refresh of a port box reads it once.
  mutable int reads = 0;
  QStringList PortNames() const override {
    ++reads;
    return names;
  }
  QStringList StableNames() const override { return stable; }
};

class PortWindows : public ::testing::Test {
 protected:
  PortWindows() : ctx(note, folders.Paths()) {}
  QString StoredPort() const {
    return ProfileFile(ctx.Paths.UserPath(SetupFileName)).Read(SetupKeys::Section, SetupKeys::ComPort, "(none)");
  }
  static QStringList Items(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
  }
  // Waits for the next tick of the dialog's refresh timer: the one that reads the list.
  bool NextRefresh() {
    const int before = ports.reads;
    return QTest::qWaitFor([&] { return ports.reads > before; }, 5000);
  }
  // The two windows with a port box, on the fixture's context and list; the first-run window's
  // port and wait are fakes, as nothing here is sent.
  struct PortWindow {
    std::unique_ptr<QDialog> dialog;
    QComboBox* box;
    QPushButton* ok;
  };
  static constexpr const char* kPortWindows[] = {"port dialog", "first-run window"};
  PortWindow Open(int which) {
    PortWindow w{};
    if (which == 0) {
      auto dialog = std::make_unique<FrmComSet>(ctx, ports);
      w.box = dialog->Combo1();
      w.ok = dialog->CommandOK();
      w.dialog = std::move(dialog);
    } else {
      auto window = std::make_unique<frmLink>(ctx, ports, link, wait);
      w.box = window->Combo1();
      w.ok = window->Command1();
      w.dialog = std::move(window);
    }
    return w;
  }
  FakeNotifier note;
  ProgramFolders folders;
  AppContext ctx;
  Ports ports;
  RadioSim sim;
  SimSerialLink link{sim};
  FakeClock clock;
  FakeTimer wait{clock};
};


TEST_F(PortWindows, PortDialogListsChoosesAndStores) {
  ports.names = {"ttyS3", "ttyS4"};
  ctx.ComPortNumber = "ttyUSB5";  // no longer there
  {
    FrmComSet dialog(ctx, ports);
    EXPECT_EQ(Items(dialog.Combo1()), QStringList({"ttyS3", "ttyS4"}));
    EXPECT_EQ(dialog.Combo1()->currentText(), "ttyS3");
    dialog.CommandCancel()->click();
    EXPECT_EQ(ctx.ComPortNumber, "ttyUSB5");
    EXPECT_EQ(StoredPort(), "(none)");
  }
  {
    FrmComSet dialog(ctx, ports);
    dialog.Combo1()->setCurrentIndex(1);
    emit dialog.Combo1()->activated(1);
    EXPECT_EQ(dialog.PortID(), "ttyS4");
    // The adapter of the chosen port goes: the first remaining port is chosen.
    ports.names = {"ttyS3"};
    dialog.ReShowComPorts();
    EXPECT_EQ(dialog.PortID(), "ttyS3");
    // With no port left nothing is chosen.
    ports.names.clear();
    dialog.ReShowComPorts();
    EXPECT_EQ(dialog.PortID(), "");
    EXPECT_EQ(dialog.Combo1()->currentIndex(), -1);
    ports.names = {"ttyS3", "ttyS4"};
    dialog.ReShowComPorts();
    EXPECT_EQ(dialog.PortID(), "ttyS3");
    dialog.Combo1()->setCurrentIndex(1);
    dialog.CommandOK()->click();
    EXPECT_EQ(ctx.ComPortNumber, "ttyS4");
    EXPECT_EQ(StoredPort(), "ttyS4");
  }
  {
    ports.names.clear();
    FrmComSet dialog(ctx, ports);
    EXPECT_EQ(dialog.Combo1()->currentIndex(), -1);
    dialog.CommandOK()->click();
    EXPECT_EQ(ctx.ComPortNumber, "");
    EXPECT_EQ(StoredPort(), "ttyS4");  // nothing written
  }
}

// A port the list does not show is typed: a device path is stored as typed and reads back at the
// next start; a path that is no character device is named in a message, and nothing is stored.
// The stable names of the cables are listed after the ports.
TEST_F(PortWindows, PortDialogTakesATypedDevicePath) {
  const PseudoTerminal pty;
  ASSERT_FALSE(pty.Path().isEmpty());
  const QString plain = folders.User(QStringLiteral("notes.txt"));
  ASSERT_TRUE(ProgramFolders::WriteAll(plain, QByteArray("not a port")));
  ports.names = {"ttyS3"};
  ports.stable = {"/dev/serial/by-id/usb-Taldrin_Cable-if00-port0"};
  ctx.ComPortNumber = "ttyS3";
  {
    FrmComSet dialog(ctx, ports);
    EXPECT_EQ(Items(dialog.Combo1()), QStringList({"ttyS3", "/dev/serial/by-id/usb-Taldrin_Cable-if00-port0"}));
    dialog.Combo1()->lineEdit()->clear();
    QTest::keyClicks(dialog.Combo1()->lineEdit(), plain);
    // The list's refresh leaves the typed text alone.
    dialog.ReShowComPorts();
    EXPECT_EQ(dialog.Combo1()->currentText(), plain);
    dialog.CommandOK()->click();
    EXPECT_EQ(note.Texts(), QStringList({NotADeviceMessage(ctx.Lang, plain)}));
    EXPECT_TRUE(note.Texts().front().startsWith(plain + " is not a serial port device"));
    EXPECT_EQ(ctx.ComPortNumber, "ttyS3");
    EXPECT_EQ(StoredPort(), "(none)");
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // Another try in the same dialog.
    dialog.Combo1()->lineEdit()->clear();
    QTest::keyClicks(dialog.Combo1()->lineEdit(), pty.Path());
    dialog.CommandOK()->click();
    EXPECT_EQ(note.Texts().size(), 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ctx.ComPortNumber, pty.Path());
    EXPECT_EQ(StoredPort(), pty.Path());
  }
  // The next start reads it back and finds it in the system's list as main.cpp builds it.
  AppContext next(note, folders.Paths());
  ReadSetupFile(next);
  EXPECT_EQ(next.ComPortNumber, pty.Path());
  const SystemPortList system([&next] { return next.ComPortNumber; });
  EXPECT_TRUE(IsComPortPresent(system, next.ComPortNumber));
  {
    FrmComSet dialog(next, system);
    EXPECT_EQ(dialog.Combo1()->currentText(), pty.Path());
  }
}

// The first start takes a typed path too: the simulated radio's pseudo-terminal, through the real
// serial port, proves the link; a plain file's path is refused before any port is opened.
TEST_F(PortWindows, FirstRunTakesATypedDevicePath) {
  RadioSimProcess sim;
  const QString device = sim.Start({});
  ASSERT_FALSE(device.isEmpty());
  const QString plain = folders.User(QStringLiteral("notes.txt"));
  ASSERT_TRUE(ProgramFolders::WriteAll(plain, QByteArray("not a port")));
  ctx.FirstRunFlag = -1;
  ctx.ComPortNumber.clear();
  const SystemPortList system([this] { return ctx.ComPortNumber; });
  QtSerialLink port;
  QtReplyTimer wait;
  frmLink window(ctx, system, port, wait);
  window.show();
  const QString before = ctx.ComPortNumber;

  window.Combo1()->lineEdit()->clear();
  QTest::keyClicks(window.Combo1()->lineEdit(), plain);
  window.Command1()->click();
  EXPECT_EQ(note.Texts(), QStringList({NotADeviceMessage(ctx.Lang, plain)}));
  EXPECT_FALSE(port.IsOpen());
  EXPECT_EQ(ctx.ComPortNumber, before);
  EXPECT_EQ(StoredPort(), "(none)");
  EXPECT_TRUE(window.isVisible());

  window.Combo1()->lineEdit()->clear();
  QTest::keyClicks(window.Combo1()->lineEdit(), device);
  window.Command1()->click();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_EQ(ctx.FirstRunFlag, 0);
  EXPECT_EQ(ctx.ComPortNumber, device);
  EXPECT_EQ(StoredPort(), device);
  EXPECT_EQ(note.Texts().size(), 1);
}

TEST_F(PortWindows, FirstRunWindowProvesTheLink) {
  ports.names = {"ttyS0", "/dev/pts/7"};
  ctx.ComPortNumber = "/dev/pts/7";
  ctx.FirstRunFlag = -1;
  RadioSim sim;
  SimSerialLink port(sim);
  port.RadioPort = "/dev/pts/7";
  FakeClock clock;
  FakeTimer wait(clock);
  frmLink window(ctx, ports, port, wait);
  EXPECT_EQ(window.windowTitle(), "Initial Setup");
  EXPECT_EQ(Items(window.Combo1()), QStringList({"ttyS0", "/dev/pts/7"}));
  EXPECT_EQ(window.Combo1()->currentText(), "/dev/pts/7");
  // The box shows the CR LF line ends as plain line breaks.
  EXPECT_TRUE(window.Text1()->toPlainText().startsWith(ctx.Lang.SectionText("MSG", "9014") + "\n\n" +
                                                        ctx.Lang.SectionText("MSG", "9010") + "\n"));

  // The wrong port first: no answer within the wait.
  window.Combo1()->setCurrentIndex(0);
  window.Command1()->click();
  EXPECT_EQ(ctx.ComPortNumber, "ttyS0");
  EXPECT_EQ(StoredPort(), "ttyS0");
  port.Deliver();
  EXPECT_TRUE(clock.FireNext());
  EXPECT_EQ(note.Texts(), QStringList({LinkProbe::NoAnswerText(ctx.Lang, "ttyS0")}));
  EXPECT_TRUE(note.Texts().front().startsWith("Communication Error!\n"));
  EXPECT_EQ(ctx.FirstRunFlag, -1);

  // OK pressed twice: the port is opened again, the command sent again, the wait starts anew.
  const qsizetype opens = port.Opens.size();
  window.Command1()->click();
  clock.Advance(200);
  window.Command1()->click();
  EXPECT_EQ(port.Opens.size(), opens + 2);
  EXPECT_EQ(port.Written.count("PROGRAM"), 3);
  clock.Advance(299);
  EXPECT_EQ(note.Texts().size(), 1);
  clock.Advance(1);
  EXPECT_EQ(note.Texts().size(), 2);

  // The radio's port: acknowledged, the flag cleared, the window closes 100 ms later.
  window.show();
  window.Combo1()->setCurrentIndex(1);
  window.Command1()->click();
  port.Deliver();
  EXPECT_EQ(ctx.FirstRunFlag, 0);
  EXPECT_EQ(StoredPort(), "/dev/pts/7");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 2000));
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_FALSE(port.IsOpen());
}

TEST_F(PortWindows, FirstRunWindowWithoutPorts) {
  ctx.ComPortNumber = "ttyS0";
  RadioSim sim;
  SimSerialLink port(sim);
  FakeClock clock;
  FakeTimer wait(clock);
  frmLink window(ctx, ports, port, wait);
  EXPECT_EQ(ctx.ComPortNumber, "");
  window.Command1()->click();
  ASSERT_EQ(note.Texts().size(), 1);
  // The fixed first line, then why: no port was there to choose.
  EXPECT_TRUE(note.Texts().front().startsWith("Cannot Open Communication Port.\nNo serial port is chosen"));
  EXPECT_EQ(note.shown.front().icon, Notifier::Icon::Critical);
  window.Command2()->click();
  EXPECT_EQ(window.result(), QDialog::Rejected);
}

// What the user does in a port box stays while the list refreshes every second: a cleared field
// stays empty, a selection stays selected, the caret stays where it was put; a path typed next is
// the path. The entries follow the system's list meanwhile.
TEST_F(PortWindows, RefreshLeavesWhatTheUserTypesAlone) {
  for (const int which : {0, 1}) {
    for (const bool listChanges : {false, true}) {
      SCOPED_TRACE(std::string(kPortWindows[which]) + (listChanges ? ", list changes" : ", same list"));
      ports.names = {"ttyS0", "ttyS1"};
      ctx.ComPortNumber = "ttyS0";
      const PortWindow w = Open(which);
      QDialog* dialog = w.dialog.get();
      QComboBox* box = w.box;
      dialog->show();
      QApplication::setActiveWindow(dialog);
      ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
      box->setFocus();
      QLineEdit* edit = box->lineEdit();
      ASSERT_EQ(edit->text(), "ttyS0");
      const QStringList after = listChanges ? QStringList{"ttyS1", "ttyS2"} : ports.names;

      // Everything selected and deleted, a refresh, a path typed.
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(edit, Qt::Key_Delete);
      ports.names = after;
      ASSERT_TRUE(NextRefresh());
      EXPECT_EQ(edit->text(), "");
      EXPECT_EQ(Items(box), after);
      QTest::keyClicks(edit, "/dev/pts/0");
      EXPECT_EQ(edit->text(), "/dev/pts/0");

      // Everything selected across a refresh: what is typed next replaces it.
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      if (listChanges) ports.names = {"ttyS3"};
      ASSERT_TRUE(NextRefresh());
      EXPECT_EQ(edit->selectedText(), "/dev/pts/0");
      QTest::keyClicks(edit, "/dev/pts/1");
      EXPECT_EQ(edit->text(), "/dev/pts/1");

      // The caret stays where it was put.
      QTest::keyClick(edit, Qt::Key_Home);
      if (listChanges) ports.names = {"ttyS0", "ttyS3"};
      ASSERT_TRUE(NextRefresh());
      QTest::keyClicks(edit, "x");
      EXPECT_EQ(edit->text(), "x/dev/pts/1");
      EXPECT_EQ(box->currentText(), "x/dev/pts/1");
      dialog->close();
    }
  }
}

// A box emptied and then left (by Tab; in the first-run window also OK, which leaves the window
// open when no port is chosen) stays empty while the list changes under it and the refreshes go on: the first
// port is not put back, and a second OK does not try it.
TEST_F(PortWindows, AnEmptiedBoxStaysEmptyAfterTheListChanges) {
  for (const int which : {0, 1}) {
    SCOPED_TRACE(kPortWindows[which]);
    note.Clear();
    link.Opens.clear();
    ports.names = {"ttyS0", "ttyS1"};
    ctx.ComPortNumber = "ttyS0";
    const PortWindow w = Open(which);
    QDialog* dialog = w.dialog.get();
    dialog->show();
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    w.box->setFocus();
    QLineEdit* edit = w.box->lineEdit();
    ASSERT_EQ(edit->text(), "ttyS0");
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    ASSERT_EQ(edit->text(), "");
    const QString noPort = LinkProbe::OpenFailureText(ctx.Lang, QString(), QSerialPort::NoError);
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_FALSE(w.box->hasFocus());
    if (which == 1) {
      QTest::mouseClick(w.ok, Qt::LeftButton);
      EXPECT_EQ(note.Texts(), QStringList{noPort});
    }
    // A changed list (the chosen port unplugged), then ticks with the list as it stands, then
    // another change.
    for (const QStringList& list : {QStringList{"ttyS1", "ttyS2"}, QStringList{"ttyS1", "ttyS2"},
                                    QStringList{"ttyS1", "ttyS2"}, QStringList{"ttyS0", "ttyS3"}}) {
      ports.names = list;
      ASSERT_TRUE(NextRefresh());
      EXPECT_EQ(Items(w.box), list);
      EXPECT_EQ(edit->text(), "");
    }
    QTest::mouseClick(w.ok, Qt::LeftButton);
    EXPECT_EQ(ctx.ComPortNumber, "");
    EXPECT_EQ(StoredPort(), "(none)");
    if (which == 1) {
      EXPECT_EQ(note.Texts(), QStringList({noPort, noPort}));
      for (const SerialSettings& open : link.Opens) EXPECT_EQ(open.PortName, "");  // ttyS0 is never tried
      EXPECT_TRUE(dialog->isVisible());
    } else {
      EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
    dialog->close();
  }
}

// A typed port that is not there says so (the cable is not plugged in, or the name is mistyped);
// something that is there but no serial port device is named as that. Nothing is stored.
TEST_F(PortWindows, TypedPortThatIsNotThereSaysSo) {
  const QString plain = folders.User(QStringLiteral("notes.txt"));
  ASSERT_TRUE(ProgramFolders::WriteAll(plain, QByteArray("not a port")));
  const QString folder = QFileInfo(plain).absolutePath();
  const QString gone = folders.User(QStringLiteral("usb-Cable-if00-port0"));
  ASSERT_TRUE(QFile::link(folders.User(QStringLiteral("no-such-device")), gone));  // a link left behind
  const struct {
    QString typed;
    QString english;
    QString chinese;
  } cases[] = {
      {"/dev/taldrin-no-such-port", "/dev/taldrin-no-such-port does not exist: is the cable plugged in?",
       "/dev/taldrin-no-such-port 不存在：编程线是否已插好？"},
      {"ttyTaldrinNone", "ttyTaldrinNone does not exist: is the cable plugged in?",
       "ttyTaldrinNone 不存在：编程线是否已插好？"},
      {gone, gone + " does not exist: is the cable plugged in?", gone + " 不存在：编程线是否已插好？"},
      {plain + "/ttyUSB0", plain + "/ttyUSB0 does not exist: is the cable plugged in?",
       plain + "/ttyUSB0 不存在：编程线是否已插好？"},
      {plain, NotADeviceMessage(ctx.Lang, plain), QString()},
      {folder, NotADeviceMessage(ctx.Lang, folder), QString()},
  };
  ports.names = {"ttyS3"};
  for (const int which : {0, 1}) {
    for (const auto& c : cases) {
      for (const int lang : {LangTexts::English, LangTexts::Chinese}) {
        const QString& expected = lang == LangTexts::English ? c.english : c.chinese;
        if (expected.isEmpty()) continue;
        SCOPED_TRACE(std::string(kPortWindows[which]) + " " + c.typed.toStdString() + " " + std::to_string(lang));
        ctx.Lang.SetLanguage(lang);
        ctx.ComPortNumber = "ttyS3";
        note.Clear();
        const PortWindow w = Open(which);
        w.box->lineEdit()->clear();
        QTest::keyClicks(w.box->lineEdit(), c.typed);
        w.ok->click();
        EXPECT_EQ(note.Texts(), QStringList{expected});
        EXPECT_EQ(note.shown.front().icon, Notifier::Icon::Exclamation);
        EXPECT_EQ(ctx.ComPortNumber, "ttyS3");
        EXPECT_EQ(StoredPort(), "(none)");
        EXPECT_NE(w.dialog->result(), QDialog::Accepted);
      }
    }
  }
  ctx.Lang.SetLanguage(LangTexts::English);
}

// The list that drops down shows a cable's stable name whole, also one a refresh brings.
TEST_F(PortWindows, PortListShowsStableNamesWhole) {
  const QString stable = "/dev/serial/by-id/usb-Silicon_Labs_CP2102N_USB_to_UART_Bridge_Controller_"
                         "4c3b2a1908f7ec11a7d1e2c3b4a59687-if00-port0";
  for (const int which : {0, 1}) {
    SCOPED_TRACE(kPortWindows[which]);
    ports.names = {"ttyS0"};
    ports.stable = {stable.left(60)};
    const PortWindow w = Open(which);
    w.dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.dialog.get()));
    for (const QString& longest : {stable.left(60), stable}) {
      ports.stable = {longest};
      ASSERT_TRUE(NextRefresh());
      w.box->showPopup();
      QAbstractItemView* list = w.box->view();
      ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 5000));
      ASSERT_EQ(Items(w.box), QStringList({"ttyS0", longest}));
      EXPECT_GE(list->viewport()->width(), list->fontMetrics().horizontalAdvance(longest));
      EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0));  // room for the item's margins too
      w.box->hidePopup();
    }
    w.dialog->close();
    // The window is as wide as with short names only, whenever the long name comes.
    ports.stable = {};
    const PortWindow plain = Open(which);
    plain.dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plain.dialog.get()));
    ports.stable = {stable};
    const PortWindow listed = Open(which);
    listed.dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(listed.dialog.get()));
    EXPECT_EQ(listed.dialog->width(), plain.dialog->width());
    EXPECT_EQ(listed.box->width(), plain.box->width());
    plain.dialog->close();
    listed.dialog->close();
  }
}

TEST_F(PortWindows, PasswordDialogMasksAndHoldsFourCharacters) {
  ctx.EnteredPassword = "12";
  {
    FrmPassWord dialog(ctx);
    EXPECT_EQ(dialog.windowTitle(), ctx.Lang.GetLangText(3100));
    EXPECT_EQ(dialog.Text1()->text(), "12");
    EXPECT_EQ(dialog.Text1()->echoMode(), QLineEdit::Password);
    QTest::keyClicks(dialog.Text1(), "345");
    EXPECT_EQ(dialog.Text1()->text(), "1234");  // a fifth character cannot be typed
    dialog.CommandCancel()->click();
    EXPECT_EQ(dialog.PasswordOK(), 0);
    EXPECT_EQ(ctx.EnteredPassword, "12");
  }
  {
    FrmPassWord dialog(ctx);
    dialog.Text1()->setText("AB  ");
    dialog.CommandOK()->click();
    EXPECT_EQ(dialog.PasswordOK(), -1);
    EXPECT_EQ(ctx.EnteredPassword, "AB");
  }
}

TEST_F(PortWindows, FirstRunSaysWhyThePortFailed) {
  const struct {
    const char* what;
    const char* port;
    QSerialPort::SerialPortError error;
    const char* secondLine;
  } cases[] = {
      {"no port", "", QSerialPort::NoError,
       "No serial port is chosen: plug in the cable and choose its port (usually ttyUSB0 or ttyACM0)."},
      {"no permission", "ttyUSB0", QSerialPort::PermissionError, "ttyUSB0: permission denied."},
      {"no such port", "ttyUSB0", QSerialPort::DeviceNotFoundError,
       "ttyUSB0: there is no such port: is the cable plugged in?"},
      {"no reason given", "ttyUSB0", QSerialPort::UnknownError, "ttyUSB0: the port cannot be opened."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    note.Clear();
    ports.names = c.port[0] ? QStringList{c.port} : QStringList{};
    RadioSim sim;
    SimSerialLink port(sim);
    port.OpenablePorts = {"ttyS9"};
    port.OpenFailure = c.error;
    FakeClock clock;
    FakeTimer wait(clock);
    frmLink window(ctx, ports, port, wait);
    window.Command1()->click();
    ASSERT_EQ(note.Texts().size(), 1);
    const QStringList lines = note.Texts().front().split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], "Cannot Open Communication Port.");
    EXPECT_EQ(lines[1], c.secondLine);
    // A port the user may not open says how to get the right.
    EXPECT_EQ(lines.size() == 3, c.error == QSerialPort::PermissionError);
  }
}

// The window as start-up builds it, with the real serial port: a device that is not there.
TEST_F(PortWindows, FirstRunWithTheRealPortNamesTheSystemsReason) {
  ports.names = {"/dev/taldrin-no-such-port"};
  QtSerialLink port;
  QtReplyTimer wait;
  frmLink window(ctx, ports, port, wait);
  window.Command1()->click();
  ASSERT_EQ(note.Texts().size(), 1);
  EXPECT_EQ(port.LastError(), QSerialPort::DeviceNotFoundError);
  EXPECT_EQ(note.Texts().front(), "Cannot Open Communication Port.\n/dev/taldrin-no-such-port: there is no such port: "
                                  "is the cable plugged in?");
}

TEST_F(PortWindows, FixedBorderWindowsKeepTheirSizeAndShowTheirTitles) {
  ports.names = {"ttyS0"};
  RadioSim sim;
  SimSerialLink link(sim);
  FakeClock clock;
  FakeTimer wait(clock);
  for (const int lang : {LangTexts::English, LangTexts::Chinese}) {
    ctx.Lang.SetLanguage(lang);
    FrmComSet comSet(ctx, ports);
    FrmPassWord password(ctx);
    FrmEMG embedded(ctx);
    frmLink firstRun(ctx, ports, link, wait);
    for (QWidget* dialog : std::initializer_list<QWidget*>{&comSet, &password, &embedded, &firstRun}) {
      SCOPED_TRACE(dialog->objectName().toStdString() + " " + std::to_string(lang));
      EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
      EXPECT_GE(dialog->width(), TitleWidth(dialog));
      EXPECT_GE(dialog->height(), dialog->sizeHint().height());
    }
  }
}

// The first-run window as start-up shows it: a tool window (which the task bar leaves out) with a
// title and a close button and no minimise or maximise button, the toolkit adding no buttons of
// its own; of a fixed size, and centred on the screen. Read off the shown window's own flags.
TEST_F(PortWindows, TheFirstRunWindowIsAFixedToolWindowInTheMiddleOfTheScreen) {
  Qt::WindowFlags flags;
  bool fixedSize = false;
  QPoint centre;
  QPoint screenCentre;
  QObject guard;
  WhenShown<frmLink>(
      [&](frmLink& window) {
        flags = window.windowHandle() != nullptr ? window.windowHandle()->flags() : Qt::WindowFlags{};
        fixedSize = window.minimumSize() == window.maximumSize();
        centre = window.frameGeometry().center();
        screenCentre = window.screen()->availableGeometry().center();
        window.reject();
      },
      &guard);
  ctx.FirstRunFlag = 1;
  FirstRunLinkWindow firstRun;
  EXPECT_FALSE(firstRun.ShowLinkTest(ctx));  // closed: the first run is not done
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
  for (const Qt::WindowType hint : {Qt::CustomizeWindowHint, Qt::WindowTitleHint, Qt::WindowCloseButtonHint}) {
    EXPECT_TRUE(flags.testFlag(hint)) << std::hex << hint;
  }
  for (const Qt::WindowType hint : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                    Qt::WindowMinMaxButtonsHint, Qt::WindowStaysOnTopHint}) {
    EXPECT_FALSE(flags.testAnyFlag(hint)) << std::hex << hint;
  }
  EXPECT_TRUE(fixedSize);
  EXPECT_LE((centre - screenCentre).manhattanLength(), 1);
}

}  // namespace
