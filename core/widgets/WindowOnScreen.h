// Where a window may stand on the screen: its client area within the
// screen's available area, less the frame the window manager draws around
// it.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// aBounds moved as far as needed to lie within aArea; where it is wider or
// higher than aArea, first shrunk to aArea's width or height.
QRect KeptWithin(QRect aBounds, const QRect &aArea);

// The frame around a window's client area (none before it is first shown).
QMargins FrameMargins(const QWidget &aWindow);

// The area the client rectangle of a window with the frame aFrame may take
// on the screen that holds aAt (else aWindow's screen, else the primary
// screen): that screen's available area less the frame. Empty without a
// screen.
QRect ClientAreaOnScreen(const QPoint &aAt, const QWidget &aWindow, const QMargins &aFrame);
