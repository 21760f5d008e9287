#pragma once
// What the channel grid's in-place editors store: which editor a column opens, which item a list
// editor starts on, what a committed text or a chosen item writes through the channel
// operations, and the grid's clipboard keys. The editors themselves only call these.

#include "app/channel_ops.h"
#include "app/config_data.h"

#include <QString>

class BandRules;

// The editor of a channel grid column.
enum class CellEditor {
  None,
  RxText,      // column 1
  TxText,      // column 2
  NameText,    // column 3
  StepList,    // column 4
  BandwidthList,
  PowerList,
  DecodeTypeList,  // column 8, first stage
  EncodeTypeList,  // column 9, first stage
  SignallingList,  // column 10
};
CellEditor EditorOfColumn(int column);

// Whether the editor is a text box.
bool IsTextEditor(CellEditor editor);

// The item a list editor opens on for a channel (item i means value i); 0 for a value without an
// item, as the cell shows it. count is the list's size.
int ListPresetIndex(const FreData& ch, CellEditor editor, int count);

// The second stage of a tone editor for a chosen type: the tone list, the DCS list, or none.
enum class ToneStage { None, Ctcss, Dcs };
ToneStage ToneStageOfType(int typeIndex);
// The item the second stage opens on: the tone index 0..51 or the combined DCS value 0..1023, 0
// when out of range.
int ToneStagePreset(const ConfigData& cfg, int number, bool decode, ToneStage stage, int count);

// Committing the receive-frequency editor: an empty text removes the channel (which changes
// nothing in a band-memory set), a number changes the channel or creates it, and a text that is
// not a number changes nothing.
// The references to normal channels are repaired afterwards.
enum class RxCommit { Removed, Changed, Created, Unchanged };
RxCommit CommitRxText(ConfigData& cfg, const ChannelOpsEnv& env, int number, const QString& text);

// The transmit frequency and the name editors.
bool CommitTxText(ConfigData& cfg, const ChannelOpsEnv& env, int number, const QString& text);
bool CommitNameText(ConfigData& cfg, const ChannelOpsEnv& env, int number, const QString& text);

// A list editor's chosen item: the column's value (step, bandwidth, power, signalling) or, in the
// tone columns, the type, the tone index or the combined DCS value by sub-field.
bool CommitListChoice(ConfigData& cfg, const ChannelOpsEnv& env, int number, int column, int index,
                      int subField = ToneTypeField);

// The clipboard keys of the channel grid (Ctrl with C, X or V). They copy, cut and paste normal
// channels, so they act only while the normal table is shown; with another table on show they do
// nothing at all. Returns whether the row must be redrawn.
enum class ClipboardKey { Copy, Cut, Paste };
bool GridClipboardKey(ConfigData& cfg, const BandRules& rules, ClipboardKey key, int row);
