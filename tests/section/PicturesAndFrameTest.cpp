// Pictures rendered offscreen, on the user-interface thread and on a worker
// thread; the picture lookup; the section frame.
#include <gtest/gtest.h>

#include <thread>

#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QPainter>
#include <QToolButton>

#include "SectionTestSupport.h"
#include "section/AllEffectiveGeometry.h"
#include "section/DrawSectionFrame.h"
#include "section/Pictures.h"

namespace {

// Builds the drawing records for a profile. FillAllEffectiveGeometry fills them from the profile,
// then fixed centre values are set, so every test here draws from the same geometry.
TGeometry4Draw drawable(const TProfile &p)
{
    TGeometry4Draw g;
    FillAllEffectiveGeometry(p, g);
    SetGeometryCentres(g, 1.5, 10, -3.5, 0, 1.5, 10, 0);
    return g;
}

// Masks off the alpha byte of the QRgb so that comparisons rest on red, green and blue alone. The
// expected values are masked the same way.
QRgb pixel(const QImage &image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// Scans row by row and stops at the first exact match. Anti-aliased shades near the colour do not
// count, and an empty image returns false.
bool hasColour(const QImage &image, const QColor &colour)
{
    const QRgb want = colour.rgb() & 0xFFFFFF;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (pixel(image, x, y) == want)
                return true;
    return false;
}

// Keeps a picture for a person to look at when VELMORA_PICTURE_DIR names a folder.
void keep(const QImage &image, const QString &name)
{
    // Nothing is written when the variable is unset or empty. The result of save is not checked,
    // so a missing folder never fails a test.
    const QString dir = qEnvironmentVariable("VELMORA_PICTURE_DIR");
    if (!dir.isEmpty())
        image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

TEST(Pixels, BackgroundGridAndOutlineOfAScreenPicture)
{
    const int w = 279, h = 409;
    const TProfile p = LippedChannel(20, 0.2, 7, 2);
    const TGeometry4Draw g = drawable(p);
    QImage image(w, h, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        TPainterSectionCanvas canvas(painter);
        // The background has to be filled before the drawing, since DrawFullSection paints over
        // it. The painter's scope ends before any pixel is read.
        FillScreenBackground(canvas, w, h);
        DrawFullSection(canvas, w, h, p, g, {dsGrid});
    }
    keep(image, QStringLiteral("section_screen_picture"));
    // The top-left corner is expected to carry the screen tint (235, 245, 255) and the bottom-left
    // corner plain white.
    EXPECT_EQ(pixel(image, 2, 2), QColor(235, 245, 255).rgb() & 0xFFFFFF);
    EXPECT_EQ(pixel(image, 2, h - 2), 0xFFFFFFu);
    // The expected positions come from the same layout the drawing used, so this call must get the
    // same width, height, profile and geometry.
    const TSectionLayout l = PrepareSectionScale(w, h, p, g);
    // On the GridLeft column, half a grid step above GridBottom, the grid grey must show.
    EXPECT_EQ(pixel(image, l.GridLeft, l.GridBottom - RoundPx(0.5 * l.GridStep)), 0xC0C0C0u);
    // On the origin's column, 9.9 grid steps above the origin, the outline colour must show.
    const int webMid = RoundPx(l.OriginY - 9.9 * l.GridStep);
    EXPECT_EQ(pixel(image, l.OriginX, webMid), Outline.rgb() & 0xFFFFFF);
}

TEST(Pixels, AReportPictureRendersOnAWorkerThread)
{
    const TProfile p = DoubleLippedChannel(20, 0.2, 7, 2, 0.3, 1);
    const TGeometry4Draw g = drawable(p);
    const QImage here = SectionPicture(TDrawType::dtFullSection, p, g, {dsGrid, dsAxis});
    QImage there;
    QImage sketch;
    // The lambda captures by reference. join must come before any read of there or sketch, or the
    // threads would race on them.
    std::thread worker([&] {
        there = SectionPicture(TDrawType::dtFullSection, p, g, {dsGrid, dsAxis});
        sketch = ProgramPicture(QStringLiteral("profiledouble2"));
    });
    worker.join();
    // A report picture is 340×490 with a white corner, unlike the tinted screen picture. The one
    // drawn on the worker must equal the one drawn here, pixel for pixel.
    EXPECT_EQ(here.size(), QSize(340, 490));
    EXPECT_EQ(here, there);
    EXPECT_EQ(pixel(there, 0, 0), 0xFFFFFFu);
    EXPECT_FALSE(sketch.isNull());
}

TEST(Pictures, EveryNameTheProgramsAskForExists)
{
    // Single and double pictures for codes 1 to 6 must each load at 210×264. The streamed sd and
    // code name the pair that failed.
    for (int code = 1; code <= 6; ++code)
        for (int sd : {1, 2}) {
            const QImage image = ProgramPicture(ProfilePictureName(sd, code));
            EXPECT_EQ(image.size(), QSize(210, 264)) << sd << code;
        }
    for (int code = 0; code <= 6; ++code)
        EXPECT_FALSE(ProgramPicture(ProfileTypeIconName(code)).isNull()) << code;
    for (int n = 0; n <= 4; ++n)
        EXPECT_FALSE(ProgramPicture(WebHolesPictureName(n)).isNull()) << n;
    for (int i = 0; i <= 3; ++i)
        EXPECT_FALSE(ProgramPicture(FlangeHolesPictureName(i)).isNull()) << i;
    for (const char *glyph : {"BTNAXIS", "BTNAXIS2", "BTNCENTER", "BTNGRID"})
        EXPECT_FALSE(ProgramPicture(QLatin1String(glyph)).isNull()) << glyph;
    // The lookup ignores letter case: both spellings give the same image.
    EXPECT_EQ(ProgramPicture(QStringLiteral("ProfileSingle2")), ProgramPicture(QStringLiteral("PROFILESINGLE2")));
    EXPECT_TRUE(ProgramPicture(QStringLiteral("NOSUCHPICTURE")).isNull());
    // A name with a path step, like an empty name, gives a null image.
    EXPECT_TRUE(ProgramPicture(QStringLiteral("../PROFILESINGLE2")).isNull());
    EXPECT_TRUE(ProgramPicture(QString()).isNull());
}

// A formula picture shows its whole line: no ink in its first or last
// column (a line wider than its picture loses both ends).
TEST(Pictures, FormulaPicturesAreNotCutAtTheSides)
{
    int formulas = 0;
    // Walks every file in the :/pictures resource folder. completeBaseName drops only the last
    // suffix.
    QDirIterator it(QStringLiteral(":/pictures"), QDir::Files);
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).completeBaseName();
        if (!name.startsWith(QStringLiteral("FORMULA")))
            continue;
        ++formulas;
        const QImage image = ProgramPicture(name).convertToFormat(QImage::Format_RGB32);
        // Only the first and last columns are checked. Ink means a grey value below 128.
        for (const int x : {0, image.width() - 1})
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 128) {
                    ADD_FAILURE() << name.toStdString() << ": ink at the edge, column " << x;
                    // Setting y to the height ends that column's scan after its first failure, so
                    // each edge reports at most once.
                    y = image.height();
                }
    }
    // Keeps the test from passing when the resource folder holds few or no formula pictures.
    EXPECT_GT(formulas, 10);
}

