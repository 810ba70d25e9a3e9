#include "truth_table_view.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "common/twips.h"

namespace bulex::ui {

TruthTableView::TruthTableView(QWidget* parent) : QTableView(parent) {
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    // Tab moves on to the next widget instead of the next cell.
    setTabKeyNavigation(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
}

void TruthTableView::SizeCells() {
    horizontalHeader()->setDefaultSectionSize(Twips(kColumnWidthTwips));
    horizontalHeader()->setMinimumSectionSize(Twips(kColumnWidthTwips));
    verticalHeader()->setFixedWidth(Twips(kColumnWidthTwips));
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void TruthTableView::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Enter, Escape and Backspace carry unprintable text and the arrows none, so they fall
    // through, as do Ctrl and Alt combinations; Shift is allowed.
    if (text.size() == 1 && text[0].isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        emit characterTyped(text[0]);
        // A space would otherwise toggle the selection; the cell stays where it is.
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace bulex::ui
