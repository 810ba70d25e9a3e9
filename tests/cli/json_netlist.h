#pragma once

// A netlist of the JSON report evaluated as another program would check it.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <map>
#include <string>
#include <vector>

namespace bulex::test {

// Every signal of the JSON netlist by its name, on input set `set`, as another program would
// read it: each input an argument, an inverted argument or an earlier gate, and "0" and "1" the
// constants an output may be.
inline std::map<QString, bool> ValuesByNames(const QJsonObject& circuit,
                                             const std::vector<std::string>& names, unsigned set) {
    std::map<QString, bool> values = {{"0", false}, {"1", true}};
    for (std::size_t j = 0; j < names.size(); ++j) {
        const bool value = (set >> (names.size() - 1 - j)) & 1u;
        values[QString::fromStdString(names[j])] = value;
        values["-" + QString::fromStdString(names[j])] = !value;
    }
    for (const QJsonValue gateValue : circuit["gates"].toArray()) {
        const QJsonObject gate = gateValue.toObject();
        bool all = true;
        bool any = false;
        for (const QJsonValue input : gate["inputs"].toArray()) {
            const auto found = values.find(input.toString());
            EXPECT_NE(found, values.end()) << input.toString().toStdString() << " not yet defined";
            const bool value = found != values.end() && found->second;
            all = all && value;
            any = any || value;
        }
        const QString kind = gate["kind"].toString();
        bool value = false;
        if (kind == "and")
            value = all;
        else if (kind == "or")
            value = any;
        else if (kind == "nand")
            value = !all;
        else if (kind == "nor" || kind == "not")
            value = !any;
        else
            ADD_FAILURE() << "kind " << kind.toStdString();
        EXPECT_TRUE(values.emplace(gate["name"].toString(), value).second);
    }
    return values;
}

// The value of the JSON netlist of one function on input set `set`.
inline bool SimulateByNames(const QJsonObject& circuit, const std::vector<std::string>& names,
                            unsigned set) {
    return ValuesByNames(circuit, names, set).at(circuit["output"].toString());
}

}  // namespace bulex::test
