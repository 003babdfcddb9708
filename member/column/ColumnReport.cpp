/*
 * Fills a report template from one finished column result: the general data page, a summary of the
 * check rows and one detail page per row, for each design code. Writers look values up in the
 * result's report values by the same name as the template place they fill. ColumnCheck must first
 * be called with n = 0, which clears CheckPageOn and lets the summary mark the rows that were
 * performed. Only after that do calls for n ≥ 1 write detail pages, and only for marked rows.
 * ColumnReportRequest wires these functions into a request as callbacks that hold a pointer to the
 * result.
 */
#include "column/ColumnReport.h"

#include <cmath>

#include "ReportData.h"
#include "ReportTemplate.h"
#include "SummaryRowText.h"
#include "common/DesignCodes.h"
#include "model/UnitsDataModule.h"
#include "section/Geometry4Draw.h"

namespace {

// The SP 16 strength row's twin when Aeff governs: block "1eff", places
// "checkSP16_5eff" and "Ok1eff"; and the picture suffix of the SP 260
// strength formula by its area.
const QString EffectiveSuffix = QStringLiteral("eff");
// Any area other than EffectiveNet or Effective (Net included) adds no suffix, so the picture
// stays "formulaSP260_c_1".
QString StrengthAreaSuffix(TStrengthArea aArea)
{
    switch (aArea) {
    case TStrengthArea::EffectiveNet: return QStringLiteral("efn");
    case TStrengthArea::Effective: return QStringLiteral("eff");
    default: return QString();
    }
}

// Writers of one value by the kind of its quantity.
class Cells {
public:
    // Holds references only, so the template and the values must outlive the Cells. Each writer
    // reads the value stored under the place's own name, so a key missing from the values is
    // written as whatever the lookup returns for it.
    Cells(TReportTemplate &aTemplate, const TReportValues &aValues) : t(aTemplate), v(aValues) {}
    void force(const char *n) { t.Val(QString::fromLatin1(n), v[QString::fromLatin1(n)], DM->mForses, 1, 0); }
    void length(const char *n) { t.Val(QString::fromLatin1(n), v[QString::fromLatin1(n)], DM->mLengths, 1, 0); }
    void dim(const char *n) { t.Val(QString::fromLatin1(n), v[QString::fromLatin1(n)], DM->mCSDimensions, 1, 0); }
    void area(const char *n) { t.Val(QString::fromLatin1(n), v[QString::fromLatin1(n)], DM->mSectionProperties, 2, 0); }
    void modulus(const char *n) { t.Val(QString::fromLatin1(n), v[QString::fromLatin1(n)], DM->mSectionProperties, 3, 0); }
    void stress(const char *n) { t.Val(QString::fromLatin1(n), v[QString::fromLatin1(n)], DM->mStresses, 1, 0); }
    void moment(const char *n) { t.Val(QString::fromLatin1(n), v[QString::fromLatin1(n)], DM->mMoments, 1, 0); }
    // With no decimals given (dec = -1), the ratio model's decimal places are used. A caller can
    // pass its own count, as the slenderness lines do with 1.
    void number(const char *n, int dec = -1)
    {
        t.Val(QString::fromLatin1(n), v[QString::fromLatin1(n)], nullptr, 0, dec < 0 ? DM->mRatios->DecPlaces() : dec);
    }
    void numbers(std::initializer_list<const char *> names)
    {
        for (const char *n : names)
            number(n);
    }
    void stresses(std::initializer_list<const char *> names)
    {
        for (const char *n : names)
            stress(n);
    }
    void forces(std::initializer_list<const char *> names)
    {
        for (const char *n : names)
            force(n);
    }
    TReportTemplate &t;
    const TReportValues &v;
};

// A number of the general page, in full.
void full(TReportTemplate &t, const QString &aName, double aValue) { t.Val(aName, aValue, nullptr, 0, 0); }

// Writes the curve name and its imperfection factor to two decimals. A curve outside 1..5 writes
// an empty name and 0.
void curve(TReportTemplate &t, const QString &aAxis, int aCurve)
{
    t.Str(QStringLiteral("a_bucklingCurveEC_") + aAxis, BucklingCurveName(aCurve));
    t.Val(QStringLiteral("d_bucklingCurveEC_") + aAxis, BucklingImperfection(aCurve), nullptr, 0, 2);
}

// Both the slenderness and its limit are written with one decimal, matching the summary
// comparison.
void slendernessDetail(Cells &c, const char *aLambda, const char *aLimit)
{
    c.number(aLambda, 1);
    c.number(aLimit, 1);
}

// ---- detail pages -----------------------------------------------------------

void ec3Detail(Cells &c, int n, const TColumnResult &r)
{
    TReportTemplate &t = c.t;
    const TColumnDimensions &d = r.sec.Dim;
    // Shared by row 5 (flexural buckling) and row 7 (interaction), so both pages fill the same
    // places.
    const auto flexural = [&] {
        c.area("Ag"), c.area("Aeff"), c.length("L"), c.numbers({"ky", "kz"}), c.length("LcrYEC"), c.length("LcrZEC");
        c.numbers({"LambdaEC_y", "LambdaEC_z"});
        curve(t, QStringLiteral("y"), d.curveY);
        curve(t, QStringLiteral("z"), d.curveZ);
        c.number("hiF"), c.stress("fy"), c.number("GammaM1"), c.force("NbFRd");
    };
    // Only row 7 asks for NcrY. Row 6 writes the torsional values without it.
    const auto torsional = [&](bool aWithNcrY) {
        c.number("ktf"), c.length("LcrT"), c.force("NcrT");
        if (aWithNcrY)
            c.force("NcrY");
        c.force("NcrTF"), c.number("LambdaEC_TTF");
        curve(t, QStringLiteral("TTF"), d.curveT);
        c.number("hiTTF");
    };
    c.force("Nc");
    switch (n) {
    case 1:
        // Keeps the Aeff variant of the formula when the effective area is smaller. Otherwise it
        // writes Ag with fya and deletes the Aeff block.
        if (r.v["Aeff"] < r.v["Ag"]) {
            c.area("Aeff"), c.stress("fy");
            t.Del(QStringLiteral("Aeff_LT_Ag_false"));
        } else {
            c.area("Ag"), c.stress("fy"), c.stress("fya");
            t.Del(QStringLiteral("Aeff_LT_Ag_true"));
        }
        c.number("GammaM0"), c.force("NcRd");
        break;
    case 2: c.area("Anet"), c.stress("fy"), c.number("GammaM2"), c.force("NcRdnet"); break;
    case 3: c.area("Aeff"), c.stress("fy"), c.number("GammaM0"), c.force("NcRd"), c.dim("eN"), c.moment("MczRd"); break;
    case 4: c.area("Anet"), c.stress("fy"), c.number("GammaM2"), c.force("NcRdnet"), c.dim("eN"), c.moment("MczRdNET"); break;
    case 5: flexural(); break;
    case 6:
        c.area("Ag"), c.area("Aeff"), c.length("L");
        torsional(false);
        c.stress("fy"), c.number("GammaM1"), c.force("NbTTFRd");
        break;
    case 7:
        c.dim("eN");
        flexural();
        torsional(true);
        c.force("NbTTFRd"), c.force("NbRd"), c.number("kw"), c.modulus("Wz_"), c.number("LambdaECLT_");
        // Curve 2 + 1 = 3 is "b", so lateral-torsional buckling always prints curve b with an
        // imperfection of 0.34.
        curve(t, QStringLiteral("LT"), 2 + 1);
        c.number("hiLT"), c.moment("MbRd");
        break;
    default: break;
    }
}

void aisiStrengths(Cells &c, const TColumnResult &r, const char *aDesign)
{
    // ASD deletes the LRFD block and writes the safety factor SFc. Any other method deletes the
    // ASD block and writes the resistance factor RFc. The design strength is written in both
    // cases.
    if (r.AisiMethod == TAisiMethod::ASD) {
        c.t.Del(QStringLiteral("prASDLRFD_v2"));
        c.number("SFc");
    } else {
        c.t.Del(QStringLiteral("prASDLRFD_v1"));
        c.number("RFc");
    }
    c.force(aDesign);
}

void aisiDetail(Cells &c, int n, const TColumnResult &r)
{
    // Rows 1 and 2 share one layout and differ only in the names of the elastic stress, the
    // effective area and the nominal and design strengths they show.
    const auto buckling = [&](const char *aFe, const char *aAeff, const char *aPn, const char *aPc) {
        c.force("Nc"), c.area("Ag"), c.stress("fy"), c.numbers({"KxcAI", "KycAI", "KtAI"});
        c.length("LxAI"), c.length("LyAI"), c.length("LtAI"), c.stress("Fef"), c.stress(aFe), c.area(aAeff);
        c.force(aPn);
        aisiStrengths(c, r, aPc);
    };
    switch (n) {
    case 1: buckling("FeFT", "AeffFs", "PncF_FT", "PcF_FT"); break;
    case 2: buckling("FeT", "AeffFd", "PncF_T", "PcF_T"); break;
    case 3:
        c.force("Nc"), c.area("Ag"), c.stress("fy"), c.length("Lcr"), c.length("Lm"), c.stress("Fd"), c.force("Pnd");
        aisiStrengths(c, r, "Pd");
        break;
    case 4: {
        c.force("P_"), c.dim("eNN"), c.moment("M_"), c.stresses({"Fef", "FeFT", "FnF_FT"}), c.area("AeffFs");
        c.force("PncF_FT"), c.force("Pnd");
        // The interaction row needs both the compression and bending factors, and two template
        // blocks per method are removed.
        if (r.AisiMethod == TAisiMethod::ASD) {
            c.numbers({"SFc", "SFb"});
            c.t.Del(QStringLiteral("prASDLRFD_LRFD_LSD"));
            c.t.Del(QStringLiteral("prASDLRFD_LRFD_LSD_2"));
        } else {
            c.numbers({"RFc", "RFb"});
            c.t.Del(QStringLiteral("prASDLRFD_ASD"));
            c.t.Del(QStringLiteral("prASDLRFD_ASD_2"));
        }
        c.force("Pa"), c.modulus("Sf"), c.stress("Fn"), c.moment("Mne"), c.modulus("Sc");
        c.moment("Mnl"), c.moment("Mn"), c.moment("Ma");
        break;
    }
    case 5: slendernessDetail(c, "LambdaMax", "LambdaUcAISI"); break;
    default: break;
    }
}

// Row 1 of SP 16 and SP 260: the formula line of the area the check took.
void strengthAreaLines(TReportTemplate &t, TStrengthArea aArea, bool aSP260)
{
    // Deletes the formula blocks of the areas the check did not take. SP 16 has no effective-net
    // case, so "AreaEfn" is never deleted for it. For example, SP 260 with Net deletes "AreaEfn"
    // and "AreaEff", while SP 16 with Effective deletes only "AreaNet".
    const std::pair<TStrengthArea, const char *> blocks[] = {
        {TStrengthArea::Net, "AreaNet"}, {TStrengthArea::EffectiveNet, "AreaEfn"}, {TStrengthArea::Effective, "AreaEff"}};
    for (const auto &[area, block] : blocks)
        if (area != aArea && (aSP260 || area != TStrengthArea::EffectiveNet))
            t.Del(QString::fromLatin1(block));
}

void sp16Detail(Cells &c, int n)
{
    c.force("Nc");
    switch (n) {
    case 1: c.area("Ag"), c.area("Anet"), c.area("Aeff"), c.stresses({"Ry", "Ru"}), c.numbers({"GammaCstrength", "GammaCc"}); break;
    case 2: c.area("Ag"), c.area("Anet"), c.area("Aeff"), c.dim("eN"), c.stress("Ry"), c.numbers({"GammaCstrength", "GammaCc"}); break;
    case 3:
        c.length("Lefx"), c.length("Lefy"), c.numbers({"LambdaX", "LambdaY", "LambdaFic", "fi"}), c.area("Aeff");
        c.stress("Ry"), c.number("GammaCcom");
        break;
    case 4: c.numbers({"LambdaFicX", "cmax", "fic"}), c.area("Aeff"), c.stress("Ry"), c.number("GammaCcom"); break;
    case 5:
        c.length("Lefx"), c.length("Lefy"), c.numbers({"LambdaX", "LambdaY", "LambdaFic"}), c.dim("eN");
        c.numbers({"m", "eta", "mef", "fiEE"}), c.area("Aeff"), c.stress("Ry"), c.number("GammaCcom");
        break;
    case 6:
        c.length("Lefx"), c.length("Lefy"), c.numbers({"LambdaX", "LambdaY", "LambdaFicX", "fi"}), c.area("Aeff");
        c.stress("Ry"), c.number("GammaCcom");
        break;
    default: break;
    }
}

void sp260Detail(Cells &c, int n)
{
    TReportTemplate &t = c.t;
    const auto part = [&] {
        c.number("FactorNMsp260"), c.force("Nc05");
        // The part pages show the part's eccentricity eNpart under the place name "eN", so the
        // template shares that place with the whole-member rows.
        t.Val(QStringLiteral("eN"), c.v["eNpart"], DM->mCSDimensions, 1, 0);
        c.area("AAeff"), c.modulus("WWylefteff");
    };
    switch (n) {
    case 1: c.force("Nc"), c.area("Anet"), c.area("Aefn"), c.stress("Ry"), c.number("GammaCsp260strength"); break;
    case 2: c.force("Nc"), c.dim("eN"), c.area("Aeff"), c.modulus("Wyeff1"), c.stress("Ry"), c.number("GammaCsp260strength"); break;
    case 3:
        c.force("Nc"), c.area("Aeff"), c.length("lefx"), c.length("lefy");
        c.numbers({"LambdaX", "LambdaY", "LambdaFicX", "LambdaFicY", "fi"}), c.stress("Ry"), c.number("GammaCsp260com");
        break;
    case 4:
        c.force("Nc"), c.area("Aeff"), c.length("LefTT"), c.force("NcrT"), c.force("NcrTF");
        c.numbers({"Lambda_TTF", "fiTTF"}), c.stress("Ry"), c.number("GammaCsp260com");
        break;
    case 5: {
        c.force("Nc"), c.dim("eN"), c.area("Aeff"), c.modulus("Wzeff"), c.numbers({"fimin", "hiLT"}), c.stress("Ry");
        c.number("GammaCsp260com");
        // The mode that gives φmin, with its conditional slenderness.
        const int mode = int(c.v["fiminMode"]);
        const char *const blocks[] = {"fiminFlexuralX", "fiminFlexuralY", "fiminTorsionalFlexural"};
        const char *const lambdas[] = {"LambdaFicX", "LambdaFicY", "Lambda_TTF"};
        for (int k = 1; k <= 3; ++k) {
            if (k == mode) c.number(lambdas[k - 1]);
            else t.Del(QLatin1String(blocks[k - 1]));
        }
        break;
    }
    case 6: part(), c.stress("Ry"), c.number("GammaCsp260strength"); break;
    case 7: part(), c.numbers({"fiminOne", "hiLTone"}), c.stress("Ry"), c.number("GammaCsp260com"); break;
    default: break;
    }
}

// ---- summary ----------------------------------------------------------------

void summary(TReportTemplate &t, const TColumnResult &r)
{
    const std::uint8_t code = r.o.Norms;
    // Rows 1 up to lambdaRow − 1 are the strength and stability checks. lambdaRow itself is the
    // slenderness row, handled after the loop.
    const int lambdaRow = ColumnSlendernessRow(code);
    for (int i = 1; i < lambdaRow; ++i) {
        const TCheckRow &row = r.rows[std::size_t(i)];
        // ColumnCheck reads this flag later to skip the detail pages of rows that were not
        // performed.
        CheckPageOn[std::size_t(i)] = row.performed;
        const QString number = QString::number(i);
        if (!row.performed) {
            t.Del(number);
            // The SP 16 strength row has a twin block "1eff", and both must go when the row is
            // off.
            if (code == CodeSP16 && i == 1)
                t.Del(number + EffectiveSuffix);
            continue;
        }
        QString name = ColumnCheckName(code, i), ok = QStringLiteral("Ok") + number;
        // When the effective area governs, the "1eff" block and its places (name + "eff",
        // "Ok1eff") are kept and block "1" is deleted. Net governs the other way round, and
        // ColumnSummaryName picks the same block.
        if (code == CodeSP16 && i == 1) {
            // The strength row names the area it takes: A.n. or A.eff..
            const bool effective = r.StrengthArea == TStrengthArea::Effective;
            t.Del(effective ? number : number + EffectiveSuffix);
            if (effective)
                name += EffectiveSuffix, ok += EffectiveSuffix;
        }
        // AISI rows 1–3 hold design strengths, so they are shown as force comparisons against N.
        // Every other row holds a ratio that passes at ≤ 1.
        if (code == CodeAISI && i <= 3) {
            t.Str(name, ComparisonText(DM->mForses, r.in.N, row.value));
            t.Str(ok, CheckSignText(r.in.N <= row.value));
        } else {
            t.Str(name, RatioText(DM->mRatios, row.value));
            t.Str(ok, CheckSignText(row.value <= 1));
        }
        if (code == CodeAISI && i == 4)
            t.Img(QStringLiteral("formula1"), QStringLiteral("formulaAISI_c_1"));
        if (code == CodeSP260) {
            // SP 260 picture numbers skip one: rows 1–3 map to 1–3 and rows 4–7 map to 3–6. Rows 3
            // and 4 therefore share picture 3, and row 4's place gets a trailing "_" to stay
            // distinct.
            const int k = i <= 3 ? i : i - 1;
            QString picture = QStringLiteral("formulaSP260_c_") + QString::number(k);
            if (i == 1)
                picture += StrengthAreaSuffix(r.StrengthArea);
            t.Img(QStringLiteral("formula") + QString::number(k) + (i == 4 ? QStringLiteral("_") : QString()), picture);
        }
    }
    const QString number = QString::number(lambdaRow);
    // The slenderness page is on only when the check option is set, whatever the stored rows say.
    CheckPageOn[std::size_t(lambdaRow)] = r.o.SlendernessLimCheck;
    if (!r.o.SlendernessLimCheck) {
        t.Del(number);
        return;
    }
    const double lambda = ColumnSlenderness(r), limit = ColumnSlendernessLimit(r);
    t.Str(ColumnCheckName(code, lambdaRow), ComparisonText(nullptr, lambda, limit));
    t.Str(QStringLiteral("Ok") + number, CheckSignText(lambda <= limit));
}

} // namespace

