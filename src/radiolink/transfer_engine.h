#pragma once
// The transfer engine: carries one transfer with the radio (a read of the whole memory, a write
// of it, or a read of the embedded information) from the mode entry to the end command. It is
// driven by two events only: the port's receive handler, which hands what came to the line's
// count (write_answers.h) and acts on each answer it counts to the request waited for, moving the
// state machine one step, and the reply timer, which resends an unanswered request (three
// attempts in all) and then asks the user, fails the transfer or searches the port settings.
// EndComm ends every transfer; the words of a write's failure are write_failure_text's.
//
// Everything runs on one thread and nothing blocks: a read or write runs inside the progress
// window's modal loop, and the engine only reacts to events.

#include "app/config_data.h"
#include "radiolink/comm_image.h"
#include "app/link_state.h"
#include "app/notifier.h"
#include "radiolink/skip_list.h"
#include "radiolink/test_blocks.h"
#include "radiolink/write_answers.h"
#include "radiolink/write_check.h"
#include "radiolink/write_failure_text.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

struct AppContext;
struct BlockAnswer;
class BandRules;
class LangTexts;
class LegacyCodec;
class MainRedraw;
class PortList;
class ReplyTimer;
class SerialLink;
class TransferPrompts;
class TransferView;

struct TransferServices {
  SerialLink& Port;
  ReplyTimer& Timer;
  const PortList& Ports;
  const LegacyCodec& Codec;
};

inline constexpr int TransferAttempts = 3;

// Everything one transfer keeps from its open to its end besides its cursor (the link's
// TransferCursor: the frame sent last, the block, the operation, the step). OpenCommPort
// replaces both whole, in one step (StartTransfer), so nothing of a transfer that ended (a block
// still to be written again, a step's attempts, a search's trial, a step or a frame) reaches
// the next one.
struct TransferState {
  long CommStartAddr = 0;
  long CommEndAddr = 0;
  int ModeEntryTries = TransferAttempts;
  int IdentTries = TransferAttempts;
  int PasswordTries = TransferAttempts;
  // The end command that restarts the link (after Retry): a radio still waiting for the rest of a
  // frame takes the first copy's bytes for it, so it is sent again before the question.
  int RestartTries = TransferAttempts;
  std::vector<int> BlockRetries;
  // "Send again" answers to the block being written; bounded like the attempts.
  int ResendCount = 0;
  // The block write sent and not yet confirmed (-1: none): a write that fails names it.
  long UnconfirmedBlock = -1;
  // Addresses the write sends at which the radio may have stored a block write other than the one
  // sent (its echo said so): each is written again from the image, in this order, before the block
  // at CommAddr is sent again and the write goes on.
  std::vector<long> MisplacedBlocks;
  // Addresses inside the factory test data at which the radio may have stored a test-data write
  // (its echo said so): the test data are not written again in this transfer, so the end names
  // each as a place whose calibration bytes may have changed.
  std::vector<long> MisplacedTestData;
  // Every copy of a request sent on the port opened last, and what came back for it, counted
  // (write_answers.h): nothing that came is thrown away unread.
  LineCount Line;
  // The request the transfer waits for; a request sent again keeps its number.
  long Request = 0;
  int16_t RequestStep = 0;
  // The request waits to go out until every copy of the last one is settled (empty: none waits):
  // one request on the line at a time.
  QByteArray HeldFrame;
  long HeldAnswerLen = 0;
  // The write met something other than exact echoes and counted answers: it reads back what it
  // sent before it says "written".
  bool WriteInDoubt = false;
  // A copy of the request waited for came back as another block write than sent.
  bool Unmatched = false;
  // A block write was sent on this transfer.
  bool BlockWritten = false;
  // The read-back of a write in doubt, with the addresses echoes named that the write does not
  // send: nothing is said of one until the read-back has read what the radio holds there.
  WriteCheck Check;
  // What is known of each factory test data block (by its address / 16) in this write.
  std::array<TestBlockFate, TestBlockCount> TestData{};
  // The first answer since the last one taken that came but could not be read (Idle: none):
  // the step that waited for it and the port it came on.
  int16_t UnreadableStep = 0;
  QString UnreadablePort;
  bool CommCancel = false;

  // Factory test data.
  bool FactoryEntrySent = false;
  bool TestWriteDone = false;
  long TestAddress = 32;
  // The write was opened with the factory entry: its end says what became of the test data.
  bool TestDataWrite = false;
  // The test data a read brings in; they replace FactoryTestData only when the read succeeds.
  FactoryTestBytes ReadTestBuffer{};

