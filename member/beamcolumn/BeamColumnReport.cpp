/*
 * Fills a report template from one finished beam-column result. The request built at the end
 * registers callbacks that own the result. The general-data callback prints the inputs of the
 * active code's page. The check callback first writes the summary (n = 0), which marks in
 * CheckPageOn each row that was performed; later calls with a row number write a detail page only
 * for a marked row. Each value goes through Writer into the template variable of the same name,
 * and each template block whose case does not apply is deleted by name, so only the branch taken
 * remains.
 */
#include "beamcolumn/BeamColumnReport.h"

#include "beamcolumn/BeamColumnPictures.h"
#include "common/DesignCodes.h"
#include "model/UnitsDataModule.h"
#include "report/ReportData.h"

namespace {

// Powers of the unit symbol.
constexpr int Plain = 0, Power1 = 1, Area = 2, Modulus = 3;

// The writers' view of the template: a number in a measure, a plain number
// with the decimals of the ratio measure, a value of the result by name.
struct Writer {
    // The template being filled; its variables and blocks are addressed by name.
    TReportTemplate &t;
    // The result every writer reads; its map v holds the computed values under their report
    // variable names.
    const TBeamColumnResult &r;

    // Resolves a measure of the global data module, or null when DM is null, in which case the
    // value is written with no measure.
    static TMeasure *m(TMeasure *TDM::*aMember) { return DM ? DM->*aMember : nullptr; }
    // Plain numbers take the ratio measure's decimal places, or 3 when that measure is
    // unavailable.
    static int ratioDecimals() { return DM && DM->mRatios ? DM->mRatios->DecPlaces() : 3; }

