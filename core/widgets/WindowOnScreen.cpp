/*
 * Geometry helpers that keep a window's rectangle inside the available area of a screen, allowing
 * for its frame.
 */
#include "widgets/WindowOnScreen.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QRect KeptWithin(QRect aBounds, const QRect &aArea)
{
    // An empty area, such as the one returned when no screen exists, sets no bound.
    if (aArea.isEmpty())
        return aBounds;
    aBounds.setWidth(std::min(aBounds.width(), aArea.width()));
    aBounds.setHeight(std::min(aBounds.height(), aArea.height()));
    // The size is cut first, so the clamp's upper limit is never below its lower one. Example with
    // area left 0 and width 1366, and a window 500 wide at left 1000: clamp(1000, 0, 866) gives
    // 866.
    aBounds.moveLeft(std::clamp(aBounds.left(), aArea.left(), aArea.right() + 1 - aBounds.width()));
    aBounds.moveTop(std::clamp(aBounds.top(), aArea.top(), aArea.bottom() + 1 - aBounds.height()));
    return aBounds;
}

QMargins FrameMargins(const QWidget &aWindow)
{
    // Each margin is the distance between the frame's edge and the client edge on that side.
    const QRect frame = aWindow.frameGeometry(), inner = aWindow.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

QRect ClientAreaOnScreen(const QPoint &aAt, const QWidget &aWindow, const QMargins &aFrame)
{
    // The screen under the point comes first, then the window's own screen, then the primary one.
    QScreen *screen = QGuiApplication::screenAt(aAt);
    if (!screen)
        screen = aWindow.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The frame margins are removed, so the result bounds the client rectangle; without any screen
    // the empty result leaves KeptWithin unbounded.
    return screen ? screen->availableGeometry().marginsRemoved(aFrame) : QRect();
}
