#include "mainwindow/ui/main_grids.h"

#include "app/app_context.h"
#include "app/channel_lists.h"
#include "app/ui/combo_adapter.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/text_menu_hook.h"
#include "mainwindow/ui/band_panel.h"
#include "mainwindow/key_filters.h"
#include "mainwindow/ui/main_grids_impl.h"
#include "mainwindow/window_layout.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <vector>

namespace {

// Column widths of the channel grid in twips (column 0 is the label column).
constexpr int LabelColumnWidth = 800;
// Wide enough for a frequency in the grid's font; the width of the columns that have no set width.
constexpr int DefaultColumnWidth = 1000;
// The characters of a channel name.
constexpr std::size_t NameLength = decltype(FreData::CHName)::Size;
constexpr int ChannelHeaderHeight = 500;
constexpr int BandwidthWidth = 1500;
constexpr int PowerWidth = 1200;
constexpr int ToneWidth = 1400;
constexpr int HiddenColumn = 6;
// Where the band-memory panel lies over the grids, in twips from their top-left corner.
constexpr int PanelLeft = 810;
constexpr int PanelTop = 3420;

QColor ToColor(GridRgb c) { return QColor(c.Red, c.Green, c.Blue); }

// The width a channel grid column has when there is room for it, in twips.
int ChannelColumnTwips(int col) {
  switch (col) {
    case BandwidthColumn: return BandwidthWidth;
    case HiddenColumn: return 0;
    case PowerColumn: return PowerWidth;
    case DecodeToneColumn:
    case EncodeToneColumn: return ToneWidth;
    default: return DefaultColumnWidth;
  }
}

// Switches a grid's drawing and its model's change signals off while it is filled; the view
// paints the new texts once at the end.
class FillGuard {
 public:
  explicit FillGuard(QTableWidget* grid) : grid_(grid), updates_(grid->updatesEnabled()) {
    grid_->setUpdatesEnabled(false);
    modelBlocked_ = grid_->model()->blockSignals(true);
  }
  ~FillGuard() {
    grid_->model()->blockSignals(modelBlocked_);
    grid_->setUpdatesEnabled(updates_);
    grid_->viewport()->update();
  }
  FillGuard(const FillGuard&) = delete;
  FillGuard& operator=(const FillGuard&) = delete;

 private:
  QTableWidget* grid_;
  bool updates_;
  bool modelBlocked_ = false;
};

QTableWidget* MakeGrid(QWidget* parent, int index, int dataColumns) {
  auto* grid = new DialogGrid(parent);  // typing never moves the edit to another row
  grid->setObjectName(QStringLiteral("MSFlexGrid1_%1").arg(index));
  grid->setFont(QFont(QStringLiteral("Arial"), 9));
  grid->setColumnCount(dataColumns);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid->setSortingEnabled(false);
  grid->setWordWrap(false);
  grid->setCornerButtonEnabled(false);
  grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  QHeaderView* rows = grid->verticalHeader();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultSectionSize(grid->fontMetrics().height() + 6);
  rows->setDefaultAlignment(Qt::AlignCenter);
  rows->setFixedWidth(MainGrids::Twips(LabelColumnWidth));
  rows->setSectionsClickable(false);
  QHeaderView* cols = grid->horizontalHeader();
  cols->setSectionResizeMode(QHeaderView::Fixed);
  cols->setMinimumSectionSize(0);
  cols->setDefaultSectionSize(MainGrids::Twips(DefaultColumnWidth));
  // The header text wraps: the style draws it with these flags.
  cols->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
  cols->setSectionsClickable(false);
  cols->setHighlightSections(false);
  rows->setHighlightSections(false);
  return grid;
}

QLineEdit* MakeTextEditor(QWidget* parent, const QString& name, int maxLength) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  SetupCellEditorLook(box);
  box->setMaxLength(maxLength);
  box->setFont(QFont(QStringLiteral("Arial"), 9));
  box->setContextMenuPolicy(Qt::PreventContextMenu);
  box->setDragEnabled(false);
  box->setAcceptDrops(false);
  box->hide();
  return box;
}

