// Balloon hints: a speech balloon pinned below an edit (above it near the
// bottom of the form, extending to the left near its right border), shown
// while the edit has the focus. The edit takes the tooltip colour while a
// balloon is linked to it. A balloon is a frameless top-level window whose
// mask is the balloon's outline.
#pragma once

#include <array>

#include <QList>
#include <QPointer>
#include <QWidget>

#include "widgets/SignText.h"

class QLineEdit;

enum THPosition { hpLeft, hpCenter, hpRight };
enum TVPosition { vpTop, vpCenter, vpBottom };
using TPolygonPoints = std::array<QPoint, 7>;

// The notation of balloon texts. Range messages carry bounds formatted with
// the locale's decimal separator; where that is '.', "5.0 mm" must not open a
// subscript, so a '.' between two digits is drawn as a decimal point.
inline const TExtentedDrawParams BalloonDrawParams{QLatin1Char('^'), QLatin1Char('.'), 1, true};

class TBalloonInfo : public QWidget {
    Q_OBJECT
public:
    explicit TBalloonInfo(QWidget *aOwner = nullptr);
    ~TBalloonInfo() override;

    QLineEdit *LinkedEdit() const { return FLinkedEdit; }
    // Unlinks the previous edit (its colour restored, the balloon hidden),
    // then links Value: tooltip colour, placed on Value's form, and shown
    // at once when Value has the focus.
    void SetLinkedEdit(QLineEdit *Value);
    const QString &Text() const { return FText; }
    void SetText(const QString &Value);
    bool ExtendedDraw() const { return FExtendedDraw; }
    void SetExtendedDraw(bool Value);

    THPosition HPosition() const { return FHPosition; }
    TVPosition VPosition() const { return FVPosition; }
    int Hline() const { return FHline; }
    const TPolygonPoints &PolygonPoints() const { return FPolygonPoints; }
    const TPolygonPoints &RGNPoints() const { return FRGNPoints; }
    // The balloon's rectangle in the coordinates of its form.
    QRect FormRect() const { return FFormRect; }

    // Paints the balloon (outline and text) on any painter.
    void PaintBalloon(QPainter &painter) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BalloonEditEnter();
    void BalloonEditExit();
    void AdjustBounds();
    void PlaceWindow();
    QStringList Lines() const;

    QPointer<QLineEdit> FLinkedEdit;
    QString FText;
    bool FExtendedDraw = true;
    TPolygonPoints FPolygonPoints{};
    TPolygonPoints FRGNPoints{};
    THPosition FHPosition = hpRight;
    TVPosition FVPosition = vpBottom;
    int FHline = 0;
    QRect FFormRect;
};

// The balloons of one form. The list owns its balloons: clearing it frees
// them, which gives the edits their colour back; a balloon freed elsewhere
// drops out of the list.
class TBalloonHelper : public QObject {
    Q_OBJECT
public:
    explicit TBalloonHelper(QObject *aOwner = nullptr);
    ~TBalloonHelper() override;

    void Add(QLineEdit *aEdit, const QString &aText);
    void Add(QLineEdit *aEdit, const QString &aText, bool aExtendedDraw);
    bool isEmpty() const;
    int Count() const;
    TBalloonInfo *Items(int index) const;
    // Focus the edit of the first (last) balloon; false when it cannot take
    // the focus. The list must not be empty.
    bool SetFocusToFirst();
    bool SetFocusToLast();
    void Clear();

protected:
    bool fExtendedDraw = false;
    QObject *fOwner = nullptr;

private:
    void Prune() const;
    mutable QList<QPointer<TBalloonInfo>> FItems;
};