QString ColumnSummaryName(const TColumnResult &r, int aRow)
{
    QString block = QString::number(aRow);
    // Must choose the same block as summary does, or the summary text would name a deleted block.
    if (r.o.Norms == CodeSP16 && aRow == 1 && r.StrengthArea == TStrengthArea::Effective)
        block += EffectiveSuffix;
    return SummaryCheckText(ColumnModuleName, r.o.Norms, block);
}

QString BucklingCurveName(int aCurve)
{
    static const char *const names[] = {"a0", "a", "b", "c", "d"};
    // The guard keeps a curve outside 1..5 from indexing past the table. It gives an empty name
    // instead.
    return aCurve >= 1 && aCurve <= 5 ? QString::fromLatin1(names[aCurve - 1]) : QString();
}

double BucklingImperfection(int aCurve)
{
    // The imperfection factors of EN 1993-1-1 Table 6.1 for curves a0, a, b, c and d, indexed like
    // the names above.
    static const double alpha[] = {0.13, 0.21, 0.34, 0.49, 0.76};
    return aCurve >= 1 && aCurve <= 5 ? alpha[aCurve - 1] : 0.0;
}

void ColumnGeneralData(TReportTemplate &t, const TColumnResult &r)
{
    const TColumnInput &in = r.in;
    const TColumnOptions &o = r.o;
    const auto del = [&t](const char *aBlock) { t.Del(QString::fromLatin1(aBlock)); };
    const auto name = [](const char *n) { return QString::fromLatin1(n); };
    t.StrAsIs(QStringLiteral("ElementNameCompr"), in.ElementName);
    t.Val(QStringLiteral("Nc"), in.N, DM->mForses, 1, 0);
    t.Val(QStringLiteral("L"), in.L, DM->mLengths, 1, 0);
    // An entered limit as typed; the limit of Table 32 (SP) computed, with
    // the one decimal of the slenderness it bounds, as the beam-column writes it.
    const auto slenderness = [&](const char *aName, double aValue, bool aComputed = false) {
        if (!o.SlendernessLimCheck)
            del("SlendernessLimCheck");
        else if (aComputed)
            t.Val(name(aName), aValue, nullptr, 0, 1);
        else
            full(t, name(aName), aValue);
    };
    switch (o.Norms) {
    case CodeEC3:
        full(t, name("ky"), in.ky), full(t, name("kz"), in.kz), full(t, name("kTF"), in.kT);
        // The entered Mcr appears only when the option selects manual entry. Otherwise its block
        // is removed.
        if (o.DetermMcr == 2)
            t.Val(name("McrINP"), in.McrINP, DM->mMoments, 1, 0);
        else
            del("DetermMcr_EQ_2");
        slenderness("LambdaUcEC", in.LambdaUcEC);
        break;
    case CodeAISI:
        t.Val(name("LxAI"), in.Lx, DM->mLengths, 1, 0), full(t, name("KxcAI"), in.Kx);
        t.Val(name("LyAI"), in.Ly, DM->mLengths, 1, 0), full(t, name("KycAI"), in.Ky);
        t.Val(name("LtAI"), in.Lt, DM->mLengths, 1, 0), full(t, name("KtAI"), in.Kt);
        if (!in.ContiRestrDistortion)
            del("prContiRestrDistortion");
        // The fastener spacing means something only for a built-up member. A single profile
        // removes the block.
        if (r.Double)
            t.Val(name("FastSpacingContBuildUp"), in.FastSpacing, DM->mCSDimensions, 1, 0);
        else
            del("Double");
        slenderness("LambdaUcAISI", in.LambdaUcAISI);
        if (in.HolesAISI) {
            t.Val(name("DDh"), in.DDh, DM->mCSDimensions, 1, 0), t.Val(name("SSh"), in.SSh, DM->mCSDimensions, 1, 0);
            del("NOTprHoleAlongElcomprAISI");
        } else {
            del("prHoleAlongElcomprAISI");
        }
        break;
    case CodeSP16:
        full(t, name("miuX"), in.miuX), full(t, name("miuY"), in.miuY);
        full(t, name("GammaCcom"), in.GammaCcom), full(t, name("GammaCstrength"), in.GammaCstrength);
        slenderness("LambdaUc", r.v["LambdaUc"], true);
        del(o.VersionCalcComprSP16 == 2 ? "VersionCalcComprSP16_EQ_2" : "VersionCalcComprSP16_EQ_1");
        full(t, name("GammaMsp"), r.v["GammaMsp"]);
        break;
    case CodeSP260:
        full(t, name("miuX"), in.miuX), full(t, name("miuY"), in.miuY), full(t, name("miuTF"), in.miuTF);
        full(t, name("GammaCsp260com"), in.GammaCsp260com);
        full(t, name("GammaCsp260strength"), in.GammaCsp260strength);
        if (o.DetermMcrSP260 == 2)
            t.Val(name("McrINP"), in.McrINP, DM->mMoments, 1, 0);
        else
            del("DetermMcrSP260_2");
        if (r.Double) {
            t.Val(name("SpacingBuildUp"), in.SpacingBuildUp, DM->mLengths, 1, 0);
            t.Val(name("LefXone"), in.LefXone, DM->mLengths, 1, 0);
            t.Val(name("LefYone"), in.LefYone, DM->mLengths, 1, 0);
        } else {
            del("Double");
        }
        // The part's entered Mcr needs both manual entry and a double section, otherwise its block
        // is removed.
        if (o.DetermMcrSP260_One == 2 && r.Double)
            t.Val(name("McrOneINP"), in.McrOneINP, DM->mMoments, 1, 0);
        else
            del("Double_DetermMcrSP260_2");
        slenderness("LambdaUc", r.v["LambdaUc"], true);
        full(t, name("GammaMsp"), r.v["GammaMsp"]);
        break;
    default: break;
    }
    t.StrAsIs(QStringLiteral("CommentaryCompr"), in.Commentary);
}

