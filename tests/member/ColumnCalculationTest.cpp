// The column run up to the checks: the range rules in their order with
// their messages, the section step's engine procedures per code and family
// in order with their stresses, the refusal of missing procedures and other
// profile types, and the real engine's records against a direct call.
#include "ColumnFixture.h"
#include "column/ColumnValidation.h"
#include "widgets/EngineMessages.h"

using namespace column_test;

namespace {

// One row of the validation table: a label printed on failure, the code number given to
// baseOptions, the single/double value passed to ValidateColumnInput, a change applied to fresh
// base input and options, and the expected first line of the refusal, or nullptr when the input
// must be accepted.
struct ValidationCase {
    const char *what;
    std::uint8_t norms;
    int singleDouble;
    void (*change)(TColumnInput &, TColumnOptions &);
    const char *message; // nullptr: accepted
};

const ValidationCase ValidationCases[] = {
    {"L 20 refused", 1, 1, [](TColumnInput &i, TColumnOptions &) { i.L = 20; }, "Invalid range of Member Length L"},
    {"L 2000 accepted", 1, 1, [](TColumnInput &i, TColumnOptions &) { i.L = 2000; }, nullptr},
    {"N 0.1 refused", 2, 1, [](TColumnInput &i, TColumnOptions &) { i.N = 0.1; }, "Invalid range of compression Force"},
    {"N 100000 accepted", 3, 1, [](TColumnInput &i, TColumnOptions &) { i.N = 100000; }, nullptr},
    {"first failure wins", 1, 1, [](TColumnInput &i, TColumnOptions &) { i.L = 5000, i.N = 0, i.ky = 0; },
     "Invalid range of Member Length L"},
    {"EC3 ky 0.3", 1, 1, [](TColumnInput &i, TColumnOptions &) { i.ky = 0.3; }, "Invalid range of buckling length factor ky"},
    {"EC3 kz 3.1", 1, 1, [](TColumnInput &i, TColumnOptions &) { i.kz = 3.1; }, "Invalid range of buckling length factor kz"},
    {"EC3 kT 2", 1, 1, [](TColumnInput &i, TColumnOptions &) { i.kT = 2; }, nullptr},
    {"EC3 kT 2.01", 1, 1, [](TColumnInput &i, TColumnOptions &) { i.kT = 2.01; }, "Invalid range of buckling length factor kT"},
    {"EC3 Mcr entered 0", 1, 1, [](TColumnInput &i, TColumnOptions &o) { o.DetermMcr = 2, i.McrINP = 0; }, "Invalid value of Mcr"},
    {"EC3 Mcr computed 0", 1, 1, [](TColumnInput &i, TColumnOptions &) { i.McrINP = 0; }, nullptr},
    {"SP16 μx 0.3", 3, 1, [](TColumnInput &i, TColumnOptions &) { i.miuX = 0.3; }, nullptr},
    {"SP16 μy names ky", 3, 1, [](TColumnInput &i, TColumnOptions &) { i.miuY = 3.01; }, "Invalid range of buckling length factor ky"},
    {"SP16 γc", 3, 1, [](TColumnInput &i, TColumnOptions &) { i.GammaCstrength = 0.49; }, "Invalid range of coefficient of conditions for member"},
    {"SP260 μx 0.3", 4, 1, [](TColumnInput &i, TColumnOptions &) { i.miuX = 0.3; }, nullptr},
    {"SP260 μx", 4, 1, [](TColumnInput &i, TColumnOptions &) { i.miuX = 0.29; }, "Invalid range of buckling length factor about the x-x axis"},
    {"SP260 μy", 4, 1, [](TColumnInput &i, TColumnOptions &) { i.miuY = 3.1; }, "Invalid range of buckling length factor about the y-y axis"},
    {"SP260 kT 2", 4, 1, [](TColumnInput &i, TColumnOptions &) { i.miuTF = 2; }, nullptr},
    {"SP260 kT 2.01", 4, 1, [](TColumnInput &i, TColumnOptions &) { i.miuTF = 2.01; }, "Invalid range of torsional buckling length factor"},
    {"SP260 single ignores the part", 4, 1,
     [](TColumnInput &i, TColumnOptions &o) { o.DetermMcrSP260_One = 2, i.McrOneINP = 0, i.SpacingBuildUp = 0, i.LefXone = 0; }, nullptr},
    {"SP260 double Mcr1", 4, 2, [](TColumnInput &i, TColumnOptions &o) { o.DetermMcrSP260_One = 2, i.McrOneINP = 0; }, "Invalid value of Mcr"},
    {"SP260 double l1 > L", 4, 2, [](TColumnInput &i, TColumnOptions &) { i.SpacingBuildUp = 300.01; },
     "Invalid value of intermediate fastener spacing for separate part"},
    {"SP260 double l1 = L", 4, 2, [](TColumnInput &i, TColumnOptions &) { i.SpacingBuildUp = 300; }, nullptr},
    {"SP260 double lefy1", 4, 2, [](TColumnInput &i, TColumnOptions &) { i.LefYone = 5; }, "Invalid value of buckling length for separate part"},
    {"AISI Kt", 2, 1, [](TColumnInput &i, TColumnOptions &) { i.Kt = 0.29; }, "Invalid range of Effective length factor Kt"},
    {"AISI Lt", 2, 1, [](TColumnInput &i, TColumnOptions &) { i.Lt = 20; }, "Invalid range of Unbraced length of member for twisting"},
    {"AISI Lm", 2, 1, [](TColumnInput &i, TColumnOptions &) { i.Lm = 0; }, "Invalid range of Distance between discrete restraints"},
    {"AISI Lm restrained", 2, 1, [](TColumnInput &i, TColumnOptions &) { i.Lm = -1, i.ContiRestrDistortion = true; }, nullptr},
    {"AISI single ignores a", 2, 1, [](TColumnInput &i, TColumnOptions &) { i.FastSpacing = 0; }, nullptr},
    {"AISI double a", 2, 2, [](TColumnInput &i, TColumnOptions &) { i.FastSpacing = 5; }, "Invalid value of intermediate fastener spacing"},
    {"AISI holes at the bounds", 2, 1,
     [](TColumnInput &i, TColumnOptions &) { i.HolesAISI = true, i.DDh = 3.1, i.SSh = 300; }, nullptr},
    {"AISI hole 0.6", 2, 1, [](TColumnInput &i, TColumnOptions &) { i.HolesAISI = true, i.DDh = 0.6; }, "Invalid value of hole diameter"},
    {"AISI hole spacing", 2, 1, [](TColumnInput &i, TColumnOptions &) { i.HolesAISI = true, i.DDh = 0.61, i.SSh = 300.1; },
     "Invalid value of hole spacing"},
    {"AISI holes off", 2, 1, [](TColumnInput &i, TColumnOptions &) { i.DDh = 0, i.SSh = 0; }, nullptr},
    {"EC list read for SP16", 3, 1, [](TColumnInput &i, TColumnOptions &) { i.LambdaUcEC = 49; }, "Invalid range of Limit slenderness"},
    {"AISI list", 1, 1, [](TColumnInput &i, TColumnOptions &) { i.LambdaUcAISI = 701; }, "Invalid range of Limit slenderness"},
    {"not a number", 1, 1, [](TColumnInput &i, TColumnOptions &) { i.N = std::nan(""); }, "Invalid range of compression Force"},
};

TEST(ColumnValidation, RulesBoundsAndMessagesInOrder)
{
    // Each case starts from a new baseInput and baseOptions, so one case's change never carries
    // into the next.
    for (const ValidationCase &c : ValidationCases) {
        TColumnInput in = baseInput();
        TColumnOptions o = baseOptions(c.norms);
        c.change(in, o);
        // The third argument selects single or double; several rules, such as the fastener spacing
        // a or the separate part's Mcr1, only trigger when it is 2.
        const std::optional<QString> m = ValidateColumnInput(in, o, c.singleDouble);
        // Only the text before the first newline is compared. A wrong acceptance becomes
        // "(accepted)", so it fails as a string mismatch instead of throwing from value(). In the
        // else branch, gtest builds the streamed message only when the expectation fails, which is
        // when m holds a refusal, so the dereference prints that refusal.
        if (c.message)
            // The message, then the accepted range on its own line.
            EXPECT_EQ(m.value_or(QStringLiteral("(accepted)")).section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(c.message))
                << c.what;
        else
            EXPECT_FALSE(m) << c.what << ": " << m->toStdString();
    }
    // The SP 260 torsional factor's range names it as the window labels it.
    TColumnInput in = baseInput();
    // Alone, 2.01 exceeds the SP 260 kT limit of 2 (code 4), so the refusal exists and its second
    // line can be checked.
    in.miuTF = 2.01;
    // section(…, 1) takes everything after the first newline, so this compares the whole
    // accepted-range line, including the symbol kT.
    EXPECT_EQ(ValidateColumnInput(in, baseOptions(4), 1).value_or(QString()).section(QLatin1Char('\n'), 1),
              QStringLiteral("Accepted: 0.5 ≤ kT ≤ 2"));
}

// SetUp empties the recorded engine calls and the given records, then seeds the double section's
// gross and effective records from doubleSection(). Members start in declaration order, so ostrel_
// is built before scope_ installs it. The scoped object keeps the recording coefficient table
// active for the whole test. messages_ captures the message boxes instead of showing them.
class ColumnSectionStep : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clearing here means each test starts with no engine calls recorded from an earlier test.
        engineCalls().clear();
        given() = GivenRecords{};
        given().grossDouble = doubleSection().Gross.Double;
        given().effDouble = doubleSection().Eff.Double;
    }
    TEngineProcedures engine_ = recordingEngine();
    TOstrelFunctions ostrel_ = recordingOstrel();
    ScopedOstrelFunctions scope_{ostrel_};
    ScopedScriptedMessages messages_;
};

