// radiosim: runs the simulated radio on a pseudo-terminal. The first line on stdout is the
// device path to open in place of a serial port; the program then answers until it gets SIGINT
// or SIGTERM, saving the radio's memory (--save) after every end command and at exit.

#include "storage/file_size_signal.h"
#include "radiosim/line_settings.h"
#include "radiosim/radio_sim.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace {

// Written only by OnSignal and read at the top of each loop pass, so a stop takes effect once the
// current pass, including any paced sending or stall, has ended.
volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

void Usage() {
  std::fputs(
      "usage: radiosim [options]\n"
      "  --load FILE               start with the 32768-byte memory in FILE\n"
      "  --save FILE               write the memory to FILE after every END and at exit\n"
      "  --baud N                  take as long per byte as a line at N baud\n"
      "  --expect-stopbits 1|2     answer only while the port uses these stop bits\n"
      "  --expect-handshaking H    answer only with this handshaking: none, xonxoff, rtscts, both\n"
      "  --model TEXT --version TEXT --band N --flags N   identification\n"
      "  --killed --stunned        report the radio as killed or stunned\n"
      "  --password TEXT           programming password (up to 4 characters)\n"
      "  --factory-entry TEXT      the seven letters that open the factory test mode\n"
      "  --silent                  never answer\n"
      "  --lose N                  lose the next N answers\n"
      "  --bad-checksum            send block answers with a wrong checksum\n"
      "  --noise HEX               send these bytes after every answer\n"
      "  --resend N                ask for every block write N times again\n"
      "  --drop-byte N             lose the N-th byte received (counted from 1 since the start),\n"
      "                            as a line toward the radio would; the echo lacks it too\n"
      "  --corrupt-byte N          flip bits of the N-th byte received (echoed as changed)\n"
      "  --corrupt-xor HEX         the bits --corrupt-byte flips (default 01)\n"
      "  --corrupt-also N HEX      flip the bits HEX of the N-th byte received as well; may be\n"
      "                            given again (two faults in one frame, say)\n"
      "  --misplaced-ack drop|HEX  after a block write the line changed (its echo differs from the\n"
      "                            frame sent) and the radio stored as it arrived, lose the 0x06\n"
      "                            (drop) or send the bytes HEX in its place\n"
      "  --echo-drop-byte N        lose the echo of the N-th byte received on the line back (the\n"
      "                            radio got the byte)\n"
      "  --echo-corrupt-byte N HEX flip the bits HEX in the echo of the N-th byte received\n"
      "  --double-byte N           the N-th byte received arrives twice (the echo has it twice too)\n"
      "  --back-drop-byte N        lose the N-th byte sent back (echo and answers counted alike,\n"
      "                            from 1 since the start)\n"
      "  --back-double-byte N      the N-th byte sent back arrives twice\n"
      "  --back-corrupt-byte N HEX flip the bits HEX of the N-th byte sent back; may be given again\n"
      "  --stall-byte N MS          the line back stalls MS milliseconds before the echo of the\n"
      "                            N-th byte received (counted from 1 since the start)\n"
      "  --answer-delay MS         every answer of the radio comes MS milliseconds after its\n"
      "                            request (the cable's echo still at once), as a slow radio's\n"
      "  --late-blocks N           with --answer-delay, only the first N block reads or writes\n"
      "                            are answered late; those after them at once (behind any answer\n"
      "                            still held), the other requests late as ever\n"
      "  --lag MS N COUNT          from the N-th block read or write on (0: from the start), for\n"
      "                            COUNT of them (0: to the end), everything the line carries back\n"
      "                            - the echo too - comes MS milliseconds late, in order (a line\n"
      "                            back that lags); what it still holds then comes first\n"
      "  --hang-up-after N         close the simulator's end of the line once N block reads\n"
      "                            or writes are answered, as a cable pulled mid-transfer\n"
      "  --hang-up-at N            close it when the N-th block read or write arrives, before\n"
      "                            echoing or answering it: the cable pulled while it is sent\n",
      stderr);
}

