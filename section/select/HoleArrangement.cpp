/*
 * Checks, builds and stores the hole arrangement of the current profile. currentHoleGeometry reads
 * the program-wide geometry of CurrentProfileType into one record of thickness, radii and usable
 * flange ends. CheckHoleArrangement tests the web holes, then flange 1, then flange 2 against that
 * record. It stops at the first breach, with a translated message and the field to point at.
 * BuildHoleArrangement turns dialog choices into a record, and AcceptHoleArrangement stores a
 * record that passes and sets HolesPresent.
 */
#include "HoleArrangement.h"

#include <algorithm>

#include <QCoreApplication>

#include "model/InputRange.h"
#include "model/ProgramState.h"
#include "model/ToleranceCompare.h"
#include "model/UnitsDataModule.h"

namespace {

// The texts of this file, in the translation context "HoleArrangement".
struct HoleArrangementText {
    Q_DECLARE_TR_FUNCTIONS(HoleArrangement)
};

// Comparisons go through CompareWithTolerance, so values within its tolerance count as equal in
// every limit below.
bool less(double a, double b) { return CompareWithTolerance(a, b) < 0; }
bool greater(double a, double b) { return CompareWithTolerance(a, b) > 0; }

// The dimensions of the current profile that the holes are checked against.
struct THoleGeometry {
    // False only for UnknownProfile, for which every arrangement passes the check.
    bool known = false;
    bool stiffenedWeb = false; // rib-stiffened and sigma profiles, single and double
    double t = 0, h = 0;
    double r1 = 0, r2 = 0;     // corner radii next to flange 1 and flange 2
    double end1 = 0, end2 = 0; // far usable ends of flange 1 and 2, before d0/2 is taken off
    bool endLessHalfHole = false; // plain channels: the far end is the flange width less d0/2
    double h1 = 0, r0 = 0;     // web stiffener: outer height, fold radius
};

template <typename G> void lippedEnds(THoleGeometry &g, const G &geom)
{
    g.t = geom.tg;
    g.h = geom.hg;
    g.r1 = geom.r11;
    g.r2 = geom.r21;
    // The far end is the flange width less r12 (r22 for flange 2) and the plate thickness.
    g.end1 = geom.bg1 - geom.r12 - geom.tg;
    g.end2 = geom.bg2 - geom.r22 - geom.tg;
}

// Plain channels: the far end of a flange is its width less d0/2.
template <typename G> void channelEnds(THoleGeometry &g, const G &geom)
{
    g.t = geom.tg;
    g.h = geom.hg;
    g.r1 = g.r2 = geom.r;
    g.end1 = geom.bg1;
    g.end2 = geom.bg2;
    g.endLessHalfHole = true;
}

template <typename G> void doubleEnds(THoleGeometry &g, const G &geom)
{
    g.t = geom.tg;
    g.h = geom.hg;
    g.r1 = g.r2 = geom.r;
    // Both flanges of a double share bg and r, so the two ends are equal.
    g.end1 = g.end2 = geom.bg - geom.r - geom.tg;
}

THoleGeometry currentHoleGeometry()
{
    THoleGeometry g;
    g.known = true;
    switch (CurrentProfileType) {
    case TProfileType::Channel:
        channelEnds(g, GeomChannel);
        break;
    case TProfileType::DoubleChannelFlate:
        channelEnds(g, GeomDoubleChannel);
        break;
    case TProfileType::LippedChannelFlate:
        lippedEnds(g, GeomLippedChannel);
        break;
    case TProfileType::LippedZedFlate:
        lippedEnds(g, GeomZed);
        break;
    // Both types read GeomSigma, adding its stiffener height hg1 and radius r0.
    case TProfileType::LippedChannelRif:
    case TProfileType::SigmaProfileLip:
        lippedEnds(g, GeomSigma);
        g.stiffenedWeb = true;
        g.h1 = GeomSigma.hg1;
        g.r0 = GeomSigma.r0;
        break;
    case TProfileType::LippedChannelPLUS: {
        const auto &p = GeomLippedChannelPLUS;
        g.t = p.tg;
        g.h = p.hg;
        g.r1 = g.r2 = p.r;
        g.end1 = p.bg1 - p.r - p.tg;
        g.end2 = p.bg2 - p.r - p.tg;
        break;
    }
    case TProfileType::DoubleLippedChannelFlate:
        doubleEnds(g, GeomDoubleLippedChannel);
        break;
    case TProfileType::DoubleLippedChannelRif:
    case TProfileType::DoubleSigmaPrfLip:
        doubleEnds(g, GeomDoubleSigmaLip);
        g.stiffenedWeb = true;
        g.h1 = GeomDoubleSigmaLip.hg1;
        // The double takes its single radius r as the fold radius.
        g.r0 = GeomDoubleSigmaLip.r;
        break;
    case TProfileType::DoubleLippedChannelPLUS:
        doubleEnds(g, GeomDoubleLippedChannelPLUS);
        break;
    case TProfileType::UnknownProfile:
        g.known = false;
        break;
    }
    return g;
}

QString mismatchMessage() { return HoleArrangementText::tr("The mismatch between the location of the hole and the section type"); }

// Web holes of a stiffened web must keep clear of the stiffened middle band
// [L0 - d0/2, L0 + L1 + d0/2].
bool webHolesClearOfBand(const THoleGeometry &g, const TSectionHoleArrangement &a, double d0)
{
    // L0 reaches the lower edge of the stiffened band, and L1 is the band length. For example, h
    // 20, h1 4 and r0 0.5 give L0 7.5 and L1 4.5. With d0 1.4 the band is then (6.8, 12.7).
    const double L0 = g.h / 2 - g.h1 / 2 - g.r0;
    const double L1 = g.h1 + g.r0;
    const double bandLow = L0 - d0 / 2;
    const double bandHigh = L0 + L1 + d0 / 2;
    const auto inside = [&](double y) { return greater(y, bandLow) && less(y, bandHigh); };
    const double *s = a.HoleSpacingWeb;
    // Hole positions are running sums of the spacings. A hole exactly on a band edge counts as
    // outside.
    switch (a.NumberHolesWeb) {
    case 1:
        return !inside(s[0]);
    case 2:
        return !inside(s[0]) && !inside(s[0] + s[1]);
    case 4: // two holes below the band, two above
        // The second hole plus d0/2 must not lie above L0, and the third hole must not lie below
        // L0 + L1 + d0/2.
        return !greater(s[0] + s[1] + d0 / 2, L0) && !greater(L0 + L1 + d0 / 2, s[0] + s[1] + s[2]);
    // Other counts, 0 and 3 among them, pass here; 3 is refused before this is called.
    default:
        return true;
    }
}

} // namespace

