#include "cover_lists.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>

#include "engine_texts.h"

namespace bulex::ui {

CoverLists::CoverLists(QComboBox* mainList, QComboBox* processList, QObject* parent)
    : QObject(parent), lists_{mainList, processList} {
    // The lists are filled in one piece, so no half-filled list reports a choice.
    for (QComboBox* list : lists_)
        connect(list, &QComboBox::currentIndexChanged, this, &CoverLists::chosen);
}

void CoverLists::Clear() {
    chosen_.reset();
    for (QComboBox* list : lists_) {
        const QSignalBlocker quiet(list);
        list->setEnabled(false);
        list->clear();
    }
}

void CoverLists::Fill(const std::vector<std::string>& items) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items)
        texts.append(QString::fromStdString(ShownResultText(item)));
    for (QComboBox* list : lists_) {
        const QSignalBlocker quiet(list);
        list->addItems(texts);
        list->setEnabled(true);
        list->setCurrentIndex(texts.isEmpty() ? -1 : 0);
    }
    if (!texts.isEmpty())
        chosen_ = 0;
}

void CoverLists::Select(int index) {
    for (QComboBox* list : lists_) {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(index);
    }
    chosen_ = static_cast<std::size_t>(index);
}

}  // namespace bulex::ui