    // Every unit writer passes 0 as the decimals argument, while plain and limit pass explicit
    // decimals and no measure; aPower is the power of the unit symbol.
    void val(const QString &n, double v, TMeasure *TDM::*aMeasure, int aPower) { t.Val(n, v, m(aMeasure), aPower, 0); }
    void len(const QString &n, double v) { val(n, v, &TDM::mLengths, Power1); }
    void dim(const QString &n, double v) { val(n, v, &TDM::mCSDimensions, Power1); }
    void force(const QString &n, double v) { val(n, v, &TDM::mForses, Power1); }
    void moment(const QString &n, double v) { val(n, v, &TDM::mMoments, Power1); }
    void stress(const QString &n, double v) { val(n, v, &TDM::mStresses, Power1); }
    // Areas, moduli and eccentricities all use the section-property measure and differ only in the
    // power: 2, 3 and 1.
    void area(const QString &n, double v) { val(n, v, &TDM::mSectionProperties, Area); }
    void modulus(const QString &n, double v) { val(n, v, &TDM::mSectionProperties, Modulus); }
    void ecc(const QString &n, double v) { val(n, v, &TDM::mSectionProperties, Power1); }
    void plain(const QString &n, double v) { t.Val(n, v, nullptr, Plain, ratioDecimals()); }
    // Slenderness limits always print with one decimal, whatever the ratio measure says.
    void limit(const QString &n, double v) { t.Val(n, v, nullptr, Plain, 1); }
    // Values of the result by their report variable.
    void forceV(const char *n) { force(QLatin1String(n), r.v[QLatin1String(n)]); }
    void momentV(const char *n) { moment(QLatin1String(n), r.v[QLatin1String(n)]); }
    void stressV(const char *n) { stress(QLatin1String(n), r.v[QLatin1String(n)]); }
    void areaV(const char *n) { area(QLatin1String(n), r.v[QLatin1String(n)]); }
    void modulusV(const char *n) { modulus(QLatin1String(n), r.v[QLatin1String(n)]); }
    void lenV(const char *n) { len(QLatin1String(n), r.v[QLatin1String(n)]); }
    void plainV(const char *n) { plain(QLatin1String(n), r.v[QLatin1String(n)]); }
    // Removes a named block of the template; used to drop the branch a case does not take.
    void del(const char *n) { t.Del(QLatin1String(n)); }
};

// ---- general data ----------------------------------------------------------

void ltbBlock(Writer &w, const TBeamColumnInput &in, double C1, bool aSingle, const QImage &aMbEd)
{
    // C1 comes from the caller because EC3 prints the entered C1 while SP 260 prints the result's
    // C1. With the LTB check on, a double section drops prLTB_1 and prLTB_3 (C3 and the MbEd
    // picture); with it off, all four LTB blocks go.
    if (in.prCheckLTB_EC) {
        w.len(QStringLiteral("LcrLT"), in.LcrLT);
        w.plain(QStringLiteral("kEnd"), in.kEnd);
        w.plain(QStringLiteral("kw"), in.kw);
        w.plain(QStringLiteral("C1"), C1);
        w.plain(QStringLiteral("C2"), in.C2);
        if (aSingle) {
            w.plain(QStringLiteral("C3"), in.C3);
            w.t.Img(QStringLiteral("MbEd"), aMbEd);
        } else {
            w.del("prLTB_1");
            w.del("prLTB_3");
        }
        w.t.Img(QStringLiteral("TransverseLoadLevel"), w.r.TransverseLoadLevel);
    } else {
        w.del("prLTB");
        w.del("prLTB_1");
        w.del("prLTB_2");
        w.del("prLTB_3");
    }
}

// Prints the EC3 page's inputs. Any SingleDouble other than 2 counts as a single section, which
// adds the MbEd and MsEd pictures. Buckling lengths appear either as lengths (mode 1) or as the
// factors ky and kz, and the other block is deleted.
void generalEC3(Writer &w)
{
    const TBeamColumnInput &in = w.r.In;
    const bool single = w.r.SingleDouble != 2;
    w.moment(QStringLiteral("MyEd"), in.MyEd);
    w.moment(QStringLiteral("MysEd"), in.MysEd);
    if (in.prInpBucklLehgthFactor == 1) {
        w.len(QStringLiteral("LcrYEC"), in.LcrYEC);
        w.len(QStringLiteral("LcrZEC"), in.LcrZEC);
        w.del("prInpBucklLehgthFactor_2");
    } else {
        w.plain(QStringLiteral("ky"), in.ky);
        w.plain(QStringLiteral("kz"), in.kz);
        w.del("prInpBucklLehgthFactor_1");
    }
    w.len(QStringLiteral("LcrT"), in.LcrT);
    ltbBlock(w, in, in.C1, single, w.r.MbEd);
    w.t.Img(QStringLiteral("MomentDiagram"), w.r.MomentDiagram);
    // ψ belongs only to the linear diagram; for the other kinds its line is removed.
    if (in.MomentDiagramKind == DiagramLinear) w.plain(QStringLiteral("psi"), in.MomentDiagramPsi);
    else w.del("psiLinear");
    if (single) w.t.Img(QStringLiteral("MsEd"), w.r.MsEd);
    else w.del("Single_MsEd");
    if (w.r.Options.SlendernessLimCheck) w.plain(QStringLiteral("LambdaUcEC"), in.LambdaUcEC);
    else w.del("SlendernessLimCheck");
}

// Prints the AISI page's inputs, each unbraced length next to its K factor.
void generalAISI(Writer &w)
{
    const TBeamColumnInput &in = w.r.In;
    w.moment(QStringLiteral("M_AISI"), in.M_AISI);
    w.len(QStringLiteral("LxAI"), in.LxAI);
    w.plain(QStringLiteral("KxcAI"), in.KxcAI);
    w.len(QStringLiteral("LyAI"), in.LyAI);
    w.plain(QStringLiteral("KycAI"), in.KycAI);
    w.len(QStringLiteral("LtAI"), in.LtAI);
    w.plain(QStringLiteral("KtAI"), in.KtAI);
    // The check P/Pa + M/Ma takes M as entered (the required second-order
    // moment): the page prints no C.m, only its note.
    if (w.r.SingleDouble != 2) {
        w.del("Double");
        w.del("prCb");
        w.plain(QStringLiteral("CTF"), in.CTF);
        // Only the sign of CsAISI matters: a value above 0 prints +1 with the CsPlus picture,
        // while 0 or a negative value prints −1.
        const bool plus = in.CsAISI > 0;
        w.t.Str(QStringLiteral("Cs"), plus ? QStringLiteral("Cs = +1") : QStringLiteral("Cs = -1"));
        w.t.Img(QStringLiteral("Cs_image"), plus ? QStringLiteral("CsPlus") : QStringLiteral("CsMinus"));
    } else {
        w.del("Single");
        w.del("CS_line");
        w.plainV("Cb");
        w.dim(QStringLiteral("FastSpacingContBuildUp"), in.FastSpacingContBuildUp);
        // With CbModeAISI 0 (calculated), the moments Mmax, MA, MB and MC are printed next to the
        // result's Cb; with any other mode the prCb block goes.
        if (in.CbModeAISI == 0) {
            w.moment(QStringLiteral("Mmax"), in.Mmax);
            w.moment(QStringLiteral("MA"), in.MA);
            w.moment(QStringLiteral("MB"), in.MB);
            w.moment(QStringLiteral("MC"), in.MC);
        } else {
            w.del("prCb");
        }
    }
    // With continuous restraint against distortion no length Lm is printed; without it, Lm
    // appears.
    if (in.prContiRestrDistortion) {
        w.del("prContiRestrDistortion_false");
    } else {
        w.del("prContiRestrDistortion_true");
        w.len(QStringLiteral("Lm"), in.Lm);
    }
    if (w.r.Options.SlendernessLimCheck) w.plain(QStringLiteral("LambdaUcAISI"), in.LambdaUcAISI);
    else w.del("SlendernessLimCheck");
    // Hole size and spacing print only when holes are checked; otherwise the hole block goes.
    if (in.prHolesAISI) {
        w.dim(QStringLiteral("DDh"), in.HoleDataAISI.DDh);
        w.dim(QStringLiteral("SSh"), in.HoleDataAISI.SSh);
        w.del("NOTprHoleAlongElcomprAISI");
    } else {
        w.del("prHoleAlongElcomprAISI");
    }
}

// Prints the SP 16 page's inputs. A single section reads its own fields (eSingle, MbucklSingle,
// MeffSingle, MprochnSingle) in place of the double-section ones.
void generalSP16(Writer &w)
{
    const TBeamColumnInput &in = w.r.In;
    const bool single = w.r.SingleDouble != 2;
    // Only TypeOfLoadingSP 2 means entered moments; 1, or any other value, is treated as an
    // eccentricity.
    const bool moment = in.TypeOfLoadingSP == 2;
    if (!moment) {
        w.dim(QStringLiteral("ei_"), single ? in.eSingle : in.ei_);
        w.del("DesigTypeComprBend_2");
    } else {
        w.moment(QStringLiteral("M_buckl"), single ? in.MbucklSingle : in.M_buckl);
        w.moment(QStringLiteral("M_eff"), single ? in.MeffSingle : in.M_eff);
        w.del("DesigTypeComprBend_1");
    }
    // The strength moment appears only with moment loading and the strength check on; with
    // eccentricity loading its block goes even if prStrengthCheckSP16 is set.
    if (moment && in.prStrengthCheckSP16) w.moment(QStringLiteral("M_prochn"), single ? in.MprochnSingle : in.M_prochn);
    else w.del("DesigTypeComprBend_2_Check2");
    if (single) {
        w.del("Double_Radio2_Check3");
        w.del("Double");
    } else {
        // Table D.5's end moments print for a double section only when moments are entered and
        // Table D.5 is chosen, while Mxmx prints for every double section.
        if (moment && in.TableD5) {
            w.moment(QStringLiteral("M1"), in.M1);
            w.moment(QStringLiteral("M2"), in.M2);
        } else {
            w.del("Double_Radio2_Check3");
        }
        w.moment(QStringLiteral("Mxmx"), in.Mxmx);
    }
    w.len(QStringLiteral("lefx"), in.Lefx);
    w.len(QStringLiteral("lefy"), in.Lefy);
    w.plain(QStringLiteral("GammaCcom"), in.GammaCcom);
    w.plain(QStringLiteral("GammaCstrength"), in.GammaCstrength);
    // The limits come from the result, not the input: one limit for a single section, separate x
    // and y limits for a double one.
    if (!w.r.Options.SlendernessLimCheck) {
        w.del("SlendernessLimCheck_Single");
        w.del("SlendernessLimCheck_Double");
    } else if (single) {
        w.limit(QStringLiteral("LambdaUc"), w.r.v["LambdaUc"]);
        w.del("SlendernessLimCheck_Double");
    } else {
        w.limit(QStringLiteral("LambdaUcX"), w.r.v["LambdaUcX"]);
        w.limit(QStringLiteral("LambdaUcY"), w.r.v["LambdaUcY"]);
        w.del("SlendernessLimCheck_Single");
    }
    w.plain(QStringLiteral("GammaMsp"), w.r.Options.GammaM);
}

// Prints the SP 260 page's inputs; Lefx and Lefy are the same fields the SP 16 page prints.
void generalSP260(Writer &w)
{
    const TBeamColumnInput &in = w.r.In;
    const bool single = w.r.SingleDouble != 2;
    w.moment(QStringLiteral("Mbuckl"), in.Mbuckl);
    w.moment(QStringLiteral("Mstr"), in.Mstr);
    if (in.prInpBucklLehgthFactorSP260 == 1) {
        w.len(QStringLiteral("lefx"), in.Lefx);
        w.len(QStringLiteral("lefy"), in.Lefy);
        w.del("prInpBucklLehgthFactor_2");
    } else {
        w.plain(QStringLiteral("miuX"), in.miuX);
        w.plain(QStringLiteral("miuY"), in.miuY);
        w.del("prInpBucklLehgthFactor_1");
    }
    w.len(QStringLiteral("LefTT"), in.LefTT);
    // The entered Mcr is shown only when DetermMcrSP260 is 2 (entered).
    if (w.r.Options.DetermMcrSP260 == 2) w.moment(QStringLiteral("McrINP"), in.McrINP);
    else w.del("DetermMcrSP260_2");
    // Unlike the EC3 page, the C1 shown here is the result's, not the entered one.
    ltbBlock(w, in, w.r.C1, single, w.r.MbEd);
    if (single) {
        w.t.Img(QStringLiteral("MsEd"), w.r.MsEd);
        w.del("Double");
    } else {
        w.len(QStringLiteral("SpacingBuildUp"), in.SpacingBuildUp);
        w.del("Single_MsEd");
    }
    w.plain(QStringLiteral("GammaCsp260com"), in.GammaCsp260com);
    w.plain(QStringLiteral("GammaCsp260strength"), in.GammaCsp260strength);
    // γm is read from the result here, while the SP 16 page prints the option GammaM.
    w.plainV("GammaMsp");
}

// ---- summary rows ------------------------------------------------------------

QString formulaPicture(const TBeamColumnResult &r, int i)
{
    // Picks a summary row's formula picture, or an empty name for none. EC3 rows up to 3 are named
    // by row alone; rows 4 and 5 also carry SingleDouble, so row 4 of a double section gives
    // formulaEC3_bc_4_2; later rows get none. AISI has a picture only for RowAISI_H12. SP 260 rows
    // 1 and 2 end in a for a single section and b for a double one, e.g. formulaSP260_bc_1b. SP 16
    // has none.
    switch (r.Norms) {
    case CodeEC3:
        if (i <= 3) return QStringLiteral("formulaEC3_bc_%1").arg(i);
        if (i <= 5) return QStringLiteral("formulaEC3_bc_%1_%2").arg(i).arg(r.SingleDouble);
        return {};
    case CodeAISI: return i == RowAISI_H12 ? QStringLiteral("formulaAISI_bc_1") : QString();
    case CodeSP260:
        if (i <= 2) return QStringLiteral("formulaSP260_bc_%1%2").arg(i).arg(r.SingleDouble == 2 ? "b" : "a");
        return QStringLiteral("formulaSP260_bc_%1").arg(i);
    default: return {};
    }
}

// The slenderness rows: the row number and the pair (value, limit) by name.
struct SlendernessRow {
    // The row this pair of names belongs to.
    int row;
    // Names in r.v of the computed slenderness and of its limit.
    const char *value, *limit;
};

// Fills s with the row's slenderness names and tells whether row i is a slenderness row. For EC3
// and AISI, s is filled even when the answer is false. SP 16 has three such rows: one for a single
// section, and x and y rows for a double one. SP 260 has none.
bool slendernessRow(const TBeamColumnResult &r, int i, SlendernessRow &s)
{
    switch (r.Norms) {
    case CodeEC3: s = {RowEC3Slenderness, "LambdaECMax", "LambdaUcEC"}; return i == s.row;
    case CodeAISI: s = {RowAISISlenderness, "LambdaMax", "LambdaUcAISI"}; return i == s.row;
    case CodeSP16:
        if (i == RowSP16Slenderness) s = {i, "LambdaMaxSP", "LambdaUc"};
        else if (i == RowSP16SlendernessX) s = {i, "LambdaX", "LambdaUcX"};
        else if (i == RowSP16SlendernessY) s = {i, "LambdaY", "LambdaUcY"};
        else return false;
        return true;
    default: return false;
    }
}

// Writes the summary table and decides which detail pages exist.
void summary(Writer &w)
{
    const TBeamColumnResult &r = w.r;
    // Each run starts with every detail page off; BeamColumnPutCheck writes only the rows marked
    // here, so the n = 0 call must come before any detail call for the same result.
    CheckPageOn.fill(false);
    for (int i = 1; i <= BeamColumnRowCount; ++i) {
        const QString name = BeamColumnCheckName(r.Norms, i);
        // Rows end at the first row the code leaves unnamed, even before BeamColumnRowCount.
        if (name.isEmpty()) break;
        // Blocks are named by row number, e.g. 3, Ok3 and formula3 for row 3. The SP 16 skip test
        // below holds for RowSP16Slenderness of a double section and for every later row of a
        // single one, because both sides of == are then equal.
        const QString block = QString::number(i);
        // SP 16: row 8 belongs to a single section, rows 9 and 10 to a double one.
        if (r.Norms == CodeSP16 && i >= RowSP16Slenderness && (i == RowSP16Slenderness) == (r.SingleDouble == 2))
            continue;
        // A row that was not performed loses its block and stays off, so it gets no detail page.
        // The SP 16 rows skipped above are neither deleted nor marked.
        if (!r.rows[std::size_t(i)].performed) {
            w.t.Del(block);
            continue;
        }
        SlendernessRow s{};
        bool ok = true;
        if (slendernessRow(r, i, s)) {
            const double value = r.v[QLatin1String(s.value)], limit = r.v[QLatin1String(s.limit)];
            w.t.Str(name, ComparisonText(nullptr, value, limit));
            // A slenderness row passes when the value does not exceed its limit, e.g. 150 against
            // 200.
            ok = value <= limit;
        } else {
            const double ratio = r.rows[std::size_t(i)].value;
            w.t.Str(name, RatioText(Writer::m(&TDM::mRatios), ratio));
            // Every other row passes at a utilisation of 1 or less: 0.98 passes, 1.02 fails.
            ok = ratio <= 1;
            const QString picture = formulaPicture(r, i);
            if (!picture.isEmpty()) w.t.Img(QStringLiteral("formula") + block, picture);
        }
        w.t.Str(QStringLiteral("Ok") + block, CheckSignText(ok));
        CheckPageOn[std::size_t(i)] = true;
    }
}

// ---- detail pages ------------------------------------------------------------

void detailEC3(Writer &w, int n)
{
    const TBeamColumnResult &r = w.r;
    const bool dbl = r.SingleDouble == 2;
    const bool class4 = r.SectionClassEC == 4;
    switch (n) {
    case RowEC3Strength:
        w.forceV("Nc");
        // Class 4 sections use the effective area Ae in the strength row; other classes use the
        // gross area Ag.
        if (class4) {
            w.areaV("Ae");
            w.del("SectionClassECstrength_3");
        } else {
            w.areaV("Ag");
            w.del("SectionClassECstrength_4");
        }
        w.stressV("fy");
        w.plainV("GammaM0");
        w.forceV("NcRd");
        // A double section's strength rows also show the strength moment and the smaller moment
        // resistance, and drop the single-section block.
        if (dbl) {
            w.moment(QStringLiteral("MysEd"), r.In.MysEd);
            w.momentV("McyRdmin");
            w.del("single");
        }
        break;
    case RowEC3StrengthNet:
        w.forceV("Nc");
        w.areaV("Anet");
        w.stressV("fy");
        w.plainV("GammaM2");
        w.forceV("NcRdnet");
        if (dbl) {
            w.moment(QStringLiteral("MysEd"), r.In.MysEd);
            w.momentV("McyRdNETmin");
            w.del("single");
        }
        break;
    case RowEC3_625:
    case RowEC3_661:
    case RowEC3_662:
        w.forceV("Nc");
        w.moment(QStringLiteral("MyEd"), r.In.MyEd);
        // eN is printed as a magnitude, whatever its sign in the result.
        w.ecc(QStringLiteral("eN"), std::fabs(r.v["eN"]));
        w.lenV("L");
        w.lenV("LcrYEC");
        w.lenV("LcrZEC");
        w.plainV("LambdaEC_y");
        w.plainV("LambdaEC_z");
        if (n == RowEC3_625) {
            w.stressV("fy");
            w.plainV("GammaM1");
            w.forceV("NbyRd");
            w.forceV("NbzRd");
            w.forceV("NbTTFRd");
            w.forceV("NbRd");
            // A χLT below 1 shows Mcr and the relative LTB slenderness; at χLT = 1 that block
            // goes.
            if (r.ChiLT < 1) {
                w.momentV("Mcr");
                w.plainV("LambdaEC_");
            } else {
                w.del("hiLT_LT_1");
            }
            w.plainV("hiLT");
            w.modulusV("W_min");
            w.momentV("MbRd");
        } else {
            // Rows RowEC3_661 and RowEC3_662 keep their reduction and interaction factors under
            // names built from the row number, hi_<n> and k__<n>, in both r.v and the template.
            w.plain(QStringLiteral("hi_%1").arg(n), r.v[QStringLiteral("hi_%1").arg(n)]);
            w.areaV("Ag");
            w.areaV("Ae");
            w.stressV("fy");
            w.plainV("GammaM1");
            w.forceV("NRk");
            w.plainV("hiLT");
            w.modulusV("W_min");
            w.momentV("M_Rk");
            // EN 1993-1-1 Annex A: what k is made of.
            w.forceV("NcrY");
            w.forceV("NcrZ");
            w.forceV("NcrT");
            w.plainV("muY");
            w.plainV("muZ");
            w.plainV("aLT");
            w.plainV("epsY");
            w.momentV("Mcr0");
            w.plainV("Lambda0");
            w.plainV("Lambda0lim");
            // ψ is printed only when the result holds it; otherwise the psiLinear block goes.
            if (r.v.has(QStringLiteral("psi"))) w.plainV("psi");
            else w.del("psiLinear");
            w.plainV("Cmy0");
            w.plainV("Cmy");
            w.plainV("CmLT");
            w.plain(QStringLiteral("k__%1").arg(n), r.v[QStringLiteral("k__%1").arg(n)]);
        }
        break;
    case RowEC3Slenderness:
        w.plainV("LambdaECMax");
        w.limit(QStringLiteral("LambdaUcEC"), r.In.LambdaUcEC);
        break;
    default: break;
    }
}

// Writes an AISI detail page; only the slenderness row and RowAISI_H12 have content, and any other
// row leaves the template unchanged.
void detailAISI(Writer &w, int n)
{
    const TBeamColumnResult &r = w.r;
    if (n == RowAISISlenderness) {
        w.plainV("LambdaMax");
        w.limit(QStringLiteral("LambdaUcAISI"), r.In.LambdaUcAISI);
        return;
    }
    if (n != RowAISI_H12) return;
    w.forceV("P_");
    w.momentV("M_");
    w.stressV("Fef");
    // A double section adds the torsional-flexural values and drops the single block.
    if (r.SingleDouble == 2) {
        w.del("single");
        w.stressV("FeT");
        w.stressV("FnF_T");
        w.areaV("AeffFd");
        w.forceV("PncF_T");
    }
    w.stressV("Fd");
    // Pnd is printed only when the section has lips; otherwise the profile block goes.
    if (r.HasLips) w.forceV("Pnd");
    else w.del("profile");
    w.forceV("Pn");
    // ASD prints SFc and SFb, and any other method (LRFD or LSD) prints RFc and RFb; each case
    // deletes the other's two blocks.
    if (r.AisiMethod == TAisiMethod::ASD) {
        w.plainV("SFc");
        w.plainV("SFb");
    } else {
        w.del("prASDLRFD_ASD");
        w.del("prASDLRFD_ASD_2");
    }
    if (r.AisiMethod != TAisiMethod::ASD) {
        w.plainV("RFc");
        w.plainV("RFb");
    } else {
        w.del("prASDLRFD_LRFD_LSD");
        w.del("prASDLRFD_LRFD_LSD_2");
    }
    w.forceV("Pa");
    w.modulusV("Sf");
    w.stressV("Fn");
    w.momentV("Mne");
    w.modulusV("Se");
    w.momentV("Mnl");
    // Mnd appears only when distortional bending was taken into account.
    if (r.DistortionalBending) w.momentV("Mnd");
    else w.del("chAISIDistBucklBendPresence");
    w.momentV("Mn");
    w.momentV("MMa");
}

// Common head of the SP 16 buckling pages RowSP16_109, RowSP16_111 and RowSP16_115: force, entered
// effective lengths and both slenderness pairs.
void sp16Buckling(Writer &w)
{
    w.forceV("Nc");
    w.len(QStringLiteral("Lefx"), w.r.In.Lefx);
    w.len(QStringLiteral("Lefy"), w.r.In.Lefy);
    w.plainV("LambdaX");
    w.plainV("LambdaY");
    w.plainV("LambdaFicX");
    w.plainV("LambdaFicY");
}

// Writes one SP 16 detail page. Strength rows take γc for strength from the input, and buckling
// rows take γc for compression from the input.
void detailSP16(Writer &w, int n)
{
    const TBeamColumnResult &r = w.r;
    switch (n) {
    case RowSP16_106mef20:
        w.forceV("Nc");
        w.areaV("Aeff");
        w.plainV("mef");
        w.momentV("Mmef20");
        w.modulusV("Wmef20");
        w.stressV("Ry");
        w.plain(QStringLiteral("GammaCstrength"), r.In.GammaCstrength);
        break;
    case RowSP16_106net_:
    case RowSP16_106net:
        w.forceV("Nc");
        w.areaV("Anet");
        // The two net rows differ only in the names they read: abs_M_pr with Wy_Wx_2, or
        // abs_M_prochn with Wy_Wx.
        if (n == RowSP16_106net_) {
            w.momentV("abs_M_pr");
            w.modulusV("Wy_Wx_2");
        } else {
            w.momentV("abs_M_prochn");
            w.modulusV("Wy_Wx");
        }
        w.stressV("Ry");
        w.plain(QStringLiteral("GammaCstrength"), r.In.GammaCstrength);
        w.plainV("GammaCc");
        break;
    case RowSP16_106eff:
        w.forceV("Nc");
        w.areaV("Aeff");
        w.momentV("abs_M_prochn");
        w.modulusV("Wy_Wx");
        w.stressV("Ry");
        w.plain(QStringLiteral("GammaCstrength"), r.In.GammaCstrength);
        break;
    case RowSP16_109:
        sp16Buckling(w);
        w.plainV("m");
        w.plainV("eta");
        w.plainV("mef");
        w.plainV("fiEE");
        w.areaV("Aeff");
        w.stressV("Ry");
        w.plain(QStringLiteral("GammaCcom"), r.In.GammaCcom);
        break;
    case RowSP16_111:
        sp16Buckling(w);
        // mx is written under the template name m.
        w.plain(QStringLiteral("m"), r.v["mx"]); // m.x of the out-of-plane check
        // Leffib is shown only when mx exceeds 5, e.g. mx = 6; at mx = 5 the block goes.
        if (r.v["mx"] > 5) w.lenV("Leffib");
        else w.del("m_gt_5");
        w.plainV("c111");
        // cmax is printed only when the result holds it.
        if (r.v.has(QStringLiteral("cmax"))) w.plainV("cmax"); // 9.2.5, above λ̄y = 3.14
        else w.del("cmax_applies");
        w.plainV("fiY");
        w.areaV("Aeff");
        w.stressV("Ry");
        w.plain(QStringLiteral("GammaCcom"), r.In.GammaCcom);
        break;
    case RowSP16_115:
        sp16Buckling(w);
        w.plainV("fi115");
        w.areaV("Aeff");
        w.stressV("Ry");
        w.plain(QStringLiteral("GammaCcom"), r.In.GammaCcom);
        break;
    case RowSP16Slenderness:
        w.plainV("LambdaMaxSP");
        w.limit(QStringLiteral("LambdaUc"), r.v["LambdaUc"]);
        break;
    case RowSP16SlendernessX:
        w.plainV("LambdaX");
        w.limit(QStringLiteral("LambdaUcX"), r.v["LambdaUcX"]);
        break;
    case RowSP16SlendernessY:
        w.plainV("LambdaY");
        w.limit(QStringLiteral("LambdaUcY"), r.v["LambdaUcY"]);
        break;
    default: break;
    }
}

// Maps curve code 1 to a, 2 to b and any other code to c.
QString curveLetter(int aCode) { return aCode == 1 ? QStringLiteral("a") : aCode == 2 ? QStringLiteral("b") : QStringLiteral("c"); }

void detailSP260(Writer &w, int n)
{
    const TBeamColumnResult &r = w.r;
    const bool dbl = r.SingleDouble == 2;
    // The single γc for strength used on both SP 260 strength rows.
    const double gs = r.In.GammaCsp260strength;
    switch (n) {
    case RowSP260_777:
    case RowSP260_777net:
        w.forceV("Nc");
        // A double section prints the strength moment with gross or net properties: Ae and Wd on
        // RowSP260_777, Aefn and WdNet on RowSP260_777net.
        if (dbl) {
            w.del("single1");
            w.moment(QStringLiteral("Mstr"), r.In.Mstr);
            w.areaV(n == RowSP260_777 ? "Ae" : "Aefn");
            w.del("single2");
            w.modulusV(n == RowSP260_777 ? "Wd" : "WdNet");
        }
        w.stressV("Ry");
        w.plain(QStringLiteral("GammaCsp260strength"), gs);
        break;
    case RowSP260_OneStrength:
        w.forceV("N1");
        w.momentV("M1");
        // eNOne keeps its sign, unlike eN on the buckling row, which is printed as a magnitude.
        w.ecc(QStringLiteral("eNOne"), r.v["eNOne"]);
        w.areaV("Aone");
        w.modulusV("WWxupeff");
        w.modulusV("WWylefteff");
        w.stressV("Ry");
        w.plain(QStringLiteral("GammaCsp260strength"), gs);
        break;
    case RowSP260_7101:
        w.forceV("Nc");
        w.moment(QStringLiteral("Mbuckl"), r.In.Mbuckl);
        w.ecc(QStringLiteral("eN"), std::fabs(r.v["eN"]));
        if (dbl) w.del("single1");
        w.areaV("Ae");
        w.modulusV("W_eff_");
        w.lenV("L");
        // The miu factors appear only when lengths were entered as factors (mode 2); Lefx and Lefy
        // print from the result either way.
        if (r.In.prInpBucklLehgthFactorSP260 == 2) {
            w.plain(QStringLiteral("miuX"), r.In.miuX);
            w.plain(QStringLiteral("miuY"), r.In.miuY);
        } else {
            w.del("prInpBucklLehgthFactorSP260_2");
        }
        w.lenV("Lefx");
        w.lenV("Lefy");
        w.len(QStringLiteral("LefTT"), r.In.LefTT);
        if (r.In.prCheckLTB_EC) w.len(QStringLiteral("LcrLT"), r.In.LcrLT);
        else w.del("prLTB");
        w.plainV("LambdaFicX");
        w.plainV("LambdaFicY");
        // The curve letters are fixed: a for x, b for y, and a again for torsional-flexural
        // buckling.
        w.t.Str(QStringLiteral("SectionTypeFI_SP260x"), curveLetter(1));
        w.t.Str(QStringLiteral("SectionTypeFI_SP260y"), curveLetter(2));
        w.plainV("fiX");
        w.plainV("fiY");
        w.forceV("NcrT");
        w.forceV("NcrTF");
        w.plainV("Lambda_TTF");
        w.t.Str(QStringLiteral("SectionTypeFI_SP260"), curveLetter(1));
        w.plainV("fiTTF");
        w.plainV("fimin");
        // A LambdaLT_ of exactly zero drops the Mcr and slenderness block; any other value shows
        // them.
        if (r.v["LambdaLT_"] != 0) {
            w.momentV("Mcr");
            w.plainV("LambdaLT_");
        } else {
            w.del("LambdaLT_NE_0");
        }
        w.plainV("hiLT");
        w.stressV("Ry");
        w.plain(QStringLiteral("GammaCsp260com"), r.In.GammaCsp260com);
        break;
    default: break;
    }
}

} // namespace

