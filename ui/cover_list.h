#pragma once

#include <QObject>

class QComboBox;

namespace bulex::ui {

class Document;

// A list of the last run's minimal covers (the main window's hidden one, the process window's),
// following the document: empty and disabled without a valid run, one item per cover after it,
// the chosen cover selected. A choice in the list is the document's ChooseCover.
class CoverList : public QObject {
    Q_OBJECT

public:
    CoverList(QComboBox* list, Document& document, QObject* parent = nullptr);

private:
    void Refill();
    void SelectChosen();

    QComboBox* list_;
    Document& document_;
};

}  // namespace bulex::ui
