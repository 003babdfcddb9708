// The outline drawers of the profile types: each effective drawer strokes the
// centre line of every plate with a pen as wide as the plate is thick, the
// ineffective parts first in the light colour, then the outline plate by
// plate, the edge stiffeners at their reduced thickness; each full drawer
// builds the all-effective record and hands it to the effective drawer with
// the colour table of a full drawing, so that no rounding of a notional width
// shows as an ineffective stroke.
// (aX0, aY0) is the pixel position of the section origin, aStep px per cm.
#pragma once

#include "DrawSectionOpts.h"
#include "Geometry4Draw.h"
#include "OutlineKit.h"

#define VELMORA_OUTLINE_ARGS(Full, Add, Eff)                                                                           \
    TSectionCanvas &aCanvas, int aX0, int aY0, double aStep, const Full &aFull, const Add &aAdd, const Eff &aEff

void DrawChannelEff(VELMORA_OUTLINE_ARGS(TGeometryFullSectionChannel, TGeometrySectionChannelAdd,
                                         TGeometryEffSectionChannelUni),
                    bool aAnnexD, TDrawSectionOpts aOpts, const TSectionColours &aColours);
void DrawChannelFull(VELMORA_OUTLINE_ARGS(TGeometryFullSectionChannel, TGeometrySectionChannelAdd,
                                          TGeometryEffSectionChannelUni),
                     bool aAnnexD, TDrawSectionOpts aOpts, const TSectionColours &aColours);
void DrawDoubleChannelEff(VELMORA_OUTLINE_ARGS(TGeometryDoubleChannel, TGeometryEffDoubleChannelAdd,
                                               TGeometryEffDoubleChanneluni),
                          bool aAnnexD, TDrawSectionOpts aOpts, const TSectionColours &aColours);
void DrawDoubleChannelFull(VELMORA_OUTLINE_ARGS(TGeometryDoubleChannel, TGeometryEffDoubleChannelAdd,
                                                TGeometryEffDoubleChanneluni),
                           bool aAnnexD, TDrawSectionOpts aOpts, const TSectionColours &aColours);

#define VELMORA_OUTLINE_PAIR(Name, FullT, AddT, EffT)                                                                  \
    void Draw##Name##Eff(VELMORA_OUTLINE_ARGS(FullT, AddT, EffT), TDrawSectionOpts aOpts,                              \
                         const TSectionColours &aColours);                                                             \
    void Draw##Name##Full(VELMORA_OUTLINE_ARGS(FullT, AddT, EffT), TDrawSectionOpts aOpts,                             \
                          const TSectionColours &aColours);

VELMORA_OUTLINE_PAIR(LippedChannel, TGeometryFullSectionLippedChannel, TGeometrySectionLippedChannelAdd,
                     TGeometryEffSectionLippedChannelUni)
VELMORA_OUTLINE_PAIR(Sigma, TGeometryFullSectionSigma, TGeometryEffSectionSigmaAdd, TGeometryEffSectionSigmaUni)
VELMORA_OUTLINE_PAIR(Zed, TGeometryFullSectionZed, TGeometryEffSectionZedAdd, TGeometryEffSectionZedUni)
VELMORA_OUTLINE_PAIR(DoubleLippedChannel, TGeometryDoubleLippedChannel, TGeometryEffDoubleLippedChannelAdd,
                     TGeometryEffDoubleLippedChannelUni)
VELMORA_OUTLINE_PAIR(DoubleSigma, TGeometryDoubleSigmaLip, TGeometryEffDoubleSigmaLipAdd,
                     TGeometryEffDoubleSigmaLipUni)
VELMORA_OUTLINE_PAIR(LippedChannelPLUS, TGeometryFullSectionLippedChannelPLUS, TGeometrySectionLippedChannelPLUSAdd,
                     TGeometryEffSectionLippedChannelPLUSuni)
VELMORA_OUTLINE_PAIR(DoubleLippedChannelPLUS, TGeometryDoubleLippedChannelPLUS,
                     TGeometrySectionDoubleLippedChannelPLUSAdd, TGeometryEffSectionDoubleLippedChannelPLUSuni)

#undef VELMORA_OUTLINE_PAIR
