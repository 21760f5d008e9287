/*
 * Runs one link test over a port and a timer it does not own. InitComm2 opens the port, and
 * WriteLink2 sends the mode entry and starts the wait. Then either OnReceive sees the
 * acknowledgement, stops the timer and calls OnAcknowledged, or OnTimeout calls OnNoAnswer.
 * unreadable_ is cleared on each send and set by any other bytes, and WaitFailureText uses it to
 * choose the message. The constructor installs the handlers and the destructor removes them.
 */
#include "radiolink/link_probe.h"

#include "app/lang_texts.h"
#include "radiolink/frames.h"
#include "radiolink/port_failure.h"
#include "radiolink/reply_timer.h"

LinkProbe::LinkProbe(SerialLink& port, ReplyTimer& waitTimer) : port_(port), timer_(waitTimer) {
  port_.SetReceiveHandler([this] { OnReceive(); });
  timer_.SetTimeoutHandler([this] { OnTimeout(); });
}

LinkProbe::~LinkProbe() {
  Close();
  // The handlers capture this; clearing them keeps a later port or timer event from calling into a
  // destroyed probe.
  port_.SetReceiveHandler({});
  timer_.SetTimeoutHandler({});
}

bool LinkProbe::InitComm2(const SerialSettings& settings) {
  timer_.Stop();
  port_.Close();
  return port_.Open(settings);
}

void LinkProbe::WriteLink2() {
  unreadable_ = false;
  port_.ClearBuffers();
  // The threshold covers the echo of the frame plus the acknowledgement, so one receive event
  // carries both.
  port_.SetReceiveThreshold(static_cast<int>(ReceiveThreshold(ModeEntryFrame().size(), ProgramAckLen)));
  port_.Write(ModeEntryFrame());
  timer_.Start(WaitMs);
}

void LinkProbe::Close() {
  timer_.Stop();
  port_.Close();
}

bool LinkProbe::IsLink2(const QByteArray& buffer) {
  // A fresh LinkState records only the mode entry as sent, so the check does not depend on any
  // transfer state.
  LinkState link;
  NoteSentFrame(link, ModeEntryFrame());
  return IsProgramAck(buffer, link);
}

QString LinkProbe::OpenFailureText(const LangTexts& lang, const QString& portName, QSerialPort::SerialPortError error) {
  return PortFailureMessage(QStringLiteral("Cannot Open Communication Port."), lang, portName, error);
}

QString LinkProbe::NoAnswerText(const LangTexts& lang, const QString& portName) {
  return QStringLiteral("Communication Error!\n") + lang.GetLangText(PortFailureTexts::NoAnswer).arg(portName).arg(WaitMs);
}

QString LinkProbe::UnreadableText(const LangTexts& lang, const QString& portName) {
  using namespace PortFailureTexts;
  return QStringLiteral("Communication Error!\n") +
         lang.GetLangText(Unreadable).arg(portName, lang.GetLangText(ExpectedModeAck)) + QLatin1Char('\n') +
         lang.GetLangText(UnreadableWhatToCheck);
}

QString LinkProbe::WaitFailureText(const LangTexts& lang, const QString& portName) const {
  return unreadable_ ? UnreadableText(lang, portName) : NoAnswerText(lang, portName);
}

void LinkProbe::OnReceive() {
  const QByteArray buffer = port_.ReadAll();
  // An acknowledgement that comes after the wait ran out still proves the link: the radio is
  // there, only slow, and the user should not have to press OK again.
  // The receive threshold is the echo and the acknowledgement: fewer bytes never come here.
  if (!IsLink2(buffer)) {
    // The wait keeps running, so the timeout still ends the test, and its message then says
    // unreadable.
    unreadable_ = true;
    return;
  }
  // Stopped before the callback, so a timeout cannot also report no answer.
  timer_.Stop();
  if (OnAcknowledged) OnAcknowledged();
}

void LinkProbe::OnTimeout() {
  timer_.Stop();
  if (OnNoAnswer) OnNoAnswer();
}
