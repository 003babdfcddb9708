// The General Data page of every task, EN and RU, in a result window of its
// default size (792 × 541), offscreen: every value stands inside the visible
// part of the grid beside its label, and the profile sketch is whole. The
// pages are the shipped templates with every place filled: numbers with
// their units, names and the steel standard at their real length.
#include <gtest/gtest.h>

#include <QApplication>
#include <QResource>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>

#include "ExcelAvailable.h"
#include "FixtureTask.h"
#include "ReportData.h"
#include "ReportForm.h"
#include "ReportTestSupport.h"
#include "model/ProgramState.h"
#include "widgets/MessageBoxes.h"

namespace {

struct Task {
    const char *module;
    TProfileType type;
};

const Task Tasks[] = {{"SectionProperties", TProfileType::LippedChannelFlate},
                      {"MemberTension", TProfileType::DoubleLippedChannelFlate},
                      {"MemberColumn", TProfileType::LippedChannelFlate},
                      {"MemberBeamColumn", TProfileType::DoubleLippedChannelFlate}};

// Texts at the length a user or the libraries give them.
const QString LongStandard =
    QStringLiteral("ГОСТ Р 52246-2004 прокат листовой горячеоцинкованный для строительных конструкций (σт, σв)");
const QString LongName = QStringLiteral("Diagonal D1 of the roof truss between axes 4 and 5");
const QString LongCommentary = QStringLiteral(
    "Checked for the snow load of the second case; the bolts are of class 8.8 and the holes are drilled.");

bool IsNameLike(const QString &aName)
{
    const QString n = aName.section(QLatin1Char('.'), -1).toLower();
    return n.contains(QStringLiteral("name")) || n.contains(QStringLiteral("comment")) ||
           n.contains(QStringLiteral("standard")) || n == QStringLiteral("steel");
}

// Fills every place the built-in writers leave: texts for names, numbers
// with a unit (a force of four digits) for the rest.
void FillEveryPlace(TReportTemplate &aTemplate)
{
    auto &t = static_cast<TGridTemplate &>(aTemplate);
    const std::vector<TPlace> vars = t.Page().Vars;
    for (const TPlace &v : vars) {
        const QString n = v.Name.toLower();
        if (n.contains(QStringLiteral("comment")))
            t.StrAsIs(v.Name, LongCommentary);
        else if (IsNameLike(v.Name))
            t.StrAsIs(v.Name, LongName);
        else
            t.Val(v.Name, 1234.5, DM->mForses, 1, 0);
    }
    // Pictures of the tasks (connection, moment diagram, load level) at a typical size.
    QImage picture(150, 80, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    const std::vector<TPlace> imgs = t.Page().Imgs;
    for (const TPlace &i : imgs)
        if (!i.Name.endsWith(QStringLiteral(":end"), Qt::CaseInsensitive))
            t.Img(i.Name, picture);
}

class GeneralDataLayout : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        SetFixtureState();
        path_ = QStringLiteral(VELMORA_BIN_DIR "/VelmoraRes%1.rcc").arg(QLatin1String(GetParam()));
        ASSERT_TRUE(QResource::registerResource(path_, QStringLiteral("/velmorares")));
        ResourceLibraryHandle = path_;
        Lang = QLatin1String(GetParam());
        CurrentSteel.StandardGroup = QStringLiteral("ГОСТ");
        CurrentSteel.Standard = LongStandard;
        CurrentSteel.SteelName = QStringLiteral("Класс 350");
        ForgetReportLayout();
        SetExcelAvailableForTest(false);
    }
    void TearDown() override
    {
        SetExcelAvailableForTest(std::nullopt);
        QResource::unregisterResource(path_, QStringLiteral("/velmorares"));
        ResourceLibraryHandle.clear();
        Lang = QStringLiteral("EN");
    }

    ScopedDataModule dm_;
    ScopedScriptedMessages messages_;
    QString path_;
};

} // namespace

