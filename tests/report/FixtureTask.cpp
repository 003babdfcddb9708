/*
 * Puts the program into a known state for the result-window tests and builds a report request
 * whose callbacks fill the fixture's templates. Each callback is called with n = 0 for its summary
 * page and with a check number for a detail page. The summary pass writes the rows and sets the
 * flags of the detail pages to show. Each detail page writes a load, a resistance and their ratio
 * through WriteDetail.
 */
#include "FixtureTask.h"

#include "ReportData.h"
#include "ReportTemplate.h"
#include "model/ProgramState.h"
#include "model/UnitsDataModule.h"

QString FixtureResources() { return QStringLiteral(VELMORA_TEST_DATA_DIR "/fixture"); }

void SetFixtureState()
{
    Lang = QStringLiteral("EN");
    Norms = 1;
    ResourceLibraryHandle = FixtureResources();
    TProfile p;
    p.BaseName = QStringLiteral("Lipped channels C175-C200");
    p.ProfileName = QStringLiteral("C200x2");
    p.ProfileType = TProfileType::LippedChannelFlate;
    p.Tcoat = 0.004;
    // The same values are copied into GeomLippedChannel below, so the two stay alike.
    p.LippedChannelFlate = {20.0, 0.2, 7.4, 7.4, 2.2, 2.2, 90, 90, 0.3, 0.3, 0.3, 0.3};
    CurrentProfile = p;
    CurrentProfileType = p.ProfileType;
    CurrentProfileName = p.ProfileName;
    CurrentBaseName = p.BaseName;
    CurrentKeyInp = false;
    CurrentTcoat = p.Tcoat;
    GeomLippedChannel = p.LippedChannelFlate;
    CurrentSteel = {QStringLiteral("EN 10346"), QStringLiteral("EN 10346:2015"), QStringLiteral("S350GD"), 35.0, 42.0};
    CurrentHoleArrangement = {};
    CurrentHoleArrangement.NumberHolesWeb = 2;
    CurrentHoleArrangement.HoleSpacingWeb[0] = 5.0;
    CurrentHoleArrangement.HoleSpacingWeb[1] = 10.0;
    CurrentHoleArrangement.prHoleFlange2 = 1;
    CurrentHoleArrangement.bh2 = 3.5;
    CurrentHoleArrangement.dia0w = 1.4;
    CurrentHoleArrangement.dia0f = 1.3;
    Ag = 6.87;
    Ixg = 418.2;
    Alfa = 0.0;
    Aeff = 4.91;
    Wxupeff = 38.4;
    NetPropsLippedChannel = {};
    NetPropsLippedChannel.AAnet = 6.31;
}

namespace {

void WriteDetail(TReportTemplate &t, const QString &title, double nEd, double rd)
{
    t.Str(QStringLiteral("title"), title);
    t.Val(QStringLiteral("NEd"), nEd, DM->mForses, 1, 0);
    t.Val(QStringLiteral("Rd"), rd, DM->mForses, 1, 0);
    // The ratio cell is derived from the two values written above it, so callers choose rd to give
    // the ratio they need.
    t.Str(QStringLiteral("ratio"), RatioText(nullptr, nEd / rd));
}

} // namespace

TReportRequest FixtureRequest(TReportPages aPages)
{
    TReportRequest r;
    r.ReportPages = aPages;
    r.ModuleName = QStringLiteral("FixtureTask");
    r.ElementName = QStringLiteral("Beam <B1> & post");
    r.OnGeneralData = [](TReportTemplate &t) {
        t.Str(QStringLiteral("ElementName"), QStringLiteral("Beam <B1> & post"));
        t.Val(QStringLiteral("Length"), 300.0, DM->mLengths, 1, 0);
        t.Val(QStringLiteral("NEd"), 85.0, DM->mForses, 1, 0);
    };
    r.OnCheck = [](TReportTemplate &t, int n) {
        if (n == 0) {
            // Clears flags left by an earlier request before this one marks its own.
            CheckPageOn.fill(false);
            for (int i = 1; i <= 9; ++i) {
                // Ratios run 0.12 to 1.08; only row 9 exceeds 1 and gets the failing sign.
                const double ratio = 0.12 * i;
                t.Str(QStringLiteral("r%1").arg(i), RatioText(nullptr, ratio));
                t.Str(QStringLiteral("s%1").arg(i), CheckSignText(ratio <= 1.0));
            }
            // Check 10 has no summary row but still gets a detail page.
            for (int i : {1, 3, 5, 10})
                CheckPageOn[std::size_t(i)] = true;
            return;
        }
        // Rd = 85 / (0.12 n) makes the detail ratio 0.12 n, matching summary row n; check 10 gives
        // 1.2.
        WriteDetail(t, QStringLiteral("Check %1").arg(n), 85.0, 85.0 / (0.12 * n));
    };
    r.hasCheckAdditionally = true;
    r.OnCheckA = [](TReportTemplate &t, int n) {
        if (n == 0) {
            CheckPageOnA.fill(false);
            for (int i = 1; i <= 3; ++i) {
                t.Str(QStringLiteral("ra%1").arg(i), ComparisonText(nullptr, 85.0, 60.0 + 20 * i));
                // Resistances are 80, 100 and 120, so A1 fails and A2 and A3 pass.
                t.Str(QStringLiteral("sa%1").arg(i), CheckSignText(85.0 <= 60.0 + 20 * i));
            }
            CheckPageOnA[1] = true;
            return;
        }
        WriteDetail(t, QStringLiteral("Additional check A%1").arg(n), 85.0, 80.0);
    };
    return r;
}
