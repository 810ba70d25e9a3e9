/*
 * Keeps one title for the whole process, kMainTitle until SetAppTitle replaces it.
 */
#include "app_title.h"

namespace bulex::ui {
namespace {

// Created on the first call, so it is ready whenever it is asked for.
QString& Title() {
    static QString title = kMainTitle;
    return title;
}

}  // namespace

QString AppTitle() {
    return Title();
}

void SetAppTitle(const QString& title) {
    Title() = title;
}

}  // namespace bulex::ui
