// phi of centrally compressed members, SP 16.13330 clause 7.1.3.
#pragma once

namespace ostrel {

// Section types of SP 16.13330 Table 7, numbered as the callers do.
enum class SectionType { a = 1, b = 2, c = 3 };

// Type from the callers' number; any other number is the lowest curve, c.
SectionType sectionTypeFromNumber(int number);

// phi by formulas (8)-(9) with the plateau and 7.6 / lambda_bar^2 rules of
// clause 7.1.3 (as amended), not above 1; lambda_bar < 0 is taken as 0.
double phiCentralCompression(SectionType type, double lambdaBar);

} // namespace ostrel
