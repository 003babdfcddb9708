// Dimension limits of the profile types: the one rule table that both the
// profile selection dialog and the section-library editor check a profile's
// dimensions against, in two variants that differ in a few bounds. Pure
// data and a pure check: no widgets; the dialogs read their edits into
// numbers, run the check and pin a balloon at the edit of every failure.
//
// A rule names a field by its index in the profile type's full-section
// geometry record (for the single types this is also the column of a
// section-library row). Bounds are constants in base units (cm, degrees) or
// expressions of values kept by earlier "stop" rules of the same list
// (h, b1, d, h1, r); an expression's bound is shown by its text in the
// sub/superscript notation ("b.1./3"), a constant's by its value.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "model/VelmoraTypes.h"

// Which copy of the table: the profile selection dialog's or the
// section-library editor's.
enum class TDimensionRuleSet { ProfileDialog, LibraryEditor };

// The values a stop rule keeps for the bounds of later rules.
enum class TKeptDimension { None, h, b1, d, h1, r };

// How a bound is computed from the kept values.
enum class TBoundFormula { Constant, hDiv3, hDiv5, h4Div5, b1Div4, b1Div2, b1Div3, d3Div2, d3, h1Minus2d, h1Minus2_5d,
                           h1MinusdDiv3, r };

struct TDimensionBound {
    TBoundFormula formula = TBoundFormula::Constant;
    double value = 0.0; // the constant, cm or degrees
    QString text;       // the expression's text; empty for a constant
};

struct TDimensionRule {
    int field = 0; // index in the type's full-section geometry record
    TDimensionBound lower;
    TDimensionBound upper;
    // A stop rule keeps its value under this name; when it fails, the rules
    // after it are not checked.
    TKeptDimension keep = TKeptDimension::None;
    bool stops() const { return keep != TKeptDimension::None; }
};

// The rules of a profile type in checking order; none for UnknownProfile.
const std::vector<TDimensionRule> &DimensionRules(TProfileType aType, TDimensionRuleSet aSet);

// The plates whose flat part the flat-length rule checks; None for a row
// rule.
enum class TFlatPart { None, Web, Flange1, Flange2, Flange, Lip1, Lip2, Lip, Return1, Return2, Return };

// The flat-length rule of a plate: its flat part between the tangent points
// of its corners (on the outer face, a corner taking r + t of a plate it
// joins at a right angle, tan(φ/2)·(r + t) at a lip corner of bend φ) must
// have a length. The plate's outer dimension (field) must exceed
// (r + t)·(rightCorners + lipCorners·tan(φ/2)), φ = 180° − the angle field
// (no angle field: right-angled lip corners). text is the limit in the
// sub/superscript notation. Only the types whose sections the engine
// computes have these rules.
struct TFlatLengthRule {
    int field = 0;
    TFlatPart part = TFlatPart::None;
    int rightCorners = 0;
    int lipCorners = 0;
    int angleField = -1;
    QString text;
};

// The flat-length rules of a profile type, in checking order (web, flanges,
// lips, returns); the same for the profile dialog and the editor.
const std::vector<TFlatLengthRule> &FlatLengthRules(TProfileType aType);

// The lip-reach rule of a lip that leans towards the web (its angle α below
// 90°): no point of the lip, the inner corner of its cut end included, may
// lie nearer the web's mid-line than t/2 (t the nominal thickness), so the lip
// stops short of the web's inner face. On the outline of the outer dimensions
// (b to the outer corner of the flange and the lip, c from the flange's outer
// face, both sharp-cornered) that inner corner lies b − c·cos α − t·(1 + sin α)
// clear of the web's inner face, whatever the radius: the lip c must be less
// than (b − t·(1 + sin α))/cos α. A lip at 90° or leaning outwards of a
// flange with a flat part cannot reach the web. text is the limit in the
// sub/superscript notation.
struct TLipReachRule {
    int lipField = 0;
    int flangeField = 0;
    int angleField = 0;
    int thicknessField = 0;
    TFlatPart lip = TFlatPart::None;
    QString text;
};

