#include "circuit_layout.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <optional>

#include "engine/utf8_text.h"

namespace bulex {
namespace {

constexpr int kMargin = 12;
constexpr int kFont = 14;
constexpr int kRailTop = kMargin + 22;  // below the names
constexpr int kPin = 12;                // between a gate's pins
constexpr int kBody = 36;
constexpr int kInverterBody = 24;
constexpr int kCircle = 8;         // an inversion circle's diameter
constexpr int kLead = 12;          // wire before a gate or between columns
constexpr int kSplit = 8;          // tied inputs part this far before the gate
constexpr int kInverterLead = 24;  // from an argument's rail to its inverter
constexpr int kRailGap = 20;
constexpr int kTrack = 10;  // between the vertical runs of a channel
constexpr int kGap = 12;    // between the items of a column
constexpr int kOutputLead = 24;
constexpr int kRow = kPin + kGap;                    // between the rows of outputs below the gates
constexpr int kInverterY = kRailTop + 8 + 18;        // the inverters' pins, at the top
constexpr int kBandBottom = kInverterY + 18 + kGap;  // below the tallest inverter

// A NAND or NOR gate used as an inverter: its inputs are drawn tied to one wire.
bool HasTiedInputs(const Gate& gate) {
    return gate.inputs.size() > 1 && IsInverter(gate);
}

// A gate's symbol at the origin.
GateGeometry Symbol(const Netlist& netlist, std::size_t g, int bodyWidth) {
    const Gate& gate = netlist.gates[g];
    GateGeometry symbol;
    symbol.gate = g;
    symbol.kind = gate.kind;
    symbol.tiedInputs = HasTiedInputs(gate);
    symbol.bodyWidth = bodyWidth;
    symbol.width = bodyWidth + (InvertsOutput(gate.kind) ? kCircle : 0);
    symbol.height = kPin * (static_cast<int>(gate.inputs.size()) + 1);
    return symbol;
}

void MoveTo(GateGeometry& symbol, int x, int y) {
    symbol.x = x;
    symbol.y = y;
    symbol.inputYs.clear();
    const int pins = symbol.height / kPin - 1;
    for (int i = 1; i <= pins; ++i)
        symbol.inputYs.push_back(y + kPin * i);
    symbol.outputY = y + symbol.height / 2;
}

Point OutputPoint(const GateGeometry& symbol) {
    return {symbol.x + symbol.width, symbol.outputY};
}

// Where a wire into the gate ends: a pin, or the point where tied inputs part.
Point ConnectionPoint(const GateGeometry& symbol, std::size_t connection) {
    if (symbol.tiedInputs)
        return {symbol.x - kSplit, symbol.outputY};
    return {symbol.x, symbol.inputYs[connection]};
}

// The signals wired into the gate, one per connection point: tied inputs take one.
std::vector<Signal> Connections(const Gate& gate) {
    if (HasTiedInputs(gate))
        return {gate.inputs.front()};
    return gate.inputs;
}

// An input rail: a vertical wire carrying an argument, its complement, or the output of the
// argument's inverter.
struct Rail {
    Signal signal;
    int x = 0;
    int top = 0;
    std::vector<int> taps;  // where wires leave it
};

// What a column holds, top to bottom: a gate, or a rail's signal passing to the next column.
struct ColumnItem {
    std::optional<std::size_t> gate;
    Signal passing;
    Point source;  // where its wire to the next column starts
};

// A wire from one column to a connection of a gate in the next.
struct ChannelWire {
    Signal signal;
    Point from;
    Point to;
};

// One net in a channel shared among the outputs: a signal from the previous column to every
// connection that takes it in the next, and to the rows of the outputs it is.
struct ChannelNet {
    Signal signal;
    Point source;
    std::vector<Point> ends;
    std::vector<std::size_t> outputs;  // into netlist.outputs: each gets a row below the gates

