// One row of a member task's design checks: whether this run performed it,
// and its utilisation ratio (EC3, SP codes) or resistance (AISI, kN).
#pragma once

struct TCheckRow {
    bool performed = false;
    double value = 0.0;
};
