// The messages and questions of the beam-column task, translated. A message
// of an input with a range names the range of its table.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "beamcolumn/BeamColumnValidation.h"

// Each text is a static function that calls tr when it is asked for, so a message follows the
// language in use at that moment and nothing is cached. Texts ending in "Do you want to continue?"
// read as yes/no questions; the others are notices or refusals.
class BeamColumnTexts {
    // The macro gives the class a static tr that looks texts up under the context
    // TMemberBeamColumnForm. Changing this context or any source string below makes tr return the
    // English source text until the translation files hold the new key.
    Q_DECLARE_TR_FUNCTIONS(TMemberBeamColumnForm)
public:
    // Inputs common to every page.
    static QString lengthRange() { return tr("Invalid range of Member Length L"); }
    static QString forceRange() { return tr("Invalid range of design axial compression Force"); }
    // The same force input as forceRange, worded in AISI terms.
    static QString forceRangeAISI() { return tr("Invalid range of required compressive axial strength"); }
    static QString bucklingLength() { return tr("Invalid range of buckling length"); }
    static QString momentRange() { return tr("Invalid range of design bending Moment"); }
    static QString gammaC() { return tr("Invalid range of coefficient of conditions for member"); }
    static QString factorK() { return tr("Invalid range of buckling length factor k"); }
    static QString factorC1() { return tr("Invalid range of factor C1"); }
    static QString factorC2() { return tr("Invalid range of factor C2"); }
    static QString factorC3() { return tr("Invalid range of factor C3"); }
    // Plain notices for load cases and profiles the task does not handle, not range refusals.
    static QString flangesCompressed() { return tr("Case when bending moment causes compression in the flanges, is not implemented"); }
    static QString caseNotImplemented() { return tr("This case is not implemented"); }
    // Text of the refusal for every profile other than the back-to-back lipped channel.
    static QString notAvailable() { return tr("The calculation of this type of cross-section is not available in this version. Beam-columns are calculated for back-to-back lipped channels"); }
    static QString zedNotImplemented() { return tr("Z-profile is not implemented"); }
    // SP 260 page.
    static QString miuX() { return tr("Invalid range of buckling length factor about the X axis"); }
    static QString miuY() { return tr("Invalid range of buckling length factor about the Y axis"); }
    // Worded as an invalid value with no range, unlike the factor messages above.
    static QString mcrInput() { return tr("Invalid value of Mcr"); }
    static QString spacingSeparatePart() { return tr("Invalid value of intermediate fastener spacing for separate part"); }
    // SP 16 page.
    static QString eccentricity() { return tr("Invalid range of eccentricity"); }
    // Zero checks on SP 16 moments, separate from the range messages.
    static QString mbucklZero() { return tr("Value of Mbuckl should not be zero"); }
    static QString mprochnZero() { return tr("Value of Moment for strength design should not be zero"); }
    // A note about how the effective section was found, not a refusal; the trailing space belongs
    // to the source text and so to the translation key.
    static QString noteSP16() { return tr("Effective cross-section properties are determined at corresponding compression force and eccentricity/bending moment "); }
    // EC3 page.
    static QString factorKy() { return tr("Invalid range of buckling length factor ky"); }
    static QString factorKz() { return tr("Invalid range of buckling length factor kz"); }
    static QString limitSlendernessEC() { return tr("Invalid range of Limit Slenderness"); }
    // AISI page.
    static QString flexuralStrength() { return tr("Invalid range of required flexural strength"); }
    static QString factorKx() { return tr("Invalid range of Effective length factor Kx"); }
    static QString factorKyAISI() { return tr("Invalid range of Effective length factor Ky"); }
    static QString factorKt() { return tr("Invalid range of Effective length factor Kt"); }
    static QString lengthX() { return tr("Invalid range of Unbraced length for bending about X-axis"); }
    static QString lengthY() { return tr("Invalid range of Unbraced length for bending about Y-axis"); }
    static QString lengthT() { return tr("Invalid range of Unbraced length of member for twisting"); }
    static QString lengthM() { return tr("Invalid range of Distance between discrete restraints"); }
    static QString fastenerSpacing() { return tr("Invalid value of intermediate fastener spacing"); }
    static QString ctf() { return tr("Invalid value of CTF"); }
    static QString mmax() { return tr("Invalid range of Mmax"); }
    static QString ma() { return tr("Invalid range of MA"); }
    static QString mb() { return tr("Invalid range of MB"); }
    static QString mc() { return tr("Invalid range of MC"); }
    static QString cm() { return tr("Invalid range of Cm"); }
    static QString holeDiameter() { return tr("Invalid value of hole diameter"); }
    static QString holeSpacing() { return tr("Invalid value of hole spacing"); }
    static QString limitSlendernessAISI() { return tr("Invalid range of Limit slenderness"); }

