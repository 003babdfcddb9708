#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include "widgets/CheckNumberHelper.h"
#include "model/Errors.h"
#include "LocaleGuard.h"
#include "widgets/MeasureEdit.h"
#include "model/UnitsDataModule.h"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

// Types text into the edit as a user would.
void userText(TNumberEdit &edit, const QString &text)
{
    edit.selectAll();
    edit.del();
    edit.insert(text);
}

// A shown dialog with measure edits in mm and in kN/cm^2 and a plain number edit.
class RangeCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm.mCSDimensions->SetMeasureListIndex(0); // mm
        form.resize(400, 300);
        mm = addEdit<TMeasureEdit>(20, 20);
        mm->SetMeasure(dm.mCSDimensions);
        stress = addEdit<TMeasureEdit>(20, 60);
        stress->SetMeasure(dm.mStresses);
        plain = addEdit<TNumberEdit>(20, 100);
        checker = new TCheckNumberHelper(&form);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    template <class Edit> Edit *addEdit(int x, int y)
    {
        auto *e = new Edit(&form);
        e->setGeometry(x, y, 71, 21);
        return e;
    }

    // The text of the only balloon, after a failed check.
    QString lastBalloonText() const { return checker->Items(checker->Count() - 1)->Text(); }

    TDM dm;
    QWidget form;
    TMeasureEdit *mm = nullptr;
    TMeasureEdit *stress = nullptr;
    TNumberEdit *plain = nullptr;
    TCheckNumberHelper *checker = nullptr;
};

} // namespace

TEST_F(RangeCheck, MessagesOfTheRange)
{
    for (QLocale::Language language : {PointLocale, CommaLocale}) {
        LocaleGuard locale(language);
        const QString sep = language == CommaLocale ? "," : ".";
        const auto loc = [&](const char *s) { return QString::fromUtf8(s).replace('.', sep); };
        TMeasureEdit noMeasure(&form);
        const struct {
            TNumberEdit *edit;
            double lower, upper;
            const char *msg1, *msg2;
            const char *expected;
        } rows[] = {
            // Each bound with the decimals it needs: a bound rounded to one
            // decimal would name a value that the check does not use.
            {mm, 0.5, 30.0, "", "", "Numeric value must be from 5 mm to 300 mm"},
            {mm, -Inf, 30.0, "", "", "Numeric value must be to 300 mm"},
            {mm, 0.5, Inf, "", "", "Numeric value must be from 5 mm"},
            {mm, 2.0, 2.0, "", "", "Numeric value must be equal 20 mm"},
            {mm, 2.0, 2.0 * (1 + 1e-13), "", "", "Numeric value must be equal 20 mm"},
            {mm, 0.5, 30.0, "", "h/3", "Numeric value must be from 5 mm to h/3"},
            {mm, 0.5, 30.0, "t/2", "", "Numeric value must be from t/2 to 300 mm"},
            {mm, 0.007, 0.002, "", "", "Numeric value must be from 0.07 mm to 0.02 mm"},
            // The unit's superscript is closed before the text goes on.
            {stress, 23.5, 35.0, "", "", "Numeric value must be from 23.5 kN/cm^2^ to 35 kN/cm^2^"},
            {plain, 0.5, 30.0, "", "", "Numeric value must be from 0.5 to 30"},
            {&noMeasure, 0.25, 30.0, "", "", "Numeric value must be from 0.25 to 30"},
        };
        for (const auto &r : rows) {
            SCOPED_TRACE(r.expected);
            EXPECT_EQ(RangeMessage(r.edit, r.lower, r.upper, r.msg1, r.msg2), loc(r.expected));
        }
    }
}

TEST_F(RangeCheck, ValuesInAndOutOfRange)
{
    const struct {
        TNumberEdit *edit;
        const char *text;
        double lower, upper;
        bool passes;
    } rows[] = {
        {mm, "5", 0.5, 30.0, true},       // on the lower bound
        {mm, "300", 0.5, 30.0, true},     // on the upper bound
        {mm, "4.9", 0.5, 30.0, false},
        {mm, "300.1", 0.5, 30.0, false},
        {mm, "-1", -Inf, 30.0, true},
        {mm, "1e9", 0.5, Inf, false},     // no number: the exponent is no allowed character
        {mm, "99999", 0.5, Inf, true},
        {mm, "0.7", 0.07, 1.0, true},     // 0.7 * 0.1 falls 1 ulp below 0.07: within the tolerance
        {mm, "0.9", 0.0, 0.09, true},     // and 0.9 * 0.1 1 ulp above 0.09
        {mm, "0.69", 0.07, 1.0, false},
        {mm, "20", 2.0, 2.0, true},
        {mm, "abc", -Inf, Inf, false},    // no number counts as out of range
        {mm, "", -Inf, Inf, false},
        {plain, "15", 10.0, 20.0, true},
        {plain, "25", 10.0, 20.0, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.text);
        checker->Clear();
        userText(*r.edit, r.text);
        EXPECT_EQ(checker->Check(r.edit, r.lower, r.upper), r.passes);
        EXPECT_EQ(checker->isEmpty(), r.passes);
        if (!r.passes) {
            ASSERT_EQ(checker->Count(), 1);
            EXPECT_EQ(checker->Items(0)->LinkedEdit(), r.edit);
            EXPECT_TRUE(lastBalloonText().startsWith("Numeric value must be")) << lastBalloonText().toStdString();
        }
    }
}