  // Port-settings search.
  int16_t SavedOperation = 0;
  QString SavedCaption;
  QStringList SearchPorts;
  int SearchPortIndex = 0;
  QString TrialPort;
  int16_t TrialHandshaking = 0;
  int16_t TrialStopBit = 1;
  bool HasRemembered = false;
  QString RememberedPort;
  int16_t RememberedHandshaking = 0;
  int16_t RememberedStopBit = 1;
};

class TransferEngine {
 public:
  static constexpr int ReplyTimeoutMs = 300;
  static constexpr int Attempts = TransferAttempts;
  // The search walks the whole system list, as far as the 256 ports a list can hold.
  static constexpr int MaxSearchPorts = 256;
  static constexpr long LastBlockAddress = 32752;

  TransferEngine(AppContext& ctx, TransferServices services);
  TransferEngine(const TransferEngine&) = delete;
  TransferEngine& operator=(const TransferEngine&) = delete;
  ~TransferEngine();

  void SetProgressView(TransferView* view) { view_ = view; }
  void SetPrompts(TransferPrompts* prompts) { prompts_ = prompts; }
  void SetRedraw(MainRedraw* redraw) { redraw_ = redraw; }
  const LegacyCodec& Codec() const { return svc_.Codec; }
  SerialLink& Port() { return svc_.Port; }

  // The radio memory image of the transfer.
  CommImage CommData;
  // The blocks a read or write leaves out, and the progress count.
  SkipList Skips;

  // Prepares addresses, counters and state for Link.CommOperation and (re)opens the port with
  // the stored settings. False (after text 2002) when the port cannot be opened.
  bool OpenCommPort();
  // What the progress window's load does: the factory entry for a write in test mode,
  // otherwise the mode entry.
  void StartFromProgressLoad();
  // The normal mode entry "PROGRAM".
  void SendProgramCmd();
  // The factory entry of a write in test mode.
  void EnterTestMode();
  // Cancel of the progress window: the transfer ends at its next answer or time-out.
  void Cancel() { now_.CommCancel = true; }
  // A transfer is in progress.
  bool IsBusy() const;

  // The two events.
  void OnReceive();
  void OnReplyTimeout();

  // One step of the machine after an accepted answer; a state above 0 replaces CommStep.
  void CommNextStep(int state);
  // Ends the transfer and reports the outcome; a failure's reason, when given, goes on the lines
  // under its text.
  void EndComm(bool success, const QString& reason = QString());

 private:
  friend class TransferEngineTestAccess;

  LinkState& Link();
  // The common send step: a new request waits until the last one's copies are settled; then the
  // copy is noted in the line's count, the timer armed, the receive threshold set and the frame
  // written; the port is never emptied (only a trial of the port search starts a line of its
  // own). False when the write failed.
  bool SendFrame(const QByteArray& frame, long answerLen);
  // Puts a copy of the request on the line.
  bool Put(const QByteArray& frame, long answerLen);
  // Sends the request that waits once the last one's copies are settled (true: one waited).
  bool SendHeld();
  // The timer for the request that waits: when the last copy still open is settled.
  void ArmForHeld();
  // A request other than a mode entry could not be written: the transfer fails.
  void Send(const QByteArray& frame, long answerLen);
  void PortFailed();
  // The port went away under the transfer.
  void OnPortLost();
  // Every reply and timeout first stops the timer; a cancel asked for meanwhile ends the
  // transfer as failed there (true: nothing else is to be done).
  bool StopTimerAndEndIfCancelled();
  bool OpenStoredPort();
  // The new transfer's cursor and state replace those of the last one.
  void StartTransfer(TransferCursor cursor, TransferState state);
  void ResetRetryCounters();
  void SendEntry(bool factory);

