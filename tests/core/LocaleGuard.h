// Sets the default locale for one test and puts the previous one back.
#pragma once

#include <QLocale>

class LocaleGuard {
public:
    explicit LocaleGuard(QLocale::Language language) : saved_(QLocale())
    {
        QLocale::setDefault(QLocale(language, language == QLocale::German ? QLocale::Germany
                                                                          : QLocale::UnitedStates));
    }
    ~LocaleGuard() { QLocale::setDefault(saved_); }
    LocaleGuard(const LocaleGuard &) = delete;
    LocaleGuard &operator=(const LocaleGuard &) = delete;

private:
    QLocale saved_;
};

// The two locales the number tests run under: '.' and ',' as decimal separator.
inline constexpr QLocale::Language PointLocale = QLocale::English;
inline constexpr QLocale::Language CommaLocale = QLocale::German;
