// velmora_picturegen <folder>: writes every picture of the programs as PNG.
#include <cstdio>

#include <QDir>
#include <QGuiApplication>

#include "BeamColumnPictures.h"
#include "FormulaPictures.h"
#include "SamplesAndSketches.h"
#include "TensionPictures.h"
#include "model/VelmoraTypes.h"

namespace {

// Unlike the tension helper, this save leaves the name's case as given and reports the full
// failing path on stderr.
bool save(const QImage &image, const QDir &dir, const QString &name)
{
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // Created before any drawing, since QPainter text and fonts need a GUI application object.
    QGuiApplication app(argc, argv);
    // Exit code 2 means wrong usage and 1 means the folder or some file could not be written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora_picturegen <folder>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") creates the folder along with any missing parent folders, and succeeds if it
    // already exists.
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // Library type codes 1..6 and the single and double types they stand for.
    const TProfileType singles[6] = {TProfileType::Channel,         TProfileType::LippedChannelFlate,
                                     TProfileType::LippedChannelRif, TProfileType::SigmaProfileLip,
                                     TProfileType::LippedZedFlate,   TProfileType::LippedChannelPLUS};
    const TProfileType doubles[6] = {TProfileType::DoubleChannelFlate,     TProfileType::DoubleLippedChannelFlate,
                                     TProfileType::DoubleLippedChannelRif, TProfileType::DoubleSigmaPrfLip,
                                     TProfileType::UnknownProfile, // no double Zed
                                     TProfileType::DoubleLippedChannelPLUS};
    bool ok = true;
    // Code n uses entry n − 1 of both arrays. Code 5 has no double type, so PROFILEDOUBLE5 is the
    // empty sketch of UnknownProfile.
    for (int code = 1; code <= 6; ++code) {
        ok &= save(ProfileSketch(singles[code - 1]), dir, QStringLiteral("PROFILESINGLE%1").arg(code));
        ok &= save(ProfileSketch(doubles[code - 1]), dir, QStringLiteral("PROFILEDOUBLE%1").arg(code));
    }
    // Icons start at code 0, one more than the sketches.
    for (int code = 0; code <= 6; ++code)
        ok &= save(ProfileTypeIcon(code), dir, QStringLiteral("PROFILETYPE%1").arg(code));
    for (int n = 0; n <= 4; ++n)
        ok &= save(WebHolesPicture(n), dir, QStringLiteral("HOLESWEB%1").arg(n));
    for (int item = 0; item <= 3; ++item)
        ok &= save(FlangeHolesPicture(item), dir, QStringLiteral("HOLESFLANGE%1").arg(item));
    for (const char *glyph : {"BTNAXIS", "BTNAXIS2", "BTNCENTER", "BTNGRID"})
        ok &= save(ButtonGlyph(QLatin1String(glyph)), dir, QLatin1String(glyph));
    // The tension pictures come from their own module, which uses its own save and upper-cases the
    // names itself.
    ok &= SaveTensionPictures(dir);
    // The beam-column task.
    for (int i = 0; i < BeamColumnFormulaCount; ++i)
        ok &= save(FormulaPicture(QString::fromUtf8(BeamColumnFormulas[i].notation)), dir,
                   QString::fromLatin1(BeamColumnFormulas[i].name).toUpper());
    for (int code : {10, 11, 12, 13, 21, 22, 23, 30, 31, 32})
        ok &= save(LoadLevelPicture(code), dir, QStringLiteral("LOADLEVEL%1").arg(code));
    for (int kind = 1; kind <= 4; ++kind)
        ok &= save(MomentDiagramPicture(kind), dir, QStringLiteral("MOMENTDIAGRAM%1").arg(kind));
    for (int mode = 1; mode <= 2; ++mode) {
        ok &= save(MomentDirectionPicture(mode, false), dir, QStringLiteral("MBED%1").arg(mode));
        ok &= save(MomentDirectionPicture(mode, false), dir, QStringLiteral("MSED%1").arg(mode));
        ok &= save(MomentDirectionPicture(mode, true), dir, QStringLiteral("ECCSP16_%1").arg(mode));
    }
    ok &= save(FormulaPicture(QStringLiteral("C.s. = +1")), dir, QStringLiteral("CSPLUS"));
    ok &= save(FormulaPicture(QStringLiteral("C.s. = −1")), dir, QStringLiteral("CSMINUS"));
    // These formula names are upper-cased here, because this save keeps names as given.
    for (const TPlainFormulaPicture &f : FormulaPictures())
        ok &= save(PlainFormulaPicture(f.formula), dir, f.name.toUpper());
    // Every save above is attempted even after one fails, and the exit code only reports whether
    // all of them succeeded.
    return ok ? 0 : 1;
}
