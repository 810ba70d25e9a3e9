#pragma once

#include <QString>
#include <QWidget>

#include "i18n/messages_language.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace bulex::ui {

// The resource that holds the manual in `language`: one HTML page, its sections reached from
// the contents at its top by links to their anchors.
QString ManualSource(Language language);

// "Руководство": the whole manual of the program (every window, every command, the command
// line) in a browser inside the program, in the language it is given. The contents link to the
// sections; "Назад" and "Вперёд" walk the links followed, "Найти:" searches the text from the
// place shown on, starting again at the top when it reaches the end. Modeless and resizable;
// Escape hides it, and it keeps its place in the text for the next showing.
class ManualWindow : public QWidget {
    Q_OBJECT

public:
    explicit ManualWindow(Language language, QWidget* parent = nullptr);

    // The menu item that opens the window, with its access key.
    static QString MenuCaption();

    // Shows the manual in `language`, from its contents, when it is not the one shown.
    void SetLanguage(Language language);
    Language ShownLanguage() const { return language_; }

    QTextBrowser* Browser() const { return browser_; }
    QPushButton* CmdContents() const { return cmdContents_; }
    QPushButton* CmdBack() const { return cmdBack_; }
    QPushButton* CmdForward() const { return cmdForward_; }
    QLineEdit* TxtFind() const { return txtFind_; }
    QLabel* LblNotFound() const { return lblNotFound_; }

public slots:
    // The next place of the find box's text after the selection, from the top again past the
    // end; the note says so when the text holds none.
    void FindNext();

private:
    void Load();

    Language language_;
    QTextBrowser* browser_ = nullptr;
    QPushButton* cmdContents_ = nullptr;
    QPushButton* cmdBack_ = nullptr;
    QPushButton* cmdForward_ = nullptr;
    QLineEdit* txtFind_ = nullptr;
    QPushButton* cmdFindNext_ = nullptr;
    QLabel* lblNotFound_ = nullptr;
};

}  // namespace bulex::ui
