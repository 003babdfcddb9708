/*
 * Fills the radii of gyration and the elastic moduli of a gross record from its area, second
 * moments and fibre distances, which must already be written.
 */
#include "GrossModuli.h"

#include <cmath>

#include "Precision.h"

namespace korvane {

// i = sqrt(I/A); W = I/z to each extreme fibre.
void writeGrossRadiiAndModuli(TGrossSectionPropertiesSingle &gross)
{
    // Each quotient and root is formed in extended precision, and stored converts it back to the
    // record's double.
    gross.iiixg = stored(std::sqrt(static_cast<Real>(gross.IIxg) / gross.AAg));
    gross.iiiyg = stored(std::sqrt(static_cast<Real>(gross.IIyg) / gross.AAg));
    gross.WWxgdown = stored(static_cast<Real>(gross.IIxg) / gross.YYdown);
    gross.WWxgup = stored(static_cast<Real>(gross.IIxg) / gross.YYup);
    gross.WWygleft = stored(static_cast<Real>(gross.IIyg) / gross.XXgleft);
    gross.WWygright = stored(static_cast<Real>(gross.IIyg) / gross.XXgright);
}

} // namespace korvane
