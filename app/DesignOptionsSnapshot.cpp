/*
 * Implements the design-options snapshot with an X-macro list of global names. Each use of the
 * list expands once per name: first into a field of the hidden Values struct, then into an
 * assignment back to the global. Constructing the snapshot allocates Values, and the field
 * initialisers copy every listed global at that moment. Restore writes them all back, and Changes
 * compares a few of them with the current globals to tell the caller what must be derived again. A
 * global left off the list is neither copied nor restored.
 */
#include "DesignOptionsSnapshot.h"

#include <algorithm>
#include <iterator>

#include "model/ProgramState.h"

// Every value of the snapshot; a value that a new option or a new "Default"
// line adds belongs here too.
#define VELMORA_DESIGN_OPTION_VALUES(X)                                                                                \
    X(Norms) X(koefDrawSection) X(FavoriteProfile) X(FavoriteSteel)                                                    \
    X(TypeOfForming) X(SlendernessLimCheck) X(StressMode) X(Bolt) X(HoleEntered) X(Hole) X(BoltClassARRAYindex)        \
    X(KulakAndWu) X(Pan) X(TechAndGilbert) X(KulakAndWuFactor_0) X(KulakAndWuFactor_1) X(PanFactor)                    \
    X(TechAndGilbertFactor)                                                                                            \
    X(AnnexD) X(prFyaEC3) X(GammaM0) X(GammaM1) X(GammaM2) X(alphaLT_a) X(alphaLT_b) X(alphaLT_c) X(alphaLT_d)         \
    X(Lambda_LT0) X(Beta_LT) X(LTbucklCurveEC) X(HiLTmod) X(MethodBeamColumnEC) X(DetermMcr)                           \
    X(prInpBucklLehgthFactor) X(prPerformCheckStrengthNetSectionEC) X(LambdaUcECfavor) X(LambdaUcEC)                   \
    X(prCheckBucklingBeamColumnEC) X(prPerformStrengthCheckEC) X(prCheckLTB_EC) X(C1) X(C2) X(C3) X(ky) X(kz) X(kw)    \
    X(kT) X(kEnd)                                                                                                      \
    X(prASDLRFD) X(prAdd2mmToDhole) X(prBoltTwoWashers) X(prFyaAISI) X(prPerformCheckStrengthNetSectionAISI)           \
    X(LambdaUcAISIfavor) X(LambdaUcAISI) X(prMethodFe) X(LxAI) X(LyAI) X(LtAI) X(KxcAI) X(KycAI) X(KtAI)               \
    X(HoleDataAISI) X(prHolesAISI) X(prContiRestrDistortion) X(FastSpacingContBuildUp) X(CTF) X(CsAISI) X(CbModeAISI)  \
    X(GammaM) X(GammaMspSection) X(VersionCalcComprSP16) X(TypeDvytavrFib) X(GammaCten) X(GammaCcomFavor)              \
    X(GammaCcom) X(GammaCstrength) X(GammaCc) X(BearingMelnikovInst) X(prCalcTensionFormula_6) X(TypeOfLoadingSP)      \
    X(miuX) X(miuY) X(GammaCsp260ten) X(GammaCt) X(GammaCsp260comFavor) X(GammaCsp260com) X(GammaCsp260strengthFavor)  \
    X(GammaCsp260strength) X(GammaCc260) X(FactorNMsp260) X(DetermMcrSP260) X(DetermMcrSP260_One)                      \
    X(prInpBucklLehgthFactorSP260) X(prPerformCheckStrengthNetSectionSP260) X(prPerformStrengthCheckSP260)             \
    X(prCheckBucklingBeamColumnSP260) X(prCalcTensionSP260_7_7_2_4) X(BearingMelnikovInstSP260) X(SpacingBuildUp)      \
    X(MemberLength) X(Lefx) X(Lefy) X(TensionE1) X(TensionP1) X(TensionP2) X(TensionB1) X(TensionRows) X(LoadLevel)    \
    X(MbEdMode) X(MsEdMode) X(MomentDiagramKind) X(CurrentSingleDouble) X(CurrentHoleArrangement) X(HolesPresent)      \
    X(prGrossSection) X(prEffSection) X(prNetSection) X(SectionLoadCondition)

struct TDesignOptionsSnapshot::Values {
// Each field takes the global's own type without const, volatile or reference and is initialised
// from that global; the leading :: names the global, not the field. So the make_unique<Values>()
// in the constructor is the copy.
#define VELMORA_SNAPSHOT_FIELD(name) std::remove_cvref_t<decltype(::name)> name = ::name;
    VELMORA_DESIGN_OPTION_VALUES(VELMORA_SNAPSHOT_FIELD)
#undef VELMORA_SNAPSHOT_FIELD
};

TDesignOptionsSnapshot::TDesignOptionsSnapshot() : values_(std::make_unique<Values>()) {}

TDesignOptionsSnapshot::~TDesignOptionsSnapshot() = default;

void TDesignOptionsSnapshot::Restore() const
{
// Assigns every field back to its global, undoing any change made since construction, including
// changes a handler wrote before OK.
#define VELMORA_SNAPSHOT_RESTORE(name) ::name = values_->name;
    VELMORA_DESIGN_OPTION_VALUES(VELMORA_SNAPSHOT_RESTORE)
#undef VELMORA_SNAPSHOT_RESTORE
}

namespace {

// Two profiles count as the same when all these fields match and the whole data array matches
// element by element; a difference in any other field is not seen.
bool sameProfile(const TProfile &a, const TProfile &b)
{
    return a.BaseName == b.BaseName && a.ProfileName == b.ProfileName && a.SingleDouble == b.SingleDouble &&
           a.KeyInp == b.KeyInp && a.Tcoat == b.Tcoat && a.S == b.S && a.ProfileType == b.ProfileType &&
           std::equal(std::begin(a.data), std::end(a.data), std::begin(b.data));
}

bool sameSteel(const TSteel &a, const TSteel &b)
{
    return a.StandardGroup == b.StandardGroup && a.Standard == b.Standard && a.SteelName == b.SteelName &&
           a.fy == b.fy && a.fu == b.fu;
}

} // namespace

// Each flag is true when the copied value differs from the current global. For example, Norms
// copied as 1 and now 3 gives Code true. The γc, λu and hole flags compare only the Favor and
// Entered globals.
TDesignDetailsChanges TDesignOptionsSnapshot::Changes() const
{
    const Values &v = *values_;
    TDesignDetailsChanges c;
    c.Code = v.Norms != ::Norms;
    c.Profile = !sameProfile(v.FavoriteProfile, ::FavoriteProfile);
    c.Steel = !sameSteel(v.FavoriteSteel, ::FavoriteSteel);
    c.GammaCcom = v.GammaCcomFavor != ::GammaCcomFavor;
    c.GammaCsp260com = v.GammaCsp260comFavor != ::GammaCsp260comFavor;
    c.GammaCsp260strength = v.GammaCsp260strengthFavor != ::GammaCsp260strengthFavor;
    c.LambdaUcEC = v.LambdaUcECfavor != ::LambdaUcECfavor;
    c.LambdaUcAISI = v.LambdaUcAISIfavor != ::LambdaUcAISIfavor;
    c.Hole = v.HoleEntered != ::HoleEntered;
    return c;
}