// Succeeds only for a whole decimal number: errno catches a value out of long's range, end != text
// refuses an empty string, and the check on *end refuses trailing text, so "12" passes and "12ms"
// fails.
bool ToLong(const char* text, long& value) {
  char* end = nullptr;
  errno = 0;
  value = std::strtol(text, &end, 10);
  return errno == 0 && end != text && *end == '\0';
}

// Bits to flip in a byte: hexadecimal, 01 .. FF.
bool ToMask(const char* text, uint8_t& mask) {
  // The text is parsed in base 16. Zero is refused because it would flip nothing, and anything
  // above FF does not fit a byte, so "80" gives 0x80 while "100" fails.
  bool ok = false;
  const uint value = QByteArray(text).toUInt(&ok, 16);
  if (!ok || value == 0 || value > 0xFF) return false;
  mask = static_cast<uint8_t>(value);
  return true;
}

// Monotonic time, so the due times held in the answer queue do not jump when the wall clock is
// set.
int64_t NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// A write may take only part of the bytes, so it loops until all are out. An interrupted write is
// retried, and any other error returns false with the rest unwritten.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

// Parses the options into the simulator and local settings, opens a pseudo-terminal, then loops:
// read what the client sent, feed it to the simulator, and write the echo and answers back, shaped
// by the pacing, delay, lag, stall and hang-up options.
int main(int argc, char** argv) {
  IgnoreFileSizeSignal();
  RadioSim sim;
  ExpectedLine expected;
  QString loadPath;
  QString savePath;
  long baud = 0;
  // A value of -1 in hangUpAfter, hangUpAt, lateBlocks and lagFrom means the option was not given;
  // each check below tests for that before using the number.
  long hangUpAfter = -1;
  long hangUpAt = -1;
  long lateBlocks = -1;
  long lagMs = 0;
  long lagFrom = -1;
  long lagCount = 0;
  // The line back carries lagging bytes until then: nothing sent later comes before them.
  int64_t lineHeldUntil = 0;

  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // Takes the option's value and moves i past it; a missing value ends the program with status
    // 2.
    const auto next = [&]() -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "radiosim: %s needs a value\n", arg);
        std::exit(2);
      }
      return argv[++i];
    };
    long n = 0;
    uint8_t mask = 0;
    // Options with a value parse it inside the condition. A value that fails to parse or is out of
    // range makes the whole condition false, so the chain falls to the final else and prints the
    // usage. Branches that only continue have already stored their value through ToLong or ToMask.
    if (!std::strcmp(arg, "--load")) loadPath = QString::fromLocal8Bit(next());
    else if (!std::strcmp(arg, "--save")) savePath = QString::fromLocal8Bit(next());
    else if (!std::strcmp(arg, "--baud") && ToLong(next(), baud) && baud > 0) continue;
    else if (!std::strcmp(arg, "--expect-stopbits") && ToLong(next(), n) && (n == 1 || n == 2)) expected.StopBits = static_cast<int>(n);
    else if (!std::strcmp(arg, "--expect-handshaking")) {
      const auto h = ParseHandshaking(next());
      if (!h) {
        Usage();
        return 2;
      }
      expected.Handshaking = *h;
    } else if (!std::strcmp(arg, "--model")) sim.Identity.Model = QByteArray(next()).left(7);
    else if (!std::strcmp(arg, "--version")) sim.Identity.Version = QByteArray(next()).left(4);
    else if (!std::strcmp(arg, "--band") && ToLong(next(), n) && n >= 0 && n <= 255) sim.Identity.Band = static_cast<uint8_t>(n);
    else if (!std::strcmp(arg, "--flags") && ToLong(next(), n) && n >= 0 && n <= 255) sim.Identity.FeatureBits = static_cast<uint8_t>(n);
    else if (!std::strcmp(arg, "--killed")) sim.Identity.Killed = true;
    else if (!std::strcmp(arg, "--stunned")) sim.Identity.Stunned = true;
    else if (!std::strcmp(arg, "--password")) sim.SetPassword(QByteArray(next()).left(4));
    else if (!std::strcmp(arg, "--factory-entry")) {
      sim.FactoryEntry = QByteArray(next());
      // Exactly seven bytes, because TakeRequest only tries a factory entry of EntryLen bytes; any
      // other length could never match.
      if (sim.FactoryEntry.size() != 7) {
        std::fputs("radiosim: the factory entry has seven letters\n", stderr);
        return 2;
      }
    }
    else if (!std::strcmp(arg, "--silent")) sim.Faults.Silent = true;
    else if (!std::strcmp(arg, "--lose") && ToLong(next(), n) && n >= 0) sim.Faults.LoseReplies = static_cast<int>(n);
    else if (!std::strcmp(arg, "--bad-checksum")) sim.Faults.BadChecksum = true;
    else if (!std::strcmp(arg, "--noise")) sim.Faults.Noise = QByteArray::fromHex(next());
    else if (!std::strcmp(arg, "--resend") && ToLong(next(), n) && n >= 0) sim.Faults.ResendRequests = static_cast<int>(n);
    else if (!std::strcmp(arg, "--drop-byte") && ToLong(next(), n) && n > 0) sim.Faults.DropByte = n;
    else if (!std::strcmp(arg, "--corrupt-byte") && ToLong(next(), n) && n > 0) sim.Faults.CorruptByte = n;
    else if (!std::strcmp(arg, "--corrupt-xor") && ToMask(next(), sim.Faults.CorruptXor)) continue;
    else if (!std::strcmp(arg, "--corrupt-also") && ToLong(next(), n) && n > 0 && ToMask(next(), mask)) {
      sim.Faults.AlsoCorrupt.append({n, mask});
    }
    else if (!std::strcmp(arg, "--misplaced-ack")) {
      // "drop" stores an empty answer, for which nothing is sent. Any other value must be hex that
      // decodes whole: its re-encoding must equal the lowercased text. So "15" gives the byte
      // 0x15, while "1g" or an odd length prints the usage.
      const QByteArray value(next());
      const QByteArray bytes = QByteArray::fromHex(value);
      if (value == "drop") sim.Faults.MisplacedAck = QByteArray();
      else if (!bytes.isEmpty() && bytes.toHex() == value.toLower()) sim.Faults.MisplacedAck = bytes;
      else {
        Usage();
        return 2;
      }
    }
    else if (!std::strcmp(arg, "--echo-drop-byte") && ToLong(next(), n) && n > 0) sim.Faults.EchoDropByte = n;
    else if (!std::strcmp(arg, "--echo-corrupt-byte") && ToLong(next(), n) && n > 0 && ToMask(next(), mask)) {
      sim.Faults.EchoCorruptByte = n;
      sim.Faults.EchoCorruptXor = mask;
    }
    else if (!std::strcmp(arg, "--double-byte") && ToLong(next(), n) && n > 0) sim.Faults.DoubleByte = n;
    else if (!std::strcmp(arg, "--back-drop-byte") && ToLong(next(), n) && n > 0) sim.Faults.BackDropByte = n;
    else if (!std::strcmp(arg, "--back-double-byte") && ToLong(next(), n) && n > 0) sim.Faults.BackDoubleByte = n;
    else if (!std::strcmp(arg, "--back-corrupt-byte") && ToLong(next(), n) && n > 0 && ToMask(next(), mask)) {
      sim.Faults.BackCorrupt.append({n, mask});
    }
    else if (!std::strcmp(arg, "--stall-byte") && ToLong(next(), n) && n > 0) {
      long ms = 0;
      if (!ToLong(next(), ms) || ms < 0 || ms > 60000) {
        Usage();
        return 2;
      }
      sim.Faults.StallByte = n;
      sim.Faults.StallMs = static_cast<int>(ms);
    }
    else if (!std::strcmp(arg, "--answer-delay") && ToLong(next(), n) && n >= 0 && n <= 60000) {
      sim.Faults.AnswerDelayMs = static_cast<int>(n);
    }
    else if (!std::strcmp(arg, "--late-blocks") && ToLong(next(), lateBlocks) && lateBlocks >= 0) continue;
    else if (!std::strcmp(arg, "--lag") && ToLong(next(), lagMs) && lagMs >= 0 && lagMs <= 60000) {
      // Both counts must parse and be at least 0; 0 means from the start or to the end.
      if (!ToLong(next(), lagFrom) || lagFrom < 0 || !ToLong(next(), lagCount) || lagCount < 0) {
        Usage();
        return 2;
      }
    }
    else if (!std::strcmp(arg, "--hang-up-after") && ToLong(next(), hangUpAfter) && hangUpAfter >= 0) continue;
    else if (!std::strcmp(arg, "--hang-up-at") && ToLong(next(), hangUpAt) && hangUpAt > 0) continue;
    else {
      Usage();
      return 2;
    }
  }

  QString error;
  if (!loadPath.isEmpty() && !sim.LoadMemory(loadPath, &error)) {
    std::fprintf(stderr, "radiosim: cannot load %s: %s\n", qPrintable(loadPath), qPrintable(error));
    return 1;
  }

  // grantpt and unlockpt must succeed before the slave named by ptsname can be opened.
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
    std::perror("radiosim: pseudo-terminal");
    return 1;
  }
  const char* slavePath = ptsname(master);
  if (!slavePath) {
    std::perror("radiosim: ptsname");
    return 1;
  }
  const QByteArray path(slavePath);
  // Keeping the slave open ourselves means a client may open and close it without the master
  // seeing a hang-up; the slave starts in raw mode so a plain open() gets binary bytes.
  const int slave = open(path.constData(), O_RDWR | O_NOCTTY);
  if (slave < 0) {
    std::perror("radiosim: open slave");
    return 1;
  }
  termios raw{};
  if (tcgetattr(slave, &raw) == 0) {
    cfmakeraw(&raw);
    // The speed set here is only what a client reads back; how fast bytes go back is decided by
    // --baud alone.
    cfsetispeed(&raw, B9600);
    cfsetospeed(&raw, B9600);
    tcsetattr(slave, TCSANOW, &raw);
  }

  // sa_flags stays zero, so the handler has no SA_RESTART and a poll waiting in the loop returns
  // early on the signal.
  struct sigaction sa{};
  sa.sa_handler = OnSignal;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  // A failing write to the master then returns an error to WriteAll instead of the signal ending
  // the process.
  std::signal(SIGPIPE, SIG_IGN);

  // Flushed at once, since with stdout on a pipe the path would otherwise wait in the buffer.
  std::printf("%s\n", path.constData());
  std::fflush(stdout);

  // The EndCount at the last save; comparing against it saves once per pass that brought one or
  // more new END commands.
  int savedEnds = 0;
  char buffer[4096];
  bool hungUp = false;
  // Both of our ends go: the client's reads now fail as on a vanished device. The program stays
  // until it is stopped, so whoever started it can still stop it the usual way.
  const auto hangUp = [&] {
    close(slave);
    close(master);
    hungUp = true;
  };
  // Answers held back by --answer-delay: when each is due (monotonic milliseconds) and its bytes.
  std::deque<std::pair<int64_t, QByteArray>> later;
  // Stop bits last read from the master. sendPaced uses them for the byte time, and until the
  // first read they are taken as 1.
  int stopBits = 1;
  // Writes the bytes back at the line's rate (--baud), or at once.
  const auto sendPaced = [&](const QByteArray& bytes) {
    // Microseconds per byte; zero when no --baud was given.
    const long delay = RadioSim::ByteDelayMicros(baud, stopBits);
    if (delay <= 0) {
      WriteAll(master, bytes.constData(), static_cast<std::size_t>(bytes.size()));
      return;
    }
    // Paced against a schedule rather than by sleeping a byte time each, so the oversleep of
    // every wake-up does not add up: the bytes leave at the line's rate.
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    for (char c : bytes) {
      // The delay is in microseconds, so it is added as nanoseconds and any carry moves into the
      // seconds.
      next.tv_nsec += delay * 1000L;
      while (next.tv_nsec >= 1000000000L) {
        next.tv_nsec -= 1000000000L;
        ++next.tv_sec;
      }
      // Sleeps until an absolute deadline, so a sleep cut short by a signal resumes toward the
      // same moment.
      while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr) == EINTR) {
      }
      // Stops at the first failed write; the remaining bytes are not sent.
      if (!WriteAll(master, &c, 1)) break;
    }
  };
  while (!g_stop) {
    // Checked at the top of a pass, so the pass that took the N-th block request still sends what
    // it produced directly. Anything still held in later is never sent after the hang-up.
    if (!hungUp && hangUpAfter >= 0 && sim.BlockRequestCount() >= hangUpAfter) hangUp();
    if (hungUp) {
      // Once hung up, the program only waits in 50 ms naps for SIGINT or SIGTERM.
      usleep(50000);
      continue;
    }
    // Answers whose time has come go first, in the order they were given.
    const auto sendDue = [&] {
      while (!later.empty() && later.front().first <= NowMs()) {
        sendPaced(later.front().second);
        later.pop_front();
      }
    };
    sendDue();
    // Waits for input no longer than until the front held answer is due, and at most 200 ms. Due
    // in 350 ms waits 200, due in 30 ms waits 30, and an overdue answer polls without waiting.
    const int wait = later.empty() ? 200 : static_cast<int>(std::clamp<int64_t>(later.front().first - NowMs(), 0, 200));
    pollfd pfd{master, POLLIN, 0};
    const int ready = poll(&pfd, 1, wait);
    // A timeout or an event without data goes back round, so due answers are sent and g_stop is
    // checked.
    if (ready <= 0 || !(pfd.revents & POLLIN)) continue;
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) {
      // A real read error naps 50 ms so a master that keeps failing does not spin the loop.
      if (n < 0 && errno != EINTR && errno != EAGAIN) usleep(50000);
      continue;
    }
    // Nothing the line holds that is due by now is overtaken by what these bytes bring back.
    sendDue();
    // Read anew for each chunk, so a client that changes its settings mid-session is seen at once.
    // An unreadable terminal counts as a mismatch, and the simulator then understands nothing.
    const std::optional<LineSettings> line = ReadLineSettings(master);
    sim.LineSettingsMatch = line && LineMatches(expected, *line);
    // out holds the echo and the answers in line order; TakeAnswers gives where each answer lies
    // in it, and TakeStall where the stall begins.
    QByteArray out = sim.Receive(QByteArray(buffer, static_cast<qsizetype>(n)));
    // Checked right after Receive, so all of this chunk's output, echo included, is discarded.
    if (hangUpAt > 0 && sim.BlockRequestCount() >= hangUpAt) {
      hangUp();
      continue;
    }
    // Taken after Receive and used to pace this chunk's output.
    stopBits = line ? line->StopBits : 1;
    qsizetype stall = sim.TakeStall();
    const QList<std::pair<qsizetype, qsizetype>> answers = sim.TakeAnswers();
    // With lagFrom 3 and lagCount 2, the line lags while 3 or 4 block requests have been taken;
    // with lagFrom 0 and lagCount 0, it lags throughout.
    const bool lagging = lagFrom >= 0 && sim.BlockRequestCount() >= lagFrom &&
                         (lagCount == 0 || sim.BlockRequestCount() < lagFrom + lagCount);
    // After the lag ends but while bytes it held are not all due, new bytes still go through the
    // queue, so they cannot overtake the held ones.
    if (lagging || lineHeldUntil >= NowMs()) {
      // The line back lags: the echo and each answer come that much later than they would, in the
      // order they went onto the line; once it no longer lags, behind what it still holds.
      const int64_t now = NowMs();
      const int64_t lag = lagging ? lagMs : 0;
      // When lagging, each piece is due at its time plus the lag; otherwise it is due no earlier
      // than lineHeldUntil, behind what is held. upper_bound inserts after entries with an equal
      // due time, keeping production order. With MS 500, an answer delay of 200 and now 1000, the
      // echo is due at 1500 and the answer at 1700.
      const auto queue = [&](int64_t due, const QByteArray& bytes) {
        if (bytes.isEmpty()) return;
        due = std::max(due + lag, lagging ? 0 : lineHeldUntil);
        lineHeldUntil = std::max(lineHeldUntil, due);
        const auto behind = std::upper_bound(later.begin(), later.end(), due,
                                             [](int64_t t, const std::pair<int64_t, QByteArray>& held) { return t < held.first; });
        later.insert(behind, {due, bytes});
      };
      // Echo bytes between answers are due now, each answer after the answer delay, and the echo
      // after the last answer last.
      qsizetype at = 0;
      for (const auto& [start, length] : answers) {
        queue(now, out.mid(at, start - at));
        queue(now + sim.Faults.AnswerDelayMs, out.mid(start, length));
        at = start + length;
      }
      queue(now, out.mid(at));
      // Everything is queued, so nothing goes out directly this pass; clearing the stall skips the
      // StallMs pause while the line lags.
      out.clear();
      stall = -1;
    } else if (sim.Faults.AnswerDelayMs > 0) {
      // The echo goes now; each answer waits its time. A stall of the line back counts within
      // the echo.
      if (stall >= 0) {
        // The stall offset counted answer bytes that are now taken out of out, so those lying
        // before it are subtracted. With the stall at 10 and an answer at 4 of length 3, the stall
        // moves to 7. An answer at 8 of length 5 straddles it and moves it to 8.
        qsizetype before = 0;
        for (const auto& [start, length] : answers) {
          if (start < stall) before += std::min(length, stall - start);
        }
        stall -= before;
      }
      QByteArray echo;
      qsizetype at = 0;
      // Past the late block requests (--late-blocks) a block request is answered at once, yet
      // never ahead of an answer still held: the radio answers in the order it was asked.
      const QList<QByteArray>& requests = sim.Requests();
      // Only the last request of this chunk decides. With --late-blocks 2, the third and later
      // block requests are prompt, and other requests keep the delay.
      const bool prompt = lateBlocks >= 0 && sim.BlockRequestCount() > lateBlocks && !requests.isEmpty() &&
                          (requests.back().at(0) == 'R' || requests.back().at(0) == 'W');
      // A prompt answer is due now if nothing is held, otherwise at the last held answer's due
      // time, so it queues right behind that answer and leaves in the same pass.
      const int64_t due = !prompt ? NowMs() + sim.Faults.AnswerDelayMs : later.empty() ? NowMs() : later.back().first;
      for (const auto& [start, length] : answers) {
        echo.append(out.mid(at, start - at));
        later.emplace_back(due, out.mid(start, length));
        at = start + length;
      }
      // out keeps only the echo, which is sent below at once.
      echo.append(out.mid(at));
      out = echo;
    }
    // The bytes before a stall of the line back, the pause, then the rest.
    sendPaced(stall >= 0 ? out.left(stall) : out);
    if (stall >= 0) {
      // 1500 ms becomes 1 s and 500000000 ns. nanosleep writes back the time left, so a signal
      // resumes the pause rather than restarting it.
      timespec pause{sim.Faults.StallMs / 1000, (sim.Faults.StallMs % 1000) * 1000000L};
      while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
      }
      sendPaced(out.mid(stall));
    }
    // A failed save is only reported, and the loop goes on.
    if (!savePath.isEmpty() && sim.EndCount() != savedEnds) {
      savedEnds = sim.EndCount();
      if (!sim.SaveMemory(savePath, &error)) std::fprintf(stderr, "radiosim: cannot save: %s\n", qPrintable(error));
    }
  }

  // A failed final save makes the exit status 1.
  if (!savePath.isEmpty() && !sim.SaveMemory(savePath, &error)) {
    std::fprintf(stderr, "radiosim: cannot save %s: %s\n", qPrintable(savePath), qPrintable(error));
    return 1;
  }
  // Closed here only if hangUp has not already closed them.
  if (!hungUp) {
    close(slave);
    close(master);
  }
  return 0;
}
