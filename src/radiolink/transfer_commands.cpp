/*
 * Readies the engine for a read, a write or the embedded-information read. Each command refuses
 * while a transfer runs and sets CommOperation before OpenCommPort, since that call takes the
 * start and end addresses from it. When the port fails to open, the command sets the operation
 * back to CommOpNone. Read and write then refill the image and build the skip list; the
 * information read sends the mode entry itself.
 */
#include "radiolink/transfer_commands.h"

#include "app/app_context.h"
#include "app/saved_copy.h"
#include "app/main_file_commands.h"
#include "radiolink/comm_data.h"
#include "radiolink/factory_entry.h"
#include "radiolink/serial_link.h"
#include "radiolink/transfer_engine.h"

namespace {
constexpr int SaveQuestionMaxChars = 511;
}

void TransferCommands::StopBeforeTransfer() {
  engine_.Port().Close();
  ctx_.Link.CommOperation = CommOpNone;
}

bool TransferCommands::PrepareRead() {
  if (engine_.IsBusy()) return false;
  // A pending edit is committed first, so IsDataModified below sees it as a change.
  if (files_) files_->CommitOpenEdit();
  const QString question = ctx_.Lang.SectionText(QStringLiteral("MSG"), QStringLiteral("9001"), SaveQuestionMaxChars);
  if (IsDataModified(ctx_.Config)) {
    const Notifier::Answer answer =
        ctx_.Notify.Show(question, QString(), Notifier::Icon::Exclamation, Notifier::Buttons::YesNoCancel);
    // Going on after Cancel, or after a save that did not happen, would replace the unsaved
    // data with the radio's: the read stops instead and nothing is lost.
    if (answer == Notifier::Answer::Cancel) return false;
    // Yes without a file handler, or with a save that fails, stops the read like Cancel.
    if (answer == Notifier::Answer::Yes && (files_ == nullptr || !files_->SaveFromMenu())) return false;
  }
  ctx_.Link.CommOperation = CommOpRead;
  if (!engine_.OpenCommPort()) {
    ctx_.Link.CommOperation = CommOpNone;
    return false;
  }
  if (ctx_.Notify.Show(InLang(ctx_.Messages.ConfirmReadText, ctx_.Lang.LangIndex), QString(), Notifier::Icon::Question,
                       Notifier::Buttons::OkCancel) != Notifier::Answer::Ok) {
    // The port is open by now, so it is closed as well as the operation cleared.
    StopBeforeTransfer();
    return false;
  }
  InitCommData(engine_.CommData);
  // Only the fixed blocks are counted now; ReadNextBlock builds the full list from the image once
  // the read reaches the flag area's end.
  engine_.Skips.InitReadSkipList(false, engine_.CommData);
  return true;
}

bool TransferCommands::PrepareWrite() {
  if (engine_.IsBusy()) return false;
  if (files_) files_->CommitOpenEdit();
  if (ctx_.Config.TestModeEnabled != 0 && !IsFactoryEntryValid(ctx_.FactoryEntryText)) {
    ctx_.Notify.Show(ctx_.Lang.GetLangText(TestModeRefusedTextId), QString(), Notifier::Icon::Exclamation,
                     Notifier::Buttons::Ok);
    return false;
  }
  ctx_.Link.CommOperation = CommOpWrite;
  if (!engine_.OpenCommPort()) {
    ctx_.Link.CommOperation = CommOpNone;
    return false;
  }
  if (ctx_.Notify.Show(InLang(ctx_.Messages.ConfirmWriteText, ctx_.Lang.LangIndex), QString(),
                       Notifier::Icon::Question, Notifier::Buttons::OkCancel) != Notifier::Answer::Ok) {
    StopBeforeTransfer();
    return false;
  }
  InitCommData(engine_.CommData);
  const ImageCodingContext coding{ctx_.Bands, engine_.Codec(), ctx_.Notify, &ctx_.Lang};
  // A failed encoding is only acted on after the skip list is built; either way the port is closed
  // on failure.
  const bool encoded = SetAllCommData(engine_.CommData, ctx_.Config,
                                      AreaSwitches{ctx_.ScanFunEnabled != 0, ctx_.AlertFunEnabled != 0}, coding);
  engine_.Skips.InitWriteSkipList(ctx_.Config.RadioData, ctx_.Config.NormalChannels);
  if (!encoded) {
    // The encoder's own message was the report.
    StopBeforeTransfer();
    return false;
  }
  return true;
}

bool TransferCommands::ReadRMGDataFromRadio() {
  if (engine_.IsBusy()) return false;
  ctx_.Link.CommOperation = CommOpReadInfo;
  if (!engine_.OpenCommPort()) {
    ctx_.Link.CommOperation = CommOpNone;
    return false;
  }
  InitCommData(engine_.CommData);
  // No progress window starts this operation, so the mode entry goes out here rather than from
  // StartFromProgressLoad, which ignores CommOpReadInfo.
  engine_.SendProgramCmd();
  return true;
}
