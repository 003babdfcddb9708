// The worked examples of the manual's verification chapter. Each example
// runs the program's own task code (the Section calculation, the Tension and
// Column runs with the loaded engine and coefficient library) and works the
// same quantities out by hand from the clauses, formula by formula, in plain
// arithmetic here. The chapter prints both; a test holds them together.
#pragma once

#include <vector>

#include <QString>

#include "ManualHtml.h"
#include "model/VelmoraTypes.h"
#include "section/Geometry4Draw.h"

// One line of hand calculation: what it is, the formula with its numbers.
struct THandStep {
    TManualText what;
    QString formula; // HTML, the same in both languages but for the decimal separator
    double value = 0.0;
    QString unit;
};

// A quantity the program computes and the hand calculation gives.
struct TVerifiedValue {
    QString key;     // stable name (the report variable where there is one)
    QString symbol;  // HTML
    QString unit;
    double program = 0.0;
    double hand = 0.0;
    QString symbolRu; // HTML, where the symbol carries words; empty: symbol
};

// A design-check row that the program's run performed: its number in the
// report's summary and its ratio of required to available (the AISI rows
// that hold a strength are divided into the force here).
struct TRunRow {
    int row = 0;
    double ratio = 0.0;
};

struct TVerificationExample {
    QString id;           // element id in the chapter ("verify-...")
    TManualText title;
    TManualText inputs;   // HTML
    TManualText note;     // HTML: what the hand calculation assumes
    QString drawing;      // drawings/<NAME>.png, empty for none
    std::vector<THandStep> steps;
    std::vector<TVerifiedValue> values;
    std::vector<TRunRow> runRows; // every row the run performed
    int governingRow = 0;         // the row the hand calculation ends with
    TManualText governingName;    // what that row checks
    double governingHand = 0.0;   // its ratio by hand
    // An effective-section example: the hand values of the gross and the
    // effective area and the smallest reduction factor (ρ or χd) of its steps.
    struct {
        double Ag = 0.0, Aeff = 0.0, minReduction = 1.0;
    } effective;
    bool ran = false;     // the program's run ended with a result
    QString failure;      // why not, when it did not
};

// The relative tolerance within which each program value must equal its hand
// value (the chapter states it).
inline constexpr double VerificationTolerance = 0.005;

// Runs every example (loads the engine and the coefficient library from the
// program folder, as the program does). Message boxes are scripted for the
// duration; a message that a run shows ends that example as failed.
std::vector<TVerificationExample> RunVerificationExamples();

// The profiles of the examples, for their drawings.
TProfile VerificationSingleProfile();
// The drawing records the Section example by EC3 left (the engine's transform).
const TGeometry4Draw &VerificationSingleDrawing();
// The slender channel of the effective-section and eccentric-column examples
// and the drawing records of its Section run by EC3.
TProfile VerificationSlenderProfile();
const TGeometry4Draw &VerificationSlenderDrawing();
TProfile VerificationPairProfile();
TProfile VerificationBeamColumnProfile();

// The row of the run with the largest ratio (0 when the run performed none).
const TRunRow *GoverningRunRow(const TVerificationExample &aExample);

// Number text of the chapter: 4 significant digits (used for hand steps).
QString VerificationNumber(double aValue, bool aRussian);

// Relative difference |program − hand| / |hand| (absolute when hand is 0).
double RelativeDifference(double aProgram, double aHand);
