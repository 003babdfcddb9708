#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "widgets/SignLabel.h"
#include "widgets/SignText.h"

namespace {

// One piece of text as drawn.
struct Piece {
    int x;
    int y;
    QString text;
    double pointSize;
    bool operator==(const Piece &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Piece &p)
{
    return os << "(" << p.x << ", " << p.y << ", \"" << p.text.toStdString() << "\", " << p.pointSize << ")";
}

// Measures with the metrics of its font and records every piece of text.
class RecordingCanvas : public TFontSignCanvas {
public:
    using TFontSignCanvas::TFontSignCanvas;
    void TextOut(int x, int y, const QString &text) override { pieces.push_back({x, y, text, Font().pointSizeF()}); }
    std::vector<Piece> pieces;
};

// The expected layout, written from the rules of the notation: runs one
// point smaller; superscript line at the top, subscript line one small-line
// lower, normal text half a normal line above the subscript line.
class Layout {
public:
    Layout(const QFont &font, int top) : normal_(font), small_(SmallerFont(font, 1))
    {
        h = QFontMetrics(normal_).height();
        hs = QFontMetrics(small_).height();
        supTop = top;
        subTop = top + hs;
        normalTop = top + hs - h / 2;
    }
    // Appends a piece at the pen position and advances the pen.
    Layout &normal(const QString &t) { return add(t, normalTop, normal_); }
    Layout &sub(const QString &t) { return add(t, subTop, small_); }
    Layout &sup(const QString &t) { return add(t, supTop, small_); }
    Layout &at(int x) { x_ = x; return *this; }
    int width() const { return x_ - start_; }

    std::vector<Piece> pieces;
    int h, hs, supTop, subTop, normalTop;

private:
    Layout &add(const QString &t, int y, const QFont &f)
    {
        pieces.push_back({x_, y, t, f.pointSizeF()});
        x_ += QFontMetrics(f).horizontalAdvance(t);
        return *this;
    }
    QFont normal_, small_;
    int x_ = 0;
    int start_ = 0;
};

QFont testFont()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(12);
    return f;
}

std::vector<Piece> draw(const QString &text, QRect rect, int flags = 0, TExtentedDrawParams params = {})
{
    RecordingCanvas canvas(testFont());
    DrawSignText(canvas, text, rect, flags, params);
    return canvas.pieces;
}

} // namespace

TEST(SignText, RunsOfTheNotation)
{
    const QRect r(0, 0, 400, 40);
    {
        Layout e(testFont(), 0);
        e.normal("k").sub("y").normal("     (L").sub("cr,y").normal(" / L)");
        EXPECT_EQ(draw("k.y.     (L.cr,y. / L)", r), e.pieces);
    }
    {
        Layout e(testFont(), 0);
        e.normal("kN/cm").sup("2");
        EXPECT_EQ(draw("kN/cm^2", r), e.pieces);
    }
    {
        Layout e(testFont(), 0);
        e.normal(QStringLiteral("\u03B3")).sub("M0");
        EXPECT_EQ(draw(QStringLiteral("\u03B3.M0"), r), e.pieces);
    }
    {
        // Unclosed runs last to the end; the other sign inside a run is text.
        Layout e(testFont(), 0);
        e.normal("a").sup("2b.c");
        EXPECT_EQ(draw("a^2b.c", r), e.pieces);
        Layout f(testFont(), 0);
        f.normal("x").sub("1^2");
        EXPECT_EQ(draw("x.1^2", r), f.pieces);
    }
    {
        // Formatted numbers in a balloon: a '.' between digits is a decimal point.
        TExtentedDrawParams balloon;
        balloon.DecimalPointsAsText = true;
        Layout e(testFont(), 0);
        e.normal("from 5.0 mm to b").sub("1").normal("/4, 12.5 kN/cm").sup("2").normal(" or 1"); // a final "." opens an empty run
        EXPECT_EQ(draw("from 5.0 mm to b.1./4, 12.5 kN/cm^2^ or 1.", r, 0, balloon), e.pieces);
        Layout plain(testFont(), 0);
        plain.normal("5").sub("0 mm");
        EXPECT_EQ(draw("5.0 mm", r), plain.pieces);
    }
    {
        // Report cells: a sign after a backslash is text and its backslash
        // goes; a backslash before another character stays.
        TExtentedDrawParams cell;
        cell.DecimalPointsAsText = true;
        cell.EscapedSignsAsText = true;
        Layout e(testFont(), 0);
        e.normal("M").sub("1").normal(" (Table Д.5), a\\b, x").sup("0.8").normal(" 2^3");
        EXPECT_EQ(draw("M.1. (Table Д\\.5), a\\b, x^0.8^ 2\\^3", r, 0, cell), e.pieces);
        Layout off(testFont(), 0);
        off.normal("Д\\").sub("5");
        EXPECT_EQ(draw("Д\\.5", r), off.pieces);
    }
    {
        Layout e(testFont(), 0);
        e.normal("plain text");
        EXPECT_EQ(draw("plain text", r), e.pieces);
    }
    {
        // Other signs.
        TExtentedDrawParams params;
        params.SupSign = '{';
        params.SubSign = '_';
        Layout e(testFont(), 0);
        e.normal("W").sub("el").normal(".y").sup("3");
        EXPECT_EQ(draw("W_el_.y{3", r, 0, params), e.pieces);
    }
}