    // A wire straight across needs no track.
    bool Straight() const {
        return outputs.empty() && ends.size() == 1 && ends.front().y == source.y;
    }
};

struct SharedChannel {
    int left = 0;  // the right edge of the previous column
    std::vector<ChannelNet> nets;
};

class LayoutBuilder {
public:
    explicit LayoutBuilder(const Netlist& netlist)
        : netlist_(netlist), symbolOf_(netlist.gates.size()) {
        layout_.fontSize = kFont;
        layout_.circleRadius = kCircle / 2;
        layout_.dotRadius = 3;
    }

    CircuitLayout Build() {
        AssignColumns();
        PlaceRails();
        PlaceInverters();
        PlaceColumns();
        PlaceOutputs();
        DrawRails();
        for (const GateGeometry& symbol : layout_.gates)
            Extend(symbol.x + symbol.width, symbol.y + symbol.height);
        layout_.width = right_ + kMargin;
        layout_.height = bottom_ + kMargin;
        return std::move(layout_);
    }

private:
    // Column 0 holds the arguments' inverters; a gate taking gate outputs stands one column
    // right of the rightmost of them.
    void AssignColumns() {
        column_.assign(netlist_.gates.size(), 1);
        for (std::size_t g = 0; g < netlist_.gates.size(); ++g) {
            const Gate& gate = netlist_.gates[g];
            if (IsArgumentInverter(gate)) {
                column_[g] = 0;
                continue;
            }
            for (const Signal s : gate.inputs) {
                if (s.source == Signal::Source::Gate && column_[s.index] > 0)
                    column_[g] = std::max(column_[g], column_[s.index] + 1);
            }
            columns_ = std::max(columns_, column_[g]);
        }
    }

    bool Uses(Signal s) const {
        if (IsOutput(s))
            return true;
        return std::any_of(netlist_.gates.begin(), netlist_.gates.end(), [&](const Gate& gate) {
            return std::find(gate.inputs.begin(), gate.inputs.end(), s) != gate.inputs.end();
        });
    }

    bool IsOutput(Signal s) const {
        return std::any_of(netlist_.outputs.begin(), netlist_.outputs.end(),
                           [&](const NetlistOutput& output) { return output.signal == s; });
    }

    // True when an output is taken from a gate of column c.
    bool HasOutputIn(int c) const {
        return std::any_of(netlist_.outputs.begin(), netlist_.outputs.end(),
                           [&](const NetlistOutput& output) {
                               return output.signal.source == Signal::Source::Gate &&
                                      column_[output.signal.index] == c;
                           });
    }

    int GatesIn(int c) const {
        return static_cast<int>(std::count(column_.begin(), column_.end(), c));
    }

    std::optional<std::size_t> InverterOf(std::size_t argument) const {
        for (std::size_t g = 0; g < netlist_.gates.size(); ++g) {
            if (column_[g] == 0 && netlist_.gates[g].inputs.front().index == argument)
                return g;
        }
        return std::nullopt;
    }

    // Per argument used, argument 1 first: its rail, and the rail of its complement beside it.
    void PlaceRails() {
        int nextX = kMargin;
        int labelRight = kMargin - kLead;
        const auto labelled = [&](Signal signal, const std::string& text, bool overline) {
            const int width = EstimatedTextWidth(text, kFont);
            const int x = std::max({nextX, labelRight + kLead + width / 2, kMargin + width / 2});
            layout_.labels.push_back(
                {{x, kMargin + kFont}, text, LabelAnchor::Middle, overline, width});
            rails_.push_back({signal, x, kRailTop, {}});
            labelRight = x + width - width / 2;
            nextX = x + kRailGap;
            return x;
        };
        for (std::size_t j = 0; j < netlist_.names.size(); ++j) {
            const std::optional<std::size_t> inverter = InverterOf(j);
            const Signal direct{Signal::Source::Argument, j};
            const Signal inverted{Signal::Source::InvertedArgument, j};
            if (inverter || Uses(direct)) {
                const int x = labelled(direct, netlist_.names[j], false);
                if (inverter) {
                    const int invertedX = x + kInverterLead + kInverterBody + kCircle + kLead;
                    rails_.push_back(
                        {{Signal::Source::Gate, *inverter}, invertedX, kInverterY, {}});
                    nextX = invertedX + kRailGap;
                }
            }
            if (Uses(inverted))
                labelled(inverted, netlist_.names[j], true);
        }
        railsRight_ = rails_.empty() ? kMargin : rails_.back().x;
        Extend(labelRight, kRailTop);
    }

