/*
 * Runs the section calculation on program-wide state. CalculateSection sets defaults and working
 * strengths, stores the choice, checks the steel and SectionRefusal, then calls RunSectionEngine.
 * A TSectionPlan holds up to three engine calls, chosen from the procedure table by
 * CurrentProfileType, Norms and SectionLoadCondition. Each call is a lambda that reads the globals
 * when it runs, not when the plan is built. RunSectionEngine clears the result records, calls
 * effective, transform and net in that order, and stops at the first call that fails;
 * SectionProceduresAvailable builds the same plan only to see whether a needed call is empty.
 */
#include "SectionCalculation.h"

#include <QCoreApplication>

#include "HoleArrangement.h"
#include "model/ProgramState.h"
#include "model/SteelStrengthRange.h"
#include "section/FlatLengthRefusal.h"
#include "widgets/EngineMessages.h"
#include "widgets/MessageBoxes.h"

namespace {

// The texts of this file, in the translation context "SectionProperty".
struct SectionPropertyText {
    Q_DECLARE_TR_FUNCTIONS(SectionProperty)
};

// Arguments that every EC and SP call of the task passes.
constexpr std::uint8_t DistortionTakenIntoAccount = 1;
constexpr double PoissonRatio = 0.3;
// SP 260: γm of the section task by the normative yield strength.
constexpr double Sp260HighStrengthLimit = 35.0; // kN/cm², 350 N/mm²
constexpr double Sp260GammaHigh = 1.05;
constexpr double Sp260GammaLow = 1.025;

// Only the flat double lipped channel counts; the other double types never reach netCall, because
// sectionPlan returns an empty plan for them first.
bool isDouble() { return CurrentProfileType == TProfileType::DoubleLippedChannelFlate; }

// The calls of one calculation; an empty function where the table lacks the
// procedure.
struct TSectionPlan {
    // Fills SectionEffProps and one of the effective-geometry records from the gross geometry and
    // properties.
    std::function<void()> effective;
    // Copies an effective geometry into SectionGeometry4Draw.Eff and .Add, so it must run after
    // effective has filled that geometry.
    std::function<void()> transform;
    // Set by sectionPlan for both computed profile types; RunSectionEngine calls it only when
    // prNetSection.
    std::function<void()> net;
};

// Code-dependent arguments of the EC and SP calls: yield strength and
// partial factor.
struct TCodeStrength {
    double fy;
    double gamma;
};

// Norms 1 passes the steel's own yield strength with γM0. Every other code passes the design
// strength Ry with GammaMspSection, both set by SetSectionStrengths; under SP260 with Ryn 35 that
// is fy ≈ 33.33 and γ 1.05. The AISI calls don't use this.
TCodeStrength codeStrength()
{
    if (Norms == 1)
        return {SteelFy, GammaM0};
    return {Ry, GammaMspSection};
}

// A null table entry gives an empty function, which SectionProceduresAvailable counts as missing.
// effGeom is captured by reference, so it must outlive the plan; each caller passes the global
// EffGeomLippedChannel.
template <typename Proc> std::function<void()> singleEcSp(Proc *proc, TEffGeometryLippedChannel &effGeom)
{
    if (!proc)
        return {};
    return [proc, &effGeom] {
        const TCodeStrength s = codeStrength();
        proc(&GeomLippedChannel, DistortionTakenIntoAccount, StressMode, ModulusE, PoissonRatio, s.fy, s.gamma,
             SigmaComEd, CurrentTcoat, &SectionGrossProps.Single, &effGeom, &FullyEffective, &SectionEffProps.Single);
    };
}

// As singleEcSp, but the result goes to EffGeomLippedChannelBend, the record that transformBend
// reads afterwards.
std::function<void()> singleBendEcSp(decltype(&LippedChannelFullEffSectionBendXEC) proc)
{
    if (!proc)
        return {};
    return [proc] {
        const TCodeStrength s = codeStrength();
        proc(&GeomLippedChannel, DistortionTakenIntoAccount, StressMode, ModulusE, PoissonRatio, s.fy, s.gamma,
             SigmaComEd, CurrentTcoat, &SectionGrossProps.Single, &EffGeomLippedChannelBend, &FullyEffective,
             &SectionEffProps.Single);
    };
}

// The AISI form takes SteelFy with no partial factor, plus the hole flag and hole data; the result
// goes to EffGeomLippedChannel.
template <typename Proc> std::function<void()> singleAisi(Proc *proc)
{
    if (!proc)
        return {};
    return [proc] {
        proc(&GeomLippedChannel, HoleFlagAISI, &HoleDataAISI, ModulusE, PoissonRatio, SteelFy, CurrentTcoat,
             &SectionGrossProps.Single, &EffGeomLippedChannel, &FullyEffective, &SectionEffProps.Single);
    };
}

// Uniform compression and bending about X share this signature, and both write
// EffGeomDoubleLippedChannel for transformDouble.
std::function<void()> doubleEcSp(decltype(&DoubleLippedChannelFullEffSectionUniformCompEC) proc)
{
    if (!proc)
        return {};
    return [proc] {
        const TCodeStrength s = codeStrength();
        proc(&GeomDoubleLippedChannel, DistortionTakenIntoAccount, StressMode, ModulusE, PoissonRatio, s.fy,
             s.gamma, SigmaComEd, CurrentTcoat, &SectionGrossProps.Double, &EffGeomDoubleLippedChannel,
             &FullyEffective, &SectionEffProps.Double);
    };
}

// Reads EffGeomLippedChannel, so it pairs with the compression and minor-axis calls, not with
// bending about X.
std::function<void()> transformC(decltype(&LippedChannelTransformC) proc)
{
    if (!proc)
        return {};
    return [proc] {
        proc(&EffGeomLippedChannel, &SectionGeometry4Draw.Eff.LippedChannelFlate,
             &SectionGeometry4Draw.Add.LippedChannelFlate);
    };
}

std::function<void()> transformBend(decltype(&LippedChannelTransform) proc)
{
    if (!proc)
        return {};
    return [proc] {
        proc(&GeomLippedChannel, &EffGeomLippedChannelBend, &SectionGeometry4Draw.Eff.LippedChannelFlate,
             &SectionGeometry4Draw.Add.LippedChannelFlate);
    };
}

std::function<void()> transformDouble(decltype(&DoubleLippedChannelTransform) proc)
{
    if (!proc)
        return {};
    return [proc] {
        proc(&EffGeomDoubleLippedChannel, &SectionGeometry4Draw.Eff.DoubleLippedChannelFlate,
             &SectionGeometry4Draw.Add.DoubleLippedChannelFlate);
    };
}

// The procedures of the single lipped channel: effective section and transform.
TSectionPlan singlePlan(const TEngineProcedures &e)
{
    // Norms 2 selects the AISI procedures, Norms 1 the EC ones, and any other value the SP ones.
    const bool aisi = Norms == 2;
    const bool ec = Norms == 1;
    // The net call stays empty here because sectionPlan adds it. A load condition outside the four
    // gives an empty plan, which reads as unavailable.
    switch (SectionLoadCondition) {
    case lcUniformCompression:
        if (aisi)
            return {singleAisi(e.LippedChannelFullEffSectionUniformCompAISI), transformC(e.LippedChannelTransformCAISI), {}};
        return {singleEcSp(ec ? e.LippedChannelFullEffSectionUniformCompEC : e.LippedChannelFullEffSectionUniformCompSP,
                           EffGeomLippedChannel),
                transformC(e.LippedChannelTransformC), {}};
    case lcBendingX:
        if (aisi) {
            // Its argument list differs from singleAisi's (BendXAISIMode added, hole data after
            // the coating), so the call is written out here.
            auto proc = e.LippedChannelFullEffSectionBendXAISI;
            std::function<void()> call;
            if (proc)
                call = [proc] {
                    proc(&GeomLippedChannel, BendXAISIMode, HoleFlagAISI, ModulusE, PoissonRatio, SteelFy,
                         CurrentTcoat, &HoleDataAISI, &SectionGrossProps.Single, &EffGeomLippedChannelBend,
                         &FullyEffective, &SectionEffProps.Single);
                };
            return {call, transformBend(e.LippedChannelTransformAISI), {}};
        }
        return {singleBendEcSp(ec ? e.LippedChannelFullEffSectionBendXEC : e.LippedChannelFullEffSectionBendXSP),
                transformBend(e.LippedChannelTransform), {}};
    case lcBendingYWebCompressed:
        if (aisi)
            return {singleAisi(e.LippedChannelFullEffSectionBendYcomprWebAISI), transformC(e.LippedChannelTransformCAISI), {}};
        return {singleEcSp(ec ? e.LippedChannelFullEffSectionBendYcomprWebEC : e.LippedChannelFullEffSectionBendYcomprWebSP,
                           EffGeomLippedChannel),
                transformC(e.LippedChannelTransformC), {}};
    case lcBendingYLipsCompressed:
        if (aisi)
            return {singleAisi(e.LippedChannelFullEffSectionBendYcomprLipAISI), transformC(e.LippedChannelTransformCAISI), {}};
        return {singleEcSp(ec ? e.LippedChannelFullEffSectionBendYcomprLipEC : e.LippedChannelFullEffSectionBendYcomprLipSP,
                           EffGeomLippedChannel),
                transformC(e.LippedChannelTransformC), {}};
    default:
        return {};
    }
}

// The procedures of two lipped channels back to back (uniform compression and
// major-axis bending only).
TSectionPlan doublePlan(const TEngineProcedures &e)
{
    const bool ec = Norms == 1;
    // Only uniform compression and bending about X get an AISI call. For any other condition the
    // call stays empty while the transform may be set, so the plan reads as unavailable.
    if (Norms == 2) {
        std::function<void()> call;
        if (SectionLoadCondition == lcUniformCompression) {
            if (auto proc = e.DoubleLippedChannelFullEffSectionUniformCompAISI)
                call = [proc] {
                    // The AISI double procedures take the effective geometry before the gross
                    // properties, the reverse of the EC and SP order.
                    proc(&GeomDoubleLippedChannel, HoleFlagAISI, &HoleDataAISI, ModulusE, PoissonRatio, SteelFy,
                         CurrentTcoat, &EffGeomDoubleLippedChannel, &SectionGrossProps.Double, &FullyEffective,
                         &SectionEffProps.Double);
                };
        } else if (SectionLoadCondition == lcBendingX) {
            if (auto proc = e.DoubleLippedChannelFullEffSectionBendXAISI)
                call = [proc] {
                    proc(&GeomDoubleLippedChannel, BendXAISIMode, HoleFlagAISI, ModulusE, PoissonRatio, SteelFy,
                         CurrentTcoat, &HoleDataAISI, &EffGeomDoubleLippedChannel, &SectionGrossProps.Double,
                         &FullyEffective, &SectionEffProps.Double);
                };
        }
        return {call, transformDouble(e.DoubleLippedChannelTransformAISI), {}};
    }
    if (SectionLoadCondition == lcUniformCompression)
        return {doubleEcSp(ec ? e.DoubleLippedChannelFullEffSectionUniformCompEC
                              : e.DoubleLippedChannelFullEffSectionUniformCompSP),
                transformDouble(e.DoubleLippedChannelTransform), {}};
    if (SectionLoadCondition == lcBendingX)
        return {doubleEcSp(ec ? e.DoubleLippedChannelFullEffSectionBendXEC : e.DoubleLippedChannelFullEffSectionBendXSP),
                transformDouble(e.DoubleLippedChannelTransform), {}};
    // Minor-axis bending has no double procedure; SectionRefusal already refuses that combination
    // through minorAxisRefused.
    return {};
}

// The net section of the current profile with the arrangement's own
// diameters and the profile's coating.
std::function<void()> netCall(const TEngineProcedures &e)
{
    // Both branches pass CurrentHoleArrangement with its dia0w and dia0f and CurrentTcoat, writing
    // the net-property record of the matching profile.
    if (isDouble()) {
        auto proc = e.DoubleLippedChannelNetSectionProperties;
        if (!proc)
            return {};
        return [proc] {
            proc(&GeomDoubleLippedChannel, &CurrentHoleArrangement, &NetPropsDoubleLippedChannel,
                 CurrentHoleArrangement.dia0w, CurrentHoleArrangement.dia0f, CurrentTcoat);
        };
    }
    auto proc = e.LippedChannelNetSectionProperties;
    if (!proc)
        return {};
    return [proc] {
        proc(&GeomLippedChannel, &CurrentHoleArrangement, &NetPropsLippedChannel, CurrentHoleArrangement.dia0w,
             CurrentHoleArrangement.dia0f, CurrentTcoat);
    };
}

// The plan of the current profile; empty for every profile type that the
// task does not compute.
TSectionPlan sectionPlan(const TEngineProcedures &e)
{
    TSectionPlan plan;
    // Any other profile type keeps an empty plan, net included, so SectionProceduresAvailable is
    // false for it.
    if (CurrentProfileType == TProfileType::LippedChannelFlate)
        plan = singlePlan(e);
    else if (CurrentProfileType == TProfileType::DoubleLippedChannelFlate)
        plan = doublePlan(e);
    else
        return {};
    // The net call is attached whatever the load condition; without an effective call the plan is
    // still unavailable.
    plan.net = netCall(e);
    return plan;
}

// One engine call: the refusal mark cleared before it; false when the engine
// refused or met an arithmetic fault (shown here).
bool engineCall(const std::function<void()> &aCall)
{
    if (!aCall)
        return false; // never reached after SectionRefusal: a missing procedure refuses first
    // Cleared before each call so that a refusal left by an earlier call doesn't fail this one.
    ClearEngineRefused();
    try {
        aCall();
    } catch (const korvane::ArithmeticError &error) {
        ShowMessage(QString::fromUtf8(error.what()));
        return false;
    }
    return !EngineRefused();
}

// The types that SectionRefusal refuses under bending about the vertical axis (load conditions 3
// and 4).
bool minorAxisRefused(TProfileType aType)
{
    using T = TProfileType;
    switch (aType) {
    case T::LippedZedFlate:
    case T::DoubleChannelFlate:
    case T::DoubleLippedChannelFlate:
    case T::DoubleLippedChannelRif:
    case T::DoubleSigmaPrfLip:
    case T::DoubleLippedChannelPLUS:
        return true;
    default:
        return false;
    }
}

bool aisiEffectiveRefused(TProfileType aType)
{
    using T = TProfileType;
    switch (aType) {
    case T::LippedChannelRif:
    case T::SigmaProfileLip:
    case T::LippedZedFlate:
    case T::DoubleLippedChannelRif:
    case T::DoubleSigmaPrfLip:
    case T::LippedChannelPLUS:
    case T::DoubleLippedChannelPLUS:
        return true;
    default:
        return false;
    }
}

} // namespace

