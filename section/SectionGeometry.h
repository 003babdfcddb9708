// The drawing geometry of a profile.
#pragma once

#include "Geometry4Draw.h"

// Computes Add, Eff and the centres of aGeometry for aProfile; Holes and the
// net centre stay. The lipped and the back-to-back lipped channel go through
// the engine (uniform compression by EN 1993-1-3 at fy = γM0 = σcom,Ed = 1,
// E = 21000 kN/cm², then the transform into the drawing records); every other
// type, and these two when the engine lacks a procedure, refuses or fails,
// get the all-effective geometry with the centres unknown; so does a profile
// with a plate of no flat part (FlatLengthRefusalText), without an engine call. UnknownProfile
// keeps its centres. The program-wide centres Xcgg, Ycgg, Xxci, Xceff, Yceff
// and Alfa are set to 0; Yci stays.
void CalcEffSectionGeometry(const TProfile &aProfile, TGeometry4Draw &aGeometry);