TEST_F(RangeCheck, NumberFormsAndSilentAbort)
{
    userText(*mm, "125");
    EXPECT_DOUBLE_EQ(checker->NumberOrAbort(mm, 1.0, 20.0), 12.5);
    EXPECT_DOUBLE_EQ(checker->Number(mm, 1.0, 20.0), 12.5);
    EXPECT_NO_THROW(checker->CheckOrAbort(mm, 1.0, 20.0));
    EXPECT_TRUE(checker->isEmpty());

    EXPECT_EQ(checker->Number(mm, 20.0, 30.0), 0.0); // balloon, no exception
    EXPECT_EQ(checker->Count(), 1);
    EXPECT_THROW(checker->CheckOrAbort(mm, 20.0, 30.0), SilentAbort);
    EXPECT_THROW(checker->NumberOrAbort(mm, 20.0, 30.0), SilentAbort);
    userText(*mm, "x");
    EXPECT_THROW(checker->NumberOrAbort(mm, -Inf, Inf), SilentAbort);
    // The balloons stay after an abort; two on the same edit are allowed.
    EXPECT_EQ(checker->Count(), 4);
    for (int i = 0; i < checker->Count(); ++i)
        EXPECT_EQ(checker->Items(i)->LinkedEdit(), mm);
}

TEST_F(RangeCheck, OffendingEditsAreMarkedUntilCleared)
{
    const QColor own = mm->palette().color(QPalette::Base);
    const QColor tip = mm->palette().color(QPalette::ToolTipBase);
    ASSERT_NE(own, tip);
    userText(*mm, "1000");
    userText(*plain, "-5");
    EXPECT_FALSE(checker->Check(mm, 0.5, 30.0));
    EXPECT_FALSE(checker->Check(mm, 0.5, 50.0));
    EXPECT_FALSE(checker->Check(plain, 0.0, Inf));
    EXPECT_EQ(mm->palette().color(QPalette::Base), tip);
    EXPECT_EQ(plain->palette().color(QPalette::Base), tip);
    EXPECT_EQ(stress->palette().color(QPalette::Base), own);

    // Freeing one of two balloons leaves the edit marked.
    delete checker->Items(0);
    EXPECT_EQ(checker->Count(), 2);
    EXPECT_EQ(mm->palette().color(QPalette::Base), tip);
    checker->Clear();
    EXPECT_TRUE(checker->isEmpty());
    EXPECT_EQ(mm->palette().color(QPalette::Base), own);
    EXPECT_EQ(plain->palette().color(QPalette::Base), own);
}

TEST_F(RangeCheck, BalloonShowsWhileItsEditHasTheFocus)
{
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    stress->setFocus();
    userText(*mm, "1000");
    userText(*plain, "-5");
    checker->Check(mm, 0.5, 30.0);
    checker->Check(plain, 0.0, 10.0);
    TBalloonInfo *first = checker->Items(0);
    TBalloonInfo *second = checker->Items(1);
    EXPECT_FALSE(first->isVisible());

    EXPECT_TRUE(checker->SetFocusToFirst());
    QTest::qWait(10);
    EXPECT_TRUE(mm->hasFocus());
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());

    EXPECT_TRUE(checker->SetFocusToLast());
    QTest::qWait(10);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());

    // A balloon linked to the focused edit shows at once.
    checker->Check(plain, 0.0, 1.0);
    EXPECT_TRUE(checker->Items(2)->isVisible());

    // A hidden edit cannot take the focus.
    checker->Clear();
    stress->hide();
    checker->Check(stress, 100.0, 200.0);
    EXPECT_FALSE(checker->SetFocusToFirst());
}

