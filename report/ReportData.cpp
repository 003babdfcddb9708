/*
 * Fills loaded report templates from the program-wide state of the current calculation. KindOf
 * sorts profile types into four section kinds, and the kind picks the record fields and template
 * names to write. For the current profile, GrossFromScalars and EffFromScalars copy the global
 * scalars into records, so both writer overloads share one record path. Every number goes through
 * Length, Angle or Prop, which give TReportTemplate::Val the measure and the power to convert it
 * with. The file also holds the template name parts and the check texts.
 */
#include "ReportData.h"

#include <algorithm>
#include <cmath>

#include <QDate>
#include <QLocale>

#include "FormatSignificant.h"
#include "ReportTemplate.h"
#include "model/Measure.h"
#include "model/ProductNames.h"
#include "model/ProgramState.h"
#include "model/UnitsDataModule.h"

namespace {

// None is for UnknownProfile. SingleZed is kept apart from Single because zed records have their
// own fields.
enum class TSectionKind { None, Single, SingleZed, Double };

// A value not listed in the switch, including UnknownProfile, falls through to None.
TSectionKind KindOf(TProfileType aType)
{
    switch (aType) {
    case TProfileType::Channel:
    case TProfileType::LippedChannelFlate:
    case TProfileType::LippedChannelRif:
    case TProfileType::SigmaProfileLip:
    case TProfileType::LippedChannelPLUS:
        return TSectionKind::Single;
    case TProfileType::LippedZedFlate:
        return TSectionKind::SingleZed;
    case TProfileType::DoubleChannelFlate:
    case TProfileType::DoubleLippedChannelFlate:
    case TProfileType::DoubleLippedChannelRif:
    case TProfileType::DoubleSigmaPrfLip:
    case TProfileType::DoubleLippedChannelPLUS:
        return TSectionKind::Double;
    case TProfileType::UnknownProfile:
        break;
    }
    return TSectionKind::None;
}

// Twice the measure's decimal places; for a measure with 2 decimals this gives 4. It is used for
// tcoat and It.
int Doubled(const TMeasure *aMeasure) { return 2 * aMeasure->DecPlaces(); }

// A cross-section dimension (length, power 1) and an angle.
void Length(TReportTemplate &t, const QString &name, double v, int dec = 0)
{
    // Power 1 with the cross-section dimension measure. dec is passed on to Val unchanged.
    t.Val(name, v, DM->mCSDimensions, 1, dec);
}
void Angle(TReportTemplate &t, const QString &name, double v) { t.Val(name, v, DM->mAngles, 1, 0); }
// A section property of the given power.
void Prop(TReportTemplate &t, const QString &name, double v, int power, int dec = 0)
{
    // The power is the exponent that goes with the measure: 1 for radii and distances, 2 for Ag, 3
    // for moduli, 4 for inertias, 6 for Iw.
    t.Val(name, v, DM->mSectionProperties, power, dec);
}

// Added to distances such as z0 and Ydown. For example, CurrentTcoat 0.04 adds 0.02.
double HalfCoat() { return CurrentTcoat / 2; }

// The section scalars of the current profile as a property record.
TGrossSectionProperties GrossFromScalars()
{
    // The record starts default-constructed. For TSectionKind::None only ProfileType is set.
    TGrossSectionProperties p;
    p.ProfileType = CurrentProfileType;
    switch (KindOf(CurrentProfileType)) {
    case TSectionKind::Single:
    case TSectionKind::SingleZed: {
        // A generic lambda, so one body fills both TGrossSectionPropertiesSingle and
        // TGrossSectionPropertiesSingleZed, which share these field names.
        const auto common = [](auto &s) {
            s.AAg = Ag;
            s.IIxg = Ixg;
            s.WWxgdown = Wxdown;
            s.WWxgup = Wxup;
            s.iiixg = iixg;
            s.IIyg = Iyg;
            s.iiiyg = iiyg;
            s.zz0g = z0g;
            s.YYdown = Ydown;
            s.XXci = Xxci;
            s.YYci = Yci;
            s.IIt = It;
            s.IIw = Iw;
            s.weight = WeightPerMeter;
            s.AlfaGRADUS = Alfa;
            s.IImax = Imax;
            s.iiimax = iimax;
            s.IImin = Imin;
            s.iiimin = iimin;
            s.IIxy = Ixy;
        };
        // The zed also takes its own left and right moduli, Xcgg and the u and v moduli of the
        // principal axes.
        if (KindOf(CurrentProfileType) == TSectionKind::SingleZed) {
            TGrossSectionPropertiesSingleZed &z = p.SingleZed;
            common(z);
            z.WWygleft = Wyleft;
            z.WWygright = Wyright;
            z.XXcgg = Xcgg;
            z.WWugdown = Wugdown;
            z.WWugup = Wugup;
            z.WWvgleft = Wvgleft;
            z.WWvgright = Wvgright;
        } else {
            TGrossSectionPropertiesSingle &s = p.Single;
            common(s);
            s.WWygleft = Wyweb;
            // The right modulus comes from Wylip2 for Channel and from Wylip1 for every other
            // single type.
            s.WWygright = CurrentProfileType == TProfileType::Channel ? Wylip2 : Wylip1;
        }
        break;
    }
    case TSectionKind::Double: {
        // A double record has no distances, principal axes or centre values.
        TGrossSectionPropertiesDouble &d = p.Double;
        d.AAg = Ag;
        d.IIxg = Ixg;
        d.WWxg = Wxg;
        d.iiixg = iixg;
        d.IIyg = Iyg;
        d.WWyg = Wyg;
        d.iiiyg = iiyg;
        d.IIt = It;
        d.IIw = Iw;
        d.weight = WeightPerMeter;
        break;
    }
    case TSectionKind::None:
        break;
    }
    return p;
}

TEffSectionProperties EffFromScalars()
{
    TEffSectionProperties p;
    p.ProfileType = CurrentProfileType;
    switch (KindOf(CurrentProfileType)) {
    case TSectionKind::Single: {
        TEffSectionPropertiesSingle &s = p.Single;
        s.AAeff = Aeff;
        s.IIxeff = Ixeff;
        s.WWxdowneff = Wxdowneff;
        s.WWxupeff = Wxupeff;
        s.iiixeff = iixeff;
        s.IIyeff = Iyeff;
        s.WWylefteff = Wywebeff;
        // The right effective modulus comes from Wylipeff1 for Channel and from Wylipeff2 for
        // every other single type.
        s.WWyrighteff = CurrentProfileType == TProfileType::Channel ? Wylipeff1 : Wylipeff2;
        s.iiiyeff = iiyeff;
        s.zz0eff = z0eff;
        s.YYdowneff = Ydowneff;
        break;
    }
    case TSectionKind::SingleZed: {
        TEffSectionPropertiesSingleZed &z = p.SingleZed;
        z.AAeff = Aeff;
        z.IIxeff = Ixeff;
        z.WWxdowneff = Wxdowneff;
        z.WWxupeff = Wxupeff;
        z.iiixeff = iixeff;
        z.IIyeff = Iyeff;
        z.WWylefteff = Wylefteff;
        z.WWyrighteff = Wyrighteff;
        z.iiiyeff = iiyeff;
        z.XXceff = Xceff;
        z.YYdowneff = Ydowneff;
        break;
    }
    case TSectionKind::Double: {
        TEffSectionPropertiesDouble &d = p.Double;
        d.AAeff = Aeff;
        d.IIxeff = Ixeff;
        d.WWxdowneff = Wxdowneff;
        d.WWxupeff = Wxupeff;
        d.iiixeff = iixeff;
        d.IIyeff = Iyeff;
        // Double records keep a single Wyeff in place of the left and right pair.
        d.WWyeff = Wyeff;
        d.iiiyeff = iiyeff;
        break;
    }
    case TSectionKind::None:
        break;
    }
    return p;
}

// The six principal-axis values, or the removal of their block when the
// principal axes coincide with x and y.
template <typename Gross>
void PutPrincipalAxes(TReportTemplate &t, const Gross &g, bool aTestAngle)
{
    // The angle is in degrees. With aTestAngle set, an angle of 0.00005 removes the "alfa0001"
    // block and writes none of the six values, while 0.01 writes all six. Only the Single writer
    // calls this; the zed writes its principal values itself, with no test.
    if (aTestAngle && std::fabs(g.AlfaGRADUS) <= 0.0001) {
        t.Del(QStringLiteral("alfa0001"));
        return;
    }
    Angle(t, QStringLiteral("Alfa"), g.AlfaGRADUS);
    Prop(t, QStringLiteral("Imax"), g.IImax, 4);
    Prop(t, QStringLiteral("iimax"), g.iiimax, 1);
    Prop(t, QStringLiteral("Imin"), g.IImin, 4);
    Prop(t, QStringLiteral("iimin"), g.iiimin, 1);
    Prop(t, QStringLiteral("Ixy"), g.IIxy, 4);
}

void PutWeight(TReportTemplate &t, double aWeight)
{
    // Weight per length, power 1, 0 passed as dec.
    t.Val(QStringLiteral("WeightPerMeter"), aWeight, DM->mWeightPerLength, 1, 0);
}

} // namespace

