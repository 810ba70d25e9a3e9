#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace bulex::test {

// A copy of the main program or the stop program in a new temporary directory, with an
// environment that keeps it to itself: its status file lies beside it (its directory is
// writable), and its temporary and runtime folders are the folder "tmp" there, which holds
// the main program's socket (Qt makes a plain socket name in the temporary folder) and the
// status file's fallback. Copies started by tests running at once, from one build or two,
// and a real Булекс never meet one another.
class ProgramCopy {
public:
    // `program` copied as `name`; Valid() says whether it worked.
    ProgramCopy(const QString& program, const QString& name);

    bool Valid() const { return valid_; }
    // The copy, to start with Environment().
    QString Path() const { return path_; }
    // Its directory, which holds its sync.dat.
    QString Directory() const { return directory_.path(); }
    // The system's environment with the copy's own folders and windows drawn offscreen.
    QProcessEnvironment Environment() const { return environment_; }
    // Where a main program started with Environment() listens.
    QString SocketPath() const;

private:
    QTemporaryDir directory_;
    QString path_;
    QProcessEnvironment environment_;
    bool valid_ = false;
};

}  // namespace bulex::test
