// One row of a member task's design checks: whether this run performed it,
// and its utilisation ratio (EC3, SP codes) or resistance (AISI, kN).
#pragma once

#include <functional>
#include <span>

#include <QString>

struct TCheckRow {
    bool performed = false;
    double value = 0.0;
    // The resistance the ratio divides by, where the row has one.
    bool hasResistance = false;
    double resistance = 0.0;
};

// True when a performed row's value, or the resistance it divides by, is
// not a finite number or is negative: the summary cannot show it as passed
// or failed (a factor of 0 makes a resistance infinite and its ratio 0).
bool CheckRowUnsound(const TCheckRow &aRow);

// The first row (its index; index 0 of a task's array is unused) that is
// unsound, or 0 when every row is sound.
int FirstUnsoundRow(std::span<const TCheckRow> aRows);

// The refusal of a run whose row aRow, named aName, is unsound.
QString UnsoundRowText(int aRow, const QString &aName, const TCheckRow &aCheck);

// Shows the refusal of the first unsound row, named by aName(row), and
// returns true; false when every row is sound.
bool RefuseUnsoundRow(std::span<const TCheckRow> aRows, const std::function<QString(int)> &aName);
