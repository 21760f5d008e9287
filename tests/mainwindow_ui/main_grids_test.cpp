/*
 * Tests the channel grids widget through its public calls. Each test seeds ctx.Config, redraws
 * with ShowListByData or ReShowListByData, drives cells with SetCurrentCell, GridDblClick and
 * simulated keys, then reads back both the grid text and the stored records. The widget and the
 * test share one context, so a change to ctx.Config shows only after a redraw. An edit in an open
 * editor reaches ctx.Config only when Enter, entering another cell or SaveOldData commits it.
 * Messages the widget raises land in the notifier that TestContext supplies.
 */
#include "mainwindow/ui/main_grids.h"

#include "app/app_context.h"
#include "app/channel_tables.h"
#include "app/freq_forms.h"
#include "app/start_templates.h"
#include "mainwindow/grid_formats.h"
#include "support/channel_fixture.h"
#include "support/test_context.h"
#include "support/fake_notifier.h"
#include "support/program_folders.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Fixture: one MainGrids on a context with freshly initialised data and no start templates.
class MainGridsTest : public ::testing::Test, protected TestContext {
 protected:
  void SetUp() override {
    // SetUp starts every test with no normal channels, a 1200x700 widget and a first drawing of
    // the normal table.
    InitData(ctx.Config, ctx.Bands, StartTemplates{});
    SetNumbers({});
    grids.resize(1200, 700);
    grids.show();
    grids.ShowListByData();
  }

  // Channels are created in the order given, so NormalChannels[0] holds the first number listed;
  // later tests rely on this when they edit NormalChannels[i] directly.
  void SetNumbers(std::initializer_list<int> numbers) { SetChannelNumbers(ctx.Config, numbers); }
  // Returns nullptr when no normal channel has that number, which is how deletions are checked.
  const FreData* Normal(int number) const { return FindNormalChannel(ctx.Config, number); }
  void ShowTable(int table) {
    // Commits any open editor before the table type changes, so the edit is stored against the
    // table it was made on.
    grids.SaveOldData();
    ctx.Config.ChannelTableType = static_cast<int16_t>(table);
    grids.SelectGridView(0);
    grids.ShowListByData();
  }
  // Row 0 is the column header row and column 0 the row header column; data rows and columns count
  // from 1, and on the normal table row r shows channel number r.
  QString Cell(int row, int col) const { return grids.CellText(0, row, col); }
  // A double click on a cell of the channel grid.
  void Open(int row, int col) {
    grids.SetCurrentCell(0, row, col);
    grids.GridDblClick(0);
  }
  static void Type(QWidget* box, const QString& text) { QTest::keyClicks(box, text); }
  static void Enter(QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }
  // Qt indices on this widget count from 0, so Cell(r, c) corresponds to item(r - 1, c - 1).
  QTableWidget* Channels() const { return grids.MSFlexGrid1[0]; }

  // Base classes are constructed before members, so ctx from TestContext exists when grids is
  // built from it.
  MainGrids grids{ctx};
};

TEST_F(MainGridsTest, NormalTableHeadersLabelsAndColours) {
  SetNumbers({3, 1});
  grids.ReShowListByData();
  // The normal table always has 758 rows, whatever the number of channels.
  EXPECT_EQ(Channels()->rowCount(), 758);
  EXPECT_EQ(Cell(0, 0), "No.");
  EXPECT_EQ(Cell(0, 1), "RX Frequency (MHz)");
  EXPECT_EQ(Cell(0, 12), "");
  EXPECT_TRUE(Cell(0, 8).contains('\n'));
  EXPECT_EQ(Cell(1, 0), "1");
  EXPECT_EQ(Cell(758, 0), "758");
  EXPECT_EQ(Cell(1, 1), "145.00000");
  // Row 2 holds no channel and shows no frequency, yet its dialog column still shows ">>".
  EXPECT_EQ(Cell(2, 1), "");
  EXPECT_EQ(Cell(3, 1), "145.00000");
  EXPECT_EQ(Cell(2, 11), ">>");
  EXPECT_TRUE(Channels()->isColumnHidden(6 - 1));

  EXPECT_EQ(Channels()->horizontalHeaderItem(0)->foreground().color(), QColor(0, 0, 155));
  EXPECT_EQ(Channels()->verticalHeaderItem(4)->foreground().color(), QColor(0, 0, 255));
  // Even rows are tinted across every column, while odd rows have no brush and use the palette's
  // base colour.
  EXPECT_EQ(Channels()->item(1, 0)->background().color(), QColor(250, 250, 240));  // row 2
  EXPECT_EQ(Channels()->item(1, 10)->background().color(), QColor(250, 250, 240));
  EXPECT_EQ(Channels()->item(2, 0)->background().style(), Qt::NoBrush);  // row 3
  EXPECT_FALSE(grids.Frame1->isVisibleTo(&grids));
  // The title shows the file name "new.dat" for freshly initialised data.
  EXPECT_EQ(grids.windowTitle(), "Veskor[Morlanda][File:new.dat]");

  // The current cell rests in the filler column of the last even row.
  EXPECT_EQ(Channels()->currentRow() + 1, 758);
  EXPECT_EQ(Channels()->currentColumn() + 1, 12);
}

