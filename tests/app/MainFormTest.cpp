/*
 * Tests the main window's start-up and its languages. Settings read from data/VelmoraCommon.INI
 * and data/Velmora.INI set the global design code, units and values. Actions are enabled or
 * disabled by the executables found in the program folder. Damaged settings and a missing resource
 * library are reported in one message on the first showing. Russian translations reach the menus,
 * dialogs and engine messages. Each test relies on ProgramFolderTest for the writeFile, readFile
 * and exe helpers and the recorded message boxes in messages, and every test that installs
 * translators removes all QTranslator children of the application before it ends, so the next test
 * starts in English.
 */
#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QThread>
#include <QTranslator>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

#include "widgets/EngineMessages.h"
#include "widgets/HelpModule.h"
#include "Korvane.h"
#include "files/LanguageOverride.h"
#include "MainForm.h"
#include "beamcolumn/BeamColumnTexts.h"
#include "column/ColumnTexts.h"
#include "ProgramFolderFixture.h"
#include "ReportForm.h"
#include "widgets/ButtonsFrame.h"
#include "model/ProgramState.h"
#include "SiblingPrograms.h"

namespace {

class MainFormTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // Set before each test; CaptionMenusAndActionsAtStart expects this name as the window
        // title.
        QApplication::setApplicationName(QStringLiteral("Velmora"));
    }
};

} // namespace

TEST_F(MainFormTest, UsUnitsWithAisiTakeTheUsDefaultsOverTheStoredOnes)
{
    // The stored Bolt 2 and Hole 2.2 are expected to be replaced by the US defaults, because the
    // units are US and the code is AISI.
    writeFile(QStringLiteral("data/VelmoraCommon.INI"), "[Units]\nUnitsSystem=US\n\n[Norms]\nNorms=AISI\n");
    writeFile(QStringLiteral("data/Velmora.INI"), "[Diameters]\nBolt=2\nHole=2.2\n");
    TMainForm form;
    // Norms=AISI is read as code 2.
    EXPECT_EQ(Norms, 2);
    EXPECT_EQ(UnitsSystem, TUnitsSystem::USunits);
    EXPECT_DOUBLE_EQ(MemberLength, 121.92);
    EXPECT_DOUBLE_EQ(Bolt, 1.27);
    EXPECT_DOUBLE_EQ(Hole, 1.43);
}

TEST_F(MainFormTest, UsUnitsWithAnotherCodeKeepTheStoredValues)
{
    writeFile(QStringLiteral("data/VelmoraCommon.INI"), "[Units]\nUnitsSystem=US\n\n[Norms]\nNorms=EC3\n");
    writeFile(QStringLiteral("data/Velmora.INI"), "[Diameters]\nBolt=2\nHole=2.2\n");
    TMainForm form;
    // With EC3 (code 1) the same US units leave the stored Bolt and the MemberLength of 100
    // untouched; only AISI brings in the US defaults.
    EXPECT_EQ(Norms, 1);
    EXPECT_DOUBLE_EQ(Bolt, 2.0);
    EXPECT_DOUBLE_EQ(MemberLength, 100.0);
}

TEST_F(MainFormTest, UnknownDesignCodeBecomesEc3)
{
    // An unknown name, an empty value and the digit 5 each fall back to code 1, with a new window
    // built for each.
    for (const QByteArray &name : {QByteArray("XYZ"), QByteArray(""), QByteArray("5")}) {
        writeFile(QStringLiteral("data/VelmoraCommon.INI"), "[Norms]\nNorms=" + name + "\n");
        TMainForm form;
        EXPECT_EQ(Norms, 1) << name.constData();
    }
    std::uint8_t code = 0;
    // CorrectNorms works in place: 0 becomes 1, while 4 is left as it is.
    TMainForm::CorrectNorms(code);
    EXPECT_EQ(code, 1);
    code = 4;
    TMainForm::CorrectNorms(code);
    EXPECT_EQ(code, 4);
}

