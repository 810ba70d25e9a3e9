#include "circuit_svg.h"

#include <algorithm>
#include <string_view>

#include "engine/circuit/circuit_counts.h"
#include "engine/utf8_text.h"
#include "html_text.h"
#include "svg_elements.h"

namespace bulex {
namespace {

constexpr int kCaptionFont = 13;
constexpr int kCaptionLine = 18;
constexpr int kCaptionMargin = 12;
// The distinctive shapes keep a textbook's proportions; a taller gate extends its back.
constexpr int kShapeHeight = 48;
constexpr std::string_view kStroke = "fill=\"none\" stroke=\"#000000\" stroke-width=\"1.5\"";
constexpr std::string_view kOutline = "fill=\"#FFFFFF\" stroke=\"#000000\" stroke-width=\"1.5\"";

void AppendCircle(std::string& out, Point centre, int radius, std::string_view rest) {
    AppendShape(out, "circle", {{"cx", centre.x}, {"cy", centre.y}, {"r", radius}}, rest);
}

// A path from its commands: letters and the points after them.
class PathText {
public:
    // The tag is opened here and closed by End, so a chain without End would leave broken markup
    // in the string.
    explicit PathText(std::string& out) : out_(out) { out_ += "<path d=\""; }
    PathText& Command(char letter, std::initializer_list<int> numbers) {
        out_ += letter;
        for (const int number : numbers) {
            AppendNumber(out_, number);
            // The space after each number keeps it apart from the next one; the command letters
            // need no separator.
            out_ += ' ';
        }
        return *this;
    }
    void End(std::string_view rest) {
        // Z joins the last point to the first, so a path need not draw its final edge: the Not
        // triangle gives two lines and gets its back from here.
        out_ += "Z\" ";
        out_ += rest;
        out_ += "/>";
    }

private:
    std::string& out_;
};

bool IsAndKind(GateKind kind) {
    return kind == GateKind::And || kind == GateKind::Nand;
}

void AppendGostBody(std::string& out, const GateGeometry& gate, int fontSize) {
    AppendRect(out, gate.x, gate.y, gate.bodyWidth, gate.height, kOutline);
    // Kinds other than And and Nand, Not included, are marked "1"; the circle added by AppendGate
    // is what shows the inversion.
    AppendText(out, gate.x + gate.bodyWidth / 2, gate.y + fontSize + 2,
               "text-anchor=\"middle\" font-size=\"" + std::to_string(fontSize) + "\"",
               IsAndKind(gate.kind) ? "&" : "1");
}

// The back of a distinctive shape drawn on along the pins it is too short for.
void AppendBackExtension(std::string& out, const GateGeometry& gate, int top, int bottom) {
    // Both tests fail when the shape is as tall as the gate, so nothing is added then.
    if (top > gate.y)
        AppendLine(out, gate.x, gate.y, gate.x, top, kStroke);
    if (bottom < gate.y + gate.height)
        AppendLine(out, gate.x, bottom, gate.x, gate.y + gate.height, kStroke);
}

void AppendDistinctiveBody(std::string& out, const GateGeometry& gate) {
    const int x = gate.x;
    const int w = gate.bodyWidth;
    const int h = std::min(gate.height, kShapeHeight);
    // The shape is centred on the output pin. A gate 80 high with its output in the middle gets a
    // 48 high shape, which leaves 16 px of back to extend above and below.
    const int top = gate.outputY - h / 2;
    const int bottom = top + h;
    if (gate.kind == GateKind::Not) {
        PathText(out)
            .Command('M', {x, top})
            .Command('L', {x + w, gate.outputY})
            .Command('L', {x, bottom})
            .End(kOutline);
        return;
    }
    AppendBackExtension(out, gate, top, bottom);
    if (IsAndKind(gate.kind)) {
        // The arc is half an ellipse with radii w / 2 and h / 2, so its rightmost point is x + w
        // at the height of the output pin.
        PathText(out)
            .Command('M', {x, top})
            .Command('H', {x + w / 2})
            .Command('A', {w / 2, h / 2, 0, 0, 1, x + w / 2, bottom})
            .Command('H', {x})
            .End(kOutline);
        return;
    }
    // OR: a concave back, the pins within it drawn on to the curve.
    const int bulge = w / 4;
    PathText(out)
        .Command('M', {x, top})
        .Command('Q', {x + bulge, gate.outputY, x, bottom})
        .Command('Q', {x + w * 3 / 5, bottom, x + w, gate.outputY})
        .Command('Q', {x + w * 3 / 5, top, x, top})
        .End(kOutline);
    for (const int y : gate.inputYs) {
        // Pins at or beyond the ends of the curve meet the straight extension at x and need no
        // stub.
        if (y <= top || y >= bottom)
            continue;
        // The quadratic's x at height y: its control point lies midway, so y is linear in t.
        const int t1000 = (y - top) * 1000 / h;
        // The curve's depth is 2t(1 - t) times the bulge: for t = 250 the first part is 375, and a
        // bulge of 10 gives 3 px.
        const int depth = 2 * t1000 * (1000 - t1000) / 1000 * bulge / 1000;
        AppendLine(out, x, y, x + depth, y, kStroke);
    }
}

void AppendGate(std::string& out, const GateGeometry& gate, const CircuitLayout& layout,
                GateSymbols symbols) {
    out += "<g class=\"gate\" data-gate=\"";
    out += GateName(gate.gate);
    out += "\">";
    if (symbols == GateSymbols::Gost)
        AppendGostBody(out, gate, layout.fontSize);
    else
        AppendDistinctiveBody(out, gate);
    // Extra width beyond the body is what marks an inverted output. The centre lies one radius
    // past the body, so the circle touches its edge.
    if (gate.width > gate.bodyWidth)
        AppendCircle(out, {gate.x + gate.bodyWidth + layout.circleRadius, gate.outputY},
                     layout.circleRadius, kOutline);
    out += "</g>";
}

void AppendWires(std::string& out, const Netlist& netlist, const CircuitLayout& layout) {
    for (const WireGeometry& wire : layout.wires) {
        out += "<g class=\"wire\" data-signal=\"";
        // A signal's name may hold quotes or ampersands, which would break the attribute if
        // written as they are.
        AppendEscapedHtml(out, SignalName(netlist, wire.signal));
        out += "\" stroke=\"#000000\" stroke-width=\"1.5\" stroke-linecap=\"square\">";
        // The lines inherit their stroke from the group, so they pass no attributes of their own.
        for (const Segment& segment : wire.segments)
            AppendLine(out, segment.from.x, segment.from.y, segment.to.x, segment.to.y, "");
        out += "</g>";
    }
    // Dots come after the last wire so that no line is drawn across them.
    for (const Point dot : layout.dots)
        AppendCircle(out, dot, layout.dotRadius, "class=\"dot\" fill=\"#000000\"");
}

void AppendLabels(std::string& out, const CircuitLayout& layout) {
    const std::string font = "font-size=\"" + std::to_string(layout.fontSize) + "\"";
    for (const LabelGeometry& label : layout.labels) {
        const bool middle = label.anchor == LabelAnchor::Middle;
        AppendText(out, label.at.x, label.at.y,
                   "class=\"label\" " + font + (middle ? " text-anchor=\"middle\"" : ""),
                   label.text);
        if (!label.overline)
            continue;
        // A centred label is anchored at its middle, so half the width is taken off to find where
        // the overline starts; other labels start at the anchor itself.
        const int left = middle ? label.at.x - label.width / 2 : label.at.x;
        // The bar sits near the top of the letters, measured up from the text's position: with y =
        // 100 and a 14 px font it lies at 87.
        const int y = label.at.y - layout.fontSize + 1;
        AppendLine(out, left, y, left + label.width, y, kStroke);
    }
}

int CaptionWidth(const std::vector<std::string>& caption) {
    int width = 0;
    for (const std::string& line : caption)
        width = std::max(width, EstimatedTextWidth(line, kCaptionFont));
    return width + 2 * kCaptionMargin;
}

}  // namespace

std::string CircuitSvg(const Netlist& netlist, const CircuitLayout& layout,
                       const std::vector<std::string>& caption, GateSymbols symbols) {
    // A caption wider than the circuit widens the picture, as it would otherwise be cut off at the
    // right edge.
    const int width = std::max(layout.width, CaptionWidth(caption));
    // Two caption lines add 2 * 18 + 12 = 48 px; an empty caption adds nothing.
    const int height = layout.height + static_cast<int>(caption.size()) * kCaptionLine +
                       (caption.empty() ? 0 : kCaptionMargin);
    std::string out;
    // The reserve is only an estimate that saves reallocations; the string may outgrow it.
    out.reserve(4096 + layout.wires.size() * 400 + layout.gates.size() * 300);
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\"";
    AppendAttribute(out, "width", width);
    AppendAttribute(out, "height", height);
    out += " viewBox=\"0 0 ";
    AppendNumber(out, width);
    out += ' ';
    AppendNumber(out, height);
    out += "\" font-family=\"DejaVu Sans, Liberation Sans, Arial, sans-serif\">";
    AppendShape(out, "rect", {{"width", width}, {"height", height}}, "fill=\"#FFFFFF\"");
    // Wires go under the gates, whose white bodies then cover whatever runs beneath them.
    AppendWires(out, netlist, layout);
    for (const GateGeometry& gate : layout.gates)
        AppendGate(out, gate, layout, symbols);
    AppendLabels(out, layout);
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // The text sits 4 px above the bottom of its 18 px line, so the first is at layout.height
        // + 14. The size 13 written here has to match kCaptionFont, by which CaptionWidth
        // measures.
        AppendText(out, kCaptionMargin, layout.height + kCaptionLine * static_cast<int>(i + 1) - 4,
                   "class=\"caption\" font-size=\"13\"", caption[i]);
    }
    out += "</svg>";
    return out;
}

