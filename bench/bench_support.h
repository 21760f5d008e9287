#pragma once
// What several benchmarks set up alike: a notifier that answers every box with OK, a full
// normal channel table, and the event loop of a transfer.

#include "app/app_context.h"
#include "app/config_data.h"
#include "app/notifier.h"

#include <QEventLoop>
#include <QLatin1Char>
#include <QString>
#include <QTimer>

class SilentNotifier : public Notifier {
 public:
  Answer Show(const QString&, const QString&, Icon, Buttons) override { return Answer::Ok; }
};

// All 758 normal channels in use, numbered in order, each on its own frequency with an offset.
inline void FillNormalChannels(ConfigData& c) {
  c.RadioData.NormalCHCount = MaxNormalChannels;
  for (int i = 0; i < MaxNormalChannels; ++i) {
    FreData& ch = c.NormalChannels[static_cast<std::size_t>(i)];
    ch.CHNo = static_cast<int16_t>(i + 1);
    ch.CHUsed = 1;
    ch.RxFre.SetAscii(QStringLiteral("04%1").arg(3500 + i, 4, 10, QLatin1Char(u'0')) + QStringLiteral("250"));
    ch.OffsetFre.SetAscii("000500000");
    ch.CHName.SetBytes("CH");
  }
}

// Runs the event loop until the transfer has ended.
inline void RunToEnd(const AppContext& ctx) {
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (ctx.Link.CommOperation == CommOpNone) loop.quit();
  });
  check.start(20);
  loop.exec();
}
