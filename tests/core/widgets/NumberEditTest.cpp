#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "model/Errors.h"
#include "LocaleGuard.h"
#include "widgets/BalloonHint.h"
#include "widgets/MeasureEdit.h"
#include "widgets/NumberDropDownBox.h"
#include "widgets/ScrollPage.h"
#include "model/UnitsDataModule.h"
#include "model/VelmoraTypes.h"

namespace {

// The text of the conversion error of a read, or "" when the read succeeds.
QString readError(TNumberEdit &edit)
{
    try {
        edit.Number();
        return {};
    } catch (const EConvertError &e) {
        return e.message();
    }
}

// Types text into the edit as a user would (the text changes, so the next read parses it).
void userText(TNumberEdit &edit, const QString &text)
{
    edit.selectAll();
    edit.del();
    edit.insert(text);
}

class NumberEditLocale : public ::testing::TestWithParam<QLocale::Language> {
protected:
    NumberEditLocale() : locale_(GetParam()) {}
    QString sep() const { return GetParam() == CommaLocale ? "," : "."; }
    QChar sepChar() const { return sep().at(0); }
    // A '.'-text written with the locale's separator.
    QString loc(const char *s) const { return QString::fromLatin1(s).replace('.', sep()); }

private:
    LocaleGuard locale_;
};

} // namespace

TEST_P(NumberEditLocale, ReadsNumbersAndReportsTheFaultyPosition)
{
    TNumberEdit edit;
    EXPECT_EQ(edit.text(), "0");
    EXPECT_EQ(edit.alignment() & Qt::AlignRight, Qt::AlignRight);

    const struct {
        const char *text;
        TNumberFilters filter;
        double value;
        const char *error; // "" when the text reads
    } rows[] = {
        {" 2.5", DefaultNumberFilter, 2.5, ""},
        {"-12.75", DefaultNumberFilter, -12.75, ""},
        {"1e3", DefaultNumberFilter, 0, "Invalid character at position 2. Expected negative or positive number or zero."},
        {"12a", DefaultNumberFilter, 0, "Invalid character at position 3. Expected negative or positive number or zero."},
        {"", DefaultNumberFilter, 0, "The field is empty. Enter a value."},
        {"  ", nfPositive, 0, "The field is empty. Enter a value."},
        {"1.5.3", DefaultNumberFilter, 0, "Invalid character at position 4. Expected negative or positive number or zero."},
        {"0", nfPositive, 0, "Invalid character at position 0. Expected positive number."},
        {"0", nfZero | nfPositive, 0, ""},
        {"-3", nfPositive, 0, "Invalid character at position 1. Expected positive number."},
        {"7", nfWhole | nfPositive, 7, ""},
        {"7.5", nfWhole | nfPositive, 0, "Invalid character at position 2. Expected positive whole number."},
        {"4", nfNegative, 4, ""}, // the filter shapes the message, it forbids no sign when read
        {"abc", 0, 0, "Invalid character at position 3. Expected number."},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.text);
        edit.SetFilter(r.filter);
        userText(edit, loc(r.text));
        const QString error = readError(edit);
        EXPECT_EQ(error, QString::fromLatin1(r.error));
        if (error.isEmpty()) {
            EXPECT_DOUBLE_EQ(edit.Number(), r.value);
            EXPECT_FALSE(edit.ErrorOccured());
        } else {
            EXPECT_TRUE(edit.ErrorOccured());
            // The text is parsed again at the next read.
            EXPECT_THROW(edit.Number(), EConvertError);
        }
    }
}

TEST_P(NumberEditLocale, PointIsAlwaysAcceptedWhileAllowDot)
{
    TNumberEdit edit;
    userText(edit, "2.5");
    EXPECT_DOUBLE_EQ(edit.Number(), 2.5);
    userText(edit, loc(" 3.25"));
    EXPECT_DOUBLE_EQ(edit.Number(), 3.25);
    edit.SetAllowDot(false);
    EXPECT_EQ(edit.DecSepSet(), QSet<QChar>({sepChar()}));
}

