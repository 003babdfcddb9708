// One tension run from its inputs and the design options to the result
// record: validation, the gross section of the pair (through aSection),
// strengths, average yield, connection net areas, then the checks of the
// design code. Messages go through the message-box facade.
#pragma once

#include <functional>
#include <optional>

#include "model/InputRange.h"
#include "tension/TensionInput.h"
#include "tension/TensionResult.h"

// What the engine gives the tension run.
struct TTensionSection {
    TGrossSectionPropertiesDouble Gross{};
    TEffSectionPropertiesDouble Eff{};
    TEffGeometryDoubleLippedChannel EffGeom{};
    int FullyEffective = 0;
    double XXcggSingle = 0; // centroid of one channel from its web mid-line, cm
};

// Fills the section of aInput's profile; false when the engine refused or
// the procedures are missing (the source has shown why).
using TTensionSectionSource =
    std::function<bool(const TTensionInput &aInput, const TTensionOptions &aOptions, TTensionSection &aSection)>;

// The result, or nothing when a message, an answer or the section source
// ended the run.
// A refused input gives, when aRefused is given, its range.
std::optional<TTensionResult> CalculateTension(const TTensionInput &aInput, const TTensionOptions &aOptions,
                                               const TTensionSectionSource &aSection,
                                               const TInputRange **aRefused = nullptr);
