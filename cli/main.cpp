#include <QCoreApplication>
#include <iostream>

#include "argument_bytes.h"
#include "cli_app.h"
#include "interrupt.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    bulex::cli::InstallInterruptHandler();
    // The arguments as bytes: QCoreApplication::arguments() would decode file names that are
    // not UTF-8 beyond recovery.
    return bulex::cli::RunCli(bulex::cli::ArgumentTexts(argc, argv),
                              {std::cin, std::cout, std::cerr}, bulex::cli::InterruptRequested);
}
