// Measure edits draw their unit in a label placed beside them, outside the
// layout: a window must leave that label room. The labels of the visible
// edits of a shown window that lie inside their parent, outside every other
// visible widget there, and the texts that lie under another one.
#pragma once

#include <QLabel>
#include <QStringList>
#include <QWidget>

#include "widgets/MeasureEdit.h"
#include "widgets/SignLabel.h"

inline QStringList CrowdedUnitLabels(const QWidget &aWindow)
{
    QStringList crowded;
    for (TLabeledMeasureEdit *edit : aWindow.findChildren<TLabeledMeasureEdit *>()) {
        QLabel *label = edit->EditLabel();
        if (!edit->isVisible() || !label || !label->isVisible() || label->text().isEmpty())
            continue;
        QWidget *parent = label->parentWidget();
        const QRect r = label->geometry();
        const QString who = edit->objectName() + QLatin1Char(' ') + label->text();
        if (!parent->rect().contains(r))
            crowded << who + QStringLiteral(" outside its box");
        for (QWidget *other : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (other != label && other->isVisible() && other->geometry().intersects(r))
                crowded << who + QStringLiteral(" over ") + other->metaObject()->className() +
                               QLatin1Char(' ') + other->objectName();
    }
    return crowded;
}

// Sign labels whose subscript or superscript run takes in a blank: the sign
// was meant to close before it ("k.y = L.cr,y / L" sets "y = L" low).
inline QStringList SignsWithOpenRuns(const QWidget &aWindow)
{
    QStringList open;
    for (TSignLabel *label : aWindow.findChildren<TSignLabel *>()) {
        const TExtentedDrawParams &p = label->DrawParams();
        bool inRun = false;
        QChar sign;
        for (const QChar ch : label->text()) {
            if (!inRun && (ch == p.SubSign || ch == p.SupSign)) {
                inRun = true;
                sign = ch;
            } else if (inRun && ch == sign) {
                inRun = false;
            } else if (inRun && ch.isSpace()) {
                open << label->text();
                break;
            }
        }
    }
    return open;
}