// Grabs only the drawing box, not the button panel, so pixel positions match a layout computed
// from the grabbed size.
QImage grabBox(TDrawSectionFrame &f) { return f.pntDrawSection->grab().toImage(); }


// The engine's effective geometry of a slender channel, copied into the
// drawing records field by field (the plain transform), drawn effective.
TEST(Pixels, EffectiveDrawingOfTheEnginesResult)
{
    TProfile p = LippedChannel(30, 0.1, 8, 1.5);
    TGrossSectionProperties gross;
    TEffSectionProperties props;
    TEffGeometryLippedChannel e{};
    // fully starts at 1, so the following assertion shows that the engine wrote 0 there.
    int32_t fully = 1;
    ::LippedChannelFullEffSectionUniformCompEC(&p.LippedChannelFlate, 1, 0, 21000, 0.3, 35, 1, 35, 0, &gross.Single, &e,
                                               &fully, &props.Single);
    ASSERT_EQ(fully, 0);
    TGeometry4Draw g;
    InitGeometry4Draw(p, g);
    // The initialiser lists assign by position, so their order must follow the field order of the
    // Eff and Add records.
    g.Eff.LippedChannelFlate = {e.c1e, e.c1i, e.b1e1, e.b1i, e.b1e2, e.he1, e.hi, e.he2, e.b2e1, e.b2i, e.b2e2,
                                e.c2e, e.c2i, e.tred1, e.tred2};
    g.Add.LippedChannelFlate = {e.cp1, e.bp1, e.hp, e.bp2, e.cp2, e.deltaB, e.deltaB12, e.deltaB22,
                                e.gr11, e.gr12, e.gr21, e.gr22};
    // Both property records are given the profile type before FillGeometryCentres receives them.
    gross.ProfileType = props.ProfileType = p.ProfileType;
    FillGeometryCentres(g, gross, props);
    const QImage image = SectionPicture(TDrawType::dtEffSection, p, g, {dsGrid, dsAxis});
    keep(image, QStringLiteral("section_effective_engine"));
    EXPECT_TRUE(hasColour(image, LightBlue));
    EXPECT_TRUE(hasColour(image, Outline));
}