TEST_F(ColumnSectionStep, ProceduresPerCodeAndFamilyInOrder)
{
    // One section-step case: the code, the VersionCalcComprSP16 value, the double flag, the
    // eccentricity given to singleEff, and the expected engine procedures and stresses, both in
    // call order.
    struct Case {
        std::uint8_t norms;
        int version;
        bool dbl;
        double eN;
        std::vector<std::string> calls;
        std::vector<double> stresses;
    };
    const double Ry16 = 35 / 1.05, fy = 35;
    // Under code 1 the sign of eN picks the bending procedure: negative gives the lip-compressed
    // one, positive the web-compressed one, zero none, and a second stress appears only with a
    // bending call. Code 3 switches procedures on the version. Code 2 calls the AISI uniform
    // procedure twice at two stresses. Code 4 with eN < 0 adds the effective-net call before its
    // bending call.
    const Case cases[] = {
        {1, 2, false, -0.3,
         {"LippedChannelFullEffSectionUniformCompEC", "LippedChannelTransformC",
          "LippedChannelFullEffSectionBendYcomprLipEC", "LippedChannelNetSectionProperties"},
         {1.0, 1.0}},
        {1, 2, false, 0.3,
         {"LippedChannelFullEffSectionUniformCompEC", "LippedChannelTransformC",
          "LippedChannelFullEffSectionBendYcomprWebEC", "LippedChannelNetSectionProperties"},
         {1.0, 1.0}},
        {1, 2, false, 0.0,
         {"LippedChannelFullEffSectionUniformCompEC", "LippedChannelTransformC", "LippedChannelNetSectionProperties"},
         {1.0}},
        {2, 2, false, 0.0,
         {"LippedChannelFullEffSectionUniformCompAISI", "LippedChannelFullEffSectionUniformCompAISI",
          "LippedChannelNetSectionProperties"},
         {fy, 50 / 7.0}},
        {3, 1, false, 0.0,
         {"LippedChannelFullEffSectionCompNc", "LippedChannelTransformC", "LippedChannelNetSectionProperties"},
         {50}},
        {3, 2, false, 0.0,
         {"LippedChannelFullEffSectionUniformCompSP", "LippedChannelTransformC", "LippedChannelNetSectionProperties"},
         {1.0}},
        {4, 2, false, -0.3,
         {"LippedChannelFullEffSectionUniformCompSP", "LippedChannelTransformC", "LippedChannelEffNetSectionProperties",
          "LippedChannelFullEffSectionBendYcomprLipSP", "LippedChannelNetSectionProperties"},
         {1.0, 1.0}},
        {1, 2, true, 0.0,
         {"DoubleLippedChannelFullEffSectionUniformCompEC", "DoubleLippedChannelTransform",
          "DoubleLippedChannelNetSectionProperties"},
         {1.0}},
        {2, 2, true, 0.0,
         {"LippedChannelFullEffSectionUniformCompAISI", "DoubleLippedChannelFullEffSectionUniformCompAISI",
          "DoubleLippedChannelNetSectionProperties"},
         {1.0, fy}},
        {3, 1, true, 0.0,
         {"DoubleLippedChannelFullEffSectionEM_41", "DoubleLippedChannelTransform",
          "DoubleLippedChannelNetSectionProperties"},
         {50}},
        {4, 2, true, 0.0,
         {"DoubleLippedChannelFullEffSectionUniformCompSP", "DoubleLippedChannelTransform",
          "DoubleLippedChannelEffNetSectionProperties", "LippedChannelFullEffSectionUniformCompSP",
          "DoubleLippedChannelNetSectionProperties"},
         {1.0, 1.0}},
    };
    (void)Ry16;
    // SetUp runs once per test, not once per case, so every case clears the calls and stresses
    // itself.
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << int(c.norms) << (c.dbl ? " double" : " single") << " eN " << c.eN);
        engineCalls().clear();
        given().stresses.clear();
        // The engine answers with this record, and its eN is what steers the bending branch.
        given().eff = singleEff(c.eN);
        TColumnOptions o = baseOptions(c.norms);
        o.VersionCalcComprSP16 = c.version;
        TColumnSection s;
        const TDesignStrengths st = DesignStrengths(c.norms, 35, 51, o.GammaM);
        // A false return would leave s undefined for the checks below, so the test stops on it.
        ASSERT_TRUE(ColumnSections(engine_, baseInput(), o, c.dbl ? doubleProfile() : singleProfile(), st, s));
        EXPECT_EQ(engineCalls(), c.calls);
        EXPECT_EQ(given().stresses, c.stresses);
        // Both the gross and the effective records must carry the profile type of the family that
        // was run.
        EXPECT_EQ(s.Gross.ProfileType, c.dbl ? TProfileType::DoubleLippedChannelFlate : TProfileType::LippedChannelFlate);
        EXPECT_EQ(s.Eff.ProfileType, s.Gross.ProfileType);
    }
}

