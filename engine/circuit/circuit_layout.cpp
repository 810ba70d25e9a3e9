#include "circuit_layout.h"

#include <algorithm>
#include <cassert>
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
        PlaceOutput();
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
        if (netlist_.output == s)
            return true;
        return std::any_of(netlist_.gates.begin(), netlist_.gates.end(), [&](const Gate& gate) {
            return std::find(gate.inputs.begin(), gate.inputs.end(), s) != gate.inputs.end();
        });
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

    void PlaceColumns() {
        int top = layout_.gates.empty() ? kRailTop + kGap : kBandBottom;
        std::vector<ColumnItem> previous;
        int previousRight = railsRight_ + kLead;
        for (int c = 1; c <= columns_; ++c) {
            std::vector<ColumnItem> items = ColumnItems(c);
            if (c == 1)
                StackFirstColumn(items, top, previousRight + kLead);
            else
                previousRight = PlaceAfterChannel(items, previous, c, previousRight);
            for (const ColumnItem& item : items) {
                if (item.gate)
                    previousRight = std::max(previousRight, OutputPoint(SymbolOf(*item.gate)).x);
            }
            previous = std::move(items);
        }
        columnsRight_ = previousRight;
    }

    // The gates of column c in the order the next column takes their outputs, with the rails'
    // signals that the next column takes passing through the first column.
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
                } else {
                    assert(c == 1 && OnRail(s) && "A gate takes the column before it or a rail.");
                    items.push_back({std::nullopt, s, {}});
                }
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

    // The output's wire to the right, named "F".
    void PlaceOutput() {
        const Signal output = netlist_.output;
        Point from;
        int x = columnsRight_ + kOutputLead;
        if (output.source == Signal::Source::Gate && column_[output.index] > 0) {
            from = OutputPoint(SymbolOf(output.index));
        } else {
            const int y = layout_.gates.empty() ? kRailTop + kGap : kBandBottom;
            Rail& rail = RailOf(output);
            rail.taps.push_back(y);
            from = {rail.x, y};
            x = std::max(x, railsRight_ + 2 * kOutputLead);
        }
        AddWire(output, {from, {x, from.y}});
        const int width = EstimatedTextWidth("F", kFont);
        layout_.labels.push_back(
            {{x + 4, from.y + kFont / 2 - 2}, "F", LabelAnchor::Start, false, width});
        Extend(x + 4 + width, from.y + kFont);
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
    std::vector<std::optional<std::size_t>> symbolOf_;  // per gate: its index in layout_.gates
    int right_ = 0;
    int bottom_ = 0;
};

}  // namespace

CircuitLayout LayOutCircuit(const Netlist& netlist) {
    return LayoutBuilder(netlist).Build();
}

}  // namespace bulex
