// The beam-column's pictures: formula pictures of the design-check rows,
// transverse load levels, moment diagrams and the direction pictures of the
// moments and eccentricity of the input pages.
#pragma once

#include <QImage>
#include <QString>

// A formula in the sub/superscript notation, black on white.
QImage FormulaPicture(const QString &aNotation);
// The load level of its code: single 10..13, 21..23, double 30..32.
QImage LoadLevelPicture(int aCode);
// Moment diagram 1..4: linear with ψ, general case, uniform load, point load.
QImage MomentDiagramPicture(int aKind);
// A moment (or eccentricity) on a member end, compressing the upper (1) or
// the lower (2) fibre.
QImage MomentDirectionPicture(int aMode, bool aEccentricity);

// Name and notation of every formula picture.
struct TFormulaPicture {
    const char *name;
    const char *notation;
};
extern const TFormulaPicture BeamColumnFormulas[];
extern const int BeamColumnFormulaCount;