// Given a separate bending record from the uniform one, the section step keeps both. s.S takes the
// bending modulus, while Eff.Single keeps the uniform record's 18.
TEST_F(ColumnSectionStep, EffectiveMinorAxisModuliOfTheEccentricCheck)
{
    given().eff = singleEff(-0.3);
    given().bend = singleEff(-0.3);
    // The right modulus 8.2 goes to Wz1. XXceff 0 means the bending centroid is not beyond the
    // web, so Wz2 must stay 0.
    given().bend.WWylefteff = 17.5, given().bend.WWyrighteff = 8.2, given().bend.XXceff = 0;
    TColumnSection s;
    ASSERT_TRUE(ColumnSections(engine_, baseInput(), baseOptions(1), singleProfile(),
                               DesignStrengths(1, 35, 51, 1.05), s));
    EXPECT_EQ(s.eNCase, 4);
    EXPECT_EQ(s.Wz1, 8.2);
    EXPECT_EQ(s.Wz2, 0.0); // the bending centroid not beyond the web: one fibre only
    // Step 10 took the bending section; the checks take the uniform one again.
    EXPECT_EQ(s.S.Wylefteff, 17.5);
    EXPECT_EQ(s.Eff.Single.WWylefteff, 18.0);
    // EN 1993-1-3 (3.1): fya = 35 + 0.2²·7·4/7·(51 − 35) = 37.56, below (51 + 35)/2.
    EXPECT_NEAR(s.fya, 37.56, 1e-12);
}