QComboBox* MakeList(QWidget* parent, const QString& name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setEditable(false);
  box->hide();
  return box;
}

// Replaces the entries at the given indexes and appends where the list is shorter, so running
// it again leaves the list as it was.
void WriteItems(QComboBox* box, const QStringList& items, int from = 0) {
  const QSignalBlocker blocker(box);
  for (int i = 0; i < items.size(); ++i) {
    const int at = from + i;
    if (at < box->count()) {
      box->setItemText(at, items[i]);
    } else {
      box->addItem(items[i]);
    }
  }
}

}  // namespace

MainGrids::MainGrids(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx), d_(new Impl) {
  setObjectName(QStringLiteral("MainGrids"));
  MSFlexGrid1[0] = MakeGrid(this, 0, ChannelGridColumns - 1);
  MSFlexGrid1[1] = MakeGrid(this, 1, SecondGridColumns - 1);
  MSFlexGrid1[2] = MakeGrid(this, 2, TvGridColumns - 1);
  MSFlexGrid1[1]->hide();
  MSFlexGrid1[2]->hide();
  MSFlexGrid1[2]->setRowCount(TvGridRows - 1);
  for (int g = 0; g < 3; ++g) {
    auto* corner = new QLabel(MSFlexGrid1[static_cast<std::size_t>(g)]);
    corner->setAlignment(Qt::AlignCenter);
    corner->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette pal = corner->palette();
    pal.setColor(QPalette::WindowText, ToColor(HeaderTextColor));
    corner->setPalette(pal);
    d_->Corner[static_cast<std::size_t>(g)] = corner;
  }

  // Column formats the grids keep for the whole run.
  QTableWidget* channels = MSFlexGrid1[0];
  for (int col = 1; col < DialogColumn + 1; ++col) channels->setColumnWidth(col - 1, Twips(ChannelColumnTwips(col)));
  channels->setColumnHidden(HiddenColumn - 1, true);

  d_->Panel = new BandPanel(ctx_, this);
  Frame1 = d_->Panel;
  Frame1->move(Twips(PanelLeft), Twips(PanelTop));
  Frame1->hide();
  Label1 = d_->Panel->Label1;
  Label2 = d_->Panel->Label2;
  Combo2 = d_->Panel->Combo2;
  Check1 = d_->Panel->Check1;

  TextFreRx = MakeTextEditor(this, QStringLiteral("TextFreRx"), 9);
  TextFreTx = MakeTextEditor(this, QStringLiteral("TextFreTx"), 9);
  TextName = MakeTextEditor(this, QStringLiteral("TextName"), 7);
  Text2 = MakeTextEditor(this, QStringLiteral("Text2"), 8);
  Text1 = MakeTextEditor(this, QStringLiteral("Text1"), 32767);
  HookTextMenu(Text1);
  HookTextMenu(Text2);
  ComboStep = MakeList(this, QStringLiteral("ComboStep"));
  ComboWN = MakeList(this, QStringLiteral("ComboWN"));
  ComboPower = MakeList(this, QStringLiteral("ComboPower"));
  ComboDe_CTC_Type = MakeList(this, QStringLiteral("ComboDe_CTC_Type"));
  ComboEn_CTC_Type = MakeList(this, QStringLiteral("ComboEn_CTC_Type"));
  ComboDe_CTCSS = MakeList(this, QStringLiteral("ComboDe_CTCSS"));
  ComboEn_CTCSS = MakeList(this, QStringLiteral("ComboEn_CTCSS"));
  ComboDe_CDCSS = MakeList(this, QStringLiteral("ComboDe_CDCSS"));
  ComboEn_CDCSS = MakeList(this, QStringLiteral("ComboEn_CDCSS"));
  ComboOptSig = MakeList(this, QStringLiteral("ComboOptSig"));
  ComboCTCSS = MakeList(this, QStringLiteral("ComboCTCSS"));
  ComboDCS = MakeList(this, QStringLiteral("ComboDCS"));
  Combo1 = MakeList(this, QStringLiteral("Combo1"));

  // The design-time lists: the tone texts, the last two tone types and signallings.
  FillComboList(ComboCTCSS, CtcssToneTexts());
  FillComboList(ComboDe_CTCSS, CtcssToneTexts());
  FillComboList(ComboEn_CTCSS, CtcssToneTexts());
  FillComboList(ComboDCS, DcsCodeTexts());
  for (QComboBox* type : {ComboDe_CTC_Type, ComboEn_CTC_Type}) {
    FillComboList(type, {QString(), QStringLiteral("CTCSS"), QStringLiteral("DCS")});
  }
  FillComboList(ComboOptSig, {QString(), QStringLiteral("DTMF"), QStringLiteral("2Tone"), QStringLiteral("5Tone")});

  ConnectEditors();
  LayoutGrids();
}

