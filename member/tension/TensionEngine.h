// The section of a tension run from the engine, through the engine-procedure
// table: the gross and effective section of the back-to-back lipped channel
// by SP (gross values only are used) and the centroid of one component
// channel for the AISI shear lag.
#pragma once

#include "section/EngineProcedures.h"
#include "tension/TensionCalculation.h"

// A source that calls aEngine. Missing procedures: the message "The
// calculation of this type of cross-section is not available in this
// version"; an engine refusal (already shown) or an arithmetic error (shown
// here): no section.
TTensionSectionSource EngineTensionSection(const TEngineProcedures &aEngine);
