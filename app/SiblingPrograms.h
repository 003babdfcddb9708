// The programs of the family that the main window starts or writes the
// language override for, looked for in the program folder by these names.
#pragma once

#include <array>

#include <QString>
#include <QStringList>

// Index order is used by the actions: 2 truss, 4 section-library editor,
// 5 steel-library editor.
inline const std::array<QString, 6> SiblingPrograms{
    QStringLiteral("KestraBeam"), QStringLiteral("KestraPurlin"), QStringLiteral("KestraTruss"),
    QStringLiteral("KestraFrame"), QStringLiteral("Dunmarra"),    QStringLiteral("Quenlith")};

inline constexpr int SiblingTruss = 2;
inline constexpr int SiblingSectionEditor = 4;
inline constexpr int SiblingSteelEditor = 5;

// Program file of a sibling in the given program folder (with its trailing '/').
QString SiblingProgramFile(const QString &exeDir, int index);

// Arguments a sibling is started with: the main window's handle in decimal,
// then "/p" when the program runs portable.
QStringList SiblingArguments(quint64 windowHandle, bool portable);

// Starts aExe with its arguments (no shell). With aWait the caller's window
// is minimised until the program ends and then restored. True when the
// process started; nothing is shown either way.
bool RunProgram(const QString &aExe, const QStringList &arguments, bool aWait, class QWidget *window);