void StoreSectionChoice(const TSectionChoice &aChoice)
{
    SectionCalculationName = aChoice.name;
    SectionCalculationCommentary = aChoice.commentary;
    prGrossSection = aChoice.gross;
    prEffSection = aChoice.effective;
    prNetSection = aChoice.net;
    if (!prGrossSection && !prEffSection && !prNetSection)
        prGrossSection = true;
    // A value outside 1..4, such as 0 from a form with no button checked, leaves the condition of
    // the earlier calculation in place.
    if (aChoice.loadCondition >= 1 && aChoice.loadCondition <= 4)
        SectionLoadCondition = aChoice.loadCondition;
}

void SetSectionStrengths(const TSteel &aSteel)
{
    SteelFy = aSteel.fy;
    SteelFu = aSteel.fu;
    // The normative values equal the steel's. The design values divide them by the program's
    // GammaM, which is also kept as GammaMspSection for every code but SP260.
    Ryn = SteelFy;
    Run = SteelFu;
    Ry = Ryn / GammaM;
    Ru = Run / GammaM;
    GammaMspSection = GammaM;
    StressMode = 0;
    // SP260 replaces the factor: Ryn 35 gives γm 1.05 and Ry ≈ 33.33, while Ryn 24 gives 1.025 and
    // Ry ≈ 23.41. Only here is SigmaComEd changed; under other codes it keeps the 1.0 that
    // CalculateSection sets first.
    if (Norms == 4) {
        // SP 260: the material factor of the section rises for the stronger steels
        GammaMspSection = Ryn >= Sp260HighStrengthLimit ? Sp260GammaHigh : Sp260GammaLow;
        Ry = Ryn / GammaMspSection;
        Ru = Run / GammaMspSection;
        SigmaComEd = Ry;
    }
}

