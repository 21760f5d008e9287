// How the program's windows look to a user, in both languages: every window fits a 1024x768
// screen with the frame a window manager puts round it (File > Save's question over a long name
// too); text that a window only shows reads in the normal colour; the grids' floating editors
// look alike; no window keeps an empty strip or a stray edge; the status bar's clock keeps off the
// window's edge.

#include "app/app_context.h"
#include "app/builtin_texts.h"
#include "app/start_templates.h"
#include "app/startup.h"
#include "app/ui/FrmInit.h"
#include "app/ui/FrmLanguage.h"
#include "app/ui/FrmModel.h"
#include "app/ui/frmAbout.h"
#include "app/ui/frmSplash.h"
#include "app/ui/message_box_notifier.h"
#include "channeledit/ui/FrmCHBatch.h"
#include "channeledit/ui/FrmCHEdit.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/ui/frmMain.h"
#include "mainwindow/ui/program_look.h"
#include "printing/ui/FrmPrintList.h"
#include "radiolink/transfer_engine.h"
#include "radiolink/ui/FrmComSet.h"
#include "radiolink/ui/FrmPassWord.h"
#include "radiolink/ui/FrmProgress.h"
#include "radiolink/ui/frmLink.h"
#include "settings/ui/FrmAlert.h"
#include "settings/ui/FrmCommuBook.h"
#include "settings/ui/FrmEMG.h"
#include "settings/ui/FrmOption.h"
#include "settings/ui/FrmScan.h"
#include "settings/ui/FrmTestData.h"
#include "signalling/dtmf_model.h"
#include "signalling/ui/Frm2Tone.h"
#include "signalling/ui/Frm5Tone.h"
#include "signalling/ui/Frm5ToneDefTS.h"
#include "signalling/ui/FrmDTMF.h"
#include "signalling/ui/FrmDTMFSpecial.h"
#include "signalling/ui/FrmSpecial.h"
#include "app/ui/dialog_kit.h"
#include "mainwindow/ui/main_grids.h"

#include "support/sim_radio_port.h"
#include "support/test_context.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr QSize SmallScreen(1024, 768);
// What a window manager adds round a window at the least: a title bar and thin edges. The
// offscreen platform reports a frame of a few pixels; a desktop's is this large.
constexpr int TitleBarHeight = 30;
constexpr int EdgeWidth = 4;

// What the windows are built from: the program's data and texts, a simulated radio behind a fake
// port, and the owners that some dialogs open over.
struct Windows : TestContext, SimRadioPort {
  std::unique_ptr<TransferEngine> engine;
  QPrinter printer{QPrinter::HighResolution};
  std::unique_ptr<DtmfModel> dtmf;
  std::vector<std::unique_ptr<QWidget>> owners;

  explicit Windows(int langIndex) {
    ctx.Lang.SetLanguage(langIndex);
    InitMessages(ctx.Messages);
    InitData(ctx.Config, ctx.Bands, StartTemplatesFor(ctx));
    ctx.ComPortNumber = QStringLiteral("ttyUSB0");
    engine = std::make_unique<TransferEngine>(ctx, Services());
    dtmf = std::make_unique<DtmfModel>(ctx);
  }
  template <class W>
  W& Owner(std::unique_ptr<W> w) {
    W& kept = *w;
    owners.push_back(std::move(w));
    return kept;
  }
};

// File > Save's question as the window shows it, over the data file `name`.
std::unique_ptr<QWidget> SaveQuestionBox(Windows& w, const QString& name) {
  EXPECT_EQ(QFile::encodeName(name).size(), 255);
  const QString question = OverwriteQuestion(w.ctx.Messages, w.ctx.Lang.LangIndex, QStringLiteral("/tmp/") + name);
  return MakeMessageBox(nullptr, question, QString(), Notifier::Icon::Question, Notifier::Buttons::OkCancel);
}

struct WindowCase {
  const char* name;
  std::function<std::unique_ptr<QWidget>(Windows&)> open;
  // What is measured: the window as shown; the progress window unshown (showing it starts a
  // transfer; its size is fixed when it is built); of the main window only the least size, as
  // its first size comes from the screen it opens on.
  enum class Measure { Shown, Unshown, LeastOnly } measure = Measure::Shown;
};

