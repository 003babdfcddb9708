// The linear moment diagram as entered: M at one end of the member and ψ·M
// at the other (EN 1993-1-1 Table A.2, the ψ diagram), drawn for the value
// of ψ, so that ψ = 1 shows a uniform moment and ψ = -1 an antisymmetric one.
#pragma once

#include <QImage>

// 120 × 70 on white, like the diagram pictures of the Moment Diagram dialog;
// ψ outside [-1, 1] is drawn at the nearer end of that range.
QImage LinearMomentDiagramPicture(double aPsi);

// Where the picture draws the member (its axis) and the end moment M, pixels.
inline constexpr int MomentDiagramAxisY = 35;
inline constexpr int MomentDiagramEndMoment = 25;
inline constexpr int MomentDiagramLeftX = 10;
inline constexpr int MomentDiagramRightX = 110;
