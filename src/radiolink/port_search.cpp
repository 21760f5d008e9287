// The automatic port-settings search: when a read or write gets no acknowledgement or no
// identification, every listed port (at most 16) is tried with every handshaking mode and both
// stop-bit settings until a radio of the expected model identifies itself. That setting is
// stored in the setup file and the transfer goes on with the identification.

#include "app/app_context.h"
#include "app/freq_forms.h"
#include "app/setup_file.h"
#include "radiolink/factory_entry.h"
#include "radiolink/frames.h"
#include "radiolink/port_failure.h"
#include "app/port_list.h"
#include "radiolink/reply_timer.h"
#include "radiolink/serial_link.h"
#include "radiolink/transfer_engine.h"
#include "radiolink/transfer_view.h"

#include "app/builtin_texts.h"

namespace {
const TwoLang SearchCaptionText = {QStringLiteral("Search for communication setting,please wait for a few minutes..."),
                                   QStringLiteral("正在匹配串口配置，可能需要几分钟，请等待。。。")};
constexpr int HandshakingModes = 4;
}  // namespace

void TransferEngine::StartCommSearch() {
  LinkState& link = Link();
  SavedOperation = link.CommOperation;
  link.CommOperation = CommOpSearch;
  HasRemembered = false;
  if (view_) {
    SavedCaption = view_->Caption();
    view_->SetCaption(InLang(SearchCaptionText, ctx_.Lang.LangIndex));
    view_->SetCancelVisible(true);
  }
  svc_.Port.Close();
  SearchPorts = svc_.Ports.PortNames().mid(0, MaxSearchPorts);
  SearchPorts.removeAll(QString());
  if (SearchPorts.isEmpty()) {
    EndCommSearch();
    return;
  }
  SearchPortIndex = 0;
  TrialPort = SearchPorts.front();
  TrialHandshaking = 0;
  TrialStopBit = 1;
  NextSearchSetting(false);
}

void TransferEngine::NextSearchSetting(bool advance) {
  if (advance) {
    if (++TrialHandshaking >= HandshakingModes) {
      TrialHandshaking = 0;
      if (++TrialStopBit > 2) {
        TrialStopBit = 1;
        ++SearchPortIndex;
        if (SearchPortIndex >= SearchPorts.size()) {
          EndCommSearch();
          return;
        }
        TrialPort = SearchPorts.at(SearchPortIndex);
      }
    }
  }
  if (SearchPortIndex >= SearchPorts.size()) {
    EndCommSearch();
    return;
  }
  bool ok = OpenSearchPort(TrialPort, TrialHandshaking, TrialStopBit);
  // A port that cannot be opened is left at once, without its other settings.
  while (!ok && SearchPortIndex + 1 < SearchPorts.size()) {
    ++SearchPortIndex;
    TrialPort = SearchPorts.at(SearchPortIndex);
    TrialHandshaking = 0;
    TrialStopBit = 1;
    ok = OpenSearchPort(TrialPort, TrialHandshaking, TrialStopBit);
  }
  if (ok) StartSearchTry();
  else EndCommSearch();
}

bool TransferEngine::OpenSearchPort(const QString& port, int handshaking, int stopBits) {
  return svc_.Port.Open(SerialSettings{port, handshaking, stopBits});
}

void TransferEngine::StartSearchTry() {
  ModeEntryTries = Attempts;
  IdentTries = Attempts;
  SendSearchProgramCmd();
}

void TransferEngine::SendSearchProgramCmd() {
  Link().CommStep = CommSteps::ModeEntry;
  // A write that opened the factory link searches with the factory entry, so the link found
  // is the one the test data need.
  const QByteArray frame = FactoryEntrySent ? FactoryEntryBytes(ctx_.FactoryEntryText) : ModeEntryFrame();
  SendFrame(frame.isEmpty() ? ModeEntryFrame() : frame, ProgramAckLen);
}