TEST_F(MainFormTest, CaptionMenusAndActionsAtStart)
{
    // Registering the EN library is what makes the help file helpEN.pdf in the program folder.
    addResourceLibrary(QStringLiteral("EN"));
    TMainForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Velmora"));
    // Calculations are enabled when the window is first shown.
    EXPECT_FALSE(form.actMemberColumn->isEnabled());
    // The calculation actions are still disabled after construction and become enabled only on
    // showing.
    form.show();
    for (QAction *a : {form.actSectionProperty, form.actMemberTension, form.actMemberColumn, form.actMemberBeamColumn})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    for (QAction *a : {form.actBeam, form.actPurlin, form.actFrame})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    // No truss program in the program folder: its entry is disabled.
    EXPECT_FALSE(form.actTruss->isEnabled());
    EXPECT_TRUE(messages.boxes.shown().isEmpty());
    // The help file is expected to be a path inside the program folder, named by the language.
    EXPECT_EQ(HelpDM().HelpFile(), exe(QStringLiteral("helpEN.pdf")));

    // What a person looks at while developing.
    form.grab().save(QStringLiteral("/tmp/velmora-main-window.png"));
}

TEST_F(MainFormTest, LibraryActionsFollowTheEditorsInTheProgramFolder)
{
    {
        TMainForm form;
        // With no editors in the folder, both library actions and the truss entry start disabled.
        EXPECT_FALSE(form.actLibrarySectionEdit->isEnabled());
        EXPECT_FALSE(form.actLibrarySteelEdit->isEnabled());
        EXPECT_FALSE(form.actTruss->isEnabled());
    }
    // The third argument true makes the file executable. Only the two executable files count, so
    // the steel-library action stays disabled although Quenlith exists.
    writeFile(QStringLiteral("Dunmarra"), "#!/bin/sh\n", true);
    writeFile(QStringLiteral("KestraTruss"), "#!/bin/sh\n", true);
    writeFile(QStringLiteral("Quenlith"), "not a program"); // present but not executable
    TMainForm form;
    EXPECT_TRUE(form.actLibrarySectionEdit->isEnabled());
    EXPECT_FALSE(form.actLibrarySteelEdit->isEnabled());
    EXPECT_TRUE(form.actTruss->isEnabled());
}

TEST_F(MainFormTest, SiblingGetsTheWindowHandleAndThePortableSwitch)
{
    // The arguments are the window handle as text, followed by /p only when the portable flag is
    // true.
    EXPECT_EQ(SiblingArguments(4242, true), (QStringList{"4242", "/p"}));
    EXPECT_EQ(SiblingArguments(4242, false), QStringList{"4242"});

    // A section-library editor that records its command line.
    const QString record = exe(QStringLiteral("args.txt"));
    // The script writes its arguments, each ending in |, to a .tmp file and then renames it, so
    // the file appears in one step and the polling loop below never reads it half written.
    writeFile(QStringLiteral("Dunmarra"), "#!/bin/sh\nprintf '%s|' \"$@\" > '" + record.toUtf8() + ".tmp'\nmv '" +
                                              record.toUtf8() + ".tmp' '" + record.toUtf8() + "'\n",
              true);
    TMainForm form;
    // The handle is written as an unsigned number, the form the editor receives as its first
    // argument.
    const QString handle = QString::number(quint64(form.winId()));
    form.actLibrarySectionEdit->trigger();
    QElapsedTimer timer;
    timer.start();
    // Waits up to 10 seconds, in 20 ms steps, for the editor to write its record; after a timeout
    // the check below fails instead of hanging.
    while (!QFile::exists(record) && timer.elapsed() < 10000)
        QThread::msleep(20);
    // The /p in the record shows that the fixture runs the program in portable mode.
    EXPECT_EQ(readFile(QStringLiteral("args.txt")), (handle + QStringLiteral("|/p|")).toUtf8());

    // After InitPortableMode is given only the program's own path, the portable switch is no
    // longer added to the arguments.
    InitPortableMode({exe(QStringLiteral("Velmora"))});
    EXPECT_EQ(form.SiblingCommandArguments(), QStringList{handle});
}

