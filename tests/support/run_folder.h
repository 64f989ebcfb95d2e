#pragma once
// One temporary folder for everything a process writes to the temporary
// location, removed at the very end: a folder removed earlier can be made
// again by a late write (the device storage's preference file outlives its
// sandbox, and its last write comes as the process exits), and a run must
// leave nothing behind. The test runners and the gallery programs use it.
//
// A process holds a lock on its folder's lock file until it ends, however
// it ends: the system drops the lock of a process that crashed or was
// killed (a test past its timeout), whose folder is left behind, and the
// next process of the kind removes it.

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace testing {

// The lock is taken on the file under another name before it gets its own,
// so that no one sees the file unlocked while its process lives.
inline void lockRunFolder(const QString &folder)
{
    const QString taking = folder + QStringLiteral("/.lock-taking");
    const int fd
        = ::open(QFile::encodeName(taking).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    // Held, never closed: the lock lasts as long as the process.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        QFile::rename(taking, folder + QStringLiteral("/.lock"));
}

// A folder without a lock file is from before processes took one, or is
// being made this very moment: only one an hour old goes.
inline void removeAbandonedRunFolders(const QString &prefix)
{
    const QDir temp(QDir::tempPath());
    const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
    const auto folders = temp.entryInfoList(
        { prefix + u'*' }, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &folder : folders) {
        const QByteArray lock
            = QFile::encodeName(folder.absoluteFilePath() + QStringLiteral("/.lock"));
        const int fd = ::open(lock.constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0) {
            if (folder.lastModified() < anHourAgo)
                QDir(folder.absoluteFilePath()).removeRecursively();
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            QDir(folder.absoluteFilePath()).removeRecursively();
        ::close(fd);
    }
}

// Called first thing in main(), before anything is written: the folder is
// removed after every object made later has gone, so nothing writes into it
// again. Returns the folder, empty when none could be made.
inline QString useRunFolder(const QString &prefix)
{
    static QString path;
    removeAbandonedRunFolders(prefix);
    QTemporaryDir folder(QDir::tempPath() + u'/' + prefix + QStringLiteral("XXXXXX"));
    if (!folder.isValid())
        return {};
    folder.setAutoRemove(false);
    lockRunFolder(folder.path());
    path = folder.path();
    qputenv("TMPDIR", QFile::encodeName(path));
    std::atexit([] { QDir(path).removeRecursively(); });
    return path;
}

} // namespace testing
