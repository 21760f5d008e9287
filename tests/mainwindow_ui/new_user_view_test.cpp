// What a new user sees of the main window, in both languages: the grid's column headers and the
// function tree's labels whole, the band-memory panel's column heads translated, a drop-down
// list that opens as a short list, Escape dropping a cell edit, Qt's own texts and the program
// icon as main.cpp sets them up.

#include "mainwindow/ui/frmMain.h"

#include "mainwindow/grid_formats.h"

#include "app/app_context.h"
#include "app/builtin_texts.h"
#include "app/channel_tables.h"
#include "app/start_templates.h"
#include "app/startup.h"
#include "mainwindow/ui/main_grids.h"
#include "mainwindow/ui/program_look.h"
#include "mainwindow/ui/start_popup.h"

#include "support/channel_fixture.h"
#include "support/test_context.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace {

struct LanguageCase {
  const char* name;
  int langIndex;
};

class NewUserView : public ::testing::TestWithParam<LanguageCase>, protected TestContext {
 protected:
  void SetUp() override {
    ctx.Lang.SetLanguage(GetParam().langIndex);
    InitMessages(ctx.Messages);
    InitData(ctx.Config, ctx.Bands, StartTemplatesFor(ctx));
  }
  std::unique_ptr<frmMain> ShownWindow() {
    auto w = std::make_unique<frmMain>(ctx);
    w->resize(1024, 700);
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    return w;
  }
};

TEST_P(NewUserView, EveryColumnHeaderShowsWhole) {
  auto w = ShownWindow();
  const QTableWidget* grid = w->Grids()->MSFlexGrid1[0];
  const QHeaderView* header = grid->horizontalHeader();
  const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  int shown = 0;
  for (int c = 0; c < grid->columnCount(); ++c) {
    const QTableWidgetItem* item = grid->horizontalHeaderItem(c);
    if (item == nullptr || item->text().isEmpty() || grid->isColumnHidden(c)) continue;
    // The caption wrapped in its column as the header draws it, inside the header's margins.
    const QRect room(0, 0, grid->columnWidth(c) - 2 * margin, 100000);
    const int needed = header->fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, item->text()).height();
    EXPECT_LE(needed + 2 * margin, header->height()) << "column " << c + 1 << ": " << item->text().toStdString();
    ++shown;
  }
  EXPECT_GE(shown, 10);
  // Never lower than the designed 500 twips.
  EXPECT_GE(header->height(), MainGrids::Twips(500));
}

// On a 1024x768 screen the whole channel grid shows in its area, "Details" included, without a
// sideways scroll bar, and every text of its cells still fits its column: a name of seven
// capitals too, as the name column is seven of the widest name characters wide. The columns
// fill the area: no stub of a filler column is left right of "Details".
TEST_P(NewUserView, ChannelGridFitsItsAreaAt1024x768) {
  SetChannelNumbers(ctx.Config, {1, 2, 3, 4});
  ctx.Config.NormalChannels[0].CHName.SetBytes("WWWWWWW");
  ctx.Config.NormalChannels[1].CHName.SetBytes("NEWNAME");
  ctx.Config.NormalChannels[2].CHName.SetBytes("@@@@@@@");
  ctx.Config.NormalChannels[1].En_CTC_Type = 2;
  ctx.Config.NormalChannels[1].En_CDCSS = 511;
  ctx.Config.NormalChannels[1].En_CDCSS_Inv = 1;
  ctx.Config.NormalChannels[2].OptSig = 1;
  ctx.Config.NormalChannels[2].DTMFCodeNo = 15;
  ctx.Config.NormalChannels[3].Power = 1;
  ctx.Config.NormalChannels[3].FreStep = 2;
  frmMain w(ctx);
  w.resize(1024, 768);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const MainGrids* grids = w.Grids();
  const QTableWidget* grid = grids->MSFlexGrid1[0];
  EXPECT_LE(grids->mapTo(&w, QPoint(grid->width(), 0)).x(), w.width());
  EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
  const int details = DialogColumn - 1;
  EXPECT_LE(grid->columnViewportPosition(details) + grid->columnWidth(details), grid->viewport()->width());
  const QFontMetrics cells = grid->fontMetrics();
  EXPECT_GE(grid->columnWidth(NameColumn - 1), cells.horizontalAdvance(QStringLiteral("WWWWWWW")) + 4);
  // What the columns leave is no stub: a filler narrower than a column goes to the columns.
  const int filler = grid->columnWidth(FillerColumn - 1);
  EXPECT_TRUE(filler == 0 || filler >= MainGrids::Twips(1000)) << "filler " << filler;
  EXPECT_GE(grid->columnViewportPosition(FillerColumn - 1) + filler, grid->viewport()->width());
  for (int c = 0; c < DialogColumn; ++c) {
    if (grid->isColumnHidden(c)) continue;
    for (int r = 0; r < 4; ++r) {
      const QString text = grid->item(r, c)->text();
      EXPECT_LE(cells.horizontalAdvance(text) + 4, grid->columnWidth(c)) << "column " << c + 1 << ": " << text.toStdString();
    }
  }
}

TEST_P(NewUserView, TreeLabelsShowWhole) {
  auto w = ShownWindow();
  QTreeWidget* tree = w->tvTreeView();
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    const QRect label = tree->visualItemRect(*it);
    const int textRight = label.left() + tree->fontMetrics().horizontalAdvance((*it)->text(0));
    EXPECT_LE(textRight, tree->viewport()->width()) << (*it)->text(0).toStdString();
  }
  // The two band-memory sets read apart.
  const QTreeWidgetItem* channels = tree->topLevelItem(0)->child(0);
  EXPECT_NE(channels->child(2)->text(0), channels->child(3)->text(0));
}