void PutReportHeader(TReportTemplate &aTemplate)
{
    aTemplate.StrAsIs(QStringLiteral("CompanyName"), ProductInfoText(piCompanyName));
    aTemplate.StrAsIs(QStringLiteral("CompanyWeb"), ProductInfoText(piCompanyWeb));
    aTemplate.StrAsIs(QStringLiteral("CompanyMail"), ProductInfoText(piCompanyMail));
    aTemplate.StrAsIs(QStringLiteral("ProductVersion"),
                  ProductInfoText(piProductName) + QLatin1Char(' ') + ProductInfoText(piProductVersion));
    // The current date in the short format of the default QLocale. The norms caption uses the
    // report language.
    aTemplate.StrAsIs(QStringLiteral("Date"), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    aTemplate.StrAsIs(QStringLiteral("Norms"), DesignCodeCaption(Norms, ReportLanguage()));
}

void PutProfileData(TReportTemplate &t)
{
    t.StrAsIs(QStringLiteral("ProfileName"), CurrentProfileName);
    // For a keyed-in profile (CurrentKeyInp), the base name is written empty and then its block is
    // removed.
    t.StrAsIs(QStringLiteral("BaseName"), CurrentKeyInp ? QString() : CurrentBaseName);
    if (CurrentKeyInp)
        t.Del(QStringLiteral("BaseName"));
    // Coating thickness gets twice the decimals of the cross-section dimension measure.
    Length(t, QStringLiteral("tcoat"), CurrentTcoat, Doubled(DM->mCSDimensions));
    const auto L = [&t](const char *name, double v) { Length(t, QLatin1String(name), v); };
    const auto A = [&t](const char *name, double v) { Angle(t, QLatin1String(name), v); };
    QString sketch;
    // Each profile type writes its own dimension names and chooses the name of its sketch.
    // Template names such as "alfa1" or "r" can come from fields with other names, for example
    // Alfa3 or r11.
    switch (CurrentProfileType) {
    case TProfileType::Channel: {
        const auto &g = GeomChannel;
        L("hg", g.hg), L("tg", g.tg), L("bg1", g.bg1), L("bg2", g.bg2), L("r", g.r);
        sketch = QStringLiteral("PROFILESINGLE1");
        break;
    }
    case TProfileType::LippedChannelFlate: {
        const auto &g = GeomLippedChannel;
        L("hg", g.hg), L("tg", g.tg), L("bg1", g.bg1), L("bg2", g.bg2), L("cg1", g.cg1), L("cg2", g.cg2);
        A("alfa1", g.Alfa1), A("alfa2", g.Alfa2), L("r", g.r11);
        sketch = QStringLiteral("PROFILESINGLE2");
        break;
    }
    case TProfileType::LippedChannelRif:
    case TProfileType::SigmaProfileLip: {
        const auto &g = GeomSigma;
        // Rif and sigma share the GeomSigma record; only sigma writes hg2, and each gets its own
        // sketch name.
        const bool sigma = CurrentProfileType == TProfileType::SigmaProfileLip;
        L("hg", g.hg), L("tg", g.tg), L("bg1", g.bg1), L("bg2", g.bg2), L("cg1", g.cg1), L("cg2", g.cg2);
        A("alfa1", g.Alfa1), A("alfa2", g.Alfa2), L("hg1", g.hg1);
        if (sigma)
            L("hg2", g.hg2);
        L("dg", g.dg), L("r", g.r0);
        sketch = sigma ? QStringLiteral("PROFILESINGLE4") : QStringLiteral("PROFILESINGLE3");
        break;
    }
    case TProfileType::LippedZedFlate: {
        const auto &g = GeomZed;
        L("hg", g.hg), L("tg", g.tg), L("bg1", g.bg1), L("bg2", g.bg2), L("cg1", g.cg1), L("cg2", g.cg2);
        A("alfa1", g.Alfa1), A("alfa2", g.Alfa2), L("r", g.r11);
        sketch = QStringLiteral("PROFILESINGLE5");
        break;
    }
    case TProfileType::LippedChannelPLUS: {
        const auto &g = GeomLippedChannelPLUS;
        L("hg", g.hg), L("tg", g.tg), L("bg1", g.bg1), L("bg2", g.bg2), L("cg1", g.cg1), L("cg2", g.cg2);
        L("dg1", g.dg1), L("dg2", g.dg2), A("alfa1", g.Alfa3), A("alfa2", g.Alfa4), L("r", g.r);
        sketch = QStringLiteral("PROFILESINGLE6");
        break;
    }
    case TProfileType::DoubleChannelFlate: {
        const auto &g = GeomDoubleChannel;
        L("hg", g.hg), L("tg", g.tg), L("bg1", g.bg1), L("bg2", g.bg2), L("r", g.r), L("S", g.S);
        sketch = QStringLiteral("PROFILEDOUBLE1");
        break;
    }
    case TProfileType::DoubleLippedChannelFlate: {
        const auto &g = GeomDoubleLippedChannel;
        L("hg", g.hg), L("tg", g.tg), L("bg", g.bg), L("cg", g.cg), L("r", g.r), L("S", g.S);
        sketch = QStringLiteral("PROFILEDOUBLE2");
        break;
    }
    case TProfileType::DoubleLippedChannelRif:
    case TProfileType::DoubleSigmaPrfLip: {
        const auto &g = GeomDoubleSigmaLip;
        L("hg", g.hg), L("tg", g.tg), L("bg", g.bg), L("hg1", g.hg1), L("hg2", g.hg2), L("dg", g.dg);
        L("cg", g.cg), L("r", g.r), L("S", g.S);
        sketch = CurrentProfileType == TProfileType::DoubleSigmaPrfLip ? QStringLiteral("PROFILEDOUBLE4")
                                                                       : QStringLiteral("PROFILEDOUBLE3");
        break;
    }
    case TProfileType::DoubleLippedChannelPLUS: {
        const auto &g = GeomDoubleLippedChannelPLUS;
        L("hg", g.hg), L("tg", g.tg), L("bg", g.bg), L("cg", g.cg), L("dg", g.dg), A("alfa", g.Alfa3);
        L("r", g.r), L("S", g.S);
        sketch = QStringLiteral("PROFILEDOUBLE6");
        break;
    }
    case TProfileType::UnknownProfile:
        // Returns before Img, so an unknown profile gets no "SectionDraft" sketch.
        return;
    }
    // The sketch is given by a name string, not an image.
    t.Img(QStringLiteral("SectionDraft"), sketch);
}

void PutSteelData(TReportTemplate &t)
{
    t.StrAsIs(QStringLiteral("StandardGroup"), CurrentSteel.StandardGroup);
    t.StrAsIs(QStringLiteral("Standard"), CurrentSteel.Standard);
    t.StrAsIs(QStringLiteral("Steel"), CurrentSteel.SteelName);
    t.Val(QStringLiteral("fy"), CurrentSteel.fy, DM->mStresses, 1, 0);
    t.Val(QStringLiteral("fu"), CurrentSteel.fu, DM->mStresses, 1, 0);
    t.Val(QStringLiteral("E"), ModulusE, DM->mStresses, 1, 0);
    // Written with no measure and power 0, so no unit conversion applies.
    t.Val(QStringLiteral("NIU"), 0.3, nullptr, 0, 0);
}

void PutHoleData(TReportTemplate &t)
{
    const TSectionHoleArrangement &h = CurrentHoleArrangement;
    // At least one web hole, or either flange flag, is enough to keep the net-section blocks.
    const bool webHoles = h.NumberHolesWeb >= 1;
    const bool flangeHoles = h.prHoleFlange1 || h.prHoleFlange2;
    if (!webHoles && !flangeHoles) {
        t.Del(QStringLiteral("NetSectionParams"));
        return;
    }
    // Four spacing slots, a1 to a4. The first NumberHolesWeb slots are filled from
    // HoleSpacingWeb[i - 1] and the rest removed. With 2 holes, a1 and a2 are written and a3 and
    // a4 removed; a count above 4 still fills only four.
    for (int i = 1; i <= 4; ++i) {
        const QString name = QStringLiteral("a%1").arg(i);
        if (i <= h.NumberHolesWeb)
            Length(t, name, h.HoleSpacingWeb[i - 1]);
        else
            t.Del(name);
    }
    // With only flange holes, the web diameter and the web title are removed.
    if (webHoles) {
        Length(t, QStringLiteral("dia0w"), h.dia0w);
    } else {
        t.Del(QStringLiteral("dia0w"));
        t.Del(QStringLiteral("title_web"));
    }
    // Each flange is handled on its own, so b1 can be written while b2 is removed.
    if (h.prHoleFlange1)
        Length(t, QStringLiteral("b1"), h.bh1);
    else
        t.Del(QStringLiteral("b1"));
    if (h.prHoleFlange2)
        Length(t, QStringLiteral("b2"), h.bh2);
    else
        t.Del(QStringLiteral("b2"));
    if (flangeHoles) {
        Length(t, QStringLiteral("dia0f"), h.dia0f);
    } else {
        t.Del(QStringLiteral("dia0f"));
        t.Del(QStringLiteral("title_flange"));
    }
}

// The current-profile overload: the section scalars become a record first.
void PutGrossSectionData(TReportTemplate &t) { PutGrossSectionData(t, CurrentProfile, GrossFromScalars()); }

void PutGrossSectionData(TReportTemplate &t, const TProfile &aProfile, const TGrossSectionProperties &p)
{
    // The name comes from the profile passed in. With TSectionKind::None this is all that is
    // written.
    t.StrAsIs(QStringLiteral("ProfileName"), ProfileDisplayName(aProfile));
    const auto P = [&t](const char *name, double v, int power) { Prop(t, QLatin1String(name), v, power); };
    // Only It uses the doubled decimals; every other property passes 0.
    const int twice = Doubled(DM->mSectionProperties);
    switch (KindOf(p.ProfileType)) {
    case TSectionKind::Single: {
        const auto &g = p.Single;
        P("Ag", g.AAg, 2), P("Ixg", g.IIxg, 4), P("Wxdown", g.WWxgdown, 3), P("Wxup", g.WWxgup, 3);
        P("iixg", g.iiixg, 1), P("Iyg", g.IIyg, 4), P("Wyweb", g.WWygleft, 3), P("Wylip", g.WWygright, 3);
        // The record's left and right moduli go to the template names "Wyweb" and "Wylip". z0g and
        // Ydown are shifted by half the coating.
        P("iiyg", g.iiiyg, 1), P("z0g", g.zz0g + HalfCoat(), 1), P("Ydown", g.YYdown + HalfCoat(), 1);
        P("Xxci", g.XXci, 1), P("Yci", g.YYci, 1);
        Prop(t, QStringLiteral("It"), g.IIt, 4, twice);
        P("Iw", g.IIw, 6);
        PutWeight(t, g.weight);
        PutPrincipalAxes(t, g, true);
        break;
    }
    case TSectionKind::SingleZed: {
        const auto &g = p.SingleZed;
        P("Ag", g.AAg, 2), P("Ixg", g.IIxg, 4), P("Wxdown", g.WWxgdown, 3), P("Wxup", g.WWxgup, 3);
        P("iixg", g.iiixg, 1), P("Iyg", g.IIyg, 4), P("Wyleft", g.WWygleft, 3), P("Wyright", g.WWygright, 3);
        // The zed writes Xcgg with no half coating in place of z0g, and writes its principal
        // values with no angle test.
        P("iiyg", g.iiiyg, 1), P("Xcgg", g.XXcgg, 1), P("Ydown", g.YYdown + HalfCoat(), 1);
        P("Xxci", g.XXci, 1), P("Yci", g.YYci, 1);
        Angle(t, QStringLiteral("Alfa"), g.AlfaGRADUS);
        P("Imax", g.IImax, 4), P("Wugdown", g.WWugdown, 3), P("Wugup", g.WWugup, 3), P("iimax", g.iiimax, 1);
        P("Imin", g.IImin, 4), P("Wvgleft", g.WWvgleft, 3), P("Wvgright", g.WWvgright, 3);
        P("iimin", g.iiimin, 1), P("Ixy", g.IIxy, 4);
        Prop(t, QStringLiteral("It"), g.IIt, 4, twice);
        P("Iw", g.IIw, 6);
        PutWeight(t, g.weight);
        break;
    }
    case TSectionKind::Double: {
        const auto &g = p.Double;
        // No distances and no principal axes for a pair.
        P("Ag", g.AAg, 2), P("Ixg", g.IIxg, 4), P("Wxg", g.WWxg, 3), P("iixg", g.iiixg, 1);
        P("Iyg", g.IIyg, 4), P("Wyg", g.WWyg, 3), P("iiyg", g.iiiyg, 1);
        Prop(t, QStringLiteral("It"), g.IIt, 4, twice);
        P("Iw", g.IIw, 6);
        PutWeight(t, g.weight);
        break;
    }
    case TSectionKind::None:
        break;
    }
}

// Same pattern as the gross writer, with EffFromScalars supplying the record.
void PutEffSectionData(TReportTemplate &t) { PutEffSectionData(t, CurrentProfile, EffFromScalars()); }

void PutEffSectionData(TReportTemplate &t, const TProfile &aProfile, const TEffSectionProperties &p)
{
    // Effective pages carry no It, Iw, weight or principal axes.
    t.StrAsIs(QStringLiteral("ProfileName"), ProfileDisplayName(aProfile));
    const auto P = [&t](const char *name, double v, int power) { Prop(t, QLatin1String(name), v, power); };
    switch (KindOf(p.ProfileType)) {
    case TSectionKind::Single: {
        const auto &e = p.Single;
        P("Aeff", e.AAeff, 2), P("Ixeff", e.IIxeff, 4), P("Wxdowneff", e.WWxdowneff, 3);
        P("Wxupeff", e.WWxupeff, 3), P("iixeff", e.iiixeff, 1), P("Iyeff", e.IIyeff, 4);
        P("Wywebeff", e.WWylefteff, 3), P("Wylipeff", e.WWyrighteff, 3), P("iiyeff", e.iiiyeff, 1);
        // Both distances get the half coating, as in the gross single section.
        P("z0eff", e.zz0eff + HalfCoat(), 1), P("Ydowneff", e.YYdowneff + HalfCoat(), 1);
        break;
    }
    case TSectionKind::SingleZed: {
        const auto &e = p.SingleZed;
        P("Aeff", e.AAeff, 2), P("Ixeff", e.IIxeff, 4), P("Wxdowneff", e.WWxdowneff, 3);
        P("Wxupeff", e.WWxupeff, 3), P("iixeff", e.iiixeff, 1), P("Iyeff", e.IIyeff, 4);
        P("Wylefteff", e.WWylefteff, 3), P("Wyrighteff", e.WWyrighteff, 3), P("iiyeff", e.iiiyeff, 1);
        // Xceff is written as it is; only Ydowneff gets the half coating.
        P("Xceff", e.XXceff, 1), P("Ydowneff", e.YYdowneff + HalfCoat(), 1);
        break;
    }
    case TSectionKind::Double: {
        const auto &e = p.Double;
        P("Aeff", e.AAeff, 2), P("Ixeff", e.IIxeff, 4), P("Wxdowneff", e.WWxdowneff, 3);
        P("Wxupeff", e.WWxupeff, 3), P("iixeff", e.iiixeff, 1), P("Iyeff", e.IIyeff, 4);
        P("Wyeff", e.WWyeff, 3), P("iiyeff", e.iiiyeff, 1);
        break;
    }
    case TSectionKind::None:
        break;
    }
}

void PutNetSectionData(TReportTemplate &t)
{
    // Double kinds hand over to the record overload. TSectionKind::None writes only the profile
    // name.
    const TSectionKind kind = KindOf(CurrentProfileType);
    if (kind == TSectionKind::Double)
        return PutNetSectionData(t, NetPropsDoubleLippedChannel);
    t.StrAsIs(QStringLiteral("ProfileName"), ProfileDisplayName(CurrentProfile));
    const auto P = [&t](const char *name, double v, int power) { Prop(t, QLatin1String(name), v, power); };
    if (kind == TSectionKind::Single || kind == TSectionKind::SingleZed) {
        const auto &n = NetPropsLippedChannel;
        // The area goes to the template name "Anett", spelled as the templates expect.
        P("Anett", n.AAnet, 2), P("Ixnet", n.IIxnet, 4), P("Wxupnet", n.WWxupnet, 3);
        P("Wxdownnet", n.WWxdownnet, 3), P("iixnet", n.iiixnet, 1), P("Iynet", n.IIynet, 4);
        P("Wyleftnet", n.WWyleftnet, 3), P("Wyrightnet", n.WWyrightnet, 3), P("iiynet", n.iiiynet, 1);
        // The zed's distance is written without the half coating.
        P("z0net", n.zz0net + (kind == TSectionKind::Single ? HalfCoat() : 0.0), 1);
        P("Ydownnet", n.YYdownnet + HalfCoat(), 1);
    }
}

void PutNetSectionData(TReportTemplate &t, const TNetSectionPropertiesDouble &n)
{
    // The name always comes from CurrentProfile, whichever record is passed.
    t.StrAsIs(QStringLiteral("ProfileName"), ProfileDisplayName(CurrentProfile));
    const auto P = [&t](const char *name, double v, int power) { Prop(t, QLatin1String(name), v, power); };
    P("Anett", n.AAnet, 2), P("Ixnet", n.IIxnet, 4), P("Wxupnet", n.WWxupnet, 3);
    P("Wxdownnet", n.WWxdownnet, 3), P("iixnet", n.iiixnet, 1), P("Iynet", n.IIynet, 4);
    P("Wynet", n.WWynet, 3), P("iiynet", n.iiiynet, 1);
}

QImage DrawSectionMetafile(const TProfile &aProfile, const TGeometry4Draw &aGeometry, TDrawType aDrawType)
{
    // Fixed size of SectionPictureWidth x SectionPictureHeight in RGB32. Only dtFullSection adds
    // the shear centre and the second axes to the grid and axes.
    QImage image(SectionPictureWidth, SectionPictureHeight, QImage::Format_RGB32);
    const TDrawSectionOpts opts = aDrawType == TDrawType::dtFullSection ? TDrawSectionOpts{dsGrid, dsAxis, dsSCenter, dsAxis2}
                                                                       : TDrawSectionOpts{dsGrid, dsAxis};
    PaintSectionPicture(image, aProfile, aGeometry, aDrawType, opts);
    return image;
}

void PutSectionPicture(TReportTemplate &aTemplate, const TProfile &aProfile, const TGeometry4Draw &aGeometry,
                       TDrawType aDrawType)
{
    aTemplate.Img(QStringLiteral("Picture"), DrawSectionMetafile(aProfile, aGeometry, aDrawType));
}

QString ReportLanguage() { return Lang; }

QString ProfileTypeName(TProfileType aType)
{
    // Indexed by the numeric value of TProfileType, so the order here must follow the enum's
    // numbering.
    static const char *const names[] = {"Channel",
                                        "LippedChannelFlate",
                                        "LippedChannelRif",
                                        "SigmaProfileLip",
                                        "LippedZedFlate",
                                        "DoubleChannelFlate",
                                        "DoubleLippedChannelFlate",
                                        "DoubleLippedChannelRif",
                                        "DoubleSigmaPrfLip",
                                        "LippedChannelPLUS",
                                        "DoubleLippedChannelPLUS"};
    const auto i = std::size_t(aType);
    // A value outside the table, including a negative one turned into a huge size_t, gives an
    // empty string.
    return i < std::size(names) ? QLatin1String(names[i]) : QString();
}

QString ProfileTypeName() { return ProfileTypeName(CurrentProfileType); }

QString NormsName() { return NormsName(Norms); }

QString NormsName(std::uint8_t aNorms)
{
    // Only codes 1, 2 and 4 have their own names; 0, 3 and every other code give "SP16".
    switch (aNorms) {
    case 1: return QStringLiteral("EC3");
    case 2: return QStringLiteral("AISI");
    case 4: return QStringLiteral("SP260");
    default: return QStringLiteral("SP16");
    }
}

QString SingleDoubleName(TProfileType aType)
{
    switch (KindOf(aType)) {
    case TSectionKind::Single: return QStringLiteral("Single");
    case TSectionKind::SingleZed: return QStringLiteral("SingleZed");
    case TSectionKind::Double: return QStringLiteral("Double");
    case TSectionKind::None: break;
    }
    return QString();
}

QString SingleDoubleName() { return SingleDoubleName(CurrentProfileType); }

namespace {

QString RelationText(double aLeft, double aRight)
{
    // Exact comparison of the unrounded values. A ratio of 0.9999 shown with 2 decimals reads
    // "1.00 < 1".
    if (aLeft == aRight)
        return QStringLiteral(" = ");
    return aLeft < aRight ? QStringLiteral(" < ") : QStringLiteral(" > ");
}

QString CheckValueText(const TMeasure *aMeasure, double aValue, int aDecPlacesWithout)
{
    // Without a measure the value is formatted with the given number of significant decimals.
    if (!aMeasure)
        return FormatSignificant(aDecPlacesWithout, aValue);
    // The decimals are chosen from the value converted into the measure's units at power 1. A
    // negative result is raised to 0 before FormatValue.
    const int decimals = MeasuredDecimals(*aMeasure, 0, ValueInMeasure(1, aMeasure->Factor(), aValue));
    return FormatValue(aMeasure, std::int16_t(std::max(decimals, 0)), 1, aValue);
}

} // namespace

QString RatioText(const TMeasure *aMeasure, double aValue)
{
    // The relation is always against exactly 1.0, so the right side is the literal "1".
    return CheckValueText(aMeasure, aValue, DM->mRatios->DecPlaces()) + RelationText(aValue, 1.0)
           + QStringLiteral("1");
}

QString ComparisonText(const TMeasure *aMeasure, double aLeft, double aRight)
{
    // Both sides use the same measure, and 1 decimal when there is none, so they print alike.
    return CheckValueText(aMeasure, aLeft, 1) + RelationText(aLeft, aRight) + CheckValueText(aMeasure, aRight, 1);
}

void BuildCheckSigns() {}

QString PassSign() { return QString(QChar(0x00FC)); }
QString FailSign() { return QString(QChar(0x00FB)); }
QString CheckSignText(bool aPassed) { return aPassed ? PassSign() : FailSign(); }
