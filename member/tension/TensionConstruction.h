// The construction picture of the tension task: the section with its bolts
// ("L"), the side view of the connection ("M") and the member with its
// openings ("R"), and the check that the section type suits the connection
// and the openings.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include "model/VelmoraTypes.h"

// Size of the construction picture, pixels, and the left edges of its parts.
inline constexpr int ConstructionWidth = 436;
inline constexpr int ConstructionHeight = 106;
inline constexpr int ConstructionLeftX = 0;
inline constexpr int ConstructionMiddleX = 75;
inline constexpr int ConstructionRightX = 270;

// Picture code of a profile type ("C2", "Crif1" ...); empty for UnknownProfile.
QString ConstructionCode(TProfileType aType);
// The names of the three pictures.
QString ConnectionSectionPicture(TProfileType aType, int aConnection); // "L" + code + "_" + connection
QString ConnectionSidePicture(TProfileType aType, int aConnection);    // "M" + code + "_" + connection
QString OpeningsPicture(TProfileType aType, int aOpenings);            // "R" + code + "_" + openings

// The informing messages of the consistency check, in order (empty: none).
QStringList ConstructionMismatches(TProfileType aType, int aConnection, int aOpenings);
// True when the picture is drawn (a known type, no zed, no mismatch).
bool ConstructionDrawn(TProfileType aType, int aConnection, int aOpenings);

// The picture, 436 × 106 on white.
QImage ConstructionImage(TProfileType aType, int aConnection, int aOpenings);

// Names of the connection and opening pictures of the two small dialogs.
QString ConnectionChoicePicture(int aConnection); // "CONNECTION1" ... 114 × 54
QString OpeningsChoicePicture(int aOpenings);     // "OPENINGS0" ... 66 × 53

// The member scheme of the Tension window, 435 × 90: the end connection as
// chosen (its part left of MemberSchemeSplitX, picture "TensionSchemeEnd" +
// connection) and the member with the chosen openings ("TensionSchemeMember" +
// openings; none drawn for 0).
inline constexpr int MemberSchemeWidth = 435;
inline constexpr int MemberSchemeHeight = 90;
inline constexpr int MemberSchemeSplitX = 118;
QString MemberSchemeEndPicture(int aConnection);
QString MemberSchemeMemberPicture(int aOpenings);
QImage MemberSchemeImage(int aConnection, int aOpenings);
