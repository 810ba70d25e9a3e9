#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>

namespace bulex::test {

// The value of `key` in the desktop entry at `path`; empty where the file or the key is missing.
inline QString DesktopEntryValue(const QString& path, const QString& key) {
    QFile entry(path);
    if (!entry.open(QIODevice::ReadOnly))
        return {};
    const QRegularExpression line("^" + key + "=(.*)$", QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(entry.readAll())).captured(1);
}

}  // namespace bulex::test
