/*
 * Checks the column inputs against the ColumnRange bounds and reports only the first failure.
 * ValidateColumnInput checks fy and fu through SteelStrengthFault first. It then builds one
 * ordered list of Rule records: length and force, then the table of the current code from one of
 * four builders, then both slenderness limits. The first rule that applies and fails supplies the
 * message, and through aRefused the field and its range. ColumnInputRanges returns the ranges in
 * the same order, with L and N first and LambdaU last. A rule can replace its range's own bounds
 * with ones taken from other inputs.
 */
#include "column/ColumnValidation.h"

#include <cmath>
#include <vector>

#include "column/ColumnTexts.h"
#include "common/DesignCodes.h"
#include "model/SteelStrengthRange.h"

namespace {

using namespace ColumnRange;
using F = TColumnField;

// One rule: applies, the input and its value, its range (the bounds of a
// dependent range given), else its message naming the range.
struct Rule {
    // When false the rule is skipped, so an input unused under the current options (an Mcr not
    // entered, a double-section value on a single) is never checked.
    bool applies;
    F field;
    double value;
    const TInputRange *range;
    QString (*message)();
    // NaN means the range's own bound applies; a rule sets these only where a bound comes from
    // another input, such as the member length.
    double lower = std::nan(""), upper = std::nan("");

    bool holds() const
    {
        // Each NaN bound falls back to the range's stored one, and the chosen pair is handed to
        // InRange with the range itself.
        return InRange(*range, value, std::isnan(lower) ? range->lower : lower, std::isnan(upper) ? range->upper : upper);
    }
};

// SP 260 table: the entered Mcr is checked only when DetermMcrSP260 is 2, and the separate-part
// values only for a double section. The part spacing runs from PartSpacing.lower up to the member
// length: with L = 300 the accepted l1 is 5..300 cm.
std::vector<Rule> sp260Rules(const TColumnInput &in, const TColumnOptions &o, bool dbl)
{
    return {
        {true, F::miuX, in.miuX, &MuSP, &ColumnTexts::miuXRange},
        {true, F::miuY, in.miuY, &MuSP, &ColumnTexts::miuYRange},
        {true, F::miuTF, in.miuTF, &MuTF, &ColumnTexts::miuTFRange},
        {true, F::GammaCsp260com, in.GammaCsp260com, &GammaC, &ColumnTexts::gammaCRange},
        {true, F::GammaCsp260strength, in.GammaCsp260strength, &GammaC, &ColumnTexts::gammaCRange},
        {o.DetermMcrSP260 == 2, F::McrINP, in.McrINP, &Mcr, &ColumnTexts::mcrValue},
        {dbl && o.DetermMcrSP260_One == 2, F::McrOneINP, in.McrOneINP, &Mcr, &ColumnTexts::mcrValue},
        {dbl, F::SpacingBuildUp, in.SpacingBuildUp, &PartSpacing, &ColumnTexts::partSpacing, PartSpacing.lower, in.L},
        {dbl, F::LefXone, in.LefXone, &PartLength, &ColumnTexts::partLength},
        {dbl, F::LefYone, in.LefYone, &PartLength, &ColumnTexts::partLength},
    };
}

// SP 16 has no Mcr or double-section rules; both condition factors share the GammaC range.
std::vector<Rule> sp16Rules(const TColumnInput &in)
{
    // Both factors name ky, as the SP 16 page always has.
    return {
        {true, F::miuX, in.miuX, &MuSP, &ColumnTexts::kyRange},
        {true, F::miuY, in.miuY, &MuSP, &ColumnTexts::kyRange},
        {true, F::GammaCcom, in.GammaCcom, &GammaC, &ColumnTexts::gammaCRange},
        {true, F::GammaCstrength, in.GammaCstrength, &GammaC, &ColumnTexts::gammaCRange},
    };
}

// EC3 checks the entered Mcr only in mode 2, the same mode in which the form enables the Mcr edit.
std::vector<Rule> ec3Rules(const TColumnInput &in, const TColumnOptions &o)
{
    return {
        {true, F::ky, in.ky, &KEC, &ColumnTexts::kyRange},
        {true, F::kz, in.kz, &KEC, &ColumnTexts::kzRange},
        {true, F::kT, in.kT, &KT, &ColumnTexts::kTRange},
        {o.DetermMcr == 2, F::McrINP, in.McrINP, &Mcr, &ColumnTexts::mcrValue},
    };
}

std::vector<Rule> aisiRules(const TColumnInput &in, bool dbl)
{
    // Larger of Lx and Ly, the upper bound of fastener and hole spacing: Lx = 300, Ly = 150 gives
    // 300 cm; on a tie Lx is taken.
    const double lmax = in.Lx >= in.Ly ? in.Lx : in.Ly;
    return {
        {true, F::Kx, in.Kx, &KAisi, &ColumnTexts::kxRange},
        {true, F::Ky, in.Ky, &KAisi, &ColumnTexts::kyAisiRange},
        {true, F::Kt, in.Kt, &KAisi, &ColumnTexts::ktRange},
        {true, F::Lx, in.Lx, &LAisi, &ColumnTexts::lxRange},
        {true, F::Ly, in.Ly, &LAisi, &ColumnTexts::lyRange},
        {true, F::Lt, in.Lt, &LAisi, &ColumnTexts::ltRange},
        {!in.ContiRestrDistortion, F::Lm, in.Lm, &LAisi, &ColumnTexts::lmRange},
        {dbl, F::FastSpacing, in.FastSpacing, &FastenerSpacing, &ColumnTexts::fastenerSpacing, FastenerSpacing.lower, lmax},
        {in.HolesAISI, F::DDh, in.DDh, &HoleDiameter, &ColumnTexts::holeDiameter},
        {in.HolesAISI, F::SSh, in.SSh, &HoleSpacing, &ColumnTexts::holeSpacing, HoleSpacing.lower, lmax},
    };
}

} // namespace

