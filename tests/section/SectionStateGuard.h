// Saves the program-wide values that the section tests change and restores
// them afterwards.
#pragma once

#include "model/ProgramState.h"

// Each member copies its global at construction, and the destructor writes all of them back. As a
// fixture member, the guard therefore takes its snapshot before SetUp and restores it after
// TearDown, also when an assertion failed.
struct SectionStateGuard {
    TProfileType type = CurrentProfileType;
    TProfile profile = CurrentProfile;
    TSteel steel = CurrentSteel;
    TSectionHoleArrangement holes = CurrentHoleArrangement;
    bool holesPresent = HolesPresent;
    double hole = Hole;
    std::uint8_t norms = Norms;
    TGeometryFullSectionLippedChannel lipped = GeomLippedChannel;
    TGeometryFullSectionChannel channel = GeomChannel;
    TGeometryFullSectionSigma sigma = GeomSigma;
    TGeometryDoubleLippedChannel doubleLipped = GeomDoubleLippedChannel;
    double tcoat = CurrentTcoat;
    // Restores every saved value, including those the test never touched.
    ~SectionStateGuard()
    {
        CurrentProfileType = type;
        CurrentProfile = profile;
        CurrentSteel = steel;
        CurrentHoleArrangement = holes;
        HolesPresent = holesPresent;
        Hole = hole;
        Norms = norms;
        GeomLippedChannel = lipped;
        GeomChannel = channel;
        GeomSigma = sigma;
        GeomDoubleLippedChannel = doubleLipped;
        CurrentTcoat = tcoat;
    }
};
