// The messages and questions of the tension task, translated.
#pragma once

#include <QCoreApplication>
#include <QString>

// Each accessor calls tr on every call, so the text follows the language loaded at that moment.
class TensionTexts {
    // All strings are looked up under the translation context TMemberTensionForm, so the
    // translation files must list them there.
    Q_DECLARE_TR_FUNCTIONS(TMemberTensionForm)
public:
    // ValidateTension passes this and the other range texts through RangeRefusal together with the
    // refused range and any bounds that depend on the hole or section.
    static QString forceRange() { return tr("Invalid range of tension Force"); }
    static QString lengthRange() { return tr("Invalid range of Member Length L"); }
    static QString zedNotImplemented() { return tr("Z-profile is not implemented"); }
    static QString e1Range() { return tr("Invalid range of dimension e1"); }
    static QString p1Range() { return tr("Invalid range of dimension p1"); }
    static QString p2Range() { return tr("Invalid range of dimension p2"); }
    static QString b1Range() { return tr("Invalid range of dimension b1"); }
    static QString rowsRange() { return tr("Invalid range of the count of vertical rows"); }
    static QString lambdaRange() { return tr("Invalid range of Ultimate Slenderness"); }
    // These five EC3 texts belong to RulesEC3, whose action is Inform: each is shown with its
    // limit line, and the run goes on.
    static QString ec3e1() { return tr("Dimension e1 does not satisfy code requirements"); }
    static QString ec3p1() { return tr("Dimension p1 does not satisfy code requirements"); }
    static QString ec3p2() { return tr("Dimension p2 does not satisfy code requirements"); }
    static QString ec3e2() { return tr("Dimension e2 from the outer web bolt lines to the flanges does not satisfy code requirements"); }
    static QString ec3e2Flange() { return tr("Dimension e2 from the flange bolt lines to the lips does not satisfy code requirements"); }
    // The AISI rules take the bolt diameter d as their base, so the limit line reads d rather than
    // d0.
    static QString aisie1() { return tr("Dimension e1 does not satisfy requirements of Specifications"); }
    static QString aisip1() { return tr("Dimension p1 does not satisfy requirements of Specifications"); }
    static QString aisip2() { return tr("Dimension p2 does not satisfy requirements of Specifications"); }
    // SP 16 uses these three texts for both strength bands; only the factors differ between
    // RulesSP16 and RulesSP16High, and every rule refuses.
    static QString spE1() { return tr("Distance from the center of fastener hole to the adjacent edge in the direction of load transfer does not satisfy code requirements"); }
    static QString spP1() { return tr("Distance between centers of fastener holes in the direction of load transfer does not satisfy code requirements"); }
    static QString spP2() { return tr("Distance between longitudinal rows of fasteners across direction of load transfer does not satisfy code requirements"); }
    // The SP 260 Refuse rules are checked before the questions, so an e1 below the least value
    // ends the run without asking.
    static QString sp260e1Least() { return tr("Dimension e1 is below the least end distance of SP 260.1325800. The calculation cannot go on"); }
    static QString sp260p1Least() { return tr("Dimension p1 is below the least spacing of the bolt rows of SP 260.1325800. The calculation cannot go on"); }
    // SpacingLimitText fills %1 with the symbol, %2 with the factor, %3 with d0 or d, and %4 with
    // the bound. For example, a factor of 1.5 with d0 = 1.8 cm gives a bound of 1.5·1.8 = 2.7 cm,
    // which is then converted to the field's unit.
    static QString spacingLeast() { return tr("Least value: %1 = %2·%3 = %4"); } // %4 in the field's unit
    // These Ask texts end the run on No. RulesSP260High keeps only the p2 question, because its e1
    // and p1 lower bounds refuse instead.
    static QString sp260e1() { return tr("Dimension e1 does not satisfy code requirements. Do you want to continue?"); }
    static QString sp260p1() { return tr("Dimension p1 does not satisfy code requirements. Do you want to continue?"); }
    static QString sp260p2() { return tr("Dimension p2 does not satisfy code requirements. Do you want to continue?"); }
    static QString ec3OneRow() { return tr("Connection with one cross-row of bolts: Design for rupture in net section is not implemented"); }
    static QString ec3BearingK1p2() { return tr("Bearing resistance: factor k1 is not positive. Dimension p2 is too small for the hole diameter"); }
    static QString ec3BearingK1e2() { return tr("Bearing resistance: factor k1 is not positive. Dimension p2 leaves too small an edge distance e2 from the outer web bolt lines to the flanges for the hole diameter"); }
    static QString ec3BearingK1b1() { return tr("Bearing resistance: factor k1 is not positive. Dimension b1 leaves no edge distance to the lip end"); }
    static QString aisiOneRow() { return tr("Rupture in the net cross-section: There are no appropriate provisions for this case (one  row of holes in connection) in AISI S100"); }
    static QString aisiThickness() { return tr("There are no appropriate provisions for case t > 4,76 mm in AISI S100"); }
    // ValidateTension shows this text for any profile type that TensionCalculated rejects, after
    // all the spacing and range checks have passed.
    static QString notAvailable() { return tr("The calculation of this type of cross-section is not available in this version. Tension members are calculated for back-to-back lipped channels"); }
    // The consistency check of the construction.
    static QString zedSection() { return tr("Zed section is not implemented"); }
    static QString connectionMismatch() { return tr("Mismatch between the type of cross-section and connection type"); }
    static QString openingMismatch() { return tr("Mismatch between the type of cross-section and the member opening type"); }
    static QString invalidNumber() { return tr("Invalid numeric value"); }
    static QString holeDiameter() { return tr("Invalid dimension of hole diameter"); }
};
