/*
 * Builds the names of the program pictures for the tension task and composes them into the
 * construction image and the member-scheme image. A picture name is a letter prefix, the
 * profile-type code, an underscore and the connection or openings number. ConstructionImage places
 * three such pictures side by side at fixed x offsets, but only when ConstructionDrawn accepts the
 * combination. ConstructionDrawn is true only when ConstructionMismatches returns no messages, so
 * the same test decides both the warnings and whether anything is drawn.
 */
#include "tension/TensionConstruction.h"

#include <QPainter>

#include "section/Pictures.h"
#include "tension/TensionInput.h"
#include "tension/TensionTexts.h"

namespace {

// The profile types with a ribbed web or a sigma shape. The connection and openings mismatches
// below are raised only for these.
bool ribbedOrSigma(TProfileType t)
{
    return t == TProfileType::LippedChannelRif || t == TProfileType::SigmaProfileLip ||
           t == TProfileType::DoubleLippedChannelRif || t == TProfileType::DoubleSigmaPrfLip;
}

// Connections whose bolt lines would cross the stiffener of a ribbed web.
bool webAxisConnection(int c) { return c == ConnWebOneLine || c == ConnWebThreeLines || c == ConnFlangesWebOneLine; }

QString named(const char *prefix, TProfileType aType, int aNumber)
{
    // Example: prefix "L", DoubleLippedChannelFlate and connection 2 give "LC2_2". A type with no
    // code yields the prefix, an underscore and the number, such as "L_2".
    return QLatin1String(prefix) + ConstructionCode(aType) + QLatin1Char('_') + QString::number(aNumber);
}

} // namespace

QString ConstructionCode(TProfileType aType)
{
    switch (aType) {
    case TProfileType::Channel: return QStringLiteral("Chan1");
    case TProfileType::LippedChannelFlate: return QStringLiteral("C1");
    case TProfileType::LippedChannelRif: return QStringLiteral("Crif1");
    case TProfileType::SigmaProfileLip: return QStringLiteral("Sigma1");
    case TProfileType::LippedZedFlate: return QStringLiteral("Zed1");
    case TProfileType::DoubleChannelFlate: return QStringLiteral("Chan2");
    case TProfileType::DoubleLippedChannelFlate: return QStringLiteral("C2");
    case TProfileType::DoubleLippedChannelRif: return QStringLiteral("Crif2");
    case TProfileType::DoubleSigmaPrfLip: return QStringLiteral("Sigma2");
    case TProfileType::LippedChannelPLUS: return QStringLiteral("Cplus1");
    case TProfileType::DoubleLippedChannelPLUS: return QStringLiteral("Cplus2");
    default: return {};
    }
}

QString ConnectionSectionPicture(TProfileType aType, int aConnection) { return named("L", aType, aConnection); }
QString ConnectionSidePicture(TProfileType aType, int aConnection) { return named("M", aType, aConnection); }
QString OpeningsPicture(TProfileType aType, int aOpenings) { return named("R", aType, aOpenings); }

QStringList ConstructionMismatches(TProfileType aType, int aConnection, int aOpenings)
{
    QStringList messages;
    if (aType == TProfileType::LippedZedFlate)
        messages << TensionTexts::zedSection();
    // Connections 1, 5 and 31 put a bolt line on the web axis, and for these types they add the
    // connection mismatch.
    if (ribbedOrSigma(aType) && webAxisConnection(aConnection))
        messages << TensionTexts::connectionMismatch();
    // Openings code 1, one opening per web, is reported for the same types.
    if (ribbedOrSigma(aType) && aOpenings == 1)
        messages << TensionTexts::openingMismatch();
    return messages;
}

bool ConstructionDrawn(TProfileType aType, int aConnection, int aOpenings)
{
    // UnknownProfile is refused here although it raises no mismatch message. A zed section always
    // has a message, so it is never drawn.
    return aType != TProfileType::UnknownProfile && ConstructionMismatches(aType, aConnection, aOpenings).isEmpty();
}

QImage ConstructionImage(TProfileType aType, int aConnection, int aOpenings)
{
    QImage image(ConstructionWidth, ConstructionHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    // A refused combination still returns a white image of full size, not a null image, so callers
    // can show it as it is.
    if (!ConstructionDrawn(aType, aConnection, aOpenings))
        return image;
    QPainter painter(&image);
    const struct {
        int x;
        QString name;
    } parts[] = {{ConstructionLeftX, ConnectionSectionPicture(aType, aConnection)},
                 {ConstructionMiddleX, ConnectionSidePicture(aType, aConnection)},
                 {ConstructionRightX, OpeningsPicture(aType, aOpenings)}};
    for (const auto &part : parts) {
        const QImage picture = ProgramPicture(part.name);
        // Each picture keeps its full width but is cut to ConstructionHeight rows. Parts are drawn
        // left to right, so a later part covers any overlap.
        painter.drawImage(QPoint(part.x, 0), picture, QRect(0, 0, picture.width(), ConstructionHeight));
    }
    return image;
}

// Example: connection 31 gives "CONNECTION31".
QString ConnectionChoicePicture(int aConnection) { return QStringLiteral("CONNECTION%1").arg(aConnection); }
QString OpeningsChoicePicture(int aOpenings) { return QStringLiteral("OPENINGS%1").arg(aOpenings); }

QString MemberSchemeEndPicture(int aConnection) { return QStringLiteral("TensionSchemeEnd%1").arg(aConnection); }
QString MemberSchemeMemberPicture(int aOpenings) { return QStringLiteral("TensionSchemeMember%1").arg(aOpenings); }

QImage MemberSchemeImage(int aConnection, int aOpenings)
{
    QImage image(MemberSchemeWidth, MemberSchemeHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // An unknown code has no picture: that part stays white.
    painter.drawImage(QPoint(0, 0), ProgramPicture(MemberSchemeEndPicture(aConnection)));
    // The member picture is drawn from MemberSchemeSplitX at its own size, uncropped, over
    // whatever the end picture left there.
    painter.drawImage(QPoint(MemberSchemeSplitX, 0), ProgramPicture(MemberSchemeMemberPicture(aOpenings)));
    return image;
}