TEST(Frame, AllOptionsWithoutButtonsShowEverything)
{
    ValueGuard<std::uint8_t> code(Norms, 1);
    TDrawSectionFrame f;
    // The third argument false keeps the button panel hidden while all four options are drawn.
    f.Init({dsGrid, dsAxis, dsSCenter, dsAxis2}, TDrawType::dtFullSection, false);
    const TProfile p = LippedChannel(20, 0.2, 7, 2);
    TGeometry4Draw g = drawable(p);
    g.Centers.alfa = 10;
    f.SetData(p, g);
    f.show();
    EXPECT_TRUE(f.panelButtons->isHidden());
    const QImage image = grabBox(f);
    keep(image, QStringLiteral("section_frame_all_options"));
    // Grey for the grid, Navy for the axes; the other colours come from the remaining two options.
    EXPECT_TRUE(hasColour(image, QColor(0xC0, 0xC0, 0xC0)));
    EXPECT_TRUE(hasColour(image, Navy));
    EXPECT_TRUE(hasColour(image, Green));
    EXPECT_TRUE(hasColour(image, Orange));
    EXPECT_TRUE(hasColour(image, Outline));
}

TEST(Frame, AxisButtonTogglesTheAxesOfThisFrameOnly)
{
    // Two frames are made so that clicking in one can be shown to leave the other's Opts
    // unchanged.
    TDrawSectionFrame f, other;
    f.Init({dsGrid, dsAxis}, TDrawType::dtFullSection, true);
    other.Init({dsGrid, dsAxis}, TDrawType::dtFullSection, true);
    // Only options in the Init set get a visible button: grid and axis show, while centre and
    // axis2 stay hidden.
    EXPECT_FALSE(f.btnGrid->isHidden());
    EXPECT_FALSE(f.btnAxis->isHidden());
    EXPECT_TRUE(f.btnCenter->isHidden());
    EXPECT_TRUE(f.btnAxis2->isHidden());
    const TProfile p = LippedChannel(20, 0.2, 7, 2);
    f.SetData(p, drawable(p));
    f.show();
    f.btnAxis->click();
    EXPECT_FALSE(f.Opts.contains(dsAxis));
    EXPECT_TRUE(other.Opts.contains(dsAxis));
    // Navy disappears once dsAxis is cleared and returns with the second click.
    EXPECT_FALSE(hasColour(grabBox(f), Navy));
    f.btnAxis->click();
    EXPECT_TRUE(f.Opts.contains(dsAxis));
    EXPECT_TRUE(hasColour(grabBox(f), Navy));
    // Init does not show a hidden control again.
    f.Init({dsGrid, dsAxis, dsSCenter, dsAxis2}, TDrawType::dtFullSection, true);
    EXPECT_TRUE(f.btnCenter->isHidden());
}

TEST(Frame, UnknownProfileShowsOnlyTheBackgroundAndResizingRefits)
{
    TDrawSectionFrame f;
    f.Init({dsGrid, dsAxis}, TDrawType::dtFullSection, true);
    f.resize(281, 446);
    f.show();
    QImage image = grabBox(f);
    // Before SetData the frame paints only its background: no grid grey, and the tint on the top
    // row.
    EXPECT_FALSE(hasColour(image, QColor(0xC0, 0xC0, 0xC0)));
    EXPECT_EQ(pixel(image, image.width() / 2, 1), QColor(235, 245, 255).rgb() & 0xFFFFFF);

    const TProfile p = LippedChannel(20, 0.2, 7, 2);
    const TGeometry4Draw g = drawable(p);
    f.SetData(p, g);
    for (QSize size : {QSize(281, 446), QSize(500, 300)}) {
        f.resize(size);
        // processEvents lets the resize reach the drawing box before the grab. The layout is then
        // recomputed from the grabbed size, so the outline point follows the refit.
        QApplication::processEvents();
        image = grabBox(f);
        const TSectionLayout l = PrepareSectionScale(image.width(), image.height(), p, g);
        EXPECT_EQ(pixel(image, l.OriginX, RoundPx(l.OriginY - 9.9 * l.GridStep)), Outline.rgb() & 0xFFFFFF) << size.width();
    }
}

TEST(Frame, EveryLibraryTypeDrawsInEveryKind)
{
    for (const TProfile &p : ProfilesOfEveryType())
        for (TDrawType kind : {TDrawType::dtFullSection, TDrawType::dtEffSection, TDrawType::dtNetSection}) {
            // A fresh frame is made for each profile and kind. Only full-section pictures are
            // kept, as the whole frame with its buttons.
            TDrawSectionFrame f;
            f.Init({dsGrid, dsAxis, dsSCenter, dsAxis2}, kind, true);
            f.SetData(p, drawable(p));
            f.resize(281, 446);
            const QImage image = grabBox(f);
            if (kind == TDrawType::dtFullSection)
                keep(f.grab().toImage(), QStringLiteral("section_frame_type_%1").arg(int(p.ProfileType)));
            EXPECT_TRUE(hasColour(image, Outline)) << int(p.ProfileType);
        }
}

} // namespace
