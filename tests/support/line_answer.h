#pragma once
// What the line's count makes of one request's exchange - its echo, then what came behind it - as
// the engine takes it: the answer, when the bytes are the request's exact echo and one whole answer
// of the form the request asks for, and nothing else.

#include "radiolink/frames.h"
#include "radiolink/write_answers.h"

#include <QByteArray>

#include <optional>
#include <vector>

inline std::optional<QByteArray> AnswerBehindEcho(const QByteArray& frame, AnswerForm form, const QByteArray& received) {
  LineCount line;
  line.NoteSent(frame, form, 1, 0);
  const std::vector<LineEvent> events = line.Take(received, 0);
  if (events.size() != 1 || events[0].What != LineEvent::Kind::Answer || events[0].Copy.EchoState != SentCopy::Echo::Exact) {
    return std::nullopt;
  }
  return events[0].Bytes;
}

// The block answer behind the echo of the request sent last (link.SentFrame), read as the engine
// reads it.
inline std::optional<BlockAnswer> BlockBehindEcho(const QByteArray& received, const LinkState& link) {
  const std::optional<QByteArray> answer = AnswerBehindEcho(link.SentFrame, AnswerForm::Block, received);
  if (!answer) return std::nullopt;
  return ReadBlockAnswer(*answer);
}
