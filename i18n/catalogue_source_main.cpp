// bulex_catalogue_source: compiles a Qt Linguist file into a C++ catalogue at build time, so
// that a program without Qt translates its texts with no file to find at run time.
//   bulex_catalogue_source <file.ts> <out.cpp> <function>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

#include "ts_catalogue.h"

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("usage: bulex_catalogue_source <file.ts> <out.cpp> <function>\n", stderr);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(in.errorString()));
        return 1;
    }
    QString error;
    const QByteArray source =
        bulex::CatalogueSource(in.readAll(), QString::fromLocal8Bit(argv[3]), error);
    if (source.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(error));
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size() || !out.commit()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
