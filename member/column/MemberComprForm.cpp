/*
 * Runs the column dialog. It builds the member, section, steel and weakening boxes, one input page
 * per design code in a tab widget with its bar hidden, and one slenderness page per code, then
 * fills them from remembered program values. On Calculate it reads the steel and every page,
 * writes the inputs back to the globals, and runs CalculateColumn on snapshots of the current
 * options and profile. A refused run moves the focus to the widget of the refused field. A
 * finished run stores its results in the globals and in ComprLastResult and opens the report. The
 * free functions around the class copy the globals into the calculation's records and copy the
 * records back.
 */
#include "column/MemberComprForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ReportForm.h"
#include "column/ColumnCalculation.h"
#include "column/ColumnReport.h"
#include "column/ColumnState.h"
#include "column/ColumnTexts.h"
#include "common/DesignCodes.h"
#include "model/Errors.h"
#include "model/NumberText.h"
#include "model/ProductNames.h"
#include "model/ProgramState.h"
#include "model/UnitsDataModule.h"
#include "section/DrawSectionFrame.h"
#include "section/EngineProcedures.h"
#include "section/SectionGeometry.h"
#include "section/select/HoleArrangement.h"
#include "section/select/HoleArrangementForm.h"
#include "section/select/HoleDataPanel.h"
#include "section/select/MeasureField.h"
#include "section/select/SelectProfileForm.h"
#include "section/select/SelectSteelFrame.h"
#include "widgets/NumberListBox.h"
#include "widgets/ButtonsFrame.h"
#include "widgets/ControlFocus.h"
#include "widgets/HelpKeywords.h"
#include "widgets/HelpModule.h"
#include "widgets/MessageBoxes.h"
#include "widgets/NumberDropDownBox.h"
#include "widgets/TextFromStart.h"
#include "ReportData.h"
#include "widgets/ScrollPage.h"

namespace {

// Every preset of these lists lies inside the ColumnRange bounds of the inputs that use it (KEC
// 0.5..3, KAisi and MuSP 0.3..3, GammaC 0.5..3).
constexpr double KPresets[] = {0.5, 0.7, 1.0};
constexpr double KAisiPresets[] = {0.5, 0.65, 0.7, 0.75, 0.8, 1.0, 1.2, 2.0, 2.1};
constexpr double MuPresets[] = {0.5, 0.7, 1.0, 2.0};
constexpr double GammaCPresets[] = {0.75, 0.8, 0.85, 0.9, 0.95, 1.0, 1.05, 1.1, 1.15, 1.2};

// A sign caption, a number edit and its preset list in one row.
TNumberEdit *numberRow(QWidget *aParent, QGridLayout *aGrid, int aRow, const QString &aCaption,
                       std::span<const double> aPresets)
{
    // The grid gets the caption in column 0, the edit in column 1 and the preset drop-down, linked
    // to the edit, in column 2. Only the edit is returned; caption and drop-down belong to
    // aParent.
    auto *caption = new TSignLabel(aParent);
    caption->setText(aCaption);
    auto *edit = new TNumberEdit(aParent);
    auto *presets = new TNumberDropDownBox(aParent);
    presets->SetLinkedEdit(edit);
    presets->SetItems(aPresets);
    aGrid->addWidget(caption, aRow, 0);
    aGrid->addWidget(edit, aRow, 1);
    aGrid->addWidget(presets, aRow, 2);
    return edit;
}

// The SP lists hold fixed text rows and are read by row index. The EC and AISI lists are editable
// numbers and are read back as text through listNumber.
QComboBox *slendernessList(QWidget *aParent, bool aSP)
{
    auto *box = new QComboBox(aParent);
    if (aSP) {
        for (const char *text : LimitSlendernessTexts)
            box->addItem(QString::fromUtf8(text));
        box->setEditable(false);
        box->setCurrentIndex(0);
    } else {
        MakeNumberListEditable(box);
        for (double v : LimitSlendernessValues)
            box->addItem(numtext::FloatToStr(v));
    }
    return box;
}

// The text of a limit-slenderness list as a number (conversion error when none).
double listNumber(const QComboBox *aBox) { return numtext::StrToFloat(aBox->currentText()); }

} // namespace

// Copies the globals of the current profile into one record, so the calculation gets them as a
// value.
TColumnProfile CurrentColumnProfile()
{
    TColumnProfile p;
    p.Profile = CurrentProfile;
    p.Type = CurrentProfileType;
    p.SingleDouble = CurrentSingleDouble;
    p.Tcoat = CurrentTcoat;
    p.Single = GeomLippedChannel;
    p.Double = GeomDoubleLippedChannel;
    p.Holes = CurrentHoleArrangement;
    p.HolesPresent = HolesPresent;
    return p;
}

