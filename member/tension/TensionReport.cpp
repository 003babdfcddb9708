/*
 * Fills report templates from one tension result. putGeneralData writes the inputs. putCheck with
 * n = 0 writes the summary rows and marks CheckPageOn for each row it writes; with n ≥ 1 it writes
 * the detail page of check n for the result's code. putCheckAdditionally only removes rows. Writer
 * reads each value from the result's map v under the same name as the template variable and
 * chooses the measure and the decimals by the form asked for. TensionReportRequest wraps these
 * writers in lambdas that hold copies of the result and the picture.
 */
#include "tension/TensionReport.h"

#include "ReportData.h"
#include "ReportTemplate.h"
#include "common/DesignCodes.h"
#include "model/UnitsDataModule.h"

namespace {

// One report page writer: values of the result by report variable, in the
// forms of the page (force, dimension, area, stress, factor, number ...).
class Writer {
public:
    // Holds references only: the template and the result must outlive the writer.
    Writer(TReportTemplate &aTemplate, const TTensionResult &aResult) : t(aTemplate), r(aResult) {}

    void force(const char *n) { t.Val(q(n), r.v[q(n)], DM->mForses, 1, 0); }
    void length(const char *n) { t.Val(q(n), r.v[q(n)], DM->mLengths, 1, 0); }
    void dimension(const char *n) { t.Val(q(n), r.v[q(n)], DM->mCSDimensions, 1, 0); }
    void area(const char *n) { t.Val(q(n), r.v[q(n)], DM->mSectionProperties, 2, 0); }
    void stress(const char *n) { t.Val(q(n), r.v[q(n)], DM->mStresses, 1, 0); }
    // Factors have no measure and take the decimals of the ratio measure. Plain numbers take none,
    // slenderness one.
    void factor(const char *n) { t.Val(q(n), r.v[q(n)], nullptr, 0, DM->mRatios->DecPlaces()); }
    void number(const char *n) { t.Val(q(n), r.v[q(n)], nullptr, 0, 0); }
    void slenderness(const char *n) { t.Val(q(n), r.v[q(n)], nullptr, 0, 1); }
    // The core thickness: twice the dimension's decimals; SP 260 in the
    // unit of displacements.
    void thickness()
    {
        if (r.Norms == CodeSP260)
            t.Val(QStringLiteral("t"), r.v["t"], DM->mDisplacements, 1, 0);
        else
            t.Val(QStringLiteral("t"), r.v["t"], DM->mCSDimensions, 1, 2 * DM->mCSDimensions->DecPlaces());
    }
    void del(const char *n) { t.Del(q(n)); }
    // The AISI factor of a limit state: Ω as a number (ASD) or φ (LRFD, LSD).
    void aisiFactor(const char *suffix)
    {
        // Deletes the template row of the other method, then writes "SF" or "RF" plus the suffix.
        // Example: suffix "g" gives "SFg" under ASD and "RFg" otherwise.
        if (r.AisiMethod == TAisiMethod::ASD) {
            del("prASDLRFD_LRFD");
            number(QByteArray("SF").append(suffix).constData());
        } else {
            del("prASDLRFD_ASD");
            factor(QByteArray("RF").append(suffix).constData());
        }
    }

