/*
 * Stores help keywords as a dynamic widget property. It resolves a control's keyword by walking
 * its parents up to its window, and turns an unmodified, non-repeated F1 press into a manual
 * lookup.
 */
#include "widgets/HelpKeywords.h"

#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

#include "widgets/HelpModule.h"

namespace {
const char *const HelpKeywordProperty = "helpKeyword";
}

void SetHelpKeyword(QWidget *widget, const QString &keyword) { widget->setProperty(HelpKeywordProperty, keyword); }

QString HelpKeywordOf(const QWidget *widget) { return widget->property(HelpKeywordProperty).toString(); }

QString HelpKeywordFor(const QWidget *aControl)
{
    QString keyword;
    for (const QWidget *w = aControl; w; w = w->parentWidget()) {
        keyword = HelpKeywordOf(w);
        // The walk stops at the window even when its keyword is empty, so a dialog never takes its
        // owner's keyword.
        if (w->isWindow() || !keyword.isEmpty())
            break;
    }
    return keyword;
}

bool HandleHelpKey(QObject *aReceiver, QEvent *aEvent)
{
    if (aEvent->type() != QEvent::KeyPress || !aReceiver->isWidgetType())
        return false;
    const auto *key = static_cast<QKeyEvent *>(aEvent);
    // Auto-repeat is ignored, so holding F1 does not start the viewer again and again.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || key->isAutoRepeat())
        return false;
    const QString keyword = HelpKeywordFor(static_cast<QWidget *>(aReceiver));
    if (keyword.isEmpty())
        return false;
    HelpDM().HelpKeyword(keyword);
    return true;
}