  void SendIdentRequest();
  void SendPasswordRead();
  void SendReadRequest();
  void SendWriteFrame();
  void SendEndCmd();
  void ReadNextBlock();
  void ResendReadRequest();
  void WriteNextBlock();
  void ResendWriteBlock();
  // A block request that went unanswered, or whose write the radio took otherwise: sent again
  // while it has attempts left, then the retry question (the embedded information fails).
  // question: the retry question asked when the attempts have run out (empty: "the radio does
  // not answer").
  void RetryBlock(const QString& question = QString());
  // Counts what came to the copies sent (write_answers.h) and acts on it, in order. allCame:
  // nothing more is waited for. True when the transfer moved on (another request, or its end).
  bool Digest(const QByteArray& bytes, bool allCame = false);
  void OnLineEvent(const LineEvent& event);
  // The answer to a copy of the request waited for, its echo exact.
  void OnAnswer(const SentCopy& copy, const QByteArray& answer);
  // Something other than an exact echo and a counted answer came during a write.
  void Doubt();
  // The request waited for has no attempt left (its next time-out asks, fails or ends).
  bool LastAttempt() const;
  // The echo of the block write `frame` named `address`: the radio may have stored it there;
  // current: the copy was one of the block waited for (which then costs that block an attempt).
  void OnMisplacedWrite(const QByteArray& frame, const QByteArray& echo, long address, bool current);
  // The block writes are sent: once every copy is counted (or overdue), the write reads back
  // what it sent when it is in doubt, then ends.
  void SettleWrite();
  // The read-back of a write in doubt (check_steps.cpp).
  void StartCheck();
  void SendCheckRead();
  void OnCheckBlock(const BlockAnswer& block);
  // The read-back compares the block at `address` with the factory test data a factory write sent.
  bool CheckedTestData(long address, long length) const;
  void OnCheckTimeout();
  // Sends the read-back's request again: the block written again, or its read.
  void ResendCheck();
  void NextCheck();
  // The write sends every block of address .. address + length - 1.
  bool WriteSends(long address, long length) const;
  // The lines of a failed write that name where it stopped (stopLine of the block sent and not
  // confirmed, or where the read-back was) and the test data places; taken, so they are said once.
  QString TakeStoppedWriteLines(QString (*stopLine)(const LangTexts&, const BandRules&, long));
  // The lines naming each place among the test data a test-data write may have been stored at;
  // taken.
  QString TakeMisplacedTestDataLines();
  // An answer no validator took: remembered when it is the first since the last one taken.
  void NoteUnreadable();
  void FinishComm();
  void RestartComm();
  void StepProgress();
  void AskRetry(bool blockState, const QString& question = QString());
  // The retry question after the block's answers did not match what was sent (empty: none did
  // so).
  QString UnmatchedQuestion() const;
  // Asks the retry question (empty: "the radio does not answer"): true for Retry.
  bool AskRetryQuestion(const QString& question);
  // Shows a box of the transfer; while it is open, nothing that comes is taken.
  Notifier::Answer Ask(const QString& text, Notifier::Buttons buttons);
  void OnResendRequest();
  // A well-formed block answer behind the echo: the password, a test data block or the image
  // block just requested; any other is ignored.
  void OnBlockAnswer(const BlockAnswer& block);
  void OnPasswordReply(const BlockAnswer& block);
  long OperationBlockLen() const;
  void ShowPortError();
  void ReportSuccess();
  // The line of a write in test mode whose test data were not all confirmed: which were written,
  // which not, and which may have been.
  QString TestDataLeftOutLine() const;
  int64_t Now() const;

  // Factory test data (test_data_transfer.cpp).
  void StartReadTestData();
  void ReadNextTestBlock();
  // The answer to the test data block just requested.
  bool IsTestDataBlock(const BlockAnswer& block) const;
  void StoreTestBlock(const BlockAnswer& block);
  void KeepRadioTestBytes(const BlockAnswer& block);
  void StartWriteTestData();
  void WriteNextTestBlock();
  // A test-data write that went unanswered or was taken elsewhere: the retry question (empty:
  // "the radio does not answer"), then the link restarted without the test data.
  void RetryTestWrite(const QString& question = QString());

  // Port-settings search (port_search.cpp).
  enum class SearchAnswer { ModeAck, Ident };
  void StartCommSearch();
  void NextSearchSetting(bool advance);
  bool OpenSearchPort(const QString& port, int handshaking, int stopBits);
  void StartSearchTry();
  void SendSearchProgramCmd();
  void SearchStep(SearchAnswer answer);
  bool IsSearchModelOK();
  void EndCommSearch();
  void SaveComSettings();
  void OnSearchTimeout();

  AppContext& ctx_;
  TransferServices svc_;
  // The transfer under way (or the last one).
  TransferState now_;
  // The transfer is ending (its port error or its outcome is shown): port events are ignored.
  bool ending_ = false;
  // A question or box of the transfer is open: what comes waits in the port, no step moves.
  bool asking_ = false;
  TransferView* view_ = nullptr;
  TransferPrompts* prompts_ = nullptr;
  MainRedraw* redraw_ = nullptr;
};
