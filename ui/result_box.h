#pragma once

#include <string>

class QPlainTextEdit;

namespace bulex::ui {

// Makes `box` a result box as the main window's: read-only, yet scrolled and selected by keys
// (Ctrl+End, PageUp, PageDown, the arrows), its lines unbroken, in bold Courier New.
void SetUpResultBox(QPlainTextEdit* box);

// txtResult and its text: the results of the runs, lines ended by CR LF, as a function file
// saves them, in the windows' language. The box shows them without the last line end, the
// newest in sight.
class ResultBox {
public:
    explicit ResultBox(QPlainTextEdit* box) : box_(box) {}

    const std::string& Text() const { return text_; }
    // A run's result text as the engine writes it.
    void Append(const std::string& engineText);
    void Clear();

private:
    void ShowText();

    QPlainTextEdit* box_;
    std::string text_;
};

}  // namespace bulex::ui