TEST_P(NewUserView, BandPanelColumnHeadsInTheLanguage) {
  MainGrids grids(ctx);
  grids.ShowListByData();
  EXPECT_EQ(grids.Label2[0]->text(), ctx.Lang.GetLangText(7056));
  EXPECT_EQ(grids.Label2[1]->text(), ctx.Lang.GetLangText(7057));
  EXPECT_FALSE(grids.Label2[0]->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, NewUserView,
                         ::testing::Values(LanguageCase{"English", LangTexts::English},
                                           LanguageCase{"Chinese", LangTexts::Chinese}),
                         [](const auto& info) { return std::string(info.param.name); });

class CellEditorEscape : public ::testing::Test, protected TestContext {
 protected:
  void SetUp() override {
    InitData(ctx.Config, ctx.Bands, StartTemplates{});
    SetChannelNumbers(ctx.Config, {2});
    grids.resize(1200, 700);
    grids.show();
    grids.ShowListByData();
  }
  void Open(int row, int col) {
    grids.SetCurrentCell(0, row, col);
    grids.GridDblClick(0);
  }
  MainGrids grids{ctx};
};

TEST_F(CellEditorEscape, DropsTheTypedTextAndKeepsTheCell) {
  const struct {
    int row;
    int col;
    QLineEdit* MainGrids::*editor;
  } cases[] = {
      {2, 1, &MainGrids::TextFreRx},  // a changed frequency
      {2, 3, &MainGrids::TextName},
      {5, 1, &MainGrids::TextFreRx},  // a new channel is not created
  };
  for (const auto& c : cases) {
    const FreData before = ctx.Config.NormalChannels.front();
    const int count = ctx.Config.RadioData.NormalCHCount;
    const QString shown = grids.CellText(0, c.row, c.col);
    Open(c.row, c.col);
    QLineEdit* box = grids.*c.editor;
    ASSERT_FALSE(box->isHidden()) << c.row << "," << c.col;
    QTest::keyClicks(box, "1");
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(box->isHidden());
    // A later commit (leaving the cell) finds nothing to store.
    grids.SaveOldData();
    EXPECT_EQ(grids.CellText(0, c.row, c.col), shown);
    EXPECT_EQ(ctx.Config.RadioData.NormalCHCount, count);
    EXPECT_TRUE(ctx.Config.NormalChannels.front() == before) << c.row << "," << c.col;
  }
}

TEST_F(CellEditorEscape, PutsAListAway) {
  Open(2, 4);
  ASSERT_FALSE(grids.ComboStep->isHidden());
  QTest::keyClick(grids.ComboStep, Qt::Key_Escape);
  EXPECT_TRUE(grids.ComboStep->isHidden());
}

// The application as main.cpp sets it up before its first window.
class ProgramLook : public ::testing::Test, protected TestContext {
 protected:
  void TearDown() override { UseQtTranslations(LangTexts::English); }
};

TEST_F(ProgramLook, LongListsOpenAsAShortList) {
  SetUpProgramLook(LangTexts::English);
  MainGrids grids(ctx);
  grids.resize(1200, 700);
  grids.show();
  grids.ShowListByData();
  QComboBox* dcs = grids.ComboDe_CDCSS;
  ASSERT_EQ(dcs->count(), 1024);
  dcs->setGeometry(100, 100, 120, 24);
  dcs->show();
  dcs->showPopup();
  QWidget* popup = dcs->view()->window();
  ASSERT_TRUE(popup->isVisible());
  const int row = dcs->view()->sizeHintForRow(0);
  EXPECT_LE(popup->height(), (dcs->maxVisibleItems() + 2) * row);
  dcs->hidePopup();
}

TEST_F(ProgramLook, QtTextsFollowTheLanguage) {
  ASSERT_TRUE(UseQtTranslations(LangTexts::Chinese)) << "Qt's Chinese translations are not installed";
  {
    QMessageBox box(QMessageBox::Warning, "t", "x", QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), "确定");
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "取消");
  }
  ASSERT_TRUE(UseQtTranslations(LangTexts::English));
  QMessageBox box(QMessageBox::Warning, "t", "x", QMessageBox::Ok);
  EXPECT_EQ(box.button(QMessageBox::Ok)->text(), "OK");
}

TEST_F(ProgramLook, WindowsCarryTheProgramIcon) {
  SetUpProgramLook(LangTexts::English);
  EXPECT_FALSE(QApplication::windowIcon().isNull());
  InitData(ctx.Config, ctx.Bands, StartTemplates{});
  frmMain w(ctx);
  EXPECT_FALSE(w.windowIcon().isNull());
  EXPECT_FALSE(w.windowIcon().pixmap(32).isNull());
}

// The screenshots' hook: a grid cell's list or a panel list dropped down by name.
TEST_F(ProgramLook, StartPopupDropsAListDown) {
  InitData(ctx.Config, ctx.Bands, StartTemplates{});
  SetChannelNumbers(ctx.Config, {1, 2});
  frmMain w(ctx);
  w.resize(1200, 800);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.ReShowListByData();
  EXPECT_TRUE(OpenStartPopup(w, "2,4"));
  EXPECT_TRUE(w.Grids()->ComboStep->view()->isVisible());
  w.Grids()->ComboStep->hidePopup();
  EXPECT_FALSE(OpenStartPopup(w, "Combo2_2"));  // the panel shows only with a band-memory set
  w.RunCommand(MainCommand::TableHyper1);
  EXPECT_TRUE(OpenStartPopup(w, "Combo2_2"));
  EXPECT_TRUE(w.Grids()->Combo2[2]->view()->isVisible());
  w.Grids()->Combo2[2]->hidePopup();
  EXPECT_FALSE(OpenStartPopup(w, "NoSuchList"));
}

}  // namespace
