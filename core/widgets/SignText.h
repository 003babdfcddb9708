// Sub- and superscript notation of labels, balloons and report cells: a
// SupSign opens a superscript run and the next one closes it, a SubSign opens
// a subscript run and the next one closes it, a run that is not closed lasts
// to the end of the text. The sign characters are not drawn; runs use a font
// FontStep points smaller. "γ.M0" is γ with subscript M0, "kN/cm^2" is kN/cm
// with superscript 2.
#pragma once

#include <cstdint>

#include <QChar>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

struct TExtentedDrawParams {
    QChar SupSign = QLatin1Char('^');
    QChar SubSign = QLatin1Char('.');
    std::int16_t FontStep = 1;
    // A sign character between two digits is text (a decimal point), not a
    // sign: for texts that carry formatted numbers, such as range balloons
    // under a locale whose decimal separator is the subscript sign.
    bool DecimalPointsAsText = false;
    // A sign character after a backslash is text and the backslash is not
    // shown ("Table Д\.5"): for report texts whose point follows a letter.
    bool EscapedSignsAsText = false;
};

// The next sign character aSign at or after aFrom (-1 when none); one that
// aParams take as text (DecimalPointsAsText, EscapedSignsAsText) does not count.
qsizetype FindSign(const QString &aText, QChar aSign, qsizetype aFrom, const TExtentedDrawParams &aParams);
// A piece of text between signs as it shows: with EscapedSignsAsText the
// backslash before a sign character is dropped.
QString SignTextShown(QString aPiece, const TExtentedDrawParams &aParams);

// Flags of DrawSignText (values of the usual text-drawing flags); other bits
// are ignored, so texts are always drawn on one line.
enum TSignTextFlag : int {
    dtCenter = 1,
    dtRight = 2,
    dtVCenter = 4,
    dtBottom = 8,
    dtWordBreak = 16,
    dtSingleLine = 32,
    dtCalcRect = 1024, // measure only
};

// Text-format set of DrawSignTextFormat.
enum TTextFormatOption : unsigned {
    tfCenter = 1u << 0,
    tfRight = 1u << 1,
    tfVerticalCenter = 1u << 2,
    tfBottom = 1u << 3,
    tfCalcRect = 1u << 4,
    tfSingleLine = 1u << 5,
    tfWordBreak = 1u << 6,
};
using TTextFormat = unsigned;

// What the notation needs of a drawing surface: a font, text extents and
// text output at the top-left corner of the text cell. Drawing goes through
// it so that the layout can be recorded as well as painted.
class TSignCanvas {
public:
    virtual ~TSignCanvas() = default;
    virtual QFont Font() const = 0;
    virtual void SetFont(const QFont &font) = 0;
    virtual int TextWidth(const QString &text) const = 0;
    virtual int TextHeight(const QString &text) const = 0;
    // Draws text with its cell's top-left corner at (x, y).
    virtual void TextOut(int x, int y, const QString &text) = 0;
};

// A canvas over a QPainter (widgets, QImage).
class TPainterSignCanvas : public TSignCanvas {
public:
    explicit TPainterSignCanvas(QPainter &painter) : painter_(painter) {}
    QFont Font() const override;
    void SetFont(const QFont &font) override;
    int TextWidth(const QString &text) const override;
    int TextHeight(const QString &text) const override;
    void TextOut(int x, int y, const QString &text) override;

private:
    QPainter &painter_;
};

// A canvas that only measures, with the metrics of its font; TextOut does
// nothing here (a subclass may record the calls).
class TFontSignCanvas : public TSignCanvas {
public:
    explicit TFontSignCanvas(const QFont &font) : font_(font) {}
    QFont Font() const override { return font_; }
    void SetFont(const QFont &font) override { font_ = font; }
    int TextWidth(const QString &text) const override;
    int TextHeight(const QString &text) const override;
    void TextOut(int x, int y, const QString &text) override {}

private:
    QFont font_;
};

// The font `step` points smaller (pixels for a pixel-sized font), never below 1.
QFont SmallerFont(const QFont &font, int step);

// Draws aText in the notation inside aRect, or with dtCalcRect only measures
// it: aRect's right becomes the end of the text and its bottom twice the
// height of the font one point smaller. aRect's right and bottom are exclusive
// coordinates (left + width, top + height).
void DrawSignText(TSignCanvas &aCanvas, const QString &aText, QRect &aRect, int aFlags,
                  const TExtentedDrawParams &aParams);
void DrawSignText(QPainter &aCanvas, const QString &aText, QRect &aRect, int aFlags,
                  const TExtentedDrawParams &aParams);

// The extent of the text in the notation: x = width, y = height.
QPoint MeasureSignText(TSignCanvas &aCanvas, const QString &aText, const TExtentedDrawParams &aParams);
QPoint MeasureSignText(QPainter &aCanvas, const QString &aText, const TExtentedDrawParams &aParams);
// The same with the metrics of a font alone (no surface needed).
QPoint MeasureSignText(const QFont &aFont, const QString &aText, const TExtentedDrawParams &aParams);

// DrawSignText with a text-format set mapped to its flags.
void DrawSignTextFormat(TSignCanvas &aCanvas, QRect &aRect, const QString &aText, TTextFormat aFormat,
                        const TExtentedDrawParams &aParams);
void DrawSignTextFormat(QPainter &aCanvas, QRect &aRect, const QString &aText, TTextFormat aFormat,
                        const TExtentedDrawParams &aParams);