TEST(SignText, FontStepShrinksRunsButNotTheLineHeights)
{
    TExtentedDrawParams params;
    params.FontStep = 3;
    const auto pieces = draw("A^2", QRect(0, 0, 100, 40), 0, params);
    const Layout e(testFont(), 0); // line heights always with one point less
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1].pointSize, 9.0);
    EXPECT_EQ(pieces[1].y, e.supTop);
    EXPECT_EQ(pieces[0].y, e.normalTop);
}

TEST(SignText, MeasuringAndAlignment)
{
    Layout e(testFont(), 0);
    e.normal("k").sub("y").normal("     (L").sub("cr,y").normal(" / L)");
    const QString text = "k.y.     (L.cr,y. / L)";
    RecordingCanvas canvas(testFont());
    EXPECT_EQ(MeasureSignText(canvas, text, {}), QPoint(e.width(), 2 * e.hs));
    EXPECT_TRUE(canvas.pieces.empty()); // measuring draws nothing
    EXPECT_EQ(MeasureSignText(testFont(), text, {}), QPoint(e.width(), 2 * e.hs));

    // dtCalcRect on a rectangle that does not start at 0: the right edge is the
    // end of the text, the bottom an absolute 2·hs.
    QRect calc(10, 7, 1, 1);
    DrawSignText(canvas, text, calc, dtCalcRect, {});
    EXPECT_EQ(calc.left() + calc.width(), 10 + e.width());
    EXPECT_EQ(calc.top() + calc.height(), 2 * e.hs);

    const QRect box(20, 10, 300, 60); // exclusive right 320, bottom 70
    const auto right = draw(text, box, dtRight);
    EXPECT_EQ(right.front().x, 320 - e.width());
    EXPECT_EQ(right.back().x + QFontMetrics(testFont()).horizontalAdvance(" / L)"), 320);
    const auto centred = draw(text, box, dtCenter);
    EXPECT_EQ(centred.front().x, (20 + 320 - e.width()) / 2);

    const Layout vc(testFont(), (10 + 70) / 2 - e.hs);
    const auto vcentred = draw(text, box, dtVCenter);
    EXPECT_EQ(vcentred[0].y, vc.normalTop);
    EXPECT_EQ(vcentred[1].y, vc.subTop);
    const Layout bottom(testFont(), 70 - 2 * e.hs);
    const auto bottomed = draw(text, box, dtBottom);
    EXPECT_EQ(bottomed[1].y, bottom.subTop);

    // The format set maps onto the same flags.
    RecordingCanvas fc(testFont());
    QRect fr = box;
    DrawSignTextFormat(fc, fr, text, tfRight | tfVerticalCenter | tfSingleLine, {});
    EXPECT_EQ(fc.pieces.front().x, 320 - e.width());
    EXPECT_EQ(fc.pieces.front().y, vc.normalTop);
}

TEST(SignText, LabelsDrawTheirCaptionInTheNotation)
{
    TSignLabel label;
    label.setFont(testFont());
    label.setText("b.f1");
    EXPECT_TRUE(label.ExtendedDraw());
    // Auto-sized to the text without its signs.
    Layout e(testFont(), 0);
    e.normal("b").sub("f1");
    EXPECT_EQ(label.size(), QSize(e.width(), 2 * e.hs));

    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    RecordingCanvas canvas(testFont());
    label.DrawCaption(canvas, QRect(QPoint(0, 0), label.size()));
    EXPECT_EQ(canvas.pieces, e.pieces);

    // A custom sign label draws plainly until asked.
    TCustomSignLabel plain;
    EXPECT_FALSE(plain.ExtendedDraw());

    // Painted on a picture: the subscript sits lower than the letter before it.
    QPalette pal = label.palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(pal);
    label.setAutoFillBackground(true);
    const QImage img = label.grab().toImage();
    img.save("/tmp/velmora-signlabel.png");
    const int bWidth = QFontMetrics(testFont()).horizontalAdvance("b");
    int lowestB = -1, lowestSub = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                (x < bWidth ? lowestB : lowestSub) = y;
    ASSERT_GE(lowestB, 0);
    EXPECT_GT(lowestSub, lowestB);
}