TEST_P(NumberEditLocale, ResetByHandlerGivesZero)
{
    TNumberEdit edit;
    int calls = 0;
    edit.OnGetNumberError = [&](QObject *sender, bool &reset) {
        ++calls;
        EXPECT_EQ(sender, &edit);
        reset = true;
    };
    userText(edit, "x");
    EXPECT_EQ(edit.Number(), 0.0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(edit.ErrorOccured());
}

TEST_P(NumberEditLocale, SetNumberShowsGeneralFormat)
{
    TNumberEdit edit;
    edit.SetNumber(1.0 / 3.0);
    EXPECT_EQ(edit.text(), loc("0.333333333333333"));
    EXPECT_DOUBLE_EQ(edit.Number(), 1.0 / 3.0); // the number set, not the text
    edit.SetNumber(-1250.5);
    EXPECT_EQ(edit.text(), loc("-1250.5"));
}

TEST_P(NumberEditLocale, KeyFilterAcceptsDigitsSeparatorAndLeadingMinus)
{
    QWidget form;
    auto *edit = new TNumberEdit(&form);
    edit->SetBeepOnTypingError(false);
    form.show();

    const auto typed = [&](const QString &start, const QString &keys, int caret = -1) {
        edit->setText(start);
        edit->setCursorPosition(caret < 0 ? int(start.size()) : caret);
        QTest::keyClicks(edit, keys);
        return edit->text();
    };
    const auto balloon = [&] { return edit->TypingBalloon() ? edit->TypingBalloon()->Text() : QString(); };
    EXPECT_EQ(typed("", "12" + sep() + "5"), "12" + sep() + "5");
    EXPECT_EQ(balloon(), "");
    EXPECT_EQ(typed("", "1a b+e2"), "12"); // letters, blanks, '+' refused, each with the balloon
    EXPECT_EQ(typed("", "1a"), "1");
    EXPECT_EQ(balloon(), "\"a\" is not accepted here. Expected negative or positive number or zero.");
    EXPECT_EQ(typed("", "-7"), "-7"); // '-' at the start
    EXPECT_EQ(balloon(), "") << "the balloon goes once the text is a number";
    EXPECT_EQ(typed("7", "-"), "7"); // '-' after the start refused
    EXPECT_EQ(balloon(), "\"-\" is accepted at the start of the number only.");
    EXPECT_EQ(typed("7", "-", 0), "-7");
    // A second decimal mark of either kind goes in with the balloon; the
    // read then refuses the text.
    for (const QString &mark : {sep(), QStringLiteral("."), QStringLiteral(",")}) {
        EXPECT_EQ(typed("1" + sep() + "5", mark), "1" + sep() + "5" + mark);
        EXPECT_EQ(balloon(), "The number has a decimal mark already: one is accepted.");
        EXPECT_THROW(edit->Number(), EConvertError);
    }
    // Typed over the selection, the mark replaces the one selected.
    edit->setText("1" + sep() + "5");
    edit->setSelection(1, 1);
    QTest::keyClicks(edit, ".");
    EXPECT_EQ(edit->text(), "1.5");
    EXPECT_EQ(balloon(), "");
    EXPECT_DOUBLE_EQ(edit->Number(), 1.5);

    edit->SetFilter(nfZero | nfPositive); // no negatives
    EXPECT_EQ(typed("", "-7"), "7");
    edit->SetFilter(nfWhole | nfPositive); // no decimal mark: kept, named, refused when read
    for (const QString &mark : {sep(), QStringLiteral("."), QStringLiteral(",")}) {
        EXPECT_EQ(typed("", "1" + mark + "5"), "1" + mark + "5");
        EXPECT_EQ(balloon(), "\"" + mark + "\" is not accepted here. Expected positive whole number.");
        EXPECT_THROW(edit->Number(), EConvertError);
    }
    edit->SetFilterOnTyping(false);
    EXPECT_EQ(typed("", "a-"), "a-");
}

TEST_P(NumberEditLocale, MeasureEditShowsTheBoundUnit)
{
    TDM dm;
    dm.mCSDimensions->SetMeasureListIndex(0); // mm
    TMeasureEdit edit;
    edit.SetMeasure(dm.mCSDimensions);
    edit.SetNumber(12.5); // cm
    EXPECT_EQ(edit.text(), "125");
    EXPECT_DOUBLE_EQ(edit.Number(), 12.5);

    userText(edit, loc("87.5"));
    EXPECT_DOUBLE_EQ(edit.Number(), 8.75);

    // Switching the unit keeps the quantity.
    userText(edit, "125");
    dm.mCSDimensions->SetMeasureListIndex(1); // cm
    EXPECT_EQ(edit.text(), loc("12.5"));
    EXPECT_DOUBLE_EQ(edit.Number(), 12.5);
    edit.SetUseDecPlaces(true);
    dm.mCSDimensions->SetMeasureListIndex(0);
    dm.mCSDimensions->SetMeasureListIndex(1); // 2 decimals
    EXPECT_EQ(edit.text(), loc("12.50"));

    // Unreadable text: the filter's fallback, in base units, in the new unit.
    edit.SetUseDecPlaces(false);
    edit.SetFilter(nfPositive);
    userText(edit, "x");
    dm.mCSDimensions->SetMeasureListIndex(0);
    EXPECT_EQ(edit.text(), "10"); // 1 cm
    EXPECT_DOUBLE_EQ(edit.Number(), 1.0);
}

TEST_P(NumberEditLocale, AConvertedValueShowsRoundedAndKeepsItsValue)
{
    TDM dm;
    dm.SelectUnitsSystem(TUnitsSystem::USunits);
    TMeasureEdit fy, t, coat;
    fy.SetMeasure(dm.mStresses);     // ksi, 1 decimal
    t.SetMeasure(dm.mCSDimensions);  // in, 2 decimals
    coat.SetMeasure(dm.mCSDimensions);
    fy.SetNumber(24.5);  // kN/cm2: 35.532994... ksi
    t.SetNumber(0.15);   // cm: 0.0590551 in
    coat.SetNumber(0.002); // cm: 0.000787 in
    EXPECT_EQ(fy.text(), loc("35.5"));
    // Small values keep three significant digits rather than show 0.06 or 0.
    EXPECT_EQ(t.text(), loc("0.0591"));
    EXPECT_EQ(coat.text(), loc("0.000787"));
    // The edits hold the values themselves, not the rounded texts.
    EXPECT_DOUBLE_EQ(fy.Number(), 24.5);
    EXPECT_DOUBLE_EQ(t.Number(), 0.15);
    // Only what the user types is read again.
    userText(fy, loc("35.5"));
    EXPECT_NEAR(fy.Number(), 35.5 * 0.6895, 1e-12);

    // More decimals for the unit show more, the value unchanged.
    t.SetNumber(0.15);
    dm.mCSDimensions->SetDecPlaces(4);
    EXPECT_EQ(t.text(), loc("0.0591"));
    dm.mCSDimensions->SetDecPlaces(5);
    EXPECT_EQ(t.text(), loc("0.05906"));
    EXPECT_DOUBLE_EQ(t.Number(), 0.15);

    // Whole and short values show as typed: no trailing zeros.
    dm.SelectUnitsSystem(TUnitsSystem::SIunits);
    TMeasureEdit h;
    h.SetMeasure(dm.mCSDimensions); // cm, 2 decimals
    h.SetNumber(10);
    EXPECT_EQ(h.text(), "10");
    h.SetNumber(0.125);
    EXPECT_EQ(h.text(), loc("0.125"));
}

TEST_P(NumberEditLocale, MeasureGoneLeavesThePlainNumber)
{
    auto dm = std::make_unique<TDM>();
    dm->mLengths->SetMeasureListIndex(0);
    TMeasureEdit edit;
    edit.SetMeasure(dm->mLengths);
    edit.SetNumber(2.5);
    EXPECT_EQ(edit.text(), "25");
    dm.reset();
    EXPECT_EQ(edit.Measure(), nullptr);
    EXPECT_EQ(edit.text(), loc("2.5"));
    EXPECT_DOUBLE_EQ(edit.Number(), 2.5);
}

TEST_P(NumberEditLocale, LabeledEditShowsTheSymbolBesideIt)
{
    TDM dm;
    QWidget form;
    form.resize(300, 200);
    form.show(); // geometry events reach widgets that are shown
    auto *edit = new TLabeledMeasureEdit(&form);
    edit->show();
    edit->setGeometry(20, 50, 71, 21);
    edit->SetMeasure(dm.mStresses);
    ASSERT_NE(edit->EditLabel(), nullptr);
    EXPECT_EQ(edit->EditLabel()->parentWidget(), &form);
    EXPECT_EQ(edit->EditLabel()->text(), "kN/cm^2");
    dm.mStresses->SetMeasureListIndex(2);
    EXPECT_EQ(edit->EditLabel()->text(), "MPa");
    const QSize ls = edit->EditLabel()->size();
    EXPECT_EQ(edit->EditLabel()->pos(), QPoint(20 + 71 + 5, 50 + (21 - ls.height()) / 2));
    edit->SetLabelPosition(TLabelPosition::lpAbove);
    EXPECT_EQ(edit->EditLabel()->pos(), QPoint(20 + 71 - ls.width(), 50 - ls.height() - 5));
    edit->SetLabelSpacing(2);
    edit->SetLabelPosition(TLabelPosition::lpLeft);
    EXPECT_EQ(edit->EditLabel()->pos(), QPoint(20 - ls.width() - 2, 50 + (21 - ls.height()) / 2));
    edit->move(40, 60);
    EXPECT_EQ(edit->EditLabel()->pos(), QPoint(40 - ls.width() - 2, 60 + (21 - ls.height()) / 2));
    edit->hide();
    EXPECT_FALSE(edit->EditLabel()->isVisible());
    edit->show();
    EXPECT_TRUE(edit->EditLabel()->isVisible());
}

TEST_P(NumberEditLocale, DropDownOffersPresetsInTheEditsUnit)
{
    TDM dm;
    dm.mCSDimensions->SetMeasureListIndex(0); // mm
    QWidget form;
    auto *edit = new TMeasureEdit(&form);
    edit->setGeometry(10, 10, 71, 21);
    edit->SetMeasure(dm.mCSDimensions);
    auto *box = new TNumberDropDownBox(&form);
    box->SetLinkedEdit(edit);
    box->SetItems(HoleDiameters);
    form.show();

    QStringList expected;
    for (const char *t : {"11", "12", "13", "14", "14.3", "15", "16", "17", "18", "19", "20", "21", "22", "23"})
        expected << loc(t);
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(box->geometry(), QRect(10, 10, 71 + 21 - 3, 21));

    // Choosing 14.3 mm sets the edit's number to 1.43 cm.
    box->DropDownSelect(4);
    EXPECT_EQ(edit->text(), loc("14.3"));
    EXPECT_DOUBLE_EQ(edit->Number(), 1.43);

    // Opening selects the entry of the edit's value.
    edit->SetNumber(2.0);
    box->DropDownOpen();
    EXPECT_EQ(box->currentIndex(), 10);
    edit->SetNumber(2.05); // no entry: selection unchanged
    box->DropDownOpen();
    EXPECT_EQ(box->currentIndex(), 10);
    userText(*edit, "x"); // unreadable: nothing selected
    box->DropDownOpen();
    EXPECT_EQ(box->currentIndex(), -1);

    // The texts do not follow a later change of unit; the box follows the edit's size.
    dm.mCSDimensions->SetMeasureListIndex(1);
    EXPECT_EQ(box->itemText(4), loc("14.3"));
    edit->resize(100, 25);
    EXPECT_EQ(box->geometry(), QRect(10, 10, 100 + 21 - 3, 25));
    box->SetAdjustPosition(0);
    EXPECT_EQ(box->width(), 121);
}

// Typed as a user types them, under an English and a Russian locale, into a
// real and a whole-number field: either separator gives the decimal value in
// the real field; the whole-number field keeps the mark, names what it
// accepts in its balloon and refuses the value. Never a value ten times larger.
TEST(NumberEditTyping, EitherSeparatorIsTheDecimalMarkOrIsRefusedInWords)
{
    struct RestoreLocale {
        QLocale saved;
        ~RestoreLocale() { QLocale::setDefault(saved); }
    } restore;
    for (const QLocale &locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Russian, QLocale::Russia)}) {
        QLocale::setDefault(locale);
        for (const bool whole : {false, true})
            for (const char *typedText : {"1,5", "2.5", "2,5"}) {
                const std::string where = locale.name().toStdString() + (whole ? " whole " : " real ") + typedText;
                QWidget form;
                auto *edit = new TNumberEdit(&form);
                edit->SetBeepOnTypingError(false);
                if (whole)
                    edit->SetFilter(nfWhole | nfPositive);
                form.show();
                form.activateWindow();
                QApplication::setActiveWindow(&form);
                edit->setFocus();
                ASSERT_TRUE(edit->hasFocus()) << where << ": the balloon shows while the field has the focus";
                edit->selectAll();
                QTest::keyClicks(edit, QString::fromLatin1(typedText));
                EXPECT_EQ(edit->text(), QString::fromLatin1(typedText)) << where << ": no character dropped";
                const double meant = QString::fromLatin1(typedText).replace(',', '.').toDouble();
                if (!whole) {
                    EXPECT_DOUBLE_EQ(edit->Number(), meant) << where;
                    EXPECT_EQ(edit->TypingBalloon(), nullptr) << where;
                    continue;
                }
                ASSERT_NE(edit->TypingBalloon(), nullptr) << where;
                EXPECT_TRUE(edit->TypingBalloon()->isVisible()) << where;
                EXPECT_EQ(edit->TypingBalloon()->LinkedEdit(), edit) << where;
                EXPECT_TRUE(edit->TypingBalloon()->Text().contains(FilterDescription(nfWhole | nfPositive))) << where;
                EXPECT_THROW(edit->Number(), EConvertError) << where << ": the value is refused";
                // Mended, the balloon goes and the number reads.
                edit->setText(QStringLiteral("3"));
                EXPECT_EQ(edit->TypingBalloon(), nullptr) << where;
                EXPECT_DOUBLE_EQ(edit->Number(), 3.0) << where;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberEditLocale, ::testing::Values(PointLocale, CommaLocale),
                         [](const auto &info) { return info.param == CommaLocale ? "Comma" : "Point"; });

TEST(NumberEdit, FilterDescriptions)
{
    EXPECT_EQ(FilterDescription(DefaultNumberFilter), "negative or positive number or zero");
    EXPECT_EQ(FilterDescription(nfPositive), "positive number");
    EXPECT_EQ(FilterDescription(nfZero | nfPositive), "positive number or zero");
    EXPECT_EQ(FilterDescription(nfWhole | nfPositive), "positive whole number");
    EXPECT_EQ(FilterDescription(nfWhole), "whole number");
    EXPECT_EQ(FilterDescription(0), "number");
    EXPECT_EQ(FallbackNumber(DefaultNumberFilter), 0.0);
    EXPECT_EQ(FallbackNumber(nfPositive | nfNegative), 1.0);
    EXPECT_EQ(FallbackNumber(nfNegative), -1.0);
    EXPECT_EQ(FallbackNumber(nfWhole), 123.0);
}

// A text that is no number shows its edit to the user, wherever it lies: the
// tab page holding it comes up, the scroll area scrolls to it, the edit takes
// the focus with its whole text selected. A caller that reads quietly (a
// change of unit, a drop-down opening) moves nothing.
TEST(NumberEditFault, TheBadTextIsShownFocusedAndSelected)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QLineEdit;
    auto *tabs = new QTabWidget;
    layout->addWidget(first);
    layout->addWidget(tabs);
    tabs->addTab(new QWidget, QStringLiteral("General"));
    auto *longPage = new QWidget;
    auto *column = new QVBoxLayout(longPage);
    for (int i = 0; i < 40; ++i)
        column->addWidget(new QLineEdit);
    auto *edit = new TNumberEdit;
    column->addWidget(edit);
    auto *scroll = new TScrollPage(longPage);
    tabs->addTab(scroll, QStringLiteral("Details"));
    window.resize(300, 300);
    window.show();
    window.activateWindow();
    first->setFocus();
    QApplication::processEvents();

    userText(*edit, QStringLiteral("12a5"));
    EXPECT_EQ(readError(*edit).left(30), QStringLiteral("Invalid character at position "));
    QApplication::processEvents();
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(window.focusWidget(), edit);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("12a5"));
    const QRect shown(QPoint(0, 0), scroll->viewport()->size());
    EXPECT_TRUE(shown.contains(edit->mapTo(scroll->viewport(), edit->rect().center())));

    tabs->setCurrentIndex(0);
    first->setFocus();
    edit->deselect();
    EXPECT_THROW(edit->GetNumberQuietly(), EConvertError);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(window.focusWidget(), first);
    EXPECT_TRUE(edit->selectedText().isEmpty());
}