TEST_F(ColumnSectionStep, MissingProcedureOrOtherTypeEndsWithoutEngineCalls)
{
    // This is a copy of the recording engine with one procedure that code 1, version 2, needs
    // removed. The fixture's engine_ stays complete.
    TEngineProcedures missing = engine_;
    missing.LippedChannelFullEffSectionBendYcomprWebEC = nullptr;
    EXPECT_FALSE(CalculateColumn(baseInput(), baseOptions(1), singleProfile(), missing));
    // No engine call is recorded, so the procedure check ends the run before the section step
    // starts.
    EXPECT_TRUE(engineCalls().empty());
    ASSERT_EQ(messages_.boxes.shown().size(), 1);
    EXPECT_EQ(messages_.boxes.shown()[0].text,
              "The calculation of this type of cross-section is not available in this version. Columns are calculated "
              "for single or back-to-back lipped channels");
    // Another code does not need that procedure.
    EXPECT_TRUE(HasColumnProcedures(missing, 3, false, 2));
    // These four profile types are all refused with the same single message. The boxes are cleared
    // on every pass, so the size check counts one type's messages only.
    for (TProfileType type : {TProfileType::Channel, TProfileType::LippedZedFlate, TProfileType::LippedChannelPLUS,
                              TProfileType::DoubleLippedChannelPLUS}) {
        messages_.boxes.clear();
        TColumnProfile p = singleProfile();
        p.Type = type;
        EXPECT_FALSE(CalculateColumn(baseInput(), baseOptions(1), p, engine_));
        ASSERT_EQ(messages_.boxes.shown().size(), 1);
        EXPECT_EQ(messages_.boxes.shown()[0].text,
                  "The calculation of this type of cross-section is not available in this version. Columns are calculated "
              "for single or back-to-back lipped channels");
    }
    // Across the missing procedure and all four refused types, the engine was never called.
    EXPECT_TRUE(engineCalls().empty());
    // A validation failure comes first.
    messages_.boxes.clear();
    TColumnInput in = baseInput();
    // A length of 10 is below the lower bound of 20 shown in the message. It is combined with the
    // engine that lacks a procedure, so the message shown proves validation runs first.
    in.L = 10;
    EXPECT_FALSE(CalculateColumn(in, baseOptions(1), singleProfile(), missing));
    EXPECT_EQ(messages_.boxes.shown()[0].text, "Invalid range of Member Length L\nAccepted: 20 < L ≤ 2000 cm");
}

