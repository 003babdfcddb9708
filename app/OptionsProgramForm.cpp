/*
 * Program options dialog: it builds four groups (language, help viewer, library folders, report
 * export) and fills them from the program's settings each time the program shows it. FormShow
 * loads the settings into the widgets, and the Save handler checks the viewer path, writes the
 * settings back, writes the language override for the program family and then accepts. Outside
 * Save, the only setting written is ExportToHTML, which FormShow forces on when Excel is not
 * available. FitHeightToContents runs after each show, each resize and each switch of the export
 * target, so wrapped texts and shown or hidden parts always fit.
 */
#include "OptionsProgramForm.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>

#include "widgets/ButtonsFrame.h"
#include "ExcelAvailable.h"
#include "files/Folders.h"
#include "widgets/HelpModule.h"
#include "files/LanguageOverride.h"
#include "widgets/MessageBoxes.h"
#include "widgets/TextFromStart.h"
#include "model/ProgramState.h"
#include "ResourceLibrary.h"
#include "SiblingPrograms.h"

namespace {

// Widest a folder field grows to show its path whole, pixels (a longer path
// shows from its start, whole in the tooltip).
constexpr int FolderFieldMaxWidth = 900;

// A library folder in its field: the whole path when it fits the screen.
void ShowFolder(QLineEdit *aEdit, const QString &aPath)
{
    // The least width is the text's advance plus both frames plus 12, capped at
    // FolderFieldMaxWidth: a 700 px path with 1 px frames needs 714; a 1000 px path stops at 900.
    SetTextFromStart(aEdit, aPath);
    const int frame = 2 * aEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int needed = aEdit->fontMetrics().horizontalAdvance(aPath) + frame + 12; // 12: the text margins
    aEdit->setMinimumWidth(std::min(needed, FolderFieldMaxWidth));
}

// The edit shows a program in the program folder by its name alone.
QString shownExeName(const QString &path)
{
    // A name alone is shown only when the path has a '/' and its folder plus '/' equals
    // GetExeDir(); a bare name or a path elsewhere is shown as given.
    const QFileInfo info(path);
    if (path.contains(QLatin1Char('/')) && info.absolutePath() + QLatin1Char('/') == GetExeDir())
        return info.fileName();
    return path;
}

} // namespace

// The program's own file comes first; a sibling whose file is missing from the program folder is
// skipped.
void SetLanguageForFamily(const QString &aLocale)
{
    WriteLocaleOverride(GetExeFile(), aLocale);
    for (std::size_t i = 0; i < SiblingPrograms.size(); ++i) {
        const QString file = SiblingProgramFile(GetExeDir(), int(i));
        if (QFileInfo::exists(file))
            WriteLocaleOverride(file, aLocale);
    }
}

// LanguageCodes and LocaleNames are matched by index, so the code at index i writes
// LocaleNames[i]; an unknown code writes nothing.
void ApplyLanguage(const QString &aLang)
{
    for (std::size_t i = 0; i < LanguageCodes.size(); ++i)
        if (aLang == QLatin1String(LanguageCodes[i])) {
            SetLanguageForFamily(LocaleNames.at(qsizetype(i)));
            return;
        }
}

