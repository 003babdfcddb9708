// Validation of the beam-column run: bounds and messages of the member
// inputs and of each code's page, in their order; the single and other
// section types and a missing engine procedure end after the validation.
#include <functional>

#include "BeamColumnFixture.h"
#include "beamcolumn/BeamColumnValidation.h"

using namespace bc_test;

namespace {

// One validation case: a code, a change applied to the base input and options, and the expected
// first line of the message box.
struct Case {
    const char *what;
    std::uint8_t norms;
    std::function<void(TBeamColumnInput &, TBeamColumnOptions &)> change;
    const char *message; // nullptr: passes
};

// Each case starts from baseInput and baseOptions and changes only what it names. The bounds are
// probed on both sides, e.g. hole diameter 0.6 refused and 0.61 accepted, hole spacing 300
// accepted and 300.01 refused. Negative moments and eccentricities pass because their size is
// taken. Inputs not read in the current mode pass even when out of range, e.g. lengths in factor
// mode or Lm when distortion is continuously restrained. "length before force" shows that only the
// first failing rule is reported.
const Case cases[] = {
    // Member inputs, every code.
    {"L = 20 refused", CodeEC3, [](auto &in, auto &) { in.L = 20; }, "Invalid range of Member Length L"},
    {"L = 2000 accepted", CodeEC3, [](auto &in, auto &) { in.L = 2000; in.LcrLT = 150; }, nullptr},
    {"N = 0.1 refused", CodeSP16, [](auto &in, auto &) { in.N = 0.1; }, "Invalid range of design axial compression Force"},
    {"N = 10000 accepted", CodeSP16, [](auto &in, auto &) { in.N = 10000; }, nullptr},
    {"AISI force text", CodeAISI, [](auto &in, auto &) { in.N = 10000.5; }, "Invalid range of required compressive axial strength"},
    {"length before force", CodeEC3, [](auto &in, auto &) { in.L = 0; in.N = 0; }, "Invalid range of Member Length L"},
    // Table A, SP 260.
    {"A4 Mbuckl 0", CodeSP260, [](auto &in, auto &) { in.Mbuckl = 0; }, "Invalid range of design bending Moment"},
    {"A4 negative Mbuckl taken by its size", CodeSP260, [](auto &in, auto &) { in.Mbuckl = -400; }, nullptr},
    {"A5 Mstr 0 with the strength check", CodeSP260, [](auto &in, auto &) { in.Mstr = 0; }, "Invalid range of design bending Moment"},
    {"A5 Mstr 0 without the strength check", CodeSP260, [](auto &in, auto &) { in.Mstr = 0; in.prPerformStrengthCheckSP260 = false; }, nullptr},
    {"A6 lefy 2000.1", CodeSP260, [](auto &in, auto &) { in.Lefy = 2000.1; }, "Invalid range of buckling length"},
    {"A7 mu x", CodeSP260, [](auto &in, auto &) { in.prInpBucklLehgthFactorSP260 = 2; in.miuX = 0.49; }, "Invalid range of buckling length factor about the X axis"},
    {"A7 mu y", CodeSP260, [](auto &in, auto &) { in.prInpBucklLehgthFactorSP260 = 2; in.miuY = 3.01; }, "Invalid range of buckling length factor about the Y axis"},
    {"A7 lengths not read in factor mode", CodeSP260, [](auto &in, auto &) { in.prInpBucklLehgthFactorSP260 = 2; in.Lefx = 0; }, nullptr},
    {"A8 LefTT", CodeSP260, [](auto &in, auto &) { in.LefTT = 20; }, "Invalid range of buckling length"},
    {"A9 LcrLT", CodeSP260, [](auto &in, auto &) { in.LcrLT = 20; }, "Invalid range of buckling length"},
    {"A10 gamma", CodeSP260, [](auto &in, auto &) { in.GammaCsp260strength = 0.49; }, "Invalid range of coefficient of conditions for member"},
    {"A11 Mcr entered", CodeSP260, [](auto &, auto &o) { o.DetermMcrSP260 = 2; }, "Invalid value of Mcr"},
    {"A13 k", CodeSP260, [](auto &in, auto &) { in.kEnd = 1.01; }, "Invalid range of buckling length factor k"},
    {"A13 kw", CodeSP260, [](auto &in, auto &) { in.kw = 0.49; }, "Invalid range of buckling length factor k"},
    {"A14 C1", CodeSP260, [](auto &in, auto &) { in.C1 = 0.01; }, "Invalid range of factor C1"},
    {"A14 C2", CodeSP260, [](auto &in, auto &) { in.C2 = -0.01; }, "Invalid range of factor C2"},
    {"A15 l1 = L accepted", CodeSP260, [](auto &in, auto &) { in.SpacingBuildUp = 300; }, nullptr},
    {"A15 l1 = 5 refused", CodeSP260, [](auto &in, auto &) { in.SpacingBuildUp = 5; }, "Invalid value of intermediate fastener spacing for separate part"},
    {"A12 single C3", CodeSP260, [](auto &in, auto &) { in.SingleDouble = 1; in.C3 = -1; }, "Invalid range of factor C3"},
    {"A12 single channel MsEd 2", CodeSP260, [](auto &in, auto &) { in.SingleDouble = 1; in.ProfileType = TProfileType::Channel; in.MsEdMode = 2; }, "Case when bending moment causes compression in the flanges, is not implemented"},
    // Table B, SP 16.
    {"B1 lefx", CodeSP16, [](auto &in, auto &) { in.Lefx = 20; }, "Invalid range of buckling length"},
    {"B2 gamma", CodeSP16, [](auto &in, auto &) { in.GammaCcom = 3.01; }, "Invalid range of coefficient of conditions for member"},
    {"B4 e = 0", CodeSP16, [](auto &in, auto &) { in.ei_ = 0; }, "Invalid range of eccentricity"},
    {"B4 e = -100 taken by its size", CodeSP16, [](auto &in, auto &) { in.ei_ = -100; }, nullptr},
    {"B7 Mbuckl 0", CodeSP16, [](auto &in, auto &) { in.TypeOfLoadingSP = 2; in.M_buckl = 0; }, "Value of Mbuckl should not be zero"},
    {"B8 Meff 0 with Meff = Mbuckl", CodeSP16, [](auto &in, auto &) { in.TypeOfLoadingSP = 2; in.M_eff = 0; }, nullptr},
    {"B8 Meff 0 unticked", CodeSP16, [](auto &in, auto &) { in.TypeOfLoadingSP = 2; in.M_eff = 0; in.MeffEqualsMbuckl = false; }, "Value of Mbuckl should not be zero"},
    {"B10 Mstr 0", CodeSP16, [](auto &in, auto &) { in.TypeOfLoadingSP = 2; in.prStrengthCheckSP16 = true; in.M_prochn = 0; }, "Value of Moment for strength design should not be zero"},
    {"B single e", CodeSP16, [](auto &in, auto &) { in.SingleDouble = 1; in.eSingle = 100.01; }, "Invalid range of eccentricity"},
    // Table C, EC3.
    {"C1 MyEd", CodeEC3, [](auto &in, auto &) { in.MyEd = 100000.1; }, "Invalid range of design bending Moment"},
    {"C3 MsEd 0 ticked", CodeEC3, [](auto &in, auto &) { in.MysEd = 0; }, "Invalid range of design bending Moment"},
    {"C3 MsEd 0 unticked", CodeEC3, [](auto &in, auto &) { in.MysEd = 0; in.prPerformStrengthCheckEC = false; }, nullptr},
    {"C4 Lcr,z", CodeEC3, [](auto &in, auto &) { in.LcrZEC = 20; }, "Invalid range of buckling length"},
    {"C5 ky", CodeEC3, [](auto &in, auto &) { in.prInpBucklLehgthFactor = 2; in.ky = 0.4; }, "Invalid range of buckling length factor ky"},
    {"C5 kz", CodeEC3, [](auto &in, auto &) { in.prInpBucklLehgthFactor = 2; in.kz = 3.5; }, "Invalid range of buckling length factor kz"},
    {"C6 LcrT", CodeEC3, [](auto &in, auto &) { in.LcrT = 2001; }, "Invalid range of buckling length"},
    {"C9 k", CodeEC3, [](auto &in, auto &) { in.kEnd = 0.4; }, "Invalid range of buckling length factor k"},
    {"C10 C1", CodeEC3, [](auto &in, auto &) { in.C1 = 0; }, "Invalid range of factor C1"},
    {"C14 single channel", CodeEC3, [](auto &in, auto &) { in.SingleDouble = 1; in.ProfileType = TProfileType::Channel; in.MbEdMode = 2; }, "Case when bending moment causes compression in the flanges, is not implemented"},
    {"C16 single channel load 22", CodeEC3, [](auto &in, auto &) { in.SingleDouble = 1; in.ProfileType = TProfileType::Channel; in.LoadLevel = 22; }, "This case is not implemented"},
    {"C17 limit 49", CodeEC3, [](auto &in, auto &) { in.LambdaUcEC = 49; }, "Invalid range of Limit Slenderness"},
    // Table D, AISI.
    {"D1 M 0.01", CodeAISI, [](auto &in, auto &) { in.M_AISI = 0.01; }, "Invalid range of required flexural strength"},
    {"D2 Kt", CodeAISI, [](auto &in, auto &) { in.KtAI = 3.1; }, "Invalid range of Effective length factor Kt"},
    {"D3 Ly", CodeAISI, [](auto &in, auto &) { in.LyAI = 20; }, "Invalid range of Unbraced length for bending about Y-axis"},
    {"D4 Lm", CodeAISI, [](auto &in, auto &) { in.Lm = 0; }, "Invalid range of Distance between discrete restraints"},
    {"D4 Lm not read when restrained", CodeAISI, [](auto &in, auto &) { in.Lm = 0; in.prContiRestrDistortion = true; }, nullptr},
    {"D5 spacing", CodeAISI, [](auto &in, auto &) { in.FastSpacingContBuildUp = 300.1; }, "Invalid value of intermediate fastener spacing"},
    {"D7 CTF", CodeAISI, [](auto &in, auto &) { in.CTF = 0.19; }, "Invalid value of CTF"},
    {"D9 MB", CodeAISI, [](auto &in, auto &) { in.CbModeAISI = 0; in.Mmax = 10; in.MA = 10; in.MB = 0; }, "Invalid range of MB"},
    {"D11 Cm", CodeAISI, [](auto &in, auto &) { in.CmAISI = 5.01; }, "Invalid range of Cm"},
    {"D13 dh 0.61", CodeAISI, [](auto &in, auto &) { in.prHolesAISI = true; in.HoleDataAISI.DDh = 0.61; }, nullptr},
    {"D13 dh 3.1", CodeAISI, [](auto &in, auto &) { in.prHolesAISI = true; in.HoleDataAISI.DDh = 3.1; }, nullptr},
    {"D13 dh 0.6", CodeAISI, [](auto &in, auto &) { in.prHolesAISI = true; in.HoleDataAISI.DDh = 0.6; }, "Invalid value of hole diameter"},
    {"D13 spacing = longer length", CodeAISI, [](auto &in, auto &) { in.prHolesAISI = true; in.HoleDataAISI.SSh = 300; }, nullptr},
    {"D13 spacing above", CodeAISI, [](auto &in, auto &) { in.prHolesAISI = true; in.HoleDataAISI.SSh = 300.01; }, "Invalid value of hole spacing"},
    {"D14 limit", CodeAISI, [](auto &in, auto &) { in.LambdaUcAISI = 701; }, "Invalid range of Limit slenderness"},
};

} // namespace

