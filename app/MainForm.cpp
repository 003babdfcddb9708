/*
 * Runs the main window. Its constructor draws the picture, builds the menus and then runs the
 * start-up sequence: it loads the unit, program and common settings, corrects the design code,
 * derives the working design values, and opens the help file and the language resource library.
 * The first show that the program requests reports a missing resource library or replaced
 * settings, then enables the calculation entries. After that, each menu entry either opens a task
 * or options dialog modally on the stack, or starts a sibling program with this window's id;
 * options are saved only when their dialog ends with OK.
 */
#include "MainForm.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>
#include <QShowEvent>

#include "AboutForm.h"
#include "files/CommonSettings.h"
#include "model/DesignDefaults.h"
#include "files/ExecutableFile.h"
#include "files/Folders.h"
#include "widgets/HelpKeywords.h"
#include "widgets/HelpModule.h"
#include "widgets/MessageBoxes.h"
#include "OptionsProgramForm.h"
#include "OptionsDesignDetailsForm.h"
#include "tension/MemberTensionForm.h"
#include "column/MemberComprForm.h"
#include "OptionsUnitsForm.h"
#include "files/ProgramSettings.h"
#include "model/ProgramState.h"
#include "ResourceLibrary.h"
#include "SectionPropertyForm.h"
#include "SiblingPrograms.h"
#include "beamcolumn/MemberBeamColumnForm.h"
#include "model/UnitsDataModule.h"

TMainForm *MainForm = nullptr;

