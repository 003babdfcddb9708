// Drawing geometry of the current profile: the centre procedures, the engine
// path through a recording table, refusals, missing procedures, and the
// all-effective geometry against the engine's own gross step.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SectionTestSupport.h"
#include "section/AllEffectiveGeometry.h"
#include "section/EngineProcedures.h"
#include "section/SectionGeometry.h"
#include "widgets/EngineMessages.h"
#include "widgets/MessageBoxes.h"

namespace {

// What the fake engine saw and answers.
struct FakeEngine {
    std::vector<std::string> calls;
    TGeometryFullSectionLippedChannel geometry{};
    double E = 0, Nu = 0, Fy = 0, GammaM0 = 0, SigmaComEd = 0, Tcoat = 0;
    int distFlag = -1, stressMode = -1;
    bool refuse = false;
};
FakeEngine *fake = nullptr;

// The engine's own answer to a refused input: a zero yield strength goes
// through the real library, which reports it through its message sink.
void refuseThroughRealEngine()
{
    // A valid lipped channel record, so the only input the library can object to is the zero yield
    // strength passed in the call below.
    TGeometryFullSectionLippedChannel g{20, 0.2, 7, 7, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3};
    TGrossSectionPropertiesSingle gross{};
    TEffGeometryLippedChannel eff{};
    TEffSectionPropertiesSingle props{};
    // All outputs of this call are thrown away; it runs only so the real library reports the bad
    // input through its message sink.
    int32_t fully = 0;
    ::LippedChannelFullEffSectionUniformCompEC(&g, 1, 0, 21000, 0.3, 0.0, 1, 1, 0, &gross, &eff, &fully, &props);
}

// Records every input the code under test passes, then writes fixed, distinctive values into the
// gross, effective-property and effective-geometry records so each value can be traced into the
// drawing centres.
void fakeLippedEC(const TGeometryFullSectionLippedChannel *g, uint8_t dist, int32_t mode, double E, double Nu,
                  double Fy, double GammaM0, double Sigma, double Tcoat, TGrossSectionPropertiesSingle *gross,
                  TEffGeometryLippedChannel *eff, int32_t *fully, TEffSectionPropertiesSingle *props)
{
    fake->calls.push_back("LippedChannelFullEffSectionUniformCompEC");
    // The whole input record is copied so a test can check any field, such as hg, after the call.
    fake->geometry = *g;
    fake->distFlag = dist;
    fake->stressMode = mode;
    fake->E = E;
    fake->Nu = Nu;
    fake->Fy = Fy;
    fake->GammaM0 = GammaM0;
    fake->SigmaComEd = Sigma;
    fake->Tcoat = Tcoat;
    gross->XXcgg = 2.0;
    gross->YYcgg = 9.9;
    gross->XXci = -5.0;
    gross->YYci = 0.25;
    gross->AlfaGRADUS = 1.5;
    props->XXceff = 2.2;
    props->YYceff = 9.8;
    *eff = {};
    eff->c1e = 1.25; // marks the record handed to the transform
    eff->hp = 19.0;
    *fully = 0;
    // The refusal is raised after every output has been filled, so a test can check that filled
    // outputs of a refused call are still ignored.
    if (fake->refuse)
        refuseThroughRealEngine();
}

// Copies only c1e into the uniform record and hp into the additional one, so a test can see that
// the engine's own record reached the transform.
void fakeTransformC(const TEffGeometryLippedChannel *e, TGeometryEffSectionLippedChannelUni *uni,
                    TGeometrySectionLippedChannelAdd *add)
{
    fake->calls.push_back("LippedChannelTransformC");
    *uni = {};
    *add = {};
    uni->c1e = e->c1e;
    add->hp = e->hp;
}

// Ignores its inputs and returns only the single-channel centre fields, which the double section's
// centres are taken from.
void fakeDoubleEC(const TGeometryDoubleLippedChannel *, uint8_t, int32_t, double, double, double, double, double,
                  double, TGrossSectionPropertiesDouble *gross, TEffGeometryDoubleLippedChannel *eff, int32_t *,
                  TEffSectionPropertiesDouble *props)
{
    fake->calls.push_back("DoubleLippedChannelFullEffSectionUniformCompEC");
    gross->XXcggSingl = 1.75;
    gross->YYcgg = 9.9;
    props->XXceffSingl = 1.8;
    props->YYceff = 9.7;
    *eff = {};
    eff->bp = 6.5;
}

void fakeDoubleTransform(const TEffGeometryDoubleLippedChannel *e, TGeometryEffDoubleLippedChannelUni *uni,
                         TGeometryEffDoubleLippedChannelAdd *add)
{
    fake->calls.push_back("DoubleLippedChannelTransform");
    *uni = {};
    *add = {};
    add->bp = e->bp;
}

// Only these four entries are set; a test can clear some of them to model procedures missing from
// the library.
TEngineProcedures fakeTable()
{
    TEngineProcedures t;
    t.LippedChannelFullEffSectionUniformCompEC = fakeLippedEC;
    t.LippedChannelTransformC = fakeTransformC;
    t.DoubleLippedChannelFullEffSectionUniformCompEC = fakeDoubleEC;
    t.DoubleLippedChannelTransform = fakeDoubleTransform;
    return t;
}

// Points the global fake at this test's engine for the length of one test, so the free fake
// procedures can record into it.
class SectionGeometry : public ::testing::Test {
protected:
    void SetUp() override { fake = &engine; }
    void TearDown() override { fake = nullptr; }
    FakeEngine engine;
};

// True only when all seven gross, shear and effective centres, angle included, fail IsKnown; the
// net centre fields are not checked.
bool allUnknown(const TGeometryCenters &c)
{
    return !IsKnown(c.xcgg) && !IsKnown(c.ycgg) && !IsKnown(c.xxci) && !IsKnown(c.yci) && !IsKnown(c.xceff)
        && !IsKnown(c.yceff) && !IsKnown(c.alfa);
}

TEST_F(SectionGeometry, LippedChannelThroughTheEngineAtTheDrawingInputs)
{
    const TEngineProcedures table = fakeTable();
    ScopedEngineProcedures scoped(table);
    // ValueGuard sets these program-wide values for the test and puts them back afterwards; their
    // values after the computation show which of them it clears.
    ValueGuard<double> yci(Yci, 7.0), xcgg(Xcgg, 3.0), alfa(Alfa, 4.0);
    TProfile p = LippedChannel(20, 0.2, 7, 2);
    p.Tcoat = 0.004;
    TGeometry4Draw g;
    // The net centre and a hole count are set before the call to prove the computation leaves both
    // alone.
    g.Centers.xcgnet = 1.1;
    g.Holes.NumberHolesWeb = 2;
    CalcEffSectionGeometry(p, g);

    // The order matters: the transform must follow the computation that fills its input.
    EXPECT_EQ(engine.calls, (std::vector<std::string>{"LippedChannelFullEffSectionUniformCompEC", "LippedChannelTransformC"}));
    EXPECT_EQ(engine.geometry.hg, 20);
    // The drawing always asks for distribution flag 1, stress mode 0, E 21000, Nu 0.3 and unit
    // strength, factor and stress; only Tcoat comes from the profile.
    EXPECT_EQ(engine.distFlag, 1);
    EXPECT_EQ(engine.stressMode, 0);
    EXPECT_EQ(engine.E, 21000);
    EXPECT_EQ(engine.Nu, 0.3);
    EXPECT_EQ(engine.Fy, 1.0);
    EXPECT_EQ(engine.GammaM0, 1.0);
    EXPECT_EQ(engine.SigmaComEd, 1.0);
    EXPECT_EQ(engine.Tcoat, 0.004);
    EXPECT_EQ(g.Add.ProfileType, TProfileType::LippedChannelFlate);
    EXPECT_EQ(g.Eff.ProfileType, TProfileType::LippedChannelFlate);
    EXPECT_EQ(g.Eff.LippedChannelFlate.c1e, 1.25); // the engine's record went through the transform
    EXPECT_EQ(g.Add.LippedChannelFlate.hp, 19.0);
    const TGeometryCenters &c = g.Centers;
    EXPECT_EQ(c.xcgg, 2.0);
    EXPECT_EQ(c.ycgg, 9.9);
    EXPECT_EQ(c.xxci, -5.0);
    EXPECT_EQ(c.yci, 0.25);
    EXPECT_EQ(c.xceff, 2.2);
    EXPECT_EQ(c.yceff, 9.8);
    EXPECT_EQ(c.alfa, 1.5);
    EXPECT_EQ(c.xcgnet, 1.1); // the net centre and the holes stay
    EXPECT_EQ(g.Holes.NumberHolesWeb, 2);
    // The program-wide centres are cleared, Yci excepted.
    EXPECT_EQ(Xcgg, 0.0);
    EXPECT_EQ(Alfa, 0.0);
    EXPECT_EQ(Yci, 7.0);
}

TEST_F(SectionGeometry, DoubleSectionGetsNoShearCentreAndNoAngle)
{
    const TEngineProcedures table = fakeTable();
    ScopedEngineProcedures scoped(table);
    TGeometry4Draw g;
    // The shear centre and angle are preset to nonzero values, so zeros afterwards show they are
    // overwritten rather than left in place.
    g.Centers.xxci = 3;
    g.Centers.alfa = 12;
    CalcEffSectionGeometry(DoubleLippedChannel(20, 0.2, 7, 2, 0.3, 1), g);
    // Two calls: the double computation and then its transform.
    EXPECT_EQ(engine.calls.size(), 2u);
    EXPECT_EQ(g.Add.DoubleLippedChannelFlate.bp, 6.5);
    EXPECT_EQ(g.Centers.xcgg, 1.75);
    EXPECT_EQ(g.Centers.ycgg, 9.9);
    EXPECT_EQ(g.Centers.xceff, 1.8);
    EXPECT_EQ(g.Centers.yceff, 9.7);
    EXPECT_EQ(g.Centers.xxci, 0.0);
    EXPECT_EQ(g.Centers.yci, 0.0);
    EXPECT_EQ(g.Centers.alfa, 0.0);
}

TEST_F(SectionGeometry, RefusedEngineOutputsAreNotUsed)
{
    const TEngineProcedures table = fakeTable();
    ScopedEngineProcedures scoped(table);
    // The scripted message boxes capture whatever the installed handler shows, so the library's
    // refusal can be counted.
    ScopedScriptedMessages messages;
    InstallEngineMessageHandler();
    engine.refuse = true;
    const TProfile p = LippedChannel(20, 0.2, 7, 2);
    TGeometry4Draw g;
    CalcEffSectionGeometry(p, g);
    // The handler is detached and the flag cleared before the second computation, so that
    // computation starts from a known state.
    KorvaneSetMessageHandler(nullptr, nullptr);
    ClearEngineRefused();

    // Exactly one box: the real library's message about the zero yield strength.
    EXPECT_EQ(messages.boxes.shown().size(), 1);
    // A refusal of the running task from before the drawing geometry is kept.
    MarkEngineRefused();
    engine.refuse = false;
    TGeometry4Draw again;
    CalcEffSectionGeometry(p, again);
    EXPECT_TRUE(EngineRefused());
    EXPECT_EQ(again.Eff.LippedChannelFlate.c1e, 1.25); // this computation itself was not refused
    // The two calls of the second computation are dropped so the comparison below sees only the
    // first, refused run.
    engine.calls.pop_back();
    engine.calls.pop_back();
    ClearEngineRefused();
    // No transform of a refused result; the all-effective geometry instead.
    EXPECT_EQ(engine.calls, std::vector<std::string>{"LippedChannelFullEffSectionUniformCompEC"});
    TGeometry4Draw expected;
    FillAllEffectiveGeometry(p, expected);
    EXPECT_EQ(g.Eff.LippedChannelFlate.c1e, expected.Eff.LippedChannelFlate.c1e);
    EXPECT_EQ(g.Add.LippedChannelFlate.hp, expected.Add.LippedChannelFlate.hp);
    // After a refusal the centres are left unknown even though the fake wrote values into the
    // gross and effective records.
    EXPECT_TRUE(allUnknown(g.Centers));
}

TEST_F(SectionGeometry, MissingProcedureMeansNoCallAndTheAllEffectiveGeometry)
{
    TEngineProcedures table = fakeTable();
    // The lipped channel loses its transform and the double section loses its computation.
    table.LippedChannelTransformC = nullptr;
    table.DoubleLippedChannelFullEffSectionUniformCompEC = nullptr;
    ScopedEngineProcedures scoped(table);
    for (const TProfile &p : {LippedChannel(20, 0.2, 7, 2), DoubleLippedChannel(20, 0.2, 7, 2, 0.3, 1)}) {
        TGeometry4Draw g;
        CalcEffSectionGeometry(p, g);
        EXPECT_EQ(g.Add.ProfileType, p.ProfileType);
        EXPECT_TRUE(allUnknown(g.Centers));
    }
    // Not even the lipped computation that is still present is called, so both procedures are
    // checked before either one runs.
    EXPECT_TRUE(engine.calls.empty());
}

// A profile with a plate of no flat part (r 0.5, t 0.4: a lip of 0.5 cm is
// shorter than its corner's 0.9 cm) has no section: no engine call, no
// message box at drawing time, the all-effective geometry with the centres
// unknown (the drawing shows the message instead).
TEST_F(SectionGeometry, APlateOfNoFlatPartMakesNoEngineCall)
{
    const TEngineProcedures table = fakeTable();
    ScopedEngineProcedures scoped(table);
    ScopedScriptedMessages messages;
    for (const TProfile &p : {LippedChannel(20, 0.4, 7, 0.5, 90, 0.5), DoubleLippedChannel(20, 0.3, 7.5, 0.5, 0.2, 1)}) {
        TGeometry4Draw g;
        CalcEffSectionGeometry(p, g);
        EXPECT_EQ(g.Add.ProfileType, p.ProfileType);
        EXPECT_TRUE(allUnknown(g.Centers));
    }
    EXPECT_TRUE(engine.calls.empty());
    // The missing flat part is reported by the drawing, not through a message box here.
    EXPECT_TRUE(messages.boxes.shown().empty());
}

TEST_F(SectionGeometry, OtherTypesAllEffectiveAndUnknownKeepsItsCentres)
{
    const TEngineProcedures table = fakeTable();
    ScopedEngineProcedures scoped(table);
    TProfile channel;
    channel.ProfileType = TProfileType::Channel;
    // A plain channel has no engine path; its geometry is worked out locally with every plate
    // fully effective.
    channel.Channel = {20, 0.2, 7, 6, 0.3};
    TGeometry4Draw g;
    CalcEffSectionGeometry(channel, g);
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_TRUE(allUnknown(g.Centers));
    // One radius: gr = rm(tan 45° − sin 45°), flanges to the free edge.
    const double rm = 0.4, gr = rm * (1 - std::sqrt(0.5));
    EXPECT_NEAR(g.Add.Channel.gr, gr, 1e-15);
    EXPECT_NEAR(g.Add.Channel.deltaB, rm - gr, 1e-15);
    EXPECT_NEAR(g.Add.Channel.bp2, 6 - 0.1 - gr, 1e-14);
    EXPECT_NEAR(g.Add.Channel.hp, 19.8 - 2 * gr, 1e-14);
    // The first flange's effective width equals its notional width, and the second stiffener keeps
    // the full 0.2 thickness.
    EXPECT_EQ(g.Eff.Channel.b1e, g.Add.Channel.bp1);
    EXPECT_EQ(g.Eff.Channel.tred2, 0.2);

    TGeometry4Draw unknown;
    // A default profile has no known type; its preset centres stay, unlike the channel above,
    // whose centres became unknown.
    SetGeometryCentres(unknown, 1, 2, 3, 4, 5, 6, 7);
    CalcEffSectionGeometry(TProfile{}, unknown);
    EXPECT_EQ(unknown.Centers.xcgg, 1);
    EXPECT_EQ(unknown.Centers.alfa, 7);
}

TEST(GeometryRecords, ProceduresChangeOnlyWhatTheySay)
{
    TGeometry4Draw g;
    g.Add.LippedChannelFlate.hp = 5;
    g.Holes.NumberHolesWeb = 3;
    SetGeometryCentres(g, 1, 2, 3, 4, 5, 6, 7);
    SetNetSectionCentre(g, 8, 9);
    // Only the profile type of the additional and effective records changes; widths, holes and
    // centres keep their earlier values.
    InitGeometry4Draw(LippedChannel(20, 0.2, 7, 2), g);
    EXPECT_EQ(g.Add.ProfileType, TProfileType::LippedChannelFlate);
    EXPECT_EQ(g.Eff.ProfileType, TProfileType::LippedChannelFlate);
    EXPECT_EQ(g.Add.LippedChannelFlate.hp, 5);
    EXPECT_EQ(g.Holes.NumberHolesWeb, 3);
    EXPECT_EQ(g.Centers.yceff, 6);
    EXPECT_EQ(g.Centers.xcgnet, 8);

    // The default profile type is unknown, so FillGeometryCentres copies nothing and the 99 never
    // reaches xcgg.
    TGrossSectionProperties gross; // UnknownProfile: not supplied
    TEffSectionProperties eff;
    gross.Single.XXcgg = 99;
    FillGeometryCentres(g, gross, eff);
    EXPECT_EQ(g.Centers.xcgg, 1);

    // For a lipped Zed the centres are read from the SingleZed members of both property records.
    gross.ProfileType = TProfileType::LippedZedFlate;
    gross.SingleZed.XXcgg = 0.5;
    gross.SingleZed.AlfaGRADUS = -21;
    eff.SingleZed.YYceff = 9;
    FillGeometryCentres(g, gross, eff);
    EXPECT_EQ(g.Centers.xcgg, 0.5);
    EXPECT_EQ(g.Centers.alfa, -21);
    EXPECT_EQ(g.Centers.yceff, 9);
    // The 9 here is the one set by SetNetSectionCentre earlier, not the yceff of 9.
    EXPECT_EQ(g.Centers.ycgnet, 9); // the net centre is never touched
}

// The all-effective geometry of the lipped channel is the engine's gross
// step: the same notional widths and corner quantities.
TEST(AllEffectiveGeometry, LippedChannelEqualsTheEnginesGeometryFields)
{
    // The cases vary web, flange and lip sizes, lip angles from 60° to 120°, and unequal corner
    // radii.
    const TGeometryFullSectionLippedChannel cases[] = {
        {20, 0.2, 7, 7, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3},
        {20, 0.2, 7, 6.5, 2, 1.8, 60, 60, 0.3, 0.4, 0.3, 0.4},
        {25, 0.25, 8, 8, 2.5, 2.5, 120, 120, 0.3, 0.3, 0.3, 0.3},
        {15, 0.15, 6, 6, 1.5, 1.5, 90, 120, 0.2, 0.3, 0.5, 0.25},
    };
    for (const auto &full : cases) {
        TProfile p;
        p.ProfileType = TProfileType::LippedChannelFlate;
        p.LippedChannelFlate = full;
        TGeometry4Draw g;
        FillAllEffectiveGeometry(p, g);
        TGrossSectionPropertiesSingle gross{};
        TEffGeometryLippedChannel eng{};
        TEffSectionPropertiesSingle props{};
        int32_t fully = 0;
        ::LippedChannelFullEffSectionUniformCompEC(&full, 1, 0, 21000, 0.3, 1, 1, 1, 0, &gross, &eng, &fully, &props);
        const TGeometrySectionLippedChannelAdd &a = g.Add.LippedChannelFlate;
        const double tol = 1e-12;
        // Streaming Alfa1 makes a failure show which case broke.
        EXPECT_NEAR(a.cp1, eng.cp1, tol) << full.Alfa1;
        EXPECT_NEAR(a.bp1, eng.bp1, tol);
        EXPECT_NEAR(a.hp, eng.hp, tol);
        EXPECT_NEAR(a.bp2, eng.bp2, tol);
        EXPECT_NEAR(a.cp2, eng.cp2, tol);
        EXPECT_NEAR(a.deltaB, eng.deltaB, tol);
        EXPECT_NEAR(a.deltaB12, eng.deltaB12, tol);
        EXPECT_NEAR(a.deltaB22, eng.deltaB22, tol);
        EXPECT_NEAR(a.gr11, eng.gr11, tol);
        EXPECT_NEAR(a.gr12, eng.gr12, tol);
        EXPECT_NEAR(a.gr21, eng.gr21, tol);
        EXPECT_NEAR(a.gr22, eng.gr22, tol);
    }
}

TEST(EngineProcedures, BoundByNameFromTheLoadedLibrary)
{
    // The table is filled by looking names up in the loaded library; its entry must have the same
    // address as the symbol linked into the test.
    const TEngineProcedures t = LoadEngineProcedures();
    EXPECT_EQ(reinterpret_cast<void *>(t.LippedChannelFullEffSectionUniformCompEC),
              reinterpret_cast<void *>(&::LippedChannelFullEffSectionUniformCompEC));
}

} // namespace