const WindowCase Cases[] = {
    {"main window", [](Windows& w) { return std::make_unique<frmMain>(w.ctx); }, WindowCase::Measure::LeastOnly},
    {"start picture",
     [](Windows& w) { return std::make_unique<frmSplash>(StartPicturePath(w.ctx), w.ctx.ModelDisplayName, [] {}); }},
    {"first start",
     [](Windows& w) { return std::make_unique<frmLink>(w.ctx, w.ports, w.port, w.timer); }},
    {"port", [](Windows& w) { return std::make_unique<FrmComSet>(w.ctx, w.ports); }},
    {"password", [](Windows& w) { return std::make_unique<FrmPassWord>(w.ctx); }},
    {"progress", [](Windows& w) { return std::make_unique<FrmProgress>(w.ctx, *w.engine); },
     WindowCase::Measure::Unshown},
    {"model information", [](Windows& w) { return std::make_unique<FrmModel>(w.ctx, [] {}); }},
    {"language", [](Windows& w) { return std::make_unique<FrmLanguage>(w.ctx, [] {}); }},
    {"factory frequencies", [](Windows& w) { return std::make_unique<FrmInit>(w.ctx); }},
    {"about", [](Windows& w) { return std::make_unique<frmAbout>(w.ctx); }},
    {"channel", [](Windows& w) { return std::make_unique<FrmCHEdit>(w.ctx, nullptr); }},
    {"batch editor", [](Windows& w) { return std::make_unique<FrmCHBatch>(w.ctx, nullptr); }},
    {"options", [](Windows& w) { return std::make_unique<FrmOption>(w.ctx); }},
    {"alarm", [](Windows& w) { return std::make_unique<FrmAlert>(w.ctx); }},
    {"scan", [](Windows& w) { return std::make_unique<FrmScan>(w.ctx); }},
    {"embedded information", [](Windows& w) { return std::make_unique<FrmEMG>(w.ctx); }},
    {"book", [](Windows& w) { return std::make_unique<FrmCommuBook>(w.ctx); }},
    {"test data", [](Windows& w) { return std::make_unique<FrmTestData>(w.ctx); }},
    {"DTMF", [](Windows& w) { return std::make_unique<FrmDTMF>(w.ctx); }},
    {"DTMF special call", [](Windows& w) { return std::make_unique<FrmDTMFSpecial>(w.ctx.Lang, *w.dtmf); }},
    {"2-Tone", [](Windows& w) { return std::make_unique<Frm2Tone>(w.ctx, nullptr); }},
    {"5-Tone", [](Windows& w) { return std::make_unique<Frm5Tone>(w.ctx, nullptr); }},
    {"5-Tone special call",
     [](Windows& w) {
       Frm5Tone& owner = w.Owner(std::make_unique<Frm5Tone>(w.ctx, nullptr));
       return std::make_unique<FrmSpecial>(owner.Model(), FiveToneSpecialTarget::CallList, 1, &owner);
     }},
    {"5-Tone user standard",
     [](Windows& w) {
       Frm5Tone& owner = w.Owner(std::make_unique<Frm5Tone>(w.ctx, nullptr));
       return std::make_unique<Frm5ToneDefTS>(w.ctx, &owner);
     }},
    {"print selection",
     [](Windows& w) {
       return std::make_unique<FrmPrintList>(w.ctx, w.printer, [](QPrinter&, QWidget*) { return false; });
     }},
    // File > Save's question over a data file whose name takes the 255 bytes the system allows:
    // one word the box cannot wrap, or Chinese characters it wraps anywhere.
    {"save question, a long name",
     [](Windows& w) { return SaveQuestionBox(w, QString(247, u'n') + QStringLiteral("-end.dat")); }},
    {"save question, a long Chinese name",
     [](Windows& w) { return SaveQuestionBox(w, QString(83, QChar(0x6587)) + QStringLiteral("-a.dat")); }},
};

struct LanguageCase {
  const char* name;
  int langIndex;
};

class WindowFit : public ::testing::TestWithParam<LanguageCase> {
 protected:
  void SetUp() override { SetUpProgramLook(GetParam().langIndex); }
  void TearDown() override { SetUpProgramLook(LangTexts::English); }
};

// The size a window takes on the screen: its frame as the platform reports it, and at least a
// desktop's title bar and edges.
QSize FramedSize(const QWidget& window) {
  const QRect inner = window.geometry();
  const QRect outer = window.frameGeometry();
  const int sides = std::max(outer.width() - inner.width(), 2 * EdgeWidth);
  const int topAndBottom = std::max(outer.height() - inner.height(), TitleBarHeight + EdgeWidth);
  return QSize(inner.width() + sides, inner.height() + topAndBottom);
}

TEST_P(WindowFit, EveryWindowFitsA1024x768ScreenWithItsFrame) {
  for (const WindowCase& c : Cases) {
    SCOPED_TRACE(c.name);
    Windows w(GetParam().langIndex);
    std::unique_ptr<QWidget> window = c.open(w);
    if (c.measure != WindowCase::Measure::Unshown) {
      window->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
      QApplication::processEvents();
    }
    if (c.measure != WindowCase::Measure::LeastOnly) {
      const QSize framed = FramedSize(*window);
      EXPECT_LE(framed.width(), SmallScreen.width()) << window->windowTitle().toStdString();
      EXPECT_LE(framed.height(), SmallScreen.height()) << window->windowTitle().toStdString();
    }
    // A window that can be resized can also be made that small.
    const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
    EXPECT_LE(least.width() + 2 * EdgeWidth, SmallScreen.width());
    EXPECT_LE(least.height() + TitleBarHeight + EdgeWidth, SmallScreen.height());
    window->close();
  }
}

