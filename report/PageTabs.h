// The tabs of the result window. Their captions are long ("Effective
// cross-section properties (bending)", and longer in Russian): where the
// window is too narrow for every visible caption on one line, each caption
// breaks into lines at its spaces, so that it reads whole on the bar.
#pragma once

#include <QTabBar>
#include <QTabWidget>

class TPageTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

    // The caption of tab aIndex as drawn: its text, or its text broken into
    // lines no wider than the room each visible tab has.
    QString ShownText(int aIndex) const;
    // Lays the captions out for a bar aRoom pixels wide.
    void Fit(int aRoom);

protected:
    QSize tabSizeHint(int aIndex) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    int FLineWidth = 0; // 0: one line
};

class TPageTabs : public QTabWidget {
public:
    explicit TPageTabs(QWidget *parent = nullptr);
    TPageTabBar *PageTabBar() const { return static_cast<TPageTabBar *>(tabBar()); }
    // Lays the captions out again (after tabs were shown or hidden).
    void FitCaptions();

protected:
    void resizeEvent(QResizeEvent *event) override;
};
