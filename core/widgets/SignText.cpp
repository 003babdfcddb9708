/*
 * Lays out a text in the sub/superscript notation on an abstract canvas, either drawing it or,
 * with dtCalcRect, only measuring it. DrawSignText walks the text piece by piece. FindSign locates
 * the next sign that counts, SignTextShown removes escape backslashes, and plain pieces go on the
 * normal line while runs go on the superscript or subscript line in a smaller font. The measuring
 * overloads run the same walk on a rectangle at the origin; the QPainter and QFont overloads only
 * wrap their surface in a canvas.
 */
#include "widgets/SignText.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>

namespace {

// The text whose height gives the line heights: a digit, a capital and a descender.
const QString HeightSample = QStringLiteral("1Xy");

// The notation measures its two line heights with a font one point smaller,
// whatever the font step of the runs.
constexpr int HeightMeasureStep = 1;

bool isDigit(const QString &text, qsizetype i)
{
    // Outside the text the result is false, so looking at i - 1 at the start or i + 1 at the end
    // never reads out of range.
    return i >= 0 && i < text.size() && text.at(i).isDigit();
}

bool escaped(const QString &text, qsizetype i, const TExtentedDrawParams &params)
{
    // A sign at index 0 cannot be escaped; only the one character before the sign is checked.
    return params.EscapedSignsAsText && i > 0 && text.at(i - 1) == QLatin1Char('\\');
}

} // namespace

qsizetype FindSign(const QString &aText, QChar aSign, qsizetype aFrom, const TExtentedDrawParams &aParams)
{
    qsizetype i = aText.indexOf(aSign, aFrom);
    // Example with DecimalPointsAsText and SubSign '.': in "1.5 m.s" the '.' at index 1 lies
    // between the digits 1 and 5 and is skipped. The search then goes on from index 2 and returns
    // 5.
    while (i >= 0 && ((aParams.DecimalPointsAsText && isDigit(aText, i - 1) && isDigit(aText, i + 1))
                      || escaped(aText, i, aParams)))
        i = aText.indexOf(aSign, i + 1);
    return i;
}

QString SignTextShown(QString aPiece, const TExtentedDrawParams &aParams)
{
    // Only "\^" and "\." (the two current signs) lose their backslash; a backslash before any
    // other character stays.
    if (aParams.EscapedSignsAsText)
        for (const QChar sign : {aParams.SubSign, aParams.SupSign})
            aPiece.replace(QStringLiteral("\\") + sign, QString(sign));
    return aPiece;
}

QFont TPainterSignCanvas::Font() const
{
    return painter_.font();
}

void TPainterSignCanvas::SetFont(const QFont &font)
{
    painter_.setFont(font);
}

int TPainterSignCanvas::TextWidth(const QString &text) const
{
    return painter_.fontMetrics().horizontalAdvance(text);
}

int TPainterSignCanvas::TextHeight(const QString &text) const
{
    // The result is the font's line height, the same for every text; the sample only documents
    // intent.
    return painter_.fontMetrics().height();
}

void TPainterSignCanvas::TextOut(int x, int y, const QString &text)
{
    // QPainter::drawText(QPoint) places the baseline, so the ascent is added to turn the cell's
    // top into the baseline.
    painter_.drawText(QPoint(x, y + painter_.fontMetrics().ascent()), text);
}

int TFontSignCanvas::TextWidth(const QString &text) const
{
    return QFontMetrics(font_).horizontalAdvance(text);
}

int TFontSignCanvas::TextHeight(const QString &text) const
{
    return QFontMetrics(font_).height();
}

QFont SmallerFont(const QFont &font, int step)
{
    QFont smaller = font;
    // A point-sized font shrinks in points and a pixel-sized one in pixels; a font with neither
    // positive is returned unchanged. Example: 9 pt with step 1 gives 8 pt, and 1.5 pt with step 1
    // stops at 1 pt.
    if (font.pointSizeF() > 0)
        smaller.setPointSizeF(std::max(1.0, font.pointSizeF() - step));
    else if (font.pixelSize() > 0)
        smaller.setPixelSize(std::max(1, font.pixelSize() - step));
    return smaller;
}

