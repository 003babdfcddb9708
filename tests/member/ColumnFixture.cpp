/*
 * Builds two test doubles: an engine procedure table and a coefficient table. Every engine entry
 * logs its name through engineCalls(), and entries that take a stress push it into
 * given().stresses. Effective-section entries copy the hand-given records into their outputs and
 * set the int flag to 0. Coefficient entries log their arguments in ostrelCalls() and return fixed
 * values or values from the EN formula. The logs and given() are function-local statics that
 * nothing here clears, so they keep growing across calls and tests.
 */
#include "ColumnFixture.h"

namespace column_test {

namespace {

// Appends the name in call order, so a test can compare the whole sequence of engine calls against
// an expected list.
void record(const char *aName) { engineCalls().push_back(aName); }

// Copies the given records into the caller's outputs by assignment; the types are deduced, so any
// outputs assignable from the single-channel records fit.
template <class Gross, class Eff>
void hand(Gross *aGross, Eff *aEff, const TGrossSectionPropertiesSingle &g, const TEffSectionPropertiesSingle &e)
{
    *aGross = g;
    *aEff = e;
}

} // namespace

// The lambdas capture nothing and reach shared state only through engineCalls() and given(), so a
// test changes what they hand back by editing given() before the call.
TEngineProcedures recordingEngine()
{
    TEngineProcedures t;
    using G = TGeometryFullSectionLippedChannel;
    using GD = TGeometryDoubleLippedChannel;
    using GS = TGrossSectionPropertiesSingle;
    using ES = TEffSectionPropertiesSingle;
    using EG = TEffGeometryLippedChannel;
    using GDo = TGrossSectionPropertiesDouble;
    using EDo = TEffSectionPropertiesDouble;
    using EGD = TEffGeometryDoubleLippedChannel;
// The stress is the eighth argument; gross always comes from given().gross, and effRecord picks
// which given record fills the effective output.
#define VELMORA_UNIFORM(name, effRecord)                                                                               \
    t.name = [](const G *, uint8_t, int32_t, double, double, double, double, double aSigma, double, GS *aGross, EG *,  \
                int32_t *aFe, ES *aEff) {                                                                              \
        record(#name);                                                                                                 \
        given().stresses.push_back(aSigma);                                                                            \
        hand(aGross, aEff, given().gross, given().effRecord);                                                          \
        *aFe = 0;                                                                                                      \
    };
    // Uniform compression entries hand back given().eff and bending entries hand back
    // given().bend, so a test can tell from the result which branch ran.
    VELMORA_UNIFORM(LippedChannelFullEffSectionUniformCompEC, eff)
    VELMORA_UNIFORM(LippedChannelFullEffSectionUniformCompSP, eff)
    VELMORA_UNIFORM(LippedChannelFullEffSectionBendYcomprLipEC, bend)
    VELMORA_UNIFORM(LippedChannelFullEffSectionBendYcomprWebEC, bend)
    VELMORA_UNIFORM(LippedChannelFullEffSectionBendYcomprLipSP, bend)
    VELMORA_UNIFORM(LippedChannelFullEffSectionBendYcomprWebSP, bend)
#undef VELMORA_UNIFORM
#define VELMORA_AISI(name, effRecord)                                                                                  \
    t.name = [](const G *, uint8_t aHoleFlag, const THoleDataAISI *, double, double, double aF, double, GS *aGross,    \
                EG *, int32_t *aFe, ES *aEff) {                                                                        \
        record(aHoleFlag ? #name "(holes)" : #name);                                                                   \
        given().stresses.push_back(aF);                                                                                \
        hand(aGross, aEff, given().gross, given().effRecord);                                                          \
        *aFe = 0;                                                                                                      \
    };
    VELMORA_AISI(LippedChannelFullEffSectionUniformCompAISI, eff)
    VELMORA_AISI(LippedChannelFullEffSectionBendYcomprLipAISI, bend)
    VELMORA_AISI(LippedChannelFullEffSectionBendYcomprWebAISI, bend)
    VELMORA_AISI(LippedChannelFullEffSectionBendYcomprWebAISI_, bend)
#undef VELMORA_AISI
    t.LippedChannelFullEffSectionCompNc = [](const G *, uint8_t, GS *aGross, double, double, double aN, double,
                                             double, double, EG *, int32_t *aFe, ES *aEff) {
        // Here the gross output is the third argument and the axial value the sixth, but logging
        // and hand-back match the uniform entries, using the eff record.
        record("LippedChannelFullEffSectionCompNc");
        given().stresses.push_back(aN);
        hand(aGross, aEff, given().gross, given().eff);
        *aFe = 0;
    };
    // Both transforms only record their names and leave their outputs untouched, so callers keep
    // whatever those structs already held.
    t.LippedChannelTransformC = [](const EG *, TGeometryEffSectionLippedChannelUni *,
                                   TGeometrySectionLippedChannelAdd *) { record("LippedChannelTransformC"); };
    t.LippedChannelTransformCAISI = [](const EG *, TGeometryEffSectionLippedChannelUni *,
                                       TGeometrySectionLippedChannelAdd *) { record("LippedChannelTransformCAISI"); };
    // Always returns singleNet(), with AAnet 6.5 cm², whatever holes are passed.
    t.LippedChannelNetSectionProperties = [](const G *, const TSectionHoleArrangement *,
                                             TNetSectionPropertiesSingle *aNet, double, double, double) {
        record("LippedChannelNetSectionProperties");
        *aNet = singleNet();
    };
    t.LippedChannelEffNetSectionProperties = [](const G *, const EG *, const TSectionHoleArrangement *, double,
                                                double *aArea) {
        // A fixed effective net area of 5.2 cm².
        record("LippedChannelEffNetSectionProperties");
        *aArea = 5.2;
    };
// The pair's outputs come from grossDouble and effDouble, which stay zero-initialised unless a
// test fills them.
#define VELMORA_DOUBLE(name)                                                                                           \
    t.name = [](const GD *, uint8_t, int32_t, double, double, double, double, double aSigma, double, GDo *aGross,      \
                EGD *, int32_t *aFe, EDo *aEff) {                                                                      \
        record(#name);                                                                                                 \
        given().stresses.push_back(aSigma);                                                                            \
        *aGross = given().grossDouble;                                                                                 \
        *aEff = given().effDouble;                                                                                     \
        *aFe = 0;                                                                                                      \
    };
    // The EC and SP uniform variants of the pair behave identically and differ only in the logged
    // name.
    VELMORA_DOUBLE(DoubleLippedChannelFullEffSectionUniformCompEC)
    VELMORA_DOUBLE(DoubleLippedChannelFullEffSectionUniformCompSP)
#undef VELMORA_DOUBLE
    t.DoubleLippedChannelFullEffSectionEM_41 = [](const GD *, uint8_t, GDo *aGross, double, double, double aN,
                                                  double, double, double, double, double, EGD *, int32_t *aFe,
                                                  EDo *aEff) {
        // The axial value is the sixth argument here.
        record("DoubleLippedChannelFullEffSectionEM_41");
        given().stresses.push_back(aN);
        *aGross = given().grossDouble;
        *aEff = given().effDouble;
        *aFe = 0;
    };
    // In this entry the effective-geometry pointer comes before the gross output, unlike the other
    // pair entries.
    t.DoubleLippedChannelFullEffSectionUniformCompAISI = [](const GD *, uint8_t aHoleFlag, const THoleDataAISI *,
                                                            double, double, double aF, double, EGD *, GDo *aGross,
                                                            int32_t *aFe, EDo *aEff) {
        // A nonzero hole flag adds "(holes)" to the logged name, so tests can check which hole
        // path was taken.
        record(aHoleFlag ? "DoubleLippedChannelFullEffSectionUniformCompAISI(holes)"
                         : "DoubleLippedChannelFullEffSectionUniformCompAISI");
        given().stresses.push_back(aF);
        *aGross = given().grossDouble;
        *aEff = given().effDouble;
        *aFe = 0;
    };
    t.DoubleLippedChannelTransform = [](const EGD *, TGeometryEffDoubleLippedChannelUni *,
                                        TGeometryEffDoubleLippedChannelAdd *) { record("DoubleLippedChannelTransform"); };
    t.DoubleLippedChannelTransformAISI = [](const EGD *, TGeometryEffDoubleLippedChannelUni *,
                                            TGeometryEffDoubleLippedChannelAdd *) {
        record("DoubleLippedChannelTransformAISI");
    };
    t.DoubleLippedChannelNetSectionProperties = [](const GD *, const TSectionHoleArrangement *,
                                                   TNetSectionPropertiesDouble *aNet, double, double, double) {
        record("DoubleLippedChannelNetSectionProperties");
        // Only AAnet is written, at 13.0 cm² to match doubleSection(); the other net fields keep
        // the caller's values.
        aNet->AAnet = 13.0;
    };
    t.DoubleLippedChannelEffNetSectionProperties = [](const GD *, const EGD *, const TSectionHoleArrangement *,
                                                      double, double *aArea) {
        // 10.5 cm² matches the Aefn that doubleSection() sets.
        record("DoubleLippedChannelEffNetSectionProperties");
        *aArea = 10.5;
    };
    return t;
}

std::vector<OstrelCall> &ostrelCalls()
{
    // A single static log that lives for the whole test run.
    static std::vector<OstrelCall> calls;
    return calls;
}

TOstrelFunctions recordingOstrel()
{
    TOstrelFunctions t;
    // Logs the type and λ̄ and always returns φ 0.8.
    t.FiSP16 = [](int32_t type, double l) {
        ostrelCalls().push_back({"FiSP16", type, l, 0});
        return 0.8;
    };
    t.fie = [](double l, double mef) {
        // λ̄ goes in the lambda slot and mef in extra.
        ostrelCalls().push_back({"fie", 0, l, mef});
        return 0.7;
    };
    // η is always 1.5; the ok flag reads etaOk at call time, so a test can flip it just before the
    // call.
    t.etaChannel = [](double *eta, uint8_t *ok, double l, double m, double, double) {
        ostrelCalls().push_back({"etaChannel", 0, l, m});
        *eta = 1.5;
        *ok = etaOk ? 1 : 0;
    };
    t.hiEC3 = [](int32_t curve, double l) {
        ostrelCalls().push_back({"hiEC3", curve, l, 0});
        // The curve indexes this table directly, so it is taken as 0 to 5, with 0 giving α 0. For
        // curve 2 (α 0.21) and λ̄ 1.0: φ = 0.5·(1 + 0.21·0.8 + 1) = 1.084, and χ = 1/(1.084 +
        // √(1.084² − 1)) ≈ 0.666.
        static const double alpha[] = {0, 0.13, 0.21, 0.34, 0.49, 0.76};
        return chiByHand(alpha[curve], l);
    };
    t.hiLTEC3GenegalCase = [](int32_t curve, double l) {
        // The curve is only logged; χLT always uses α 0.34, and any λ̄ up to 0.2 gives 1.
        ostrelCalls().push_back({"hiLTEC3GenegalCase", curve, l, 0});
        return chiByHand(0.34, l);
    };
    return t;
}

} // namespace column_test