namespace {

// The lines under a form's circuit, which it prices beside the form's complexity.
std::vector<std::string> CaptionOfForm(const Circuit& circuit) {
    return CircuitCaption(circuit.netlist, CountCircuit(circuit.netlist),
                          FormComplexity(circuit.form), CaptionOf::Form);
}

// The lines under a system's circuit, which it prices beside the system's price.
std::vector<std::string> CaptionOfSystem(const SystemCircuitOf& circuit) {
    return CircuitCaption(circuit.netlist, CountCircuit(circuit.netlist), circuit.price,
                          CaptionOf::System);
}

std::string LaidOutSvg(const Netlist& netlist, const std::vector<std::string>& caption,
                       GateSymbols symbols) {
    return CircuitSvg(netlist, LayOutCircuit(netlist), caption, symbols);
}

}  // namespace

std::string CircuitSvg(const Circuit& circuit, GateSymbols symbols) {
    return LaidOutSvg(circuit.netlist, CaptionOfForm(circuit), symbols);
}

std::string CircuitSvg(const SystemCircuitOf& circuit, GateSymbols symbols) {
    return LaidOutSvg(circuit.netlist, CaptionOfSystem(circuit), symbols);
}

CircuitDrawing DrawCircuit(const Circuit& circuit, GateSymbols symbols) {
    return {LaidOutSvg(circuit.netlist, {}, symbols), CaptionOfForm(circuit)};
}

CircuitDrawing DrawCircuit(const SystemCircuitOf& circuit, GateSymbols symbols) {
    return {LaidOutSvg(circuit.netlist, {}, symbols), CaptionOfSystem(circuit)};
}

}  // namespace bulex