    Rail& RailOf(Signal s) {
        const auto found = std::find_if(rails_.begin(), rails_.end(),
                                        [&](const Rail& rail) { return rail.signal == s; });
        assert(found != rails_.end() && "Only rails carry arguments and their complements.");
        return *found;
    }

    bool OnRail(Signal s) const {
        return std::any_of(rails_.begin(), rails_.end(),
                           [&](const Rail& rail) { return rail.signal == s; });
    }

    // Each inverter at the top, right of its argument's rail, its output turning down into the
    // inverted rail.
    void PlaceInverters() {
        for (const Rail& rail : rails_) {
            if (rail.signal.source != Signal::Source::Gate)
                continue;
            const std::size_t g = rail.signal.index;
            GateGeometry symbol = Symbol(netlist_, g, kInverterBody);
            const Rail& direct = RailOf(netlist_.gates[g].inputs.front());
            MoveTo(symbol, direct.x + kInverterLead, kInverterY - symbol.height / 2);
            AddWire(rail.signal, {OutputPoint(symbol), {rail.x, kInverterY}});
            Tap(netlist_.gates[g].inputs.front(), kInverterY, symbol, 0);
            AddSymbol(std::move(symbol));
        }
    }

    // A wire from the signal's rail at height y into a connection of `symbol`.
    void Tap(Signal s, int y, const GateGeometry& symbol, std::size_t connection) {
        Rail& rail = RailOf(s);
        rail.taps.push_back(y);
        const Point to = ConnectionPoint(symbol, connection);
        assert(to.y == y);
        AddWire(s, {{rail.x, y}, to});
    }

    // Where the columns begin: under the inverters, if any.
    int ColumnsTop() const { return layout_.gates.empty() ? kRailTop + kGap : kBandBottom; }

    // A column of one gate taking nothing but what the previous one gives it, in order, is a
    // join drawn as the textbooks draw it; a column of several, or after one giving an output,
    // belongs to a system and shares its channel.
    void PlaceColumns() {
        const int top = ColumnsTop();
        std::vector<ColumnItem> previous;
        int previousRight = railsRight_ + kLead;
        for (int c = 1; c <= columns_; ++c) {
            std::vector<ColumnItem> items = ColumnItems(c);
            if (c == 1)
                StackFirstColumn(items, top, previousRight + kLead);
            else if (GatesIn(c) == 1 && !HasOutputIn(c - 1))
                previousRight = PlaceAfterChannel(items, previous, c, previousRight);
            else
                previousRight = PlaceAfterSharedChannel(items, previous, c, previousRight);
            for (const ColumnItem& item : items) {
                if (item.gate)
                    previousRight = std::max(previousRight, OutputPoint(SymbolOf(*item.gate)).x);
            }
            previous = std::move(items);
        }
        columnsRight_ = previousRight;
    }

