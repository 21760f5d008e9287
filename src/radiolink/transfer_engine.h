#pragma once
// The transfer engine: carries one transfer with the radio (a read of the whole memory, a write
// of it, or a read of the embedded information) from the mode entry to the end command. It is
// driven by two events only: the port's receive handler, which offers each answer to the
// validators and moves the state machine one step, and the reply timer, which resends an
// unanswered request (three attempts in all) and then asks the user, fails the transfer or
// searches the port settings. EndComm ends every transfer.
//
// Everything runs on one thread and nothing blocks: a read or write runs inside the progress
// window's modal loop, and the engine only reacts to events.

#include "app/config_data.h"
#include "radiolink/comm_image.h"
#include "app/link_state.h"
#include "radiolink/skip_list.h"
#include "radiolink/write_answers.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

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

namespace WriteFailureTexts {
inline constexpr int16_t Block = 9450;          // %1 the address
inline constexpr int16_t ChannelBlock = 9451;   // %1 the address, %2 the channel
inline constexpr int16_t Channel = 9452;        // %1 its number
inline constexpr int16_t LimitChannel = 9453;   // %1 its label in the grid
inline constexpr int16_t BandMemoryChannel = 9454;  // %1 the band memory, %2 the channel's label in the grid
inline constexpr int16_t PortLostBlock = 9455;         // %1 the address
inline constexpr int16_t PortLostChannelBlock = 9456;  // %1 the address, %2 the channel
inline constexpr int16_t NamedBlock = 9476;        // %1 the address, %2 the channel
inline constexpr int16_t MisplacedAnswer = 9477;   // %1 the block sent, %2 the address answered
inline constexpr int16_t MisplacedPending = 9478;  // %1 the address answered
inline constexpr int16_t StoppedAt = 9479;         // %1 the block
inline constexpr int16_t MisplacedTestData = 9554;  // %1 the address answered, %2 the last byte's
inline constexpr int16_t MisplacedRetry = 9553;     // %1 the block sent, %2 the address answered
// Where a block name stands before the place word ("0x0100 处" in Chinese; the name alone in
// English): of a bare address, and of a name that ends with its channel.
inline constexpr int16_t AddressPlace = 9480;  // %1 the address
inline constexpr int16_t NamedPlace = 9481;    // %1 the address and channel
inline constexpr int16_t BrokenAnswer = 9482;       // %1 the block
inline constexpr int16_t BrokenAnswerNamed = 9483;  // %1 the block, %2 the address its head names, %3 its place
inline constexpr int16_t TestDataPartly = 9484;     // %1..%2 written, %3..%4 not
inline constexpr int16_t TestDataRetry = 9485;      // under the retry question of a test-data write
}  // namespace WriteFailureTexts

// The retry question after the radio answered a block write with another address.
QString MisplacedRetryQuestion(const LangTexts& lang, const BandRules& bands, long block, long address);