bool HoleArrangementHasHoles(const TSectionHoleArrangement &aArrangement)
{
    return aArrangement.NumberHolesWeb > 0 || aArrangement.prHoleFlange1 || aArrangement.prHoleFlange2;
}

void ResetHoleArrangement(TSectionHoleArrangement &aArrangement)
{
    aArrangement.NumberHolesWeb = 0;
    std::fill(std::begin(aArrangement.HoleSpacingWeb), std::end(aArrangement.HoleSpacingWeb), 0.0);
    aArrangement.prHoleFlange1 = 0;
    aArrangement.prHoleFlange2 = 0;
    aArrangement.bh1 = 0;
    aArrangement.bh2 = 0;
    // Both diameters go back to the program-wide Hole value, and HolesPresent is cleared together
    // with the record.
    aArrangement.dia0w = Hole;
    aArrangement.dia0f = Hole;
    HolesPresent = false;
}

bool CheckHoleArrangement(const TSectionHoleArrangement &aArrangement, QString &aMessage, THoleField *aField)
{
    // The field is reset first, so a passing check reports None.
    if (aField)
        *aField = THoleField::None;
    const THoleGeometry g = currentHoleGeometry();
    if (!g.known)
        return true;
    const TSectionHoleArrangement &a = aArrangement;
    const int n = a.NumberHolesWeb;
    const auto refuse = [&aMessage, aField](const QString &text, THoleField field = THoleField::None) {
        aMessage = text;
        if (aField)
            *aField = field;
        return false;
    };
    const auto spacingField = [](int k) { return THoleField(int(THoleField::Spacing1) + k); };
    // Three web holes are refused outright on a stiffened web.
    if (g.stiffenedWeb && n == 3)
        return refuse(mismatchMessage());
    if (n > 0) {
        // A diameter below Hole is checked as Hole.
        const double d0 = std::max(Hole, a.dia0w);
        const double *s = a.HoleSpacingWeb;
        // The hole clear of the corner: a1 ≥ r1 + t + d0/2.
        const double leastA1 = g.r1 + g.t + d0 / 2;
        if (less(s[0], leastA1))
            return refuse(HoleArrangementText::tr("Distance \" a1 \" is very small: the least value is %1")
                              .arg(BoundInFieldUnit(leastA1, &TDM::mCSDimensions, "cm", true)),
                          THoleField::Spacing1);
        // All four spacings are summed whatever n is, so unused entries must be 0, as both reset
        // and build leave them. The last hole plus d0/2 must stay below h − r2 − t. The field
        // reported is the last used spacing, with n clamped to 1..4.
        if (greater(s[0] + s[1] + s[2] + s[3] + d0 / 2, g.h - g.r2 - g.t))
            return refuse(HoleArrangementText::tr("The sum of the distances \" a \" exceeds a permissible value"),
                          spacingField(std::clamp(n, 1, 4) - 1));
        if (g.stiffenedWeb && !webHolesClearOfBand(g, a, d0))
            return refuse(mismatchMessage());
        // Each later spacing must be at least d0; only the first four spacings are checked.
        for (int k = 1; k < std::min(n, 4); ++k)
            if (less(s[k], d0))
                return refuse(HoleArrangementText::tr("Distance between holes is very small"), spacingField(k));
    }
    // Flange holes use their own diameter, again at least Hole.
    const double d0 = std::max(Hole, a.dia0f);
    // Only plain channels take d0/2 off the end here. For example, bg1 6 with d0 1.4 leaves 5.3,
    // so bh1 + 0.7 must stay below 5.3.
    const double end1 = g.endLessHalfHole ? g.end1 - d0 / 2 : g.end1;
    const double end2 = g.endLessHalfHole ? g.end2 - d0 / 2 : g.end2;
    if (a.prHoleFlange1) {
        if (less(a.bh1, g.r1 + g.t + d0 / 2))
            return refuse(HoleArrangementText::tr("Distance \" b1 \" is very small"), THoleField::Flange1);
        // Reaching the end exactly is refused as well, because the test is strictly less.
        if (!less(a.bh1 + d0 / 2, end1))
            return refuse(HoleArrangementText::tr("Distance \" b1 \" exceeds a permissible value"), THoleField::Flange1);
    }
    if (a.prHoleFlange2) {
        if (less(a.bh2, g.r2 + g.t + d0 / 2))
            return refuse(HoleArrangementText::tr("Distance \" b2 \" is very small"), THoleField::Flange2);
        if (!less(a.bh2 + d0 / 2, end2))
            return refuse(HoleArrangementText::tr("Distance \" b2 \" exceeds a permissible value"), THoleField::Flange2);
    }
    return true;
}

