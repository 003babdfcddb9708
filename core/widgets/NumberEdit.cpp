#include "widgets/NumberEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include "model/Errors.h"
#include "model/NumberText.h"
#include "widgets/ControlFocus.h"

namespace {

constexpr int NumberEditWidth = 71;
const QChar Minus = QLatin1Char('-');
const QChar Point = QLatin1Char('.');

// The text without leading and trailing blanks and control characters.
QString trimText(const QString &text)
{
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
    FSettingText = true;
    setText(QStringLiteral("0"));
    FSettingText = false;
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resize(NumberEditWidth, height());
    // Any change of the text other than by SetNumber makes the next read parse it.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!FSettingText)
            FTextModified = true;
    });
}

void TNumberEdit::SetAllowDot(bool Value)
{
    FAllowDot = Value;
    FDecSepSet.clear();
    FDecSepSet.insert(numtext::DecimalSeparator());
    if (Value)
        FDecSepSet.insert(Point);
}

double TNumberEdit::GetNumber()
{
    if (!FTextModified)
        return FNumber;
    double result = 0.0;
    int errorPosition = CheckFilter();
    if (errorPosition == 0) {
        const numtext::PointParse p = numtext::ParsePointDecimal(numtext::PointDecimalText(text()));
        if (!p.ok)
            errorPosition = p.errorPosition;
        else if ((FFilter & nfZero) || p.value != 0.0)
            result = p.value;
        else
            errorPosition = -1; // a zero that the filter forbids: position 0
    }
    if (errorPosition != 0) {
        const int position = errorPosition < 0 ? 0 : errorPosition;
        FErrorOccured = true;
        bool reset = false;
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
    FErrorOccured = false;
    FNumber = result;
    FTextModified = false;
    return result;
}

void TNumberEdit::SetNumber(double Value)
{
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
    if (FDecSepSet.contains(ch))
        return !(FFilter & nfWhole);
    if (ch == Minus)
        return (FFilter & nfNegative) != 0;
    return false;
}

bool TNumberEdit::FilterKeyPress(QChar ch)
{
    if (!FFilterOnTyping)
        return true;
    if (!CheckFilterChar(ch))
        return false;
    if (FDecSepSet.contains(ch) && text().contains(ch))
        return false;
    const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
    if (ch == Minus && caret != 0)
        return false;
    return true;
}

void TNumberEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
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

double TNumberEdit::GetNumberQuietly()
{
    const QScopedValueRollback quiet(FQuietRead, true);
    return GetNumber();
}
