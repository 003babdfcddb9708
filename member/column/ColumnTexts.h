// The messages and questions of the column task, translated.
#pragma once

#include <QCoreApplication>
#include <QString>

// Collects the column task's messages as static functions, each returning its text through tr in
// the TMemberComprForm translation context declared by Q_DECLARE_TR_FUNCTIONS, so every text is
// translated under the form's context and not under ColumnTexts. The range messages take no
// arguments, so the validation rules can hold them as plain function pointers and call one only
// when its rule fails. The texts are grouped by design code. The AISI texts that end in "Do you
// want to continue" are written as yes/no questions, while the rest are plain statements.
class ColumnTexts {
    Q_DECLARE_TR_FUNCTIONS(TMemberComprForm)
public:
    static QString lengthRange() { return tr("Invalid range of Member Length L"); }
    static QString forceRange() { return tr("Invalid range of compression Force"); }
    static QString kyRange() { return tr("Invalid range of buckling length factor ky"); }
    static QString kzRange() { return tr("Invalid range of buckling length factor kz"); }
    static QString kTRange() { return tr("Invalid range of buckling length factor kT"); }
    static QString mcrValue() { return tr("Invalid value of Mcr"); }
    static QString miuXRange() { return tr("Invalid range of buckling length factor about the x-x axis"); }
    static QString miuYRange() { return tr("Invalid range of buckling length factor about the y-y axis"); }
    static QString miuTFRange() { return tr("Invalid range of torsional buckling length factor"); }
    static QString gammaCRange() { return tr("Invalid range of coefficient of conditions for member"); }
    static QString partSpacing() { return tr("Invalid value of intermediate fastener spacing for separate part"); }
    static QString partLength() { return tr("Invalid value of buckling length for separate part"); }
    static QString kxRange() { return tr("Invalid range of Effective length factor Kx"); }
    static QString kyAisiRange() { return tr("Invalid range of Effective length factor Ky"); }
    static QString ktRange() { return tr("Invalid range of Effective length factor Kt"); }
    static QString lxRange() { return tr("Invalid range of Unbraced length about X-axis"); }
    static QString lyRange() { return tr("Invalid range of Unbraced length about Y-axis"); }
    static QString ltRange() { return tr("Invalid range of Unbraced length of member for twisting"); }
    static QString lmRange() { return tr("Invalid range of Distance between discrete restraints"); }
    static QString fastenerSpacing() { return tr("Invalid value of intermediate fastener spacing"); }
    static QString holeDiameter() { return tr("Invalid value of hole diameter"); }
    static QString holeSpacing() { return tr("Invalid value of hole spacing"); }
    static QString limitSlenderness() { return tr("Invalid range of Limit slenderness"); }
    static QString zedNotImplemented() { return tr("Z-profile is not implemented"); }
    static QString notAvailable() { return tr("The calculation of this type of cross-section is not available in this version. Columns are calculated for single or back-to-back lipped channels"); }
    // EC3.
    static QString channelLipsCompressed() { return tr("Bending about the Y axis. Compression of the outer ends of the flanges. This case is not implemented"); }
    // AISI.
    static QString typeNotImplemented() { return tr("This profile type is not implemented"); }
    static QString holeWidthRatio() { return tr("Calculation of Ae. Web with hole. Width-to-thickness ratio Wweb/t exceeds the maximum value 70 (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?"); }
    static QString holeDepthRatio() { return tr("Calculation of Ae. Web with hole. Ratio dh/Wweb exceeds the maximum value 0.5 (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?"); }
    static QString holeDistance() { return tr("Calculation of Ae. Web with hole. Invalid distance between centres of holes (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?"); }
    static QString holeSize() { return tr("Calculation of Ae. Web with hole. Invalid diameter of a hole (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?"); }
    static QString holeHeightRatio() { return tr("Calculation of Ae. Web with hole. Ratio dh/h exceeds the maximum value 0.5 (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?"); }
    static QString builtUpSpacing() { return tr("Intermediate fastener spacing to minimum radius of gyration (a/ri) ratio exeeds one-half the governing slenderness ratio of the built-up member (Requirement (a) of Section I1.2). Do you want to continue?"); }
    static QString individualRatio() { return tr("Individual ratio of interaction equation exceeds unity. Do you want to continue?"); }
    // SP16 and SP260.
    static QString eq111() { return tr("Calculation to torsional-flexural buckling according to equation (111) SP16: coefficient c is required, but such a case is not provided in Table 21 SP16"); }
    static QString table32() { return tr("Limit slenderness (Table 32 SP16) is less than zero. The calculation will be terminated. If You want to continue the calculation, clear the checkbox in Options - Design Details"); }
    static QString fastenerSpacing30() { return tr("Fastener spacing exceeds the maximum value 30*ief"); }
};