TEST_P(GeneralDataLayout, EveryValueBesideItsLabelAtTheDefaultSize)
{
    for (const Task &task : Tasks) {
        for (std::uint8_t code = 1; code <= 4; ++code) {
            Norms = code;
            CurrentProfile.ProfileType = task.type;
            CurrentProfileType = task.type;
            if (task.type == TProfileType::DoubleLippedChannelFlate)
                GeomDoubleLippedChannel = {20.0, 0.2, 7.0, 2.0, 0.3, 1.0};
            const std::string what = std::string(task.module) + " " + NormsName().toStdString() + " " + GetParam();
            TReportRequest request;
            request.ModuleName = QLatin1String(task.module);
            request.ReportPages = {rpGeneralData, rpGrossSection, rpNetSection};
            request.OnGeneralData = FillEveryPlace;
            TReportForm form;
            static_cast<TReportRequest &>(form) = request;
            form.show();
            ASSERT_EQ(form.size(), QSize(792, 541)) << what;
            form.ctrlPages->setCurrentIndex(ReportPageIndex[rpGeneralData - 1]);
            QApplication::processEvents();
            TGridTemplate *t = form.gtGeneralData;
            ASSERT_NE(t, nullptr) << what;
            QTableWidget *grid = form.gridGeneralData;
            ASSERT_EQ(grid->horizontalScrollBar()->value(), 0);
            const int viewport = grid->viewport()->width();
            ASSERT_GT(viewport, 300) << what;
            const TTemplatePage &page = t->Page();
            int checked = 0;
            for (const TPlace &v : page.Vars) {
                const TPageCell &cell = page.Cell(v.Col, v.Row);
                if (v.Col == 0 || cell.Text.trimmed().isEmpty() || cell.Text.startsWith(QLatin1Char('[')))
                    continue;
                const QRect value = grid->visualRect(grid->model()->index(v.Row, v.Col));
                const QRect label = grid->visualRect(grid->model()->index(v.Row, v.Col - 1));
                const std::string where = what + " " + v.Name.toStdString();
                // Both in sight.
                EXPECT_GE(label.left(), 0) << where;
                EXPECT_LE(value.left(), viewport) << where;
                // A number and its unit end inside the viewport; a name begins
                // beside its label and may be cut with "…" (its tip holds it).
                const QString shown = cell.Text;
                const int textWidth = grid->fontMetrics().horizontalAdvance(shown) + 4;
                if (cell.AsIs) {
                    EXPECT_EQ(grid->item(v.Row, v.Col)->toolTip(), shown) << where;
                } else {
                    EXPECT_LE(value.right(), viewport) << where;
                    const bool unit = v.Col + 1 < page.ColCount() && !page.Cell(v.Col + 1, v.Row).Text.trimmed().isEmpty();
                    if (unit) {
                        const QRect unitRect = grid->visualRect(grid->model()->index(v.Row, v.Col + 1));
                        EXPECT_LE(unitRect.right(), viewport) << where;
                    }
                    // Right-aligned: the number stands next to its label, not
                    // at the far end of a column sized for a long text.
                    EXPECT_LE(value.width() - textWidth, 40) << where << " column " << value.width();
                }
                ++checked;
            }
            EXPECT_GT(checked, 10) << what;
            // The sketch is whole: its column holds its width.
            for (const TPlace &img : page.Imgs) {
                const TPageCell &cell = page.Cell(img.Col, img.Row);
                if (!cell.Picture)
                    continue;
                const QRect rect = grid->visualRect(grid->model()->index(img.Row, img.Col));
                // Drawn whole: at its size, or smaller when its column gives way (to half at most).
                EXPECT_GE(rect.width(), cell.Picture->width() / 2) << what << " " << img.Name.toStdString();
                EXPECT_LE(rect.right(), viewport) << what << " " << img.Name.toStdString();
            }
            if (!ShotDir().isEmpty())
                form.grab().save(ShotDir() + QStringLiteral("/general_%1_%2_%3.png")
                                                 .arg(QLatin1String(task.module), NormsName(),
                                                      QLatin1String(GetParam())));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GeneralDataLayout, ::testing::Values("EN", "RU"));
