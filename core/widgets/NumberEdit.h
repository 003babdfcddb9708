// The number edit through which every number of the system is typed: a
// character filter while typing, and a reader that turns the text into a
// number or raises the conversion error with the position of the fault.
#pragma once

#include <functional>

#include <QLineEdit>
#include <QPointer>
#include <QSet>

class TBalloonInfo;

// Kinds of number an edit accepts.
enum TNumberFilter : unsigned {
    nfWhole = 1u << 0,
    nfZero = 1u << 1,
    nfNegative = 1u << 2,
    nfPositive = 1u << 3,
};
using TNumberFilters = unsigned;

inline constexpr TNumberFilters DefaultNumberFilter = nfZero | nfNegative | nfPositive;

// What a filter expects, for the conversion error: the default filter gives
// "negative or positive number or zero".
QString FilterDescription(TNumberFilters aFilter);

// The value a measure edit falls back to when its text is no number: 0 when
// zero is allowed, else 1 for positive, -1 for negative, else 123.
double FallbackNumber(TNumberFilters aFilter);

class TNumberEdit : public QLineEdit {
    Q_OBJECT
public:
    // Called when a read fails; setting Reset to true makes the read give 0
    // instead of raising the conversion error.
    using TProcessingEvent = std::function<void(QObject *sender, bool &Reset)>;

    explicit TNumberEdit(QWidget *parent = nullptr);
    ~TNumberEdit() override;

    // The number of the text; raises EConvertError
    // "Invalid character at position %d. Expected %s." when it is none,
    // after the edit has taken the focus with its text selected (unless
    // OnGetNumberError reset the read). Written with SetNumber.
    double Number() { return GetNumber(); }
    // The same read for a caller that handles a failed read itself and
    // shows the edit to nobody (a change of unit, a drop-down opening).
    double GetNumberQuietly();

    bool AllowDot() const { return FAllowDot; }
    void SetAllowDot(bool Value);
    TNumberFilters Filter() const { return FFilter; }
    void SetFilter(TNumberFilters Value) { FFilter = Value; }
    bool FilterOnTyping() const { return FFilterOnTyping; }
    void SetFilterOnTyping(bool Value) { FFilterOnTyping = Value; }
    bool BeepOnTypingError() const { return FBeepOnError; }
    void SetBeepOnTypingError(bool Value) { FBeepOnError = Value; }
    // True when the last read failed.
    bool ErrorOccured() const { return FErrorOccured; }
    const QSet<QChar> &DecSepSet() const { return FDecSepSet; }

    TProcessingEvent OnGetNumberError;

    virtual double GetNumber();
    virtual void SetNumber(double Value);
    // The shown number as text: general format with the locale's separator.
    virtual QString NumberToText();
    // 0 when every character of the trimmed text passes CheckFilterChar, else
    // the 1-based position (in the trimmed text) of the last one that fails.
    virtual int CheckFilter();
    virtual bool CheckFilterChar(QChar ch);

    // The key filter: true when the typed character goes into the text.
    // A refused character is named in the field's balloon. A decimal mark
    // is never dropped: where the field takes none (a whole number) or has
    // one already, it goes in with the balloon saying so, and reading the
    // value refuses the text until it is mended.
    bool FilterKeyPress(QChar ch);
    // The balloon of the last refused keystroke or misplaced decimal mark
    // (nullptr when there is none); it goes once the text is a number again.
    TBalloonInfo *TypingBalloon() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Writes the number's text again (after a change of how it is shown);
    // text that the user typed and nobody read yet stays.
    void RefreshText();

    // The number as last read or set (in the shown unit).
    double FNumber = 0.0;
    bool FErrorOccured = false;

private:
    // The text with the current selection replaced by nothing: what a typed
    // character is added to.
    QString TextBesideSelection() const;
    // True when the text has no character the field refuses and at most one
    // decimal mark.
    bool TextAcceptable();
    void ShowTypingBalloon(const QString &aText);
    void DropTypingBalloon();

    QPointer<TBalloonInfo> FTypingBalloon;
    // True when the text changed other than by SetNumber since the last read or set.
    bool FTextModified = false;
    bool FQuietRead = false;
    bool FSettingText = false;
    QSet<QChar> FDecSepSet;
    bool FAllowDot = true;
    bool FFilterOnTyping = true;
    bool FBeepOnError = true;
    TNumberFilters FFilter = DefaultNumberFilter;
};
