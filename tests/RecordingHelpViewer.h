// Test seam: the manual's viewer as a recording. The program file is placed
// in aDir with an (empty) manual helpEN.pdf beside it, an executable stand-in
// viewer beside them is the chosen viewer, and every start of it appends its
// arguments to the returned list. The caller
// restores UseSumatraPDF and ExeSumatraPDF when it needs them back.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include "model/ProgramFile.h"
#include "model/ProgramState.h"
#include "widgets/HelpModule.h"

inline std::shared_ptr<QList<QStringList>> InstallRecordingHelpViewer(const QTemporaryDir &aDir)
{
    SetExeFileForTest(aDir.filePath(QStringLiteral("Velmora")));
    auto calls = std::make_shared<QList<QStringList>>();
    HelpLauncher recording;
    recording.startProgram = [calls](const QString &, const QStringList &aArguments, QString *) {
        calls->append(aArguments);
        return true;
    };
    HelpDM().setLauncher(recording);
    HelpDM().InitHelp(QStringLiteral("helpEN.pdf"));
    QFile manual(aDir.filePath(QStringLiteral("helpEN.pdf")));
    EXPECT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.close();
    QFile viewer(aDir.filePath(QStringLiteral("SumatraPDF")));
    EXPECT_TRUE(viewer.open(QIODevice::WriteOnly));
    viewer.close();
    viewer.setPermissions(viewer.permissions() | QFileDevice::ExeOwner);
    UseSumatraPDF = true;
    ExeSumatraPDF = viewer.fileName();
    return calls;
}
