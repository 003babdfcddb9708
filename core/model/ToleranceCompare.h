// Comparison of engineering values with the tolerance that every range check
// of the programs uses.
#pragma once

// Three-way comparison: values within max(min(|a|, |b|) * 1E-12, 1E-12)
// count as equal. -1, 0 or 1.
int CompareWithTolerance(double a, double b);
