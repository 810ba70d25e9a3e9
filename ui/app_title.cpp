#include "app_title.h"

#include <QCoreApplication>

namespace bulex::ui {
namespace {

// Empty: the main title, in the language in force when asked.
QString& Title() {
    static QString title;
    return title;
}

}  // namespace

QString MainTitle() {
    return QCoreApplication::translate("AppTitle", "Булекс");
}

QString AppTitle() {
    return Title().isEmpty() ? MainTitle() : Title();
}

void SetAppTitle(const QString& title) {
    Title() = title;
}

}  // namespace bulex::ui