TEST_F(MainGridsTest, EachTableShowsItsOwnRowsAndNothingOfThePrevious) {
  SetNumbers({1, 2, 3});
  grids.ReShowListByData();
  ctx.Config.RadioData.LimitChannels[1].CHUsed = 1;
  ctx.Config.RadioData.LimitChannels[1].RxFre.SetAscii("043000000");
  // Only CHUsed == 1 marks a limit record as in use, so row 3 stays empty.
  ctx.Config.RadioData.LimitChannels[2].CHUsed = 2;  // not 1: free

  ShowTable(LimitTable);
  EXPECT_EQ(Channels()->rowCount(), 10);
  EXPECT_EQ(Cell(1, 0), "L1");
  EXPECT_EQ(Cell(10, 0), "U5");
  EXPECT_EQ(Cell(1, 1), "");
  EXPECT_EQ(Cell(1, 5), "");
  // The nine-digit text 043000000 is shown as 430.00000.
  EXPECT_EQ(Cell(2, 1), "430.00000");
  EXPECT_EQ(Cell(3, 1), "");

  // A limit record with no frequency still fills its other cells; back on the normal table the
  // row must not keep them.
  ctx.Config.RadioData.LimitChannels[3].CHUsed = 1;
  // The limit table fills the remaining cells from CHUsed alone, even when the frequency reads as
  // empty.
  ctx.Config.RadioData.LimitChannels[3].RxFre.SetAscii(QString::fromLatin1(EmptyChannelFre));
  grids.ReShowListByData();
  EXPECT_EQ(Cell(4, 5), "25K");
  ShowTable(NormalTable);
  // Switching back must redraw every cell of row 4, not only the rows that hold channels.
  EXPECT_EQ(Cell(4, 5), "");
  EXPECT_EQ(Cell(2, 1), "145.00000");

  ShowTable(HyperSet2Table);
  EXPECT_EQ(Channels()->rowCount(), 6);
  EXPECT_EQ(Cell(1, 0), "L-108");
  EXPECT_EQ(Cell(6, 0), "R-400");
  EXPECT_EQ(Cell(1, 1), "108.00000");
  // Frame1, the set panel, is visible only while a band-memory set table is on show.
  EXPECT_TRUE(grids.Frame1->isVisibleTo(&grids));
  ShowTable(NormalTable);
  EXPECT_FALSE(grids.Frame1->isVisibleTo(&grids));
}

TEST_F(MainGridsTest, ChannelNumbersOutsideTheTableAreShownNowhere) {
  SetNumbers({5, 6, 7});
  ctx.Config.NormalChannels[0].CHNo = 0;
  ctx.Config.NormalChannels[1].CHNo = 900;
  // Numbers 0, 900 and -32768 all fall outside rows 1 to 758, so none of these three channels may
  // appear.
  ctx.Config.NormalChannels[2].CHNo = -32768;
  grids.ReShowListByData();
  for (int row = 1; row <= 758; ++row) ASSERT_EQ(Cell(row, 1), "") << row;
  // The single-row redraw is called with out-of-range numbers as well; the test expects only that
  // these calls return.
  grids.ReShowGrid(0, 900);
  grids.ReShowGrid(0, 0);
}

