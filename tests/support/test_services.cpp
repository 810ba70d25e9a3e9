#include "tests/support/test_services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <cstring>

#include "ui/truth_table_view.h"

namespace bulex::ui::test {

bool WaitFor(const std::function<bool()>& done, qint64 boundMs) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < boundMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

void SetValues(MainWindow& window, const char* values) {
    TruthTableView* grid = window.Grid1();
    const int column = window.Model().ValueColumn();
    for (int set = 0; set < static_cast<int>(std::strlen(values)); ++set) {
        grid->setCurrentIndex(grid->model()->index(set, column));
        QTest::keyClick(grid, values[set]);
    }
}

bool MinimiseAndWait(MainWindow& window) {
    window.Minimize();
    return WaitForRunEnd(window);
}

bool WaitForRunEnd(MainWindow& window) {
    QEventLoop loop;
    QObject::connect(&window, &MainWindow::runFinished, &loop, &QEventLoop::quit);
    constexpr int kGenerousMs = 120000;  // a bound for a stuck run, not a speed goal
    QTimer::singleShot(kGenerousMs, &loop, &QEventLoop::quit);
    // The signal is connected before this test; for a run already over it would not come again,
    // and exec() would wait for the timer.
    if (window.Running())
        loop.exec();
    return !window.Running();
}

int DarkPixelCount(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += image.pixelColor(x, y).lightness() < 80 ? 1 : 0;
    return dark;
}

}  // namespace bulex::ui::test
