/*
 * Sets up what every window shares: the application icon from ProgramIcon, a proxy style that
 * opens drop-down lists as scrolling lists, and Qt's own translations for the chosen language.
 * Installed translators are kept in one function-local list, so each call of UseQtTranslations
 * first removes and deletes whatever the previous call installed before it loads anew.
 */
#include "mainwindow/ui/program_look.h"

#include "app/ui/window_flags.h"
#include "mainwindow/ui/toolbar_icons.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QProxyStyle>
#include <QTranslator>

#include <vector>

namespace {

// Lists open as lists: a style that pops them up as menus shows every entry at once.
class ListPopupStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == QStyle::SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

std::vector<QPointer<QTranslator>>& Installed() {
  // Held through QPointer, so a translator deleted elsewhere, for example with the application
  // that parents it, reads as null and is skipped.
  static std::vector<QPointer<QTranslator>> translators;
  return translators;
}

}  // namespace

bool UseQtTranslations(int langIndex) {
  for (const QPointer<QTranslator>& t : Installed()) {
    if (t) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
  }
  Installed().clear();
  if (langIndex != 2) return true;
  const QLocale chinese(QLocale::Chinese, QLocale::China);
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  bool loaded = false;
  // qtbase holds the buttons and file dialogs; qtserialport the port's error texts.
  for (const char* catalog : {"qtbase", "qtserialport"}) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(chinese, QLatin1String(catalog), QStringLiteral("_"), folder)) {
      QCoreApplication::installTranslator(translator);
      Installed().push_back(translator);
      // Only qtbase decides the result; a missing qtserialport catalog still lets this return
      // true.
      loaded = loaded || QLatin1String(catalog) == QLatin1String("qtbase");
    } else {
      delete translator;
    }
  }
  return loaded;
}

void SetUpProgramLook(int langIndex) {
  QApplication::setWindowIcon(ProgramIcon());
  QApplication::setStyle(new ListPopupStyle);
  UseQtTranslations(langIndex);
  KeepDialogsFromMinimising();
}