// Prints the run's name, the member length (except for AISI), the axial force and the active
// code's inputs, then the commentary; a code outside the four adds nothing in between.
void BeamColumnPutGeneralData(const TBeamColumnResult &r, TReportTemplate &t)
{
    Writer w{t, r};
    t.StrAsIs(QStringLiteral("ElementNameBendCompr"), r.ElementName);
    // The AISI page takes unbraced lengths only: it has no member length.
    if (r.Norms != CodeAISI)
        w.len(QStringLiteral("L"), r.In.L);
    w.force(QStringLiteral("Nc"), r.In.N);
    switch (r.Norms) {
    case CodeEC3: generalEC3(w); break;
    case CodeAISI: generalAISI(w); break;
    case CodeSP16: generalSP16(w); break;
    case CodeSP260: generalSP260(w); break;
    default: break;
    }
    t.StrAsIs(QStringLiteral("CommentaryBendCompr"), r.Commentary);
}

// n = 0 writes the summary; n from 1 to BeamColumnRowCount writes that row's detail page if the
// summary marked it; any other n, or an unmarked row, writes nothing.
void BeamColumnPutCheck(const TBeamColumnResult &r, TReportTemplate &t, int n)
{
    Writer w{t, r};
    if (n == 0) {
        summary(w);
        return;
    }
    if (n < 1 || n > BeamColumnRowCount || !CheckPageOn[std::size_t(n)]) return;
    switch (r.Norms) {
    case CodeEC3: detailEC3(w, n); break;
    case CodeAISI: detailAISI(w, n); break;
    case CodeSP16: detailSP16(w, n); break;
    case CodeSP260: detailSP260(w, n); break;
    default: break;
    }
}

