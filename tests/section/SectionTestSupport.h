// Profiles, recorded-call filters and guards shared by the section tests.
#pragma once

#include <algorithm>
#include <vector>

#include "model/ProgramState.h"
#include "section/DrawSection.h"
#include "section/Outlines.h"

// Restores a program-wide value when the test ends.
template <typename T>
class ValueGuard {
public:
    // Keeps a reference and a copy of the old value, then assigns the new one. The destructor
    // writes the copy back, so the referenced object must outlive the guard.
    ValueGuard(T &aValue, T aNew) : value_(aValue), saved_(aValue) { aValue = aNew; }
    ~ValueGuard() { value_ = saved_; }

private:
    T &value_;
    T saved_;
};

// A lipped channel: hg, tg, bg1, bg2, cg1, cg2, Alfa1, Alfa2, r11, r12, r21, r22.
inline TProfile LippedChannel(double hg, double tg, double bg, double cg, double alfa = 90, double r = 0.3)
{
    // Both flanges, lips, angles and radii take the same value. Only ProfileType is set besides
    // the geometry, not SingleDouble or the names.
    TProfile p;
    p.ProfileType = TProfileType::LippedChannelFlate;
    p.LippedChannelFlate = {hg, tg, bg, bg, cg, cg, alfa, alfa, r, r, r, r};
    return p;
}

// The gap S goes both into the profile and into the last geometry field.
inline TProfile DoubleLippedChannel(double hg, double tg, double bg, double cg, double r, double S)
{
    TProfile p;
    p.ProfileType = TProfileType::DoubleLippedChannelFlate;
    p.SingleDouble = 2;
    p.S = S;
    p.DoubleLippedChannelFlate = {hg, tg, bg, cg, r, S};
    return p;
}

// Compares through rgb(), which carries an opaque alpha, so neither alpha nor colour spec affects
// the result.
inline bool SameColour(const QColor &a, const QColor &b) { return a.rgb() == b.rgb(); }

// Lines and arcs drawn in a colour.
inline std::vector<TDrawCall> StrokesIn(const std::vector<TDrawCall> &aCalls, const QColor &aColour)
{
    // Keeps the lines and arcs of the colour in their drawing order and drops texts and other
    // kinds.
    std::vector<TDrawCall> out;
    for (const TDrawCall &c : aCalls)
        if ((c.kind == TDrawCall::Line || c.kind == TDrawCall::Arc) && SameColour(c.pen.Colour, aColour))
            out.push_back(c);
    return out;
}

inline std::vector<TDrawCall> Texts(const std::vector<TDrawCall> &aCalls)
{
    std::vector<TDrawCall> out;
    for (const TDrawCall &c : aCalls)
        if (c.kind == TDrawCall::Text)
            out.push_back(c);
    return out;
}

inline bool HasLine(const std::vector<TDrawCall> &aCalls, QPoint a, QPoint b)
{
    // A line matches in either direction, so a test need not know which end was drawn first.
    return std::any_of(aCalls.begin(), aCalls.end(), [&](const TDrawCall &c) {
        return c.kind == TDrawCall::Line && ((c.from == a && c.to == b) || (c.from == b && c.to == a));
    });
}

inline const TDrawCall *FindLine(const std::vector<TDrawCall> &aCalls, QPoint a, QPoint b)
{
    // Returns the first match as a pointer into aCalls, which stays valid only while that vector
    // is unchanged, or nullptr if none matches.
    for (const TDrawCall &c : aCalls)
        if (c.kind == TDrawCall::Line && ((c.from == a && c.to == b) || (c.from == b && c.to == a)))
            return &c;
    return nullptr;
}

// A profile of every drawable type, cm.
inline std::vector<TProfile> ProfilesOfEveryType()
{
    std::vector<TProfile> out;
    // Fills p.data in order from the list, leaving later fields at their defaults. Double types
    // get SingleDouble 2 and the given gap.
    auto add = [&out](TProfileType t, std::initializer_list<double> data, double S = 0) {
        TProfile p;
        p.ProfileType = t;
        p.SingleDouble = IsDoubleProfile(t) ? 2 : 1;
        p.S = S;
        int i = 0;
        for (double d : data)
            p.data[i++] = d;
        out.push_back(p);
    };
    // One profile per type, eleven in all, in cm, each with a 16 cm height and a 0.15 cm
    // thickness.
    add(TProfileType::Channel, {16, 0.15, 6, 5, 0.2});
    add(TProfileType::LippedChannelFlate, {16, 0.15, 6, 5.5, 1.8, 1.6, 95, 90, 0.2, 0.25, 0.3, 0.2});
    add(TProfileType::LippedChannelRif, {16, 0.15, 6, 6, 4, 1, 0.8, 1.8, 1.8, 90, 90, 0.2, 0.2, 0.2, 0.2, 0.2});
    add(TProfileType::SigmaProfileLip, {16, 0.15, 6, 6, 8, 5, 1.2, 1.8, 1.8, 90, 90, 0.2, 0.2, 0.2, 0.2, 0.2});
    add(TProfileType::LippedZedFlate, {16, 0.15, 5.5, 6, 1.8, 1.8, 130, 130, 0.2, 0.2, 0.2, 0.2});
    add(TProfileType::LippedChannelPLUS, {16, 0.15, 6, 6, 2.2, 2.2, 0.9, 0.9, 90, 120, 0.2});
    add(TProfileType::DoubleChannelFlate, {16, 0.15, 6, 5, 0.2, 1}, 1);
    add(TProfileType::DoubleLippedChannelFlate, {16, 0.15, 6, 1.8, 0.2, 0.5}, 0.5);
    add(TProfileType::DoubleLippedChannelRif, {16, 0.15, 6, 4, 1, 0.8, 1.8, 0.2, 1}, 1);
    add(TProfileType::DoubleSigmaPrfLip, {16, 0.15, 6, 8, 5, 1.2, 1.8, 0.2, 1}, 1);
    add(TProfileType::DoubleLippedChannelPLUS, {16, 0.15, 6, 2.2, 0.9, 100, 0.2, 1}, 1);
    return out;
}

// Reference colours the recorded draw calls are compared against with SameColour.
inline const QColor LightBlue(0xBC, 0xDB, 0xFF);
inline const QColor Navy(0x00, 0x00, 0x80);
inline const QColor Green(0x00, 0x80, 0x00);
inline const QColor Orange(0xFF, 0x6A, 0x00);
inline const QColor Outline(0x55, 0x1C, 0xA1);
inline const QColor HoleGrey(0xE0, 0xE0, 0xE0);
