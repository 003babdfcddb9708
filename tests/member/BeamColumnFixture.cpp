/*
 * Provides the test engine shared by the beam-column tests: a table of section-engine procedures
 * that compute nothing. Each procedure appends its name and scalar arguments to one static
 * recorder, then writes output values taken from that recorder or fixed in this file. Tests reset
 * the recorder and set its fields before a run, then read the calls back to check order and
 * stresses. Setting the recorder's refuse flag marks the engine refused at the first call. A
 * procedure named by aMissing is left null.
 */
#include "BeamColumnFixture.h"

namespace bc_test {

Recorder &recorder()
{
    // One instance for the whole test binary. Tests assign a fresh Recorder to reset it, and any
    // state left in it carries into later runs.
    static Recorder r;
    return r;
}

namespace {

void note(const char *aName, std::vector<double> aArgs)
{
    recorder().calls.push_back({aName, std::move(aArgs)});
    // Refusal is marked once, on the first recorded call only; later calls just record.
    if (recorder().refuse && recorder().calls.size() == 1) MarkEngineRefused();
}

// Fixed gross and effective values shared by every single lipped channel procedure, whatever the
// arguments.
void singleSection(TGrossSectionPropertiesSingle *g, TEffSectionPropertiesSingle *e)
{
    g->AAg = 7.4;
    g->iiixg = 7.7;
    g->iiiyg = 2.35;
    e->AAeff = 6.2;
    e->iiiyeff = 2.2;
    e->zz0eff = 2.05;
    e->WWxupeff = 40;
    e->WWylefteff = 11;
}

} // namespace

TEngineProcedures recordingEngine(const std::string &aMissing)
{
    TEngineProcedures t;
    t.DoubleLippedChannelFullEffSectionUniformCompEC = [](const TGeometryDoubleLippedChannel *, uint8_t d, int32_t sm,
                                                          double E, double nu, double fy, double gm, double s,
                                                          double tc, TGrossSectionPropertiesDouble *G,
                                                          TEffGeometryDoubleLippedChannel *, int32_t *full,
                                                          TEffSectionPropertiesDouble *Ef) {
        // Recorded order: d, sm, E, nu, fy, gm, s, tc. Tests index calls[i].args by this order.
        note("DoubleLippedChannelFullEffSectionUniformCompEC", {double(d), double(sm), E, nu, fy, gm, s, tc});
        *G = recorder().gross;
        *Ef = recorder().eff;
        *full = recorder().uniformFullyEffective;
    };
    t.DoubleLippedChannelFullEffSectionUniformCompSP = [](const TGeometryDoubleLippedChannel *, uint8_t d, int32_t sm,
                                                          double E, double nu, double fy, double gm, double s,
                                                          double tc, TGrossSectionPropertiesDouble *G,
                                                          TEffGeometryDoubleLippedChannel *, int32_t *full,
                                                          TEffSectionPropertiesDouble *Ef) {
        note("DoubleLippedChannelFullEffSectionUniformCompSP", {double(d), double(sm), E, nu, fy, gm, s, tc});
        *G = recorder().gross;
        *Ef = recorder().eff;
        *full = 1;
    };
    t.DoubleLippedChannelFullEffSectionBendXEC = [](const TGeometryDoubleLippedChannel *, uint8_t d, int32_t sm,
                                                    double E, double nu, double fy, double gm, double s, double tc,
                                                    TGrossSectionPropertiesDouble *G, TEffGeometryDoubleLippedChannel *,
                                                    int32_t *full, TEffSectionPropertiesDouble *Ef) {
        note("DoubleLippedChannelFullEffSectionBendXEC", {double(d), double(sm), E, nu, fy, gm, s, tc});
        *G = recorder().gross;
        *Ef = recorder().bend;
        *full = 1;
    };
    t.DoubleLippedChannelFullEffSectionBendXSP = [](const TGeometryDoubleLippedChannel *, uint8_t d, int32_t sm,
                                                    double E, double nu, double fy, double gm, double s, double tc,
                                                    TGrossSectionPropertiesDouble *G, TEffGeometryDoubleLippedChannel *,
                                                    int32_t *full, TEffSectionPropertiesDouble *Ef) {
        note("DoubleLippedChannelFullEffSectionBendXSP", {double(d), double(sm), E, nu, fy, gm, s, tc});
        *G = recorder().gross;
        *Ef = recorder().bend;
        *full = 1;
    };
    t.DoubleLippedChannelFullEffSectionEM_41 = [](const TGeometryDoubleLippedChannel *, uint8_t d,
                                                  TGrossSectionPropertiesDouble *G, double E, double nu, double N,
                                                  double ecc, double M, double fy, double gm, double tc,
                                                  TEffGeometryDoubleLippedChannel *, int32_t *full,
                                                  TEffSectionPropertiesDouble *Ef) {
        note("DoubleLippedChannelFullEffSectionEM_41", {double(d), E, nu, N, ecc, M, fy, gm, tc});
        *G = recorder().gross;
        *Ef = recorder().eff;
        *full = 0;
    };
    t.DoubleLippedChannelFullEffSectionUniformCompAISI = [](const TGeometryDoubleLippedChannel *, uint8_t hf,
                                                            const THoleDataAISI *h, double E, double nu, double F,
                                                            double tc, TEffGeometryDoubleLippedChannel *,
                                                            TGrossSectionPropertiesDouble *G, int32_t *full,
                                                            TEffSectionPropertiesDouble *Ef) {
        // args[0] is the hole flag and args[1] the hole count read from the hole data. The hole
        // data pointer is dereferenced, so it must not be null.
        note("DoubleLippedChannelFullEffSectionUniformCompAISI", {double(hf), double(h->NumberHoles), E, nu, F, tc});
        *G = recorder().gross;
        *Ef = recorder().eff;
        *full = 0;
    };
    t.DoubleLippedChannelFullEffSectionBendXAISI = [](const TGeometryDoubleLippedChannel *, int32_t mode, uint8_t hf,
                                                      double E, double nu, double F, double tc, const THoleDataAISI *,
                                                      TEffGeometryDoubleLippedChannel *,
                                                      TGrossSectionPropertiesDouble *G, int32_t *full,
                                                      TEffSectionPropertiesDouble *Ef) {
        // mode is recorded first, so args[4] is the stress F, which the AISI tests compare with
        // Fn, Fc and Fy.
        note("DoubleLippedChannelFullEffSectionBendXAISI", {double(mode), double(hf), E, nu, F, tc});
        *G = recorder().gross;
        *Ef = recorder().bend;
        // Upper fibre at the stress of the call (Fc in the first of the two
        // local-buckling calls), lower fibre at Fy.
        Ef->WWxupeff = recorder().SeAtFc;
        Ef->WWxdowneff = recorder().SeyAtFy;
        *full = 0;
    };
    t.DoubleLippedChannelTransform = [](const TEffGeometryDoubleLippedChannel *, TGeometryEffDoubleLippedChannelUni *,
                                        TGeometryEffDoubleLippedChannelAdd *) {
        note("DoubleLippedChannelTransform", {});
    };
    t.DoubleLippedChannelTransformAISI = [](const TEffGeometryDoubleLippedChannel *,
                                            TGeometryEffDoubleLippedChannelUni *, TGeometryEffDoubleLippedChannelAdd *) {
        note("DoubleLippedChannelTransformAISI", {});
    };
    t.DoubleLippedChannelNetSectionProperties = [](const TGeometryDoubleLippedChannel *, const TSectionHoleArrangement *,
                                                   TNetSectionPropertiesDouble *n, double dw, double df, double tc) {
        note("DoubleLippedChannelNetSectionProperties", {dw, df, tc});
        *n = recorder().net;
    };
    t.DoubleLippedChannelEffNetSectionProperties = [](const TGeometryDoubleLippedChannel *,
                                                      const TEffGeometryDoubleLippedChannel *,
                                                      const TSectionHoleArrangement *, double tc, double *a) {
        note("DoubleLippedChannelEffNetSectionProperties", {tc});
        *a = 11.5;
    };
    t.LippedChannelFullEffSectionUniformCompSP = [](const TGeometryFullSectionLippedChannel *g, uint8_t d, int32_t sm,
                                                    double E, double nu, double fy, double gm, double s, double tc,
                                                    TGrossSectionPropertiesSingle *G, TEffGeometryLippedChannel *,
                                                    int32_t *, TEffSectionPropertiesSingle *Ef) {
        // This procedure alone also records the geometry fields ahead of the scalar arguments.
        note("LippedChannelFullEffSectionUniformCompSP", {g->hg, g->bg1, g->bg2, g->cg1, g->Alfa1, g->r22, double(d),
                                                           double(sm), E, nu, fy, gm, s, tc});
        // The fully-effective output is left untouched by every single-section procedure.
        singleSection(G, Ef);
    };
    t.LippedChannelFullEffSectionBendXSP = [](const TGeometryFullSectionLippedChannel *, uint8_t d, int32_t sm,
                                              double E, double nu, double fy, double gm, double s, double tc,
                                              TGrossSectionPropertiesSingle *G, TEffGeometryLippedChannelBend *,
                                              int32_t *, TEffSectionPropertiesSingle *Ef) {
        note("LippedChannelFullEffSectionBendXSP", {double(d), double(sm), E, nu, fy, gm, s, tc});
        singleSection(G, Ef);
    };
    t.LippedChannelFullEffSectionBendYcomprWebSP = [](const TGeometryFullSectionLippedChannel *, uint8_t d, int32_t sm,
                                                      double E, double nu, double fy, double gm, double s, double tc,
                                                      TGrossSectionPropertiesSingle *G, TEffGeometryLippedChannel *,
                                                      int32_t *, TEffSectionPropertiesSingle *Ef) {
        note("LippedChannelFullEffSectionBendYcomprWebSP", {double(d), double(sm), E, nu, fy, gm, s, tc});
        singleSection(G, Ef);
    };
    t.LippedChannelFullEffSectionUniformCompAISI = [](const TGeometryFullSectionLippedChannel *, uint8_t hf,
                                                      const THoleDataAISI *, double E, double nu, double F, double tc,
                                                      TGrossSectionPropertiesSingle *G, TEffGeometryLippedChannel *,
                                                      int32_t *, TEffSectionPropertiesSingle *Ef) {
        note("LippedChannelFullEffSectionUniformCompAISI", {double(hf), E, nu, F, tc});
        singleSection(G, Ef);
    };
#define BC_TEST_DROP(name) \
    if (aMissing == #name) t.name = nullptr;
    VELMORA_SECTION_ENGINE_PROCEDURES(BC_TEST_DROP)
    VELMORA_COLUMN_ENGINE_PROCEDURES(BC_TEST_DROP)
    VELMORA_BEAMCOLUMN_ENGINE_PROCEDURES(BC_TEST_DROP)
#undef BC_TEST_DROP
    return t;
}

} // namespace bc_test