    // The gates of column c in the order the next column takes their outputs, with the rails'
    // signals that the next column takes passing through the first column, each once.
    std::vector<ColumnItem> ColumnItems(int c) const {
        std::vector<ColumnItem> items;
        std::vector<std::uint8_t> placed(netlist_.gates.size(), 0);
        const auto place = [&](std::size_t g) {
            if (!placed[g])
                items.push_back({g, {}, {}});
            placed[g] = 1;
        };
        for (std::size_t g = 0; g < netlist_.gates.size(); ++g) {
            if (column_[g] != c + 1)
                continue;
            for (const Signal s : Connections(netlist_.gates[g])) {
                if (s.source == Signal::Source::Gate && column_[s.index] == c) {
                    place(s.index);
                    continue;
                }
                assert(c == 1 && OnRail(s) && "A gate takes the column before it or a rail.");
                const bool passing = std::any_of(
                    items.begin(), items.end(),
                    [&](const ColumnItem& item) { return !item.gate && item.passing == s; });
                if (!passing)
                    items.push_back({std::nullopt, s, {}});
            }
        }
        for (std::size_t g = 0; g < netlist_.gates.size(); ++g) {
            if (column_[g] == c)
                place(g);
        }
        return items;
    }

    // The first column's gates and passing signals one under the other, each gate tapping the
    // rails straight across.
    void StackFirstColumn(std::vector<ColumnItem>& items, int top, int x) {
        for (ColumnItem& item : items) {
            if (!item.gate) {
                const int y = top + kPin / 2;
                RailOf(item.passing).taps.push_back(y);
                item.source = {RailOf(item.passing).x, y};
                top += kPin + kGap;
                continue;
            }
            GateGeometry symbol = Symbol(netlist_, *item.gate, kBody);
            MoveTo(symbol, x, top);
            const std::vector<Signal> connections = Connections(netlist_.gates[*item.gate]);
            for (std::size_t k = 0; k < connections.size(); ++k)
                Tap(connections[k], ConnectionPoint(symbol, k).y, symbol, k);
            item.source = OutputPoint(symbol);
            top += symbol.height + kGap;
            AddSymbol(std::move(symbol));
        }
        columnsBottom_ = std::max(columnsBottom_, top - kGap);
    }

    // Column c's gates, each centred on the wires it takes from `previous`, right of the
    // channel those wires need; returns the column's left edge.
    int PlaceAfterChannel(std::vector<ColumnItem>& items, const std::vector<ColumnItem>& previous,
                          int c, int channelLeft) {
        std::vector<GateGeometry> symbols;
        std::vector<std::vector<Point>> sources;
        std::size_t next = 0;  // `previous` is in the order of this column's connections
        int top = 0;
        for (std::size_t g = 0; g < netlist_.gates.size(); ++g) {
            if (column_[g] != c)
                continue;
            GateGeometry symbol = Symbol(netlist_, g, kBody);
            std::vector<Point> from;
            for (const Signal s : Connections(netlist_.gates[g])) {
                const auto match = [&](const ColumnItem& item) {
                    return item.gate ? Signal{Signal::Source::Gate, *item.gate} == s
                                     : item.passing == s;
                };
                while (next < previous.size() && !match(previous[next]))
                    ++next;
                assert(next < previous.size());
                from.push_back(previous[next++].source);
            }
            MoveTo(symbol, 0, 0);
            const int offset =
                (ConnectionPoint(symbol, 0).y + ConnectionPoint(symbol, from.size() - 1).y) / 2;
            const int centred = (from.front().y + from.back().y) / 2 - offset;
            const int y = symbols.empty() ? centred : std::max(centred, top);
            MoveTo(symbol, 0, y);
            top = y + symbol.height + kGap;
            symbols.push_back(std::move(symbol));
            sources.push_back(std::move(from));
        }
        columnsBottom_ = std::max(columnsBottom_, top - kGap);
        const int x =
            channelLeft + 2 * kLead + kTrack * std::max(Tracks(symbols, sources) - 1, 0) + kSplit;
        std::vector<ChannelWire> wires;
        for (std::size_t k = 0; k < symbols.size(); ++k) {
            GateGeometry& symbol = symbols[k];
            MoveTo(symbol, x, symbol.y);
            const std::vector<Signal> connections = Connections(netlist_.gates[symbol.gate]);
            for (std::size_t i = 0; i < connections.size(); ++i)
                wires.push_back({connections[i], sources[k][i], ConnectionPoint(symbol, i)});
        }
        RouteChannel(wires, channelLeft);
        for (GateGeometry& symbol : symbols) {
            const auto item = std::find_if(items.begin(), items.end(), [&](const ColumnItem& i) {
                return i.gate == symbol.gate;
            });
            item->source = OutputPoint(symbol);
            AddSymbol(std::move(symbol));
        }
        return x;
    }

