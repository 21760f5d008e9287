/*
 * Builds the first-run "Initial Setup" window and its link test. OnOK stores the chosen port,
 * opens it through the LinkProbe and calls WriteLink2. The probe's callbacks then either clear
 * FirstRunFlag and accept the window after 100 ms, or report that no answer came and leave the
 * window open. The port box writes its choice straight to ctx_.ComPortNumber and is refreshed
 * every second. Finishing the window stops that refresh and closes the probe.
 */
#include "radiolink/ui/frmLink.h"

#include "app/app_context.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/window_flags.h"
#include "app/ui/window_size.h"
#include "radiolink/link_probe.h"
#include "radiolink/port_choice.h"
#include "radiolink/system_port_list.h"
#include "radiolink/qt_reply_timer.h"
#include "radiolink/qt_serial_link.h"
#include "radiolink/ui/port_combo.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString LinkText(const AppContext& ctx) {
  const auto msg = [&](const char* key) { return ctx.Lang.SectionText(QStringLiteral("MSG"), QLatin1String(key)); };
  const QString crlf = QStringLiteral("\r\n");
  // Text of key 9014, a blank line, then keys 9010 to 9013 one per line, all from the MSG section
  // and joined with CRLF.
  return msg("9014") + crlf + crlf + msg("9010") + crlf + msg("9011") + crlf + msg("9012") + crlf + msg("9013");
}
}  // namespace

frmLink::frmLink(AppContext& ctx, const PortList& ports, SerialLink& port, ReplyTimer& linkWaitTimer, QWidget* parent)
    : QDialog(parent, FixedToolWindowFlags),
      ctx_(ctx),
      ports_(ports),
      port_(port),
      probe_(std::make_unique<LinkProbe>(port, linkWaitTimer)),
      text1_(new QPlainTextEdit(this)),
      label1_(new QLabel(QStringLiteral("Com Port"), this)),
      combo1_(new QComboBox(this)),
      command1_(new QPushButton(QStringLiteral("&OK"), this)),
      command2_(new QPushButton(QStringLiteral("&Cancel"), this)) {
  setObjectName(QStringLiteral("frmLink"));
  setWindowTitle(QStringLiteral("Initial Setup"));
  text1_->setObjectName(QStringLiteral("Text1"));
  combo1_->setObjectName(QStringLiteral("Combo1"));
  command1_->setObjectName(QStringLiteral("Command1"));
  command2_->setObjectName(QStringLiteral("Command2"));
  SetupReadOnlyText(text1_);
  // Room for about 40 widths of 'M' by 8 lines of text.
  text1_->setMinimumSize(QFontMetrics(text1_->font()).horizontalAdvance(QLatin1Char('M')) * 40,
                         QFontMetrics(text1_->font()).lineSpacing() * 8);
  combo1_->setMinimumWidth(160);
  MakePortComboTypable(combo1_);
  label1_->setBuddy(combo1_);
  command1_->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text1_);
  auto* row = new QHBoxLayout;
  row->addWidget(label1_);
  row->addWidget(combo1_, 1);
  row->addWidget(command1_);
  row->addWidget(command2_);
  layout->addLayout(row);

  text1_->setPlainText(LinkText(ctx_));
  // Unlike the port dialog, this window stores each filled choice at once in ctx_.ComPortNumber,
  // so the stored port follows the box even when the window is cancelled.
  ctx_.ComPortNumber = FillPortCombo(combo1_, ports_, ctx_.ComPortNumber);

  probe_->OnAcknowledged = [this] {
    // The flag is cleared before the delayed accept, so ShowLinkTest sees success even if the
    // window ends some other way within the 100 ms.
    ctx_.FirstRunFlag = 0;
    endTimer_.start(100);
  };
  probe_->OnNoAnswer = [this] {
    // The window stays open after this report, so the user can choose another port and press OK
    // again.
    ctx_.Notify.Show(probe_->WaitFailureText(ctx_.Lang, ctx_.ComPortNumber), QString(), Notifier::Icon::None,
                     Notifier::Buttons::Ok);
  };
  endTimer_.setSingleShot(true);
  connect(&endTimer_, &QTimer::timeout, this, &QDialog::accept);
  connect(combo1_, &QComboBox::activated, this, [this] { ctx_.ComPortNumber = combo1_->currentText(); });
  connect(command1_, &QPushButton::clicked, this, &frmLink::OnOK);
  connect(command2_, &QPushButton::clicked, this, &QDialog::reject);
  connect(&reShowComPortTimer_, &QTimer::timeout, this, &frmLink::ReShowComPorts);
  // finished comes from accept, Cancel and the close button alike, so the probe is always closed
  // here.
  connect(this, &QDialog::finished, this, [this] {
    reShowComPortTimer_.stop();
    probe_->Close();
  });
  reShowComPortTimer_.start(1000);
  FixDialogSize(this);
}

frmLink::~frmLink() = default;

void frmLink::ReShowComPorts() { ctx_.ComPortNumber = FillPortCombo(combo1_, ports_, ctx_.ComPortNumber); }

void frmLink::OnOK() {
  // A rejected typed path stops here, before any port is opened.
  if (!StorePortOfText(ctx_, combo1_->currentText(), PortComboEntries(combo1_))) return;
  // Opens the port StorePortOfText has just stored, with the stored handshaking and stop bit.
  if (!probe_->InitComm2(SerialSettings{ctx_.ComPortNumber, ctx_.ComHandshaking, ctx_.ComStopBit})) {
    ctx_.Notify.Show(LinkProbe::OpenFailureText(ctx_.Lang, ctx_.ComPortNumber, port_.LastError()), QString(),
                     Notifier::Icon::Critical, Notifier::Buttons::Ok);
    return;
  }
  // The answer arrives later through OnAcknowledged or OnNoAnswer, not as a result here.
  probe_->WriteLink2();
}

bool FirstRunLinkWindow::ShowLinkTest(AppContext& ctx) {
  QtSerialLink port;
  QtReplyTimer wait;
  // The list is given a function that reads ctx.ComPortNumber, not a copy of the value.
  const SystemPortList ports([&ctx] { return ctx.ComPortNumber; });
  frmLink window(ctx, ports, port, wait);
  window.exec();
  // Success is read from the flag, not from exec's result, so an acknowledgement followed by
  // Cancel still counts.
  return ctx.FirstRunFlag == 0;
}
