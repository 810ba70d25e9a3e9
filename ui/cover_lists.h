#pragma once

#include <QObject>
#include <array>
#include <optional>
#include <string>
#include <vector>

class QComboBox;

namespace bulex::ui {

// The two lists of the minimal covers, the main window's hidden one and the process window's:
// the same items, the same selection. A choice in either is reported once, as `chosen`.
class CoverLists : public QObject {
    Q_OBJECT

public:
    CoverLists(QComboBox* mainList, QComboBox* processList, QObject* parent = nullptr);

    // Disabled and empty, no cover chosen.
    void Clear();
    // One item per cover, both enabled, the first selected without a `chosen`: the run has
    // highlighted it already.
    void Fill(const std::vector<std::string>& items);
    // Both lists select `index`, without a `chosen`.
    void Select(int index);
    // The cover selected, while the lists hold covers.
    std::optional<std::size_t> Chosen() const { return chosen_; }

signals:
    void chosen(int index);

private:
    std::array<QComboBox*, 2> lists_;
    std::optional<std::size_t> chosen_;
};

}  // namespace bulex::ui