TEST_F(ColumnSectionStep, RealEngineRecordsEqualADirectCall)
{
    // This default-constructed table replaces the fixture's recording table until the end of the
    // test.
    const TOstrelFunctions library;
    ScopedOstrelFunctions libraryScope(library);
    const TEngineProcedures real = LoadEngineProcedures();
    // The test stops if the loaded engine lacks the procedures for code 1 single or code 4 double,
    // both at version 2.
    ASSERT_TRUE(HasColumnProcedures(real, 1, false, 2) && HasColumnProcedures(real, 4, true, 2));
    const TColumnProfile p = singleProfile();
    TColumnSection s;
    ASSERT_TRUE(ColumnSections(real, baseInput(), baseOptions(1), p, DesignStrengths(1, 35, 51, 1.05), s));
    TGrossSectionPropertiesSingle gross{};
    TEffGeometryLippedChannel geom{};
    int32_t fe = 0;
    TEffSectionPropertiesSingle eff{};
    // This is the first procedure the section step calls for code 1 single, called directly with
    // fresh output records. Exact equality of the fields below means the section step passes the
    // same inputs to it.
    LippedChannelFullEffSectionUniformCompEC(&p.Single, 1, 0, E, 0.3, 35, 1.0, 1.0, 0.0, &gross, &geom, &fe, &eff);
    EXPECT_EQ(s.Gross.Single.AAg, gross.AAg);
    EXPECT_EQ(s.Gross.Single.IIw, gross.IIw);
    EXPECT_EQ(s.Eff.Single.AAeff, eff.AAeff);
    EXPECT_EQ(s.Eff.Single.eeNx, eff.eeNx);
    // Whole runs of every code and family through the engine and the
    // coefficient library give finite results on every row they make.
    for (std::uint8_t code = 1; code <= 4; ++code)
        for (const bool dbl : {false, true}) {
            SCOPED_TRACE(testing::Message() << "code " << int(code) << (dbl ? " double" : " single"));
            // Each run uses the base input and options for its code, with the real engine.
            const auto r = CalculateColumn(baseInput(), baseOptions(code), dbl ? doubleProfile() : singleProfile(), real);
            // If the run fails, the last message box's text is printed to explain why.
            ASSERT_TRUE(r) << (messages_.boxes.shown().isEmpty() ? std::string() : messages_.boxes.shown().back().text.toStdString());
            int rows = 0;
            // Rows are numbered from 1 to ColumnRowCount. Only the rows a run performed are
            // checked, and each needs a finite, positive value.
            for (int i = 1; i <= ColumnRowCount; ++i)
                if (r->rows[i].performed) {
                    ++rows;
                    EXPECT_TRUE(std::isfinite(r->rows[i].value) && r->rows[i].value > 0) << "row " << i;
                }
            EXPECT_GT(rows, 0);
            // For code 4 double, rows 6 and 7 are the separate-part checks; these rows must be
            // performed, not merely finite when present.
            if (dbl && code == 4)
                EXPECT_TRUE(r->rows[6].performed && r->rows[7].performed);
        }
}

} // namespace

