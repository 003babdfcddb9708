// velmora_manualgen <folder>: writes the manual's chapters made from the
// program's own code: <folder>/en|ru/80-limits.html and 90-verification.html,
// and in <folder>/drawings/ the drawings of the verification examples and the
// dimension sketches of the hole and connection pages.
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QSaveFile>

#include "DimensionSketches.h"
#include "LimitsChapter.h"
#include "ReportData.h"
#include "VerificationChapter.h"
#include "VerificationExamples.h"
#include "section/Geometry4Draw.h"

namespace {

// QSaveFile writes to a temporary file and replaces aPath only on commit, so a failed write leaves
// any earlier file in place. A failure in open, write or commit is reported with the path and
// returns false.
bool write(const QString &aPath, const QString &aText)
{
    QSaveFile file(aPath);
    if (file.open(QIODevice::WriteOnly) && file.write(aText.toUtf8()) >= 0 && file.commit())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(aPath));
    return false;
}

// The gross section of aProfile; aGeometry: the drawing records of a
// calculation, when the type needs the engine's transform to be drawn.
bool drawing(const QDir &aDir, const QString &aName, const TProfile &aProfile, const TGeometry4Draw *aGeometry = nullptr)
{
    // Given drawing records are copied and used as they are. Otherwise the records are built from
    // the profile alone and SetGeometryCentresUnknown is applied to them.
    TGeometry4Draw geometry;
    if (aGeometry) {
        geometry = *aGeometry;
    } else {
        InitGeometry4Draw(aProfile, geometry);
        SetGeometryCentresUnknown(geometry);
    }
    // The picture goes into aDir under aName with ".png" appended.
    const QString path = aDir.filePath(aName + QStringLiteral(".png"));
    if (DrawSectionMetafile(aProfile, geometry, TDrawType::dtFullSection).save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool sketch(const QDir &aDir, const QString &aName, const TDimensionSketch &aSketch)
{
    const QString path = aDir.filePath(aName + QStringLiteral(".png"));
    if (aSketch.image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // The application object comes before the usage check, since the runs and the drawings below
    // use Qt's GUI classes.
    QApplication app(argc, argv); // message boxes of the runs are scripted, never shown
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora_manualgen <folder>\n");
        return 2;
    }
    // The folder argument is decoded with the local 8-bit encoding.
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QDir drawings(out.filePath(QStringLiteral("drawings")));
    // mkpath succeeds when the folder already exists. If one call fails, the && skips the rest,
    // and ok becomes false, but the run goes on and each later write reports its own failure.
    bool ok = out.mkpath(QStringLiteral("en")) && out.mkpath(QStringLiteral("ru")) && out.mkpath(QStringLiteral("drawings"));
    const std::vector<TVerificationExample> examples = RunVerificationExamples();
    // A run that did not finish clears ok. A value outside the tolerance is only printed and does
    // not change the exit code.
    for (const TVerificationExample &x : examples) {
        if (!x.ran) {
            std::fprintf(stderr, "verification example %s did not run: %s\n", qPrintable(x.id), qPrintable(x.failure));
            ok = false;
        }
        for (const TVerifiedValue &v : x.values)
            if (RelativeDifference(v.program, v.hand) > VerificationTolerance) {
                std::fprintf(stderr, "verification example %s: %s program %.10g, hand %.10g\n", qPrintable(x.id),
                             qPrintable(v.key), v.program, v.hand);
            }
    }
    // The same two chapters are written for each language, English first. The ru flag picks the
    // language of the text and the folder.
    for (const bool ru : {false, true}) {
        const QDir dir(out.filePath(ru ? QStringLiteral("ru") : QStringLiteral("en")));
        // The &= keeps ok false after any failure and still tries every later file, so each
        // failure gets its own message.
        ok &= write(dir.filePath(QStringLiteral("80-limits.html")), LimitsChapter(ru));
        ok &= write(dir.filePath(QStringLiteral("90-verification.html")), VerificationChapter(examples, ru));
    }
    // The two channel examples are drawn from the records of their calculation. The pairs are
    // drawn from the profile alone.
    ok &= drawing(drawings, QStringLiteral("VERIFY_STOCKY_CHANNEL"), VerificationSingleProfile(), &VerificationSingleDrawing());
    ok &= drawing(drawings, QStringLiteral("VERIFY_SLENDER_CHANNEL"), VerificationSlenderProfile(), &VerificationSlenderDrawing());
    ok &= drawing(drawings, QStringLiteral("VERIFY_TENSION_PAIR"), VerificationPairProfile());
    ok &= drawing(drawings, QStringLiteral("VERIFY_BEAMCOLUMN_PAIR"), VerificationBeamColumnProfile());
    ok &= sketch(drawings, QStringLiteral("HOLES_WEB_DIMENSIONS"), WebHolesSketch());
    ok &= sketch(drawings, QStringLiteral("HOLES_FLANGE_DIMENSIONS"), FlangeHolesSketch());
    ok &= sketch(drawings, QStringLiteral("TENSION_CONNECTION_DIMENSIONS"), TensionConnectionSketch());
    ok &= sketch(drawings, QStringLiteral("PROFILE_SINGLE_DIMENSIONS"), LippedChannelSketch());
    ok &= sketch(drawings, QStringLiteral("PROFILE_DOUBLE_DIMENSIONS"), LippedPairSketch());
    // The result is 0 only when every folder, example run, chapter, drawing and sketch succeeded,
    // 1 otherwise, and 2 for wrong arguments.
    return ok ? 0 : 1;
}
