// The section step through the engine table: per code the procedures and
// their arguments in order, the values taken from them, and a refusal.
#include "BeamColumnFixture.h"

using namespace bc_test;

namespace {

using Names = std::vector<std::string>;

// Builds the design strengths for one code from fy and fu with a partial factor of 1.05. The
// engine does not always see that 1.05: EC3 reaches it with γM0 1.0 and fy 35 undivided, and SP
// 260 with Ryn 24.5 reaches it with 1.025.
TDesignStrengths strengths(std::uint8_t aNorms, double fy = 35, double fu = 45)
{
    return DesignStrengths(aNorms, fy, fu, 1.05);
}

} // namespace

TEST(BeamColumnSection, EC3UniformCompressionBendingAndNet)
{
    // The recorder is reset so that calls[0], calls[2] and calls[4] index only this test's
    // procedure calls.
    recorder() = Recorder{};
    TBeamColumnSection s;
    TBeamColumnInput in = baseInput();
    in.Tcoat = 0.004;
    in.Holes.dia0w = 1.4;
    in.Holes.dia0f = 1.6;
    const TBeamColumnOptions o = baseOptions(CodeEC3);
    ASSERT_TRUE(BeamColumnSectionStep(in, o, strengths(CodeEC3), recordingEngine(), s));
    // The compression and bending procedures are each followed by a Transform call, so the checks
    // below skip indices 1 and 3 and reach the net-section call at index 4.
    EXPECT_EQ(recorder().names(), (Names{"DoubleLippedChannelFullEffSectionUniformCompEC", "DoubleLippedChannelTransform",
                                         "DoubleLippedChannelFullEffSectionBendXEC", "DoubleLippedChannelTransform",
                                         "DoubleLippedChannelNetSectionProperties"}));
    // DistFlag 1, StressMode 0, E, ν 0.3, fy, γM0, σcom,Ed 1, coating.
    const std::vector<double> args{1, 0, 21000, 0.3, 35, 1.0, 1.0, 0.004};
    // The same eight arguments go to the compression call and to the bending call (index 2). E
    // here is 21000, not the 20600 used by the SP codes.
    EXPECT_EQ(recorder().calls[0].args, args);
    EXPECT_EQ(recorder().calls[2].args, args);
    // The net-section call takes the web hole diameter, then the flange hole diameter, then the
    // coating.
    EXPECT_EQ(recorder().calls[4].args, (std::vector<double>{1.4, 1.6, 0.004}));
    EXPECT_EQ(s.Ae, effective().AAeff);
    EXPECT_EQ(s.Wxgross, gross().WWxg);
    EXPECT_EQ(s.Wxeff, bending().WWxupeff);
    // The section is class 4 here, where the SP 260 case below gives 3.
    EXPECT_EQ(s.SectionClassEC, 4); // compression not fully effective
    EXPECT_EQ(s.Anet, 13.4);
    EXPECT_EQ(s.Wnet, 84); // the smaller of 86 (lower) and 84 (upper)
    // The drawing record takes its profile type from the effective-section side of the step.
    EXPECT_EQ(s.Draw1.Eff.ProfileType, TProfileType::DoubleLippedChannelFlate);
}

TEST(BeamColumnSection, SP260PairComponentAndEffectiveNet)
{
    recorder() = Recorder{};
    TBeamColumnSection s;
    TBeamColumnInput in = baseInput();
    in.Geometry.S = 0.8;
    in.Tcoat = 0.004;
    // The recorder is reset again, so call indices start at 0; SP 260 adds three component-channel
    // procedures after the pair's effective net section.
    const TDesignStrengths st = strengths(CodeSP260, 24.5, 37); // Ryn < 35: γm 1.025
    ASSERT_TRUE(BeamColumnSectionStep(in, baseOptions(CodeSP260), st, recordingEngine(), s));
    EXPECT_EQ(recorder().names(),
              (Names{"DoubleLippedChannelFullEffSectionUniformCompSP", "DoubleLippedChannelTransform",
                     "DoubleLippedChannelFullEffSectionBendXSP", "DoubleLippedChannelTransform",
                     "DoubleLippedChannelEffNetSectionProperties", "LippedChannelFullEffSectionUniformCompSP",
                     "LippedChannelFullEffSectionBendXSP", "LippedChannelFullEffSectionBendYcomprWebSP",
                     "DoubleLippedChannelNetSectionProperties"}));
    // The code arguments carry fy as Ry = 24.5/1.025 ≈ 23.90 with γ 1.025, not the 1.05 passed to
    // strengths().
    const std::vector<double> args{1, 0, 20600, 0.3, 24.5 / 1.025, 1.025, 1.0, 0.004};
    EXPECT_EQ(recorder().calls[0].args, args);
    // The component channel (hg, bg, bg, cg, 90°, r) and the same code arguments.
    const std::vector<double> component{hg, bg, bg, cg, 90, rr, 1, 0, 20600, 0.3, 24.5 / 1.025, 1.025, 1.0, 0.004};
    // Index 5 is the first component procedure. Its arguments are the channel's own geometry, with
    // hg, bg written twice for both flanges, then the same eight code arguments as the pair.
    EXPECT_EQ(recorder().calls[5].args, component);
    EXPECT_EQ(s.SectionClassEC, 3);
    EXPECT_EQ(s.Weff, bending().WWxupeff);
    EXPECT_EQ(s.AeffNet, 11.5);
    EXPECT_EQ(s.iy1, 2.2);
    // With S = 0.8 and Tcoat = 0.004 this gives e1 = 0.4 + 2.05 + 0.002 = 2.452.
    EXPECT_DOUBLE_EQ(s.e1, 0.8 / 2 + 2.05 + 0.004 / 2); // S/2 + z0,eff + coating/2
}