// The lines under a failed write's message name a block by its address ("0x2AF0") and, for a
// block of a channel, that channel as the grid labels it:
// the block the radio did not confirm;
QString UnconfirmedBlockLine(const LangTexts& lang, const BandRules& bands, long address);
// the block the write stopped at when the port was lost (it may or may not be on the radio);
QString PortLostBlockLine(const LangTexts& lang, const BandRules& bands, long address);
// the block the write stopped at after the radio answered another address;
QString StoppedBlockLine(const LangTexts& lang, const BandRules& bands, long address);
// the radio answered the block write sent at `block` with another address, one this write does
// not send: it may have stored the block there;
QString MisplacedBlockLine(const LangTexts& lang, const BandRules& bands, long block, long address);
// an address the radio answered a block with, still to be written again when the write ended.
QString MisplacedPendingLine(const LangTexts& lang, const BandRules& bands, long address);
// the radio's answer to the block write sent at `block` broke off before it was whole; its head
// named `address` when that is not -1;
QString BrokenAnswerLine(const LangTexts& lang, const BandRules& bands, long block, long address);
// an address inside the factory test data the radio answered a test-data write with: the
// calibration bytes from there on (a block's length) may have changed.
QString MisplacedTestDataLine(const LangTexts& lang, long address, long length);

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
  std::vector<int> BlockRetries;
  // "Send again" answers to the block being written; bounded like the attempts.
  int ResendCount = 0;
  // The block write sent and not yet confirmed (-1: none): a write that fails names it.
  long UnconfirmedBlock = -1;
  // Addresses the radio may have stored a block write at other than the one sent (its echo
  // said so): each is written again from the image, in this order, before the block at CommAddr
  // is sent again and the write goes on. A write that fails names those still listed.
  std::vector<long> MisplacedBlocks;
  // Addresses inside the factory test data at which the radio may have stored a test-data write
  // (its echo said so): the test data are not written again in this transfer, so the end names
  // each as a place whose calibration bytes may have changed.
  std::vector<long> MisplacedTestData;
  // What came back behind the block writes and is not yet taken (write_answers.h): read from the
  // port before every resend and never thrown away unread while a block write waits.
  QByteArray WriteReceived;
  // What this transfer sent and took, by which late echoes and answers are known.
  WriteAnswerHistory Sent;
  // The test-data blocks the radio confirmed (their addresses), for the end of a write whose
  // test data were left out after that.
  std::vector<long> TestDataWritten;
  // The first answer since the last one taken that came but could not be read (Idle: none):
  // the step that waited for it and the port it came on.
  int16_t UnreadableStep = 0;
  QString UnreadablePort;
  bool CommCancel = false;

  // Factory test data.
  bool FactoryEntrySent = false;
  bool TestWriteDone = false;
  long TestAddress = 32;
  // A write in test mode whose test data are not yet written: when it still is at a successful
  // end (the link was restarted without them), the end says so.
  bool TestDataPending = false;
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

  // The failure text of an operation (2006 read, 2007 write, 2008 embedded information).
  QString FailureText(int16_t operation) const;

 private:
  friend class TransferEngineTestAccess;

  LinkState& Link();
  // The common send step: echo length, timer, threshold, empty buffers, one write. False when
  // the write failed.
  bool SendFrame(const QByteArray& frame, long answerLen);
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
  // A block write is awaiting its acknowledgement (of the memory or of the test data).
  bool AwaitsBlockWrite() const;
  // Reads what came back for the block write sent last (write_answers.h) and acts on it: true
  // when it decided (written, send again, misplaced). allCame: the block's attempts are spent.
  bool TakeWriteAnswer(bool allCame, WriteAnswer* pending = nullptr);
  // The block's attempts are spent (the next time-out would ask or fail).
  bool LastAttempt() const;
  // The radio may have stored the block write sent at `sent` at `address`.
  void OnMisplacedWrite(long sent, long address);
  // The write sends every block of address .. address + length - 1.
  bool WriteSends(long address, long length) const;
  // The lines of a failed write that name where it stopped (stopLine of the block sent and not
  // confirmed) and every address still to be written again; taken, so they are said once.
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
  // Asks the retry question (empty: "the radio does not answer"): true for Retry.
  bool AskRetryQuestion(const QString& question);
  void OnResendRequest();
  // A well-formed block answer behind the echo: the password, a test data block or the image
  // block just requested; any other is ignored.
  void OnBlockAnswer(const BlockAnswer& block);
  void OnPasswordReply(const BlockAnswer& block);
  long OperationBlockLen() const;
  void ShowPortError();
  void ReportSuccess();
  // The line of a successful write in test mode whose test data were left out: which were
  // written and which not.
  QString TestDataLeftOutLine() const;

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
  TransferView* view_ = nullptr;
  TransferPrompts* prompts_ = nullptr;
  MainRedraw* redraw_ = nullptr;
};