// The checked states below are set before the signals are connected, so no handler runs during
// construction; FormShow replaces them on each show.
TOptionsProgramForm::TOptionsProgramForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Program Options"));
    SetHelpKeyword(this, QStringLiteral("OptionsProgramForm"));
    resize(620, 285);

    GroupBox1 = new QGroupBox(tr("Language"), this);
    lstLang = new QComboBox(GroupBox1);
    lstLang->setMaxVisibleItems(2);
    Label1 = new QLabel(tr("Language"), GroupBox1);
    Label2 = new QLabel(tr("Change language to all Velmora family applications "), GroupBox1);
    Label2->setWordWrap(true);
    // Translated with the interface texts: holds the interface language code.
    lblLangInterface = new QLabel(tr("EN"), GroupBox1);
    lblLangInterface->setVisible(false);
    lblLangNotEqual = new QLabel(tr("Actual Language not corresponds Settings Language!"), GroupBox1);
    lblLangNotEqual->setWordWrap(true);
    lblLangNotEqual->setStyleSheet(QStringLiteral("color: #a00000;"));
    auto *g1 = new QGridLayout(GroupBox1);
    g1->addWidget(Label1, 0, 0);
    g1->addWidget(lstLang, 0, 1);
    g1->addWidget(Label2, 1, 0, 1, 2);
    g1->addWidget(lblLangNotEqual, 2, 0, 1, 2);

    GroupBox2 = new QGroupBox(tr("Help"), this);
    chkSumatraPDF = new QCheckBox(tr("Use this PDF viewer for Help"), GroupBox2);
    Label3 = new QLabel(tr("Path to exe-file"), GroupBox2);
    edtSumatraPDFexe = new QLineEdit(QStringLiteral("SumatraPDF"), GroupBox2);
    edtSumatraPDFexe->setEnabled(false);
    btnSelectExe = new QPushButton(QStringLiteral("..."), GroupBox2);
    btnSelectExe->setEnabled(false);
    btnSelectExe->setFixedWidth(30);
    auto *g2 = new QGridLayout(GroupBox2);
    g2->addWidget(chkSumatraPDF, 0, 0, 1, 3);
    g2->addWidget(Label3, 1, 0);
    g2->addWidget(edtSumatraPDFexe, 1, 1);
    g2->addWidget(btnSelectExe, 1, 2);

    GroupBox3 = new QGroupBox(tr("Folders"), this);
    edtQuenlithPath = new QLineEdit(GroupBox3);
    edtDunmarraPath = new QLineEdit(GroupBox3);
    edtQuenlithPath->setReadOnly(true);
    edtDunmarraPath->setReadOnly(true);
    btnOpenQuenlithPath = new QPushButton(QStringLiteral(">"), GroupBox3);
    btnOpenDunmarraPath = new QPushButton(QStringLiteral(">"), GroupBox3);
    for (QPushButton *b : {btnOpenQuenlithPath, btnOpenDunmarraPath}) {
        b->setToolTip(tr("Open Folder"));
        b->setFixedWidth(30);
    }
    auto *g3 = new QGridLayout(GroupBox3);
    g3->addWidget(new QLabel(tr("Steel libraries"), GroupBox3), 0, 0);
    g3->addWidget(edtQuenlithPath, 0, 1);
    g3->addWidget(btnOpenQuenlithPath, 0, 2);
    g3->addWidget(new QLabel(tr("Section libraries"), GroupBox3), 1, 0);
    g3->addWidget(edtDunmarraPath, 1, 1);
    g3->addWidget(btnOpenDunmarraPath, 1, 2);

    GroupBox4 = new QGroupBox(tr("Report export to"), this);
    rbExportToExcel = new QRadioButton(tr("MS Excel"), GroupBox4);
    rbExportToHTML = new QRadioButton(tr("HTML file"), GroupBox4);
    rbExportToExcel->setChecked(true);
    panelHTML = new QWidget(GroupBox4);
    rbExportAll = new QRadioButton(tr("&Whole report"), panelHTML);
    rbExportTab = new QRadioButton(tr("Current tab only"), panelHTML);
    rbExportTab->setChecked(true);
    auto *ph = new QVBoxLayout(panelHTML);
    ph->setContentsMargins(20, 0, 0, 0);
    ph->addWidget(rbExportAll);
    ph->addWidget(rbExportTab);
    auto *g4 = new QVBoxLayout(GroupBox4);
    g4->addWidget(rbExportToExcel);
    g4->addWidget(rbExportToHTML);
    g4->addWidget(panelHTML);

    ButtonsFrame1 = new TButtonsFrame(this);
    ButtonsFrame1->btnOk->setText(tr("Save"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(GroupBox1, 0, 0);
    grid->addWidget(GroupBox2, 1, 0);
    grid->addWidget(GroupBox3, 0, 1);
    grid->addWidget(GroupBox4, 1, 1);
    grid->addWidget(ButtonsFrame1, 2, 0, 1, 2);

    connect(chkSumatraPDF, &QCheckBox::toggled, this, &TOptionsProgramForm::chkSumatraPDFClick);
    connect(btnSelectExe, &QPushButton::clicked, this, &TOptionsProgramForm::btnSelectExeClick);
    // Both radio buttons go to one handler, so a switch calls it twice (one untoggles, one
    // toggles); it only reads the present state, so the second call changes nothing.
    connect(rbExportToHTML, &QRadioButton::toggled, this, &TOptionsProgramForm::rbExportToHTMLClick);
    connect(rbExportToExcel, &QRadioButton::toggled, this, &TOptionsProgramForm::rbExportToHTMLClick);
    connect(btnOpenQuenlithPath, &QPushButton::clicked, this, &TOptionsProgramForm::btnOpenQuenlithPathClick);
    connect(btnOpenDunmarraPath, &QPushButton::clicked, this, &TOptionsProgramForm::btnOpenDunmarraPathClick);
    connect(ButtonsFrame1->btnOk, &QPushButton::clicked, this, &TOptionsProgramForm::ButtonsFrame1btnOkClick);
}

// Only a show the program asks for reloads the settings; a spontaneous one, such as a restore from
// minimized, keeps what the user has edited. The height is fitted after the base show has laid the
// dialog out.
void TOptionsProgramForm::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
    FitHeightToContents();
}

