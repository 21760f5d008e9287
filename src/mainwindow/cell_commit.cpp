/*
 * Maps channel grid columns to their in-place editors, chooses the item a list editor or tone
 * stage opens on, and writes committed texts and list choices through the channel operations. Each
 * commit returns whether anything changed, so the caller knows whether to redraw. The
 * receive-frequency commit and the clipboard keys end by repairing channel references with
 * CheckChannelRefs.
 */
#include "mainwindow/cell_commit.h"

#include "app/channel_lists.h"
#include "app/channel_refs.h"
#include "app/shown_value.h"
#include "app/vb_number.h"

#include <QLatin1String>

namespace {

// The combined DCS value spans two runs of DcsCodeCount codes; ToneStagePreset caps the list size
// at this value.
constexpr int CombinedDcsCount = 2 * DcsCodeCount;

int InListOrZero(int value, int count) { return static_cast<int>(ShownItem(value, count)); }

}  // namespace

// Any column not listed here gets None, and the grid opens no editor on it.
CellEditor EditorOfColumn(int column) {
  switch (column) {
    case ReceiveColumn: return CellEditor::RxText;
    case TransmitColumn: return CellEditor::TxText;
    case NameColumn: return CellEditor::NameText;
    case StepColumn: return CellEditor::StepList;
    case BandwidthColumn: return CellEditor::BandwidthList;
    case PowerColumn: return CellEditor::PowerList;
    case DecodeToneColumn: return CellEditor::DecodeTypeList;
    case EncodeToneColumn: return CellEditor::EncodeTypeList;
    case SignallingColumn: return CellEditor::SignallingList;
    default: return CellEditor::None;
  }
}

bool IsTextEditor(CellEditor editor) {
  return editor == CellEditor::RxText || editor == CellEditor::TxText || editor == CellEditor::NameText;
}

int ListPresetIndex(const FreData& ch, CellEditor editor, int count) {
  switch (editor) {
    case CellEditor::StepList: return InListOrZero(ch.FreStep, count);
    case CellEditor::BandwidthList: return InListOrZero(ch.WideNarrow, count);
    case CellEditor::PowerList: return InListOrZero(ch.Power, count);
    case CellEditor::DecodeTypeList: return InListOrZero(ch.De_CTC_Type, count);
    case CellEditor::EncodeTypeList: return InListOrZero(ch.En_CTC_Type, count);
    case CellEditor::SignallingList: return InListOrZero(ch.OptSig, count);
    default: return 0;
  }
}

// The same numbering as the tone cells: type 1 opens the CTCSS list, 2 the DCS list, and 0 or any
// other value has no second stage.
ToneStage ToneStageOfType(int typeIndex) {
  switch (typeIndex) {
    case 1: return ToneStage::Ctcss;
    case 2: return ToneStage::Dcs;
    default: return ToneStage::None;
  }
}

// Reads the tone field for the direction and stage. For DCS, a list longer than CombinedDcsCount
// is cut to it, so a stored value at or past 2*DcsCodeCount opens on item 0.
int ToneStagePreset(const ConfigData& cfg, int number, bool decode, ToneStage stage, int count) {
  QLatin1String field;
  if (stage == ToneStage::Ctcss) {
    field = decode ? QLatin1String("De_CTCSS") : QLatin1String("En_CTCSS");
  } else if (stage == ToneStage::Dcs) {
    field = decode ? QLatin1String("De_CDCSS") : QLatin1String("En_CDCSS");
    count = std::min(count, CombinedDcsCount);
  } else {
    return 0;
  }
  return InListOrZero(GetChannelTone(cfg, number, field), count);
}

RxCommit CommitRxText(ConfigData& cfg, const ChannelOpsEnv& env, int number, const QString& text) {
  RxCommit result = RxCommit::Unchanged;
  const RxTextMeaning meaning = ReadRxText(text);
  // Clearing the cell of an unused channel removes nothing and leaves the result Unchanged.
  if (meaning == RxTextMeaning::Remove) {
    if (IsChannelUsed(cfg, number)) {
      DeleteChannel(cfg, number, cfg.ChannelTableType);
      result = RxCommit::Removed;
    }
  } else if (meaning == RxTextMeaning::NotANumber) {
    // A typo ("145..5") must not cost the channel: only a cleared cell removes it.
  } else if (IsChannelUsed(cfg, number)) {
    // A channel already in use goes through the generic field setter for the receive column.
    if (SetChannelField(cfg, env, number, text, ReceiveColumn)) result = RxCommit::Changed;
  } else if (SetChannelRxFre(cfg, env, number, text)) {
    result = RxCommit::Created;
  }
  // Runs on every path, because a deletion may leave other settings pointing at the removed
  // channel.
  CheckChannelRefs(cfg, env.Rules);
  return result;
}

bool CommitTxText(ConfigData& cfg, const ChannelOpsEnv& env, int number, const QString& text) {
  return SetChannelField(cfg, env, number, text, TransmitColumn);
}

bool CommitNameText(ConfigData& cfg, const ChannelOpsEnv& env, int number, const QString& text) {
  return SetChannelField(cfg, env, number, text, NameColumn);
}

bool CommitListChoice(ConfigData& cfg, const ChannelOpsEnv& env, int number, int column, int index, int subField) {
  // A negative index means no item is chosen and writes nothing.
  if (index < 0) return false;
  const bool tone = column == DecodeToneColumn || column == EncodeToneColumn;
  // The index is passed as text, the form SetChannelField takes. Only the tone columns pass
  // subField on; every other column gets 0.
  return SetChannelField(cfg, env, number, QString::number(index), column, tone ? subField : 0);
}

bool GridClipboardKey(ConfigData& cfg, const BandRules& rules, ClipboardKey key, int row) {
  // The clipboard operations know only the normal table: with the limit table or a band-memory
  // set on show they would act on the normal channel that happens to bear the row's number.
  if (cfg.ChannelTableType != NormalTable) return false;
  bool redraw = false;
  switch (key) {
    case ClipboardKey::Copy:
      // A nonzero flag marks the clipboard as filled. Paste refuses to act while the flag is 0.
      cfg.GridClipboardFlags[0] = -1;
      CopyChannel(cfg, 0, row);
      break;
    case ClipboardKey::Cut:
      cfg.GridClipboardFlags[0] = -1;
      CutChannel(cfg, 0, row);
      // Cut empties the row, so the row must be redrawn; Copy leaves the row unchanged.
      redraw = true;
      break;
    case ClipboardKey::Paste:
      // Nothing has been copied or cut yet, so this returns before the reference check.
      if (cfg.GridClipboardFlags[0] == 0) return false;
      PasteChannel(cfg, 0, row);
      redraw = true;
      break;
  }
  CheckChannelRefs(cfg, rules);
  return redraw;
}
