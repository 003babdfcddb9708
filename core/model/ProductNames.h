// Display names of the design codes and unit systems, and the product
// strings that the reports and the About box show.
#pragma once

#include <cstdint>

#include <QString>

// 1 "EC3", 2 "AISI", 3 "СП16", 4 "СП260" (Cyrillic letters); empty for
// any other code (no caller passes one: the settings repair the code first).
QString DesignCodeName(std::uint8_t aCode);
// The design code as the user reads it in an interface or a report of the
// language aLang ("EN", "RU"): the stored name under Russian, Latin letters
// otherwise (3 "SP16", 4 "SP260"); empty for any other code.
QString DesignCodeCaption(std::uint8_t aCode, const QString &aLang);
// 0 "International System of Units (SI)", 1 "United States customary units".
QString UnitsSystemCaption(std::uint8_t aUnits);
// 0 "SI", 1 "US": the text under which the settings store the unit system.
QString UnitsSystemName(std::uint8_t aUnits);

// Kinds of ProductInfoText.
enum TProductInfoKind : std::uint8_t {
    piProductName = 0,
    piProductVersion = 1,
    piFileVersion = 2,
    piCompanyName = 3,
    piCompanyWeb = 4,  // the maker's web address, with its scheme
    piCompanyMail = 5, // the maker's mail link, "mailto:" included
    piUserName = 6,    // empty
};
// The product string of that kind, read once and kept; empty for any other kind.
QString ProductInfoText(std::uint8_t aKind);