    // The tracks a channel needs: wires going down and wires going up share them.
    static int Tracks(const std::vector<GateGeometry>& symbols,
                      const std::vector<std::vector<Point>>& sources) {
        int down = 0;
        int up = 0;
        for (std::size_t k = 0; k < symbols.size(); ++k) {
            for (std::size_t i = 0; i < sources[k].size(); ++i) {
                const int to = ConnectionPoint(symbols[k], i).y;
                down += to > sources[k][i].y ? 1 : 0;
                up += to < sources[k][i].y ? 1 : 0;
            }
        }
        return std::max(down, up);
    }

    // Sources and ends both run top to bottom, the ends no further apart than the sources, so
    // the wires going down come first: the higher of them turns further right, and of those
    // going up the lower one does; then no two cross or touch.
    void RouteChannel(const std::vector<ChannelWire>& wires, int left) {
        int down = 0;
        for (const ChannelWire& wire : wires)
            down += wire.to.y > wire.from.y ? 1 : 0;
        int downSeen = 0;
        int upSeen = 0;
        for (std::size_t k = 0; k < wires.size(); ++k) {
            const ChannelWire& wire = wires[k];
            assert(k == 0 || wire.to.y - wire.from.y <= wires[k - 1].to.y - wires[k - 1].from.y);
            if (wire.to.y == wire.from.y) {
                AddWire(wire.signal, {wire.from, wire.to});
                continue;
            }
            const int track = wire.to.y > wire.from.y ? down - downSeen++ : ++upSeen;
            const int x = left + kLead + kTrack * (track - 1);
            AddWire(wire.signal, {wire.from, {x, wire.from.y}});
            AddWire(wire.signal, {{x, wire.from.y}, {x, wire.to.y}});
            AddWire(wire.signal, {{x, wire.to.y}, wire.to});
        }
    }

