/*
 * Computes the gross, effective and net section properties of a back-to-back lipped channel for
 * one run. BeamColumnSectionStep picks a per-code routine, which calls the engine through the
 * function pointers of the procedure table and checks the engine's refusal flag after most calls,
 * returning at the first refusal with later fields of the record left as they were. After the
 * per-code routine succeeds, the net section is computed for every code. The per-code routines and
 * the cases of BeamColumnProceduresPresent go together: a pointer a routine calls must be tested
 * there first, or a null pointer would be called.
 */
#include "beamcolumn/BeamColumnSection.h"

#include <algorithm>
#include <exception>

#include "common/ComponentChannel.h"
#include "common/DesignCodes.h"
#include "widgets/EngineMessages.h"
#include "widgets/MessageBoxes.h"

namespace {

// Passed as the distortional flag to every SP and EC3 engine call of this file; the AISI calls
// take no such argument.
constexpr std::uint8_t DistortionalOn = 1;
// Poisson's ratio handed to every engine call together with the modulus E of the options.
constexpr double Nu = 0.3;

// Two nonzero "fully effective" flags give class 3, and either flag at zero gives 4: full1 = 1 and
// full2 = 0 gives 4.
int classOf(int aFull1, int aFull2) { return (aFull1 != 0 && aFull2 != 0) ? 3 : 4; }

void sectionSP260(const TBeamColumnInput &in, const TBeamColumnOptions &o, const TDesignStrengths &s,
                  const TEngineProcedures &e, TBeamColumnSection &r)
{
    const double E = o.ModulusE, t = in.Tcoat;
    const double fy = s.Ry, gm = s.GammaMspMember;
    // stressMode and sigma are held fixed for all calls of this routine, so the double-channel and
    // single-channel results are computed on the same terms.
    constexpr int stressMode = 0;
    constexpr double sigma = 1.0;
    int full1 = 0, full2 = 0;
    e.DoubleLippedChannelFullEffSectionUniformCompSP(&in.Geometry, DistortionalOn, stressMode, E, Nu, fy, gm, sigma, t,
                                                     &r.Gross, &r.EffGeom, &full1, &r.Eff);
    // On a refusal the record keeps Gross and Eff as written so far; BeamColumnSectionStep checks
    // the flag again and returns false.
    if (EngineRefused()) return;
    r.Ae = r.Eff.AAeff;
    // Draw1 is filled from EffGeom right away; the bending call that follows writes only EffGeom2,
    // so both pictures survive.
    BeamColumnDrawing(e, r.EffGeom, false, r.Draw1);
    e.DoubleLippedChannelFullEffSectionBendXSP(&in.Geometry, DistortionalOn, stressMode, E, Nu, fy, gm, sigma, t,
                                               &r.Gross, &r.EffGeom2, &full2, &r.Eff2);
    if (EngineRefused()) return;
    r.Weff = r.Eff2.WWxupeff;
    BeamColumnDrawing(e, r.EffGeom2, false, r.Draw2);
    // The class is set only after both effective sections were computed without refusal.
    r.SectionClassEC = classOf(full1, full2);
    // The effective net area is built on the uniform-compression geometry EffGeom, with the same
    // hole arrangement that netSection uses later.
    e.DoubleLippedChannelEffNetSectionProperties(&in.Geometry, &r.EffGeom, &in.Holes, t, &r.AeffNet);
    // One channel of the pair, a local record.
    const TGeometryFullSectionLippedChannel channel = ComponentChannel(in.Geometry);
    // Scratch records: only the component's property records are kept in r, and effGeom is written
    // first by the compression call and again by the minor-axis call.
    TEffGeometryLippedChannel effGeom{};
    TEffGeometryLippedChannelBend effBend{};
    int full = 0;
    e.LippedChannelFullEffSectionUniformCompSP(&channel, DistortionalOn, stressMode, E, Nu, fy, gm, sigma, t,
                                               &r.ComponentGross, &effGeom, &full, &r.ComponentEff1);
    if (EngineRefused()) return;
    e.LippedChannelFullEffSectionBendXSP(&channel, DistortionalOn, stressMode, E, Nu, fy, gm, sigma, t,
                                         &r.ComponentGross, &effBend, &full, &r.ComponentEff2);
    if (EngineRefused()) return;
    e.LippedChannelFullEffSectionBendYcomprWebSP(&channel, DistortionalOn, stressMode, E, Nu, fy, gm, sigma, t,
                                                 &r.ComponentGross, &effGeom, &full, &r.ComponentEff3);
    if (EngineRefused()) return;
    // Both values come from the uniform-compression record of the single channel, not from its
    // bending records.
    r.iy1 = r.ComponentEff1.iiiyeff;
    // Half the back-to-back gap plus the component's effective centroid offset plus half of Tcoat;
    // with S = 10, zz0eff = 2.5 and Tcoat = 0.2 this gives 5 + 2.5 + 0.1 = 7.6.
    r.e1 = in.Geometry.S / 2 + r.ComponentEff1.zz0eff + in.Tcoat / 2;
}

void sectionSP16(const TBeamColumnInput &in, const TBeamColumnOptions &o, const TDesignStrengths &s,
                 const TEngineProcedures &e, TBeamColumnSection &r)
{
    // Loading 1: the eccentricity and no moment; loading 2: the moment for
    // the effective section and no eccentricity.
    const double ecc = in.TypeOfLoadingSP == 1 ? in.ei_ : 0.0;
    // With TypeOfLoadingSP = 2 the call receives ecc = 0 and moment = M_eff; only the value 1
    // selects the eccentricity.
    const double moment = in.TypeOfLoadingSP == 1 ? 0.0 : in.M_eff;
    int full = 0;
    // SP 16 makes this single effective-section call, so Eff2, EffGeom2 and Draw2 stay as they
    // were before the step.
    e.DoubleLippedChannelFullEffSectionEM_41(&in.Geometry, DistortionalOn, &r.Gross, o.ModulusE, Nu, in.N, ecc, moment,
                                             s.Ry, 1.0, in.Tcoat, &r.EffGeom, &full, &r.Eff);
    if (EngineRefused()) return;
    // The centroid shift is read from the same record that the effective section was written to.
    r.eNSP = r.Eff.eeNy;
    BeamColumnDrawing(e, r.EffGeom, false, r.Draw1);
}

void sectionEC3(const TBeamColumnInput &in, const TBeamColumnOptions &o, const TDesignStrengths &s,
                const TEngineProcedures &e, TBeamColumnSection &r)
{
    constexpr int stressMode = 0;
    constexpr double sigma = 1.0;
    int full1 = 0, full2 = 0;
    // EC3 uses the options' GammaM0 and the fy of the strengths, where SP 260 passes Ry and
    // GammaMspMember.
    e.DoubleLippedChannelFullEffSectionUniformCompEC(&in.Geometry, DistortionalOn, stressMode, o.ModulusE, Nu, s.fy,
                                                     o.GammaM0, sigma, in.Tcoat, &r.Gross, &r.EffGeom, &full1, &r.Eff);
    if (EngineRefused()) return;
    r.Ae = r.Eff.AAeff;
    BeamColumnDrawing(e, r.EffGeom, false, r.Draw1);
    e.DoubleLippedChannelFullEffSectionBendXEC(&in.Geometry, DistortionalOn, stressMode, o.ModulusE, Nu, s.fy,
                                               o.GammaM0, sigma, in.Tcoat, &r.Gross, &r.EffGeom2, &full2, &r.Eff2);
    if (EngineRefused()) return;
    // Wxgross comes from the gross record that the bending call wrote.
    r.Wxgross = r.Gross.WWxg;
    r.Wxeff = r.Eff2.WWxupeff;
    BeamColumnDrawing(e, r.EffGeom2, false, r.Draw2);
    r.SectionClassEC = classOf(full1, full2);
}

void sectionAISI(const TBeamColumnInput &in, const TBeamColumnOptions &o, const TDesignStrengths &s,
                 const TEngineProcedures &e, TBeamColumnSection &r)
{
    // Both AISI calls get the hole flag at zero together with the HoleDataAISI record.
    constexpr std::uint8_t noHoles = 0;
    int full = 0;
    e.DoubleLippedChannelFullEffSectionUniformCompAISI(&in.Geometry, noHoles, &in.HoleDataAISI, o.ModulusE, Nu, s.fy,
                                                       in.Tcoat, &r.EffGeom, &r.Gross, &full, &r.Eff);
    // The AISI path calls no drawing, so Draw1 and Draw2 keep their earlier contents.
    if (EngineRefused()) return;
    const TGeometryFullSectionLippedChannel channel = ComponentChannel(in.Geometry);
    TEffGeometryLippedChannel effGeom{};
    // The component's effective properties are written here and dropped; only its gross radii are
    // kept.
    TEffSectionPropertiesSingle unused{};
    e.LippedChannelFullEffSectionUniformCompAISI(&channel, noHoles, &in.HoleDataAISI, o.ModulusE, Nu, 1.0, in.Tcoat,
                                                 &r.ComponentGross, &effGeom, &full, &unused);
    if (EngineRefused()) return;
    // Radii of gyration of one channel, taken from its gross record.
    r.rx1 = r.ComponentGross.iiixg;
    r.ry1 = r.ComponentGross.iiiyg;
}

void netSection(const TBeamColumnInput &in, const TEngineProcedures &e, TBeamColumnSection &r)
{
    // Runs for every code after the per-code routine, with the web and flange hole diameters taken
    // from the same Holes record.
    e.DoubleLippedChannelNetSectionProperties(&in.Geometry, &in.Holes, &r.Net, in.Holes.dia0w, in.Holes.dia0f,
                                              in.Tcoat);
    r.Anet = r.Net.AAnet;
    // The lower fibre when both are equal.
    r.Wnet = r.Net.WWxupnet < r.Net.WWxdownnet ? r.Net.WWxupnet : r.Net.WWxdownnet;
}

} // namespace