// Copies the option globals; the hole type and the hole length come from HoleDataAISI.
TColumnOptions CurrentColumnOptions()
{
    TColumnOptions o;
    o.Norms = Norms;
    o.ModulusE = ModulusE;
    o.ModulusG = ModulusG;
    o.GammaM = GammaM;
    o.GammaM0 = GammaM0;
    o.GammaM1 = GammaM1;
    o.GammaM2 = GammaM2;
    o.GammaMspSection = GammaMspSection;
    o.StressMode = StressMode;
    o.VersionCalcComprSP16 = VersionCalcComprSP16;
    o.kFya = kFya;
    o.DetermMcr = DetermMcr;
    o.DetermMcrSP260 = DetermMcrSP260;
    o.DetermMcrSP260_One = DetermMcrSP260_One;
    o.SlendernessLimCheck = SlendernessLimCheck;
    o.prPerformCheckStrengthNetSectionEC = prPerformCheckStrengthNetSectionEC;
    o.prASDLRFD = prASDLRFD;
    o.GammaCc = GammaCc;
    o.FactorNMsp260 = FactorNMsp260;
    o.TypeHole = HoleDataAISI.TypeHole;
    o.LLh = HoleDataAISI.LLh;
    return o;
}

// Writes the entered values back to the program-wide globals, so the next opening of the dialog
// shows them. fy and fu are not written here: they reach CurrentSteel through GetData first.
void StoreColumnInput(const TColumnInput &in)
{
    ElementNameCompr = in.ElementName;
    CommentaryCompr = in.Commentary;
    MemberLength = in.L;
    Nc = in.N;
    ky = in.ky, kz = in.kz, kT = in.kT;
    ComprMcrINP = in.McrINP;
    KxcAI = in.Kx, KycAI = in.Ky, KtAI = in.Kt;
    LxAI = in.Lx, LyAI = in.Ly, LtAI = in.Lt;
    ComprLm = in.Lm;
    prContiRestrDistortion = in.ContiRestrDistortion;
    prHolesAISI = in.HolesAISI;
    HoleDataAISI.DDh = in.DDh;
    HoleDataAISI.SSh = in.SSh;
    FastSpacingContBuildUp = in.FastSpacing;
    miuX = in.miuX, miuY = in.miuY, miuTF = in.miuTF;
    GammaCcom = in.GammaCcom, GammaCstrength = in.GammaCstrength;
    GammaCsp260com = in.GammaCsp260com, GammaCsp260strength = in.GammaCsp260strength;
    ComprMcrOneINP = in.McrOneINP;
    SpacingBuildUp = in.SpacingBuildUp;
    ComprLefXone = in.LefXone, ComprLefYone = in.LefYone;
    LambdaUcEC = in.LambdaUcEC, LambdaUcAISI = in.LambdaUcAISI;
}

void StoreColumnResult(const TColumnResult &r)
{
    // The design strengths are worked out again from the entered fy, fu and GammaM for the
    // result's code.
    const TDesignStrengths s = DesignStrengths(r.o.Norms, r.in.fy, r.in.fu, r.o.GammaM);
    SteelFy = s.fy, SteelFu = s.fu;
    // GammaMspMember is updated only by SP 260 runs.
    if (r.o.Norms == CodeSP260)
        GammaMspMember = s.GammaMspMember;
    SteelFya = r.sec.fya;
    eN = r.sec.eN;
    eNCase = r.sec.eNCase;
    FullyEffective = r.sec.FullyEffective;
    EffGeomLippedChannel = r.sec.EffGeomSingle;
    EffGeomDoubleLippedChannel = r.sec.EffGeomDouble;
    NetPropsLippedChannel = r.sec.NetSingle;
    NetPropsDoubleLippedChannel = r.sec.NetDouble;
    // Hole results are kept only from AISI runs.
    if (r.o.Norms == CodeAISI) {
        HoleFlagAISI = r.HoleFlagAISI;
        HoleDataAISI.NumberHoles = r.HoleDataAISI.NumberHoles;
        HoleDataAISI.LLh = r.HoleDataAISI.LLh;
    }
    // McrLT is replaced only by a positive value from an EC3 or SP 260 run, so a zero keeps the
    // last one. FormCreate shows McrLT in the Mcr edits when Mcr is entered by hand.
    if ((r.o.Norms == CodeEC3 || r.o.Norms == CodeSP260) && r.McrLT > 0)
        McrLT = r.McrLT;
}

