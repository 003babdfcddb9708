/*
 * Implements the number edit. Typing passes through keyPressEvent and FilterKeyPress, which refuse
 * characters the filter forbids and explain why in a balloon. GetNumber returns the cached FNumber
 * until the text changes. After a change it checks each character, turns the first decimal mark
 * into a point and parses. FTextModified and FSettingText tell typed text from text written by
 * SetNumber or RefreshText, so only typed text forces a new parse. A failed read calls
 * OnGetNumberError, then focuses the edit unless the read is quiet, and throws EConvertError.
 */
#include "widgets/NumberEdit.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include "model/Errors.h"
#include "model/NumberText.h"
#include "widgets/BalloonHint.h"
#include "widgets/ControlFocus.h"

namespace {

constexpr int NumberEditWidth = 71;
const QChar Minus = QLatin1Char('-');
const QChar Point = QLatin1Char('.');
const QChar Comma = QLatin1Char(',');

// The text without leading and trailing blanks and control characters.
QString trimText(const QString &text)
{
    // Characters up to the space, control codes included, count as blanks; an all-blank text gives
    // an empty string.
    qsizetype first = 0;
    qsizetype last = text.size() - 1;
    while (first <= last && text.at(first) <= QLatin1Char(' '))
        ++first;
    while (last >= first && text.at(last) <= QLatin1Char(' '))
        --last;
    return text.mid(first, last - first + 1);
}

} // namespace

QString FilterDescription(TNumberFilters aFilter)
{
    // Example: nfPositive | nfWhole gives "positive whole number", and nfZero alone gives "number
    // or zero".
    QString s;
    if (aFilter & nfNegative)
        s += QCoreApplication::translate("TNumberEdit", "negative");
    if (aFilter & nfPositive) {
        if (!s.isEmpty())
            s += QCoreApplication::translate("TNumberEdit", " or ");
        s += QCoreApplication::translate("TNumberEdit", "positive");
    }
    if (aFilter & nfWhole) {
        if (!s.isEmpty())
            s += QLatin1Char(' ');
        s += QCoreApplication::translate("TNumberEdit", "whole");
    }
    if (!s.isEmpty())
        s += QLatin1Char(' ');
    s += QCoreApplication::translate("TNumberEdit", "number");
    if (aFilter & nfZero) {
        s += QCoreApplication::translate("TNumberEdit", " or ");
        s += QCoreApplication::translate("TNumberEdit", "zero");
    }
    return s;
}

double FallbackNumber(TNumberFilters aFilter)
{
    if (aFilter & nfZero)
        return 0.0;
    if (aFilter & nfPositive)
        return 1.0;
    if (aFilter & nfNegative)
        return -1.0;
    return 123.0;
}

TNumberEdit::TNumberEdit(QWidget *parent) : QLineEdit(parent)
{
    SetAllowDot(true);
    // FSettingText keeps the textChanged handler from counting this write as typed.
    FSettingText = true;
    setText(QStringLiteral("0"));
    FSettingText = false;
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resize(NumberEditWidth, height());
    // Any change of the text other than by SetNumber makes the next read parse it.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!FSettingText)
            FTextModified = true;
        // The balloon goes as soon as the text is acceptable again.
        if (FTypingBalloon && TextAcceptable())
            DropTypingBalloon();
    });
}

TNumberEdit::~TNumberEdit() { DropTypingBalloon(); }

TBalloonInfo *TNumberEdit::TypingBalloon() const { return FTypingBalloon.data(); }

void TNumberEdit::SetAllowDot(bool Value)
{
    FAllowDot = Value;
    FDecSepSet.clear();
    // The locale's separator is always accepted; with AllowDot, the point and the comma are too.
    FDecSepSet.insert(numtext::DecimalSeparator());
    // Our edits write no group separators, so neither mark has another
    // meaning in them: either is taken as the decimal mark.
    if (Value) {
        FDecSepSet.insert(Point);
        FDecSepSet.insert(Comma);
    }
}

double TNumberEdit::GetNumber()
{
    // Unedited text is not parsed again, so the kept value loses nothing to the rounding of its
    // text.
    if (!FTextModified)
        return FNumber;
    double result = 0.0;
    int errorPosition = CheckFilter();
    if (errorPosition == 0) {
        QString pointText = text();
        for (QChar &ch : pointText)
            if (FDecSepSet.contains(ch)) {
                ch = Point; // a second mark stays and stops the conversion
                break;
            }
        const numtext::PointParse p = numtext::ParsePointDecimal(pointText);
        if (!p.ok)
            errorPosition = p.errorPosition;
        else if ((FFilter & nfZero) || p.value != 0.0)
            result = p.value;
        else
            errorPosition = -1; // a zero that the filter forbids: position 0
    }
    if (errorPosition != 0) {
        // Example: "12a" under the default filter fails at position 3, as found by CheckFilter.
        const int position = errorPosition < 0 ? 0 : errorPosition;
        FErrorOccured = true;
        bool reset = false;
        // A handler that sets reset turns the failure into a read of 0.
        if (OnGetNumberError)
            OnGetNumberError(this, reset);
        if (!reset) {
            if (!FQuietRead)
                FocusFaultyControl(this);
            throw EConvertError(text().trimmed().isEmpty() ? numtext::EmptyNumberText()
                                                           : numtext::ConvertErrorText(position, FilterDescription(FFilter)));
        }
        result = 0.0;
    }
    // A reset read clears the flag here, so the flag stays true only after a read that threw.
    FErrorOccured = false;
    FNumber = result;
    FTextModified = false;
    return result;
}

