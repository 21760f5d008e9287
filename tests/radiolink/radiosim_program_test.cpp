// The radiosim program end to end: started as a process, spoken to through its pseudo-terminal
// with plain file I/O by a client that knows only the frames of the protocol.

#include "app/link_state.h"
#include "support/built_program.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

const QString SimPath = QString::fromLocal8Bit(BuiltProgram::Radiosim);

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// Adds the bytes modulo 256, the checksum a block frame carries in byte 20; for example 0xFF and
// 0x02 sum to 0x01.
uint8_t Sum(const QByteArray& b) {
  unsigned s = 0;
  for (char c : b) s += static_cast<uint8_t>(c);
  return static_cast<uint8_t>(s);
}

class SimProcess : public ::testing::Test {
 protected:
  // Closes the client's descriptor first, then gives the program three seconds to exit on
  // terminate before killing it.
  void TearDown() override {
    if (fd_ >= 0) close(fd_);
    if (proc_.state() != QProcess::NotRunning) {
      proc_.terminate();
      if (!proc_.waitForFinished(3000)) proc_.kill();
    }
  }

  // Starts the program and opens its device as a 9600 8N1 port.
  void Start(const QStringList& args, bool twoStopBits = false) {
    // The program must print its device path as its first line of output; up to three seconds are
    // allowed for that line before the path read is empty and the assertion fails.
    ASSERT_TRUE(IsBuilt(BuiltProgram::Radiosim));
    proc_.start(SimPath, args);
    ASSERT_TRUE(proc_.waitForStarted(3000)) << SimPath.toStdString();
    QElapsedTimer t;
    t.start();
    while (!proc_.canReadLine() && t.elapsed() < 3000) proc_.waitForReadyRead(100);
    const QByteArray device = proc_.readLine().trimmed();
    ASSERT_FALSE(device.isEmpty());
    // O_NOCTTY keeps the pseudo-terminal from becoming the test process's controlling terminal.
    fd_ = open(device.constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd_, 0);
    SetStopBits(twoStopBits);
  }

  void SetStopBits(bool two) {
    termios t{};
    ASSERT_EQ(tcgetattr(fd_, &t), 0);
    // Raw mode turns off line editing, echo and byte translation, so frame bytes pass unchanged in
    // both directions.
    cfmakeraw(&t);
    cfsetispeed(&t, B9600);
    cfsetospeed(&t, B9600);
    if (two) t.c_cflag |= CSTOPB;
    else t.c_cflag &= ~CSTOPB;
    t.c_cflag &= ~CRTSCTS;
    ASSERT_EQ(tcsetattr(fd_, TCSANOW, &t), 0);
  }

  // Writes a request and reads until `expected` bytes came back or the time is up.
  QByteArray Exchange(const QByteArray& request, int expected, int waitMs = 2000) {
    // Polls in 50 ms steps, so a short answer comes back as fewer bytes than `expected` once
    // `waitMs` runs out; one read can also bring more than `expected`.
    EXPECT_EQ(write(fd_, request.constData(), static_cast<std::size_t>(request.size())), request.size());
    QByteArray got;
    QElapsedTimer t;
    t.start();
    while (got.size() < expected && t.elapsed() < waitMs) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 50) > 0 && (p.revents & POLLIN)) {
        char buf[256];
        const ssize_t n = read(fd_, buf, sizeof buf);
        if (n > 0) got.append(buf, n);
      }
    }
    return got;
  }

  QProcess proc_;
  int fd_ = -1;
};

TEST_F(SimProcess, AnswersTheWholeExchange) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A 32 KiB image that is all zero except the 16 bytes at 0x60, so a read of that block shows it
  // came from the loaded file.
  QByteArray memory(32768, '\0');
  memory.replace(0x60, 16, Hex("101112131415161718191A1B1C1D1E1F"));
  const QString load = dir.filePath("in.bin");
  const QString save = dir.filePath("out.bin");
  {
    QFile f(load);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(memory);
  }
  Start({"--load", load, "--save", save, "--baud", "57600", "--band", "1"});

  const QByteArray entry = "PROGRAM";
  // Ten bytes: the seven echoed letters of the entry, then the acknowledgement letters and 0x06,
  // which leaves two letters for ProgramAckLetters.
  EXPECT_EQ(Exchange(entry, 10), entry + QByteArray(ProgramAckLetters) + Hex("06"));

  const QByteArray ident = Exchange(Hex("02"), 17);
  ASSERT_EQ(ident.size(), 17);
  EXPECT_EQ(ident.mid(1, 1), Hex("49"));
  EXPECT_EQ(ident.mid(2, 7), QByteArray("Brenvik"));
  EXPECT_EQ(static_cast<uint8_t>(ident[9]), 1);
  EXPECT_EQ(ident.mid(10, 4), QByteArray("V100"));
  EXPECT_EQ(ident.back(), '\x06');

  // Four echoed request bytes plus a 22-byte block frame: a 4-byte head, 16 data bytes, a checksum
  // over bytes 1 to 19, and 0x06.
  const QByteArray read = Exchange(Hex("52006010"), 26);
  ASSERT_EQ(read.size(), 26);
  const QByteArray block = read.mid(4);
  EXPECT_EQ(block.left(4), Hex("57006010"));
  EXPECT_EQ(block.mid(4, 16), memory.mid(0x60, 16));
  EXPECT_EQ(static_cast<uint8_t>(block[20]), Sum(block.mid(1, 19)));
  EXPECT_EQ(block[21], '\x06');

  QByteArray frame = Hex("57010010") + Hex("A1A2A3A4A5A6A7A8A9AAABACADAEAFB0");
  frame.append(static_cast<char>(Sum(frame.mid(1))));
  frame.append('\x06');
  // 23 bytes: the 22-byte frame echoed, then the radio's 0x06 acknowledgement.
  EXPECT_EQ(Exchange(frame, 23), frame + Hex("06"));

  EXPECT_EQ(Exchange("END", 4), QByteArray("END") + Hex("06"));

  // The program writes its memory to the --save file only after it has ended, so it is stopped
  // here before that file is checked.
  proc_.terminate();
  ASSERT_TRUE(proc_.waitForFinished(3000));
  QFile out(save);
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  const QByteArray saved = out.readAll();
  ASSERT_EQ(saved.size(), 32768);
  EXPECT_EQ(saved.mid(0x100, 16), frame.mid(4, 16));
  EXPECT_EQ(saved.mid(0x60, 16), memory.mid(0x60, 16));
}

TEST_F(SimProcess, AnswersOnlyAtTheExpectedLineSettings) {
  Start({"--expect-stopbits", "2", "--expect-handshaking", "none"});
  const QByteArray entry = "PROGRAM";
  // One stop bit: the cable echoes, the radio stays quiet.
  EXPECT_EQ(Exchange(entry, 10, 400), entry);
  // Changes the open descriptor to two stop bits, leaving the process running between the two
  // attempts.
  SetStopBits(true);
  EXPECT_EQ(Exchange(entry, 10), entry + QByteArray(ProgramAckLetters) + Hex("06"));
}

}  // namespace
