#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "common/status_file.h"

class QLabel;
class QPushButton;
class QTimer;

namespace bulex::cancel {

// The width a window needs for a title bar to show `caption` whole at the default font.
int CaptionFitWidth(const QString& caption);

// The stop window (Form1 of the stop program). It shows the count from the status file, polls
// the file for "finished", checks that the main program still runs, and writes "cancel" when
// its button is pressed. It never ends the program itself: it emits endRequested().
class CancelWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kStatusPollMs = 1000;
    static constexpr int kMainProgramCheckMs = 10000;

    CancelWindow(StatusFile statusFile, std::function<bool()> mainProgramRuns,
                 int mainProgramCheckMs = kMainProgramCheckMs, QWidget* parent = nullptr);

    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Command1;
    QTimer* Timer1;
    QTimer* Timer2;

    // What Timer1 and Timer2 do on each tick, public so tests need not wait for them.
    void pollStatus();
    void checkMainProgram();

signals:
    // The run is over or the main program is gone: the program should end at once.
    void endRequested();

private:
    void requestStop();

    StatusFile statusFile_;
    std::function<bool()> mainProgramRuns_;
};

// "В ядро функции не входит <count> импликант. Рекомендуемое максимальное количество - 17.",
// for the count's decimal digits.
QString CountText(const std::string& count);

}  // namespace bulex::cancel