void DrawSignText(TSignCanvas &aCanvas, const QString &aText, QRect &aRect, int aFlags,
                  const TExtentedDrawParams &aParams)
{
    const bool measuring = (aFlags & dtCalcRect) != 0;
    const QFont font = aCanvas.Font();
    // h is the full font's line height and hs that of a font one point smaller. The superscript
    // line is hs tall from supTop, the subscript line lies hs below it, and normal text is centred
    // on the boundary between the two.
    const int h = aCanvas.TextHeight(HeightSample);
    aCanvas.SetFont(SmallerFont(font, HeightMeasureStep));
    const int hs = aCanvas.TextHeight(HeightSample);
    aCanvas.SetFont(font);

    // Exclusive right and bottom, as the text-drawing flags expect them.
    const int left = aRect.left();
    const int right = aRect.left() + aRect.width();
    const int top = aRect.top();
    const int bottom = aRect.top() + aRect.height();

    // Measuring always lays out from the top. Example with top 0, bottom 40 and hs 12: dtVCenter
    // gives supTop 20 - 12 = 8 and dtBottom gives 40 - 24 = 16.
    int supTop = top;
    if (!measuring) {
        if (aFlags & dtVCenter)
            supTop = (top + bottom) / 2 - hs;
        else if (aFlags & dtBottom)
            supTop = bottom - 2 * hs;
    }
    const int subTop = supTop + hs;
    // With h 14 and supTop 8, subTop is 20 and normalTop is 20 - 7 = 13.
    const int normalTop = supTop + hs - h / 2;

    int x = left;
    // Right or centred text first needs its width, taken by a nested measuring walk on the same
    // canvas. Example with left 0, right 100 and width 40: right alignment starts at 60 and
    // centred text at 30.
    if (!measuring && (aFlags & (dtRight | dtCenter))) {
        const int width = MeasureSignText(aCanvas, aText, aParams).x();
        if (aFlags & dtRight)
            x = right - width;
        else
            x = (left + right - width) / 2;
    }

    // Each piece is drawn at x, and x advances by its width in the canvas's current font, so a run
    // advances by its smaller width. Empty pieces are skipped.
    const auto out = [&](int y, const QString &text) {
        const QString piece = SignTextShown(text, aParams);
        if (piece.isEmpty())
            return;
        if (!measuring)
            aCanvas.TextOut(x, y, piece);
        x += aCanvas.TextWidth(piece);
    };
    // The run font is made once; after each run the main font is restored, so plain pieces and
    // later measurements use it.
    const QFont runFont = SmallerFont(font, aParams.FontStep);
    const auto run = [&](int y, const QString &piece) {
        aCanvas.SetFont(runFont);
        out(y, piece);
        aCanvas.SetFont(font);
    };

    const qsizetype n = aText.size();
    qsizetype pos = 0;
    // pos can equal n after a closing sign at the very end; mid(n) is then empty, out skips it,
    // and the next pass ends the loop.
    while (pos <= n) {
        const qsizetype sub = FindSign(aText, aParams.SubSign, pos, aParams);
        const qsizetype sup = FindSign(aText, aParams.SupSign, pos, aParams);
        qsizetype open = -1;
        int runTop = 0;
        // Whichever sign comes first opens the run, and only the next counting copy of that same
        // sign closes it, so the other sign inside a run shows as text. In "kN/cm^2" the '^' at 5
        // opens a run "2" that has no close.
        if (sub >= 0 && (sup < 0 || sub < sup)) {
            open = sub;
            runTop = subTop;
        } else if (sup >= 0) {
            open = sup;
            runTop = supTop;
        }
        if (open < 0) {
            out(normalTop, aText.mid(pos));
            break;
        }
        out(normalTop, aText.mid(pos, open - pos));
        const QChar sign = aText.at(open);
        const qsizetype close = FindSign(aText, sign, open + 1, aParams);
        const qsizetype end = close < 0 ? n : close;
        run(runTop, aText.mid(open + 1, end - open - 1));
        if (close < 0)
            break; // an unclosed run lasts to the end
        pos = close + 1;
    }

    if (measuring) {
        // Right becomes x - 1, so left + width equals x. With the top at 0, as MeasureSignText
        // passes it, the height comes out as 2 * hs.
        aRect.setRight(x - 1);
        aRect.setBottom(2 * hs - 1);
    }
}

void DrawSignText(QPainter &aCanvas, const QString &aText, QRect &aRect, int aFlags,
                  const TExtentedDrawParams &aParams)
{
    TPainterSignCanvas canvas(aCanvas);
    DrawSignText(canvas, aText, aRect, aFlags, aParams);
}

QPoint MeasureSignText(TSignCanvas &aCanvas, const QString &aText, const TExtentedDrawParams &aParams)
{
    QRect r(0, 0, 1, 1);
    DrawSignText(aCanvas, aText, r, dtCalcRect, aParams);
    // The rectangle starts at the origin, so the exclusive right and bottom are the width and the
    // height.
    return QPoint(r.left() + r.width(), r.top() + r.height());
}

QPoint MeasureSignText(QPainter &aCanvas, const QString &aText, const TExtentedDrawParams &aParams)
{
    TPainterSignCanvas canvas(aCanvas);
    return MeasureSignText(canvas, aText, aParams);
}

QPoint MeasureSignText(const QFont &aFont, const QString &aText, const TExtentedDrawParams &aParams)
{
    // The font-only canvas ignores TextOut, so the walk yields the extent alone.
    TFontSignCanvas canvas(aFont);
    return MeasureSignText(canvas, aText, aParams);
}

void DrawSignTextFormat(TSignCanvas &aCanvas, QRect &aRect, const QString &aText, TTextFormat aFormat,
                        const TExtentedDrawParams &aParams)
{
    // Each format bit maps to its flag one for one; DrawSignText reads none of dtSingleLine,
    // dtWordBreak or the bits of other flags.
    int flags = 0;
    if (aFormat & tfCenter)
        flags |= dtCenter;
    if (aFormat & tfRight)
        flags |= dtRight;
    if (aFormat & tfVerticalCenter)
        flags |= dtVCenter;
    if (aFormat & tfBottom)
        flags |= dtBottom;
    if (aFormat & tfCalcRect)
        flags |= dtCalcRect;
    if (aFormat & tfSingleLine)
        flags |= dtSingleLine;
    if (aFormat & tfWordBreak)
        flags |= dtWordBreak;
    DrawSignText(aCanvas, aText, aRect, flags, aParams);
}

void DrawSignTextFormat(QPainter &aCanvas, QRect &aRect, const QString &aText, TTextFormat aFormat,
                        const TExtentedDrawParams &aParams)
{
    TPainterSignCanvas canvas(aCanvas);
    DrawSignTextFormat(canvas, aRect, aText, aFormat, aParams);
}
