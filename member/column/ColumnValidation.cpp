#include "column/ColumnValidation.h"

#include <functional>
#include <vector>

#include "column/ColumnTexts.h"
#include "common/DesignCodes.h"

namespace {

// One rule: applies, holds, else its message.
struct Rule {
    bool applies;
    bool holds;
    QString (*message)();
};

bool within(double v, double lo, double hi) { return v >= lo && v <= hi; }   // lo ≤ v ≤ hi
bool above(double v, double lo, double hi) { return v > lo && v <= hi; }     // lo < v ≤ hi

constexpr double LengthMin = 20.0, LengthMax = 2000.0; // cm
constexpr double ForceMin = 0.1, ForceMax = 100000.0;  // kN
constexpr double PartLengthMin = 5.0;                  // cm
constexpr double HoleDiaMin = 0.61, HoleDiaMax = 3.1;  // cm
constexpr double HoleSpacingMin = 5.0;                 // cm
constexpr double LambdaMin = 50.0, LambdaMax = 700.0;

std::vector<Rule> sp260Rules(const TColumnInput &in, const TColumnOptions &o, bool dbl)
{
    return {
        {true, within(in.miuX, 0.3, 3), &ColumnTexts::miuXRange},
        {true, within(in.miuY, 0.3, 3), &ColumnTexts::miuYRange},
        {true, within(in.miuTF, 0.5, 2), &ColumnTexts::miuTFRange},
        {true, within(in.GammaCsp260com, 0.5, 3), &ColumnTexts::gammaCRange},
        {true, within(in.GammaCsp260strength, 0.5, 3), &ColumnTexts::gammaCRange},
        {o.DetermMcrSP260 == 2, in.McrINP > 0, &ColumnTexts::mcrValue},
        {dbl && o.DetermMcrSP260_One == 2, in.McrOneINP > 0, &ColumnTexts::mcrValue},
        {dbl, above(in.SpacingBuildUp, PartLengthMin, in.L), &ColumnTexts::partSpacing},
        {dbl, above(in.LefXone, PartLengthMin, LengthMax), &ColumnTexts::partLength},
        {dbl, above(in.LefYone, PartLengthMin, LengthMax), &ColumnTexts::partLength},
    };
}

std::vector<Rule> sp16Rules(const TColumnInput &in)
{
    // Both factors name ky, as the SP 16 page always has.
    return {
        {true, within(in.miuX, 0.3, 3), &ColumnTexts::kyRange},
        {true, within(in.miuY, 0.3, 3), &ColumnTexts::kyRange},
        {true, within(in.GammaCcom, 0.5, 3), &ColumnTexts::gammaCRange},
        {true, within(in.GammaCstrength, 0.5, 3), &ColumnTexts::gammaCRange},
    };
}

std::vector<Rule> ec3Rules(const TColumnInput &in, const TColumnOptions &o)
{
    return {
        {true, within(in.ky, 0.5, 3), &ColumnTexts::kyRange},
        {true, within(in.kz, 0.5, 3), &ColumnTexts::kzRange},
        {true, within(in.kT, 0.5, 2), &ColumnTexts::kTRange},
        {o.DetermMcr == 2, in.McrINP > 0, &ColumnTexts::mcrValue},
    };
}

std::vector<Rule> aisiRules(const TColumnInput &in, bool dbl)
{
    const double lmax = in.Lx >= in.Ly ? in.Lx : in.Ly;
    return {
        {true, within(in.Kx, 0.3, 3), &ColumnTexts::kxRange},
        {true, within(in.Ky, 0.3, 3), &ColumnTexts::kyAisiRange},
        {true, within(in.Kt, 0.3, 3), &ColumnTexts::ktRange},
        {true, above(in.Lx, LengthMin, LengthMax), &ColumnTexts::lxRange},
        {true, above(in.Ly, LengthMin, LengthMax), &ColumnTexts::lyRange},
        {true, above(in.Lt, LengthMin, LengthMax), &ColumnTexts::ltRange},
        {!in.ContiRestrDistortion, above(in.Lm, LengthMin, LengthMax), &ColumnTexts::lmRange},
        {dbl, above(in.FastSpacing, PartLengthMin, lmax), &ColumnTexts::fastenerSpacing},
        {in.HolesAISI, within(in.DDh, HoleDiaMin, HoleDiaMax), &ColumnTexts::holeDiameter},
        {in.HolesAISI, within(in.SSh, HoleSpacingMin, lmax), &ColumnTexts::holeSpacing},
    };
}

} // namespace

std::optional<QString> ValidateColumnInput(const TColumnInput &aInput, const TColumnOptions &aOptions,
                                           int aSingleDouble)
{
    const bool dbl = aSingleDouble == 2;
    std::vector<Rule> rules = {
        {true, above(aInput.L, LengthMin, LengthMax), &ColumnTexts::lengthRange},
        {true, above(aInput.N, ForceMin, ForceMax), &ColumnTexts::forceRange},
    };
    std::vector<Rule> code;
    switch (aOptions.Norms) {
    case CodeSP260: code = sp260Rules(aInput, aOptions, dbl); break;
    case CodeSP16: code = sp16Rules(aInput); break;
    case CodeEC3: code = ec3Rules(aInput, aOptions); break;
    case CodeAISI: code = aisiRules(aInput, dbl); break;
    default: break;
    }
    rules.insert(rules.end(), code.begin(), code.end());
    rules.push_back({true, within(aInput.LambdaUcEC, LambdaMin, LambdaMax), &ColumnTexts::limitSlenderness});
    rules.push_back({true, within(aInput.LambdaUcAISI, LambdaMin, LambdaMax), &ColumnTexts::limitSlenderness});
    for (const Rule &r : rules)
        if (r.applies && !r.holds)
            return r.message();
    return std::nullopt;
}