TEST(BeamColumnValidation, BoundsAndMessagesInOrder)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case collects its own message boxes, so the count checked below starts at zero.
        ScopedScriptedMessages msgs;
        TBeamColumnInput in = baseInput();
        TBeamColumnOptions o = baseOptions(c.norms);
        c.change(in, o);
        // Validation may rewrite the input, as the next test shows, so each case needs its own
        // fresh copy of baseInput.
        const bool passed = ValidateBeamColumn(in, o);
        if (c.message) {
            EXPECT_FALSE(passed);
            // Exactly one box is shown: validation stops at the first rule that fails.
            ASSERT_EQ(msgs.boxes.shown().size(), 1u);
            // The message, then the accepted range on its own line.
            EXPECT_EQ(msgs.boxes.shown().front().text.section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(c.message));
        } else {
            EXPECT_TRUE(passed);
            // A passing case shows no box at all, not even a warning.
            EXPECT_TRUE(msgs.boxes.shown().isEmpty());
        }
    }
}

TEST(BeamColumnValidation, StoresAbsoluteValuesBeforeTheirRule)
{
    ScopedScriptedMessages msgs;
    TBeamColumnInput in = baseInput();
    in.TypeOfLoadingSP = 2;
    // Negative moments are stored as their sizes before any rule reads them.
    in.M_buckl = -250;
    in.M_eff = -10;
    in.Mxmx = -260;
    EXPECT_TRUE(ValidateBeamColumn(in, baseOptions(CodeSP16)));
    EXPECT_EQ(in.M_buckl, 250);
    // M_eff takes M_buckl's size, 250, and not its own 10, because the base input has "Meff =
    // Mbuckl" ticked; the B8 cases show the unticked form.
    EXPECT_EQ(in.M_eff, 250); // "Meff = Mbuckl"
    EXPECT_EQ(in.Mxmx, 260);

    TBeamColumnInput ec3 = baseInput();
    // 200000 exceeds the C1 bound of 100000, so validation fails. The absolute value is still
    // written back first.
    ec3.MyEd = -200000; // refused, but kept as its size
    EXPECT_FALSE(ValidateBeamColumn(ec3, baseOptions(CodeEC3)));
    EXPECT_EQ(ec3.MyEd, 200000);
}

