#pragma once

namespace bulex {

// Called often by a long search, so that it can move the progress bar and read a stop
// request; Poll throws SearchStopped to end the search.
class SearchMonitor {
public:
    virtual ~SearchMonitor() = default;
    virtual void Poll() = 0;
};

struct SearchStopped {};

}  // namespace bulex
