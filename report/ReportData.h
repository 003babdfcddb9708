// The built-in report writers: page header, profile, steel, bolt holes,
// gross, effective and net section properties and the section picture, each
// filling a loaded template by variable name from the program state of the
// current calculation; the name parts from which template names are joined;
// and the check texts the task writers put into their rows. A template that
// lacks a name ignores it, so each writer writes its whole vocabulary.
#pragma once

#include <cstdint>

#include <QImage>
#include <QString>

#include "model/ProgramState.h"
#include "SectionDrawingSeam.h"
#include "model/VelmoraTypes.h"

class TMeasure;
class TReportTemplate;

// Header of a workbook sheet: "CompanyName", "CompanyWeb", "CompanyMail",
// "ProductVersion", "Date", "Norms".
void PutReportHeader(TReportTemplate &aTemplate);
// "ProfileName", "BaseName" (block removed for a keyed-in profile), "tcoat",
// the dimensions of the current profile type and the sketch "SectionDraft".
void PutProfileData(TReportTemplate &aTemplate);
// "StandardGroup", "Standard", "Steel", "fy", "fu", "E", "NIU".
void PutSteelData(TReportTemplate &aTemplate);
// Hole positions and diameters of CurrentHoleArrangement, or removal of the
// blocks of holes that do not exist ("NetSectionParams" without any hole).
void PutHoleData(TReportTemplate &aTemplate);
// Gross properties from the section scalars of the current profile type, or
// from a record (its ProfileType chooses; UnknownProfile writes only the name).
void PutGrossSectionData(TReportTemplate &aTemplate);
void PutGrossSectionData(TReportTemplate &aTemplate, const TProfile &aProfile,
                         const TGrossSectionProperties &aProperties);
// Effective properties, the same two ways.
void PutEffSectionData(TReportTemplate &aTemplate);
void PutEffSectionData(TReportTemplate &aTemplate, const TProfile &aProfile,
                       const TEffSectionProperties &aProperties);
// Net properties from NetPropsLippedChannel / NetPropsDoubleLippedChannel.
void PutNetSectionData(TReportTemplate &aTemplate);
// The net page of a back-to-back pair from a task's own record (cm, cm²,
// cm³, cm⁴), for tasks that keep their net section in their result.
void PutNetSectionData(TReportTemplate &aTemplate, const TNetSectionPropertiesDouble &aNet);

// Size of a report picture, pixels.
inline constexpr int SectionPictureWidth = 340;
inline constexpr int SectionPictureHeight = 490;
// One section picture, 340 x 490, white background, drawn by the kind:
// full section with grid, axes, shear centre and principal axes; effective
// and net section with grid and axes.
QImage DrawSectionMetafile(const TProfile &aProfile, const TGeometry4Draw &aGeometry, TDrawType aDrawType);
// The picture into the picture place "Picture".
void PutSectionPicture(TReportTemplate &aTemplate, const TProfile &aProfile, const TGeometry4Draw &aGeometry,
                       TDrawType aDrawType);

// Name parts of templates.
QString ReportLanguage();                        // Lang
QString ProfileTypeName();                       // identifier of CurrentProfileType; empty for UnknownProfile
QString ProfileTypeName(TProfileType aType);
QString NormsName();                             // "EC3", "AISI", "SP260"; "SP16" for 3 and any other code
QString NormsName(std::uint8_t aNorms);          // the same of a given code
QString SingleDoubleName();                      // of CurrentProfileType
QString SingleDoubleName(TProfileType aType);    // "Single", "SingleZed", "Double"; empty for UnknownProfile

// Check texts. RatioText: the value ("FormatValue" with the measure's own
// decimals, or FormatSignificant with the decimals of DM->mRatios), then
// " = 1", " < 1" or " > 1" by the unrounded value. ComparisonText: both values
// (FormatSignificant with 1 decimal without a measure), " = ", " < " or " > ".
QString RatioText(const TMeasure *aMeasure, double aValue);
QString ComparisonText(const TMeasure *aMeasure, double aLeft, double aRight);
// The pass sign U+00FC and the fail sign U+00FB; the grid draws them as a
// green check and a red cross, the HTML export likewise.
void BuildCheckSigns();
QString PassSign();
QString FailSign();
QString CheckSignText(bool aPassed);