// Single sections, other types and a library without a procedure end after
// the whole validation with the "not available" message and no engine call.
TEST(BeamColumnValidation, NotCalculatedEndsAfterValidationWithoutEngineCall)
{
    // One refused section type. "missing" names a procedure that the recording engine is built
    // without.
    struct Refusal {
        const char *what;
        TProfileType type;
        int singleDouble;
        std::string missing;
    };
    const Refusal refusals[] = {
        {"single lipped channel", TProfileType::LippedChannelFlate, 1, {}},
        {"double PLUS", TProfileType::DoubleLippedChannelPLUS, 2, {}},
        {"missing net section", TProfileType::DoubleLippedChannelFlate, 2, "DoubleLippedChannelNetSectionProperties"},
        {"missing bending", TProfileType::DoubleLippedChannelFlate, 2, "DoubleLippedChannelFullEffSectionBendXEC"},
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.what);
        ScopedScriptedMessages msgs;
        // Only the calls are cleared, so the empty check below covers just this run.
        recorder().calls.clear();
        TBeamColumnInput in = baseInput();
        in.ProfileType = r.type;
        in.SingleDouble = r.singleDouble;
        const auto result = CalculateBeamColumn(in, baseOptions(CodeEC3), recordingEngine(r.missing));
        EXPECT_FALSE(result.has_value());
        // None of these refusals reaches the engine, not even the refusal for a missing procedure.
        EXPECT_TRUE(recorder().calls.empty());
        ASSERT_EQ(msgs.boxes.shown().size(), 1u);
        EXPECT_EQ(msgs.boxes.shown().front().text,
                  QStringLiteral("The calculation of this type of cross-section is not available in this version. "
                                 "Beam-columns are calculated for back-to-back lipped channels"));
    }
    // A refused input comes first.
    ScopedScriptedMessages msgs;
    TBeamColumnInput in = baseInput();
    in.SingleDouble = 1;
    in.ProfileType = TProfileType::LippedChannelFlate;
    // λu = 10 is below the accepted 50. Its range message is shown instead of the "not available"
    // one, so input validation runs before the section-type check.
    in.LambdaUcEC = 10;
    EXPECT_FALSE(CalculateBeamColumn(in, baseOptions(CodeEC3), recordingEngine()).has_value());
    ASSERT_EQ(msgs.boxes.shown().size(), 1u);
    EXPECT_EQ(msgs.boxes.shown().front().text, QStringLiteral("Invalid range of Limit Slenderness\nAccepted: 50 ≤ λu ≤ 700"));
}

