// The common settings file "VelmoraCommon.INI", shared by the programs of the
// family: units and decimal places, language, help viewer, report export,
// design code, the common design options and the favourite steel. The main
// program reads it at start-up and writes one group of keys whenever an
// options dialog closes with OK; the section-library editor only reads its
// units, decimal places and the section "Common" (LoadEditorCommonSettings).
// Each operation opens the file anew, so a save keeps what other saves wrote.
#pragma once

#include <cstdint>

#include <QString>

#include "files/SettingsFile.h"
#include "model/UnitsDataModule.h"

// The design code of a code name ("EC3", "AISI", "СП16", "СП260"), 1..4;
// 0 for a name that matches none (start-up then repairs the code to 1).
std::uint8_t NormsIndex(const QString &aName);
// SIunits for "SI", USunits for "US", SIunits for anything else.
TUnitsSystem UnitsSystemIndex(const QString &aName);
// Keeps "EN" and "RU"; anything else becomes the interface language's code.
void ValidateLanguage(QString &aLang);

// "Units" and "DecPlaces": the unit system, then the unit and the decimal
// places of every "m" measure of aDM (after switching it to that system).
// A unit-system name other than "SI" and "US" gives SI; a unit index outside
// the measure's list, or decimal places outside 0..6, keep the measure's
// setting; each such stored value is added to aReplaced.
void LoadUnitsSettings(TDM *aDM = DM, TReplacedSettings *aReplaced = nullptr);
void SaveUnitsSettings(const TDM *aDM = DM);

// "Common": language (then validated), help viewer, report export. A stored
// language that is not one of the program's, or an unreadable switch, is
// added to aReplaced.
void LoadCommonSettings(TReplacedSettings *aReplaced = nullptr);
void SaveCommonSettings();

// The common design options ("Norms", "TypeOfForming", "EC3", "AISI", "SP",
// "FavoriteSteel", "Graphics"); called first by the program settings' load
// and save. The partial factors are read within the ranges that Design
// Details checks, the drawing coefficient within its track bar's 1.0..2.0; a
// stored value out of its range or unreadable keeps the setting's value (its
// default at start-up) and is added to aReplaced. A favourite steel whose
// strengths a calculation would refuse (SteelStrengthFault) is replaced by the
// blank favourite (no steel chosen, fy 0 and fu 0), its strengths named; the
// blank favourite itself is kept.
void LoadDesignDetailsCommon(TReplacedSettings *aReplaced = nullptr);
void SaveDesignDetailsCommon();

// What the section-library editor reads of the common file: units, decimal
// places and the section "Common", with the same fall-backs; it names none of
// them (it has no settings message) and never writes the file.
void LoadEditorCommonSettings(TDM *aDM = DM);

// Decimal places a measure may be given (the units dialog offers 0..6).
inline constexpr int MinDecPlaces = 0;
inline constexpr int MaxDecPlaces = 6;
