// Every window of the section-library editor, in English and in Russian: it
// opens within a 1366 × 768 laptop's work area, keeps its controls apart and
// its captions whole at its minimum size, and Tab visits each of its
// controls once and comes back.
#include "EditorFixture.h"

#include <functional>
#include <memory>

#include <QApplication>
#include <QTranslator>

#include "EditorTranslation.h"
#include "LibrarySectionEditForm.h"
#include "LibrarySectionMainForm.h"
#include "LibrarySectionNameForm.h"
#include "../WindowFit.h"

namespace {

// The library the edit form shows, of the given type code (1..6).
TSectionBase libraryOfType(std::int16_t code)
{
    // Index 0 of ProfileName and DimensionMass is an empty entry and the one profile sits at index
    // 1, so Dim is 1.
    TSectionBase base;
    base.ProfileType = code;
    base.BaseName = QStringLiteral("Lipped channels C100-C150");
    base.FileName = QStringLiteral("Lipped channels C100-C150.sct");
    base.Comment = QStringLiteral("sample library");
    base.tco = 0.002;
    base.ProfileName = {QString(), QStringLiteral("C100x50x15x1.5")};
    base.DimensionMass = {{}, {10, 0.15, 5, 5, 1.5, 1.5, 90, 90, 0.3, 0.3, 0.3, 0.3}};
    base.Dim = 1;
    return base;
}

class EditorWindowsFit : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // The shipped libraries: their long names are what the list shows.
        const QDir shipped(QDir::cleanPath(QStringLiteral(VELMORA_TEST_DATA_DIR "/../../../resources/libraries/Dunmarra")));
        // Streams the folder path into the failure, so a missing or empty folder shows where the
        // test looked.
        ASSERT_FALSE(shipped.entryList(QDir::Files).isEmpty()) << shipped.path().toStdString();
        for (const QString &name : shipped.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(name), libraryDir() + name));
    }
    void TearDown() override
    {
        // eachWindow installs the Russian translation, and removing it here returns the next test
        // to English.
        for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>())
            QCoreApplication::removeTranslator(t);
        EditorTest::TearDown();
    }

    // Runs aCheck on every window, first in English and then in Russian. Each fault is prefixed
    // with the language and window name, as "RU library list: <fault>". An empty result means
    // every window passed.
    QStringList eachWindow(const std::function<QStringList(QWidget &)> &aCheck)
    {
        const std::vector<std::pair<QString, std::function<std::unique_ptr<QWidget>()>>> windows = {
            {QStringLiteral("library list"), [] { return std::make_unique<TLibrarySectionMainForm>(); }},
            {QStringLiteral("library name"), [] { return std::make_unique<TLibrarySectionNameForm>(); }},
        };
        QStringList faults;
        // English must come first: the Russian translation is installed on reaching RU and stays
        // installed for the rest of the loop.
        for (const QString lang : {QStringLiteral("EN"), QStringLiteral("RU")}) {
            if (lang == QLatin1String("RU"))
                EXPECT_TRUE(InstallEditorTranslation(*QCoreApplication::instance(), lang));
            const auto check = [&](QWidget &form, const QString &name) {
                // The form is shown and pending events are processed first, so its layout and
                // sizes are settled before aCheck measures them.
                form.show();
                QApplication::processEvents();
                for (const QString &f : aCheck(form))
                    faults << lang + QLatin1Char(' ') + name + QStringLiteral(": ") + f;
            };
            for (const auto &[name, make] : windows) {
                // Each form is created inside the language loop, so its texts are built with the
                // current translation.
                std::unique_ptr<QWidget> form = make();
                check(*form, name);
            }
            // One edit form per type code 1..6, each checked as its own window.
            for (std::int16_t code = 1; code <= 6; ++code) {
                TLibrarySectionEditForm form;
                form.SetBase(libraryOfType(code));
                check(form, QStringLiteral("library editor, type %1").arg(code));
            }
        }
        return faults;
    }
};

} // namespace

// Each test passes one check from WindowFit. A failure prints every fault, one per line.
TEST_F(EditorWindowsFit, EveryWindowOpensWithinTheWorkArea)
{
    const QStringList faults = eachWindow(SizeFaults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(EditorWindowsFit, AtTheMinimumSizeNothingOverlapsAndNoCaptionIsClipped)
{
    const QStringList faults = eachWindow(MinimumSizeFaults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(EditorWindowsFit, TabVisitsEveryControlOnceAndComesBack)
{
    const QStringList faults = eachWindow(TabFaults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}