TEST(BeamColumnSection, SP16ForceWithEccentricityOrMoment)
{
    // Loading 1 passes the force with its eccentricity and loading 2 passes the moment M_eff. Both
    // run the same single EM_41 procedure in place of separate compression and bending calls.
    for (int loading : {1, 2}) {
        SCOPED_TRACE(loading);
        recorder() = Recorder{};
        TBeamColumnSection s;
        TBeamColumnInput in = baseInput();
        in.TypeOfLoadingSP = loading;
        in.M_eff = 280;
        ASSERT_TRUE(BeamColumnSectionStep(in, baseOptions(CodeSP16), strengths(CodeSP16), recordingEngine(), s));
        EXPECT_EQ(recorder().names(), (Names{"DoubleLippedChannelFullEffSectionEM_41", "DoubleLippedChannelTransform",
                                             "DoubleLippedChannelNetSectionProperties"}));
        // DistFlag, E, ν, N, Ecc, M, Ry, γ 1, coating.
        const double ecc = loading == 1 ? 4 : 0, moment = loading == 1 ? 0 : 280;
        // SP 16 passes Ry = 35/1.05 ≈ 33.33 with γ 1.0. The eccentricity argument is 4 only under
        // loading 1, and the moment argument is 280 only under loading 2.
        EXPECT_EQ(recorder().calls[0].args, (std::vector<double>{1, 20600, 0.3, 60, ecc, moment, 35 / 1.05, 1.0, 0}));
        EXPECT_EQ(s.eNSP, effective().eeNy);
    }
}

TEST(BeamColumnSection, AISIPairAtFyAndComponentAtUnitStress)
{
    recorder() = Recorder{};
    TBeamColumnSection s;
    const TBeamColumnInput in = baseInput();
    ASSERT_TRUE(BeamColumnSectionStep(in, baseOptions(CodeAISI), strengths(CodeAISI), recordingEngine(), s));
    EXPECT_EQ(recorder().names(), (Names{"DoubleLippedChannelFullEffSectionUniformCompAISI",
                                         "LippedChannelFullEffSectionUniformCompAISI",
                                         "DoubleLippedChannelNetSectionProperties"}));
    // The pair is computed at fy 35, while the component call at index 1 gets a stress of 1.0 and
    // one fewer argument.
    EXPECT_EQ(recorder().calls[0].args, (std::vector<double>{0, 0, 20300, 0.3, 35, 0}));
    EXPECT_EQ(recorder().calls[1].args, (std::vector<double>{0, 20300, 0.3, 1.0, 0}));
    EXPECT_EQ(s.rx1, 7.7);
    EXPECT_EQ(s.ry1, 2.35);
}

// An engine refusal ends the step: no later call, no result window.
TEST(BeamColumnSection, RefusalEndsTheRun)
{
    recorder() = Recorder{};
    // With refuse set, the first procedure the engine reaches fails. The names check below shows
    // that nothing after it is called.
    recorder().refuse = true;
    ScopedScriptedMessages msgs;
    TBeamColumnInput in = baseInput();
    EXPECT_FALSE(CalculateBeamColumn(in, baseOptions(CodeEC3), recordingEngine()).has_value());
    EXPECT_EQ(recorder().names(), (Names{"DoubleLippedChannelFullEffSectionUniformCompEC"}));
    recorder() = Recorder{};
    // Both the recorder and the refused state are cleared, so later runs in the same process start
    // without a refusal.
    ClearEngineRefused();
}
