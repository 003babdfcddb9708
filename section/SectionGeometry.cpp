/*
 * Fills the drawing geometry of a profile. The entry point resets the program-wide centres and
 * initialises the record. For a lipped or back-to-back lipped channel with a usable flat part, it
 * asks the engine for the effective section under uniform compression and transforms that into
 * drawing records. Every other case, and any engine run that does not succeed, falls back to the
 * all-effective geometry with the centres unknown. runEngine shields each run from the
 * program-wide refusal flag.
 */
#include "SectionGeometry.h"

#include <stdexcept>

#include "AllEffectiveGeometry.h"
#include "EngineProcedures.h"
#include "FlatLengthRefusal.h"
#include "model/ProgramState.h"
#include "widgets/EngineMessages.h"

namespace {

// The fixed inputs of the drawing computation: every input check passes and
// the widths come out at the yield strength.
constexpr double DrawingModulusE = 21000.0; // kN/cm²
constexpr double DrawingNu = 0.3;
constexpr double DrawingFy = 1.0;
constexpr double DrawingGammaM0 = 1.0;
constexpr double DrawingSigmaComEd = 1.0;
constexpr std::uint8_t WithDistortion = 1;
constexpr std::int32_t StressFromFy = 0;

// Runs one engine chain; false when the engine refused the input or failed
// (its outputs are then not used).
// A refusal of the running task from before these calls is kept.
template <typename Chain>
bool runEngine(Chain &&aChain)
{
    // The refusal flag is shared program-wide. It is saved and cleared so that only a refusal
    // inside aChain decides ok. Afterwards it is set again if it was set before, so a refusal
    // recorded earlier is not lost.
    const bool refusedBefore = EngineRefused();
    ClearEngineRefused();
    bool ok = true;
    try {
        aChain();
        ok = !EngineRefused();
    } catch (const std::runtime_error &) { // korvane::ArithmeticError
        ok = false;
    }
    if (refusedBefore)
        MarkEngineRefused();
    return ok;
}

bool lippedChannelByEngine(const TProfile &aProfile, TGeometry4Draw &aGeometry)
{
    const TEngineProcedures &engine = EngineProcedures();
    // With either procedure missing, the engine is not used, and the caller falls back to the
    // all-effective geometry.
    if (!engine.LippedChannelFullEffSectionUniformCompEC || !engine.LippedChannelTransformC)
        return false;
    TGrossSectionProperties gross;
    TEffSectionProperties eff;
    gross.ProfileType = eff.ProfileType = aProfile.ProfileType;
    TEffGeometryLippedChannel effGeom{};
    std::int32_t fullyEffective = 0;
    const TGeometryFullSectionLippedChannel geometry = aProfile.LippedChannelFlate;
    TGeometryEffSectionLippedChannelUni uni{};
    TGeometrySectionLippedChannelAdd add{};
    const bool ok = runEngine([&] {
        engine.LippedChannelFullEffSectionUniformCompEC(&geometry, WithDistortion, StressFromFy, DrawingModulusE,
                                                        DrawingNu, DrawingFy, DrawingGammaM0, DrawingSigmaComEd,
                                                        aProfile.Tcoat, &gross.Single, &effGeom, &fullyEffective,
                                                        &eff.Single);
        // The transform runs only on a section the engine accepted. A refusal in the first call
        // skips it, and runEngine then reports false.
        if (!EngineRefused())
            engine.LippedChannelTransformC(&effGeom, &uni, &add);
    });
    if (!ok)
        return false;
    // The outputs reach aGeometry only after success, so a failed run leaves Eff and Add as they
    // were for the fallback to fill.
    aGeometry.Eff.LippedChannelFlate = uni;
    aGeometry.Add.LippedChannelFlate = add;
    // gross and eff carry the profile type and the engine's section properties into the centre
    // computation.
    FillGeometryCentres(aGeometry, gross, eff);
    return true;
}

bool doubleLippedChannelByEngine(const TProfile &aProfile, TGeometry4Draw &aGeometry)
{
    const TEngineProcedures &engine = EngineProcedures();
    // Follows the same sequence as the single channel, using the Double members of the property
    // records.
    if (!engine.DoubleLippedChannelFullEffSectionUniformCompEC || !engine.DoubleLippedChannelTransform)
        return false;
    TGrossSectionProperties gross;
    TEffSectionProperties eff;
    gross.ProfileType = eff.ProfileType = aProfile.ProfileType;
    TEffGeometryDoubleLippedChannel effGeom{};
    std::int32_t fullyEffective = 0;
    const TGeometryDoubleLippedChannel geometry = aProfile.DoubleLippedChannelFlate;
    TGeometryEffDoubleLippedChannelUni uni{};
    TGeometryEffDoubleLippedChannelAdd add{};
    const bool ok = runEngine([&] {
        engine.DoubleLippedChannelFullEffSectionUniformCompEC(&geometry, WithDistortion, StressFromFy,
                                                              DrawingModulusE, DrawingNu, DrawingFy, DrawingGammaM0,
                                                              DrawingSigmaComEd, aProfile.Tcoat, &gross.Double,
                                                              &effGeom, &fullyEffective, &eff.Double);
        if (!EngineRefused())
            engine.DoubleLippedChannelTransform(&effGeom, &uni, &add);
    });
    if (!ok)
        return false;
    aGeometry.Eff.DoubleLippedChannelFlate = uni;
    aGeometry.Add.DoubleLippedChannelFlate = add;
    FillGeometryCentres(aGeometry, gross, eff);
    return true;
}

} // namespace

void CalcEffSectionGeometry(const TProfile &aProfile, TGeometry4Draw &aGeometry)
{
    const TProfile profile = aProfile;
    // These globals are zeroed on every call, before any early return; Yci is left unchanged.
    Xcgg = Ycgg = Xxci = Xceff = Yceff = Alfa = 0.0;
    InitGeometry4Draw(profile, aGeometry);
    // UnknownProfile stops after initialisation: no effective geometry is filled and the centres
    // are not marked unknown.
    if (profile.ProfileType == TProfileType::UnknownProfile)
        return;
    bool byEngine = false;
    // A plate of no flat part: the engine would refuse the section; its
    // drawing shows the message instead (DrawSection).
    const bool hasSection = FlatLengthRefusalText(profile).isEmpty();
    // Only these two types can use the engine. A Channel, or a lipped channel with a refusal text,
    // reaches the fallback with byEngine still false.
    if (hasSection && profile.ProfileType == TProfileType::LippedChannelFlate)
        byEngine = lippedChannelByEngine(profile, aGeometry);
    else if (hasSection && profile.ProfileType == TProfileType::DoubleLippedChannelFlate)
        byEngine = doubleLippedChannelByEngine(profile, aGeometry);
    if (!byEngine) {
        // The all-effective geometry is filled first, and the centres are marked unknown after it.
        FillAllEffectiveGeometry(profile, aGeometry);
        SetGeometryCentresUnknown(aGeometry);
    }
}
