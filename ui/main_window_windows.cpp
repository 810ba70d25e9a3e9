// The windows the main window opens: each made on first use and afterwards only hidden and
// shown, and shown modeless or modal.
#include <QCheckBox>

#include "about_window.h"
#include "check_window.h"
#include "circuit_window.h"
#include "common/language_setting.h"
#include "formula_window.h"
#include "help_window.h"
#include "i18n/language_choice.h"
#include "karnaugh_window.h"
#include "main_window.h"
#include "manual_window.h"
#include "names_window.h"
#include "options_window.h"
#include "owned_window.h"
#include "process_window.h"
#include "system_window.h"

namespace bulex::ui {

// The signals are connected only when the window is made. Connecting on each call would run the
// slots once more for every earlier call. The window has no Qt parent, so names_ alone owns it.
NamesWindow* MainWindow::Names() {
    if (!names_) {
        names_ = std::make_unique<NamesWindow>();
        connect(names_.get(), &NamesWindow::okClicked, this, &MainWindow::ApplyTypedNames);
        connect(names_.get(), &NamesWindow::cancelClicked, this, &MainWindow::CancelNames);
    }
    return names_.get();
}

OptionsWindow* MainWindow::Options() {
    if (!options_) {
        options_ = std::make_unique<OptionsWindow>();
        connect(options_.get(), &OptionsWindow::dismissed, this, &MainWindow::Reactivate);
        if (const LanguageSetting* setting = services_.languageSetting) {
            options_->SetLanguageChoice(setting->Saved());
            connect(options_.get(), &OptionsWindow::languageChosen, this,
                    [this, setting](LanguageChoice choice) {
                        if (!setting->Save(choice))
                            ShowMessage(tr("Выбор языка не сохранён: не удалось записать файл\r\n"
                                           "%1")
                                            .arg(setting->File()));
                    });
        }
    }
    return options_.get();
}

// Needs no connection back, because the help is shown modeless and the main window stays enabled.
HelpWindow* MainWindow::Help() {
    if (!help_)
        help_ = std::make_unique<HelpWindow>();
    return help_.get();
}

ManualWindow* MainWindow::Manual() {
    if (!manual_)
        manual_ = std::make_unique<ManualWindow>(LanguageInUse());
    manual_->SetLanguage(LanguageInUse());
    return manual_.get();
}

AboutWindow* MainWindow::About() {
    if (!about_) {
        about_ = std::make_unique<AboutWindow>();
        connect(about_.get(), &AboutWindow::dismissed, this, &MainWindow::Reactivate);
    }
    return about_.get();
}

KarnaughWindow* MainWindow::Karnaugh() {
    if (!karnaugh_) {
        karnaugh_ = std::make_unique<KarnaughWindow>();
        karnaugh_->Follow(document_);
    }
    return karnaugh_.get();
}

CircuitWindow* MainWindow::CircuitDiagram() {
    if (!circuit_) {
        circuit_ = std::make_unique<CircuitWindow>();
        circuit_->Follow(document_);
    }
    return circuit_.get();
}

FormulaWindow* MainWindow::Formula() {
    if (!formula_) {
        formula_ = std::make_unique<FormulaWindow>();
        connect(formula_.get(), &FormulaWindow::functionRead, this, &MainWindow::ApplyFormula);
        connect(formula_.get(), &FormulaWindow::cancelled, this, &MainWindow::Reactivate);
    }
    return formula_.get();
}

CheckWindow* MainWindow::Check() {
    if (!check_) {
        CheckWindowServices services;
        services.negationMinimised = [this] { return checkOtrits_->isChecked(); };
        services.minimise = [this](bool conjunctiveForms) { StartRun(conjunctiveForms); };
        services.markSets = [this](const std::vector<int>& sets) { document_.MarkSets(sets); };
        check_ = std::make_unique<CheckWindow>(document_, std::move(services));
    }
    return check_.get();
}

SystemWindow* MainWindow::SystemOfFunctions() {
    if (!system_) {
        system_ = std::make_unique<SystemWindow>(
            document_.System(), SystemWindowServices{{services_}, services_.systemRun});
        connect(system_.get(), &SystemWindow::importAsked, this, &MainWindow::ImportSystemPla);
    }
    return system_.get();
}

void MainWindow::ShowModeless(QWidget* window) {
    // Dialogs are the main window's own; the process, map, circuit and system windows stand on
    // their own, beside it.
    if (window->windowType() == Qt::Dialog)
        ShowOwned(window, this);
    else
        ShowBeside(window, this);
}

// Returns at once, without a nested event loop, so callers get the outcome through signals. Each
// window shown this way must have a path that enables the main window again, or it would accept no
// more input.
void MainWindow::ShowModal(QWidget* window) {
    ShowOwned(window, this);
    setEnabled(false);
}

void MainWindow::Reactivate() {
    // Enabling comes before activation, since a disabled window cannot take input.
    setEnabled(true);
    raise();
    activateWindow();
}

void MainWindow::ShowProcess() {
    // Unlike the other windows, process_ is not made on demand here, so it must exist before this
    // command runs.
    ShowModeless(process_.get());
}

void MainWindow::ShowKarnaugh() {
    ShowModeless(Karnaugh());
}

void MainWindow::ShowCircuit() {
    ShowModeless(CircuitDiagram());
}

void MainWindow::ShowCheck() {
    // Modeless: the table and the map stay usable beside it.
    ShowModeless(Check());
}

void MainWindow::ShowSystem() {
    ShowModeless(SystemOfFunctions());
}

void MainWindow::ShowHelp() {
    ShowModeless(Help());
}

void MainWindow::ShowManual() {
    ShowModeless(Manual());
}

void MainWindow::ShowOptions() {
    ShowModal(Options());
}

void MainWindow::ShowAbout() {
    ShowModal(About());
}

void MainWindow::ShowFormula() {
    // Read against the naming in force: typed names with their count, the others any count.
    FormulaArguments arguments{NamingMode(), ArgumentCount(), {}};
    if (arguments.naming == ArgumentNaming::Typed)
        arguments.names = document_.Naming().NamesOf(ArgumentCount());
    Formula()->SetArguments(std::move(arguments));
    ShowModal(formula_.get());
}

}  // namespace bulex::ui