// The layout holds a left column (member, section, steel, weakening) and a right column (code
// pages, slenderness), scrolled, with the buttons below. The connections come after the page
// builders because SpeedButton1, SpeedButton3 and the combo boxes are created there. FormCreate
// needs every widget to exist.
TMemberComprForm::TMemberComprForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Column"));
    SetHelpKeyword(this, QStringLiteral("MemberComprForm"));
    auto *body = new QWidget;
    auto *root = new QHBoxLayout(body);
    root->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    root->addLayout(left);
    root->addLayout(right);

    BuildMemberBox(this);
    // BuildMemberBox keeps no pointer to its group box; the box is reached as the parent of Edit1.
    left->addWidget(Edit1->parentWidget());

    auto *section = new QGroupBox(tr(" Section "), this);
    auto *sectionLayout = new QVBoxLayout(section);
    auto *profileRow = new QHBoxLayout;
    btnSelectProfile = new QPushButton(tr("&Select..."), section);
    edtProfile = new QLineEdit(section);
    edtProfile->setReadOnly(true);
    profileRow->addWidget(edtProfile);
    profileRow->addWidget(btnSelectProfile);
    sectionLayout->addLayout(profileRow);
    frameGrossSection = new TDrawSectionFrame(section);
    frameGrossSection->setMinimumSize(220, 260);
    sectionLayout->addWidget(frameGrossSection);
    left->addWidget(section);

    SelectSteelFrame1 = new TSelectSteelFrame(this);
    left->addWidget(SelectSteelFrame1);

    boxWeakening = new QGroupBox(tr("Weakening"), this);
    auto *weakening = new QHBoxLayout(boxWeakening);
    panelWeakeningData = new QWidget(boxWeakening);
    panelWeakeningData->setMinimumSize(300, 56);
    Button1 = new QPushButton(tr("Select..."), boxWeakening);
    weakening->addWidget(panelWeakeningData, 1);
    weakening->addWidget(Button1);
    left->addWidget(boxWeakening);

    ctrlNorms = new QTabWidget(this);
    // The page is chosen by Norms and never by the user, so the bar is hidden.
    ctrlNorms->tabBar()->hide();
    ctrlNorms->setFocusPolicy(Qt::NoFocus); // its hidden bar cannot take the focus: Tab would stop
    ctrlNorms->addTab(BuildEC3Page(), QStringLiteral("EC3"));
    ctrlNorms->addTab(BuildAISIPage(), QStringLiteral("AISI"));
    ctrlNorms->addTab(BuildSP16Page(), QStringLiteral("SP16"));
    ctrlNorms->addTab(BuildSP260Page(), QStringLiteral("SP260"));
    right->addWidget(ctrlNorms);

    auto *slenderness = new QGroupBox(tr("Slenderness limitation"), this);
    auto *slendernessLayout = new QVBoxLayout(slenderness);
    PageControl1 = new QTabWidget(slenderness);
    PageControl1->tabBar()->hide();
    PageControl1->setFocusPolicy(Qt::NoFocus); // its hidden bar cannot take the focus: Tab would stop
    // The lambda stores each new list through the reference, filling ComboBox1, 2, 3 and 5 as the
    // pages are built.
    const auto listPage = [this](const QString &aCaption, QComboBox *&aBox, bool aSP) {
        auto *page = new QWidget(PageControl1);
        auto *l = new QHBoxLayout(page);
        auto *caption = new QLabel(aCaption, page);
        l->addWidget(caption);
        aBox = slendernessList(page, aSP);
        caption->setBuddy(aBox);
        l->addWidget(aBox);
        return page;
    };
    // The tab order EC, AISI, SP16, SP260 must stay in step with the indices from CodePage.
    PageControl1->addTab(listPage(tr("Li&mit slenderness"), ComboBox2, false), QStringLiteral("EC"));
    PageControl1->addTab(listPage(tr("KL/r   limit"), ComboBox3, false), QStringLiteral("AISI"));
    PageControl1->addTab(listPage(tr("Li&mit Slenderness"), ComboBox1, true), QStringLiteral("SP16"));
    PageControl1->addTab(listPage(tr("Limit slenderness"), ComboBox5, true), QStringLiteral("SP260"));
    slendernessLayout->addWidget(PageControl1);
    right->addWidget(slenderness);
    right->addStretch(1);

    ButtonsFrame1 = new TButtonsFrame(this);
    ButtonsFrame1->btnOk->setText(tr("Calculate"));
    ButtonsFrame1->btnCancel->setText(tr("Close"));
    auto *main = new QVBoxLayout(this);
    main->addWidget(new TScrollPage(body, this), 1);
    main->addWidget(ButtonsFrame1);

    connect(ButtonsFrame1->btnOk, &QPushButton::clicked, this, &TMemberComprForm::ButtonsFrame1btnOkClick);
    // Drops whatever the buttons frame had connected to Cancel, so a click runs only
    // ButtonsFrame1btnCancelClick.
    disconnect(ButtonsFrame1->btnCancel, nullptr, nullptr, nullptr);
    connect(ButtonsFrame1->btnCancel, &QPushButton::clicked, this, &TMemberComprForm::ButtonsFrame1btnCancelClick);
    connect(btnSelectProfile, &QPushButton::clicked, this, &TMemberComprForm::btnSelectProfileClick);
    connect(Button1, &QPushButton::clicked, this, &TMemberComprForm::Button1Click);
    // activated is sent only on a user's choice, so the index that FormShow sets is not written
    // back.
    connect(ComboBox1, &QComboBox::activated, this, &TMemberComprForm::ComboBox1Select);
    connect(ComboBox5, &QComboBox::activated, this, &TMemberComprForm::ComboBox5Select);
    connect(ctrlNorms, &QTabWidget::currentChanged, this, &TMemberComprForm::PageControlChanging);
    connect(SpeedButton1, &QToolButton::clicked, this, &TMemberComprForm::SpeedButton1Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TMemberComprForm::SpeedButton3Click);
    // Kept as a callable so that ProfileChanged can open the hole arrangement after its question.
    OpenHoleArrangement = [this] { Button1Click(); };
    FormCreate();
    FitWindowToScreen(this);
}