    // Column c's gates in netlist order, each centred on the wires it takes from `previous` and
    // moved down until no pin lies near a source but its own, level, so that no two wires run
    // along each other whatever the order of their tracks; right of a channel giving each net of
    // the previous column a track of its own, routed once the outputs' rows are known. Returns the
    // column's left edge.
    int PlaceAfterSharedChannel(std::vector<ColumnItem>& items,
                                const std::vector<ColumnItem>& previous, int c, int channelLeft) {
        SharedChannel channel{channelLeft, {}};
        for (const ColumnItem& item : previous) {
            const Signal s = item.gate ? Signal{Signal::Source::Gate, *item.gate} : item.passing;
            channel.nets.push_back({s, item.source, {}, {}});
            // An output on a rail leaves the rail itself.
            for (std::size_t o = 0; item.gate && o < netlist_.outputs.size(); ++o) {
                if (netlist_.outputs[o].signal == s)
                    channel.nets.back().outputs.push_back(o);
            }
        }
        const auto netOf = [&](Signal s) -> ChannelNet& {
            const auto found = std::find_if(channel.nets.begin(), channel.nets.end(),
                                            [&](const ChannelNet& net) { return net.signal == s; });
            assert(found != channel.nets.end() && "The previous column gives what a gate takes.");
            return *found;
        };
        std::vector<GateGeometry> symbols;
        int top = 0;
        for (std::size_t g = 0; g < netlist_.gates.size(); ++g) {
            if (column_[g] != c)
                continue;
            GateGeometry symbol = Symbol(netlist_, g, kBody);
            const std::vector<Signal> connections = Connections(netlist_.gates[g]);
            int highest = netOf(connections.front()).source.y;
            int lowest = highest;
            for (const Signal s : connections) {
                highest = std::min(highest, netOf(s).source.y);
                lowest = std::max(lowest, netOf(s).source.y);
            }
            MoveTo(symbol, 0, 0);
            const int offset =
                (ConnectionPoint(symbol, 0).y + ConnectionPoint(symbol, connections.size() - 1).y) /
                2;
            int y = (highest + lowest) / 2 - offset;
            if (!symbols.empty())
                y = std::max(y, top);
            MoveTo(symbol, 0, y);
            while (PinNearASource(symbol, connections, channel))
                MoveTo(symbol, 0, ++y);
            top = y + symbol.height + kGap;
            symbols.push_back(std::move(symbol));
        }
        columnsBottom_ = std::max(columnsBottom_, top - kGap);
        const auto tracks = std::count_if(channel.nets.begin(), channel.nets.end(),
                                          [](const ChannelNet& net) { return !net.Straight(); });
        const int x =
            channelLeft + 2 * kLead + kTrack * std::max(static_cast<int>(tracks) - 1, 0) + kSplit;
        for (GateGeometry& symbol : symbols) {
            MoveTo(symbol, x, symbol.y);
            const std::vector<Signal> connections = Connections(netlist_.gates[symbol.gate]);
            for (std::size_t k = 0; k < connections.size(); ++k)
                netOf(connections[k]).ends.push_back(ConnectionPoint(symbol, k));
            const auto item = std::find_if(items.begin(), items.end(), [&](const ColumnItem& i) {
                return i.gate == symbol.gate;
            });
            item->source = OutputPoint(symbol);
            AddSymbol(std::move(symbol));
        }
        for ([[maybe_unused]] const ChannelNet& net : channel.nets)
            assert((!net.ends.empty() || !net.outputs.empty()) && "Every gate is used.");
        sharedChannels_.push_back(std::move(channel));
        return x;
    }

    // True when a pin of `symbol` lies near a source of the previous column: another net's, or
    // its own but not level with it (a jog too short to read).
    static bool PinNearASource(const GateGeometry& symbol, const std::vector<Signal>& connections,
                               const SharedChannel& channel) {
        for (std::size_t k = 0; k < connections.size(); ++k) {
            const int y = ConnectionPoint(symbol, k).y;
            for (const ChannelNet& net : channel.nets) {
                const int distance = std::abs(net.source.y - y);
                if (distance < kTrack && (net.signal != connections[k] || distance > 0))
                    return true;
            }
        }
        return false;
    }

    // Each net of a shared channel: its source across to its track, the track down past every
    // end, each end across from it, a dot where a wire leaves the track between its ends.
    void RouteSharedChannel(const SharedChannel& channel, const std::vector<int>& outputRows,
                            int outputX) {
        int track = 0;
        for (ChannelNet net : channel.nets) {
            if (net.Straight()) {
                AddWire(net.signal, {net.source, net.ends.front()});
                continue;
            }
            for (const std::size_t o : net.outputs)
                net.ends.push_back({outputX, outputRows[o]});
            const int x = channel.left + kLead + kTrack * track++;
            std::vector<int> ys = {net.source.y};
            AddWire(net.signal, {net.source, {x, net.source.y}});
            for (const Point end : net.ends) {
                AddWire(net.signal, {{x, end.y}, end});
                ys.push_back(end.y);
            }
            DrawTrack(net.signal, x, ys);
        }
    }

    // A vertical wire at x through every height in `ys`, where one horizontal wire meets it
    // each: a dot where three ends or more meet.
    void DrawTrack(Signal s, int x, std::vector<int> ys) {
        std::sort(ys.begin(), ys.end());
        AddWire(s, {{x, ys.front()}, {x, ys.back()}});
        for (auto at = ys.begin(); at != ys.end();) {
            const auto next = std::upper_bound(at, ys.end(), *at);
            const auto meeting = (next - at) + (*at == ys.front() || *at == ys.back() ? 1 : 2);
            if (meeting >= 3)
                layout_.dots.push_back({x, *at});
            at = next;
        }
    }

