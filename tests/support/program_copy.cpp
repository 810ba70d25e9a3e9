#include "program_copy.h"

#include <QDir>
#include <QFile>

#include "common/main_program_key.h"

namespace bulex::test {

ProgramCopy::ProgramCopy(const QString& program, const QString& name) {
    if (!directory_.isValid())
        return;
    const QDir directory(directory_.path());
    path_ = directory.filePath(name);
    const QString own = directory.filePath("tmp");
    valid_ = QFile::copy(program, path_) && directory.mkdir("tmp");
    environment_ = QProcessEnvironment::systemEnvironment();
    environment_.insert("TMPDIR", own);
    environment_.insert("XDG_RUNTIME_DIR", own);
    environment_.insert("QT_QPA_PLATFORM", "offscreen");
}

QString ProgramCopy::SocketPath() const {
    return QDir(environment_.value("TMPDIR")).filePath(QString::fromStdString(MainProgramKey()));
}

}  // namespace bulex::test
