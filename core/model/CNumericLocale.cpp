#include "model/CNumericLocale.h"

#include <new>

void UseCNumericLocale() { setlocale(LC_NUMERIC, "C"); }

CNumericLocaleScope::CNumericLocaleScope()
{
    // The thread's locale as it stands, with LC_NUMERIC replaced by "C". The
    // "C" locale always exists: only a lack of memory refuses it.
    locale_t base = duplocale(uselocale(locale_t(0)));
    if (!base)
        throw std::bad_alloc();
    numeric_ = newlocale(LC_NUMERIC_MASK, "C", base);
    if (!numeric_) {
        freelocale(base);
        throw std::bad_alloc();
    }
    previous_ = uselocale(numeric_);
}

CNumericLocaleScope::~CNumericLocaleScope()
{
    uselocale(previous_);
    freelocale(numeric_);
}