void TMemberComprForm::BuildMemberBox(QWidget *aParent)
{
    auto *box = new QGroupBox(aParent);
    auto *grid = new QGridLayout(box);
    Edit1 = new QLineEdit(box);
    Edit2 = new QLineEdit(box);
    auto *nameLabel = new QLabel(tr("Member &name"), box);
    nameLabel->setBuddy(Edit1);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(Edit1, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Commentary"), box), 1, 0);
    grid->addWidget(Edit2, 1, 1, 1, 2);
    // Holds the member length; FormShow hides it for AISI, which takes Lx, Ly and Lt instead.
    boxL = new QWidget(box);
    auto *lGrid = new QGridLayout(boxL);
    lGrid->setContentsMargins(0, 0, 0, 0);
    auto *lengthLabel = new QLabel(tr("Member &Length "), boxL);
    lGrid->addWidget(lengthLabel, 0, 0);
    LabeledMeasureEdit1 = AddMeasureField(boxL, lGrid, 0, 1, QStringLiteral("L"), DM->mLengths);
    lengthLabel->setBuddy(LabeledMeasureEdit1);
    grid->addWidget(boxL, 2, 0, 1, 3);
}

QWidget *TMemberComprForm::BuildEC3Page()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    // Row 3 (kT) and row 4 (Mcr) carry help buttons in column 3.
    LabeledMeasureEdit2 = AddMeasureField(page, grid, 0, 0, QStringLiteral("N.Ed"), DM->mForses);
    NumberEdit3 = numberRow(page, grid, 1, QStringLiteral("k.y. = L.cr,y. / L"), KPresets);
    NumberEdit4 = numberRow(page, grid, 2, QStringLiteral("k.z. = L.cr,z. / L"), KPresets);
    NumberEdit6 = numberRow(page, grid, 3, QStringLiteral("k.T"), KPresets);
    SpeedButton1 = new QToolButton(page);
    SpeedButton1->setText(QStringLiteral("?"));
    grid->addWidget(SpeedButton1, 3, 3);
    LabeledMeasureEdit5 = AddMeasureField(page, grid, 4, 0, QStringLiteral("M.cr"), DM->mMoments);
    SpeedButton3 = new QToolButton(page);
    SpeedButton3->setText(QStringLiteral("?"));
    grid->addWidget(SpeedButton3, 4, 3);
    grid->setRowStretch(5, 1);
    return page;
}

QWidget *TMemberComprForm::BuildAISIPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    LabeledMeasureEdit3 = AddMeasureField(page, grid, 0, 0, QStringLiteral("P"), DM->mForses);
    NumberEdit5 = numberRow(page, grid, 1, QStringLiteral("K.x"), KAisiPresets);
    NumberEdit9 = numberRow(page, grid, 2, QStringLiteral("K.y"), KAisiPresets);
    NumberEdit10 = numberRow(page, grid, 3, QStringLiteral("K.t"), KAisiPresets);
    LabeledMeasureEdit7 = AddMeasureField(page, grid, 4, 0, QStringLiteral("L.x"), DM->mLengths);
    LabeledMeasureEdit8 = AddMeasureField(page, grid, 5, 0, QStringLiteral("L.y"), DM->mLengths);
    LabeledMeasureEdit9 = AddMeasureField(page, grid, 6, 0, QStringLiteral("L.t"), DM->mLengths);
    auto *distortional = new QGroupBox(tr("Distortional buckling"), page);
    auto *dGrid = new QGridLayout(distortional);
    LabeledMeasureEdit10 = AddMeasureField(distortional, dGrid, 0, 0, QStringLiteral("L.m"), DM->mLengths);
    CheckBox1 = new QCheckBox(tr("Continuously restrained member"), distortional);
    dGrid->addWidget(CheckBox1, 1, 0, 1, 3);
    grid->addWidget(distortional, 7, 0, 1, 4);
    auto *holes = new QGroupBox(tr("Holes"), page);
    auto *hGrid = new QGridLayout(holes);
    CheckBox2 = new QCheckBox(tr("Holes are available"), holes);
    hGrid->addWidget(CheckBox2, 0, 0, 1, 3);
    hGrid->addWidget(new QLabel(tr("Diameter of holes"), holes), 1, 0);
    LabeledMeasureEdit12 = AddMeasureField(holes, hGrid, 1, 1, QStringLiteral("d.h"), DM->mCSDimensions);
    auto *diameters = new TNumberDropDownBox(holes);
    diameters->SetLinkedEdit(LabeledMeasureEdit12);
    diameters->SetItems(std::span<const double>(HoleDiameters.data(), HoleDiameters.size()));
    // The drop-down lies behind its edit, outside the layout, with only its
    // button showing; the unit stands right of the button.
    LabeledMeasureEdit12->SetLabelSpacing(24);
    hGrid->setColumnMinimumWidth(3, 40 + 24);
    hGrid->addWidget(new QLabel(tr("Hole spacing"), holes), 2, 0);
    LabeledMeasureEdit11 = AddMeasureField(holes, hGrid, 2, 1, QStringLiteral("s"), DM->mCSDimensions);
    grid->addWidget(holes, 8, 0, 1, 4);
    Panel3 = new QWidget(page);
    auto *pGrid = new QGridLayout(Panel3);
    pGrid->addWidget(new QLabel(tr("Intermediate fastener spacing"), Panel3), 0, 0);
    LabeledMeasureEdit6 = AddMeasureField(Panel3, pGrid, 0, 1, QStringLiteral("a"), DM->mCSDimensions);
    grid->addWidget(Panel3, 9, 0, 1, 4);
    return page;
}

