#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>

#include "tests/support/test_services.h"
#include "ui/main_window.h"

namespace bulex::ui::test {

// A main window of its own per test, with a temporary status directory.
class WindowTest : public testing::Test {
protected:
    WindowTest() : services(directory.path()), window(services.Services()) {}

    // The value column, set 0 first.
    std::string Values() const {
        std::string values;
        for (int set = 0; set < (1 << window.ArgumentCount()); ++set)
            values += window.Table().Value(set);
        return values;
    }
    // The argument names joined by "|".
    std::string Header() const {
        std::string header;
        const std::vector<std::string> names = window.Table().HeaderNames();
        for (std::size_t i = 0; i < names.size(); ++i)
            header += (i == 0 ? "" : "|") + names[i];
        return header;
    }

    QTemporaryDir directory;
    TestServices services;
    MainWindow window;
};

}  // namespace bulex::ui::test
