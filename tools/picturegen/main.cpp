// velmora_picturegen <folder>: writes every picture of the programs as PNG.
#include <cstdio>

#include <QDir>
#include <QGuiApplication>

#include "FormulaPictures.h"
#include "SamplesAndSketches.h"
#include "TensionPictures.h"
#include "model/VelmoraTypes.h"

namespace {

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
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora_picturegen <folder>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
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
    for (int code = 1; code <= 6; ++code) {
        ok &= save(ProfileSketch(singles[code - 1]), dir, QStringLiteral("PROFILESINGLE%1").arg(code));
        ok &= save(ProfileSketch(doubles[code - 1]), dir, QStringLiteral("PROFILEDOUBLE%1").arg(code));
    }
    for (int code = 0; code <= 6; ++code)
        ok &= save(ProfileTypeIcon(code), dir, QStringLiteral("PROFILETYPE%1").arg(code));
    for (int n = 0; n <= 4; ++n)
        ok &= save(WebHolesPicture(n), dir, QStringLiteral("HOLESWEB%1").arg(n));
    for (int item = 0; item <= 3; ++item)
        ok &= save(FlangeHolesPicture(item), dir, QStringLiteral("HOLESFLANGE%1").arg(item));
    for (const char *glyph : {"BTNAXIS", "BTNAXIS2", "BTNCENTER", "BTNGRID"})
        ok &= save(ButtonGlyph(QLatin1String(glyph)), dir, QLatin1String(glyph));
    ok &= SaveTensionPictures(dir);
    for (const TFormulaPicture &f : FormulaPictures())
        ok &= save(FormulaPicture(f.formula), dir, f.name.toUpper());
    return ok ? 0 : 1;
}
