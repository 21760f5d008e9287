#pragma once
// The right-hand side of the main window: the three grids that share one rectangle (the channel
// grid, a second grid that is never shown and the TV list), the in-place cell editors laid over
// them, the hidden lists the display and the report read, and the band-memory set panel.
//
// The main window gives this widget its rectangle; the grids sit at its top-left corner with
// their minimum widths (a grid wider than the area reaches past its right edge) and the channel
// grid's filler column takes any excess width.

#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHeaderView;
class QLabel;
class QKeyEvent;
class QLineEdit;

class QTableWidget;
struct AppContext;
struct FreData;

class MainGrids : public QWidget {
  Q_OBJECT
 public:
  explicit MainGrids(AppContext& ctx, QWidget* parent = nullptr);
  ~MainGrids() override;

  // Grid headers, editor lists and the panel's captions and lists in the current language.
  void LoadShowList();
  // Rebuilds the grids for the current channel table, then fills them from the data.
  void ShowListByData();
  // Rows, colours and labels of the grids for the current table (calls LoadShowList).
  void InitShowListContent();
  // Caption, channel grid, band-memory panel and TV list from the data.
  void ReShowListByData();
  // One row of the channel grid (grid 0) from the current table; other grids are ignored.
  void ReShowGrid(int grid, int row);
  // Shows grid 0, 1 or 2 (and the panel with grid 0 for the band-memory sets).
  void SelectGridView(int view);
  // The window caption from the model and the data file name (part of ReShowListByData).
  void UpdateCaption();

  // A cell's text in the grid's own coordinates: row 0 the headers, column 0 the row labels.
  QString CellText(int grid, int row, int col) const;
  // Makes a cell current, as a click on it would (row and column 1 and above).
  void SetCurrentCell(int grid, int row, int col);

  // Commits the open channel-grid editor and hides it; the TV list editor as well.
  void SaveOldData();
  // Commits the open editor of grid 2 (the TV list); other indexes do nothing.
  void SaveOldGridData(int grid);
  // Hides every editor without committing.
  void HideEditors();
  // The double-click action of a grid: opens the editor of the current cell, or the channel
  // dialog on the ">>" column.
  void GridDblClick(int grid);

  // Called for the ">>" column (the channel dialog); EditChannelNo is set before.
  void SetOpenChannelDialog(std::function<void()> handler) { openChannelDialog_ = std::move(handler); }

  // The window's state flags that gate the grid's own events.
  void SetLoadDone(bool done) { loadDone_ = done; }
  bool IsEditorOpen() const;

  // The height a header caption needs in a column of this width, wrapped at word boundaries as
  // the header draws it (without the header's margins).
  static int HeaderTextHeight(const QHeaderView* header, int columnWidth, const QString& text);

  // Twips of the window system's form layout to pixels of this screen.
  static int Twips(int twips);
  // Minimum widths of the three grids, in twips.
  static constexpr std::array<int, 3> GridMinWidthTwips{11438, 2070, 1830};

  // The controls, named as the window names them; read by the report and the tests.
  std::array<QTableWidget*, 3> MSFlexGrid1{};
  QLineEdit* TextFreRx = nullptr;
  QLineEdit* TextFreTx = nullptr;
  QLineEdit* TextName = nullptr;
  QComboBox* ComboStep = nullptr;
  QComboBox* ComboWN = nullptr;
  QComboBox* ComboPower = nullptr;
  QComboBox* ComboDe_CTC_Type = nullptr;
  QComboBox* ComboEn_CTC_Type = nullptr;
  QComboBox* ComboDe_CTCSS = nullptr;
  QComboBox* ComboEn_CTCSS = nullptr;
  QComboBox* ComboDe_CDCSS = nullptr;
  QComboBox* ComboEn_CDCSS = nullptr;
  QComboBox* ComboOptSig = nullptr;
  QLineEdit* Text2 = nullptr;
  QLineEdit* Text1 = nullptr;
  QComboBox* ComboCTCSS = nullptr;
  QComboBox* ComboDCS = nullptr;
  QComboBox* Combo1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::array<QLabel*, 7> Label1{};
  std::array<QLabel*, 2> Label2{};
  std::array<QComboBox*, 12> Combo2{};
  std::array<QCheckBox*, 9> Check1{};

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Impl;
  friend struct Impl;

  void ShowCHInfoByList(int row, const FreData& ch);
  void ClearGridRow(int row);
  bool EnsureRxBeforeEdit(int row);
  void ShowToneEditor(bool decode, int mode);
  void OpenEditor(int row, int col);
  void GridEnterCell(int grid);
  void GridClick(int grid);
  void ToneTypeClick(bool decode);
  void ToneListClick(bool decode, bool dcs);
  void PlainListClick(int column);
  bool FilterGridKey(int grid, QKeyEvent* key);
  bool FilterTextEditorKey(QLineEdit* box, QKeyEvent* key);
  bool FilterListKey(QComboBox* box, QKeyEvent* key);
  void LayoutGrids();
  static void FitFillerColumn(QTableWidget* grid);
  // The width a channel grid column's caption and texts need (1-based column).
  int ChannelColumnNeed(int col) const;
  void FitChannelColumns();
  // The header row as high as the highest caption needs, never lower than minimumTwips: the
  // captions wrap to two or three lines in narrow columns and in Chinese.
  static void FitHeaderHeight(QTableWidget* grid, int minimumTwips);
  void ConnectEditors();
  void SetRowLabels(QTableWidget* grid, const QStringList& labels);
  void PlaceOverCell(QWidget* editor, int grid, int row, int col, bool takeHeight);

  AppContext& ctx_;
  std::function<void()> openChannelDialog_;
  bool loadDone_ = true;
  bool listLoading_ = false;
  bool initListBusy_ = false;
  bool setComboBusy_ = false;
  Impl* d_ = nullptr;
};