MainGrids::~MainGrids() {
  UnhookTextMenu(Text1);
  UnhookTextMenu(Text2);
  delete d_;
}

int MainGrids::Twips(int twips) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
  return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

void MainGrids::LoadShowList() {
  const LangTexts& lang = ctx_.Lang;
  auto text = [&lang](int id) { return lang.GetLangText(static_cast<int16_t>(id)); };

  // Channel grid headers (column 0 is the corner cell).
  QTableWidget* channels = MSFlexGrid1[0];
  const QStringList headers = {
      text(1101), text(1140), text(1103), text(1104), text(1106), text(1108), text(1109),
      text(1107) + QLatin1Char('\n') + text(1112), text(1107) + QLatin1Char('\n') + text(1113),
      text(1110), text(1117), QString()};
  d_->Corner[0]->setText(text(3006));
  for (int c = 0; c < headers.size(); ++c) {
    QTableWidgetItem* item = channels->horizontalHeaderItem(c);
    if (!item) {
      item = new QTableWidgetItem;
      item->setForeground(ToColor(HeaderTextColor));
      channels->setHorizontalHeaderItem(c, item);
    }
    item->setText(headers[c]);
  }
  QTableWidget* tv = MSFlexGrid1[2];
  d_->Corner[2]->setText(QStringLiteral("ID"));
  if (!tv->horizontalHeaderItem(0)) {
    auto* item = new QTableWidgetItem;
    item->setForeground(ToColor(HeaderTextColor));
    tv->setHorizontalHeaderItem(0, item);
  }
  tv->horizontalHeaderItem(0)->setText(text(1101));

  Text1->hide();
  Text2->hide();
  Combo1->hide();

  FillComboList(Combo1, StepTexts());
  FillComboList(ComboStep, StepTexts());
  FillComboList(ComboWN, BandwidthTexts());
  WriteItems(ComboPower, {text(1204), text(1221) + QLatin1Char('1'), text(1221) + QLatin1Char('2'), text(1205)});
  WriteItems(ComboDe_CTC_Type, {text(1206)});
  WriteItems(ComboEn_CTC_Type, {text(1206)});
  WriteItems(ComboOptSig, {text(1206)});

  // The user-defined tone is appended once, in the language of the first run.
  bool lastIsNumber = false;
  ComboDe_CTCSS->itemText(ComboDe_CTCSS->count() - 1).toDouble(&lastIsNumber);
  if (ComboDe_CTCSS->count() > 0 && lastIsNumber) {
    for (QComboBox* box : {ComboDe_CTCSS, ComboEn_CTCSS, ComboCTCSS}) {
      WriteItems(box, {text(4031)}, CustomCtcssIndex);
    }
  }

  if (ComboDe_CDCSS->count() != 2 * DcsCodeCount) {
    const QStringList dcs = DcsCodeTexts(DcsTextForm::BothPolarity);
    FillComboList(ComboDe_CDCSS, dcs);
    FillComboList(ComboEn_CDCSS, dcs);
  }

  QStringList ctcss;
  for (int i = 0; i < ComboCTCSS->count(); ++i) ctcss.append(ComboCTCSS->itemText(i));
  QStringList dcsShown;
  for (int i = 0; i < ComboDCS->count(); ++i) dcsShown.append(ComboDCS->itemText(i));
  d_->RowLists = MakeChannelRowLists(lang, ctcss);
  d_->RowLists.Dcs = dcsShown;
  QStringList steps;
  for (int i = 0; i < Combo1->count(); ++i) steps.append(Combo1->itemText(i));
  d_->RowLists.Steps = steps;

  d_->Panel->FillLists();
  // The captions and texts of this language decide how narrow the columns may get.
  FitChannelColumns();
}

