#include <QApplication>
#include <QLocalServer>
#include <QProcess>

#include "app_title.h"
#include "choice_dialogs.h"
#include "common/language_setting.h"
#include "common/main_program_check.h"
#include "common/main_program_key.h"
#include "common/qt_translation.h"
#include "common/status_file.h"
#include "desktop_identity.h"
#include "file_dialogs.h"
#include "main_window.h"
#include "message_boxes.h"
#include "single_copy.h"

namespace {

// The stop program speaks the main program's language, whatever was saved since its start.
bool StartStopProgram(const std::filesystem::path& programDirectory, bulex::Language language) {
    QProcess stop;
    stop.setProgram(QString::fromStdString((programDirectory / "Cancel").string()));
    stop.setWorkingDirectory(QString::fromStdString(programDirectory.string()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(bulex::kLanguageVariable,
                       QString::fromStdString(std::string(bulex::KeyOfLanguage(language))));
    stop.setProcessEnvironment(environment);
    return stop.startDetached();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The language chosen in "Настройки" takes effect here, at the start, for every window.
    const bulex::LanguageSetting languageSetting;
    const bulex::Language language = bulex::LanguageOf(languageSetting.Saved());
    bulex::UseWindowLanguage(app, language);
    using namespace bulex::ui;
    SetDesktopIdentity();

    // The check comes before the start line, so that a refused copy leaves the first copy's
    // status line (perhaps a stop request not yet read) as it was.
    QtMessageBoxes messages;
    SetAppTitle(kStartTitle);
    const QString key = QString::fromStdString(bulex::MainProgramKey());
    if (bulex::MainProgramRuns(key)) {
        messages.Show(AppTitle(), QCoreApplication::translate("Startup", "Булекс уже загружен."));
        return 0;
    }
    const std::unique_ptr<QLocalServer> server = ClaimSingleCopy(key);

    const std::filesystem::path programDirectory = bulex::ProgramDirectory();
    const std::filesystem::path statusDirectory = bulex::StatusFileDirectory(programDirectory);
    bulex::StatusFile(statusDirectory).WriteStatusLine("Bulex started");
    SetAppTitle(MainTitle());

    QtFileDialogs files;
    QtChoiceDialogs choices;
    MainWindowServices services;
    services.messages = &messages;
    services.files = &files;
    services.choices = &choices;
    services.statusDirectory = statusDirectory;
    services.startStopProgram = [programDirectory, language] {
        return StartStopProgram(programDirectory, language);
    };
    services.languageSetting = &languageSetting;
    MainWindow window(std::move(services));
    messages.SetParent(&window);
    window.show();
    return app.exec();
}
