// Help keywords of windows and controls, and the F1 key.
//
// A window declares its keyword once, in its constructor:
//     SetHelpKeyword(this, QStringLiteral("OptionsUnitsForm"));
// (a page or group inside it may declare its own). Its Help button
// (TButtonsFrame) and the F1 key then open the manual at the keyword of the
// nearest enclosing control that has one. F1 is handled for every window by
// the application object (VelmoraApplication::notify); a window adds nothing.
#pragma once

#include <QString>

class QEvent;
class QObject;
class QWidget;

// Help keywords are kept in the widget property "helpKeyword".
void SetHelpKeyword(QWidget *widget, const QString &keyword);
QString HelpKeywordOf(const QWidget *widget);

// The keyword a help request from aControl uses: walking up from aControl,
// the first non-empty keyword, or the window's own even when empty.
QString HelpKeywordFor(const QWidget *aControl);

// F1 (no modifiers) pressed in a widget whose HelpKeywordFor is not empty:
// opens the manual at that keyword and returns true (the key is used up).
// Any other event, or F1 where no keyword applies, returns false.
bool HandleHelpKey(QObject *aReceiver, QEvent *aEvent);
