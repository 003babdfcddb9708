/*
 * Computes the section properties a column run needs, for one lipped channel or two back to back,
 * by calling engine procedures chosen by design code and, for SP16, by calculation version.
 * ColumnSections clears the engine's refusal flag, fills the gross, effective, net and drawing
 * data through singleSections or doubleSections, and returns false as soon as the engine has
 * refused. Otherwise it derives the dimensions, the EC3 average yield strength and the working
 * values, in that order, since the dimensions read the effective geometry and the working values
 * read gross and effective properties. HasColumnProcedures lets a caller check beforehand that
 * every procedure pointer the chosen path uses is non-null.
 */
#include "column/ColumnSection.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/DesignCodes.h"
#include "section/EngineProcedures.h"
#include "widgets/EngineMessages.h"

namespace {

// Passed as the distortional flag to every EC3, SP16 and SP260 call; the AISI calls pass 0 in its
// place.
constexpr std::uint8_t DistFlag = 1; // distortional buckling of the edge stiffeners counted
constexpr double Nu = 0.3;           // Poisson's ratio
constexpr double NoShift = 0.001;    // cm: the effective centroid has not moved
constexpr double RightAngle = 90.0;  // degrees

// Case 3 when the effective centroid stays within 0.001 cm of the gross one, case 4 otherwise: a
// shift of 0.0005 gives 3, while 0.002 or -0.002 gives 4.
int shiftCase(double aShift) { return std::fabs(aShift) <= NoShift ? 3 : 4; }

// The same hole record feeds both the single and the double AISI calls, taking DDh and SSh from
// the input and the hole type and LLh from the options.
THoleDataAISI holesAISI(const TColumnInput &in, const TColumnOptions &o)
{
    THoleDataAISI h{};
    h.TypeHole = o.TypeHole;
    h.DDh = in.DDh;
    h.SSh = in.SSh;
    h.LLh = o.LLh;
    return h;
}

// Table E: the single lipped channel.
void singleSections(const TEngineProcedures &e, const TColumnInput &in, const TColumnOptions &o,
                    const TColumnProfile &p, const TDesignStrengths &s, TColumnSection &r)
{
    const TGeometryFullSectionLippedChannel *g = &p.Single;
    const double E = o.ModulusE;
    TGrossSectionPropertiesSingle *gross = &r.Gross.Single;
    TEffSectionPropertiesSingle *work = &r.EffWork.Single;
    TEffGeometryLippedChannel scratch{};
    // The effective properties are written to EffWork. This copies all of EffWork into Eff,
    // records the centroid shift as eN and builds the effective drawing, so it must run before any
    // later call overwrites EffWork.
    const auto copyAndTransform = [&] {
        r.eN = work->eeNx;
        r.Eff = r.EffWork;
        e.LippedChannelTransformC(&r.EffGeomSingle, &r.Draw.Eff.LippedChannelFlate, &r.Draw.Add.LippedChannelFlate);
    };
    switch (o.Norms) {
    case CodeEC3:
        e.LippedChannelFullEffSectionUniformCompEC(g, DistFlag, o.StressMode, E, Nu, s.fy, o.GammaM0, r.SigmaComEd,
                                                   p.Tcoat, gross, &r.EffGeomSingle, &r.FullyEffective, work);
        if (EngineRefused())
            return;
        r.eNCase = shiftCase(work->eeNx);
        copyAndTransform();
        // The sign of the shift picks the bending case: negative compresses the lips, positive the
        // web, and zero runs neither, leaving Wz1 and Wz2 untouched. The bending call writes over
        // EffWork, so Eff keeps the uniform-compression values while the working values later read
        // the bending ones.
        if (r.eN < 0) {
            e.LippedChannelFullEffSectionBendYcomprLipEC(g, DistFlag, o.StressMode, E, Nu, s.fy, o.GammaM0,
                                                         r.SigmaComEd, p.Tcoat, gross, &scratch, &r.FullyEffective,
                                                         work);
            r.Wz1 = work->WWyrighteff;
            // Wz2 is kept only when the effective centroid XXceff is positive; otherwise it is 0.
            r.Wz2 = work->XXceff > 0 ? work->WWylefteff : 0.0;
        } else if (r.eN > 0) {
            e.LippedChannelFullEffSectionBendYcomprWebEC(g, DistFlag, o.StressMode, E, Nu, s.fy, o.GammaM0,
                                                         r.SigmaComEd, p.Tcoat, gross, &scratch, &r.FullyEffective,
                                                         work);
            r.Wz1 = work->WWylefteff;
            // Here Wz2 is kept only while the mean flange width exceeds XXceff.
            r.Wz2 = (g->bg1 + g->bg2) / 2.0 > work->XXceff ? work->WWyrighteff : 0.0;
        }
        break;
    case CodeAISI: {
        // At fy first (the gross properties), then at the stress of the force.
        const THoleDataAISI holes = holesAISI(in, o);
        // Each call overwrites SigmaComEd with the stress it is run at. This branch calls neither
        // copyAndTransform nor sets eNCase, so Eff, eN and the drawing keep their earlier
        // contents.
        const auto effectiveAt = [&](double aStress) {
            r.SigmaComEd = aStress;
            e.LippedChannelFullEffSectionUniformCompAISI(g, 0, &holes, E, Nu, r.SigmaComEd, p.Tcoat, gross,
                                                         &r.EffGeomSingle, &r.FullyEffective, work);
        };
        effectiveAt(s.fy);
        if (EngineRefused())
            return;
        // The second stress divides the force by the gross area that the first call, at fy, has
        // just filled, so the two calls cannot swap order.
        effectiveAt(in.N / gross->AAg);
        break;
    }
    case CodeSP16:
        // Version 1 sizes the section from the force N at Ry with a factor of 1.0. Any other
        // version uses the stress mode, GammaMspSection and SigmaComEd.
        if (o.VersionCalcComprSP16 == 1)
            e.LippedChannelFullEffSectionCompNc(g, DistFlag, gross, E, Nu, in.N, s.Ry, 1.0, p.Tcoat,
                                                &r.EffGeomSingle, &r.FullyEffective, work);
        else
            e.LippedChannelFullEffSectionUniformCompSP(g, DistFlag, o.StressMode, E, Nu, s.Ry, o.GammaMspSection,
                                                       r.SigmaComEd, p.Tcoat, gross, &r.EffGeomSingle,
                                                       &r.FullyEffective, work);
        if (EngineRefused())
            return;
        copyAndTransform();
        break;
    case CodeSP260:
        e.LippedChannelFullEffSectionUniformCompSP(g, DistFlag, o.StressMode, E, Nu, s.Ry, s.GammaMspMember,
                                                   r.SigmaComEd, p.Tcoat, gross, &r.EffGeomSingle,
                                                   &r.FullyEffective, work);
        if (EngineRefused())
            return;
        r.eNCase = shiftCase(work->eeNx);
        copyAndTransform();
        // The effective net area is taken from the effective geometry, so it needs the
        // uniform-compression call above to have run.
        e.LippedChannelEffNetSectionProperties(g, &r.EffGeomSingle, &p.Holes, p.Tcoat, &r.Aefn);
        // Unlike EC3, the SP260 bending results go to EffBend, so EffWork and the working values
        // keep the uniform-compression properties.
        if (r.eN < 0)
            e.LippedChannelFullEffSectionBendYcomprLipSP(g, DistFlag, o.StressMode, E, Nu, s.Ry, s.GammaMspMember,
                                                         r.SigmaComEd, p.Tcoat, gross, &scratch, &r.FullyEffective,
                                                         &r.EffBend.Single);
        else if (r.eN > 0)
            e.LippedChannelFullEffSectionBendYcomprWebSP(g, DistFlag, o.StressMode, E, Nu, s.Ry, s.GammaMspMember,
                                                         r.SigmaComEd, p.Tcoat, gross, &scratch, &r.FullyEffective,
                                                         &r.EffBend.Single);
        break;
    default: break;
    }
    // This also catches a refusal in the AISI second call and in the SP260 bending calls, which
    // have no check of their own. Net properties are computed for every code, including an
    // unrecognised one.
    if (EngineRefused())
        return;
    e.LippedChannelNetSectionProperties(g, &p.Holes, &r.NetSingle, p.Holes.dia0w, p.Holes.dia0f, p.Tcoat);
    // Anet is set here and ColumnWorkingValues does not touch it, so it survives into the
    // compression section.
    r.S.Anet = r.NetSingle.AAnet;
}

// Table F: two lipped channels back to back.
void doubleSections(const TEngineProcedures &e, const TColumnInput &in, const TColumnOptions &o,
                    const TColumnProfile &p, const TDesignStrengths &s, TColumnSection &r)
{
    const TGeometryDoubleLippedChannel *g = &p.Double;
    const double E = o.ModulusE;
    TGrossSectionPropertiesDouble *gross = &r.Gross.Double;
    TEffSectionPropertiesDouble *eff = &r.Eff.Double;
    TEffGeometryLippedChannel scratch{};
    // The component channel is derived from the double geometry before the switch; the AISI and
    // SP260 branches analyse it on its own.
    r.Component = ComponentChannel(p.Double);
    const auto transform = [&] {
        e.DoubleLippedChannelTransform(&r.EffGeomDouble, &r.Draw.Eff.DoubleLippedChannelFlate,
                                       &r.Draw.Add.DoubleLippedChannelFlate);
    };
    switch (o.Norms) {
    case CodeEC3:
        e.DoubleLippedChannelFullEffSectionUniformCompEC(g, DistFlag, o.StressMode, E, Nu, s.fy, o.GammaM0,
                                                         r.SigmaComEd, p.Tcoat, gross, &r.EffGeomDouble,
                                                         &r.FullyEffective, eff);
        if (EngineRefused())
            return;
        // For the double section the case comes from the fully-effective flag instead of a
        // centroid shift: nonzero gives 3, zero gives 4.
        r.eNCase = r.FullyEffective != 0 ? 3 : 4;
        transform();
        break;
    case CodeAISI: {
        const THoleDataAISI holes = holesAISI(in, o);
        // The single component is first run at a unit stress only for its gross radii of gyration,
        // rx1 and ry1; the double section is then run at fy.
        r.SigmaComEd = 1.0;
        TEffSectionPropertiesSingle componentEff{};
        e.LippedChannelFullEffSectionUniformCompAISI(&r.Component, 0, &holes, E, Nu, 1.0, p.Tcoat, &r.ComponentGross,
                                                     &scratch, &r.FullyEffective, &componentEff);
        if (EngineRefused())
            return;
        r.rx1 = r.ComponentGross.iiixg;
        r.ry1 = r.ComponentGross.iiiyg;
        r.SigmaComEd = s.fy;
        e.DoubleLippedChannelFullEffSectionUniformCompAISI(g, 0, &holes, E, Nu, r.SigmaComEd, p.Tcoat,
                                                           &r.EffGeomDouble, gross, &r.FullyEffective, eff);
        break;
    }
    case CodeSP16:
        // Version 1 calls EM_41 with the force N, two zero arguments and a factor of 1.0 on Ry.
        if (o.VersionCalcComprSP16 == 1)
            e.DoubleLippedChannelFullEffSectionEM_41(g, DistFlag, gross, E, Nu, in.N, 0.0, 0.0, s.Ry, 1.0, p.Tcoat,
                                                     &r.EffGeomDouble, &r.FullyEffective, eff);
        else
            e.DoubleLippedChannelFullEffSectionUniformCompSP(g, DistFlag, o.StressMode, E, Nu, s.Ry,
                                                             o.GammaMspSection, r.SigmaComEd, p.Tcoat, gross,
                                                             &r.EffGeomDouble, &r.FullyEffective, eff);
        if (EngineRefused())
            return;
        transform();
        break;
    case CodeSP260:
        e.DoubleLippedChannelFullEffSectionUniformCompSP(g, DistFlag, o.StressMode, E, Nu, s.Ry, s.GammaMspMember,
                                                         r.SigmaComEd, p.Tcoat, gross, &r.EffGeomDouble,
                                                         &r.FullyEffective, eff);
        if (EngineRefused())
            return;
        r.eNCase = r.FullyEffective != 0 ? 3 : 4;
        transform();
        e.DoubleLippedChannelEffNetSectionProperties(g, &r.EffGeomDouble, &p.Holes, p.Tcoat, &r.Aefn);
        {
            // The component's own fully-effective flag is kept local so that it does not overwrite
            // the double section's flag; its effective centroid XXceff then gives the eccentricity
            // e1.
            int componentFullyEffective = 0;
            e.LippedChannelFullEffSectionUniformCompSP(&r.Component, DistFlag, o.StressMode, E, Nu, s.Ry,
                                                       s.GammaMspMember, r.SigmaComEd, p.Tcoat, &r.ComponentGross,
                                                       &scratch, &componentFullyEffective, &r.EffBend.Single);
        }
        r.e1 = ComponentEccentricity(p.Double.S, r.EffBend.Single.XXceff, p.Tcoat);
        r.Part = ComponentMidline(p.Double);
        break;
    default: break;
    }
    if (EngineRefused())
        return;
    e.DoubleLippedChannelNetSectionProperties(g, &p.Holes, &r.NetDouble, p.Holes.dia0w, p.Holes.dia0f, p.Tcoat);
    r.S.Anet = r.NetDouble.AAnet;
}

} // namespace