TEST_F(MainFormTest, MissingResourceLibraryIsReportedOnceWhenFirstShown)
{
    writeFile(QStringLiteral("data/VelmoraCommon.INI"), "[Common]\nLang=RU\n");
    // Lang=RU asks for VelmoraResRU.rcc, but only the EN library is in the folder.
    addResourceLibrary(QStringLiteral("EN")); // but not RU
    TMainForm form;
    // The failure is held back at construction and reported only on showing.
    EXPECT_TRUE(messages.boxes.shown().isEmpty()); // nothing at creation
    form.show();
    form.hide();
    // The second showing must not repeat the message.
    form.show();
    ASSERT_EQ(messages.boxes.shown().size(), 1);
    EXPECT_EQ(messages.boxes.shown()[0].text, QStringLiteral("Can not load resource library"));
    // Since no library was loaded, the handle stays empty.
    EXPECT_TRUE(ResourceLibraryHandle.isEmpty());
}

// Settings edited by hand out of their ranges, or unreadable, are replaced
// by their defaults, and the first showing of the window names them in one
// message (the files stay as they are): design values, the favourite steel
// and profile (each then the blank favourite: no steel or section chosen),
// the drawing coefficient, the unit system and the language.
TEST_F(MainFormTest, DamagedSettingsAreReplacedAndNamedOnceWhenFirstShown)
{
    addResourceLibrary(QStringLiteral("EN"));
    // Each value here is out of range or unknown: the unit name Metric, the language DE, GammaM0
    // of 0 and koefDrawSection of 50. The favourite steel fails as well.
    const QByteArray common = "[Units]\nUnitsSystem=Metric\n[Common]\nLang=DE\n[EC3]\nGammaM0=0\n"
                              "[FavoriteSteel]\nSteel=S355\nfy=355\nfu=510\n[Graphics]\nkoefDrawSection=50\n";
    writeFile(QStringLiteral("data/VelmoraCommon.INI"), common);
    // Tcoat=-1 makes the whole favourite profile blank. PanFactor 0.7 is in range and stays as
    // stored.
    writeFile(QStringLiteral("data/Velmora.INI"),
              "[FavoriteProfile]\nType=1\nProfileName=C200\nTcoat=-1\nKeyInp=1\n"
              "Data=20 0.2 7.5 7.5 2 2 90 90 0.3 0.3 0.3 0.3\n"
              "[Diameters]\nHole=-5\n[General]\nPanFactor=0.7\n[AISI]\nprMethodFe=two\n");
    TMainForm form;
    EXPECT_TRUE(messages.boxes.shown().isEmpty()); // nothing at creation
    EXPECT_EQ(GammaM0, 1.0);
    EXPECT_EQ(Hole, 1.4);
    // The unreadable text two gives the default 1.
    EXPECT_EQ(prMethodFe, 1);
    EXPECT_EQ(PanFactor, 0.7);
    EXPECT_EQ(koefDrawSection, 1.0);
    EXPECT_EQ(UnitsSystem, TUnitsSystem::SIunits);
    EXPECT_EQ(Lang, QStringLiteral("EN"));
    // As on a fresh installation: no steel and no section chosen.
    EXPECT_EQ(CurrentSteel.SteelName, QString());
    EXPECT_EQ(CurrentSteel.fy, 0.0);
    // The blank favourite leaves both the favourite and the current profile unknown, not a partial
    // C200.
    EXPECT_EQ(FavoriteProfile.ProfileType, TProfileType::UnknownProfile);
    EXPECT_EQ(CurrentProfile.ProfileType, TProfileType::UnknownProfile);
    form.show();
    form.hide();
    form.show();
    // All ten replacements share one message, shown on the first showing only. Its lines are
    // ordered by setting, not by file.
    ASSERT_EQ(messages.boxes.shown().size(), 1);
    EXPECT_EQ(messages.boxes.shown()[0].text,
              QStringLiteral("These stored settings are out of range or unreadable and are replaced by their defaults:\n"
                             "VelmoraCommon.INI [Units] UnitsSystem = Metric → SI\n"
                             "VelmoraCommon.INI [EC3] GammaM0 = 0 → 1\n"
                             "VelmoraCommon.INI [Graphics] koefDrawSection = 50 → 1\n"
                             "VelmoraCommon.INI [FavoriteSteel] fy = 355 → 0\n"
                             "VelmoraCommon.INI [FavoriteSteel] fu = 510 → 0\n"
                             "Velmora.INI [Diameters] Hole = -5 → 1.4\n"
                             "Velmora.INI [AISI] prMethodFe = two → 1\n"
                             "Velmora.INI [FavoriteProfile] Tcoat = -1 → 0\n"
                             "VelmoraCommon.INI [Common] Lang = DE → EN\n"
                             "The files keep them until the window that holds them (Options - Design Details, Units and "
                             "Decimal Places or Program Options) is closed with OK."));
    // The file on disk keeps its damaged values until the matching options window is closed with
    // OK.
    EXPECT_EQ(readFile(QStringLiteral("data/VelmoraCommon.INI")), common);
}