TEST_F(MainGridsTest, ReceiveEditorCreatesAChannelOnEnter) {
  Open(4, 1);
  ASSERT_FALSE(grids.TextFreRx->isHidden());
  // The receive editor drops letters as they are typed, so "14x5.1a25" becomes "145.125".
  Type(grids.TextFreRx, "14x5.1a25");  // letters never get in
  EXPECT_EQ(grids.TextFreRx->text(), "145.125");
  Enter(grids.TextFreRx);
  EXPECT_TRUE(grids.TextFreRx->isHidden());
  ASSERT_NE(Normal(4), nullptr);
  EXPECT_EQ(Cell(4, 1), "145.12500");
  // A new channel gets a transmit frequency equal to its receive frequency.
  EXPECT_EQ(Cell(4, 2), "145.12500");

  // Clearing the text removes the channel; the other rows stay.
  SetNumbers({2, 4});
  grids.ReShowListByData();
  Open(4, 1);
  grids.TextFreRx->clear();
  Enter(grids.TextFreRx);
  EXPECT_EQ(Normal(4), nullptr);
  EXPECT_EQ(Cell(4, 1), "");
  EXPECT_EQ(Cell(2, 1), "145.00000");
}

// An open cell editor reads as an editor, not as the cell it covers: framed, on a background of
// its own that neither the white nor the tinted rows have, and with the focus (so the caret
// blinks in it).
TEST_F(MainGridsTest, OpenEditorStandsOutFromTheCells) {
  SetNumbers({2, 3});
  grids.ReShowListByData();
  // The window must be active for the editor's hasFocus check to hold.
  QApplication::setActiveWindow(&grids);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&grids));
  const struct {
    int row, col;
    QLineEdit* MainGrids::*editor;
  } cases[] = {{3, 1, &MainGrids::TextFreRx}, {2, 1, &MainGrids::TextFreRx}, {2, 2, &MainGrids::TextFreTx},
               {3, 3, &MainGrids::TextName}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
    const QTableWidgetItem* cell = Channels()->item(c.row - 1, c.col - 1);
    ASSERT_NE(cell, nullptr);
    // A cell with no brush is drawn in the palette's Base colour, so that colour stands in for the
    // cell's background in the comparison.
    const QColor cellBack = cell->background().style() == Qt::NoBrush ? Channels()->palette().color(QPalette::Base)
                                                                      : cell->background().color();
    Open(c.row, c.col);
    QLineEdit* box = grids.*c.editor;
    ASSERT_TRUE(box->isVisible());
    EXPECT_TRUE(box->hasFrame());
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->geometry().size(), Channels()->visualItemRect(cell).size());
    const QColor editorBack = box->palette().color(QPalette::Base);
    EXPECT_NE(editorBack, cellBack);
    // What is drawn: the middle of the editor's left edge, inside the cell, is not the cell's.
    box->deselect();
    const QImage drawn = box->grab().toImage();
    EXPECT_NE(drawn.pixelColor(1, drawn.height() / 2), cellBack);
    EXPECT_NE(drawn.pixelColor(4, drawn.height() / 2), cellBack);
    // Closes this editor before the next case opens another.
    grids.SaveOldData();
  }
}

// Typing into the grid never jumps to a row whose text starts with the typed key: the editor
// that Enter opens belongs to the row the user clicked, so the next typing cannot overwrite
// another channel.
TEST_F(MainGridsTest, TypingIntoTheGridKeepsTheClickedRow) {
  SetNumbers({3});
  ctx.Config.NormalChannels[0].RxFre.SetAscii("043500000");
  grids.ReShowListByData();
  ASSERT_EQ(Cell(3, 1), "435.00000");
  QTableWidget* grid = Channels();
  const QRect cell = grid->visualRect(grid->model()->index(4, 1));  // row 5, receive column
  // Row 5 holds no channel; row 3's receive text starts with "4", the key typed next.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  ASSERT_EQ(grid->currentRow() + 1, 5);
  QTest::keyClicks(grid, "4");
  EXPECT_EQ(grid->currentRow() + 1, 5);
  QTest::keyClick(grid, Qt::Key_Return);
  ASSERT_FALSE(grids.TextFreRx->isHidden());
  // EditChannelNo records the row whose editor Enter opened, here 5, not row 3.
  EXPECT_EQ(ctx.Config.EditChannelNo, 5);
  Type(grids.TextFreRx, "145.5");
  Enter(grids.TextFreRx);
  EXPECT_EQ(Cell(3, 1), "435.00000");
  EXPECT_EQ(Cell(5, 1), "145.50000");
}

