#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace bulex::test {

// A CTest-friendly name for a labelled case: ASCII letters and digits kept, every other run of
// characters one '_'.
inline std::string CaseName(std::string_view label) {
    std::string name;
    for (const char c : label) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain)
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

// Names each case of INSTANTIATE_TEST_SUITE_P by its `label`.
struct ByLabel {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return CaseName(info.param.label);
    }
};

}  // namespace bulex::test
