#include "manual_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

#include "common/fonts.h"
#include "escape_hides.h"

namespace bulex::ui {
namespace {

constexpr QSize kStartSize(760, 680);  // within a 1366 x 768 screen, frame and panel included

// The look both pages share; Qt's rich text takes this subset of CSS.
constexpr const char* kStyle =
    "h1 { font-size: x-large; } h2 { font-size: large; margin-top: 18px; }"
    " h3 { font-size: medium; margin-top: 12px; }"
    " pre { background-color: #f2f2f2; margin-left: 12px; }"
    " td, th { padding: 2px 6px; } th { background-color: #e8e8e8; }";

}  // namespace

QString ManualSource(Language language) {
    return language == Language::English ? "qrc:/manual/en.html" : "qrc:/manual/ru.html";
}

QString ManualWindow::MenuCaption() {
    return tr("&Руководство...");
}

ManualWindow::ManualWindow(Language language, QWidget* parent)
    : QWidget(parent, Qt::Window), language_(language) {
    setObjectName("frmManual");
    setWindowTitle(tr("Руководство"));
    setFont(WindowFont());
    HideOnEscape(this);

    cmdContents_ = new QPushButton(tr("&Содержание"), this);
    cmdBack_ = new QPushButton(tr("&Назад"), this);
    cmdForward_ = new QPushButton(tr("&Вперёд"), this);
    auto* findLabel = new QLabel(tr("Н&айти:"), this);
    txtFind_ = new QLineEdit(this);
    findLabel->setBuddy(txtFind_);
    cmdFindNext_ = new QPushButton(tr("&Далее"), this);
    lblNotFound_ = new QLabel(tr("Не найдено."), this);
    lblNotFound_->hide();
    auto* cmdClose = new QPushButton(tr("&Закрыть"), this);

    auto* commands = new QHBoxLayout;
    commands->addWidget(cmdContents_);
    commands->addWidget(cmdBack_);
    commands->addWidget(cmdForward_);
    commands->addSpacing(12);
    commands->addWidget(findLabel);
    commands->addWidget(txtFind_, 1);
    commands->addWidget(cmdFindNext_);
    commands->addWidget(lblNotFound_);
    commands->addSpacing(12);
    commands->addWidget(cmdClose);

    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(false);
    browser_->document()->setDefaultStyleSheet(kStyle);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(commands);
    layout->addWidget(browser_, 1);
    resize(kStartSize);
    // The arrows and Page Down scroll the text from the first showing on.
    browser_->setFocus();

    connect(cmdContents_, &QPushButton::clicked, browser_, &QTextBrowser::home);
    connect(cmdBack_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(cmdForward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, cmdBack_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, cmdForward_, &QWidget::setEnabled);
    connect(txtFind_, &QLineEdit::returnPressed, this, &ManualWindow::FindNext);
    connect(txtFind_, &QLineEdit::textChanged, lblNotFound_, &QWidget::hide);
    connect(cmdFindNext_, &QPushButton::clicked, this, &ManualWindow::FindNext);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::hide);
    Load();
}

void ManualWindow::SetLanguage(Language language) {
    if (language == language_)
        return;
    language_ = language;
    Load();
}

void ManualWindow::Load() {
    browser_->setSource(QUrl(ManualSource(language_)));
    // A page of another language starts a history of its own.
    browser_->clearHistory();
    cmdBack_->setEnabled(false);
    cmdForward_->setEnabled(false);
}

void ManualWindow::FindNext() {
    const QString text = txtFind_->text();
    if (text.isEmpty())
        return;
    bool found = browser_->find(text);
    if (!found) {
        QTextCursor top = browser_->textCursor();
        top.movePosition(QTextCursor::Start);
        browser_->setTextCursor(top);
        found = browser_->find(text);
    }
    lblNotFound_->setVisible(!found);
}

}  // namespace bulex::ui