// Out-of-band text in a receive cell is pulled to the band edge and says so once, through the
// notifier of the context as the program builds it, naming the field, the text typed and the
// value kept on its second line.
TEST_F(MainGridsTest, AnOutOfBandReceiveTextWarnsOnce) {
  Open(2, 1);
  Type(grids.TextFreRx, "999");
  Enter(grids.TextFreRx);
  // 999 MHz lies above the band and is pulled down to 523.00000.
  EXPECT_EQ(Cell(2, 1), "523.00000");
  // Exactly one message: text 2001 of the language, then a second line naming RX, the typed 999
  // and the kept value.
  ASSERT_EQ(notifier.Texts(), QStringList{ctx.Lang.GetLangText(2001) + QString::fromUtf8("\nRX 999 → 523.00000")});
  EXPECT_EQ(notifier.shown[0].icon, Notifier::Icon::Exclamation);
  EXPECT_EQ(notifier.shown[0].buttons, Notifier::Buttons::Ok);
  EXPECT_EQ(notifier.shown[0].title, QString());
}

TEST_F(MainGridsTest, OtherColumnsOfAnEmptyRowOpenTheReceiveEditor) {
  for (int col : {2, 3, 5, 8, 10}) {
    Open(9, col);
    EXPECT_FALSE(grids.TextFreRx->isHidden()) << col;
    // On a row without a channel, columns 2, 3, 5, 8 and 10 all open the receive editor, and
    // EditColumn is set to 1.
    EXPECT_EQ(ctx.EditColumn, 1) << col;
    // Closes the editor so that each column starts from a closed state.
    grids.HideEditors();
  }
}

TEST_F(MainGridsTest, NameEditorCommitsWhenTheCellIsLeft) {
  SetNumbers({2});
  grids.ReShowListByData();
  Open(2, 3);
  ASSERT_FALSE(grids.TextName->isHidden());
  Type(grids.TextName, "A\\B~CDEFGHIJ");
  // Backslash and tilde are rejected, and the name is cut to seven characters: "A\\B~CDEFGHIJ"
  // keeps "ABCDEFG".
  EXPECT_EQ(grids.TextName->text(), "ABCDEFG");
  grids.SetCurrentCell(0, 5, 4);  // entering another cell commits
  EXPECT_TRUE(grids.TextName->isHidden());
  EXPECT_EQ(Cell(2, 3), "ABCDEFG");
  EXPECT_EQ(Normal(2)->CHName.Raw(), QByteArray("ABCDEFG"));
}

TEST_F(MainGridsTest, TransmitEditorStoresAnOffset) {
  SetNumbers({1});
  grids.ReShowListByData();
  Open(1, 2);
  grids.TextFreTx->clear();
  Type(grids.TextFreTx, "145.6");
  Enter(grids.TextFreTx);
  // A transmit frequency of 145.6 against a receive frequency of 145.00000 is stored as offset
  // direction 2 on the channel.
  EXPECT_EQ(Normal(1)->OffsetDir, 2);
  EXPECT_EQ(Cell(1, 2), "145.60000");
}

TEST_F(MainGridsTest, ListEditorOpensOnTheValueAndStoresAChoice) {
  SetNumbers({3});
  ctx.Config.NormalChannels[0].RxFre.SetAscii("015000000");  // outside the amateur band's 25 kHz rule
  ctx.Config.NormalChannels[0].WideNarrow = 2;
  grids.ReShowListByData();
  Open(3, 5);
  ASSERT_FALSE(grids.ComboWN->isHidden());
  EXPECT_EQ(grids.ComboWN->currentText(), "12.5KHz");
  // Opening a list only shows the stored value; nothing is written until the choice changes.
  EXPECT_EQ(Normal(3)->WideNarrow, 2);  // opening changes nothing
  grids.ComboWN->setCurrentIndex(1);
  // A list choice is stored as soon as the index changes, before Enter.
  EXPECT_EQ(Normal(3)->WideNarrow, 1);
  EXPECT_EQ(Cell(3, 5), "20K");
  Enter(grids.ComboWN);
  EXPECT_TRUE(grids.ComboWN->isHidden());

  Open(3, 7);
  grids.ComboPower->setCurrentIndex(3);
  grids.SetCurrentCell(0, 1, 1);
  EXPECT_TRUE(grids.ComboPower->isHidden());
  // Power index 3 is stored when another cell is entered and shows as "High".
  EXPECT_EQ(Normal(3)->Power, 3);
  EXPECT_EQ(Cell(3, 7), "High");
}

