// The tension task's program-wide values: its inputs, kept until the program
// ends and shown again at the next opening, and the record of its last
// calculation, which the report writers read.
#pragma once

#include <QString>

#include "section/Geometry4Draw.h"
#include "tension/TensionResult.h"

inline QString ElementNameTension;
inline QString CommentaryTension;
inline double TensionForce = 100; // kN
inline int TypeOfConnection = 2;
inline int TypeOfOpenings = 0;
inline bool OpeningsAlongMember = false;
inline double tDesign = 0; // core thickness of the last run, cm

// The last calculation and its drawing record.
inline TTensionResult TensionResult;
inline TGeometry4Draw TensionGeometry4Draw{};