// The lip-reach rules of a profile type (lip 1, lip 2), the same for the
// profile dialog and the editor; checked after the flat-length rules.
const std::vector<TLipReachRule> &LipReachRules(TProfileType aType);

// The length a lip of angle aAlfa (degrees) on a flange of outer width aB and
// thickness aT must stay below; infinite for a lip at 90° or more. Extended
// precision, rounded to double.
double LipReachLimit(double aB, double aT, double aAlfa);

// A rule that failed: its field and the bounds as the check used them. A
// failed flat-length rule has its part and its limit as lower (the value
// must exceed it) and an infinite upper bound; a failed lip-reach rule
// (reachesWeb) its lip and its limit as upper (the value must stay below it)
// and an infinite lower bound.
struct TDimensionFailure {
    int field = 0;
    double lower = 0.0;
    double upper = 0.0;
    QString lowerText; // empty: show the value in the field's unit
    QString upperText;
    TFlatPart flatPart = TFlatPart::None;
    bool reachesWeb = false;
};

// The number of a field; no value when its text is no number.
using TDimensionReader = std::function<std::optional<double>(int field)>;

// Checks the fields in the order of the rules: a value passes when
// lower <= value <= upper within the tolerance of CompareWithTolerance; a
// failure, or a field that is no number, is listed; a failing stop rule ends
// the check. Expression bounds are computed in extended precision from the
// kept values and rounded to double. When every row passed, the flat-length
// rules follow: a value not greater than its limit (within the tolerance) is
// listed with its part; when they passed too, the lip-reach rules: a lip not
// less than its limit (within the tolerance) is listed. Empty when every rule
// passed.
std::vector<TDimensionFailure> CheckDimensions(TProfileType aType, TDimensionRuleSet aSet,
                                               const TDimensionReader &aRead);

// The flat-length rules on a stored profile (its dimensions in base units):
// the failures, empty when every plate has a flat part or the type has no
// such rule.
std::vector<TDimensionFailure> CheckFlatLengths(const TProfile &aProfile);

// The flat-length rules, then (when they passed) the lip-reach rules, on a
// stored profile: empty when the profile's outline is a section (every plate
// has a flat part, every lip stays clear of the web).
std::vector<TDimensionFailure> CheckSectionShape(const TProfile &aProfile);

// Coating thickness of every profile, cm: 0 to this (checked by the profile
// dialog with the dimensions and by the editor when a library is saved).
inline constexpr double MaxCoatingThickness = 0.02;
// Gap between the two profiles of a double section, cm: 0 to this (profile
// dialog only).
inline constexpr double MaxDoubleProfileGap = 40.0;

// Everything the profile selection dialog checks at OK: the coating
// thickness (0 to MaxCoatingThickness), the dimension rules of the type
// (CheckDimensions with the dialog's table), and for a double profile the gap
// between the two profiles (0 to MaxDoubleProfileGap). A value that is no
// number fails its rule.
struct TProfileRuleFailures {
    bool coating = false;
    bool gap = false;
    std::vector<TDimensionFailure> dimensions;
    bool empty() const { return !coating && !gap && dimensions.empty(); }
};

TProfileRuleFailures CheckProfileRules(TProfileType aType, bool aDouble, std::optional<double> aTcoat,
                                       std::optional<double> aGap, const TDimensionReader &aRead);

// The same rules on a stored profile (dimensions in base units), its
// double-ness taken from its type; a value that is not a finite number is no
// number. The gap of a single profile is not checked by the dialog, whose gap
// field takes zero and positive numbers only: here it must be a finite number
// of at least 0.
TProfileRuleFailures CheckStoredProfileRules(const TProfile &aProfile);

// The profile type of a library type code 1..6 (single); UnknownProfile for
// any other code.
TProfileType ProfileTypeOfLibraryCode(int aCode);