void ColumnCheck(TReportTemplate &t, int n, const TColumnResult &r)
{
    // The summary pass must come first: it resets every page flag and sets the flags of performed
    // rows, which the detail calls below depend on.
    if (n == 0) {
        CheckPageOn.fill(false);
        summary(t, r);
        return;
    }
    // Returns silently for out-of-range rows and for rows the summary did not mark.
    if (n < 1 || n > ColumnRowCount || !CheckPageOn[std::size_t(n)])
        return;
    Cells c(t, r.v);
    const int lambdaRow = ColumnSlendernessRow(r.o.Norms);
    // All codes but EC3 and AISI report their slenderness through LambdaMaxSP and the Table 32
    // limit LambdaUc.
    if (n == lambdaRow) {
        switch (r.o.Norms) {
        case CodeEC3: t.Val(QStringLiteral("LambdaECMax"), r.v["LambdaECMax"], nullptr, 0, 1), t.Val(QStringLiteral("LambdaUcEC"), r.in.LambdaUcEC, nullptr, 0, 1); break;
        case CodeAISI: t.Val(QStringLiteral("LambdaMax"), r.v["LambdaMax"], nullptr, 0, 1), t.Val(QStringLiteral("LambdaUcAISI"), r.in.LambdaUcAISI, nullptr, 0, 1); break;
        default: slendernessDetail(c, "LambdaMaxSP", "LambdaUc"); break;
        }
        return;
    }
    switch (r.o.Norms) {
    case CodeEC3: ec3Detail(c, n, r); break;
    case CodeAISI: aisiDetail(c, n, r); break;
    case CodeSP16: sp16Detail(c, n); break;
    case CodeSP260: sp260Detail(c, n); break;
    default: break;
    }
    // Runs after the detail writers, so only the formula line of the area the strength check took
    // survives on page 1.
    if (n == 1 && (r.o.Norms == CodeSP16 || r.o.Norms == CodeSP260))
        strengthAreaLines(t, r.StrengthArea, r.o.Norms == CodeSP260);
}