void MainGrids::ShowListByData() {
  listLoading_ = true;
  InitShowListContent();
  ReShowListByData();
  listLoading_ = false;
}

void MainGrids::InitShowListContent() {
  initListBusy_ = true;
  HideEditors();
  const int table = ctx_.Config.ChannelTableType;

  for (int g : {1, 2}) {
    QTableWidget* grid = MSFlexGrid1[static_cast<std::size_t>(g)];
    const FillGuard guard(grid);
    for (int r = 0; r < grid->rowCount(); ++r) {
      for (int c = 0; c < grid->columnCount(); ++c) {
        if (QTableWidgetItem* item = grid->item(r, c)) item->setText(QString());
      }
    }
  }

  QTableWidget* channels = MSFlexGrid1[0];
  const int rows = GridRowCount(table);
  if (rows > 0) {
    channels->setRowCount(rows - 1);
    Frame1->setVisible(table == HyperSet1Table || table == HyperSet2Table);
  }

  // Every cell gets its item once; the refreshes then only change texts. The previous table's
  // texts are emptied, so a row without a channel of this table never shows one of that table.
  for (QTableWidget* grid : MSFlexGrid1) {
    const FillGuard guard(grid);
    for (int r = 0; r < grid->rowCount(); ++r) {
      const bool even = (r + 1) % 2 == 0;
      for (int c = 0; c < grid->columnCount(); ++c) {
        QTableWidgetItem* item = grid->item(r, c);
        if (!item) {
          item = new QTableWidgetItem;
          item->setTextAlignment(Qt::AlignCenter);
          item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
          if (even) item->setBackground(ToColor(EvenRowBackColor));
          grid->setItem(r, c, item);
        } else if (grid == channels && c + 1 < DialogColumn) {
          item->setText(QString());
        }
      }
    }
  }
  d_->RowFilled.assign(static_cast<std::size_t>(channels->rowCount() + 1), 0);

  LoadShowList();

  {
    const FillGuard guard(channels);
    QStringList labels;
    labels.reserve(channels->rowCount());
    for (int r = 1; r <= channels->rowCount(); ++r) {
      if (QTableWidgetItem* item = GridCell(channels, r, DialogColumn)) item->setText(QStringLiteral(">>"));
      labels.append(GridRowLabel(table, r, ctx_.Bands));
    }
    SetRowLabels(channels, labels);
  }
  {
    QTableWidget* tv = MSFlexGrid1[2];
    QStringList labels;
    for (int r = 1; r <= tv->rowCount(); ++r) labels.append(TvRowLabel(r));
    SetRowLabels(tv, labels);
  }

  // The current cell ends in the filler column of the last even row: a double click that
  // follows a table switch finds nothing to edit there.
  // The cell is made current without selecting it, and the grid stays at its first row.
  for (QTableWidget* grid : MSFlexGrid1) {
    const QSignalBlocker blocker(grid);
    const int lastEven = grid->rowCount() - (grid->rowCount() % 2 == 0 ? 0 : 1);
    if (lastEven >= 1) {
      grid->clearSelection();
      // Without auto-scroll, so a visible grid does not jump to its last row.
      const bool autoScroll = grid->hasAutoScroll();
      grid->setAutoScroll(false);
      grid->setCurrentCell(lastEven - 1, grid->columnCount() - 1, QItemSelectionModel::NoUpdate);
      grid->setAutoScroll(autoScroll);
    }
    grid->scrollToTop();
    grid->horizontalScrollBar()->setValue(0);
  }
  initListBusy_ = false;
}

