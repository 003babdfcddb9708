// One row of a member task's design checks: whether this run performed it,
// its utilisation ratio (EC3, SP codes) or resistance (AISI, kN), and the
// resistances the row rests on.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <span>

#include <QString>

// The most terms of one row: the four of SP 16 (106) with the moment of the
// shifted centroid, gross and net.
inline constexpr int CheckRowTermsMax = 4;

struct TCheckRow {
    bool performed = false;
    double value = 0.0;
    // The resistances of the row: of a ratio row, each resistance one of its
    // terms divides by (N/Nc,Rd: Nc,Rd; N/Nb,Rd + M/Mb,Rd: both); of a
    // strength row (AISI), the strength compared with the action, its value.
    int resistanceCount = 0;
    std::array<double, CheckRowTermsMax> resistances{};
    bool strength = false; // the value is a strength compared with the action, not a ratio
};

// A performed ratio row: aRatio and the resistances its terms divide by
// (at most CheckRowTermsMax; more are left out).
TCheckRow RatioRow(double aRatio, std::initializer_list<double> aResistances);
// A performed strength row: aStrength compared with the action (AISI).
TCheckRow StrengthRow(double aStrength);

// True when a performed row's value, or one of its resistances, is not a
// finite number or is negative, or a resistance a ratio divides by is 0:
// the summary cannot show it as passed or failed (a factor of 0 makes a
// resistance infinite and its ratio 0).
bool CheckRowUnsound(const TCheckRow &aRow);

// The first row (its index; index 0 of a task's array is unused) that is
// unsound, or 0 when every row is sound.
int FirstUnsoundRow(std::span<const TCheckRow> aRows);

// The refusal of a run whose row aRow, named aName (the row's Check text of
// the summary; empty when unknown), is unsound.
QString UnsoundRowText(int aRow, const QString &aName, const TCheckRow &aCheck);

// Shows the refusal of the first unsound row, named by aName(row), and
// returns true; false when every row is sound.
bool RefuseUnsoundRow(std::span<const TCheckRow> aRows, const std::function<QString(int)> &aName);
