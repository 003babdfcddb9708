// A section that carries no compression is its gross section: every field of
// the effective record receives the gross value of the same meaning, the
// centroid shifts are zero. Shared by the force cases of the single-section
// families.
#pragma once

#include "Korvane.h"

namespace korvane {

void writeGrossAsEffective(const TGrossSectionPropertiesSingle &gross, TEffSectionPropertiesSingle &out);

} // namespace korvane
