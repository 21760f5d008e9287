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
  now_.SavedOperation = link.CommOperation;
  link.CommOperation = CommOpSearch;
  now_.HasRemembered = false;
  if (view_) {
    now_.SavedCaption = view_->Caption();
    view_->SetCaption(InLang(SearchCaptionText, ctx_.Lang.LangIndex));
    view_->SetCancelVisible(true);
  }
  svc_.Port.Close();
  now_.SearchPorts = svc_.Ports.PortNames().mid(0, MaxSearchPorts);
  now_.SearchPorts.removeAll(QString());
  if (now_.SearchPorts.isEmpty()) {
    EndCommSearch();
    return;
  }
  now_.SearchPortIndex = 0;
  now_.TrialPort = now_.SearchPorts.front();
  now_.TrialHandshaking = 0;
  now_.TrialStopBit = 1;
  NextSearchSetting(false);
}

void TransferEngine::NextSearchSetting(bool advance) {
  if (advance) {
    if (++now_.TrialHandshaking >= HandshakingModes) {
      now_.TrialHandshaking = 0;
      if (++now_.TrialStopBit > 2) {
        now_.TrialStopBit = 1;
        ++now_.SearchPortIndex;
        if (now_.SearchPortIndex >= now_.SearchPorts.size()) {
          EndCommSearch();
          return;
        }
        now_.TrialPort = now_.SearchPorts.at(now_.SearchPortIndex);
      }
    }
  }
  if (now_.SearchPortIndex >= now_.SearchPorts.size()) {
    EndCommSearch();
    return;
  }
  bool ok = OpenSearchPort(now_.TrialPort, now_.TrialHandshaking, now_.TrialStopBit);
  // A port that cannot be opened is left at once, without its other settings.
  while (!ok && now_.SearchPortIndex + 1 < now_.SearchPorts.size()) {
    ++now_.SearchPortIndex;
    now_.TrialPort = now_.SearchPorts.at(now_.SearchPortIndex);
    now_.TrialHandshaking = 0;
    now_.TrialStopBit = 1;
    ok = OpenSearchPort(now_.TrialPort, now_.TrialHandshaking, now_.TrialStopBit);
  }
  if (ok) StartSearchTry();
  else EndCommSearch();
}

bool TransferEngine::OpenSearchPort(const QString& port, int handshaking, int stopBits) {
  return svc_.Port.Open(SerialSettings{port, handshaking, stopBits});
}

void TransferEngine::StartSearchTry() {
  now_.ModeEntryTries = Attempts;
  now_.IdentTries = Attempts;
  SendSearchProgramCmd();
}

void TransferEngine::SendSearchProgramCmd() {
  Link().CommStep = CommSteps::ModeEntry;
  // A write that opened the factory link searches with the factory entry, so the link found
  // is the one the test data need.
  const QByteArray frame = now_.FactoryEntrySent ? FactoryEntryBytes(ctx_.FactoryEntryText) : ModeEntryFrame();
  SendFrame(frame.isEmpty() ? ModeEntryFrame() : frame, ProgramAckLen);
}

void TransferEngine::OnSearchTimeout() {
  switch (Link().CommStep) {
    case CommSteps::ModeEntry:
      if (--now_.ModeEntryTries > 0) SendSearchProgramCmd();
      else NextSearchSetting(true);
      break;
    case CommSteps::Ident:
      if (--now_.IdentTries > 0) SendIdentRequest();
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
  if (!expected && !now_.CommCancel) return;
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
  link.CommOperation = now_.SavedOperation;
  link.CommStep = CommSteps::ModeEntry;
  ctx_.ComPortNumber = now_.TrialPort;
  ctx_.ComHandshaking = now_.TrialHandshaking;
  ctx_.ComStopBit = now_.TrialStopBit;
  SaveComSettings();
  if (view_) {
    view_->SetCaption(now_.SavedCaption);
    view_->SetCancelVisible(false);
  }
  CommNextStep(-1);
}

bool TransferEngine::IsSearchModelOK() {
  svc_.Timer.Stop();
  const LinkState& link = Link();
  if (TrimNullStr(link.RadioModelText) == TrimNullStr(link.ModelName)) return true;
  if (!now_.HasRemembered) {
    now_.HasRemembered = true;
    now_.RememberedPort = now_.TrialPort;
    now_.RememberedHandshaking = now_.TrialHandshaking;
    now_.RememberedStopBit = now_.TrialStopBit;
  }
  return false;
}

void TransferEngine::EndCommSearch() {
  LinkState& link = Link();
  link.CommOperation = now_.SavedOperation;
  if (view_) {
    view_->SetCaption(now_.SavedCaption);
    view_->SetCancelVisible(false);
  }
  if (now_.HasRemembered) {
    ctx_.ComPortNumber = now_.RememberedPort;
    ctx_.ComHandshaking = now_.RememberedHandshaking;
    ctx_.ComStopBit = now_.RememberedStopBit;
    link.CommStep = CommSteps::ModeEntry;
    SaveComSettings();
    if (OpenSearchPort(now_.RememberedPort, now_.RememberedHandshaking, now_.RememberedStopBit)) {
      SendProgramCmd();
      return;
    }
    // A radio of another model answered: no reason to say "no answer".
    EndComm(false);
    return;
  }
  // The stored port, tried first, and every setting of the listed ports went unanswered; where
  // bytes came that could not be read, the radio may well have answered, and that is said.
  if (now_.UnreadableStep == CommSteps::ModeEntry || now_.UnreadableStep == CommSteps::Ident) {
    const int16_t expected = now_.UnreadableStep == CommSteps::ModeEntry ? PortFailureTexts::ExpectedModeAck
                                                                   : PortFailureTexts::ExpectedIdent;
    EndComm(false, SearchUnreadableLines(ctx_.Lang, now_.UnreadablePort, expected, now_.SearchPorts));
    return;
  }
  EndComm(false, SearchNoAnswerLines(ctx_.Lang, ctx_.ComPortNumber, now_.SearchPorts));
}

void TransferEngine::SaveComSettings() {
  WriteSetupKey(ctx_, SetupKeys::ComPort, ctx_.ComPortNumber);
  WriteSetupKey(ctx_, SetupKeys::Handshaking, QString::number(ctx_.ComHandshaking));
  WriteSetupKey(ctx_, SetupKeys::StopBit, QString::number(ctx_.ComStopBit));
}