void MainGrids::SetRowLabels(QTableWidget* grid, const QStringList& labels) {
  for (int r = 0; r < labels.size(); ++r) {
    QTableWidgetItem* item = grid->verticalHeaderItem(r);
    if (!item) {
      item = new QTableWidgetItem;
      item->setForeground(ToColor(RowLabelColor));
      grid->setVerticalHeaderItem(r, item);
    }
    item->setText(labels[r]);
  }
}

void MainGrids::UpdateCaption() {
  const ConfigData& cfg = ctx_.Config;
  window()->setWindowTitle(MainCaption(ctx_.ModelDisplayName, ctx_.Lang.GetLangText(2012), cfg.DataFileName));
}

void MainGrids::ReShowListByData() {
  // A redraw shows other data: an editor still open belongs to the data that were replaced.
  HideEditors();
  UpdateCaption();
  const ConfigData& cfg = ctx_.Config;
  QTableWidget* channels = MSFlexGrid1[0];
  const int table = cfg.ChannelTableType;
  if (table >= NormalTable && table <= HyperSet2Table) {
    const FillGuard guard(channels);
    const int rows = std::min(channels->rowCount(), GridRowCount(table) - 1);
    if (table == NormalTable) {
      const std::vector<int> shown = NormalRowIndexes(cfg);
      for (int row = 1; row <= rows; ++row) {
        const int at = shown[static_cast<std::size_t>(row)];
        if (at >= 0) {
          ShowCHInfoByList(row, cfg.NormalChannels[static_cast<std::size_t>(at)]);
        } else if (d_->RowFilled[static_cast<std::size_t>(row)]) {
          ClearGridRow(row);
        }
      }
    } else {
      for (int row = 1; row <= rows; ++row) {
        if (const FreData* ch = ChannelOfRow(cfg, row)) {
          ShowCHInfoByList(row, *ch);
        } else {
          ClearGridRow(row);
        }
      }
    }
  }
  if (table == HyperSet1Table || table == HyperSet2Table) {
    // The channel lists may belong to data that were replaced since they were built.
    d_->Panel->FillNormalIdLists();
    d_->Panel->ShowSet();
  }

  QTableWidget* tv = MSFlexGrid1[2];
  const FillGuard guard(tv);
  for (int i = 0; i < TvEntryCount && i < tv->rowCount(); ++i) {
    if (QTableWidgetItem* item = tv->item(i, 0)) item->setText(TvCellText(cfg.RadioData.TvList[static_cast<std::size_t>(i)], ctx_.Bands));
  }
}

void MainGrids::ShowCHInfoByList(int row, const FreData& ch) {
  QTableWidget* channels = MSFlexGrid1[0];
  if (row < 1 || row > channels->rowCount()) return;
  const ChannelRowTexts texts = FormatChannelRow(ch, d_->RowLists, ctx_.Bands, d_->Codec);
  for (int col = 1; col < static_cast<int>(texts.size()); ++col) {
    if (!texts[static_cast<std::size_t>(col)] || col == HiddenColumn) continue;
    if (QTableWidgetItem* item = GridCell(channels, row, col)) item->setText(*texts[static_cast<std::size_t>(col)]);
  }
  if (static_cast<std::size_t>(row) < d_->RowFilled.size()) d_->RowFilled[static_cast<std::size_t>(row)] = 1;
}

void MainGrids::ClearGridRow(int row) {
  QTableWidget* channels = MSFlexGrid1[0];
  if (row < 1 || row > channels->rowCount()) return;
  for (int col = 1; col <= SignallingColumn; ++col) {
    if (QTableWidgetItem* item = GridCell(channels, row, col)) item->setText(QString());
  }
  if (static_cast<std::size_t>(row) < d_->RowFilled.size()) d_->RowFilled[static_cast<std::size_t>(row)] = 0;
}

void MainGrids::ReShowGrid(int grid, int row) {
  if (grid != 0) return;
  const ConfigData& cfg = ctx_.Config;
  if (cfg.ChannelTableType < NormalTable || cfg.ChannelTableType > HyperSet2Table) return;
  if (const FreData* ch = ChannelOfRow(cfg, row)) {
    ShowCHInfoByList(row, *ch);
  } else {
    ClearGridRow(row);
  }
}