TEST_F(MainGridsTest, ToneEditorOpensItsSecondStage) {
  SetNumbers({6});
  ctx.Config.NormalChannels[0].De_CTCSS = 13;
  grids.ReShowListByData();
  Open(6, 8);
  ASSERT_FALSE(grids.ComboDe_CTC_Type->isHidden());
  // Type index 0 shows even though a tone value of 13 is stored, and that stored value is what the
  // second-stage list opens on ("100.0").
  EXPECT_EQ(grids.ComboDe_CTC_Type->currentIndex(), 0);
  grids.ComboDe_CTC_Type->setCurrentIndex(1);  // "CTCSS"
  EXPECT_EQ(Normal(6)->De_CTC_Type, 1);
  EXPECT_TRUE(grids.ComboDe_CTC_Type->isHidden());
  ASSERT_FALSE(grids.ComboDe_CTCSS->isHidden());
  EXPECT_EQ(grids.ComboDe_CTCSS->currentText(), "100.0");
  // The second-stage list takes the place of the type list at the same top-left corner.
  EXPECT_EQ(grids.ComboDe_CTCSS->geometry().topLeft(), grids.ComboDe_CTC_Type->geometry().topLeft());
  grids.ComboDe_CTCSS->setCurrentIndex(5);
  EXPECT_EQ(Normal(6)->De_CTCSS, 5);
  EXPECT_EQ(Cell(6, 8), "77.0");
  Enter(grids.ComboDe_CTCSS);
  EXPECT_FALSE(grids.IsEditorOpen());

  // Encode side, DCS, chosen and then Enter in the type list.
  Open(6, 9);
  grids.ComboEn_CTC_Type->setCurrentIndex(2);
  ASSERT_FALSE(grids.ComboEn_CDCSS->isHidden());
  // The DCS list holds 1024 entries, the second half being the inverted codes: index 512 + 19
  // stores code 19 with the inverted flag set and shows "D023I".
  grids.ComboEn_CDCSS->setCurrentIndex(512 + 19);
  EXPECT_EQ(Normal(6)->En_CTC_Type, 2);
  EXPECT_EQ(Normal(6)->En_CDCSS, 19);
  EXPECT_EQ(Normal(6)->En_CDCSS_Inv, 1);
  EXPECT_EQ(Cell(6, 9), "D023I");
}

TEST_F(MainGridsTest, ARedrawDropsAnOpenEditor) {
  SetNumbers({2});
  grids.ReShowListByData();
  Open(2, 1);
  // The text is set without Enter, so nothing is committed yet.
  grids.TextFreRx->setText("150");
  // New data arrive (New, Open, a read): the open editor belongs to the old data.
  SetNumbers({});
  grids.ReShowListByData();
  EXPECT_FALSE(grids.IsEditorOpen());
  grids.SetCurrentCell(0, 5, 5);
  grids.SaveOldData();
  // The redraw discards the editor, so neither leaving the cell nor SaveOldData can store "150" as
  // a new channel.
  EXPECT_EQ(ctx.Config.RadioData.NormalCHCount, 0);
}