namespace {

// The AISI column of a channel whose lips lie beyond the edge-stiffener
// range of S100 B4 (D/w > 0.8): the engine's refusal is shown once, naming
// the limit, and the calculation ends without a result.
TEST_F(ColumnSectionStep, RealEngineAisiRefusalOfADeepLipIsShownAndGivesNoResult)
{
    const TOstrelFunctions library;
    ScopedOstrelFunctions libraryScope(library);
    // The handler is installed before the engine is loaded and run. The test expects the engine's
    // refusal to arrive as exactly one message box.
    InstallEngineMessageHandler();
    const TEngineProcedures real = LoadEngineProcedures();
    TColumnProfile single = singleProfile();
    single.Single = {30, 0.2, 7.5, 7.5, 6.9, 6.9, 90, 90, 0.3, 0.3, 0.3, 0.3};
    TColumnProfile pair = doubleProfile();
    pair.Double = {30, 0.2, 7.5, 6.9, 0.3, 1.0};
    // Both the single channel and the pair run under code 2. The boxes are cleared before each, so
    // "exactly one" holds per profile.
    for (const TColumnProfile &p : {single, pair}) {
        // The trace line names the family through its SingleDouble value.
        SCOPED_TRACE(p.SingleDouble);
        messages_.boxes.clear();
        EXPECT_FALSE(CalculateColumn(baseInput(), baseOptions(2), p, real));
        ASSERT_EQ(messages_.boxes.shown().size(), 1);
        EXPECT_TRUE(messages_.boxes.shown()[0].text.contains(QStringLiteral("D/w > 0.8")))
            << messages_.boxes.shown()[0].text.toStdString();
    }
}

} // namespace

namespace {

// A column whose channel has a plate of no flat part (the single channel's
// lip of 0.5 cm with r 0.5, t 0.4; the pair's lip at c = r + t, where the
// AISI pair divided by zero): under every code the engine's refusal naming
// the part is shown once and the calculation ends without a result.
TEST_F(ColumnSectionStep, RealEngineRefusalOfAPlateOfNoFlatPartIsShownOnceAndGivesNoResult)
{
    const TOstrelFunctions library;
    ScopedOstrelFunctions libraryScope(library);
    InstallEngineMessageHandler();
    const TEngineProcedures real = LoadEngineProcedures();
    TColumnProfile single = singleProfile();
    // Lip 0.5 with radius 0.5 leaves no flat length, which is the case the header comment
    // describes.
    single.Single = {20, 0.4, 7.5, 7.5, 0.5, 0.5, 90, 90, 0.5, 0.5, 0.5, 0.5};
    TColumnProfile pair = doubleProfile();
    pair.Double = {20, 0.3, 7.5, 0.5, 0.2, 1.0};
    // That is four codes times two families, eight runs. Each must fail and show exactly one box
    // naming the flat part.
    for (int code = 1; code <= 4; ++code)
        for (const TColumnProfile &p : {single, pair}) {
            SCOPED_TRACE(std::to_string(code) + " " + std::to_string(p.SingleDouble));
            messages_.boxes.clear();
            EXPECT_FALSE(CalculateColumn(baseInput(), baseOptions(code), p, real));
            ASSERT_EQ(messages_.boxes.shown().size(), 1);
            EXPECT_TRUE(messages_.boxes.shown()[0].text.contains(QStringLiteral("The flat part of")))
                << messages_.boxes.shown()[0].text.toStdString();
        }
}

} // namespace