TEST_F(MainFormTest, ResourceLibraryOfTheLanguageIsRegistered)
{
    addResourceLibrary(QStringLiteral("EN"));
    TMainForm form;
    // The handle is the path of the registered .rcc file for the chosen language.
    EXPECT_EQ(ResourceLibraryHandle, exe(QStringLiteral("VelmoraResEN.rcc")));
    // The marker can only be read if the .rcc is registered under the :/velmorares root, and its
    // content must name the same language.
    QFile marker(QStringLiteral(":/velmorares/LANGUAGE"));
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
    EXPECT_EQ(marker.readAll().trimmed(), QByteArray("EN"));
}

TEST_F(MainFormTest, RussianInterfaceTextsAreEmbedded)
{
    // Returns true when the Russian translation was installed.
    ASSERT_TRUE(InstallInterfaceTranslation(*QCoreApplication::instance(), QStringLiteral("RU")));
    {
        TMainForm form;
        EXPECT_EQ(form.mnuFile->title(), QString::fromUtf8("&Файл"));
        EXPECT_EQ(form.actUnits->text(), QString::fromUtf8("&Единицы измерения и число знаков после запятой"));
        // The messages that send the user to Design Details name the menu as it reads.
        const QString path = form.mnuOptions->title().remove(u'&') + QStringLiteral(" - ") +
                             form.actDesignDetails->text().remove(u'&');
        for (const QString &message : {ColumnTexts::table32(), BeamColumnTexts::limitBelowZero()})
            EXPECT_TRUE(message.contains(path)) << message.toStdString() << " | " << path.toStdString();
    }
    // The interface language code the program options compare with.
    EXPECT_EQ(QCoreApplication::translate("TOptionsProgramForm", "EN"), QStringLiteral("RU"));
    for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>())
        QCoreApplication::removeTranslator(t);
    // Returns false for EN, since the source texts are already English.
    EXPECT_FALSE(InstallInterfaceTranslation(*QCoreApplication::instance(), QStringLiteral("EN")));
}