// Lists the ranges in the order the rules check them. A code outside the four named ones yields
// only L, N and LambdaU.
std::vector<const TInputRange *> ColumnInputRanges(int aNorms)
{
    std::vector<const TInputRange *> r = {&L, &N};
    switch (aNorms) {
    case CodeSP260: r.insert(r.end(), {&MuSP, &MuTF, &GammaC, &Mcr, &PartSpacing, &PartLength}); break;
    case CodeSP16: r.insert(r.end(), {&MuSP, &GammaC}); break;
    case CodeEC3: r.insert(r.end(), {&KEC, &KT, &Mcr}); break;
    case CodeAISI: r.insert(r.end(), {&KAisi, &LAisi, &FastenerSpacing, &HoleDiameter, &HoleSpacing}); break;
    default: break;
    }
    // One entry covers both limit rules, since the EC and AISI limits share the LambdaU range of
    // 50..700.
    r.push_back(&LambdaU);
    return r;
}

std::optional<QString> ValidateColumnInput(const TColumnInput &aInput, const TColumnOptions &aOptions,
                                           int aSingleDouble, TColumnRefusal *aRefused)
{
    // Cleared first, so a caller sees field None whenever every rule holds.
    if (aRefused)
        *aRefused = {};
    if (const TSteelStrengthFault fault = SteelStrengthFault(aInput.fy, aInput.fu); fault != TSteelStrengthFault::None) {
        const TInputRange *range = SteelStrengthFaultRange(fault);
        if (aRefused)
            *aRefused = {range == &SteelStrengthRange::Fu ? F::fu : F::fy, range};
        return SteelStrengthRefusal(fault);
    }
    // A value of 2 selects the double-section rules of SP 260 and AISI.
    const bool dbl = aSingleDouble == 2;
    std::vector<Rule> rules = {
        {true, F::L, aInput.L, &L, &ColumnTexts::lengthRange},
        {true, F::N, aInput.N, &N, &ColumnTexts::forceRange},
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
    // Both slenderness limits are checked under every code, though the form shows only the current
    // code's list.
    rules.push_back({true, F::LambdaUcEC, aInput.LambdaUcEC, &LambdaU, &ColumnTexts::limitSlenderness});
    rules.push_back({true, F::LambdaUcAISI, aInput.LambdaUcAISI, &LambdaU, &ColumnTexts::limitSlenderness});
    // The order of the list decides which of several bad inputs is reported: the first applicable
    // failure returns at once.
    for (const Rule &r : rules)
        if (r.applies && !r.holds()) {
            if (aRefused)
                *aRefused = {r.field, r.range};
            // The dependent bounds go with the message as they stand, NaN where the range's own
            // bounds were used.
            return RangeRefusal(r.message(), *r.range, r.lower, r.upper);
        }
    return std::nullopt;
}
