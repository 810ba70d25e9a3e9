#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace bulex::ui {

// A choice of one item from a list, in a modal window. Tests answer it with an object of
// their own, so no test waits on a real window.
class ChoiceDialogs {
public:
    virtual ~ChoiceDialogs() = default;
    // The index into `items` of the one chosen; nullopt when the user cancels.
    virtual std::optional<int> Choose(QWidget* parent, const QString& title, const QString& prompt,
                                      const QStringList& items) = 0;
};

class QtChoiceDialogs : public ChoiceDialogs {
public:
    std::optional<int> Choose(QWidget* parent, const QString& title, const QString& prompt,
                              const QStringList& items) override;
};

}  // namespace bulex::ui
