/*
 * Moves beam-column inputs between the program-wide state variables, the remembered record and the
 * input record of a run. Reading starts from the remembered copy, overlays the current steel,
 * profile, coating, geometry and holes, then copies each field of the shared list from its state
 * variable, so for those fields the program-wide value wins over the remembered one. Storing goes
 * the other way: the whole record is remembered and each listed field is written back to its
 * program-wide variable. Options are only read from the state, never written back here.
 */
#include "beamcolumn/BeamColumnState.h"

#include "model/ProgramState.h"
#include "section/select/HoleArrangement.h"

namespace {

// The inputs kept in the program state, each with its state variable: reading
// and storing walk the one list.
template <class TIn, class TFn> void eachStateField(TIn &in, TFn fn)
{
    // Both directions call this one list, so a new shared input needs one line here; each field
    // and its state variable must be assignable both ways, and fn always takes the field first and
    // the state second.
    fn(in.L, MemberLength);
    fn(in.N, Nc);
    fn(in.prPerformStrengthCheckEC, prPerformStrengthCheckEC);
    fn(in.prInpBucklLehgthFactor, prInpBucklLehgthFactor);
    fn(in.prCheckLTB_EC, prCheckLTB_EC);
    fn(in.kEnd, kEnd);
    fn(in.kw, kw);
    fn(in.C1, C1);
    fn(in.C2, C2);
    fn(in.C3, C3);
    fn(in.ky, ky);
    fn(in.kz, kz);
    fn(in.MbEdMode, MbEdMode);
    fn(in.MsEdMode, MsEdMode);
    fn(in.LoadLevel, LoadLevel);
    fn(in.LambdaUcEC, LambdaUcEC);
    fn(in.MomentDiagramKind, MomentDiagramKind);
    fn(in.KxcAI, KxcAI);
    fn(in.KycAI, KycAI);
    fn(in.KtAI, KtAI);
    fn(in.LxAI, LxAI);
    fn(in.LyAI, LyAI);
    fn(in.LtAI, LtAI);
    fn(in.prContiRestrDistortion, prContiRestrDistortion);
    fn(in.FastSpacingContBuildUp, FastSpacingContBuildUp);
    fn(in.CTF, CTF);
    fn(in.CsAISI, CsAISI);
    fn(in.CbModeAISI, CbModeAISI);
    fn(in.prHolesAISI, prHolesAISI);
    fn(in.HoleDataAISI, HoleDataAISI);
    fn(in.LambdaUcAISI, LambdaUcAISI);
    fn(in.Lefx, Lefx);
    fn(in.Lefy, Lefy);
    fn(in.GammaCcom, GammaCcom);
    fn(in.GammaCstrength, GammaCstrength);
    fn(in.TypeOfLoadingSP, TypeOfLoadingSP);
    fn(in.prPerformStrengthCheckSP260, prPerformStrengthCheckSP260);
    fn(in.prInpBucklLehgthFactorSP260, prInpBucklLehgthFactorSP260);
    fn(in.miuX, miuX);
    fn(in.miuY, miuY);
    fn(in.GammaCsp260com, GammaCsp260com);
    fn(in.GammaCsp260strength, GammaCsp260strength);
    fn(in.SpacingBuildUp, SpacingBuildUp);
}

} // namespace

TBeamColumnInput BeamColumnInputFromState()
{
    // Fields outside the shared list keep their remembered values, and the next lines replace the
    // listed ones.
    TBeamColumnInput in = BeamColumnRemembered;
    in.fy = CurrentSteel.fy;
    in.fu = CurrentSteel.fu;
    in.ProfileType = CurrentProfileType;
    in.SingleDouble = CurrentSingleDouble;
    in.Tcoat = CurrentTcoat;
    in.Geometry = GeomDoubleLippedChannel;
    in.Holes = CurrentHoleArrangement;
    // HolesPresent is derived from the arrangement each time and is not part of the shared list.
    in.HolesPresent = HoleArrangementHasHoles(CurrentHoleArrangement);
    // Assigning field = state copies each program-wide value into the record.
    eachStateField(in, [](auto &field, const auto &state) { field = state; });
    return in;
}

void StoreBeamColumnInput(const TBeamColumnInput &in)
{
    // The whole record, fields of the list included, is remembered before the list writes the
    // shared fields back.
    BeamColumnRemembered = in;
    eachStateField(in, [](const auto &field, auto &state) { state = field; });
}

TBeamColumnOptions BeamColumnOptionsFromState()
{
    // Every field is copied from its program-wide variable of the same name; nothing here is
    // stored back.
    TBeamColumnOptions o;
    o.Norms = Norms;
    o.ModulusE = ModulusE;
    o.ModulusG = ModulusG;
    o.GammaM0 = GammaM0;
    o.GammaM1 = GammaM1;
    o.GammaM2 = GammaM2;
    o.GammaM = GammaM;
    o.prCheckBucklingBeamColumnEC = prCheckBucklingBeamColumnEC;
    o.prPerformCheckStrengthNetSectionEC = prPerformCheckStrengthNetSectionEC;
    o.prPerformCheckStrengthNetSectionSP260 = prPerformCheckStrengthNetSectionSP260;
    o.SlendernessLimCheck = SlendernessLimCheck;
    o.TypeDvytavrFib = TypeDvytavrFib;
    o.prMethodFe = prMethodFe;
    o.prASDLRFD = prASDLRFD;
    o.GammaCc = GammaCc;
    o.GammaCc260 = GammaCc260;
    o.FactorNMsp260 = FactorNMsp260;
    o.DetermMcrSP260 = DetermMcrSP260;
    o.VersionCalcComprSP16 = VersionCalcComprSP16;
    return o;
}
