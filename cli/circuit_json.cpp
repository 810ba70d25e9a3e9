#include "circuit_json.h"

namespace bulex::cli {

void WriteCircuit(JsonWriter& json, const Netlist& netlist) {
    json.BeginObject();
    json.Key("basis");
    json.String(BasisKey(netlist.basis));
    json.Key("gates");
    json.BeginArray();
    for (std::size_t g = 0; g < netlist.gates.size(); ++g) {
        const Gate& gate = netlist.gates[g];
        json.BeginObject();
        json.Key("inputs");
        json.BeginArray();
        for (const Signal input : gate.inputs)
            json.String(SignalName(netlist, input));
        json.EndArray();
        json.Key("kind");
        json.String(GateKindKey(gate.kind));
        json.Key("name");
        json.String(GateName(g));
        json.EndObject();
    }
    json.EndArray();
    if (netlist.outputs.size() == 1) {
        json.Key("output");
        json.String(SignalName(netlist, netlist.outputs.front().signal));
    } else {
        json.Key("outputs");
        json.BeginArray();
        for (const NetlistOutput& output : netlist.outputs) {
            json.BeginObject();
            json.Key("name");
            json.String(output.name);
            json.Key("signal");
            json.String(SignalName(netlist, output.signal));
            json.EndObject();
        }
        json.EndArray();
    }
    json.EndObject();
}

}  // namespace bulex::cli
