/*
 * Turns numeric design-code and unit-system values into display texts, and serves the product
 * strings of the reports and the About box. The product strings come from one TrpVersionInfo plus
 * two translated texts, gathered into a function-local static on the first ProductInfoText call
 * and returned from that copy afterwards. Any code, unit system or kind outside the handled values
 * gives an empty QString.
 */
#include "model/ProductNames.h"

#include <QCoreApplication>

#include "model/ProductVersionInfo.h"

namespace {

// One record of all product strings, built once; UserName is never assigned, so it stays an empty
// QString.
struct ProductInfo {
    QString ProductName;
    QString ProductVersion;
    QString FileVersion;
    QString CompanyName;
    QString CompanyWeb;
    QString CompanyMail;
    QString UserName;
};

const ProductInfo &CachedProductInfo()
{
    // The lambda runs only on the first call, and C++ runs a local static's initialiser once even
    // when first calls overlap; the translations are looked up at that moment, so a translator
    // installed later does not change the cached web and mail texts.
    static const ProductInfo info = [] {
        // A temporary without owner whose constructor fills its strings; it is destroyed when the
        // lambda returns, after its values are copied into p.
        TrpVersionInfo version;
        ProductInfo p;
        p.CompanyName = version.CompanyName();
        p.CompanyWeb = QCoreApplication::translate("VelmoraNames", "https://www.velmora.example/");
        p.CompanyMail = QCoreApplication::translate("VelmoraNames", "mailto:support@velmora.example");
        p.ProductName = version.ProductName();
        p.ProductVersion = version.ProductVersion();
        p.FileVersion = version.FileVersion();
        // The user-name text stays empty.
        return p;
    }();
    return info;
}

} // namespace

QString DesignCodeName(std::uint8_t aCode)
{
    switch (aCode) {
    case 1:
        return QStringLiteral("EC3");
    case 2:
        return QStringLiteral("AISI");
    case 3:
        return QStringLiteral("\u0421\u041F16");
    case 4:
        return QStringLiteral("\u0421\u041F260");
    default:
        return QString();
    }
}

QString DesignCodeCaption(std::uint8_t aCode, const QString &aLang)
{
    // An exact, case-sensitive match: "ru" or "Ru" takes the Latin branch below.
    if (aLang == QLatin1String("RU"))
        return DesignCodeName(aCode);
    // Codes 1 and 2 read the same in every language, so only 3 and 4 get Latin captions here;
    // other codes fall through to DesignCodeName, which gives empty.
    switch (aCode) {
    case 3:
        return QStringLiteral("SP16");
    case 4:
        return QStringLiteral("SP260");
    default:
        return DesignCodeName(aCode);
    }
}

QString UnitsSystemCaption(std::uint8_t aUnits)
{
    switch (aUnits) {
    case 0:
        // Translated on each call, so it follows the current translator, unlike the cached product
        // texts.
        return QCoreApplication::translate("VelmoraNames", "International System of Units (SI)");
    case 1:
        return QCoreApplication::translate("VelmoraNames", "United States customary units");
    default:
        return QString();
    }
}

QString UnitsSystemName(std::uint8_t aUnits)
{
    // Fixed, untranslated texts, so a stored value reads back the same under any language.
    switch (aUnits) {
    case 0:
        return QStringLiteral("SI");
    case 1:
        return QStringLiteral("US");
    default:
        return QString();
    }
}

// The first call fills the cache; a kind above piUserName (6) gives an empty string.
QString ProductInfoText(std::uint8_t aKind)
{
    const ProductInfo &p = CachedProductInfo();
    switch (aKind) {
    case piProductName:
        return p.ProductName;
    case piProductVersion:
        return p.ProductVersion;
    case piFileVersion:
        return p.FileVersion;
    case piCompanyName:
        return p.CompanyName;
    case piCompanyWeb:
        return p.CompanyWeb;
    case piCompanyMail:
        return p.CompanyMail;
    case piUserName:
        return p.UserName;
    default:
        return QString();
    }
}