void TransferEngine::OnSearchTimeout() {
  switch (Link().CommStep) {
    case CommSteps::ModeEntry:
      if (--ModeEntryTries > 0) SendSearchProgramCmd();
      else NextSearchSetting(true);
      break;
    case CommSteps::Ident:
      if (--IdentTries > 0) SendIdentRequest();
      else NextSearchSetting(true);
      break;
    default: break;
  }
}

void TransferEngine::SearchStep(SearchAnswer answer) {
  LinkState& link = Link();
  // Only the answer the trial waits for counts: a late acknowledgement while the
  // identification is awaited must not pass for an identification (its model text would be
  // an old one).
  const bool expected = (link.CommStep == CommSteps::ModeEntry && answer == SearchAnswer::ModeAck) ||
                        (link.CommStep == CommSteps::Ident && answer == SearchAnswer::Ident);
  if (!expected && !CommCancel) return;
  if (StopTimerAndEndIfCancelled()) return;
  if (link.CommStep == CommSteps::ModeEntry) {
    link.CommStep = CommSteps::Ident;
    SendIdentRequest();
    return;
  }
  if (!IsSearchModelOK()) {
    NextSearchSetting(true);
    return;
  }
  link.CommOperation = SavedOperation;
  link.CommStep = CommSteps::ModeEntry;
  ctx_.ComPortNumber = TrialPort;
  ctx_.ComHandshaking = TrialHandshaking;
  ctx_.ComStopBit = TrialStopBit;
  SaveComSettings();
  if (view_) {
    view_->SetCaption(SavedCaption);
    view_->SetCancelVisible(false);
  }
  CommNextStep(-1);
}

bool TransferEngine::IsSearchModelOK() {
  svc_.Timer.Stop();
  const LinkState& link = Link();
  if (TrimNullStr(link.RadioModelText) == TrimNullStr(link.ModelName)) return true;
  if (!HasRemembered) {
    HasRemembered = true;
    RememberedPort = TrialPort;
    RememberedHandshaking = TrialHandshaking;
    RememberedStopBit = TrialStopBit;
  }
  return false;
}

void TransferEngine::EndCommSearch() {
  LinkState& link = Link();
  link.CommOperation = SavedOperation;
  if (view_) {
    view_->SetCaption(SavedCaption);
    view_->SetCancelVisible(false);
  }
  if (HasRemembered) {
    ctx_.ComPortNumber = RememberedPort;
    ctx_.ComHandshaking = RememberedHandshaking;
    ctx_.ComStopBit = RememberedStopBit;
    link.CommStep = CommSteps::ModeEntry;
    SaveComSettings();
    if (OpenSearchPort(RememberedPort, RememberedHandshaking, RememberedStopBit)) {
      SendProgramCmd();
      return;
    }
    // A radio of another model answered: no reason to say "no answer".
    EndComm(false);
    return;
  }
  // The stored port, tried first, and every setting of the listed ports went unanswered; where
  // bytes came that could not be read, the radio may well have answered, and that is said.
  if (UnreadableStep == CommSteps::ModeEntry || UnreadableStep == CommSteps::Ident) {
    const int16_t expected = UnreadableStep == CommSteps::ModeEntry ? PortFailureTexts::ExpectedModeAck
                                                                   : PortFailureTexts::ExpectedIdent;
    EndComm(false, SearchUnreadableLines(ctx_.Lang, UnreadablePort, expected, SearchPorts));
    return;
  }
  EndComm(false, SearchNoAnswerLines(ctx_.Lang, ctx_.ComPortNumber, SearchPorts));
}

void TransferEngine::SaveComSettings() {
  WriteSetupKey(ctx_, SetupKeys::ComPort, ctx_.ComPortNumber);
  WriteSetupKey(ctx_, SetupKeys::Handshaking, QString::number(ctx_.ComHandshaking));
  WriteSetupKey(ctx_, SetupKeys::StopBit, QString::number(ctx_.ComStopBit));
}
