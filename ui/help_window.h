#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

namespace bulex::ui {

// The fixed instruction text: eight lines joined by CR LF, none after the last.
QString HelpText();

// Form4: the help text; it leaves the main window usable. Enter and Escape close it too.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    QPlainTextEdit* TxtHelp() const { return txtHelp_; }
    QPushButton* Command1() const { return Command1_; }

private:
    QPlainTextEdit* txtHelp_;
    QPushButton* Command1_;
};

}  // namespace bulex::ui
