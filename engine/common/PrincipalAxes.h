// Principal axes of a single open section.
#pragma once

#include "Korvane.h"

namespace korvane {

// Writes AlfaGRADUS, IImax, IImin, iiimax and iiimin from IIxg, IIyg, IIxy
// and AAg of the record: α = ½·arctan(2·IIxy/(IIyg − IIxg)), 0 when
// IIyg = IIxg; IImax = IIxg·cos²α + IIyg·sin²α − IIxy·sin 2α, IImin =
// IIyg·cos²α + IIxg·sin²α + IIxy·sin 2α. The families take IIxg, IIyg from
// the rounded-corner model and IIxy from the line model: the two models are
// combined on purpose.
void writePrincipalAxes(TGrossSectionPropertiesSingle &gross);

} // namespace korvane
