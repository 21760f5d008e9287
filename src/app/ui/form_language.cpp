/*
 * Applies language texts to a window from numeric text identifiers kept on the window, its child
 * widgets, tab bars and actions. The window's font takes its family and point size from texts 20
 * and 21 before the children are walked. Identifiers found in design-time tooltips, action texts
 * and tab texts are copied into properties or tab data on the first pass, so later passes still
 * find them after the visible text has been replaced.
 */
#include "app/ui/form_language.h"

#include "app/lang_texts.h"
#include "app/vb_number.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QVariant>
#include <QWidget>

namespace {

const char* const TagProperty = "Tag";
const char* const ToolTipProperty = "ToolTipText";

// False when the property is unset or its value, read as text, is no identifier; an int property
// reads as its decimal text.
bool PropertyId(const QObject* object, const char* name, int& id) {
  const QVariant v = object->property(name);
  return v.isValid() && ReadTextId(v.toString(), id);
}

// The caption of a control that has one; false for a control without a caption.
bool SetCaption(QWidget* w, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
    group->setTitle(text);
  } else {
    return false;
  }
  return true;
}

// A tooltip shows a caption without its keyboard mnemonic: "&New" reads "New", and the
// "(&N)" that Chinese captions append goes altogether; "&&" stays a literal "&".
QString TipText(const QString& caption) {
  QString text = caption;
  static const QRegularExpression mnemonicSuffix(QStringLiteral("\\(&[^&]\\)"));
  // Only a bracketed mnemonic with one character other than & goes: "File(&F)" becomes "File".
  text.remove(mnemonicSuffix);
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Each & followed by a character is dropped and that character kept, so "&&" yields one "&"; a
    // final lone & stays.
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

// A tooltip identifier set as the design-time tooltip moves into the property on the first call,
// so the tooltip follows a later language change too.
void ApplyToolTip(QWidget* w, const LangTexts& lang) {
  int id = 0;
  if (!w->property(ToolTipProperty).isValid() && ReadTextId(w->toolTip(), id)) {
    w->setProperty(ToolTipProperty, w->toolTip());
  }
  if (PropertyId(w, ToolTipProperty, id) && id > 0) w->setToolTip(TipText(lang.GetLangText(static_cast<int16_t>(id))));
}

void ApplyMenuItem(QAction* action, const LangTexts& lang) {
  int id = 0;
  if (PropertyId(action, TagProperty, id)) {
    action->setText(lang.GetLangText(static_cast<int16_t>(id)));
  } else if (ReadTextId(action->text(), id)) {
    action->setProperty(TagProperty, action->text());
    action->setText(lang.GetLangText(static_cast<int16_t>(id)));
  }
  // Toolbar buttons carry their tooltip identifier on the action.
  if (PropertyId(action, ToolTipProperty, id) && id > 0) action->setToolTip(TipText(lang.GetLangText(static_cast<int16_t>(id))));
}

void ApplyTabs(QTabBar* tabs, const LangTexts& lang) {
  for (int i = 0; i < tabs->count(); ++i) {
    // Tab data holds the two design texts as [caption, tooltip]; data of any other shape is
    // replaced by the tab's current texts on the first pass.
    QVariantList ids = tabs->tabData(i).toList();
    if (ids.size() != 2) {
      ids = {tabs->tabText(i), tabs->tabToolTip(i)};
      tabs->setTabData(i, ids);
    }
    int id = 0;
    if (ReadTextId(ids[0].toString(), id)) tabs->setTabText(i, lang.GetLangText(static_cast<int16_t>(id)));
    if (ReadTextId(ids[1].toString(), id)) tabs->setTabToolTip(i, lang.GetLangText(static_cast<int16_t>(id)));
  }
}

}  // namespace

bool ReadTextId(const QString& text, int& id) {
  bool ok = false;
  const double v = ToDouble(text, &ok);
  // The half-way bounds keep every accepted value rounding into the 16-bit range: 32767.4 gives
  // 32767, 32767.5 is refused, and 2.5 rounds half-even to 2.
  if (!ok || !(v > -32768.5 && v < 32767.5)) return false;
  id = static_cast<int>(RoundHalfEven(v));
  return true;
}

void LoadFormLanguage(QWidget* form, const LangTexts& lang) {
  if (form == nullptr) return;
  int id = 0;
  if (PropertyId(form, TagProperty, id)) form->setWindowTitle(lang.GetLangText(static_cast<int16_t>(id)));

  QFont font = form->font();
  const QString family = lang.GetLangText(20);
  if (!family.isEmpty()) font.setFamily(family);
  int size = 0;
  // Text 21 must read as a positive number; otherwise the form keeps its current point size.
  if (ReadTextId(lang.GetLangText(21), size) && size > 0) font.setPointSize(size);
  form->setFont(font);

  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (auto* tabs = qobject_cast<QTabBar*>(w)) {
      ApplyTabs(tabs, lang);
      continue;
    }
    // A label takes its caption for any identifier, zero and negative ones included; other
    // controls take one only for a positive identifier.
    if (qobject_cast<QLabel*>(w) != nullptr) {
      if (PropertyId(w, TagProperty, id)) SetCaption(w, lang.GetLangText(static_cast<int16_t>(id)));
    } else if (PropertyId(w, TagProperty, id) && id > 0) {
      SetCaption(w, lang.GetLangText(static_cast<int16_t>(id)));
    }
    ApplyToolTip(w, lang);
  }
  // Actions are not widgets, so they get a walk of their own.
  for (QAction* action : form->findChildren<QAction*>()) ApplyMenuItem(action, lang);
}