bool SectionProceduresAvailable(const TEngineProcedures &aEngine, bool aNet)
{
    // This is the same plan RunSectionEngine builds, so true here means none of the calls it will
    // make is empty.
    const TSectionPlan plan = sectionPlan(aEngine);
    return plan.effective && plan.transform && (!aNet || plan.net);
}

QString SectionRefusal(const TEngineProcedures &aEngine)
{
    // The checks run in this order, and the first that matches gives the text.
    if (CurrentProfileType == TProfileType::UnknownProfile)
        return SectionPropertyText::tr("No profile is selected. Select a profile to calculate its section");
    if (minorAxisRefused(CurrentProfileType) &&
        (SectionLoadCondition == lcBendingYWebCompressed || SectionLoadCondition == lcBendingYLipsCompressed))
        return SectionPropertyText::tr("The combination of this type of cross-section and entered loading condition is not implemented");
    if (prNetSection && !HoleArrangementHasHoles(CurrentHoleArrangement))
        return SectionPropertyText::tr("Information about holes is not entered");
    // A false result returns whatever text CheckHoleArrangement wrote into message.
    if (prNetSection) {
        QString message;
        if (!CheckHoleArrangement(CurrentHoleArrangement, message))
            return message;
    }
    if (Norms == 2 && prEffSection && aisiEffectiveRefused(CurrentProfileType))
        return SectionPropertyText::tr("Do not implemented");
    // This runs after the type-specific checks, so those keep their own messages. A missing net
    // procedure counts only when the net section is ticked.
    if (!SectionProceduresAvailable(aEngine, prNetSection))
        return SectionPropertyText::tr("The calculation of this type of cross-section is not available in this version");
    return FlatLengthRefusalText(CurrentProfile);
}

