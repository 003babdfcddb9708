// The one test main: the programs' own application object on the offscreen
// platform, so that GUI tests can create widgets and grab them without a
// display, and exceptions escaping event handlers reach its notify().
// After every test the program-wide state is put back as it was before the
// test began, so that each test sees the same state in any order.
#include <array>
#include <memory>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QTranslator>

#include "model/CNumericLocale.h"
#include "model/ProgramState.h"
#include "model/UnitsDataModule.h"
#include "widgets/VelmoraApplication.h"

namespace {

// The environment variables that decide where settings, libraries and caches
// go and which language and number format the system reports.
constexpr std::array EnvironmentNames{"HOME",       "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                      "XDG_CONFIG_DIRS", "XDG_DATA_DIRS", "LANG",      "LANGUAGE",
                                      "LC_ALL",     "LC_NUMERIC"};

// Everything program-wide a test may change: every variable of the program
// state (the list is read from model/ProgramState.h at configure time), the
// unit system and the units data module, the default locale, the environment
// above and the translators installed on the application.
struct ProgramStateSnapshot {
#define VELMORA_STATE(name) std::remove_cvref_t<decltype(::name)> name = ::name;
#include "ProgramStateNames.inc"
#undef VELMORA_STATE
    TUnitsSystem unitsSystem = UnitsSystem;
    TDM *dataModule = DM;
    QLocale locale;
    std::array<QByteArray, EnvironmentNames.size()> environment;
    QList<QTranslator *> translators = QCoreApplication::instance()->findChildren<QTranslator *>(
        Qt::FindDirectChildrenOnly);

    ProgramStateSnapshot()
    {
        for (std::size_t i = 0; i < EnvironmentNames.size(); ++i)
            environment[i] = qgetenv(EnvironmentNames[i]);
    }

    void Restore() const
    {
#define VELMORA_STATE(name) ::name = name;
#include "ProgramStateNames.inc"
#undef VELMORA_STATE
        UnitsSystem = unitsSystem;
        DM = dataModule;
        QLocale::setDefault(locale);
        for (std::size_t i = 0; i < EnvironmentNames.size(); ++i)
            environment[i].isNull() ? qunsetenv(EnvironmentNames[i]) : qputenv(EnvironmentNames[i], environment[i]);
        for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly))
            if (!translators.contains(t)) {
                QCoreApplication::removeTranslator(t);
                delete t;
            }
    }
};

class ProgramStateRestorer : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override { saved_ = std::make_unique<ProgramStateSnapshot>(); }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        if (saved_)
            saved_->Restore();
        saved_.reset();
    }

    std::unique_ptr<ProgramStateSnapshot> saved_;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    VelmoraApplication app(argc, argv);
    UseCNumericLocale(); // as both programs start
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProgramStateRestorer);
    return RUN_ALL_TESTS();
}