// The SP 16 note shows once per program run and leaves the option as it is.
TEST(BeamColumnValidation, SP16NoteOncePerRun)
{
    // The "note shown" flag lives across runs, so it is reset so that this test's first run shows
    // the note whatever ran before.
    ResetBeamColumnNoteShown();
    const TEngineProcedures engine = recordingEngine();
    for (int run = 0; run < 2; ++run) {
        ScopedScriptedMessages msgs;
        TBeamColumnInput in = baseInput();
        in.Lefx = 0; // ends at validation, after the note
        TBeamColumnOptions o = baseOptions(CodeSP16);
        // Version 2 of the SP 16 compression calculation is the setting that raises the note.
        o.VersionCalcComprSP16 = 2;
        EXPECT_FALSE(CalculateBeamColumn(in, o, engine).has_value());
        // The first run shows the note and then the Lefx message, two boxes in all. The second run
        // shows only the Lefx message.
        ASSERT_EQ(msgs.boxes.shown().size(), run == 0 ? 2u : 1u);
        if (run == 0)
            EXPECT_EQ(msgs.boxes.shown().front().text,
                      QStringLiteral("Effective cross-section properties are determined at corresponding compression "
                                     "force and eccentricity/bending moment "));
        // Showing the note does not change the option the user chose.
        EXPECT_EQ(o.VersionCalcComprSP16, 2);
    }
}

// A code-limit question answered No or Cancel ends the run without a result.
TEST(BeamColumnValidation, NoOrCancelEndsWithoutResult)
{
    // Yes is included as a control: it must be the only answer that lets the run reach a result.
    for (MsgResult answer : {MsgResult::No, MsgResult::Cancel, MsgResult::Yes}) {
        recorder() = Recorder{};
        ScopedScriptedMessages msgs;
        // The queued answer replies to the one question that the h/t limit raises.
        msgs.boxes.enqueue(answer);
        TBeamColumnInput in = baseInput();
        in.Geometry.hg = 120; // h/t = 599 > 500
        const auto r = CalculateBeamColumn(in, baseOptions(CodeEC3), recordingEngine());
        ASSERT_EQ(msgs.boxes.shown().size(), 1u);
        // The question offers Yes, No and Cancel under the program's caption.
        EXPECT_EQ(msgs.boxes.shown()[0].buttons, unsigned(mbYes | mbNo | mbCancel));
        EXPECT_EQ(msgs.boxes.shown()[0].caption, QStringLiteral("Velmora"));
        EXPECT_EQ(r.has_value(), answer == MsgResult::Yes);
    }
    // The recorder is cleared after the Yes run, which reached the engine, so later tests start
    // without its calls.
    recorder() = Recorder{};
}