    TReportTemplate &t;
    const TTensionResult &r;

private:
    static QString q(const char *n) { return QString::fromLatin1(n); }
};

// An AISI row holds a resistance compared with Nt. The other codes hold a utilization ratio, which
// passes at 1 or below.
bool passed(const TTensionResult &r, int i)
{
    if (r.Norms == CodeAISI)
        return r.v["Nt"] <= r.rows[std::size_t(i)].value;
    return r.rows[std::size_t(i)].value <= 1;
}

QString summaryText(const TTensionResult &r, int i)
{
    if (r.Norms == CodeAISI)
        return ComparisonText(DM->mForses, r.v["Nt"], r.rows[std::size_t(i)].value);
    return RatioText(DM->mRatios, r.rows[std::size_t(i)].value);
}

double lambdaMax(const TTensionResult &r)
{
    switch (r.Norms) {
    case CodeEC3: return r.v["LambdaMaxEC"];
    case CodeAISI: return r.v["LambdaMaxAI"];
    default: return r.v["LambdaMaxSP"];
    }
}

void summary(TReportTemplate &t, const TTensionResult &r)
{
    // The slenderness check is the last row, and its number depends on the code. The rows before
    // it are the design checks.
    const int last = TensionSlendernessRow(r.Norms);
    for (int i = 1; i <= last; ++i) {
        const QString row = QString::number(i);
        const QString ok = QStringLiteral("Ok") + row;
        if (i == last) {
            // An unchecked slenderness row is removed, and its CheckPageOn flag stays false.
            if (!r.SlendernessChecked) {
                t.Del(row);
                continue;
            }
            const double lambda = lambdaMax(r), limit = r.v["LambdaUt"];
            // SP 260 asks for λ < λu, the other codes for λ ≤ λu.
            const bool ok_ = r.Norms == CodeSP260 ? lambda < limit : lambda <= limit;
            t.Str(TensionCheckName(r.Norms, i), ComparisonText(nullptr, lambda, limit));
            t.Str(ok, CheckSignText(ok_));
            // Only rows actually written get a detail page; putCheck repeats the same conditions.
            CheckPageOn[std::size_t(i)] = true;
            continue;
        }
        if (!r.rows[std::size_t(i)].performed) {
            t.Del(row);
            continue;
        }
        t.Str(TensionCheckName(r.Norms, i), summaryText(r, i));
        t.Str(ok, CheckSignText(passed(r, i)));
        if (r.Norms == CodeSP260)
            t.Img(QStringLiteral("formula") + row, QStringLiteral("formulaSP260_t_") + row);
        CheckPageOn[std::size_t(i)] = true;
    }
}

void detailEC3(Writer &w, int n)
{
    const TTensionResult &r = w.r;
    w.force("Nt");
    switch (n) {
    case 1:
        w.area("Ag");
        if (r.prFyaEC3) { w.del("prFyaEC3_false"); w.stress("fya"); }
        else { w.del("prFyaEC3_true"); w.stress("fy"); }
        w.factor("GammaM0");
        w.force("NtgRd");
        break;
    case 2:
        w.area("Anetfar"); w.stress("fu"); w.factor("GammaM2"); w.force("NtnfarRd");
        break;
    case 3:
        w.area("Anet"); w.stress("fu"); w.factor("GammaM2");
        // Connections 31 and 32 write the bolt ratio rr and NtnRd. The other connections write bta
        // and NtrRd. Each branch deletes the template rows of the other group.
        if (r.Connection == 31 || r.Connection == 32) {
            w.del("TypeOfConnection_1.2.3.5.11_1"); w.del("TypeOfConnection_1.2.3.5.11_2");
            w.factor("rr"); w.force("NtnRd");
        } else {
            w.del("TypeOfConnection_31.32_1"); w.del("TypeOfConnection_31.32_2");
            w.factor("bta"); w.force("NtrRd");
        }
        w.dimension("dia0");
        break;
    case 4:
        w.thickness(); w.factor("ab");
        // The thin-plate branch writes kt and deletes the k1 and αd rows. Otherwise the inner-row
        // αd is written only when there are inner rows.
        if (r.ThinBearing) {
            w.del("t_ge_0.3"); w.del("ab_end"); w.del("ab_inner"); w.factor("kt");
        } else {
            w.del("t_lt_0.3"); w.factor("k1"); w.factor("abEnd");
            if (r.BearingInnerRows) w.factor("abInner");
            else w.del("ab_inner");
        }
        w.dimension("dia"); w.number("nbolt"); w.stress("fu"); w.factor("GammaM2");
        w.force("FbRdMin"); w.force("FbRdSum"); w.stress("fub"); w.area("As"); w.factor("av"); w.force("FvRd");
        w.force("FbRdOwnMax");
        // EN 1993-1-8 3.7(1): the branch that governs.
        w.del(r.BearingSumGoverns ? "branch_min" : "branch_sum");
        w.force("NtbRd");
        break;
    case 5:
        w.area("ant"); w.area("anv"); w.stress("fy"); w.stress("fu"); w.factor("GammaM0"); w.factor("GammaM2");
        w.force("NtbsRd");
        break;
    default:
        break;
    }
}

void detailAISI(Writer &w, int n)
{
    const TTensionResult &r = w.r;
    w.force("Nt");
    switch (n) {
    case 1:
        w.area("Ag");
        if (r.prFyaAISI) { w.del("prFyaAISI_false"); w.stress("fya"); }
        else { w.del("prFyaAISI_true"); w.stress("fy"); }
        w.aisiFactor("g"); w.force("Ptg");
        break;
    case 2:
        w.area("Anetfar"); w.stress("fu"); w.aisiFactor("n"); w.force("Ptn");
        break;
    case 3:
        w.area("Anet"); w.factor("UU"); w.stress("fu"); w.dimension("dia0"); w.aisiFactor("r"); w.force("Ptr");
        break;
    case 4:
        w.thickness(); w.dimension("dia"); w.factor("CC"); w.factor("mf"); w.number("nbolt"); w.stress("fu");
        w.aisiFactor("b"); w.force("Ptb");
        break;
    case 5:
        w.area("Agv"); w.area("Anv"); w.area("Ant"); w.stress("fy"); w.stress("fu"); w.aisiFactor("bs");
        w.force("Ptbs");
        break;
    default:
        break;
    }
}

void strengthSP16(Writer &w)
{
    // Writes Ru when it governs, otherwise Ry, and deletes the condition row of the other case.
    if (w.r.RuGoverns) { w.del("Ryn_le_44"); w.stress("Ru"); }
    else { w.del("Ryn_gt_44"); w.stress("Ry"); }
}

void detailSP16(Writer &w, int n)
{
    w.force("Nt");
    switch (n) {
    case 1:
        w.area("Anet"); strengthSP16(w); w.factor("GammaCt"); w.factor("GammaC");
        break;
    case 2:
        w.area("Anet"); w.stress("Ru"); w.factor("GammaU"); w.factor("gC1");
        break;
    case 3:
        w.stress("Rbp"); w.dimension("dia"); w.thickness(); w.factor("GammaBTable"); w.factor("GammaBBolts");
        w.factor("GammaBsp16"); w.factor("GammaC"); w.number("nbolt");
        break;
    case 4:
        w.area("Anetfar"); strengthSP16(w); w.factor("GammaCt"); w.factor("GammaC");
        break;
    case 5:
        w.stress("Rbp_"); w.dimension("dia"); w.thickness(); w.factor("GammaB1"); w.factor("GammaB2");
        w.number("nbolt");
        break;
    default:
        break;
    }
}

void detailSP260(Writer &w, int n)
{
    w.force("Nt");
    switch (n) {
    case 1: w.area("Ag"); w.stress("Ry"); w.factor("GammaCsp260ten"); break;
    case 2: w.area("Anetfar"); w.stress("Ry"); w.factor("GammaCsp260ten"); w.factor("GammaCt"); break;
    case 3: w.area("Anet"); w.stress("Ry"); w.factor("GammaCsp260ten"); w.factor("GammaCt"); break;
    case 4:
        w.area("Anetangle"); w.stress("Ru"); w.factor("GammaU"); w.factor("gC1"); w.factor("GammaCsp260ten");
        break;
    case 5:
        w.stress("Rbp"); w.thickness(); w.number("nbolt"); w.factor("GammaBsp16"); w.factor("GammaCsp260ten");
        break;
    case 6:
        w.stress("Rbp_"); w.thickness(); w.number("nbolt"); w.factor("gammaB1"); w.factor("gammaB2");
        break;
    default:
        break;
    }
}

void detailSlenderness(Writer &w)
{
    switch (w.r.Norms) {
    case CodeEC3: w.slenderness("LambdaMaxEC"); break;
    case CodeAISI: w.slenderness("LambdaMaxAI"); break;
    default: w.slenderness("LambdaMaxSP"); break;
    }
    w.slenderness("LambdaUt");
}

} // namespace

