#include <QCoreApplication>
#include <iostream>

#include "cli_app.h"
#include "interrupt.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    bulex::cli::InstallInterruptHandler();
    return bulex::cli::RunCli(QCoreApplication::arguments(), {std::cin, std::cout, std::cerr},
                              bulex::cli::InterruptRequested);
}