QWidget *TMemberComprForm::BuildSP16Page()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    LabeledMeasureEdit4 = AddMeasureField(page, grid, 0, 0, QStringLiteral("N"), DM->mForses);
    NumberEdit1 = numberRow(page, grid, 1, QStringLiteral("μ.x"), MuPresets);
    NumberEdit2 = numberRow(page, grid, 2, QStringLiteral("μ.y"), MuPresets);
    NumberEdit8 = numberRow(page, grid, 3, tr("γ.c. (buckling)"), GammaCPresets);
    NumberEdit7 = numberRow(page, grid, 4, tr("γ.c. (strength)"), GammaCPresets);
    grid->setRowStretch(5, 1);
    return page;
}

QWidget *TMemberComprForm::BuildSP260Page()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    // SP 260 repeats the SP 16 rows with its own edits, adds kT with the EC3 presets and the Mcr
    // rows of the separate part.
    LabeledMeasureEdit14 = AddMeasureField(page, grid, 0, 0, QStringLiteral("N"), DM->mForses);
    NumberEdit13 = numberRow(page, grid, 1, QStringLiteral("μ.x"), MuPresets);
    NumberEdit12 = numberRow(page, grid, 2, QStringLiteral("μ.y"), MuPresets);
    NumberEdit11 = numberRow(page, grid, 3, QStringLiteral("k.T"), KPresets);
    NumberEdit15 = numberRow(page, grid, 4, tr("γ.c. (buckling)"), GammaCPresets);
    NumberEdit14 = numberRow(page, grid, 5, tr("γ.c. (strength)"), GammaCPresets);
    LabeledMeasureEdit15 = AddMeasureField(page, grid, 6, 0, QStringLiteral("M.cr"), DM->mMoments);
    // Shown only for a double section (FormShow and ProfileChanged).
    Panel4 = new QGroupBox(tr("Separate part of double section member :"), page);
    auto *pGrid = new QGridLayout(Panel4);
    LabeledMeasureEdit13 = AddMeasureField(Panel4, pGrid, 0, 0, QStringLiteral("M.cr1"), DM->mMoments);
    LabeledMeasureEdit16 = AddMeasureField(Panel4, pGrid, 1, 0, QStringLiteral("l.1"), DM->mLengths);
    LabeledMeasureEdit17 = AddMeasureField(Panel4, pGrid, 2, 0, QStringLiteral("l.efx1"), DM->mLengths);
    LabeledMeasureEdit18 = AddMeasureField(Panel4, pGrid, 3, 0, QStringLiteral("l.efy1"), DM->mLengths);
    grid->addWidget(Panel4, 7, 0, 1, 4);
    grid->setRowStretch(8, 1);
    return page;
}

// The page index also indexes the force arrays of ReadInput and FieldOf. EC3 and any other code
// give page 0.
int TMemberComprForm::CodePage() const
{
    switch (Norms) {
    case CodeAISI: return 1;
    case CodeSP16: return 2;
    case CodeSP260: return 3;
    default: return 0;
    }
}

// Resetting the index emits currentChanged once more, now with the matching index, and that call
// does nothing.
void TMemberComprForm::PageControlChanging(int aIndex)
{
    // The code is chosen in the main window: the pages do not change here.
    if (aIndex != CodePage())
        ctrlNorms->setCurrentIndex(CodePage());
}

