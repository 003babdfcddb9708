/*
 * Tests the program-options, units and about dialogs against the global program state they read
 * and write. Each test builds a dialog over the temporary portable program folder, drives its
 * controls or buttons, and then checks the globals, the settings files in data/ and the scripted
 * message boxes. The fixture fixes the interface language and the export and viewer switches
 * before every test, and puts the language back afterwards. For settings that the main form saves,
 * the order is: create the dialog, close it, then hand its result to the TMainForm closing
 * handler, which decides whether anything is written.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "AboutForm.h"
#include "widgets/ButtonsFrame.h"
#include "ExcelAvailable.h"
#include "widgets/HelpModule.h"
#include "files/IniFile.h"
#include "files/LanguageOverride.h"
#include "MainForm.h"
#include "OptionsProgramForm.h"
#include "OptionsUnitsForm.h"
#include "ProgramFolderFixture.h"
#include "model/ProgramState.h"
#include "model/VersionInfo.h"
#include "../WindowFit.h"

namespace {

class OptionsDialogsTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // Workbook export is reported as available, so the export choice starts enabled;
        // WithoutWorkbookViewerHtmlIsForced turns it off for itself.
        SetExcelAvailableForTest(true);
        // Lang is a global that the tests change freely, so its value is kept here for TearDown to
        // put back.
        savedLang = Lang;
        Lang = QStringLiteral("EN");
        // The export and external-viewer switches start off, so that every test sees the same
        // choices when the dialog opens.
        ExportToHTML = false;
        HTMLExportAllPages = false;
        UseSumatraPDF = false;
        ExeSumatraPDF = QStringLiteral("SumatraPDF");
    }
    void TearDown() override
    {
        Lang = savedLang;
        // Clearing LangNextStart keeps whatever an accepted dialog stored there from reaching the
        // next test.
        LangNextStart.clear();
        // nullopt drops the test value for workbook availability.
        SetExcelAvailableForTest(std::nullopt);
        ProgramFolderTest::TearDown();
    }
    QString savedLang;
    // Returns the display names in the language combo box, in their order, for comparison with the
    // expected list.
    static QStringList offered(const TOptionsProgramForm &form)
    {
        QStringList names;
        for (int i = 0; i < form.lstLang->count(); ++i)
            names << form.lstLang->itemText(i);
        return names;
    }
};

} // namespace

TEST_F(OptionsDialogsTest, OnlyLanguagesWithTheirResourceFileAreOffered)
{
    // Only the English resource file exists while Lang is RU. No entry matches, so nothing is
    // selected (index -1) and the note that interface and settings differ is shown.
    addResourceLibrary(QStringLiteral("EN"));
    Lang = QStringLiteral("RU");
    TOptionsProgramForm form;
    form.show();
    EXPECT_EQ(offered(form), QStringList{"English"});
    EXPECT_EQ(form.lstLang->currentIndex(), -1);
    EXPECT_TRUE(form.lblLangNotEqual->isVisible());
    // OK with nothing selected still accepts, changes nothing and shows no message.
    form.ButtonsFrame1->btnOk->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(Lang, QStringLiteral("RU")); // nothing selected: the language stays
    EXPECT_TRUE(messages.boxes.shown().isEmpty());

    // Once the Russian resource file is present, a new dialog lists English first and selects the
    // entry that matches Lang.
    addResourceLibrary(QStringLiteral("RU"));
    TOptionsProgramForm both;
    both.show();
    EXPECT_EQ(offered(both), (QStringList{"English", QString::fromUtf8("Русский")}));
    EXPECT_EQ(both.lstLang->currentText(), QString::fromUtf8("Русский"));
}

TEST_F(OptionsDialogsTest, LanguageOverrideIsWrittenForTheProgramAndPresentSiblingsOnly)
{
    addResourceLibrary(QStringLiteral("EN"));
    addResourceLibrary(QStringLiteral("RU"));
    // Two executable siblings sit beside the program file. The expected keys are the program's own
    // name Velmora plus these two, so only siblings present on disk get an entry.
    writeFile(QStringLiteral("Dunmarra"), "#!/bin/sh\n", true);
    writeFile(QStringLiteral("KestraTruss"), "#!/bin/sh\n", true);
    Lang = QStringLiteral("RU");
    TOptionsProgramForm form;
    form.show();
    // findData looks the entry up by the language code kept as item data, not by its display text.
    form.lstLang->setCurrentIndex(form.lstLang->findData(QStringLiteral("EN")));
    form.ButtonsFrame1->btnOk->click();
    // The choice goes to the settings for the next start, while Lang keeps the language of the
    // current run.
    EXPECT_EQ(SettingsLanguage(), QStringLiteral("EN"));
    EXPECT_EQ(Lang, QStringLiteral("RU")) << "the run keeps the language it started with";
    // Portable: the file in the program's data folder, keyed by file name.
    EXPECT_EQ(LanguageOverridesFileName(), dir.filePath(QStringLiteral("data/LanguageOverrides.ini")));
    const IniFile overrides(LanguageOverridesFileName());
    // The key order Velmora, KestraTruss, Dunmarra is part of what is checked.
    EXPECT_EQ(overrides.keys(QStringLiteral("Overrides")), (QStringList{"Velmora", "KestraTruss", "Dunmarra"}));
    // The override value is a locale name, en-US for EN, not the short code the settings hold.
    EXPECT_EQ(overrides.readString("Overrides", "Dunmarra", ""), QStringLiteral("en-US"));
    ASSERT_EQ(messages.boxes.shown().size(), 1);
    EXPECT_TRUE(messages.boxes.shown()[0].text.startsWith(
        QStringLiteral("Restart the program to use the selected language.\n")));

    // Settings and interface language already English: no override, no message.
    messages.boxes.clear();
    // Removing the override file means that its absence after the second OK shows an unchanged
    // choice writes nothing.
    QFile::remove(LanguageOverridesFileName());
    TOptionsProgramForm again;
    again.show();
    again.ButtonsFrame1->btnOk->click();
    EXPECT_FALSE(QFile::exists(LanguageOverridesFileName()));
    EXPECT_TRUE(messages.boxes.shown().isEmpty());
}

TEST_F(OptionsDialogsTest, WithoutWorkbookViewerHtmlIsForced)
{
    // Without a workbook viewer, the workbook choice is disabled and HTML is checked with its
    // panel visible; the ExportToHTML global ends true even though the dialog is rejected.
    SetExcelAvailableForTest(false);
    TOptionsProgramForm form;
    form.show();
    EXPECT_FALSE(form.rbExportToExcel->isEnabled());
    EXPECT_TRUE(form.rbExportToHTML->isChecked());
    EXPECT_TRUE(form.panelHTML->isVisible());
    form.reject();
    EXPECT_TRUE(ExportToHTML); // also after Cancel
}

TEST_F(OptionsDialogsTest, LibraryFoldersShowTheirWholePath)
{
    TOptionsProgramForm form;
    form.show();
    // Processing events lets the layout settle, so the edit widths are final before they are
    // measured.
    QCoreApplication::processEvents();
    for (QLineEdit *edit : {form.edtQuenlithPath, form.edtDunmarraPath}) {
        const QString path = edit->text();
        EXPECT_TRUE(path.endsWith(QLatin1Char('/'))) << path.toStdString();
        // Each folder edit must be wide enough for its whole text, scrolled to its start, and
        // carry the same path as its tooltip.
        EXPECT_GE(edit->contentsRect().width(), edit->fontMetrics().horizontalAdvance(path))
            << "the whole path in view: " << path.toStdString();
        EXPECT_EQ(edit->cursorPosition(), 0);
        EXPECT_EQ(edit->toolTip(), path);
    }
}

TEST_F(OptionsDialogsTest, MissingViewerKeepsTheDialogOpen)
{
    TOptionsProgramForm form;
    form.show();
    // Turning on the external viewer with a name that is no file makes OK show one "File not
    // found" message. The dialog stays open and the viewer flag stays off.
    form.chkSumatraPDF->setChecked(true);
    form.edtSumatraPDFexe->setText(QStringLiteral("no-such-viewer"));
    form.ButtonsFrame1->btnOk->click();
    ASSERT_EQ(messages.boxes.shown().size(), 1);
    EXPECT_EQ(messages.boxes.shown()[0].text, QStringLiteral("File not found: no-such-viewer"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(UseSumatraPDF);

    // Once an executable of that name exists in the program folder, the same dialog accepts and
    // stores its full path, so a bare name is resolved against the program folder.
    writeFile(QStringLiteral("viewer"), "#!/bin/sh\n", true);
    form.edtSumatraPDFexe->setText(QStringLiteral("viewer"));
    form.ButtonsFrame1->btnOk->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(UseSumatraPDF);
    EXPECT_EQ(ExeSumatraPDF, exe(QStringLiteral("viewer")));
}

TEST_F(OptionsDialogsTest, CommonSectionIsSavedOnOkOnly)
{
    TMainForm main;
    ExportToHTML = true;
    // The handler is called directly with each result and no dialog shown: a rejected close leaves
    // no Common section in VelmoraCommon.INI, and an accepted one writes it.
    main.ProgramOptionsClosed(QDialog::Rejected);
    EXPECT_FALSE(IniFile(exe("data/VelmoraCommon.INI")).sectionExists(QStringLiteral("Common")));
    main.ProgramOptionsClosed(QDialog::Accepted);
    EXPECT_TRUE(IniFile(exe("data/VelmoraCommon.INI")).sectionExists(QStringLiteral("Common")));
}

TEST_F(OptionsDialogsTest, UnitsDialogSwitchesSystemAndDecimalsAndSavesOnOkOnly)
{
    TMainForm main;
    // The length unit and decimals are recorded so the Cancel pass can be checked to leave them as
    // they were.
    const std::int16_t lengthUnit = DM->mLengths->ListIndex();
    const std::int16_t lengthDecimals = DM->mLengths->DecPlaces();
    {
        TOptionsUnitsForm form;
        form.show();
        EXPECT_TRUE(form.frmLengths->SymbolList->isEnabled());
        form.lstUnitsSystem->setCurrentIndex(1); // US
        // The click handler is called directly after the index is set. It switches DM to US units
        // at once, before OK or Cancel, and leaves only the decimals editable.
        form.lstUnitsSystemClick();
        EXPECT_FALSE(form.frmLengths->SymbolList->isEnabled()); // only decimals in US
        EXPECT_EQ(DM->CurrentUnitsSystem(), TUnitsSystem::USunits);
        form.frmLengths->DecPlaces->setValue(5);
        form.reject();
        // The form's result goes to the main form's handler. On Rejected it must undo the live
        // switch: system, unit and decimals are as before, and no common settings file exists.
        main.UnitsDialogClosed(form.result());
    }
    EXPECT_EQ(UnitsSystem, TUnitsSystem::SIunits);
    EXPECT_EQ(DM->CurrentUnitsSystem(), TUnitsSystem::SIunits);
    EXPECT_EQ(DM->mLengths->ListIndex(), lengthUnit);
    EXPECT_EQ(DM->mLengths->DecPlaces(), lengthDecimals);
    EXPECT_FALSE(QFile::exists(exe("data/VelmoraCommon.INI")));

    {
        TOptionsUnitsForm form;
        form.show();
        form.lstUnitsSystem->setCurrentIndex(1);
        form.lstUnitsSystemClick();
        form.frmLengths->DecPlaces->setValue(5);
        // On OK the same steps stick: US units, five decimals, and the units system saved as US.
        form.ButtonsFrame1->btnOk->click();
        main.UnitsDialogClosed(form.result());
    }
    EXPECT_EQ(UnitsSystem, TUnitsSystem::USunits);
    EXPECT_EQ(DM->mLengths->DecPlaces(), 5);
    const IniFile saved(exe("data/VelmoraCommon.INI"));
    EXPECT_EQ(saved.readString("Units", "UnitsSystem", ""), QStringLiteral("US"));
}

TEST_F(OptionsDialogsTest, UnitRowShowsTheDefaultDecimalsOfTheChosenUnitWithoutChangingTheMeasure)
{
    TOptionsUnitsForm form;
    form.show();
    TSetupMeasureFrame *row = form.frmLengths;
    const std::int16_t unit = DM->mLengths->ListIndex();
    // other is entry 0 or entry 1, whichever differs from the current unit.
    const int other = unit == 0 ? 1 : 0;
    row->SymbolList->setCurrentIndex(other);
    // The change handler updates only the row. The row's decimals then equal what the measure
    // reports once it is switched to that unit.
    row->SymbolListChange();
    EXPECT_EQ(DM->mLengths->ListIndex(), unit); // the measure is left as it was
    DM->mLengths->SetMeasureListIndex(std::int16_t(other));
    EXPECT_EQ(row->DecPlaces->value(), DM->mLengths->DecPlaces());
    // The ratio row hides its unit list and allows no fewer than one decimal.
    EXPECT_FALSE(form.frmRatios->SymbolList->isVisible());
    EXPECT_EQ(form.frmRatios->DecPlaces->minimum(), 1);
    form.reject();
}

TEST_F(OptionsDialogsTest, AboutBoxShowsTheVersionOfTheBuild)
{
    TAboutForm about;
    about.show();
    // VELMORA_VERSION is a build-time macro, so the box must show exactly the version the build
    // was given.
    EXPECT_EQ(about.txtVersion->text(), QStringLiteral(VELMORA_VERSION));
    EXPECT_TRUE(about.txtMail->text().startsWith(QStringLiteral("mailto:")));
    // The copy menu action puts the mail link's text on the clipboard.
    about.mnuCopy2Click();
    EXPECT_EQ(QApplication::clipboard()->text(), about.txtMail->text());
    // The rendered box is saved as an image for inspection only; nothing is asserted on it.
    about.grab().save(QStringLiteral("/tmp/velmora-about.png"));
}

// After a language change the dialog shows the note that the interface and
// the settings differ; with the HTML export its two choices show as well. In
// either interface language every text is whole, also when the export target
// is switched while the dialog is open.
TEST_F(OptionsDialogsTest, AfterALanguageChangeTheNoteAndTheExportChoicesShowWhole)
{
    addResourceLibrary(QStringLiteral("EN"));
    addResourceLibrary(QStringLiteral("RU"));
    // The same steps run with the English interface and then the Russian one. The Russian
    // translation is installed only on the second pass and is not removed here.
    for (const QString interface : {QStringLiteral("EN"), QStringLiteral("RU")}) {
        SCOPED_TRACE(interface.toStdString());
        if (interface == QLatin1String("RU"))
            ASSERT_TRUE(InstallInterfaceTranslation(*QCoreApplication::instance(), interface));
        Lang = interface;
        LangNextStart.clear();
        ExportToHTML = true;
        {
            TOptionsProgramForm change;
            change.show();
            // The first dialog switches to the other language, so the second dialog opens with the
            // differing-language note and the HTML choices visible.
            change.lstLang->setCurrentIndex(change.lstLang->findData(interface == QLatin1String("EN") ? "RU" : "EN"));
            change.ButtonsFrame1->btnOk->click();
            ASSERT_EQ(change.result(), QDialog::Accepted);
        }
        TOptionsProgramForm again;
        again.show();
        QApplication::processEvents();
        EXPECT_TRUE(again.lblLangNotEqual->isVisible());
        EXPECT_TRUE(again.rbExportTab->isVisible());
        // faults lets layout settle and then collects squeezed texts, clipped captions and
        // overlapping siblings. It is called once to test and once more to build the failure
        // message.
        const auto faults = [&again] {
            QApplication::processEvents();
            return SqueezedTexts(again) + ClippedCaptions(again) + OverlappingSiblings(again);
        };
        EXPECT_TRUE(faults().isEmpty()) << faults().join(u'\n').toStdString();
        // Switching to the workbook choice and back to HTML checks that the HTML options are laid
        // out whole again after being hidden and shown.
        again.rbExportToExcel->setChecked(true);
        again.rbExportToHTML->setChecked(true);
        EXPECT_TRUE(faults().isEmpty()) << "switched to HTML: " << faults().join(u'\n').toStdString();
        again.reject();
    }
}
