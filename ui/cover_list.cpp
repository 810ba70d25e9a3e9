#include "cover_list.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>

#include "document.h"
#include "engine_texts.h"

namespace bulex::ui {

CoverList::CoverList(QComboBox* list, Document& document, QObject* parent)
    : QObject(parent), list_(list), document_(document) {
    // The list is filled in one piece, so no half-filled list reports a choice.
    connect(list_, &QComboBox::currentIndexChanged, &document_, &Document::ChooseCover);
    connect(&document_, &Document::runChanged, this, &CoverList::Refill);
    connect(&document_, &Document::chosenCoverChanged, this, &CoverList::SelectChosen);
    Refill();
}

void CoverList::Refill() {
    const QSignalBlocker quiet(list_);
    list_->clear();
    list_->setEnabled(document_.RunValid());
    if (!document_.RunValid())
        return;
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(document_.Data().coverItems.size()));
    for (const std::string& item : document_.Data().coverItems)
        texts.append(QString::fromStdString(ShownResultText(item)));
    list_->addItems(texts);
    SelectChosen();
}

void CoverList::SelectChosen() {
    const QSignalBlocker quiet(list_);
    const std::optional<std::size_t> chosen = document_.ChosenCover();
    list_->setCurrentIndex(chosen ? static_cast<int>(*chosen) : -1);
}

}  // namespace bulex::ui