TEST_F(MainGridsTest, ClipboardKeysActOnlyOnTheNormalTable) {
  SetNumbers({1});
  grids.ReShowListByData();
  grids.SetCurrentCell(0, 1, 4);
  // With an empty clipboard, Ctrl+V leaves row 1 as it was.
  QTest::keyClick(Channels(), Qt::Key_V, Qt::ControlModifier);  // nothing copied yet
  EXPECT_EQ(Cell(1, 1), "145.00000");
  QTest::keyClick(Channels(), Qt::Key_C, Qt::ControlModifier);
  grids.SetCurrentCell(0, 8, 4);
  QTest::keyClick(Channels(), Qt::Key_V, Qt::ControlModifier);
  // Pasting the copied row 1 into an empty row 8 creates channel 8 with the same receive
  // frequency.
  EXPECT_NE(Normal(8), nullptr);
  EXPECT_EQ(Cell(8, 1), "145.00000");
  QTest::keyClick(Channels(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Normal(8), nullptr);
  EXPECT_EQ(Cell(8, 1), "");
  // Only the plain Ctrl modifier is taken as a clipboard key; Ctrl+Shift+C falls outside it.
  QTest::keyClick(Channels(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);  // not exactly Ctrl

  ShowTable(LimitTable);
  grids.SetCurrentCell(0, 1, 4);
  QTest::keyClick(Channels(), Qt::Key_X, Qt::ControlModifier);
  // On the limit table Ctrl+X does nothing, so normal channel 1 survives.
  EXPECT_NE(Normal(1), nullptr);
}

TEST_F(MainGridsTest, TvListEditorShowsAndStoresTheFrequency) {
  ctx.Config.RadioData.TvList[4].TvUsed = 1;
  // TV frequencies are eight digits and show with four decimals: 01500000 reads as 150.0000.
  // TvList[4] is row 5.
  ctx.Config.RadioData.TvList[4].TvFre.SetAscii("01500000");
  grids.ReShowListByData();
  grids.SelectGridView(2);
  EXPECT_EQ(grids.CellText(2, 0, 0), "ID");
  EXPECT_EQ(grids.CellText(2, 129, 0), "VFO");
  EXPECT_EQ(grids.CellText(2, 5, 1), "150.0000");
  grids.SetCurrentCell(2, 5, 1);
  // In the TV list, entering a cell opens its editor without a double click.
  ASSERT_FALSE(grids.Text2->isHidden());
  EXPECT_EQ(grids.Text2->text(), "150.0000");
  grids.Text2->clear();
  Type(grids.Text2, "ab");
  EXPECT_EQ(grids.Text2->text(), "");
  Enter(grids.Text2);
  EXPECT_EQ(ctx.Config.RadioData.TvList[4].TvUsed, 0);
  EXPECT_EQ(grids.CellText(2, 5, 1), "");
  // Committing empty text frees the entry and moves on to row 6 with the editor still open.
  EXPECT_EQ(grids.MSFlexGrid1[2]->currentRow() + 1, 6);
  EXPECT_FALSE(grids.Text2->isHidden());

  // The VFO keeps its frequency.
  grids.SetCurrentCell(2, 129, 1);
  grids.Text2->clear();
  Enter(grids.Text2);
  EXPECT_EQ(notifier.Texts(), QStringList{"TV VFO can't be null!"});
  // Row 129 is TvList[128], the VFO; empty text there is refused with a message, the frequency is
  // kept, and the current row wraps to 1.
  EXPECT_EQ(ctx.Config.RadioData.TvList[128].TvUsed, 1);
  EXPECT_EQ(grids.CellText(2, 129, 1), "108.0000");
  EXPECT_EQ(grids.MSFlexGrid1[2]->currentRow() + 1, 1);

  // The test expects only that this call returns.
  grids.ReShowGrid(2, 1);  // the TV list has no single-row redraw
}

TEST_F(MainGridsTest, PanelShowsAndStoresTheSetOnShow) {
  SetNumbers({9, 2, 5});
  ctx.Config.NormalChannels[1].RxFre.SetAscii("012000000");
  // HyperSet2Table shows HyperSets[1].
  HyperSet& set = ctx.Config.RadioData.HyperSets[1];
  set.NormalIDL = 4;
  set.VFOBandL = 9;
  ShowTable(HyperSet2Table);
  EXPECT_EQ(grids.Combo2[2]->count(), 3);
  EXPECT_EQ(grids.Combo2[2]->itemText(0), "2");
  EXPECT_EQ(grids.Combo2[3]->count(), 2);  // 120 MHz is outside the sub-bands
  // Channel IDs in a set are stored as the channel number minus one: NormalIDL 4 selects "5" in
  // the list sorted 2, 5, 9.
  EXPECT_EQ(grids.Combo2[2]->currentText(), "5");
  EXPECT_EQ(grids.Combo2[6]->currentText(), "108 MHz");
  // A stored band of 9 is not in the list, so showing the set resets it to 0, which is "108 MHz".
  EXPECT_EQ(set.VFOBandL, 0);
  EXPECT_EQ(grids.Combo2[7]->currentText(), "136 MHz");
  EXPECT_EQ(grids.Label1[0]->text(), "Mode");

  grids.Combo2[3]->setCurrentIndex(0);  // channel 5
  // Index 0 of the right-hand list is channel 5 because channel 2 is missing from it, so 5 - 1 = 4
  // is stored.
  EXPECT_EQ(set.NormalIDR, 4);
  grids.Combo2[7]->setCurrentIndex(1);
  EXPECT_EQ(set.VFOBandR, 5);
  grids.Check1[0]->setChecked(true);
  EXPECT_EQ(set.VFOBandEdge, 1);
  // The check box writes only to the set on show.
  EXPECT_EQ(ctx.Config.RadioData.HyperSets[0].VFOBandEdge, 0);

  // New data (an Open) while the set stays on show: the lists follow the new channels before
  // they show the words.
  SetNumbers({40, 41});
  set.NormalIDL = 40;
  grids.ReShowListByData();
  EXPECT_EQ(grids.Combo2[2]->count(), 2);
  EXPECT_EQ(grids.Combo2[2]->currentText(), "41");
  // NormalIDL 40 now selects "41", and rebuilding the lists leaves the stored ID as it was.
  EXPECT_EQ(set.NormalIDL, 40);
}

TEST_F(MainGridsTest, EditorListsAndTheUserToneOnce) {
  EXPECT_EQ(grids.ComboStep->count(), 10);
  EXPECT_EQ(grids.ComboPower->itemText(1), "Mid1");
  EXPECT_EQ(grids.ComboDe_CTC_Type->itemText(0), "Off");
  EXPECT_EQ(grids.ComboDe_CTC_Type->itemText(2), "DCS");
  EXPECT_EQ(grids.ComboOptSig->count(), 4);
  EXPECT_EQ(grids.ComboDe_CDCSS->count(), 1024);
  EXPECT_EQ(grids.ComboDe_CDCSS->itemText(512 + 19), "D023I");
  EXPECT_EQ(grids.ComboDCS->itemText(511), "777N");
  // Loading twice must not add the user tone a second time: each tone list keeps 52 entries, with
  // "User" last.
  grids.LoadShowList();
  grids.LoadShowList();
  for (QComboBox* box : {grids.ComboDe_CTCSS, grids.ComboEn_CTCSS, grids.ComboCTCSS}) {
    EXPECT_EQ(box->count(), 52);
    EXPECT_EQ(box->itemText(51), "User");
  }
  EXPECT_TRUE(grids.Combo1->isHidden());
}

TEST_F(MainGridsTest, GridsShareTheAreaWithTheirMinimumWidths) {
  grids.resize(300, 400);
  // The channel grid keeps its minimum width of Twips(11438) even in a window narrower than that.
  EXPECT_EQ(Channels()->width(), MainGrids::Twips(11438));
  EXPECT_EQ(grids.MSFlexGrid1[1]->width(), 300);
  EXPECT_EQ(grids.MSFlexGrid1[2]->width(), 300);
  grids.resize(1000, 400);
  const int filler = Channels()->columnWidth(11);
  EXPECT_GT(filler, 0);
  grids.resize(1040, 400);
  // Above the minimum, every extra pixel of width goes to the filler column (Qt index 11, grid
  // column 12).
  EXPECT_EQ(Channels()->columnWidth(11), filler + 40);  // every pixel more goes to the filler
  EXPECT_EQ(Channels()->pos(), QPoint(0, 0));
  EXPECT_EQ(Channels()->width(), 1040);
  EXPECT_EQ(Channels()->height(), 400);
}

TEST_F(MainGridsTest, DialogColumnCallsTheHook) {
  int opened = 0;
  // The hook replaces the channel dialog; the double click in column 11 on row 12 must call it
  // exactly once and open no editor.
  grids.SetOpenChannelDialog([&] { ++opened; });
  Open(12, 11);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(ctx.Config.EditChannelNo, 12);
  EXPECT_FALSE(grids.IsEditorOpen());
}

}  // namespace