    // Each output's wire to the right, named: from a gate of the last column straight across
    // the first time that gate is an output; from anywhere else in a row of its own below the
    // gates, in the order of the outputs. A constant's wire starts at its value.
    void PlaceOutputs() {
        const std::vector<NetlistOutput>& outputs = netlist_.outputs;
        std::vector<int> rows(outputs.size(), 0);
        std::vector<std::uint8_t> straight(outputs.size(), 0);
        std::vector<std::size_t> branching;  // gates of the last column that are several outputs
        int nextRow = columns_ == 0 ? ColumnsTop() : columnsBottom_ + kGap + kPin / 2;
        bool railOutput = false;
        bool constantOutput = false;
        std::vector<std::uint8_t> seen(netlist_.gates.size(), 0);
        for (std::size_t o = 0; o < outputs.size(); ++o) {
            const Signal s = outputs[o].signal;
            if (s.source == Signal::Source::Gate && column_[s.index] > 0 &&
                column_[s.index] == columns_) {
                straight[o] = !seen[s.index];
                if (seen[s.index] == 1)
                    branching.push_back(s.index);
                ++seen[s.index];
            }
            if (!straight[o]) {
                rows[o] = nextRow;
                nextRow += kRow;
            }
            railOutput = railOutput || OnRail(s);
            constantOutput = constantOutput || s.source == Signal::Source::Constant;
        }
        const int constantWidth = EstimatedTextWidth("0", kFont);
        const int tracksRight =
            branching.empty()
                ? columnsRight_
                : columnsRight_ + kLead + kTrack * static_cast<int>(branching.size() - 1);
        int x = columnsRight_ + kOutputLead + kTrack * static_cast<int>(branching.size());
        if (railOutput)
            x = std::max(x, railsRight_ + 2 * kOutputLead);
        if (constantOutput)
            x = std::max(x, tracksRight + kLead + constantWidth + 4 + kOutputLead);
        for (const SharedChannel& channel : sharedChannels_)
            RouteSharedChannel(channel, rows, x);
        for (std::size_t k = 0; k < branching.size(); ++k)
            DrawBranches(branching[k], columnsRight_ + kLead + kTrack * static_cast<int>(k), rows,
                         x);
        for (std::size_t o = 0; o < outputs.size(); ++o) {
            const Signal s = outputs[o].signal;
            int y = rows[o];
            if (straight[o]) {
                const Point from = OutputPoint(SymbolOf(s.index));
                AddWire(s, {from, {x, from.y}});
                y = from.y;
            } else if (OnRail(s)) {
                Rail& rail = RailOf(s);
                rail.taps.push_back(y);
                AddWire(s, {{rail.x, y}, {x, y}});
            } else if (s.source == Signal::Source::Constant) {
                DrawConstant(s.index, y, x);
            }
            const int width = EstimatedTextWidth(outputs[o].name, kFont);
            layout_.labels.push_back(
                {{x + 4, y + kFont / 2 - 2}, outputs[o].name, LabelAnchor::Start, false, width});
            Extend(x + 4 + width, y + kFont);
        }
    }

    // The wire of a gate of the last column that is several outputs: straight across for the
    // first, down a track of the output channel to the rows of the others.
    void DrawBranches(std::size_t g, int trackX, const std::vector<int>& rows, int outputX) {
        const Signal s{Signal::Source::Gate, g};
        std::vector<int> ys = {OutputPoint(SymbolOf(g)).y};
        bool first = true;
        for (std::size_t o = 0; o < netlist_.outputs.size(); ++o) {
            if (netlist_.outputs[o].signal != s)
                continue;
            if (!first) {
                AddWire(s, {{trackX, rows[o]}, {outputX, rows[o]}});
                ys.push_back(rows[o]);
            }
            first = false;
        }
        // The straight wire passes the track's top: one more end meets there.
        ys.push_back(ys.front());
        DrawTrack(s, trackX, ys);
    }

