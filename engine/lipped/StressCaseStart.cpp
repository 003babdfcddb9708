/*
 * Implements the opening steps of the lipped channel's procedures: the gross-section step,
 * followed by one set of input checks. Two templates hold the logic, one for stress-driven cases
 * and one for force cases. The four public overloads differ only in the effective-geometry record
 * type, so the compression and bending records go through identical code. Each returns false as
 * soon as a step refuses, and the caller must then stop.
 */
#include "StressCaseStart.h"

#include "GrossSection.h"
#include "LippedChannelMessages.h"
#include "common/ArithmeticGuard.h"
#include "common/InputChecks.h"

namespace korvane::lipped {
namespace {

// Both rule sets share the zero-yield-strength text and differ only in the text for a stress above
// yield.
const StressCheckTexts kEurocodeTexts{kYieldStrengthZero, kStressExceedsYieldEurocode};
const StressCheckTexts kSPTexts{kYieldStrengthZero, kStressExceedsYieldSP};

template <class EffGeomRecord>
bool startStress(DesignRules rules, const TGeometryFullSectionLippedChannel &geometry, double Fy, double GammaM0,
                 double SigmaComEd, double Tcoat, const char *shearCentreWarning, TGrossSectionPropertiesSingle &gross,
                 EffGeomRecord &effGeom, LippedChannelGross &work, CheckedStresses &checked)
{
    // A refused gross step returns before any input check runs.
    if (!grossSectionStep(geometry, Tcoat, shearCentreWarning, gross, effGeom, work))
        return false;
    // The Eurocode checks serve the EC and detailed procedures; every other rules value takes the
    // SP checks.
    const bool accepted = rules == DesignRules::Eurocode
        ? checkStressInputsEurocode(Fy, GammaM0, SigmaComEd, kEurocodeTexts, checked)
        : checkStressInputsSP(Fy, GammaM0, SigmaComEd, kSPTexts, checked);
    // A zero γM0 has divided the yield strength: that fault ends the chain here.
    checkArithmeticFaults();
    return accepted;
}

template <class EffGeomRecord>
bool startForce(const TGeometryFullSectionLippedChannel &geometry, double Fy, double GammaM0, double Tcoat,
                TGrossSectionPropertiesSingle &gross, EffGeomRecord &effGeom, LippedChannelGross &work,
                CheckedStresses &checked)
{
    // Force cases always use the default shear-centre text instead of taking one from the caller.
    if (!grossSectionStep(geometry, Tcoat, kShearCentreWarning, gross, effGeom, work))
        return false;
    // No design stress is passed here, so only Fy and γM0 are checked, using the force-case text.
    return checkYieldStrength(Fy, GammaM0, kYieldStrengthZeroForceCase, checked);
}

} // namespace

// Overload for the compression record; it forwards unchanged to the shared template.
bool startStressDrivenCase(DesignRules rules, const TGeometryFullSectionLippedChannel &geometry, double Fy,
                           double GammaM0, double SigmaComEd, double Tcoat, const char *shearCentreWarning,
                           TGrossSectionPropertiesSingle &gross, TEffGeometryLippedChannel &effGeom,
                           LippedChannelGross &work, CheckedStresses &checked)
{
    return startStress(rules, geometry, Fy, GammaM0, SigmaComEd, Tcoat, shearCentreWarning, gross, effGeom, work,
                       checked);
}

// The same for the bending record.
bool startStressDrivenCase(DesignRules rules, const TGeometryFullSectionLippedChannel &geometry, double Fy,
                           double GammaM0, double SigmaComEd, double Tcoat, const char *shearCentreWarning,
                           TGrossSectionPropertiesSingle &gross, TEffGeometryLippedChannelBend &effGeom,
                           LippedChannelGross &work, CheckedStresses &checked)
{
    return startStress(rules, geometry, Fy, GammaM0, SigmaComEd, Tcoat, shearCentreWarning, gross, effGeom, work,
                       checked);
}

// The force-case overloads likewise differ only in the record type.
bool startForceCase(const TGeometryFullSectionLippedChannel &geometry, double Fy, double GammaM0, double Tcoat,
                    TGrossSectionPropertiesSingle &gross, TEffGeometryLippedChannel &effGeom,
                    LippedChannelGross &work, CheckedStresses &checked)
{
    return startForce(geometry, Fy, GammaM0, Tcoat, gross, effGeom, work, checked);
}

bool startForceCase(const TGeometryFullSectionLippedChannel &geometry, double Fy, double GammaM0, double Tcoat,
                    TGrossSectionPropertiesSingle &gross, TEffGeometryLippedChannelBend &effGeom,
                    LippedChannelGross &work, CheckedStresses &checked)
{
    return startForce(geometry, Fy, GammaM0, Tcoat, gross, effGeom, work, checked);
}

} // namespace korvane::lipped