TEST_F(RangeCheck, BalloonsPointAtTheirEditsAndFlipNearTheBorder)
{
    // One edit near each border, one in the open.
    TMeasureEdit *right = addEdit<TMeasureEdit>(form.width() - 80, 20);
    TMeasureEdit *bottom = addEdit<TMeasureEdit>(20, form.height() - 30);
    TMeasureEdit *corner = addEdit<TMeasureEdit>(form.width() - 80, form.height() - 30);
    for (TMeasureEdit *e : {mm, right, bottom, corner}) {
        e->SetMeasure(dm.mCSDimensions);
        e->show();
        userText(*e, "1000");
        checker->Check(e, 0.5, 30.0);
    }
    ASSERT_EQ(checker->Count(), 4);

    const QString text = "Numeric value must be from 5 mm to 300 mm";
    const QPoint extent = MeasureSignText(form.font(), text, BalloonDrawParams);
    const int hline = extent.y(); // one line: its height is the pointer's size
    const QSize size(extent.x() + 12, hline + extent.y() + 10);

    struct Expect {
        THPosition h;
        TVPosition v;
    } expected[] = {{hpRight, vpBottom}, {hpLeft, vpBottom}, {hpRight, vpTop}, {hpLeft, vpTop}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        TBalloonInfo *b = checker->Items(i);
        QLineEdit *e = b->LinkedEdit();
        EXPECT_EQ(b->Hline(), hline);
        EXPECT_EQ(b->FormRect().size(), size);
        EXPECT_EQ(b->HPosition(), expected[i].h);
        EXPECT_EQ(b->VPosition(), expected[i].v);
        // Pointer tip: three quarters into the right-aligned edit, on its bottom line
        // (one pixel further left when mirrored), or just above the edit when flipped up.
        const auto &poly = b->PolygonPoints();
        const QPoint tip = b->FormRect().topLeft() + poly[5];
        const QPoint insidePointer = (poly[4] + poly[5] + poly[6]) / 3;
        const int x0 = e->x() + e->width() / 4 + e->width() / 2;
        if (expected[i].h == hpRight) {
            EXPECT_EQ(tip.x(), x0);
            EXPECT_LE(b->FormRect().left(), x0);
        } else {
            EXPECT_EQ(tip.x(), x0 - hline - 1);
            EXPECT_LE(b->FormRect().left() + b->FormRect().width(), form.width());
        }
        if (expected[i].v == vpBottom) {
            EXPECT_EQ(tip.y(), e->y() + e->height() - 1);
            EXPECT_EQ(b->FormRect().top(), e->y() + e->height() - 1);
        } else {
            EXPECT_EQ(b->FormRect().top() + b->FormRect().height(), e->y() - 2);
            EXPECT_LT(b->FormRect().top() + b->FormRect().height(), form.height());
        }
        // The window sits on the form at that place and is masked to the balloon.
        EXPECT_EQ(b->geometry().topLeft(), form.mapToGlobal(b->FormRect().topLeft()));
        EXPECT_TRUE(b->mask().contains(insidePointer));
        const QPoint farCorner(expected[i].h == hpRight ? size.width() - 2 : 1,
                               expected[i].v == vpBottom ? 1 : size.height() - 2);
        EXPECT_FALSE(b->mask().contains(farCorner)) << "the box's corner beside the pointer";
    }

    // The form as the user sees it, with the balloons laid over it where their
    // windows sit (a picture to look at while developing).
    QImage shot = form.grab().toImage();
    {
        QPainter p(&shot);
        for (int i = 0; i < checker->Count(); ++i) {
            TBalloonInfo *bi = checker->Items(i);
            p.save();
            p.translate(bi->FormRect().topLeft());
            p.setClipRegion(bi->mask());
            bi->PaintBalloon(p);
            p.restore();
        }
    }
    shot.save("/tmp/velmora-balloons-form.png");

    // What the user sees: the balloon's box in the tooltip colour with its text,
    // outlined in grey.
    TBalloonInfo *b = checker->Items(0);
    QImage img(b->size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        b->PaintBalloon(p);
    }
    img.save("/tmp/velmora-balloon.png");
    b->grab().save("/tmp/velmora-balloon-grab.png");
    const QColor tipColor = b->palette().color(QPalette::ToolTipBase);
    EXPECT_EQ(QColor(img.pixel(size.width() - 3, size.height() - 3)), tipColor);
    EXPECT_EQ(QColor(img.pixel(size.width() - 1, size.height() - 1)), QColor(128, 128, 128));
    EXPECT_EQ(qAlpha(img.pixel(1, 1)), 0) << "outside the pointer";
    bool ink = false;
    for (int x = 6; x < size.width() - 6 && !ink; ++x)
        for (int y = hline + 5; y < size.height() - 5 && !ink; ++y)
            ink = qGray(img.pixel(x, y)) < 100;
    EXPECT_TRUE(ink) << "the text is drawn";
}
