// The member scheme of the Tension window: the end connection and the member
// with its openings as chosen, and two spots on it that choose them. Under
// the mouse a spot shows a hand cursor, its tooltip and a dotted outline; a
// click on it asks for its choice. The scheme takes the focus from the
// keyboard: the arrow keys step from one spot to the other (the current one
// outlined), Enter or Space asks for its choice.
#pragma once

#include <QImage>
#include <QWidget>

class TTensionScheme : public QWidget {
    Q_OBJECT
public:
    enum TSpot { spNone = -1, spConnection = 0, spOpenings = 1 };

    explicit TTensionScheme(QWidget *parent = nullptr);

    // Shows the connection code and the opening type (0 no openings).
    void SetChoice(int aConnection, int aOpenings);
    const QImage &Picture() const { return FPicture; }

    // Where a spot lies on the scheme, and the spot at a point.
    static QRect SpotRect(TSpot aSpot);
    static TSpot SpotAt(const QPoint &aPoint);
    // What a spot's tooltip says.
    static QString SpotHint(TSpot aSpot);

    // The spot that Enter chooses (the arrow keys move it).
    TSpot CurrentSpot() const { return FCurrent; }

    QSize sizeHint() const override;

signals:
    // A spot was clicked, or Enter or Space was pressed on it.
    void SpotChosen(int aSpot);

protected:
    bool event(QEvent *aEvent) override;
    void paintEvent(QPaintEvent *aEvent) override;
    void mouseMoveEvent(QMouseEvent *aEvent) override;
    void mousePressEvent(QMouseEvent *aEvent) override;
    void mouseReleaseEvent(QMouseEvent *aEvent) override;
    void leaveEvent(QEvent *aEvent) override;
    void keyPressEvent(QKeyEvent *aEvent) override;
    void focusInEvent(QFocusEvent *aEvent) override;
    void focusOutEvent(QFocusEvent *aEvent) override;

private:
    void SetHover(TSpot aSpot);

    QImage FPicture;
    TSpot FHover = spNone;
    TSpot FPressed = spNone;
    TSpot FCurrent = spConnection;
};
