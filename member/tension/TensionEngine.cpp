/*
 * Gives the tension calculation a section source that calls two procedures of the engine table.
 * The returned lambda holds the table by reference, so the table must outlive the source. The
 * lambda first runs the SP procedure for the pair, which fills the gross, effective and
 * fully-effective fields of the section. It then runs the EC procedure on one component channel
 * and keeps only that channel's centroid XXcgg, stored as XXcggSingle. A refusal after either
 * call, or an arithmetic error, makes the source return false.
 */
#include "tension/TensionEngine.h"

#include "common/ComponentChannel.h"
#include "tension/TensionTexts.h"
#include "widgets/EngineMessages.h"
#include "widgets/MessageBoxes.h"

namespace {
// Passed as the same mode argument to both procedure calls.
constexpr std::uint8_t DistortionalBuckling = 1;
constexpr double Poisson = 0.3;
} // namespace

TTensionSectionSource EngineTensionSection(const TEngineProcedures &aEngine)
{
    return [&aEngine](const TTensionInput &in, const TTensionOptions &o, TTensionSection &aSection) {
        // Both procedures are needed. If either is missing, the source stops before calling
        // anything.
        if (!aEngine.DoubleLippedChannelFullEffSectionUniformCompSP || !aEngine.LippedChannelFullEffSectionUniformCompEC) {
            ShowMessage(TensionTexts::notAvailable());
            return false;
        }
        // Clears the refusal flag, so that EngineRefused after each call reflects only the calls
        // of this run.
        ClearEngineRefused();
        try {
            // Gross section of the pair at a nominal stress: the SP procedure with
            // Fy = 1, γm of the section and σ = 1 kN/cm².
            aEngine.DoubleLippedChannelFullEffSectionUniformCompSP(
                &in.Geometry, DistortionalBuckling, 0, o.ModulusE, Poisson, 1.0, o.GammaMspSection, 1.0, in.Tcoat,
                &aSection.Gross, &aSection.EffGeom, &aSection.FullyEffective, &aSection.Eff);
            if (EngineRefused())
                return false;
            // One channel alone, for its centroid from the web mid-line.
            const TGeometryFullSectionLippedChannel single = ComponentChannel(in.Geometry);
            TGrossSectionPropertiesSingle gross{};
            TEffGeometryLippedChannel effGeom{};
            TEffSectionPropertiesSingle eff{};
            int32_t fully = 0;
            // The gross, effective and flag outputs of this call are local and discarded, except
            // gross.XXcgg. Here the channel gets the input fy, with both factors 1.0.
            aEngine.LippedChannelFullEffSectionUniformCompEC(&single, DistortionalBuckling, 0, o.ModulusE, Poisson,
                                                             in.fy, 1.0, 1.0, in.Tcoat, &gross, &effGeom, &fully, &eff);
            if (EngineRefused())
                return false;
            aSection.XXcggSingle = gross.XXcgg;
        } catch (const korvane::ArithmeticError &error) {
            ShowMessage(QString::fromUtf8(error.what()));
            return false;
        }
        return true;
    };
}
