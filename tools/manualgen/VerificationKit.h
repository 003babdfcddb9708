// What the worked examples of the verification chapter share: the hand
// steps and the comparisons, the program state of a design code, and the
// stocky lipped channel with its hand-worked gross section (single and
// back-to-back), which every task's example uses.
#pragma once

#include <numbers>

#include <array>
#include <cstdint>
#include <optional>

#include <QString>

#include "VerificationExamples.h"
#include "beamcolumn/BeamColumnInput.h"
#include "common/CheckRow.h"
#include "SectionCalculation.h"
#include "section/EngineProcedures.h"
#include "tension/TensionInput.h"
#include "widgets/MessageBoxes.h"

namespace verification {

inline constexpr double Pi = std::numbers::pi;
inline constexpr double Nu = 0.3;
inline constexpr double E = 21000.0; // kN/cm², EN 1993-1-1 3.2.6 (the EC3 examples)
inline constexpr double EAisi = 20300.0, ESp = 20600.0; // AISI S100, SP 16/SP 260 (stated in the inputs)

// The program's state as after start-up with built-in design details and
// the design code aNorms chosen (the values the windows hand to the tasks).
void UseDesignCode(std::uint8_t aNorms);

// A number of a hand step (English separator; the chapter localises it).
QString n4(double v);
// Adds a hand step and returns its value.
double step(TVerificationExample &x, TManualText what, const QString &formula, double value, const QString &unit);
// Adds a quantity the program computed and its hand value.
void compare(TVerificationExample &x, const QString &key, const QString &symbol, const QString &unit, double program,
             double hand);
// The same for a symbol that carries words (English, Russian).
void compare(TVerificationExample &x, const QString &key, const TManualText &symbol, const QString &unit, double program,
             double hand);
// Records whether the program's run ended with a result (aRan) and, when
// not, the messages it showed; returns aRan.
bool Ran(TVerificationExample &x, bool aRan, const ScriptedMessageBoxes &aBoxes);

// The symbol of the governing row's ratio in the comparison table.
QString GoverningSymbol(int aRow);
// Records the rows a run performed as ratios of required to available; the
// first aStrengthRows rows hold a strength (AISI) and are divided into
// aForce. When the hand calculation named its governing row, that row's
// program ratio is compared with the hand ratio.
template <std::size_t K>
void RecordRows(TVerificationExample &x, const std::array<TCheckRow, K> &aRows, int aStrengthRows = 0, double aForce = 0)
{
    x.runRows.clear();
    for (std::size_t i = 1; i < K; ++i)
        if (aRows[i].performed)
            x.runRows.push_back({int(i), int(i) <= aStrengthRows ? aForce / aRows[i].value : aRows[i].value});
    for (const TRunRow &r : x.runRows)
        if (r.row == x.governingRow)
            compare(x, QStringLiteral("governing"), GoverningSymbol(x.governingRow), QString(), r.ratio, x.governingHand);
}
// The last hand step: the ratio of the check that governs the run, the row
// of the run's summary that holds it and what it checks.
double Governing(TVerificationExample &x, int aRow, TManualText aCheck, const QString &formula, double ratio);

// A back-to-back pair of lipped channels of the given geometry (cm).
TProfile PairProfile(const TGeometryDoubleLippedChannel &aGeometry);
// A single lipped channel keyed in with equal flanges, lips at 90° and one
// inner radius (cm).
TProfile LippedChannelProfile(const QString &aName, double hg, double tg, double bg, double cg, double r);
// The Section task's choice of an example under uniform compression: the
// gross and effective properties, and the net ones with aNet.
TSectionChoice UniformCompressionChoice(const QString &aName, bool aNet = false);

// ---- the stocky lipped channel: every plate and both edge stiffeners fully
// effective, so that the effective section equals the gross one ------------
namespace stocky {
inline constexpr double hg = 10, tg = 0.3, bg = 5, cg = 1.5, r = 0.3, fy = 23.5, fu = 36;
inline constexpr double t = tg;          // no coating
inline constexpr double h = hg - t;      // web, centre-line
inline constexpr double b = bg - t;      // flanges, centre-line
inline constexpr double c = cg - t / 2;  // lips, centre-line
} // namespace stocky

TProfile StockyProfile();
extern const TManualText StockyInputs;
extern const TManualText GrossNote;       // the gross section's model
extern const TManualText SharpCornerNote; // GrossNote and the plate widths of the slenderness checks

// ---- the slender lipped channel of the effective-section and the eccentric
// column examples: web, flanges and edge stiffeners all reduced ------------
namespace slender {
inline constexpr double hg = 20, tg = 0.15, bg = 6, cg = 2, r = 0.15, fy = 35, fu = 42;
inline constexpr double t = tg; // no coating
} // namespace slender

TProfile SlenderProfile();
// The drawing records of its Section run by EC3 (Example 2).
TGeometry4Draw &SlenderDrawing();

// Its effective section in uniform compression by hand, as Example 2 works
// it: the effective parts (cm), the reduction factors, the areas, the
// centroids from the web's centre line and their shift e_N (cm).
struct TSlenderHand {
    double rm, delta, hw, bcl, ccl;
    double he, be1, be2, ceff, chiD;
    double rw, rf, rl;
    double Ag, Aeff, xg, xe, eN;
};
// EN 1993-1-5 4.4 and EN 1993-1-3 5.5.3 under EC3 at f_y (E = 21000), or
// under the SP codes at R_y (E = 20600); the steps go into x.
TSlenderHand SlenderEffectiveByHand(TVerificationExample &x, bool ec3);

// The second moment about the axis of symmetry of a lipped channel of
// centre-line web h, flanges b, lips c, thickness t and bend radius R (cm),
// thin-walled with the bends as quarter arcs.
double LippedIxByHand(TVerificationExample &x, double h, double b, double c, double t, double R);

struct TStockyHand {
    double A, Ix, xc, Iy;
};
// Gross properties of the stocky channel by hand (centre line, bends as arcs).
TStockyHand StockyGrossByHand(TVerificationExample &x);
// The same for a lipped channel of equal flanges keyed in as h, t, b, c, r
// (outer dimensions, inner bend radius; cm, no coating).
TStockyHand LippedGrossByHand(TVerificationExample &x, double hg, double t, double bg, double cg, double r);
// EN 1993-1-5 4.4 and EN 1993-1-3 5.5.3.2 in uniform compression: the largest
// of λp/λp,lim and λd/0.65 (≤ 1: fully effective, χd = 1).
double StockyEffectivenessByHand(TVerificationExample &x);

// The pair of stocky channels back to back without gap: area, second moments
// about the major axis (y–y) and the minor axis through the joined webs
// (z–z), elastic modulus to the outer fibre.
struct TPairHand {
    double A, Iy, Iz, W;
};
TPairHand StockyPairByHand(TVerificationExample &x, const TStockyHand &g);

// SP 16.13330 formulas (8), (9): φ of a conditional slenderness for a
// section type with α, β of Table 7.
// aAxis, when given, names the axis in the symbols (φ<sub>x</sub>).
double PhiByHand(TVerificationExample &x, double aAlpha, double aBeta, double aLambdaBar, const QString &aType,
                 const QString &aAxis = QString());

// The program's gross section of the stocky channel from the Section run of
// Example 1: the warping constant and the shear centre, which the member
// examples take as stated inputs (the chapter says where they come from).
TGrossSectionPropertiesSingle &StockyProgramGross();
// The inputs sentence that states them, and the shear centre's distance from
// the centroid along the axis of symmetry.
TManualText StockyTorsionInputs();
double StockyX0();
// The hand steps of the torsional and torsional-flexural critical forces of
// the single stocky channel about its axis of symmetry x (EN 1993-1-3
// 6.2.3 (6.33a), (6.35); the same expressions as AISI S100 E2.2): returns
// the smaller one.
struct TTorsionHand {
    double It, i02, NcrT, NcrX, NcrTF;
};
TTorsionHand StockyTorsionByHand(TVerificationExample &x, const TStockyHand &g, double aE, double aL);

// The program's gross section of the stocky pair from a Section run (its
// torsion and warping constants, stated as inputs where the examples use them).
const TGrossSectionPropertiesDouble &StockyPairProgramGross(const TEngineProcedures &aEngine);
TManualText StockyPairTorsionInputs(const TEngineProcedures &aEngine);

// The drawing records of the single channel's Section run (EC3).
TGeometry4Draw &SingleDrawing();

// The examples, one function per task and code.
TVerificationExample SectionExample(const TEngineProcedures &aEngine, std::uint8_t aNorms);
// The slender lipped channel's effective section by EC3, SP 16 or SP 260.
TVerificationExample SectionEffective(const TEngineProcedures &aEngine, std::uint8_t aNorms);
TVerificationExample SectionEffectiveAISI(const TEngineProcedures &aEngine);
TVerificationExample TensionEC3(const TEngineProcedures &aEngine);
TVerificationExample TensionAISI(const TEngineProcedures &aEngine);
TVerificationExample TensionSP16(const TEngineProcedures &aEngine);
TVerificationExample TensionSP260(const TEngineProcedures &aEngine);
TVerificationExample ColumnEC3(const TEngineProcedures &aEngine);
TVerificationExample ColumnAISI(const TEngineProcedures &aEngine);
TVerificationExample ColumnSP16(const TEngineProcedures &aEngine);
TVerificationExample ColumnSP260(const TEngineProcedures &aEngine);
// The slender channel as an EC3 column: the moment N·e_N of its shifted centroid.
TVerificationExample ColumnSlenderEC3(const TEngineProcedures &aEngine);
TVerificationExample BeamColumnEC3(const TEngineProcedures &aEngine);
TVerificationExample BeamColumnAISI(const TEngineProcedures &aEngine);
TVerificationExample BeamColumnSP16(const TEngineProcedures &aEngine);
TVerificationExample BeamColumnSP260(const TEngineProcedures &aEngine);

// The pair of the tension examples (for its drawing) and the inputs of its runs.
TProfile TensionPairProfile();
TTensionInput TensionPairInput();
// The inputs of the beam-column runs on the pair of stocky channels.
TBeamColumnInput StockyPairInput(const QString &aName, double aL, double aN, double aM);

} // namespace verification