bool HasColumnProcedures(const TEngineProcedures &aEngine, std::uint8_t aNorms, bool aDouble,
                         int aVersionCalcComprSP16)
{
    const TEngineProcedures &e = aEngine;
    std::vector<const void *> need;
    // Every pointer is stored as a plain pointer so that procedures of different signatures share
    // one list; the result is true only when none of them is null.
    const auto add = [&need](auto aProc) { need.push_back(reinterpret_cast<const void *>(aProc)); };
    if (!aDouble) {
        switch (aNorms) {
        case CodeEC3:
            add(e.LippedChannelFullEffSectionUniformCompEC), add(e.LippedChannelTransformC);
            add(e.LippedChannelFullEffSectionBendYcomprLipEC), add(e.LippedChannelFullEffSectionBendYcomprWebEC);
            break;
        case CodeAISI:
            add(e.LippedChannelFullEffSectionUniformCompAISI), add(e.LippedChannelTransformCAISI);
            add(e.LippedChannelFullEffSectionBendYcomprLipAISI), add(e.LippedChannelFullEffSectionBendYcomprWebAISI);
            add(e.LippedChannelFullEffSectionBendYcomprWebAISI_);
            break;
        case CodeSP16:
            // Only the procedure that the chosen SP16 version calls is required, matching the
            // selection in singleSections. The casts give both arms of the conditional one type.
            add(aVersionCalcComprSP16 == 1 ? reinterpret_cast<const void *>(e.LippedChannelFullEffSectionCompNc)
                                            : reinterpret_cast<const void *>(e.LippedChannelFullEffSectionUniformCompSP));
            add(e.LippedChannelTransformC);
            break;
        // Any code other than EC3, AISI and SP16 is checked against the SP260 list, as
        // singleSections would run SP260 calls only for that code.
        default:
            add(e.LippedChannelFullEffSectionUniformCompSP), add(e.LippedChannelTransformC);
            add(e.LippedChannelEffNetSectionProperties);
            add(e.LippedChannelFullEffSectionBendYcomprLipSP), add(e.LippedChannelFullEffSectionBendYcomprWebSP);
            break;
        }
        add(e.LippedChannelNetSectionProperties);
    } else {
        switch (aNorms) {
        case CodeEC3:
            add(e.DoubleLippedChannelFullEffSectionUniformCompEC), add(e.DoubleLippedChannelTransform);
            break;
        case CodeAISI:
            add(e.LippedChannelFullEffSectionUniformCompAISI), add(e.DoubleLippedChannelFullEffSectionUniformCompAISI);
            add(e.DoubleLippedChannelTransformAISI);
            break;
        case CodeSP16:
            add(aVersionCalcComprSP16 == 1
                    ? reinterpret_cast<const void *>(e.DoubleLippedChannelFullEffSectionEM_41)
                    : reinterpret_cast<const void *>(e.DoubleLippedChannelFullEffSectionUniformCompSP));
            add(e.DoubleLippedChannelTransform);
            break;
        default:
            add(e.DoubleLippedChannelFullEffSectionUniformCompSP), add(e.DoubleLippedChannelTransform);
            add(e.DoubleLippedChannelEffNetSectionProperties), add(e.LippedChannelFullEffSectionUniformCompSP);
            break;
        }
        add(e.DoubleLippedChannelNetSectionProperties);
    }
    return std::all_of(need.begin(), need.end(), [](const void *p) { return p != nullptr; });
}