// A new width changes how many lines the wrapped labels take, so the least height is worked out
// again.
void TOptionsProgramForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    FitHeightToContents();
}

void TOptionsProgramForm::FitHeightToContents()
{
    // The wrapped texts need more lines in a narrower window, and the note
    // on the language and the choices of the HTML export come and go: the
    // least height is that of the contents at the present width.
    QLayout *grid = layout();
    // Activating the layout first makes the height-for-width use the present visibility of the
    // language note and the HTML panel.
    grid->activate();
    const int needed = std::max(grid->totalHeightForWidth(width()), grid->totalMinimumSize().height());
    // When the least height is unchanged, nothing is set; if the resize below causes another
    // resize event, that call stops here.
    if (needed == minimumHeight())
        return;
    setMinimumHeight(needed);
    // The window only grows to fit; a window taller than needed keeps its height.
    if (height() < needed)
        resize(width(), needed);
}

void TOptionsProgramForm::FormShow()
{
    // Only languages with a resource library in the program folder are listed.
    lstLang->clear();
    for (std::size_t i = 0; i < LanguageCodes.size(); ++i) {
        const QString code = QString::fromLatin1(LanguageCodes[i]);
        if (!ResourceLibraryExists(GetExeDir(), code))
            continue;
        lstLang->addItem(QString::fromUtf8(LanguageNames[i]), code);
        if (SettingsLanguage() == code)
            lstLang->setCurrentIndex(lstLang->count() - 1);
    }
    // A saved language that is not listed leaves no selection, and the Save handler then leaves
    // the language alone.
    if (lstLang->findData(SettingsLanguage()) < 0)
        lstLang->setCurrentIndex(-1);

    LangOptions = SettingsLanguage();
    // lblLangInterface holds the translated "EN", so its text is the language code of the
    // interface now running; the note shows when the saved language differs from it.
    LangInterface = lblLangInterface->text();
    lblLangNotEqual->setVisible(LangOptions != LangInterface);

    chkSumatraPDF->setChecked(UseSumatraPDF);
    // setChecked emits nothing when the state is unchanged, so the enabled state of the path edit
    // and its button is set here directly.
    chkSumatraPDFClick();
    edtSumatraPDFexe->setText(shownExeName(ExeSumatraPDF));

    ShowFolder(edtQuenlithPath, GetCommonDataDir() + SteelLibraryFolder + QLatin1Char('/'));
    ShowFolder(edtDunmarraPath, GetCommonDataDir() + SectionLibraryFolder + QLatin1Char('/'));

    // ExportToHTML is written to the setting here, before Save, so the stored value becomes HTML
    // even if the dialog is cancelled.
    if (!ExcelAvailable()) {
        rbExportToExcel->setEnabled(false);
        rbExportToExcel->setToolTip(tr("Not available: the desktop has no application for .xlsx files"));
        ExportToHTML = true;
    }
    rbExportToHTML->setChecked(ExportToHTML);
    rbExportToExcel->setChecked(!ExportToHTML);
    // This is called directly for the same reason as chkSumatraPDFClick above: an unchanged radio
    // button emits no toggled signal.
    rbExportToHTMLClick();
    rbExportAll->setChecked(HTMLExportAllPages);
    rbExportTab->setChecked(!HTMLExportAllPages);
}