bool RunSectionEngine(const TEngineProcedures &aEngine)
{
    // The plan is built before the records are cleared; its lambdas read the records only when
    // called.
    const TSectionPlan plan = sectionPlan(aEngine);
    // Every result record is reset first, so a refused call never leaves values of a previous
    // calculation for the report. The profile type is copied in again after the reset.
    SectionGrossProps = TGrossSectionProperties();
    SectionEffProps = TEffSectionProperties();
    SectionGrossProps.ProfileType = CurrentProfile.ProfileType;
    SectionEffProps.ProfileType = CurrentProfile.ProfileType;
    EffGeomLippedChannel = {};
    EffGeomLippedChannelBend = {};
    EffGeomDoubleLippedChannel = {};
    FullyEffective = 0;
    // transform runs only after effective succeeded, since it reads the geometry that effective
    // wrote.
    if (!engineCall(plan.effective) || !engineCall(plan.transform))
        return false;
    if (prNetSection) {
        // The net records are reset only when the net section runs; otherwise they keep their
        // earlier values.
        NetPropsLippedChannel = {};
        NetPropsDoubleLippedChannel = {};
        if (!engineCall(plan.net))
            return false;
    }
    return true;
}

bool CalculateSection(const TSteel &aSteel, const TSectionChoice &aChoice, const TEngineProcedures &aEngine,
                      const TInputRange **aRefused)
{
    // Reset first, so a caller sees nullptr on every path except the strength refusal.
    if (aRefused)
        *aRefused = nullptr;
    // Defaults come before SetSectionStrengths, which overwrites SigmaComEd under SP260.
    SigmaComEd = 1.0;
    HoleFlagAISI = false;
    BendXAISIMode = 1;
    NetPropsLippedChannel.AAnet = 1.0;
    NetPropsDoubleLippedChannel.AAnet = 1.0;
    // The steel and the choice are stored before the strength check, so they stay current even
    // when the check below refuses the steel.
    CurrentSteel = aSteel;
    SetSectionStrengths(aSteel);
    StoreSectionChoice(aChoice);
    if (const TSteelStrengthFault fault = SteelStrengthFault(aSteel.fy, aSteel.fu); fault != TSteelStrengthFault::None) {
        if (aRefused)
            *aRefused = SteelStrengthFaultRange(fault);
        ShowMessage(SteelStrengthRefusal(fault));
        return false;
    }
    if (const QString refusal = SectionRefusal(aEngine); !refusal.isEmpty()) {
        ShowMessage(refusal);
        return false;
    }
    return RunSectionEngine(aEngine);
}