// Builds the report request for one result.
TReportRequest BeamColumnReportRequest(std::shared_ptr<const TBeamColumnResult> aResult)
{
    const TBeamColumnResult &r = *aResult;
    TReportRequest q;
    q.ModuleName = BeamColumnModuleName;
    // General data, gross section and checks appear for every code. AISI has no effective-section
    // page, and EC3 and SP 260 get a second one with its own drawing and properties.
    q.ReportPages = TReportPages{rpGeneralData, rpGrossSection, rpCheck};
    if (r.Norms != CodeAISI) q.ReportPages.include(rpEffSection);
    if (r.Norms == CodeEC3 || r.Norms == CodeSP260) {
        q.ReportPages.include(rpEffSection2);
        q.GeometryData2 = r.Draw2;
        q.EffSectionProperties2 = r.Eff2;
    }
    if (r.HolesPresent) q.ReportPages.include(rpNetSection);
    q.GrossSectionProperties = r.Gross;
    q.EffSectionProperties = r.Eff;
    q.GeometryData = r.Draw1;
    q.ElementName = r.ElementName;
    // Each callback holds its own copy of the shared pointer, so the result stays alive as long as
    // the request's callbacks do.
    q.OnGeneralData = [aResult](TReportTemplate &t) { BeamColumnPutGeneralData(*aResult, t); };
    q.OnCheck = [aResult](TReportTemplate &t, int n) { BeamColumnPutCheck(*aResult, t, n); };
    // The net page from this run's net section, not from the program-wide
    // records that another task may have left.
    q.OnNetSection = [aResult](TReportTemplate &t) { PutNetSectionData(t, aResult->Net); };
    return q;
}
