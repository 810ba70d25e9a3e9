// The stop program. It takes no arguments; BULEX_CANCEL_CHECK_MS, read only by the tests,
// shortens the 10 s check that the main program still runs, and BULEX_LANGUAGE, which the main
// program sets, gives its language.
#include <QApplication>

#include "cancel_window.h"
#include "common/language_setting.h"
#include "common/main_program_check.h"
#include "common/main_program_key.h"
#include "common/qt_translation.h"
#include "common/status_file.h"
#include "window_class.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The main program's language, as it gives it; else the same saved choice, read afresh.
    bulex::UseWindowLanguage(
        app, bulex::GivenOrSavedLanguage(qgetenv(bulex::kLanguageVariable).toStdString(),
                                         bulex::LanguageSetting()));
    using namespace bulex::cancel;
    SetWindowClass();

    const QString key = QString::fromStdString(bulex::MainProgramKey());
    if (!bulex::MainProgramRuns(key))
        return 0;

    bool overridden = false;
    const int checkMs = qEnvironmentVariableIntValue("BULEX_CANCEL_CHECK_MS", &overridden);

    // The same directory the main program chose, so both name the same sync.dat.
    bulex::StatusFile statusFile(bulex::StatusFileDirectory(bulex::ProgramDirectory()));
    CancelWindow window(
        statusFile, [key] { return bulex::MainProgramRuns(key); },
        overridden && checkMs > 0 ? checkMs : CancelWindow::kMainProgramCheckMs);
    QObject::connect(&window, &CancelWindow::endRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.show();
    window.activateWindow();
    return app.exec();
}