// A question under the Russian interface answers "Да"/"Нет" through the
// program's own translation, with or without Qt's own texts installed.
TEST_F(MainFormTest, QuestionButtonsSpeakRussian)
{
    // Builds a Yes/No/Cancel question and returns its button texts without & markers, sorted so
    // that the platform's button order does not matter.
    const auto buttonTexts = [] {
        const std::unique_ptr<QMessageBox> box =
            MakeMessageBox({QString(), QStringLiteral("Save?"), MsgIcon::Question, mbYes | mbNo | mbCancel});
        QStringList texts;
        for (QAbstractButton *b : box->buttons())
            texts << b->text().remove(u'&');
        texts.sort();
        return texts;
    };
    EXPECT_EQ(buttonTexts(), (QStringList{"Cancel", "No", "Yes"}));
    // Loads only the program's own .qm from resources, not Qt's translations, which shows that the
    // program's translation covers the buttons by itself.
    auto *ours = new QTranslator(QCoreApplication::instance());
    ASSERT_TRUE(ours->load(QStringLiteral(":/i18n/velmora_ru.qm")));
    QCoreApplication::installTranslator(ours);
    EXPECT_EQ(buttonTexts(), (QStringList{QString::fromUtf8("Да"), QString::fromUtf8("Нет"), QString::fromUtf8("Отмена")}));
    // Removed before deletion, so the application keeps no pointer to a deleted translator.
    QCoreApplication::removeTranslator(ours);
    delete ours;
}

// Qt's own texts (the edits' context menu, standard dialogs) follow the
// interface language when Qt's translations are installed.
TEST_F(MainFormTest, QtsOwnTextsFollowTheRussianInterfaceWhenInstalled)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The test is skipped when the system has no Russian Qt translation.
    if (!QFile::exists(folder + QStringLiteral("/qtbase_ru.qm")))
        GTEST_SKIP() << "qt6-translations-l10n is not installed";
    // The English text is captured before any translator is installed, so the test can check that
    // removing the translators brings it back.
    const QString english = QCoreApplication::translate("QLineEdit", "&Undo");
    ASSERT_TRUE(InstallInterfaceTranslation(*QCoreApplication::instance(), QStringLiteral("RU")));
    // InstallInterfaceTranslation loads Qt's own translation together with the program's.
    EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Undo"), english);
    for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>())
        QCoreApplication::removeTranslator(t);
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), english);
}

// The result window, the report file messages and the Section task's messages
// speak Russian when the program does.
TEST_F(MainFormTest, RussianTextsOfTheResultWindowAndTheSectionTask)
{
    ASSERT_TRUE(InstallInterfaceTranslation(*QCoreApplication::instance(), QStringLiteral("RU")));
    {
        TReportForm form;
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Результаты"));
        QStringList tabs;
        for (int i = 0; i < form.ctrlPages->count(); ++i)
            tabs << form.ctrlPages->tabText(i);
        // Tab texts are collected first so that a failure prints all of them; the check does not
        // depend on the tab order.
        EXPECT_TRUE(tabs.contains(QString::fromUtf8("Общие данные"))) << tabs.join(u'|').toStdString();
        EXPECT_TRUE(tabs.contains(QString::fromUtf8("Характеристики полного сечения")));
        EXPECT_TRUE(tabs.contains(QString::fromUtf8("Характеристики сечения нетто")));
        // The Cancel button of this window reads Close in English, which is translated here as
        // Закрыть.
        EXPECT_EQ(form.ButtonsFrame1->btnCancel->text(), QString::fromUtf8("Закрыть"));
    }
    // Each context and source text must match the program's translation catalogue exactly, or
    // translate returns the source unchanged and the check fails.
    const struct {
        const char *context, *source, *russian;
    } texts[] = {
        {"THTMLfile", "Error processing file", "Ошибка обработки файла"},
        {"TReportTemplate", "Report template \"%1\" not found", "Шаблон отчёта \"%1\" не найден"},
        {"DrawSection", "cg", "цт"},
        {"DrawSection", "sc", "ци"},
        {"HoleArrangement", "Distance between holes is very small", "Расстояние между отверстиями слишком мало"},
        {"SectionProperty", "Information about holes is not entered", "Данные об отверстиях не введены"},
    };
    for (const auto &t : texts)
        EXPECT_EQ(QCoreApplication::translate(t.context, t.source), QString::fromUtf8(t.russian)) << t.source;
    for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>())
        QCoreApplication::removeTranslator(t);
}

