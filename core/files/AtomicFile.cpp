/*
 * Writes a whole file through a temporary sibling: mkstemp makes it from the target name plus
 * ".XXXXXX", it takes the old file's permission bits, is filled, flushed with fsync, closed and
 * renamed over the target. Each failure after mkstemp removes the temporary.
 */
#include "files/AtomicFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(fileName);
    QByteArray tmpl = target + ".XXXXXX";
    // mkstemp replaces the X's in tmpl in place, so tmpl then holds the temporary's real name for
    // unlink and rename.
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        return false;
    const auto fail = [&] {
        ::close(fd);
        ::unlink(tmpl.constData());
        return false;
    };
    // Keep the permissions of the file being replaced; new files get 0644.
    struct stat st;
    const mode_t mode = ::stat(target.constData(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    if (::fchmod(fd, mode) != 0)
        return fail();
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    // A write interrupted by a signal is retried; a short write advances p and writes the rest.
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail();
        p += n;
        left -= n;
    }
    if (::fsync(fd) != 0)
        return fail();
    if (::close(fd) != 0) {
        ::unlink(tmpl.constData());
        return false;
    }
    if (::rename(tmpl.constData(), target.constData()) != 0) {
        ::unlink(tmpl.constData());
        return false;
    }
    return true;
}
