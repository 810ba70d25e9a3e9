// Grabs every window of the main program as PNG files into the directory given as argument:
// the main window after a minimisation, the names, options, help and about windows, and each
// page of the process window after an eight-argument run with its second cover highlighted,
// and the Karnaugh map window for three, six and eight arguments.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <random>
#include <string>

#include "test_services.h"
#include "ui/about_window.h"
#include "ui/help_window.h"
#include "ui/karnaugh_window.h"
#include "ui/main_window.h"
#include "ui/names_window.h"
#include "ui/options_window.h"
#include "ui/process_window.h"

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
    if (!bulex::ui::test::MinimiseAndWait(window))
        qFatal("the run did not end");
    for (const QString& text : services.messages.texts)
        qWarning("unexpected message: %s", qPrintable(text));

    bool saved = window.grab().save(out.filePath("main-window.png"));
    window.ShowKarnaugh();
    QApplication::processEvents();
    saved &= window.Karnaugh()->grab().save(out.filePath("karnaugh-map-3.png"));
    window.Names()->SetText("p q r");
    saved &= window.Names()->grab().save(out.filePath("names-window.png"));
    saved &= window.Options()->grab().save(out.filePath("options-window.png"));
    saved &= window.Help()->grab().save(out.filePath("help-window.png"));
    saved &= window.About()->grab().save(out.filePath("about-window.png"));

    // Fixed seeds, so every drawing shows the same functions.
    const auto minimiseRandom = [&window](int n, unsigned seed) {
        window.SetCount(n);
        std::mt19937 random(seed);
        std::string values;
        for (int set = 0; set < (1 << n); ++set)
            values += random() % 3 == 0 ? '0' : '1';
        bulex::ui::test::SetValues(window, values.c_str());
        if (!bulex::ui::test::MinimiseAndWait(window))
            qFatal("the run did not end");
    };
    minimiseRandom(6, 3);
    QApplication::processEvents();
    saved &= window.Karnaugh()->grab().save(out.filePath("karnaugh-map-6.png"));
    minimiseRandom(8, 5);
    bulex::ui::ProcessWindow& process = *window.Process();
    window.ShowProcess();
    if (process.Combo1()->count() > 1)
        process.Combo1()->setCurrentIndex(1);
    QApplication::processEvents();
    saved &= window.Karnaugh()->grab().save(out.filePath("karnaugh-map-8.png"));
    for (int page = 0; page < process.TabStrip1()->count(); ++page) {
        process.TabStrip1()->setCurrentIndex(page);
        saved &= process.grab().save(out.filePath(QString("process-window-%1.png").arg(page + 1)));
    }
    return saved ? 0 : 1;
}