// Raises fy by the bend term and caps the result at the mean of fu and fy, never going below fy.
// For example, fy 350, fu 450, t 2, k 7, 4 bends and area 400 give 350 + 4·7·4/400·100 = 378,
// under the cap of 400.
double AverageYieldEC3(double aFy, double aFu, double aT, double aK, int aBends, double aAg)
{
    double fya = aFy + aT * aT * aK * aBends / aAg * (aFu - aFy);
    fya = std::min(fya, (aFu + aFy) / 2.0);
    return std::max(fya, aFy);
}

// Reads the effective geometry for bpmax, so it must run after the section calls. The larger
// flange and lip decide which corner radii the flat widths subtract.
void ColumnDimensions(const TColumnProfile &aProfile, TColumnSection &r)
{
    TColumnDimensions &d = r.Dim;
    if (!r.Double) {
        const TGeometryFullSectionLippedChannel &g = aProfile.Single;
        d.hw = g.hg - g.tg;
        d.bm = (g.bg1 + g.bg2) / 2.0 - g.tg;
        d.cm = (g.cg1 + g.cg2) / 2.0 - g.tg / 2.0;
        d.b = std::max(g.bg1, g.bg2) - g.tg;
        d.c = std::max(g.cg1, g.cg2) - g.tg / 2.0;
        d.hflat = g.hg - 2.0 * g.tg - g.r11 - g.r21;
        d.bflat = g.bg1 >= g.bg2 ? g.bg1 - 2.0 * g.tg - g.r11 - g.r12 : g.bg2 - 2.0 * g.tg - g.r21 - g.r22;
        d.cflat = g.cg1 >= g.cg2 ? g.cg1 - g.tg - g.r12 : g.cg2 - g.tg - g.r22;
        d.rm = (g.r11 + g.r12 + g.r21 + g.r22) / 4.0;
        d.bpmax = std::max({r.EffGeomSingle.bp1, r.EffGeomSingle.bp2, r.EffGeomSingle.hp});
        // Each lip bent at 90° or more adds a bend: Alfa1 90 and Alfa2 60 give 3.
        d.bends = 2 + (g.Alfa1 >= RightAngle ? 1 : 0) + (g.Alfa2 >= RightAngle ? 1 : 0);
        // By BucklingCurveName's numbering, 3 is curve "b"; the double section below uses "a" (2)
        // about one axis.
        d.curveY = d.curveZ = d.curveT = 3;
        d.sp16Type = 3;
        d.sp260TypeX = d.sp260TypeY = 2;
        const TGrossSectionPropertiesSingle &gs = r.Gross.Single;
        d.bPrime = (g.bg1 + g.bg2) / 2.0 - g.tg / 2.0;
        // The alpha, omega and rho ratios are derived only for the single channel, from the gross
        // properties and the mean flange width bPrime.
        d.alpha = std::fabs(gs.XXci) / d.bPrime;
        d.omega = gs.IIw / (d.bPrime * d.bPrime * gs.IIxg);
        d.rho = d.alpha * d.alpha + (gs.IIxg + gs.IIyg) / (gs.AAg * d.bPrime * d.bPrime);
        // SP 16 Table Д.2, types 9 and 11: bent in its plane of symmetry the
        // channel is a tee whose flange is the web (the plate across the plane
        // of bending) and whose stem is the two flanges, so the table's Af/Aw
        // is the channel's web area over both flanges' areas, hg/(bg1 + bg2).
        d.AwAf = g.hg * g.tg / ((g.bg1 + g.bg2) * g.tg);
    } else {
        const TGeometryDoubleLippedChannel &g = aProfile.Double;
        d.hw = g.hg - g.tg;
        d.bm = g.bg - g.tg;
        d.cm = g.cg - g.tg / 2.0;
        d.b = g.bg - g.tg;
        d.c = g.cg - g.tg / 2.0;
        d.hflat = g.hg - 2.0 * (g.tg + g.r);
        d.bflat = g.bg - 2.0 * (g.tg + g.r);
        d.cflat = g.cg - g.tg - g.r;
        d.rm = g.r;
        d.bpmax = std::max(r.EffGeomDouble.hp, r.EffGeomDouble.bp);
        d.bends = 4;
        d.curveY = 2;
        d.curveZ = d.curveT = 3;
        d.sp16Type = 2;
        d.sp260TypeX = 1;
        d.sp260TypeY = 2;
    }
}

