/*
 * Pins how forms take their texts from the language files. LoadFormLanguage replaces the caption,
 * tooltip and tab texts given as numeric identifiers with their texts and applies the font from
 * keys 20 and 21. It keeps each menu item's identifier in its Tag, so a later call after
 * SetLanguage can switch the language again. Buttons named CommandOK and CommandCancel take their
 * captions by name, and ReadTextId accepts only numbers in the 16-bit range.
 */
#include "app/lang_texts.h"
#include "app/ui/dialog_captions.h"
#include "app/ui/form_language.h"

#include "support/program_folders.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QMainWindow>

#include <gtest/gtest.h>

namespace {

class FormLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The English file holds the font (20 and 21) and every text; the Chinese file has no font and
    // no texts for 14, 101 or 102.
    ASSERT_TRUE(ProgramFolders::WriteAll(folders.Prog(QStringLiteral("language/english.ini")),
                                         "[OTHER]\n20=DejaVu Sans\n21=11\n10=Window\n11=Caption\n12=Tip\n"
                                         "101=&OK\n102=&Cancel\n1001=&New\n1000=&File\n13=Tab one\n14=Tab tip\n"));
    ASSERT_TRUE(ProgramFolders::WriteAll(folders.Prog(QStringLiteral("language/chinese.ini")),
                                         "[OTHER]\n10=窗口\n11=标题\n12=提示\n1001=新建(&N)\n1000=文件(&F)\n13=第一页\n"));
  }
  ProgramFolders folders;
  ProgramPaths paths = folders.Paths();
  // Members are built in declaration order, so folders and paths exist before lang is built on
  // them.
  LangTexts lang{paths};
};