TReportRequest ColumnReportRequest(const TColumnResult &aResult, const TProfile &aProfile,
                                   const TSectionHoleArrangement &aHoles)
{
    TReportRequest q;
    const TColumnSection &sec = aResult.sec;
    q.GeometryData = sec.Draw;
    // The drawing starts from the section's drawing data and is then initialised from the profile
    // before centres are added.
    InitGeometry4Draw(aProfile, q.GeometryData);
    FillGeometryCentres(q.GeometryData, sec.Gross, sec.Eff);
    // A double section sets its net centre from the double net properties, a single section from
    // the single ones.
    if (aResult.Double)
        SetNetSectionCentre(q.GeometryData, sec.NetDouble.XXcnetSingl, sec.NetDouble.YYcnet);
    else
        SetNetSectionCentre(q.GeometryData, sec.NetSingle.XXcnet, sec.NetSingle.YYcnet);
    q.ModuleName = ColumnModuleName;
    q.ReportPages = {rpGeneralData, rpGrossSection, rpCheck};
    // Every code but AISI gets the effective section page.
    if (aResult.o.Norms != CodeAISI)
        q.ReportPages.include(rpEffSection);
    if (aResult.HolesPresent) {
        q.ReportPages.include(rpNetSection);
        q.GeometryData.Holes = aHoles;
    }
    // The callbacks keep only this pointer, so aResult must stay alive and unchanged for as long
    // as the request may call them.
    const TColumnResult *r = &aResult;
    q.OnGeneralData = [r](TReportTemplate &t) { ColumnGeneralData(t, *r); };
    q.OnCheck = [r](TReportTemplate &t, int n) { ColumnCheck(t, n, *r); };
    q.GrossSectionProperties = sec.Gross;
    q.EffSectionProperties = sec.Eff;
    q.ElementName = aResult.in.ElementName;
    return q;
}
