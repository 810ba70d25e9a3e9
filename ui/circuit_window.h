#pragma once

#include <QRect>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/circuit/run_circuit.h"
#include "engine/circuit/system_circuit.h"
#include "engine/run_data.h"
#include "export/circuit_svg.h"
#include "screen_area.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QScrollArea;

namespace bulex::ui {

class CircuitView;
class Document;
class SystemDocument;

// What a circuit window draws: the main table's function, or the system window's outputs.
enum class CircuitSource { Function, System };

// "Схема": the two-level circuit of the chosen minimal form in the basis chosen in the window,
// its inputs direct only or in both polarities, in ГОСТ or US symbols, with its price under it.
// И, ИЛИ, НЕ and И-НЕ draw the chosen disjunctive form, ИЛИ-НЕ the first conjunctive one; a
// system's circuit draws every output, a term shared by several outputs one gate.
// Modeless and resizable; it follows the document, or the system's;
// Escape closes it.
class CircuitWindow : public QWidget {
    Q_OBJECT

public:
    // Without `availableArea`, that of the screen the window is on.
    explicit CircuitWindow(QWidget* parent = nullptr, AvailableArea availableArea = {},
                           CircuitSource source = CircuitSource::Function);

    // Draws the circuit of cover `chosenCover` of `run`. The window keeps what it needs of the
    // run, so the run may change afterwards.
    void ShowRun(const RunData& run, std::size_t chosenCover);
    // Draws the circuit of the minimised system `forms` of `system`; ИЛИ-НЕ takes the
    // conjunctive forms of `negation`, the negated system minimised, where there is one. The
    // window keeps copies.
    void ShowSystem(const FunctionSystem& system, const SystemMinimisation& forms,
                    const std::optional<SystemMinimisation>& negation);
    // No run of the function (or system) in the table: a note instead of the drawing.
    void Clear();
    // Draws the circuit of `document` now and after each change of its values, run or chosen
    // cover: the chosen cover's while the run is the table's, else the note.
    void Follow(const Document& document);
    // Draws the circuit of `system`'s last run now and after each change of the system or its
    // run, while that run is the system's in the table; else the note.
    void FollowSystem(const SystemDocument& system);

    // What the controls choose.
    CircuitChoice Choice() const;
    // The circuit drawn; nullopt while a note stands instead, and for a system.
    const std::optional<Circuit>& Shown() const { return shown_; }
    // The system's circuit drawn; nullopt while a note stands instead.
    const std::optional<SystemCircuitOf>& ShownSystem() const { return shownSystem_; }

    QComboBox* BasisList() const { return basisList_; }
    QCheckBox* InvertedInputs() const { return invertedInputs_; }
    QComboBox* SymbolList() const { return symbolList_; }
    QLabel* Formula() const { return formula_; }
    CircuitView* Drawing() const { return drawing_; }
    QScrollArea* DrawingScroll() const { return drawingScroll_; }
    QLabel* Caption() const { return caption_; }
    QLabel* Note() const { return note_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // What the window keeps of a minimised system.
    struct SystemForms {
        FunctionSystem system;
        SystemMinimisation forms;
        std::optional<SystemMinimisation> negation;
    };

    void ShowDocument(const Document& document);
    // A redraw lays the whole circuit out: only where the run changed or began or ceased to be
    // the system's.
    void ShowSystemDocument(const SystemDocument& system, bool runChanged);
    QLayout* BuildControls();
    void Redraw();
    // The run's circuit in the basis chosen, or its note.
    void RedrawRun(const CircuitChoice& choice);
    // The system's circuit in the basis chosen, or its note.
    void RedrawSystem(const CircuitChoice& choice);
    void ShowDrawing(const CircuitDrawing& drawing, const QString& formula);
    void ShowNote(const QString& text);
    // The formula, the drawing and the caption, or else the note.
    void SetDrawingVisible(bool visible);
    void FitToScreen();

    AvailableArea availableArea_;
    CircuitSource source_;
    QComboBox* basisList_ = nullptr;
    QCheckBox* invertedInputs_ = nullptr;
    QComboBox* symbolList_ = nullptr;
    QLabel* formula_ = nullptr;
    CircuitView* drawing_ = nullptr;
    QScrollArea* drawingScroll_ = nullptr;
    QLabel* caption_ = nullptr;
    QLabel* note_ = nullptr;
    // The run's circuits basis by basis as the list offers them, each with direct inputs, then in
    // both polarities: all the window keeps of a run; empty without one.
    std::vector<DrawnCircuit> runCircuits_;
    std::optional<SystemForms> system_;
    std::optional<Circuit> shown_;
    std::optional<SystemCircuitOf> shownSystem_;
    bool resizedByUser_ = false;
    bool systemOfRun_ = false;  // the system's last run drawn
};

}  // namespace bulex::ui
