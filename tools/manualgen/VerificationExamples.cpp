/*
 * Wraps the kit's profiles and drawings for the chapter, formats its numbers, compares program
 * values with hand values and picks the governing run row. It also runs all examples in a fixed
 * order and restores the global Norms afterwards. The order of the push_back calls is the
 * examples' numbering.
 */
#include "VerificationExamples.h"

#include <cmath>

#include "VerificationKit.h"
#include "common/DesignCodes.h"
#include "model/ProgramState.h"

using namespace verification;

TProfile VerificationSingleProfile() { return StockyProfile(); }

const TGeometry4Draw &VerificationSingleDrawing() { return SingleDrawing(); }

TProfile VerificationSlenderProfile() { return SlenderProfile(); }

const TGeometry4Draw &VerificationSlenderDrawing() { return SlenderDrawing(); }

TProfile VerificationBeamColumnProfile()
{
    return PairProfile({stocky::hg, stocky::tg, stocky::bg, stocky::cg, stocky::r, 0.0});
}

TProfile VerificationPairProfile() { return TensionPairProfile(); }

QString VerificationNumber(double aValue, bool aRussian)
{
    // Trailing zeros are stripped only when the separator is present, so an integer text such as
    // 100 keeps its zeros. A separator left at the end after stripping is removed too.
    QString text = ManualSignificant(aValue, 5, aRussian);
    const QChar point = aRussian ? QLatin1Char(',') : QLatin1Char('.');
    if (text.contains(point)) { // 9.7000 → 9.7, 1.0000 → 1
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(1);
    }
    return text;
}

double RelativeDifference(double aProgram, double aHand)
{
    const double diff = std::fabs(aProgram - aHand);
    // With hand 9.7 and program 9.75 this gives 0.05/9.7 ≈ 0.0052, just outside
    // VerificationTolerance.
    return aHand == 0.0 ? diff : diff / std::fabs(aHand);
}

const TRunRow *GoverningRunRow(const TVerificationExample &aExample)
{
    const TRunRow *best = nullptr;
    // Strict > keeps the first of equal ratios; an empty runRows leaves nullptr.
    for (const TRunRow &r : aExample.runRows)
        if (!best || r.ratio > best->ratio)
            best = &r;
    return best;
}

std::vector<TVerificationExample> RunVerificationExamples()
{
    // Restored through UseDesignCode rather than by plain assignment, so the design details are
    // rebuilt for the saved code as well.
    const std::uint8_t savedNorms = Norms;
    const TEngineProcedures engine = LoadEngineProcedures();
    std::vector<TVerificationExample> all;
    all.push_back(SectionExample(engine, CodeEC3));
    for (const std::uint8_t code : {CodeEC3, CodeSP16, CodeSP260})
        all.push_back(SectionEffective(engine, code));
    all.push_back(SectionEffectiveAISI(engine));
    all.push_back(TensionEC3(engine));
    all.push_back(TensionAISI(engine));
    all.push_back(TensionSP16(engine));
    all.push_back(TensionSP260(engine));
    all.push_back(ColumnEC3(engine));
    all.push_back(ColumnAISI(engine));
    all.push_back(ColumnSP16(engine));
    all.push_back(ColumnSP260(engine));
    all.push_back(BeamColumnEC3(engine));
    all.push_back(BeamColumnAISI(engine));
    all.push_back(BeamColumnSP16(engine));
    all.push_back(BeamColumnSP260(engine));
    all.push_back(ColumnSlenderEC3(engine)); // the eccentric column last: Examples 1–17 keep their numbers
    UseDesignCode(savedNorms);
    return all;
}