bool BeamColumnProceduresPresent(const TEngineProcedures &e, int aNorms)
{
    // netSection runs for every code, so the net-section pointer is required whatever the code.
    if (!e.DoubleLippedChannelNetSectionProperties)
        return false;
    switch (aNorms) {
    case CodeSP260:
        return e.DoubleLippedChannelFullEffSectionUniformCompSP && e.DoubleLippedChannelFullEffSectionBendXSP &&
               e.DoubleLippedChannelTransform && e.DoubleLippedChannelEffNetSectionProperties &&
               e.LippedChannelFullEffSectionUniformCompSP && e.LippedChannelFullEffSectionBendXSP &&
               e.LippedChannelFullEffSectionBendYcomprWebSP;
    case CodeSP16:
        return e.DoubleLippedChannelFullEffSectionEM_41 && e.DoubleLippedChannelTransform;
    case CodeEC3:
        return e.DoubleLippedChannelFullEffSectionUniformCompEC && e.DoubleLippedChannelFullEffSectionBendXEC &&
               e.DoubleLippedChannelTransform;
    case CodeAISI:
        return e.DoubleLippedChannelFullEffSectionUniformCompAISI && e.DoubleLippedChannelFullEffSectionBendXAISI &&
               e.DoubleLippedChannelTransformAISI && e.LippedChannelFullEffSectionUniformCompAISI;
    default:
        return false;
    }
}

