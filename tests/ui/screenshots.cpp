// Grabs every window of the main program as PNG files into the directory given as argument:
// the main window after a minimisation, and the names, options, help and about windows.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>

#include "test_services.h"
#include "ui/about_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/names_window.h"
#include "ui/options_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        qCritical("usage: ui_screenshots OUTPUT_DIRECTORY");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir status;
    bulex::ui::test::TestServices services(status.path());
    bulex::ui::MainWindow window(services.Services());
    window.show();

    // F = 1 on the sets 0, 1, 2, 5, 6, 7 of three arguments: two minimal forms.
    window.SetCount(3);
    bulex::ui::test::SetValues(window, "11100111");
    window.Minimize();
    for (const QString& text : services.messages.texts)
        qWarning("unexpected message: %s", qPrintable(text));

    bool saved = window.grab().save(out.filePath("main-window.png"));
    window.Names()->SetText("p q r");
    saved &= window.Names()->grab().save(out.filePath("names-window.png"));
    saved &= window.Options()->grab().save(out.filePath("options-window.png"));
    saved &= window.Help()->grab().save(out.filePath("help-window.png"));
    saved &= window.About()->grab().save(out.filePath("about-window.png"));
    return saved ? 0 : 1;
}