void TNumberEdit::SetNumber(double Value)
{
    // Typed but unread text is overwritten even when the value is the same.
    if (Value != FNumber || FTextModified) {
        FNumber = Value;
        FSettingText = true;
        setText(NumberToText());
        FSettingText = false;
        FTextModified = false;
        FErrorOccured = false;
    }
}

void TNumberEdit::RefreshText()
{
    if (FTextModified)
        return;
    FSettingText = true;
    setText(NumberToText());
    FSettingText = false;
}

QString TNumberEdit::NumberToText()
{
    return numtext::FloatToStr(FNumber);
}

int TNumberEdit::CheckFilter()
{
    const QString s = trimText(text());
    // Scans from the end, so when several characters are refused, the last one is reported.
    for (qsizetype i = s.size(); i-- > 0;)
        if (!CheckFilterChar(s.at(i)))
            return int(i) + 1;
    return 0;
}

bool TNumberEdit::CheckFilterChar(QChar ch)
{
    if (ch < QLatin1Char(' '))
        return true;
    if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
        return true;
    // A second mark passes here; TextAcceptable and the parse catch it.
    if (FDecSepSet.contains(ch))
        return !(FFilter & nfWhole);
    // A minus passes anywhere here; FilterKeyPress keeps it at the start while typing.
    if (ch == Minus)
        return (FFilter & nfNegative) != 0;
    return false;
}

QString TNumberEdit::TextBesideSelection() const
{
    QString s = text();
    if (hasSelectedText())
        s.remove(selectionStart(), selectedText().size());
    return s;
}

bool TNumberEdit::TextAcceptable()
{
    if (CheckFilter() != 0)
        return false;
    int marks = 0;
    for (const QChar ch : text())
        marks += FDecSepSet.contains(ch) ? 1 : 0;
    return marks <= 1;
}

bool TNumberEdit::FilterKeyPress(QChar ch)
{
    // Control characters such as Backspace pass, and so does everything when typing is not
    // filtered.
    if (!FFilterOnTyping || ch < QLatin1Char(' '))
        return true;
    // The point and the comma count as marks even without AllowDot, so they are inserted with a
    // balloon rather than dropped.
    const bool mark = ch == Point || ch == Comma || FDecSepSet.contains(ch);
    if (mark) {
        // Kept in the text, so that 2.5 never reads as 25.
        if ((FFilter & nfWhole) || !FDecSepSet.contains(ch))
            ShowTypingBalloon(tr("\"%1\" is not accepted here. Expected %2.").arg(ch, FilterDescription(FFilter)));
        else if (const QString rest = TextBesideSelection();
                 std::any_of(rest.cbegin(), rest.cend(), [this](QChar c) { return FDecSepSet.contains(c); }))
            ShowTypingBalloon(tr("The number has a decimal mark already: one is accepted."));
        return true;
    }
    // With a selection, the minus replaces the selection from its start, so a selection that
    // begins at position 0 may be overtyped by a minus.
    const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
    if (ch == Minus && (FFilter & nfNegative) && caret != 0) {
        ShowTypingBalloon(tr("\"-\" is accepted at the start of the number only."));
        return false;
    }
    if (!CheckFilterChar(ch)) {
        ShowTypingBalloon(tr("\"%1\" is not accepted here. Expected %2.").arg(ch, FilterDescription(FFilter)));
        return false;
    }
    return true;
}

void TNumberEdit::ShowTypingBalloon(const QString &aText)
{
    if (!FTypingBalloon) {
        FTypingBalloon = new TBalloonInfo(window());
        FTypingBalloon->SetExtendedDraw(false); // "." and "^" are meant as typed
        FTypingBalloon->SetText(aText);
        FTypingBalloon->SetLinkedEdit(this);
    } else {
        // A reused balloon shows again only while the edit has the focus.
        FTypingBalloon->SetText(aText);
        if (hasFocus())
            FTypingBalloon->show();
    }
}

void TNumberEdit::DropTypingBalloon()
{
    // The QPointer is null once the balloon is gone, so a later refusal creates a new balloon.
    delete FTypingBalloon.data();
}

void TNumberEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    // A key that types several characters is refused as a whole when any one of them is refused.
    for (const QChar ch : typed) {
        if (!FilterKeyPress(ch)) {
            if (FBeepOnError)
                QApplication::beep();
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TNumberEdit::focusOutEvent(QFocusEvent *event)
{
    // The balloon of a refused keystroke has been seen; one that names a
    // fault still in the text stays until the text is mended.
    if (FTypingBalloon && TextAcceptable())
        DropTypingBalloon();
    QLineEdit::focusOutEvent(event);
}

double TNumberEdit::GetNumberQuietly()
{
    // The rollback restores FQuietRead even when GetNumber throws.
    const QScopedValueRollback quiet(FQuietRead, true);
    return GetNumber();
}
