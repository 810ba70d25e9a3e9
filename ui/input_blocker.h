#pragma once

#include <QObject>

namespace bulex::ui {

// While active, the program's windows take no input: clicks, keys, wheel turns and shortcuts
// are dropped, not queued, so nothing done during a run is acted on after it. A modal box
// (a message the run shows) still takes its own input.
class InputBlocker : public QObject {
public:
    ~InputBlocker() override { SetActive(false); }

    void SetActive(bool active);
    bool Active() const { return active_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool active_ = false;
};

}  // namespace bulex::ui
