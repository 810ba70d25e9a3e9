#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

#include "common/status_file.h"
#include "ui/choice_dialogs.h"
#include "ui/file_dialogs.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"

namespace bulex::ui::test {

// Message boxes that only note what they were asked to show.
class RecordingMessages : public MessageBoxes {
public:
    void Show(const QString& caption, const QString& text) override {
        captions.append(caption);
        texts.append(text);
    }
    QStringList captions;
    QStringList texts;
};

// File dialogs answered from a queue of paths; an empty path or queue is a cancelled dialog.
class ScriptedDialogs : public FileDialogs {
public:
    std::optional<QString> OpenPath(QWidget*) override { return Next(); }
    std::optional<QString> SavePath(QWidget*) override { return Next(); }
    std::optional<QString> ExportPath(QWidget*) override { return Next(); }
    std::optional<QString> PlaOpenPath(QWidget*) override { return Next(); }
    std::optional<QString> PlaSavePath(QWidget*) override { return Next(); }
    QStringList answers;

private:
    std::optional<QString> Next() {
        const QString path = answers.isEmpty() ? QString() : answers.takeFirst();
        if (path.isEmpty())
            return std::nullopt;
        return path;
    }
};

// Choices answered from a queue of indices; -1 or an empty queue is a cancelled choice. It
// notes the caption, the question and the items of every list it was shown.
class ScriptedChoices : public ChoiceDialogs {
public:
    std::optional<int> Choose(QWidget*, const QString& title, const QString& question,
                              const QStringList& items) override {
        titles.append(title);
        questions.append(question);
        shown.append(items);
        const int answer = answers.isEmpty() ? -1 : answers.takeFirst();
        if (answer < 0)
            return std::nullopt;
        return answer;
    }
    QList<int> answers;
    QStringList titles;
    QStringList questions;
    QList<QStringList> shown;
};

// What a main window under test reaches: recorded messages, scripted dialogs, a status
// directory of the test's own and a stop program that always starts.
struct TestServices {
    // Writes the start line as main() does: the search reads the status file after each batch.
    explicit TestServices(const QString& statusDirectory) : directory(statusDirectory) {
        StatusFile(directory.toStdString()).WriteStatusLine("Bulex started");
    }

    MainWindowServices Services() {
        MainWindowServices services;
        services.messages = &messages;
        services.files = &dialogs;
        services.choices = &choices;
        services.statusDirectory = directory.toStdString();
        services.startStopProgram = [this] {
            ++stopProgramStarts;
            return true;
        };
        return services;
    }

    QString directory;
    RecordingMessages messages;
    ScriptedDialogs dialogs;
    ScriptedChoices choices;
    std::atomic<int> stopProgramStarts = 0;  // started from the run's thread
};

// Lets events through until `done` holds or `boundMs` has passed, a bound for a stuck window
// rather than a speed goal; whether `done` holds.
[[nodiscard]] bool WaitFor(const std::function<bool()>& done, qint64 boundMs = 60000);

// Writes `values` (set 0 first) into the value column, as the user would by keys.
void SetValues(MainWindow& window, const char* values);

// Starts a run as the command does and lets events through until it has ended; false when it
// has not ended within a generous bound.
[[nodiscard]] bool MinimiseAndWait(MainWindow& window);

// Lets events through until a run started otherwise has ended; false as above.
[[nodiscard]] bool WaitForRunEnd(MainWindow& window);

// How many pixels of a drawing are nearly black: text, not a style's greys.
int DarkPixelCount(const QImage& image);

}  // namespace bulex::ui::test
