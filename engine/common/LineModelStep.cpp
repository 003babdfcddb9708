/*
 * Runs the midline-polyline part of an open section's gross step: the line model, the principal
 * axes, and then torsion, warping and the shear centre, ending with a fault check or a warning.
 */
#include "LineModelStep.h"

#include "ArithmeticGuard.h"
#include "MessageSink.h"
#include "PrincipalAxes.h"
#include "ThinWalledLineModel.h"

namespace korvane {

// EN 1993-1-3 Annex C, C.3
bool writeLineModelProperties(std::span<const double> X, std::span<const double> Y, Real t,
                              const char *shearCentreWarning, TGrossSectionPropertiesSingle &gross, bool noFlatPart)
{
    const LineModel m = lineModel(X, Y, t);
    gross.IIxy = m.Ixy;
    writePrincipalAxes(gross);
    const bool solved = writeTorsionAndShearCentre(m, X, Y, t, gross);
    // Discarding comes before any report, because reportMessage checks pending faults first and
    // would otherwise stop there.
    if (noFlatPart)
        discardArithmeticFaults();
    if (!solved) {
        reportMessage(shearCentreWarning, MessageIcon::Warning);
        return false;
    }
    // Only a solved path checks faults here, so faults raised by the line model surface at the end
    // of the step.
    checkArithmeticFaults();
    return true;
}

} // namespace korvane
