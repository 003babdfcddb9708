/*
 * Runs the gross step, then checks Fy, γM0 and σcom,Ed under the rules, and only then builds the
 * plate design from the checked values; any false return leaves start.design unset.
 */
#include "StressCaseStart.h"

#include "GrossSection.h"
#include "PlusPlates.h"

namespace korvane::plus {

bool startStressCase(DesignRules rules, const StressCaseArguments &a, const char *shearCentreWarning,
                     TGrossSectionPropertiesSingle &gross, TEffGeometryLippedChannelPLUS &effGeom,
                     StressCaseStart &start)
{
    if (!grossSectionStep(a.geometry, a.Tcoat, shearCentreWarning, gross, effGeom, start.work))
        return false;
    CheckedStresses checked;
    if (!checkStressInputs(rules, a.Fy, a.GammaM0, a.SigmaComEd, checked))
        return false;
    start.design = plusPlateDesign(rules, a.StressMode, a.E, a.Nu, checked);
    return true;
}

} // namespace korvane::plus
