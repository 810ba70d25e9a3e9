#pragma once

#include "engine/search_monitor.h"

namespace bulex::test {

// A monitor for searches a test runs to their end: it never asks for a stop.
class NoStop : public SearchMonitor {
public:
    void Poll() override {}
};

}  // namespace bulex::test
