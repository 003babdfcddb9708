// Names of the beam-column's pictures in the program's picture set.
#pragma once

#include <QString>

// Moment diagram of kind 1..4 (linear, general case, two transverse loads).
inline QString MomentDiagramPictureName(int aKind) { return QStringLiteral("MOMENTDIAGRAM%1").arg(aKind); }
// Transverse load level of its code (10..13, 21..23, 30..32).
inline QString LoadLevelPictureName(int aCode) { return QStringLiteral("LOADLEVEL%1").arg(aCode); }
// The two directions of the single-section moment pictures (1, 2).
inline QString MbEdPictureName(int aMode) { return QStringLiteral("MBED%1").arg(aMode); }
inline QString MsEdPictureName(int aMode) { return QStringLiteral("MSED%1").arg(aMode); }