TEST_F(FormLanguageTest, CaptionsAndTooltipsFollowALanguageChange) {
  QDialog form;
  // The Tag may be an int or a numeric string; both are read as a text identifier.
  form.setProperty("Tag", 10);
  auto* label = new QLabel(QStringLiteral("design"), &form);
  label->setProperty("Tag", QStringLiteral("11"));
  auto* untagged = new QLabel(QStringLiteral("keeps"), &form);
  auto* zero = new QPushButton(QStringLiteral("zero"), &form);
  // Tag "0" and a missing Tag both keep the design text.
  zero->setProperty("Tag", QStringLiteral("0"));
  auto* check = new QCheckBox(&form);
  check->setProperty("Tag", 11);
  check->setToolTip(QStringLiteral("12"));  // a design-time tooltip identifier
  auto* missing = new QPushButton(QStringLiteral("design"), &form);
  // Identifier 999 is in neither file, so its text becomes empty.
  missing->setProperty("Tag", 999);

  LoadFormLanguage(&form, lang);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Window"));
  EXPECT_EQ(label->text(), QStringLiteral("Caption"));
  EXPECT_EQ(untagged->text(), QStringLiteral("keeps"));
  EXPECT_EQ(zero->text(), QStringLiteral("zero"));
  EXPECT_EQ(check->text(), QStringLiteral("Caption"));
  EXPECT_EQ(check->toolTip(), QStringLiteral("Tip"));
  EXPECT_EQ(missing->text(), QString());  // a missing text is empty
  // The font from 20 and 21 goes to the form and to its children.
  EXPECT_EQ(form.font().family(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(form.font().pointSize(), 11);
  EXPECT_EQ(label->font().pointSize(), 11);

  lang.SetLanguage(2);
  LoadFormLanguage(&form, lang);
  EXPECT_EQ(form.windowTitle(), QString::fromUtf8("窗口"));
  EXPECT_EQ(label->text(), QString::fromUtf8("标题"));
  EXPECT_EQ(check->toolTip(), QString::fromUtf8("提示"));
  // A file without keys 20 and 21 leaves the font that is already set.
  EXPECT_EQ(form.font().pointSize(), 11);  // no font in this file: the font stays
}

TEST_F(FormLanguageTest, MenuItemsKeepTheirIdentifierForTheNextCall) {
  QMainWindow window;
  QMenu* file = window.menuBar()->addMenu(QStringLiteral("1000"));
  QAction* item = file->addAction(QStringLiteral("1001"));
  QAction* plain = file->addAction(QStringLiteral("Fixed"));
  QToolBar* bar = window.addToolBar(QStringLiteral("tools"));
  QAction* button = bar->addAction(QStringLiteral("btn"));
  // A toolbar action takes its tooltip identifier from the ToolTipText property.
  button->setProperty("ToolTipText", 1001);

  LoadFormLanguage(&window, lang);
  EXPECT_EQ(file->title(), QStringLiteral("&File"));
  EXPECT_EQ(item->text(), QStringLiteral("&New"));
  // The identifier "1001" is kept in Tag, so the second call below can translate the item even
  // though its text is no longer "1001".
  EXPECT_EQ(item->property("Tag").toString(), QStringLiteral("1001"));
  EXPECT_EQ(plain->text(), QStringLiteral("Fixed"));
  // The mnemonic is removed in the tooltip: "&New" becomes "New" and "新建(&N)" becomes "新建".
  EXPECT_EQ(button->toolTip(), QStringLiteral("New"));  // a tooltip shows no mnemonic

  lang.SetLanguage(2);
  LoadFormLanguage(&window, lang);
  EXPECT_EQ(file->title(), QString::fromUtf8("文件(&F)"));
  EXPECT_EQ(item->text(), QString::fromUtf8("新建(&N)"));
  EXPECT_EQ(button->toolTip(), QString::fromUtf8("新建"));
}

TEST_F(FormLanguageTest, TabsTakeCaptionAndTooltipIdentifiers) {
  QDialog form;
  auto* tabs = new QTabWidget(&form);
  tabs->addTab(new QWidget, QStringLiteral("13"));
  tabs->setTabToolTip(0, QStringLiteral("14"));
  LoadFormLanguage(&form, lang);
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("Tab one"));
  EXPECT_EQ(tabs->tabToolTip(0), QStringLiteral("Tab tip"));
  lang.SetLanguage(2);
  LoadFormLanguage(&form, lang);
  EXPECT_EQ(tabs->tabText(0), QString::fromUtf8("第一页"));
  // The Chinese file has no key 14, so the tab's tooltip becomes empty.
  EXPECT_EQ(tabs->tabToolTip(0), QString());  // missing in this file
}

TEST_F(FormLanguageTest, OkCancelCaptionsByButtonName) {
  QDialog form;
  auto* ok = new QPushButton(&form);
  ok->setObjectName(QStringLiteral("CommandOK"));
  auto* cancel = new QPushButton(&form);
  cancel->setObjectName(QStringLiteral("CommandCancel"));
  auto* close = new QPushButton(&form);
  close->setObjectName(QStringLiteral("CommandClose"));
  // Buttons are matched by object name. CommandClose is left for SetCloseHelpCaptions, which takes
  // its caption from the built-in messages for language 2.
  SetOKCancelCaption(&form, lang);
  EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
  EXPECT_EQ(cancel->text(), QStringLiteral("&Cancel"));
  BuiltInMessages messages;
  InitButtonCaptions(messages);
  SetCloseHelpCaptions(&form, messages, 2);
  EXPECT_EQ(close->text(), QString::fromUtf8("关闭(&C)"));
}

TEST(ReadTextId, NumbersOfTheSixteenBitRangeOnly) {
  int id = 0;
  EXPECT_TRUE(ReadTextId(QStringLiteral(" 1503 "), id));
  EXPECT_EQ(id, 1503);
  EXPECT_TRUE(ReadTextId(QStringLiteral("-2"), id));
  EXPECT_EQ(id, -2);
  EXPECT_FALSE(ReadTextId(QString(), id));
  EXPECT_FALSE(ReadTextId(QStringLiteral("Open"), id));
  // 40000 is above 32767, the largest 16-bit signed value, so it is rejected; " 1503 " is accepted
  // after trimming.
  EXPECT_FALSE(ReadTextId(QStringLiteral("40000"), id));
}

}  // namespace