void putGeneralData(TReportTemplate &aTemplate, const TTensionResult &r, const QImage &aConstruction)
{
    Writer w(aTemplate, r);
    aTemplate.StrAsIs(QStringLiteral("ElementNameTension"), r.ElementName);
    w.force("Nt");
    w.length("L");
    if (r.Norms == CodeSP16)
        w.number("GammaC");
    if (r.Norms == CodeSP260) {
        w.number("GammaCsp260ten");
        w.number("GammaCt");
    }
    w.number("nVertRow");
    w.dimension("p1");
    w.dimension("p2");
    w.dimension("e1");
    w.dimension("b1");
    w.dimension("dia");
    w.dimension("dia0");
    if (r.Norms == CodeSP260) {
        // Only under SP 260: the diameter of the openings along the member is written, or else its
        // row is removed.
        if (r.OpeningsAlongMember)
            w.dimension("dia0far");
        else
            w.del("prOpeningsAlongEltens");
    }
    aTemplate.StrAsIs(QStringLiteral("CommentaryTension"), r.Commentary);
    aTemplate.Img(QStringLiteral("Construction"), aConstruction);
    if (r.Norms == CodeSP16 || r.Norms == CodeSP260)
        w.number("GammaMsp");
}

void putCheck(TReportTemplate &aTemplate, int n, const TTensionResult &r)
{
    if (n == 0) {
        // Cleared before the summary, so that only the rows written by this summary are marked.
        CheckPageOn.fill(false);
        summary(aTemplate, r);
        return;
    }
    const int last = TensionSlendernessRow(r.Norms);
    // Nothing is written for an n out of range, a check that was not performed, or a slenderness
    // check that was not made.
    if (n < 1 || n > last || (n == last ? !r.SlendernessChecked : !r.rows[std::size_t(n)].performed))
        return;
    Writer w(aTemplate, r);
    if (n == last) {
        detailSlenderness(w);
        return;
    }
    switch (r.Norms) {
    case CodeEC3: detailEC3(w, n); break;
    case CodeAISI: detailAISI(w, n); break;
    case CodeSP16: detailSP16(w, n); break;
    case CodeSP260: detailSP260(w, n); break;
    default: break;
    }
}

