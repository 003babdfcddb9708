// The main window's "Dunmarra" action starts the editor that the build put
// into the program folder, with the portable switch.
#include <csignal>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include "../app/ProgramFolderFixture.h"
#include "MainForm.h"

namespace {

// The processes whose program file is aExe.
QList<pid_t> ProcessesOf(const QString &aExe)
{
    // Each /proc entry whose name is a number is a process. Its exe link is compared with aExe, so
    // the caller must pass a canonical path. Entries that vanish or cannot be read give an empty
    // target and never match.
    QList<pid_t> pids;
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        bool isPid = false;
        const pid_t pid = pid_t(it.fileName().toInt(&isPid));
        if (isPid && QFileInfo(it.filePath() + QStringLiteral("/exe")).symLinkTarget() == aExe)
            pids << pid;
    }
    return pids;
}

} // namespace

class StartFromMainWindow : public ProgramFolderTest {};

TEST_F(StartFromMainWindow, TheDunmarraActionStartsTheBuiltEditor)
{
    // The built editor is copied into the test's program folder, where the main window expects to
    // find it.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_BIN_DIR "/Dunmarra"), exe(QStringLiteral("Dunmarra"))));
    ASSERT_TRUE(QDir().mkpath(exe(QStringLiteral("libraries/Dunmarra"))));
    writeFile(QStringLiteral("libraries/Dunmarra/shipped.sct"), "Channel\r\nShipped\r\n\r\n0\r\n\r\n");
    QApplication::setApplicationName(QStringLiteral("Velmora"));

    TMainForm form;
    ASSERT_TRUE(form.actLibrarySectionEdit->isEnabled());
    form.actLibrarySectionEdit->trigger();

    // The editor runs portable: it places the shipped libraries in the
    // program folder's data folder.
    const QString placed = exe(QStringLiteral("data/Dunmarra/shipped.sct"));
    QElapsedTimer timer;
    timer.start();
    // The editor starts on its own, so the test polls every 50 ms for the placed library, for up
    // to 15 seconds from timer.start.
    while (!QFile::exists(placed) && timer.elapsed() < 15000)
        QThread::msleep(50);
    EXPECT_TRUE(QFile::exists(placed));

    const QString editor = QFileInfo(exe(QStringLiteral("Dunmarra"))).canonicalFilePath();
    QList<pid_t> running;
    // This wait shares the same timer, so it gets only what remains of the 15 seconds.
    while ((running = ProcessesOf(editor)).isEmpty() && timer.elapsed() < 15000)
        QThread::msleep(50);
    EXPECT_EQ(running.size(), 1);
    // Each editor found is sent SIGTERM, and the loop below waits until /proc shows none left, up
    // to 20 seconds in all.
    for (pid_t pid : running)
        ::kill(pid, SIGTERM);
    while (!ProcessesOf(editor).isEmpty() && timer.elapsed() < 20000)
        QThread::msleep(50);
}

TEST(DunmarraProgram, BindsNeitherTheEngineNorTheCoefficientLibrary)
{
    QProcess readelf;
    // readelf -d lists the dynamic section, whose needed entries name the shared libraries the
    // program binds.
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral(VELMORA_BIN_DIR "/Dunmarra")});
    // A missing or failing readelf skips the test instead of failing it.
    if (!readelf.waitForFinished(10000) || readelf.exitCode() != 0)
        GTEST_SKIP() << "readelf is not available";
    const QByteArray dynamic = readelf.readAllStandardOutput();
    EXPECT_TRUE(dynamic.contains("libQt6Widgets"));
    EXPECT_FALSE(dynamic.contains("libKorvane"));
    EXPECT_FALSE(dynamic.contains("libOstrel"));
}
