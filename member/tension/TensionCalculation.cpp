/*
 * Runs the tension design of a member and returns its result, or nothing. It validates the input,
 * gets the gross and effective section properties from the section source, and builds a context:
 * design strengths, thickness without coating, gross area, radii, an average yield for EC3 or
 * AISI, and the connection areas. Inputs and properties are copied into the result, which the
 * checks of the chosen code then fill. The result is empty for refused input, a failing section
 * source, an incomplete check or a refused summary row.
 */
#include "tension/TensionCalculation.h"

#include "SummaryRowText.h"
#include "tension/TensionReport.h"
#include "common/DesignCodes.h"
#include "tension/TensionChecks.h"
#include "tension/TensionConnection.h"
#include "tension/TensionValidation.h"

namespace {

// Stores the inputs and options that the report shows; the extra partial factors are set only for
// SP16 and SP260.
void generalValues(const TTensionInput &in, const TTensionOptions &o, const TDesignStrengths &s, TTensionResult &r)
{
    r.Norms = o.Norms;
    r.Connection = in.Connection;
    r.Openings = in.Openings;
    r.OpeningsAlongMember = in.OpeningsAlongMember;
    r.ProfileType = in.ProfileType;
    r.ElementName = in.ElementName;
    r.Commentary = in.Commentary;
    r.prFyaEC3 = o.prFyaEC3;
    r.prFyaAISI = o.prFyaAISI;
    r.AisiMethod = AisiMethodOf(o.prASDLRFD);
    r.v.set("Nt", in.N);
    r.v.set("L", in.L);
    r.v.set("nVertRow", in.n);
    r.v.set("p1", in.p1);
    r.v.set("p2", in.p2);
    r.v.set("e1", in.e1);
    r.v.set("b1", in.b1);
    r.v.set("dia", o.Bolt);
    r.v.set("dia0", o.Hole);
    r.v.set("dia0far", in.HoleDiaFar);
    r.v.set("LambdaUt", in.LambdaU);
    if (o.Norms == CodeSP16) {
        r.v.set("GammaC", o.GammaCten);
        r.v.set("GammaMsp", o.GammaM);
    } else if (o.Norms == CodeSP260) {
        r.v.set("GammaCsp260ten", o.GammaCsp260ten);
        r.v.set("GammaCt", o.GammaCt);
        r.v.set("GammaMsp", s.GammaMspMember);
    }
}

} // namespace

std::optional<TTensionResult> CalculateTension(const TTensionInput &in, const TTensionOptions &o,
                                               const TTensionSectionSource &aSection, const TInputRange **aRefused)
{
    if (!ValidateTension(in, o, aRefused))
        return std::nullopt;
    TTensionSection section;
    // An empty source, or one that returns false, gives no result; aRefused is not set in this
    // case.
    if (!aSection || !aSection(in, o, section))
        return std::nullopt;

    TTensionContext x{in, o, {}, 0, 0, 0, 0, 0, {}};
    x.s = DesignStrengths(o.Norms, in.fy, in.fu, o.GammaM);
    x.Ag = section.Gross.AAg;
    // The thickness without the coating Tcoat is used for the areas and checks.
    x.t = in.Geometry.tg - in.Tcoat;
    x.iixg = section.Gross.iiixg;
    x.iiyg = section.Gross.iiiyg;
    // fya is computed only for EC3 and AISI; for the other codes it stays 0.
    if (o.Norms == CodeEC3)
        x.fya = AverageYieldEC3(in.fy, in.fu, o.kFya, x.t, x.Ag);
    else if (o.Norms == CodeAISI)
        x.fya = AverageYieldAISI(in.fy, in.fu, in.Geometry.tg, in.Geometry.r, x.t, x.Ag);
    // Eccentricity of one channel from the faying face of its web.
    const double xBar = section.XXcggSingle + in.Geometry.tg / 2;
    x.c = ConnectionAreas(in, o, x.t, x.Ag, in.fu, xBar);

    TTensionResult r;
    generalValues(in, o, x.s, r);
    r.v.set("fy", in.fy);
    r.v.set("fu", in.fu);
    r.v.set("t", x.t);
    r.v.set("Ag", x.Ag);
    r.v.set("Anet", x.c.Anet);
    r.v.set("rr", x.c.rr);
    r.v.set("nbolt", x.c.nbolt);
    if (in.OpeningsAlongMember)
        r.v.set("Anetfar", x.Ag - (in.Openings == 2 ? 4 : 2) * x.t * in.HoleDiaFar);
    r.SteelFya = x.fya;
    r.Gross.ProfileType = in.ProfileType;
    r.Gross.Double = section.Gross;
    r.Eff.ProfileType = in.ProfileType;
    r.Eff.Double = section.Eff;
    r.Ag = x.Ag;
    r.Ycgg = section.Gross.YYcgg;
    r.Yceff = section.Eff.YYceff;
    r.iixg = x.iixg;
    r.iiyg = x.iiyg;

    bool completed = false;
    switch (o.Norms) {
    case CodeEC3: completed = TensionChecksEC3(x, r); break;
    case CodeAISI: completed = TensionChecksAISI(x, r); break;
    case CodeSP16: completed = TensionChecksSP16(x, r); break;
    case CodeSP260: completed = TensionChecksSP260(x, r); break;
    default: break;
    }
    // RefuseUnsoundRow runs only when the checks completed, naming a row by its summary text; when
    // it returns true, the result is dropped.
    if (!completed || RefuseUnsoundRow(r.rows, [&](int aRow) {
            return SummaryCheckText(TensionModuleName, o.Norms, QString::number(aRow));
        }))
        return std::nullopt;
    return r;
}
