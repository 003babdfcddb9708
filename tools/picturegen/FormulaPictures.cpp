#include "FormulaPictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "widgets/SignText.h"

std::vector<TPlainFormulaPicture> FormulaPictures()
{
    return {
        // AISI S100 H1.2 with the moment of the shifted centroid.
        {QStringLiteral("formulaAISI_c_1"), QStringLiteral("P/Pa + M/Ma ≤ 1")},
        // SP 260 7.7.2, 7.7.7, 7.7.3 (and 7.7.4), 7.7.10, the separate part
        // (one part of the pair takes F·0.5·N, F = 1.1).
        {QStringLiteral("formulaSP260_c_1"), QStringLiteral("N/(An·Ry·γc) ≤ 1")},
        // 7.7.2 on the area it takes: the effective net area of a pair, or
        // the effective area where that is the smaller.
        {QStringLiteral("formulaSP260_c_1efn"), QStringLiteral("N/(Aef,n·Ry·γc) ≤ 1")},
        {QStringLiteral("formulaSP260_c_1eff"), QStringLiteral("N/(Aeff·Ry·γc) ≤ 1")},
        {QStringLiteral("formulaSP260_c_2"), QStringLiteral("N·eN/(Wy,eff·Ry·γc) + N/(Aeff·Ry·γc) ≤ 1")},
        {QStringLiteral("formulaSP260_c_3"), QStringLiteral("N/(φ·Aeff·Ry·γc) ≤ 1")},
        {QStringLiteral("formulaSP260_c_4"),
         QStringLiteral("(N/(φmin·Aeff·Ry·γc))^0.8^ + (N·eN/(χLT·Weff·Ry·γc))^0.8^ ≤ 1")},
        {QStringLiteral("formulaSP260_c_5"), QStringLiteral("F·0.5·N·e1/(Weff1·Ry·γc) + F·0.5·N/(Aeff1·Ry·γc) ≤ 1")},
        {QStringLiteral("formulaSP260_c_6"),
         QStringLiteral("(F·0.5·N/(φmin1·Aeff1·Ry·γc))^0.8^ + (F·0.5·N·e1/(χLT1·Weff1·Ry·γc))^0.8^ ≤ 1")},
        // The tension checks of SP 260: 7.7.2 gross, at the openings, at the
        // bolts; 7.7.2.4 flange connection; 10.1.1 bearing; the Melnikov
        // Institute's bearing.
        {QStringLiteral("formulaSP260_t_1"), QStringLiteral("N / (A · Ry · γc) ≤ 1")},
        {QStringLiteral("formulaSP260_t_2"), QStringLiteral("N / (An · Ry · γc · γct) ≤ 1")},
        {QStringLiteral("formulaSP260_t_3"), QStringLiteral("N / (An · Ry · γc · γct) ≤ 1")},
        {QStringLiteral("formulaSP260_t_4"), QStringLiteral("γu · N / (An · Ru · γc1 · γc) ≤ 1")},
        {QStringLiteral("formulaSP260_t_5"), QStringLiteral("N / ((d/1.13) · Rbp · Σt · γb · γc · nb) ≤ 1")},
        {QStringLiteral("formulaSP260_t_6"), QStringLiteral("N / (Rbp · d · Σt · γb1 · γb2 · nb) ≤ 1")},
    };
}

QImage PlainFormulaPicture(const QString &aFormula)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(14);
    constexpr int Margin = 4;
    if (!aFormula.contains(QLatin1Char('^'))) {
        // One line of plain text.
        const QFontMetrics metrics(font);
        QImage image(metrics.horizontalAdvance(aFormula) + 2 * Margin, metrics.height() + 2 * Margin,
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(Margin, Margin + metrics.ascent(), aFormula);
        return image;
    }
    // Exponents raised ("^0.8^"); points between digits are decimal points.
    TExtentedDrawParams notation;
    notation.DecimalPointsAsText = true;
    const QPoint size = MeasureSignText(font, aFormula, notation);
    QImage image(size.x() + 2 * Margin, size.y() + 2 * Margin, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Qt::black);
    QRect rect(Margin, Margin, size.x(), size.y());
    DrawSignText(painter, aFormula, rect, 0, notation);
    return image;
}
