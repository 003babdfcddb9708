// The input lists of the AISI S100 effective-section exports of every family
// that has them, as the interface spells them: the uniform-compression and
// minor-axis procedures take the holes after HoleFlag; the major-axis one
// takes a Mode (accepted and not read) first and the holes after the reals.
// Used in the parameter lists of the exports, inside extern "C".
#pragma once

#include "Korvane.h"

#define KORVANE_AISI_INPUTS_OF(GeometryType)                                                                    \
    const GeometryType *Geometry, uint8_t HoleFlag, const THoleDataAISI *Holes, double E, double Nu, double F, \
        double Tcoat

#define KORVANE_AISI_MAJOR_AXIS_INPUTS_OF(GeometryType)                                                         \
    const GeometryType *Geometry, int32_t Mode, uint8_t HoleFlag, double E, double Nu, double F, double Tcoat, \
        const THoleDataAISI *Holes