// Both parts are tagged DoubleLippedChannelFlate so that the drawing reads that member of each
// part; the transform writes the effective outline into Eff and the remaining parts into Add.
void BeamColumnDrawing(const TEngineProcedures &e, const TEffGeometryDoubleLippedChannel &aEffGeom, bool aAISI,
                       TGeometry4Draw &aDraw)
{
    aDraw.Add.ProfileType = TProfileType::DoubleLippedChannelFlate;
    aDraw.Eff.ProfileType = TProfileType::DoubleLippedChannelFlate;
    if (aAISI)
        e.DoubleLippedChannelTransformAISI(&aEffGeom, &aDraw.Eff.DoubleLippedChannelFlate,
                                           &aDraw.Add.DoubleLippedChannelFlate);
    else
        e.DoubleLippedChannelTransform(&aEffGeom, &aDraw.Eff.DoubleLippedChannelFlate,
                                       &aDraw.Add.DoubleLippedChannelFlate);
}

bool BeamColumnSectionStep(const TBeamColumnInput &in, const TBeamColumnOptions &o, const TDesignStrengths &s,
                           const TEngineProcedures &e, TBeamColumnSection &r)
{
    // Clearing first keeps a refusal from an earlier run from failing this one.
    ClearEngineRefused();
    try {
        switch (o.Norms) {
        case CodeSP260: sectionSP260(in, o, s, e, r); break;
        case CodeSP16: sectionSP16(in, o, s, e, r); break;
        case CodeEC3: sectionEC3(in, o, s, e, r); break;
        case CodeAISI: sectionAISI(in, o, s, e, r); break;
        // An unknown code gives false without any message.
        default: return false;
        }
        // A routine that stopped on a refusal returns normally, so this check keeps the net
        // section from being computed on a partial record.
        if (EngineRefused())
            return false;
        netSection(in, e, r);
    } catch (const std::exception &error) {
        ShowMessage(QString::fromUtf8(error.what()));
        return false;
    }
    // This last check also catches a refusal set during netSection or during a call that was not
    // followed by its own check.
    return !EngineRefused();
}
