#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>

#include "common/pla_reader.h"

#include "tests/support/test_services.h"
#include "ui/main_window.h"

namespace bulex::ui::test {

// A main window of its own per test, with a temporary directory for its status file and the
// files a test writes.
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

    // A file of the test's temporary directory.
    QString PathOf(const char* name) const { return QDir(directory.path()).filePath(name); }

    // Exports by `exportAction` to out.pla and reads the file back; nullopt when none was
    // written.
    std::optional<PlaFunction> ExportedBy(QAction* exportAction) {
        const QString path = PathOf("out.pla");
        QFile::remove(path);
        services.dialogs.answers = {path};
        exportAction->trigger();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const PlaReadResult back = ReadPla(file.readAll().toStdString());
        EXPECT_TRUE(back.function) << back.error.message;
        return back.function;
    }

    QTemporaryDir directory;
    TestServices services;
    MainWindow window;
};

}  // namespace bulex::ui::test
