#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

class QProgressBar;

namespace bulex::ui {

// Keeps a run's bar visibly moving. A phase that cannot measure its work (a hard solve, a long
// listing) still moves the bar, but in steps finer than a pixel; after `standing` with no
// visible step the bar shows the style's busy animation instead, and returns to its value
// once the values move it a tenth of its width past where it stood, so that a crawling phase
// does not flicker between the two.
class BarMotion : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kStanding{1000};

    explicit BarMotion(QProgressBar& bar, std::chrono::milliseconds standing = kStanding);

    void Show(int minimum, int maximum, int value);
    // Shown or hidden with the run: a hidden bar forgets how long it stood.
    void SetActive(bool active);
    // What the timer does: the bar has stood still since the last visible step for this long.
    void CheckStanding();
    bool Busy() const { return busy_; }

private:
    int FilledPixels(int minimum, int maximum, int value) const;
    void ShowValue();

    QProgressBar& bar_;
    QTimer timer_;
    int checksToBusy_;
    int minimum_ = 0;
    int maximum_ = 0;
    int value_ = 0;
    int filledShown_ = -1;  // pixels filled at the last visible step
    int filledWhenBusy_ = 0;
    int standingChecks_ = 0;
    bool busy_ = false;
};

}  // namespace bulex::ui
