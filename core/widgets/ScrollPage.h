// Windows that fit a laptop: a 1366 × 768 screen with a panel leaves about
// 1366 × 700 pixels to a window. A page longer than that scrolls inside its
// window instead of pushing the window's buttons off the screen.
#pragma once

#include <QScrollArea>
#include <QSize>

// The client area a window may take by default.
inline constexpr QSize LaptopWorkArea(1366, 700);

// A frameless scroll area around one page of controls. It asks for the
// page's whole size (so a window opens without scroll bars where the screen
// allows), never scrolls sideways (its least width is the page's), and can
// shrink to a few lines in height, scrolling the rest.
//
// The mouse wheel scrolls the page: a value control on it (a combo box or
// number list, a spin box, a slider) that does not have the keyboard focus
// never takes the wheel, nor the focus by the wheel; the page scrolls on
// under the pointer. One application-wide filter, installed with the first
// page, does this for the controls of every page.
class TScrollPage : public QScrollArea {
public:
    explicit TScrollPage(QWidget *aPage, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The least height of the visible part, pixels.
    static constexpr int LeastHeight = 200;

    // The page that scrolls aWidget (nullptr when it lies on none).
    static TScrollPage *PageOf(const QWidget *aWidget);
    // The value control that aWidget is or belongs to (a combo box's edit
    // belongs to its box); nullptr for anything else.
    static QWidget *ValueControlOf(QWidget *aWidget);
};

// Gives a window its default size: its natural size, no larger than the
// laptop work area nor the screen's available area (and no smaller than
// its minimum). Called at the end of a window's constructor.
void FitWindowToScreen(QWidget *aWindow);