void MainGrids::SelectGridView(int view) {
  Text1->hide();
  Text2->hide();
  Combo1->hide();
  const int table = ctx_.Config.ChannelTableType;
  switch (view) {
    case 0:
      MSFlexGrid1[0]->show();
      MSFlexGrid1[1]->hide();
      MSFlexGrid1[2]->hide();
      Frame1->setVisible(table == HyperSet1Table || table == HyperSet2Table);
      break;
    case 1:
    case 2:
      MSFlexGrid1[static_cast<std::size_t>(view)]->show();
      MSFlexGrid1[static_cast<std::size_t>(3 - view)]->hide();
      MSFlexGrid1[0]->hide();
      Frame1->hide();
      break;
    default: break;
  }
  Frame1->raise();
}

QString MainGrids::CellText(int grid, int row, int col) const {
  if (grid < 0 || grid > 2) return QString();
  const QTableWidget* g = MSFlexGrid1[static_cast<std::size_t>(grid)];
  if (row == 0 && col == 0) return d_->Corner[static_cast<std::size_t>(grid)]->text();
  if (row == 0) {
    const QTableWidgetItem* item = g->horizontalHeaderItem(col - 1);
    return item ? item->text() : QString();
  }
  if (col == 0) {
    const QTableWidgetItem* item = g->verticalHeaderItem(row - 1);
    return item ? item->text() : QString();
  }
  const QTableWidgetItem* item = GridCell(const_cast<QTableWidget*>(g), row, col);
  return item ? item->text() : QString();
}

void MainGrids::SetCurrentCell(int grid, int row, int col) {
  if (grid < 0 || grid > 2 || row < 1 || col < 1) return;
  MSFlexGrid1[static_cast<std::size_t>(grid)]->setCurrentCell(row - 1, col - 1);
}

void MainGrids::FitHeaderHeight(QTableWidget* grid, int minimumTwips) {
  QHeaderView* header = grid->horizontalHeader();
  header->ensurePolished();
  const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  int needed = 0;
  for (int c = 0; c < grid->columnCount(); ++c) {
    const QTableWidgetItem* item = grid->horizontalHeaderItem(c);
    if (item == nullptr || item->text().isEmpty() || grid->isColumnHidden(c) || grid->columnWidth(c) <= 0) continue;
    needed = std::max(needed, HeaderTextHeight(header, grid->columnWidth(c), item->text()));
  }
  header->setFixedHeight(std::max(Twips(minimumTwips), needed + 2 * margin));
}

int MainGrids::HeaderTextHeight(const QHeaderView* header, int columnWidth, const QString& text) {
  const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  const QRect room(0, 0, std::max(1, columnWidth - 2 * margin), 100000);
  return header->fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text).height();
}

void MainGrids::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutGrids();
}

// The filler column takes what the other columns leave of the grid, so a grid wider than its
// minimum shows no horizontal scroll bar; every pixel the grid grows goes to the filler.
void MainGrids::FitFillerColumn(QTableWidget* grid) {
  const int filler = grid->columnCount() - 1;
  int used = 0;
  for (int c = 0; c < filler; ++c) {
    if (!grid->isColumnHidden(c)) used += grid->columnWidth(c);
  }
  const int frame = 2 * grid->frameWidth();
  const int scrollBar = grid->verticalScrollBar()->sizeHint().width();
  const int room = grid->width() - frame - grid->verticalHeader()->width() - scrollBar - used;
  grid->setColumnWidth(filler, std::max(0, room));
}