TSectionHoleArrangement BuildHoleArrangement(const THoleArrangementInput &aInput)
{
    TSectionHoleArrangement a{};
    a.dia0w = aInput.dia0w;
    a.dia0f = aInput.dia0f;
    a.prBigHole = aInput.serviceHole;
    // Web items 1..4 are the hole count; any other value means no web holes.
    const int n = aInput.webItem >= 1 && aInput.webItem <= 4 ? aInput.webItem : 0;
    a.NumberHolesWeb = n;
    for (int k = 0; k < n; ++k)
        a.HoleSpacingWeb[k] = aInput.spacings[std::size_t(k)];
    // A single web hole may be the service hole, and then its diameter replaces dia0w.
    if (n == 1 && aInput.serviceHole)
        a.dia0w = aInput.serviceHoleDiameter;
    const int f = aInput.flangeItem >= 1 && aInput.flangeItem <= 3 ? aInput.flangeItem : 0;
    // The flange item is a bit set: 1 is flange 1, 2 is flange 2 and 3 is both.
    a.prHoleFlange1 = (f & 1) != 0;
    a.prHoleFlange2 = (f & 2) != 0;
    // The distance of an absent flange hole is stored as 0.
    a.bh1 = a.prHoleFlange1 ? aInput.b1 : 0.0;
    a.bh2 = a.prHoleFlange2 ? aInput.b2 : 0.0;
    return a;
}

bool AcceptHoleArrangement(const TSectionHoleArrangement &aArrangement, QString &aMessage, THoleField *aField)
{
    if (!CheckHoleArrangement(aArrangement, aMessage, aField))
        return false;
    // The record is stored only after the check passes. A refused arrangement leaves
    // CurrentHoleArrangement and HolesPresent unchanged.
    CurrentHoleArrangement = aArrangement;
    HolesPresent = HoleArrangementHasHoles(aArrangement);
    return true;
}