void TMemberComprForm::FormCreate()
{
    frameGrossSection->Init(TDrawSectionOpts{dsGrid, dsAxis, dsSCenter, dsAxis2}, TDrawType::dtFullSection, true); // C1
    ctrlNorms->setCurrentIndex(CodePage()); // C2
    PageControl1->setCurrentIndex(CodePage());
    // The remembered force Nc fills the force edit of all four pages; ReadInput reads back only
    // the current page's.
    for (TLabeledMeasureEdit *force : {LabeledMeasureEdit2, LabeledMeasureEdit3, LabeledMeasureEdit4, LabeledMeasureEdit14})
        force->SetNumber(Nc);
    LabeledMeasureEdit1->SetNumber(MemberLength); // C3
    NumberEdit1->SetNumber(miuX), NumberEdit2->SetNumber(miuY);
    NumberEdit8->SetNumber(GammaCcom), NumberEdit7->SetNumber(GammaCstrength);
    NumberEdit13->SetNumber(miuX), NumberEdit12->SetNumber(miuY), NumberEdit11->SetNumber(miuTF);
    NumberEdit15->SetNumber(GammaCsp260com), NumberEdit14->SetNumber(GammaCsp260strength);
    NumberEdit3->SetNumber(ky), NumberEdit4->SetNumber(kz), NumberEdit6->SetNumber(kT);
    // The SP lists start at row 0 here; FormShow later moves them to the remembered row.
    ComboBox1->setCurrentIndex(0), ComboBox5->setCurrentIndex(0); // C4
    ComboBox2->setEditText(numtext::FloatToStr(LambdaUcEC));
    ComboBox3->setEditText(numtext::FloatToStr(LambdaUcAISI));
    // C5: the Mcr edits show the column's last Mcr; entered only when asked.
    LabeledMeasureEdit5->SetNumber(DetermMcr == 2 ? McrLT : 0.0);
    LabeledMeasureEdit5->setEnabled(DetermMcr == 2);
    LabeledMeasureEdit15->SetNumber(DetermMcrSP260 == 2 ? McrLT : 0.0);
    LabeledMeasureEdit15->setEnabled(DetermMcrSP260 == 2);
    // The separate part's Mcr shows its own remembered value, not McrLT.
    LabeledMeasureEdit13->SetNumber(DetermMcrSP260_One == 2 ? ComprMcrOneINP : 0.0);
    LabeledMeasureEdit13->setEnabled(DetermMcrSP260_One == 2);
    NumberEdit5->SetNumber(KxcAI), NumberEdit9->SetNumber(KycAI), NumberEdit10->SetNumber(KtAI); // C6
    CheckBox1->setChecked(prContiRestrDistortion);
    CheckBox2->setChecked(prHolesAISI);
    LabeledMeasureEdit12->SetNumber(HoleDataAISI.DDh); // C7
    LabeledMeasureEdit11->SetNumber(HoleDataAISI.SSh);
    LabeledMeasureEdit6->SetNumber(FastSpacingContBuildUp);
    Edit1->setText(ElementNameCompr);
    Edit2->setText(CommentaryCompr);
}

void TMemberComprForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FShown makes FormShow run only at the first show; later shows of the same dialog reload
    // nothing.
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

void TMemberComprForm::FormShow()
{
    SelectSteelFrame1->Init(); // S1
    SelectSteelFrame1->SetData(CurrentSteel);
    // Only a warning: the dialog still opens with the Zed profile, though the Select button no
    // longer offers that type.
    if (CurrentProfileType == TProfileType::LippedZedFlate) // S2
        ShowMessage(ColumnTexts::zedNotImplemented());
    SetTextFromStart(edtProfile, ProfileDisplayName(CurrentProfile)); // S3
    CalcSectionProp();
    const bool aisi = Norms == CodeAISI; // S4
    // AISI hides the weakening box and the member length; the hole panel is rebuilt only for the
    // other codes.
    boxWeakening->setVisible(!aisi);
    boxL->setVisible(!aisi);
    if (!aisi)
        RebuildHolePanel();
    // FormShow runs once, so the title gets a single code suffix.
    setWindowTitle(windowTitle() + QStringLiteral("   [") + DesignCodeCaption(Norms, Lang) + QLatin1Char(']')); // S5
    SetHelpKeyword(this, QStringLiteral("MemberComprForm") + NormsName()); // S6
    // Both SP lists show the one remembered row that ComboBox1Select and ComboBox5Select write.
    ComboBox1->setCurrentIndex(ComprLimitSlendernessIndexSP); // S7
    ComboBox5->setCurrentIndex(ComprLimitSlendernessIndexSP);
    ComboBox2->setEditText(numtext::FloatToStr(LambdaUcEC));
    LabeledMeasureEdit7->SetNumber(LxAI), LabeledMeasureEdit8->SetNumber(LyAI), LabeledMeasureEdit9->SetNumber(LtAI); // S8
    LabeledMeasureEdit10->SetNumber(ComprLm);
    LabeledMeasureEdit16->SetNumber(SpacingBuildUp); // S9
    LabeledMeasureEdit17->SetNumber(ComprLefXone);
    LabeledMeasureEdit18->SetNumber(ComprLefYone);
    // Any value other than 1 counts as a double section and shows the separate-part box.
    Panel4->setVisible(CurrentSingleDouble != 1); // S10
}