// The single section reads EffWork, which after an EC3 bending call holds the bending values. The
// double section reads Eff, with its centroid offsets and eN set to zero.
void ColumnWorkingValues(TColumnSection &r)
{
    TComprSection &s = r.S;
    if (!r.Double) {
        const TGrossSectionPropertiesSingle &g = r.Gross.Single;
        const TEffSectionPropertiesSingle &e = r.EffWork.Single;
        s.Ag = g.AAg, s.Ix = g.IIxg, s.Iy = g.IIyg, s.ix = g.iiixg, s.iy = g.iiiyg;
        s.Wyleft = g.WWygleft, s.Wyright = g.WWygright, s.xci = g.XXci, s.yci = g.YYci, s.It = g.IIt, s.Iw = g.IIw;
        s.Aeff = e.AAeff, s.Ixeff = e.IIxeff, s.Iyeff = e.IIyeff, s.ixeff = e.iiixeff, s.iyeff = e.iiiyeff;
        s.Wxdowneff = e.WWxdowneff, s.Wxupeff = e.WWxupeff, s.Wylefteff = e.WWylefteff, s.Wyrighteff = e.WWyrighteff;
    } else {
        const TGrossSectionPropertiesDouble &g = r.Gross.Double;
        const TEffSectionPropertiesDouble &e = r.Eff.Double;
        s.Ag = g.AAg, s.Ix = g.IIxg, s.Iy = g.IIyg, s.ix = g.iiixg, s.iy = g.iiiyg, s.It = g.IIt, s.Iw = g.IIw;
        s.xci = s.yci = 0.0;
        r.eN = 0.0;
        s.Aeff = e.AAeff, s.Ixeff = e.IIxeff, s.Iyeff = e.IIyeff, s.ixeff = e.iiixeff, s.iyeff = e.iiiyeff;
    }
}