    // A constant's value at the start of a short wire of its own: a tie, not a net that runs
    // to every output it is.
    void DrawConstant(std::size_t value, int y, int outputX) {
        const std::string text = std::to_string(value);
        const int start = outputX - kOutputLead;
        const int width = EstimatedTextWidth(text, kFont);
        layout_.labels.push_back(
            {{start - 4 - width, y + kFont / 2 - 2}, text, LabelAnchor::Start, false, width});
        layout_.wires.push_back({{Signal::Source::Constant, value}, {{{start, y}, {outputX, y}}}});
    }

    // Each rail from its top to its lowest tap, a dot where a tap leaves above that.
    void DrawRails() {
        for (const Rail& rail : rails_) {
            assert(!rail.taps.empty());
            const int bottom = *std::max_element(rail.taps.begin(), rail.taps.end());
            if (bottom > rail.top)
                AddWire(rail.signal, {{rail.x, rail.top}, {rail.x, bottom}});
            for (const int y : rail.taps) {
                if (y < bottom && y > rail.top)
                    layout_.dots.push_back({rail.x, y});
            }
            Extend(rail.x, bottom);
        }
    }

    void AddSymbol(GateGeometry symbol) {
        if (symbol.tiedInputs)
            AddTiedInputs(symbol);
        assert(!symbolOf_[symbol.gate] && "Each gate is placed once.");
        symbolOf_[symbol.gate] = layout_.gates.size();
        layout_.gates.push_back(std::move(symbol));
    }

    // Tied inputs part from one wire: a dot, and a lead into each pin.
    void AddTiedInputs(const GateGeometry& symbol) {
        const Signal input = netlist_.gates[symbol.gate].inputs.front();
        const int x = symbol.x - kSplit;
        AddWire(input, {{x, symbol.inputYs.front()}, {x, symbol.inputYs.back()}});
        for (const int y : symbol.inputYs)
            AddWire(input, {{x, y}, {symbol.x, y}});
        layout_.dots.push_back(ConnectionPoint(symbol, 0));
    }

    const GateGeometry& SymbolOf(std::size_t g) const { return layout_.gates[*symbolOf_[g]]; }

    void AddWire(Signal s, Segment segment) {
        assert(segment.from.x == segment.to.x || segment.from.y == segment.to.y);
        auto found = std::find_if(layout_.wires.begin(), layout_.wires.end(),
                                  [&](const WireGeometry& w) { return w.signal == s; });
        if (found == layout_.wires.end()) {
            layout_.wires.push_back({s, {}});
            found = layout_.wires.end() - 1;
        }
        found->segments.push_back(segment);
        Extend(std::max(segment.from.x, segment.to.x), std::max(segment.from.y, segment.to.y));
    }

    void Extend(int x, int y) {
        right_ = std::max(right_, x);
        bottom_ = std::max(bottom_, y);
    }

    const Netlist& netlist_;
    CircuitLayout layout_;
    std::vector<int> column_;
    int columns_ = 0;
    std::vector<Rail> rails_;
    int railsRight_ = 0;
    int columnsRight_ = 0;
    int columnsBottom_ = 0;  // of the columns' gates and the signals passing them
    std::vector<SharedChannel> sharedChannels_;         // routed once the outputs' rows are known
    std::vector<std::optional<std::size_t>> symbolOf_;  // per gate: its index in layout_.gates
    int right_ = 0;
    int bottom_ = 0;
};

}  // namespace

CircuitLayout LayOutCircuit(const Netlist& netlist) {
    return LayoutBuilder(netlist).Build();
}

}  // namespace bulex