// The first start's instructions and the band list of Model > Information only show text: they
// are drawn in the normal text colour, not greyed as a disabled control.
TEST_P(WindowFit, ShownTextReadsInTheNormalColour) {
  Windows w(GetParam().langIndex);
  frmLink firstStart(w.ctx, w.ports, w.port, w.timer);
  FrmModel model(w.ctx, [] {});
  for (QPlainTextEdit* box : {firstStart.Text1(), model.Text1()}) {
    SCOPED_TRACE(box->window()->objectName().toStdString());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_FALSE(box->toPlainText().isEmpty());
    const QPalette& look = box->palette();
    EXPECT_NE(look.currentColorGroup(), QPalette::Disabled);
    EXPECT_EQ(look.color(look.currentColorGroup(), QPalette::Text), look.color(QPalette::Active, QPalette::Text));
    // Tab passes it by, as it passed the disabled box.
    EXPECT_FALSE(box->focusPolicy() & Qt::TabFocus);
  }
}

// The floating text editors of the channel grid, the 2-Tone list, the 5-Tone list and the book
// look alike: framed, on the light editor ground (what is drawn, not only what is set), the text
// centred.
TEST_P(WindowFit, GridEditorsShareOneLook) {
  Windows w(GetParam().langIndex);
  MainGrids grids(w.ctx);
  Frm2Tone twoTone(w.ctx, nullptr);
  Frm5Tone fiveTone(w.ctx, nullptr);
  FrmCommuBook book(w.ctx);
  const struct {
    const char* name;
    QLineEdit* editor;
  } editors[] = {{"channel frequency", grids.TextFreRx}, {"channel name", grids.TextName},
                 {"2-Tone tone", twoTone.Text1()},       {"2-Tone name", twoTone.Text3()},
                 {"5-Tone code", fiveTone.Text3()},      {"5-Tone name", fiveTone.Text6()},
                 {"book cell", book.Text1()}};
  for (const auto& e : editors) {
    SCOPED_TRACE(e.name);
    EXPECT_TRUE(e.editor->hasFrame());
    EXPECT_EQ(e.editor->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(e.editor->palette().color(QPalette::Base), CellEditorBackColor);
    e.editor->clear();
    e.editor->resize(120, 24);
    const QImage drawn = e.editor->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), CellEditorBackColor);
  }
}

// The progress window has a row for the search's Cancel button only while the button shows.
TEST_P(WindowFit, ProgressWindowKeepsNoStripForAHiddenCancel) {
  Windows w(GetParam().langIndex);
  FrmProgress progress(w.ctx, *w.engine);
  const auto strip = [&progress] {
    progress.layout()->activate();
    const int bottom = progress.Label2()->geometry().bottom();
    return progress.height() - 1 - bottom - progress.layout()->contentsMargins().bottom();
  };
  const int hidden = progress.height();
  EXPECT_LE(strip(), 0);
  progress.SetCancelVisible(true);
  EXPECT_GT(progress.height(), hidden);
  EXPECT_GE(progress.height() - 1 - progress.Command1()->geometry().bottom(), 0);
  progress.SetCancelVisible(false);
  EXPECT_EQ(progress.height(), hidden);
  EXPECT_LE(strip(), 0);
}

// The 5-Tone special call shows nothing below its buttons: each kind shows its own frame above
// them, and the window ends a margin below them. Its size is fixed for each kind, so a window
// manager frames it at the size it has (a frame kept from a taller size showed a strip of what
// lay behind under the buttons).
TEST_P(WindowFit, SpecialCallEndsBelowItsButtons) {
  Windows w(GetParam().langIndex);
  Frm5Tone owner(w.ctx, nullptr);
  FrmSpecial special(owner.Model(), FiveToneSpecialTarget::CallList, 1, &owner);
  special.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&special));
  for (int kind : {1, 2, 0}) {
    SCOPED_TRACE(kind);
    SetListIndex(special.findChild<QComboBox*>(QStringLiteral("Combo1_1")), kind);
    QApplication::processEvents();
    EXPECT_EQ(special.minimumSize(), special.maximumSize());
    const int buttonsBottom = special.CommandOK()->geometry().bottom();
    EXPECT_LE(special.height() - 1 - buttonsBottom, special.layout()->contentsMargins().bottom() + 1);
    for (const QGroupBox* frame : special.findChildren<QGroupBox*>()) {
      if (frame->isVisible()) {
        EXPECT_LT(frame->geometry().bottom(), special.CommandOK()->geometry().top());
      }
    }
  }
}

// The clock at the right end of the status bar keeps a margin from the window's edge.
TEST_P(WindowFit, StatusBarClockKeepsOffTheEdge) {
  Windows w(GetParam().langIndex);
  frmMain main(w.ctx);
  main.resize(1024, 700);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  QApplication::processEvents();
  const auto* clock = main.sbStatusBar()->findChild<QLabel*>(QStringLiteral("StatusTime"));
  ASSERT_NE(clock, nullptr);
  ASSERT_FALSE(clock->text().isEmpty());
  const int textRight = clock->mapTo(&main, clock->contentsRect().topLeft()).x() +
                        clock->fontMetrics().horizontalAdvance(clock->text());
  EXPECT_GE(main.width() - textRight, 6);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WindowFit,
                         ::testing::Values(LanguageCase{"English", LangTexts::English},
                                           LanguageCase{"Chinese", LangTexts::Chinese}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