int MainGrids::ChannelColumnNeed(int col) const {
  const QTableWidget* grid = MSFlexGrid1[0];
  const ChannelRowLists& lists = d_->RowLists;
  QStringList texts;  // every text the column can show
  switch (col) {
    case ReceiveColumn:
    case TransmitColumn: texts = {QStringLiteral("000.00000")}; break;
    case StepColumn: texts = lists.Steps; break;
    case BandwidthColumn: texts = BandwidthCellTexts(); break;
    case PowerColumn:
      texts = {lists.PowerLow, lists.PowerMid + QLatin1Char('1'), lists.PowerMid + QLatin1Char('2'), lists.PowerHigh};
      break;
    case DecodeToneColumn:
    case EncodeToneColumn:
      texts = lists.Ctcss;
      texts << lists.NoneText << QStringLiteral("D000N") << QStringLiteral("D777I");
      break;
    case SignallingColumn:
      texts = {lists.NoneText, QStringLiteral("DTMF M16"), QStringLiteral("2tone 23"), QStringLiteral("5tone 99")};
      break;
    case DialogColumn: texts = {QStringLiteral(">>")}; break;
    case NameColumn:
      // Seven of any character a name can hold, the widest included: a name shows whole.
      for (const QChar c : NameCharacters()) texts << QString(static_cast<qsizetype>(NameLength), c);
      break;
    default: return Twips(ChannelColumnTwips(col));
  }
  const QFontMetrics cells = grid->fontMetrics();
  const int cellMargin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
  int need = 0;
  for (const QString& text : texts) need = std::max(need, cells.horizontalAdvance(text) + 2 * cellMargin + 4);
  // The header wraps between words, so its widest word must fit.
  const QHeaderView* header = grid->horizontalHeader();
  const QTableWidgetItem* caption = grid->horizontalHeaderItem(col - 1);
  const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  if (caption != nullptr) {
    const QStringList words = caption->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString& word : words) need = std::max(need, header->fontMetrics().horizontalAdvance(word) + 2 * headerMargin + 2);
  }
  return need;
}

// The channel grid's columns keep their widths where the area has room for them; in a narrower
// area (a small screen, a wide tree) they give up what their texts do not need, so the whole
// grid still shows without scrolling sideways. The filler takes what is left, unless that is
// less than a column: then the columns fill the area.
void MainGrids::FitChannelColumns() {
  QTableWidget* grid = MSFlexGrid1[0];
  std::vector<int> widths;
  std::vector<int> needs;
  for (int col = 1; col <= DialogColumn; ++col) {
    const bool hidden = grid->isColumnHidden(col - 1);
    const int need = hidden ? 0 : ChannelColumnNeed(col);
    const int width = hidden ? 0 : Twips(ChannelColumnTwips(col));
    // The name column is never narrower than its seven characters, whatever the font.
    widths.push_back(col == NameColumn ? std::max(width, need) : width);
    needs.push_back(need);
  }
  const int room = grid->width() - 2 * grid->frameWidth() - grid->verticalHeader()->width() -
                   grid->verticalScrollBar()->sizeHint().width();
  // A rest narrower than a column goes to the columns rather than to a stub of a filler.
  const std::vector<int> fitted =
      FillColumnWidths(FitColumnWidths(widths, needs, room), room, Twips(DefaultColumnWidth));
  for (int col = 1; col <= DialogColumn; ++col) {
    if (!grid->isColumnHidden(col - 1)) grid->setColumnWidth(col - 1, fitted[static_cast<std::size_t>(col - 1)]);
  }
  FitHeaderHeight(grid, ChannelHeaderHeight);
  FitFillerColumn(grid);
}

void MainGrids::LayoutGrids() {
  for (int g = 0; g < 3; ++g) {
    QTableWidget* grid = MSFlexGrid1[static_cast<std::size_t>(g)];
    const int minimum = Twips(GridMinWidthTwips[static_cast<std::size_t>(g)]);
    const int w = std::max(width(), minimum);
    grid->setGeometry(0, 0, w, height());
    if (g == 0) {
      FitChannelColumns();
    } else if (g == 1) {
      FitFillerColumn(grid);
    }
    QLabel* corner = d_->Corner[static_cast<std::size_t>(g)];
    const int frame = grid->frameWidth();
    corner->setGeometry(frame, frame, grid->verticalHeader()->width(), grid->horizontalHeader()->height());
    corner->raise();
  }
  // An open TV list editor follows its cell.
  if (!Text2->isHidden()) PlaceOverCell(Text2, 2, d_->TvEditRow, d_->TvEditCol, true);
  Frame1->raise();
}