    // EC3 checks.
    static QString endRotation() { return tr("Value of Buckling length factor related to rotation at the end section is not consistent with Lateral torsional buckling length.  Do you want to continue?"); }
    // A notice that the calculation ends, with no question.
    static QString nedExceedsNcr() { return tr("NEd exceeds Ncr.The calculation is terminated"); }
    // tr is applied only to the base text before RangeRefusal receives it together with the range
    // tag, so whatever RangeRefusal adds for the range is not part of the translated string.
    static QString psi() { return RangeRefusal(tr("Invalid value of psi-factor from Moment Diagram"), BeamColumnRange::Psi); }
    static QString diagramMoment() { return RangeRefusal(tr("Invalid range of design bending Moment from Moment Diagram (General case)"), BeamColumnRange::DiagramMoment); }
    static QString diagramDeflection() { return RangeRefusal(tr("Value of member deflection (Moment Diagram: General case) should not be zero"), BeamColumnRange::Deflection); }
    // AISI checks.
    static QString aisiBuiltUp() { return tr("Intermediate fastener spacing to minimum radius of guration (a/ri) ratio exeeds one-half the governing slenderness ratio of the built-up member (Requirement 1 of Section D.1). Do you want to continue?"); }
    // The five hole questions share their opening words, but each is a separate source string and
    // so needs its own translation.
    static QString holeWebRatio() { return tr("Calculation of Ae. Web with hole. Width-to-thickness ratio Wweb/t exceeds the maximum value 70 (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?"); }
    static QString holeDhWweb() { return tr("Calculation of Ae. Web with hole. Ratio dh/Wweb exceeds the maximum value 0.5 (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?"); }
    static QString holeDistance() { return tr("Calculation of Ae. Web with hole. Invalid distance between centres of holes (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?"); }
    static QString holeDiameterAISI() { return tr("Calculation of Ae. Web with hole. Invalid diameter of a hole (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?"); }
    static QString holeDhH() { return tr("Calculation of Ae. Web with hole. Ratio dh/h exceeds the maximum value 0.5 (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?"); }
    // Unlike the questions around it, this refusal has no range tag attached.
    static QString cbRange() { return tr("Invalid range of Cb"); }
    static QString individualRatio() { return tr("Individual ratio of interaction equation exceeds unity. Do you want to continue?"); }
    // SP 16 checks.
    static QString m1m2Zero() { return RangeRefusal(tr("Invalid value of M1 or M2"), BeamColumnRange::M1D5); }
    static QString m1Positive() { return RangeRefusal(tr("Value of M1 should be positive"), BeamColumnRange::M1D5); }
    static QString m1GeM2() { return RangeRefusal(tr("It must be M1 >= abs(M2)"), BeamColumnRange::M2D5); }
    // The leading space is part of the source text and so of the translation key.
    static QString mefOver20() { return tr(" mef > 20. Design should be performed as for bending member"); }
    static QString mxZero() { return tr("Value of Mx should not be zero"); }
    // A long notice quoting the SP 16 rule for the moment used in mx.
    static QString mxBelowHalf() { return tr("Moment for calculation of mx is less than half of Mbuckl. SP16 9.2.6 takes the largest moment within the middle third of the member length, but not less than half of the largest moment along the member"); }
    static QString leffib() { return RangeRefusal(tr("Invalid range of buckling length for Lateral-Torsional buckling"), BeamColumnRange::LefB); }
    // This text also tells the user which option to clear to go on.
    static QString limitBelowZero() { return tr("Limit slenderness (Table 32 SP16) is less than zero. The calculation will be terminated. If You want to continue the calculation, clear the checkbox in Main menu - Options - Design Details"); }
    // SP 260 checks.
    static QString fastenerSpacing30() { return tr("Fastener spacing exceeds the maximum value 30*ief"); }
};
