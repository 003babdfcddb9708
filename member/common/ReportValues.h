// The values of one calculation, by the name of their report variable.
// Base units (cm, kN, kN/cm²); a name that was never set reads as 0 and
// has() tells it apart.
#pragma once

#include <QHash>
#include <QString>

class TReportValues {
public:
    void set(const QString &aName, double aValue) { values_.insert(aName, aValue); }
    double operator[](const QString &aName) const { return values_.value(aName, 0.0); }
    bool has(const QString &aName) const { return values_.contains(aName); }
    void clear() { values_.clear(); }

private:
    QHash<QString, double> values_;
};
