#pragma once

#include <QByteArray>
#include <QString>

namespace bulex {

// The C++ source of a compiled-in catalogue, from a Qt Linguist file: a function named
// `function` returning a TextCatalogue of every finished translation, sorted as
// TextCatalogue::Find searches. Unfinished, vanished and obsolete messages stay out, so their
// texts show in Russian. Sets `error` and returns an empty text where the file cannot be read.
QByteArray CatalogueSource(const QByteArray& tsFile, const QString& function, QString& error);

}  // namespace bulex
