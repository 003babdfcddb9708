// The input lists of the net-section and effective-net-section exports of
// every family, as the interface spells them: the net section takes the
// hole diameters Dia0w, Dia0f in place of the arrangement's, the
// effective-net area takes an effective geometry of the same section. Used
// in the parameter lists of the exports, inside extern "C".
#pragma once

#include "Korvane.h"

#define KORVANE_NET_SECTION_PARAMETERS_OF(GeometryType, NetType)                                                \
    const GeometryType *Geometry, const TSectionHoleArrangement *Holes, NetType *Net, double Dia0w,            \
        double Dia0f, double Tcoat

#define KORVANE_EFF_NET_SECTION_PARAMETERS_OF(GeometryType, EffGeomType)                                        \
    const GeometryType *Geometry, const EffGeomType *EffGeom, const TSectionHoleArrangement *Holes,            \
        double Tcoat, double *AeffNet