void TOptionsProgramForm::rbExportToHTMLClick()
{
    panelHTML->setVisible(rbExportToHTML->isChecked());
    // FormShow calls this before the dialog is visible; showEvent fits the height after the show
    // instead.
    if (isVisible())
        FitHeightToContents();
}

void TOptionsProgramForm::chkSumatraPDFClick()
{
    edtSumatraPDFexe->setEnabled(chkSumatraPDF->isChecked());
    btnSelectExe->setEnabled(chkSumatraPDF->isChecked());
}

void TOptionsProgramForm::btnSelectExeClick()
{
    const QString text = edtSumatraPDFexe->text();
    // The file dialog opens in the folder of the path in the edit, or in the program folder when
    // the edit holds a bare name. Cancelling returns an empty string and leaves the edit as it
    // was.
    const QString start = text.contains(QLatin1Char('/')) ? QFileInfo(text).absolutePath() : GetExeDir();
    const QString chosen = QFileDialog::getOpenFileName(this, QString(), start, tr("all files (*)"));
    if (!chosen.isEmpty())
        edtSumatraPDFexe->setText(shownExeName(chosen));
}

void TOptionsProgramForm::btnOpenQuenlithPathClick()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(edtQuenlithPath->text()));
}

void TOptionsProgramForm::btnOpenDunmarraPathClick()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(edtDunmarraPath->text()));
}

void TOptionsProgramForm::ButtonsFrame1btnOkClick()
{
    const QString exe = edtSumatraPDFexe->text();
    // When the check fails, a message is shown and nothing is written, and the dialog stays open.
    if (chkSumatraPDF->isChecked()) {
        // A bare name is looked for in the program folder, where it will be started from.
        const QString path = exe.contains(QLatin1Char('/')) ? exe : GetExeDir() + exe;
        if (!QFileInfo(path).isFile()) {
            ShowMessage(tr("File not found: %1").arg(exe));
            return;
        }
    }
    UseSumatraPDF = chkSumatraPDF->isChecked();
    // The path is stored whole even when the viewer is not used: a bare name gets the program
    // folder in front of it.
    ExeSumatraPDF = exe.contains(QLatin1Char('/')) ? exe : GetExeDir() + exe;

    if (lstLang->currentIndex() >= 0) {
        const QString code = lstLang->currentData().toString();
        // A choice equal to the saved language is still applied when the interface runs in another
        // one, so the override is rewritten for the whole family.
        if (code != LangOptions || code != LangInterface) {
            // The running program keeps Lang (its templates and resource
            // file) until it restarts; the settings take the new one.
            LangNextStart = code == Lang ? QString() : code;
            ApplyLanguage(code);
            // Both languages at once: the interface may not be in the one just chosen.
            ShowMessage(QStringLiteral("Restart the program to use the selected language.\n") +
                        QString::fromUtf8("Изменение языка будет доступно только после перезагрузки программы!"));
        }
    }
    ExportToHTML = rbExportToHTML->isChecked();
    // Both export choices are saved as shown, including the HTML page choice while Excel is the
    // target.
    HTMLExportAllPages = rbExportAll->isChecked();
    accept();
}