namespace {

// The picture of the main window: a lipped channel over a steel-blue ground.
QPixmap mainPicture(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0, QColor(28, 63, 102));
    ground.setColorAt(1, QColor(120, 150, 180));
    p.fillRect(image.rect(), ground);
    // Every coordinate is scaled by height/296, so the drawing laid out for 296 pixels fits any
    // height; the constructor asks for 492×296, where s is 1.
    const double s = size.height() / 296.0;
    p.setPen(QPen(QColor(235, 240, 245), 9 * s, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The same lipped C outline as the About picture: the back at x 60, the lips at x 150 and 35
    // units long.
    const QPointF channel[] = {{150 * s, 95 * s}, {150 * s, 60 * s}, {60 * s, 60 * s},
                               {60 * s, 236 * s}, {150 * s, 236 * s}, {150 * s, 201 * s}};
    p.drawPolyline(channel, 6);
    QFont title(QStringLiteral("Sans"), 30);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRectF(190 * s, 95 * s, 290 * s, 60 * s), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Velmora"));
    QFont sub(QStringLiteral("Sans"), 11);
    p.setFont(sub);
    p.drawText(QRectF(192 * s, 155 * s, 290 * s, 50 * s), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QCoreApplication::translate("TMainForm", "Cold-formed steel members"));
    return QPixmap::fromImage(image);
}

} // namespace

TMainForm::TMainForm(QWidget *parent) : QMainWindow(parent)
{
    MainForm = this;
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    Image1 = new QLabel(this);
    // Scaled contents let the picture stretch with the window within the size limits set below.
    Image1->setScaledContents(true);
    Image1->setPixmap(mainPicture(QSize(492, 296)));
    setCentralWidget(Image1);
    createActions();
    // The height adds the menu bar's height, so createActions must run first to give the bar its
    // menus.
    resize(492, 296 + menuBar()->sizeHint().height());
    setMinimumSize(400, 300);
    setMaximumSize(500, 350);
    // FormCreate comes last because CorrectMenuFile inside it enables or disables actions that
    // createActions made.
    FormCreate();
}

TMainForm::~TMainForm()
{
    FormDestroy();
    // The global is cleared only if it still points at this window.
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::createActions()
{
    // Makes a named action owned by the window. With a handler, the action is connected to
    // triggered; without one, it stays disabled, as Beam, Purlin and Frame do.
    const auto action = [this](const QString &text, const char *name, void (TMainForm::*handler)()) {
        auto *a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        if (handler)
            connect(a, &QAction::triggered, this, handler);
        else
            a->setEnabled(false); // no handler: the entry stays disabled
        return a;
    };
    actLibrarySectionEdit = action(tr("&Dunmarra"), "actLibrarySectionEdit", &TMainForm::actLibrarySectionEditExecute);
    actLibrarySteelEdit = action(tr("&Quenlith"), "actLibrarySteelEdit", &TMainForm::actLibrarySteelEditExecute);
    // Exit is made without a handler and then enabled by hand, because it closes the window
    // through QWidget::close rather than a TMainForm method.
    FileExit1 = action(tr("E&xit"), "FileExit1", nullptr);
    FileExit1->setEnabled(true);
    FileExit1->setStatusTip(tr("Quits the application"));
    connect(FileExit1, &QAction::triggered, this, &QWidget::close);
    actSectionProperty = action(tr("&Section"), "actSectionProperty", &TMainForm::actSectionPropertyExecute);
    actMemberTension = action(tr("&Tension"), "actMemberTension", &TMainForm::actMemberTensionExecute);
    actMemberColumn = action(tr("&Column"), "actMemberColumn", &TMainForm::actMemberColumnExecute);
    actMemberBeamColumn =
        action(tr("&Beam-Column"), "actMemberBeamColumn", &TMainForm::actMemberBeamColumnExecute);
    actBeam = action(tr("&Beam"), "actBeam", nullptr);
    actPurlin = action(tr("&Purlin"), "actPurlin", nullptr);
    actTruss = action(tr("&Truss"), "actTruss", &TMainForm::actTrussExecute);
    actFrame = action(tr("&Frame"), "actFrame", nullptr);
    actDesignDetails = action(tr("&Design Details"), "actDesignDetails", &TMainForm::actDesignDetailsExecute);
    actUnits = action(tr("&Units and Decimal Places"), "actUnits", &TMainForm::actUnitsExecute);
    actProgramOptions = action(tr("&Program Options"), "actProgramOptions", &TMainForm::actProgramOptionsExecute);
    HelpContents1 = action(tr("Velmora &Help"), "HelpContents1", &TMainForm::HelpContents1Execute);
    HelpContents1->setStatusTip(tr("Help Contents"));
    HelpOnHelp1 = action(tr("&About"), "HelpOnHelp1", &TMainForm::HelpOnHelp1Execute);
    HelpOnHelp1->setStatusTip(tr("Help on help"));
    // The calculations are enabled when the window is first shown.
    for (QAction *a : {actSectionProperty, actMemberTension, actMemberColumn, actMemberBeamColumn})
        a->setEnabled(false);

    mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->addAction(actLibrarySectionEdit);
    mnuFile->addAction(actLibrarySteelEdit);
    mnuFile->addSeparator();
    mnuFile->addAction(FileExit1);
    // Section is placed straight on the menu bar, so it runs on click without opening a menu.
    menuBar()->addAction(actSectionProperty);
    mnuMember = menuBar()->addMenu(tr("&Member"));
    mnuMember->addActions({actMemberTension, actMemberColumn, actMemberBeamColumn});
    mnuStructure = menuBar()->addMenu(tr("S&tructure"));
    mnuStructure->addActions({actBeam, actPurlin, actTruss, actFrame});
    mnuOptions = menuBar()->addMenu(tr("&Options"));
    mnuOptions->addActions({actDesignDetails, actUnits, actProgramOptions});
    mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->addActions({HelpContents1, HelpOnHelp1});
}

void TMainForm::FormCreate()
{
    FavoriteProfile.ProfileType = TProfileType::UnknownProfile;
    CurrentProfile.ProfileType = TProfileType::UnknownProfile;
    CorrectMenuFile();
    // Defaults are set first, then the stored unit, program and common settings are loaded over
    // them, each load adding to FReplacedSettings.
    InitDesignDetails();
    LoadUnitsSettings(DM, &FReplacedSettings);
    LoadProgramSettings(&FReplacedSettings);
    // Norms is corrected after the unit and program settings are read and before the common
    // settings, so a stored code outside 1..4 becomes 1.
    CorrectNorms(Norms);
    LoadCommonSettings(&FReplacedSettings);
    // InitUSunits runs only for US units, and before InitDesignDetails2 derives the working values
    // from everything loaded so far.
    if (UnitsSystem == TUnitsSystem::USunits)
        InitUSunits();
    InitDesignDetails2();
    // The help file name includes the language: with Lang set to "de" it would be helpde.pdf.
    HelpDM().InitHelp(QStringLiteral("help") + Lang + QStringLiteral(".pdf"));
    ResourceLibraryHandle = LoadResourceLibrary(GetExeDir(), Lang);
    setWindowTitle(QApplication::applicationName());
    // F1 in the main window opens the manual at the page of the main window.
    SetHelpKeyword(this, QStringLiteral("MainForm"));
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first show that the program itself asks for runs FormShow; a spontaneous show from
    // the window system, such as restoring from minimised, does not. FormShow runs after the base
    // handler.
    if (!shownOnce_ && !event->spontaneous()) {
        shownOnce_ = true;
        FormShow();
    }
}

void TMainForm::FormShow()
{
    // An empty handle means LoadResourceLibrary in FormCreate returned nothing; the message waits
    // until the window is shown.
    if (ResourceLibraryHandle.isEmpty())
        ShowMessage(tr("Can not load resource library"));
    if (!FReplacedSettings.empty())
        ShowMessage(ReplacedSettingsText(FReplacedSettings));
    // Enabling the calculation entries here rather than in createActions keeps them unusable until
    // the first show, after start-up's messages.
    CorrectMenuMember();
}

void TMainForm::FormDestroy()
{
    FreeResourceLibrary(ResourceLibraryHandle);
    ResourceLibraryHandle.clear();
}

void TMainForm::CorrectNorms(std::uint8_t &aNorms)
{
    // Any value outside 1..4 becomes 1: 0 and 5 both give 1, while 3 stays 3.
    if (aNorms < 1 || aNorms > 4)
        aNorms = 1;
}

void TMainForm::CorrectMenuMember()
{
    for (QAction *a : {actSectionProperty, actMemberTension, actMemberColumn, actMemberBeamColumn})
        a->setEnabled(true);
}

void TMainForm::CorrectMenuFile()
{
    // Each library editor entry is enabled only when its sibling program file in the executable's
    // folder is executable.
    actLibrarySectionEdit->setEnabled(IsExecutableFile(SiblingProgramFile(GetExeDir(), SiblingSectionEditor)));
    actLibrarySteelEdit->setEnabled(IsExecutableFile(SiblingProgramFile(GetExeDir(), SiblingSteelEditor)));
    // Structure → Truss starts a sibling program: disabled like the editors
    // when its program file is missing.
    actTruss->setEnabled(IsExecutableFile(SiblingProgramFile(GetExeDir(), SiblingTruss)));
}

QStringList TMainForm::SiblingCommandArguments() const
{
    // The sibling receives this window's native id as an unsigned 64-bit number, together with the
    // portable-mode flag.
    return SiblingArguments(quint64(const_cast<TMainForm *>(this)->winId()), PortableMode());
}

void TMainForm::actSectionPropertyExecute()
{
    TSectionPropertyForm form(this);
    form.exec();
}

// The task dialogs of the member subsystem open from here once they exist;
// until then their actions lead nowhere.
void TMainForm::actMemberTensionExecute()
{
    TMemberTensionForm form(this);
    form.exec();
}
void TMainForm::actMemberColumnExecute()
{
    // Nothing follows the window: the column saves no settings.
    TMemberComprForm form(this);
    form.exec();
}
void TMainForm::actMemberBeamColumnExecute()
{
    TMemberBeamColumnForm form(this);
    // The global points at the dialog only while exec runs; it is cleared before the stack object
    // is destroyed.
    MemberBeamColumnForm = &form;
    form.exec();
    MemberBeamColumnForm = nullptr;
}

void TMainForm::actDesignDetailsExecute()
{
    TOptionsDesignDetailsForm form(this);
    // Changes is read after exec while the dialog still exists; after OK it compares the new
    // globals with the snapshot taken when the dialog was built.
    const int result = form.exec();
    DesignDetailsClosed(result, form.Changes());
}

void TMainForm::DesignDetailsClosed(int result, const TDesignDetailsChanges &aChanged)
{
    // Any result other than Accepted changes nothing here, because the dialog's done has already
    // put the globals back.
    if (result != QDialog::Accepted)
        return;
    InitDesignDetails2(aChanged);
    SaveProgramSettings();
    CorrectMenuMember();
}

void TMainForm::actTrussExecute()
{
    RunProgram(SiblingProgramFile(GetExeDir(), SiblingTruss), SiblingCommandArguments(), true, this);
}

void TMainForm::actLibrarySectionEditExecute()
{
    RunProgram(SiblingProgramFile(GetExeDir(), SiblingSectionEditor), SiblingCommandArguments(), false, this);
}

void TMainForm::actLibrarySteelEditExecute()
{
    RunProgram(SiblingProgramFile(GetExeDir(), SiblingSteelEditor), SiblingCommandArguments(), false, this);
}

void TMainForm::actUnitsExecute()
{
    TOptionsUnitsForm form(this);
    UnitsDialogClosed(form.exec());
}

void TMainForm::UnitsDialogClosed(int result)
{
    if (result == QDialog::Accepted)
        SaveUnitsSettings();
}

void TMainForm::actProgramOptionsExecute()
{
    TOptionsProgramForm form(this);
    ProgramOptionsClosed(form.exec());
}

void TMainForm::ProgramOptionsClosed(int result)
{
    if (result == QDialog::Accepted)
        SaveCommonSettings();
}

void TMainForm::HelpContents1Execute() { HelpDM().ApplicationHelp(THelpDM::HelpContents, QString()); }

// The About dialog runs modally on the stack and is destroyed when exec returns.
void TMainForm::HelpOnHelp1Execute()
{
    TAboutForm form(this);
    form.exec();
}
