// The column window's own remembered values (start at 0, kept until the
// program ends) and the records of its last run, read by its result window.
#pragma once

#include <optional>

#include "column/ColumnResult.h"
#include "section/Geometry4Draw.h"

inline double ComprLm = 0.0;        // "Lm": AISI distance between discrete restraints, cm
inline double ComprLefXone = 0.0;   // "LefXone": SP 260 buckling length of a separate part, cm
inline double ComprLefYone = 0.0;   // "LefYone"
inline double ComprMcrINP = 0.0;    // "McrINP": entered elastic critical moment, kN·cm
inline double ComprMcrOneINP = 0.0; // "McrOneINP": entered Mcr of a separate part, kN·cm
inline int ComprLimitSlendernessIndexSP = 0; // row 0..18 of the SP limit-slenderness lists
// The drawing geometry of the current section (the dialog's picture).
inline TGeometry4Draw ComprGeometry4Draw;
// The last result, while and after its window is shown.
inline std::optional<TColumnResult> ComprLastResult;