namespace {

// Every action of the list has a mnemonic, and no two share one.
void expectUniqueMnemonics(const QList<QAction *> &actions, const std::string &where)
{
    QList<QKeySequence> seen;
    for (const QAction *a : actions) {
        // Separators carry no text and so no mnemonic.
        if (a->isSeparator())
            continue;
        // QKeySequence::mnemonic gives the Alt shortcut taken from the & marker and an empty
        // sequence when there is none.
        const QKeySequence key = QKeySequence::mnemonic(a->text());
        EXPECT_FALSE(key.isEmpty()) << where << ": " << a->text().toStdString();
        // Shortcuts are compared within one list only; the same letter may appear in different
        // menus.
        EXPECT_FALSE(seen.contains(key)) << where << ": " << a->text().toStdString();
        seen << key;
    }
}

} // namespace

TEST_F(MainFormTest, EveryMenuAndEntryHasAMnemonicUniqueInItsMenuInBothLanguages)
{
    // The English pass runs first and fills this list; the Russian pass then flags any text that
    // is still the same.
    QStringList english; // every text, to see that the Russian pass is translated
    for (const QString &lang : {QStringLiteral("EN"), QStringLiteral("RU")}) {
        if (lang == QLatin1String("RU")) {
            ASSERT_TRUE(InstallInterfaceTranslation(*QCoreApplication::instance(), lang));
        }
        {
            TMainForm form;
            const QList<QAction *> bar = form.menuBar()->actions();
            // Six top-level menus are expected in both languages.
            EXPECT_EQ(bar.size(), 6);
            expectUniqueMnemonics(bar, lang.toStdString() + " menu bar");
            QList<QAction *> all = bar;
            for (const QAction *top : bar)
                if (top->menu()) {
                    expectUniqueMnemonics(top->menu()->actions(), lang.toStdString() + " " + top->text().toStdString());
                    all << top->menu()->actions();
                }
            for (const QAction *a : all) {
                if (a->isSeparator())
                    continue;
                if (lang == QLatin1String("EN"))
                    english << a->text();
                else if (a != form.actLibrarySectionEdit && a != form.actLibrarySteelEdit) {
                    EXPECT_FALSE(english.contains(a->text())) << "untranslated: " << a->text().toStdString();
                }
            }
        }
        // Nothing is installed during the English pass, so removing the translators there has no
        // effect; after the Russian pass it restores English.
        for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>())
            QCoreApplication::removeTranslator(t);
    }
}

TEST(EngineMessages, RefusalIsShownWithItsIconAndMarksTheTask)
{
    // Records message boxes instead of showing them, for the lifetime of this scope.
    ScopedScriptedMessages messages;
    InstallEngineMessageHandler();
    // The refusal flag is cleared first, so EngineRefused reflects only the call below.
    ClearEngineRefused();
    TGeometryFullSectionLippedChannel g{20, 0.2, 7, 7, 2, 2, 90, 90, 0.3, 0.3, 0.3, 0.3};
    TGrossSectionPropertiesSingle gross{};
    TEffGeometryLippedChannel effGeom{};
    TEffSectionPropertiesSingle eff{};
    // Starts at -1 so the test can show that the engine returns without writing it.
    int32_t fully = -1;
    // Zero yield strength: the engine refuses and returns.
    LippedChannelFullEffSectionUniformCompEC(&g, 1, 0, 21000, 0.3, 0.0, 1.0, 10.0, 0.0, &gross, &effGeom, &fully,
                                             &eff);
    EXPECT_TRUE(EngineRefused());
    EXPECT_EQ(fully, -1);
    ASSERT_EQ(messages.boxes.shown().size(), 1);
    // The refusal is shown with the error icon, and the text starts with the section name and the
    // reason.
    EXPECT_EQ(messages.boxes.shown()[0].icon, MsgIcon::Error);
    EXPECT_TRUE(messages.boxes.shown()[0].text.startsWith(
        QStringLiteral("Lipped Channel. Yield strength is equal to zero. Update input data.")));
    // Removes the handler so that engine messages in later tests do not reach the handler
    // installed here.
    KorvaneSetMessageHandler(nullptr, nullptr);
}