void TMemberComprForm::CalcSectionProp()
{
    // Fills the shared ComprGeometry4Draw first; the frame then draws the profile with that
    // geometry.
    CalcEffSectionGeometry(CurrentProfile, ComprGeometry4Draw);
    frameGrossSection->SetData(CurrentProfile, ComprGeometry4Draw);
}

void TMemberComprForm::RebuildHolePanel() { ShowHoleArrangement(panelWeakeningData); }

void TMemberComprForm::btnSelectProfileClick()
{
    // A copy of the library types without LippedZedFlate, so a Zed cannot be chosen here.
    TProfileTypes types = LibraryProfileTypes;
    types.exclude(TProfileType::LippedZedFlate);
    if (SelectCurrentProfile(types))
        ProfileChanged();
}

void TMemberComprForm::ProfileChanged()
{
    SetTextFromStart(edtProfile, ProfileDisplayName(CurrentProfile));
    CalcSectionProp();
    Panel4->setVisible(CurrentSingleDouble != 1);
    // After a change of profile the user may be asked to reset the holes; on yes the arrangement
    // dialog opens at once.
    if (AskResetHoleArrangement(panelWeakeningData) && OpenHoleArrangement)
        OpenHoleArrangement();
}

void TMemberComprForm::Button1Click()
{
    // The panel is rebuilt after the modal dialog however it was closed.
    THoleArrangementForm form(this);
    form.exec();
    RebuildHolePanel();
}

// Both SP lists write the same global row, so SP 16 and SP 260 share one limit choice.
void TMemberComprForm::ComboBox1Select(int aIndex) { ComprLimitSlendernessIndexSP = aIndex; }
void TMemberComprForm::ComboBox5Select(int aIndex) { ComprLimitSlendernessIndexSP = aIndex; }

void TMemberComprForm::SpeedButton1Click() { HelpDM().HelpKeyword(QStringLiteral("MemberComprFormkT")); }
void TMemberComprForm::SpeedButton3Click() { HelpDM().HelpKeyword(QStringLiteral("MemberComprFormMcr")); }

void TMemberComprForm::ButtonsFrame1btnCancelClick() { reject(); }

// Every page is read, whatever the current code, so the hidden pages' values are stored as well.
// Only N, μ and Mcr take the edit of the current page. A bad number escapes as a conversion error
// and is handled by the caller.
TColumnInput TMemberComprForm::ReadInput()
{
    TColumnInput in;
    in.ElementName = Edit1->text();
    in.Commentary = Edit2->text();
    in.L = LabeledMeasureEdit1->Number();
    TLabeledMeasureEdit *const forces[] = {LabeledMeasureEdit2, LabeledMeasureEdit3, LabeledMeasureEdit4,
                                           LabeledMeasureEdit14};
    // Indexed by CodePage, in the same order as the pages.
    in.N = forces[CodePage()]->Number();
    in.ky = NumberEdit3->Number(), in.kz = NumberEdit4->Number(), in.kT = NumberEdit6->Number();
    in.Kx = NumberEdit5->Number(), in.Ky = NumberEdit9->Number(), in.Kt = NumberEdit10->Number();
    in.Lx = LabeledMeasureEdit7->Number(), in.Ly = LabeledMeasureEdit8->Number(), in.Lt = LabeledMeasureEdit9->Number();
    in.Lm = LabeledMeasureEdit10->Number();
    in.ContiRestrDistortion = CheckBox1->isChecked();
    in.HolesAISI = CheckBox2->isChecked();
    in.DDh = LabeledMeasureEdit12->Number(), in.SSh = LabeledMeasureEdit11->Number();
    in.FastSpacing = LabeledMeasureEdit6->Number();
    const bool sp260 = Norms == CodeSP260;
    // SP 16 and SP 260 each have μ edits; every code other than SP 260 reads the SP 16 ones, and
    // EC3 also reads its Mcr edit.
    in.miuX = (sp260 ? NumberEdit13 : NumberEdit1)->Number();
    in.miuY = (sp260 ? NumberEdit12 : NumberEdit2)->Number();
    in.miuTF = NumberEdit11->Number();
    in.GammaCcom = NumberEdit8->Number(), in.GammaCstrength = NumberEdit7->Number();
    in.GammaCsp260com = NumberEdit15->Number(), in.GammaCsp260strength = NumberEdit14->Number();
    in.McrINP = (sp260 ? LabeledMeasureEdit15 : LabeledMeasureEdit5)->Number();
    in.McrOneINP = LabeledMeasureEdit13->Number();
    in.SpacingBuildUp = LabeledMeasureEdit16->Number();
    in.LefXone = LabeledMeasureEdit17->Number(), in.LefYone = LabeledMeasureEdit18->Number();
    in.LambdaUcEC = listNumber(ComboBox2);
    in.LambdaUcAISI = listNumber(ComboBox3);
    in.LimitSlendernessRowSP = ComprLimitSlendernessIndexSP;
    return in;
}

