// The C library's number formatting (printf, strtod) under the C locale,
// whatever the user's: the spreadsheet library writes the numbers of a
// workbook's XML with snprintf, and that XML wants a decimal point. Our own
// number text (NumberText.h) follows QLocale and is not touched by this: the
// screen, the settings files and the libraries keep the locale's separator.
#pragma once

#include <locale.h>

// Puts the process's LC_NUMERIC back to "C" after the application object has
// taken the whole locale from the environment. Both programs call it right
// after creating their application object; QLocale() still reads the
// environment and is not changed by it.
void UseCNumericLocale();

// For its lifetime, the calling thread formats and reads numbers in the C
// locale (LC_NUMERIC only), whatever the process's locale; the thread's own
// locale comes back when it goes.
class CNumericLocaleScope {
public:
    CNumericLocaleScope();
    ~CNumericLocaleScope();
    CNumericLocaleScope(const CNumericLocaleScope &) = delete;
    CNumericLocaleScope &operator=(const CNumericLocaleScope &) = delete;

private:
    locale_t numeric_ = nullptr;
    locale_t previous_ = nullptr;
};
