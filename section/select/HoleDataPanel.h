// The hole-data panel of the Section, Column and Beam-Column windows: one
// small frame per value of CurrentHoleArrangement, web values in the first
// row, flange values in the second.
#pragma once

#include <QFrame>

#include "widgets/MeasureEdit.h"
#include "widgets/SignLabel.h"

// A name and a value: a sign label and a disabled measure edit.
class TNameValueFrame : public QFrame {
    Q_OBJECT
public:
    explicit TNameValueFrame(QWidget *parent = nullptr);
    TSignLabel *Nam;
    TMeasureEdit *Val;
};

// Top of the web row and of the flange row, pixels.
inline constexpr int HoleWebRowTop = 0;
inline constexpr int HoleFlangeRowTop = 30;

// Frees every control of aPanel and, when HolesPresent, lists the holes of
// CurrentHoleArrangement: at top 0 "d" (dia0w) and "a.1".."a.n" when the web
// has holes; at top 30 "d" (dia0f), then "b.1" and "b.2" for the flanges
// with a hole. Each frame sits at the right of the one before it and is named
// "NameValueFrame" followed by left + 100 * top.
void ShowHoleArrangement(QWidget *aPanel);

// One frame on aPanel at (aLeft, aTop) with the label and the value in the
// section-dimension measure; returns the left of the next frame.
int AddHoleValueFrame(QWidget *aPanel, int aLeft, int aTop, const QString &aLabel, double aValue);

// After a change of profile: when CurrentHoleArrangement holds holes that no
// longer fit, asks "Reset Hole Arrangement?" under the broken rule's message.
// Yes empties the arrangement and rebuilds aPanel; returns true when the user
// answered No, so that the window opens the hole dialog next.
bool AskResetHoleArrangement(QWidget *aPanel);
