// The radii of gyration and the elastic moduli of a single section's gross
// record, from its area, second moments and extreme-fibre distances.
#pragma once

#include "Korvane.h"

namespace korvane {

// iiixg, iiiyg, WWxgdown, WWxgup, WWygleft, WWygright, in this order; the
// fields they are computed from must be written first.
void writeGrossRadiiAndModuli(TGrossSectionPropertiesSingle &gross);

} // namespace korvane