void putCheckAdditionally(TReportTemplate &aTemplate, int n, const TTensionResult &r)
{
    if (n != 0)
        return;
    CheckPageOnA.fill(false);
    // Rows A1 to A3 are deleted for each additional method that was not performed.
    for (int i = 1; i <= 3; ++i)
        if (!r.additional[std::size_t(i)].performed)
            aTemplate.Del(QStringLiteral("A%1").arg(i));
}

TReportRequest TensionReportRequest(const TTensionResult &aResult, const TGeometry4Draw &aGeometry,
                                    const QImage &aConstruction)
{
    TReportRequest request;
    request.ModuleName = TensionModuleName;
    // Three page kinds: general data, gross section and checks.
    request.ReportPages = TReportPages{rpGeneralData, rpGrossSection, rpCheck};
    // The lambdas capture the result and the picture by value, so the request stays usable after
    // the caller's copies are gone.
    request.OnGeneralData = [aResult, aConstruction](TReportTemplate &t) { putGeneralData(t, aResult, aConstruction); };
    request.GrossSectionProperties = aResult.Gross;
    request.OnCheck = [aResult](TReportTemplate &t, int n) { putCheck(t, n, aResult); };
    request.OnCheckA = [aResult](TReportTemplate &t, int n) { putCheckAdditionally(t, n, aResult); };
    request.hasCheckAdditionally = aResult.isCheckAdditionally;
    request.GeometryData = aGeometry;
    request.ElementName = aResult.ElementName;
    return request;
}