bool ColumnSections(const TEngineProcedures &aEngine, const TColumnInput &aInput, const TColumnOptions &aOptions,
                    const TColumnProfile &aProfile, const TDesignStrengths &aStrengths, TColumnSection &aSection)
{
    TColumnSection &r = aSection;
    // A SingleDouble value of 2 means double; any other value runs as a single channel.
    r.Double = aProfile.SingleDouble == 2;
    r.Type = aProfile.Type;
    r.Gross.ProfileType = r.Eff.ProfileType = r.EffWork.ProfileType = r.EffBend.ProfileType = aProfile.Type;
    InitGeometry4Draw(aProfile.Profile, r.Draw);
    // The EC3 and SP paths pass this unit starting stress unchanged; the AISI paths replace it.
    r.SigmaComEd = 1.0;
    // Cleared first so that a refusal left from an earlier run cannot stop this one.
    ClearEngineRefused();
    if (r.Double)
        doubleSections(aEngine, aInput, aOptions, aProfile, aStrengths, r);
    else
        singleSections(aEngine, aInput, aOptions, aProfile, aStrengths, r);
    if (EngineRefused())
        return false;
    ColumnDimensions(aProfile, r);
    if (aOptions.Norms == CodeEC3) {
        // The EC3 average yield uses the steel thickness without coating. For the double section
        // it uses half the gross area, that of one channel, together with the four bends that
        // ColumnDimensions counts for it.
        const double t = (r.Double ? aProfile.Double.tg : aProfile.Single.tg) - aProfile.Tcoat;
        const double area = r.Double ? r.Gross.Double.AAg / 2.0 : r.Gross.Single.AAg;
        r.fya = AverageYieldEC3(aStrengths.fy, aStrengths.fu, t, aOptions.kFya, r.Dim.bends, area);
    }
    ColumnWorkingValues(r);
    return true;
}