// Follows the same edit choices as ReadInput, so the focus lands on the widget whose value was
// refused. nullptr for None, and for a limit list hidden under the current code.
QWidget *TMemberComprForm::FieldOf(TColumnField aField) const
{
    using F = TColumnField;
    const bool sp260 = Norms == CodeSP260;
    switch (aField) {
    case F::fy: return SelectSteelFrame1->edtFy;
    case F::fu: return SelectSteelFrame1->edtFu;
    case F::L: return LabeledMeasureEdit1;
    case F::N: {
        TLabeledMeasureEdit *const forces[] = {LabeledMeasureEdit2, LabeledMeasureEdit3, LabeledMeasureEdit4,
                                               LabeledMeasureEdit14};
        return forces[CodePage()];
    }
    case F::ky: return NumberEdit3;
    case F::kz: return NumberEdit4;
    case F::kT: return NumberEdit6;
    case F::McrINP: return sp260 ? LabeledMeasureEdit15 : LabeledMeasureEdit5;
    case F::Kx: return NumberEdit5;
    case F::Ky: return NumberEdit9;
    case F::Kt: return NumberEdit10;
    case F::Lx: return LabeledMeasureEdit7;
    case F::Ly: return LabeledMeasureEdit8;
    case F::Lt: return LabeledMeasureEdit9;
    case F::Lm: return LabeledMeasureEdit10;
    case F::DDh: return LabeledMeasureEdit12;
    case F::SSh: return LabeledMeasureEdit11;
    case F::FastSpacing: return LabeledMeasureEdit6;
    case F::miuX: return sp260 ? NumberEdit13 : NumberEdit1;
    case F::miuY: return sp260 ? NumberEdit12 : NumberEdit2;
    case F::miuTF: return NumberEdit11;
    case F::GammaCcom: return NumberEdit8;
    case F::GammaCstrength: return NumberEdit7;
    case F::GammaCsp260com: return NumberEdit15;
    case F::GammaCsp260strength: return NumberEdit14;
    case F::McrOneINP: return LabeledMeasureEdit13;
    case F::SpacingBuildUp: return LabeledMeasureEdit16;
    case F::LefXone: return LabeledMeasureEdit17;
    case F::LefYone: return LabeledMeasureEdit18;
    // Each limit list only on its own code's page (the other one is remembered, not shown).
    case F::LambdaUcEC: return Norms == CodeEC3 ? ComboBox2 : nullptr;
    case F::LambdaUcAISI: return Norms == CodeAISI ? ComboBox3 : nullptr;
    case F::None: break;
    }
    return nullptr;
}

// Steel first, then the inputs; either failure shows its message and stops before anything is
// stored.
void TMemberComprForm::ButtonsFrame1btnOkClick()
{
    TColumnInput in;
    try {
        SelectSteelFrame1->GetData(CurrentSteel);
    } catch (const std::exception &e) {
        ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    try {
        in = ReadInput();
    } catch (const EConvertError &e) {
        ShowMessage(QString::fromUtf8(e.what())); // a number edit has the focus
        return;
    }
    // fy and fu come from CurrentSteel, just filled by GetData.
    in.fy = CurrentSteel.fy;
    in.fu = CurrentSteel.fu;
    // Stored before the calculation, so a refused or failing run still keeps what was typed.
    StoreColumnInput(in);
    std::optional<TColumnResult> r;
    TColumnRefusal refused;
    try {
        // The snapshots are taken now, after StoreColumnInput; refused receives the field when a
        // rule refuses.
        r = CalculateColumn(in, CurrentColumnOptions(), CurrentColumnProfile(), EngineProcedures(), &refused);
    } catch (const std::exception &e) {
        ShowMessage(QString::fromUtf8(e.what())); // an arithmetic error of the engine
        return;
    }
    // No result: only the focus moves, to the refused widget when there is one.
    if (!r) {
        FocusFaultyControl(FieldOf(refused.field)); // nothing for None
        return;
    }
    StoreColumnResult(*r);
    // Kept in the global so that the result window can read the run while and after it is shown.
    ComprLastResult = std::move(r);
    ShowReport(this, ColumnReportRequest(*ComprLastResult, CurrentProfile, CurrentHoleArrangement));
}
