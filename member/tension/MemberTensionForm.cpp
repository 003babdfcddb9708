/*
 * Builds the Tension dialog from several parts: one page per design code with its force edit, the
 * member length, the limit slenderness, the steel, the profile with its section drawing, the bolt
 * construction dimensions with a picture, and a clickable scheme. FormCreate fills the fields from
 * program-wide values inside the constructor, and FormShow, on the first show only, loads the
 * steel and profile and draws them. Choices made in the connection and openings dialogs go
 * straight into program-wide values and redraw both pictures through CheckConstruction. Calculate
 * writes the fields back through ReadInput, runs CalculateTension and, when an input range is
 * refused, focuses that input's field. btnOkClick then opens the report.
 */
#include "tension/MemberTensionForm.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "section/DrawSectionFrame.h"
#include "section/EngineProcedures.h"
#include "ReportData.h"
#include "section/Pictures.h"
#include "ReportForm.h"
#include "section/SectionGeometry.h"
#include "SelectProfileForm.h"
#include "SelectSteelFrame.h"
#include "model/Errors.h"
#include "model/NumberText.h"
#include "model/ProductNames.h"
#include "model/ProgramState.h"
#include "model/UnitsDataModule.h"
#include "tension/TensionValidation.h"
#include "widgets/ControlFocus.h"
#include "tension/MTTypeOfConnectForm.h"
#include "tension/MTTypeOfOpeningsForm.h"
#include "tension/TensionCalculation.h"
#include "tension/TensionConstruction.h"
#include "tension/TensionEngine.h"
#include "tension/TensionOptions.h"
#include "tension/TensionReport.h"
#include "tension/TensionScheme.h"
#include "tension/TensionState.h"
#include "widgets/NumberListBox.h"
#include "widgets/ButtonsFrame.h"
#include "widgets/HelpKeywords.h"
#include "widgets/MeasureEdit.h"
#include "widgets/MessageBoxes.h"
#include "widgets/SignLabel.h"
#include "widgets/TextFromStart.h"
#include "widgets/ScrollPage.h"

namespace {

// Room beside a measure edit for its unit label, pixels.
constexpr int UnitRoom = 44;
// Width of the force and length edits, pixels.
constexpr int NumberWidth = 80;

// A symbol in the sub/superscript notation ("N.Ed" is N with subscript Ed).
TSignLabel *signLabel(const QString &aSign, QWidget *aParent)
{
    auto *label = new TSignLabel(aParent);
    label->setText(aSign);
    return label;
}

// The filter decides which numbers the edit accepts; callers pass nfZero | nfPositive where a zero
// has to reach the range check.
TLabeledMeasureEdit *measureEdit(QWidget *parent, TMeasure *aMeasure, const QString &aName,
                                 TNumberFilters aFilter = DefaultNumberFilter)
{
    auto *edit = new TLabeledMeasureEdit(parent);
    edit->setObjectName(aName);
    edit->SetMeasure(aMeasure);
    edit->SetFilter(aFilter);
    return edit;
}

} // namespace

TMemberTensionForm::TMemberTensionForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Tension"));
    SetHelpKeyword(this, QStringLiteral("MemberTensionForm"));

    auto *nameLabel = new QLabel(tr("Member &Name"), this);
    Edit1 = new QLineEdit(this);
    nameLabel->setBuddy(Edit1);

    // The tab bar is hidden, so the page is set only in code, from the design code.
    ctrlNorms = new QTabWidget(this);
    ctrlNorms->tabBar()->hide();
    ctrlNorms->setFocusPolicy(Qt::NoFocus); // its hidden bar cannot take the focus: Tab would stop
    // Each entry gives a page's tab title, caption, sign, the form member to fill, its object name
    // and its filter. The order fixes the tab indices: Norms 1 → "EC" (page 0), 2 → "AISI", 3 →
    // "SP16", 4 → "SP260". FormCreate and ForceEdit rely on this mapping.
    struct Page {
        const char *title;
        QString label;
        QString sign;
        TLabeledMeasureEdit **edit;
        const char *name;
        TNumberFilters filter;
    } pages[] = {
        {"EC", tr("Design tension &Force"), QStringLiteral("N.Ed"), &LabeledMeasureEdit3, "LabeledMeasureEdit3", nfZero | nfPositive},
        {"AISI", tr("Tension Load "), QStringLiteral("P"), &LabeledMeasureEdit5, "LabeledMeasureEdit5", nfZero | nfPositive},
        {"SP16", tr("Design tension &Force"), QStringLiteral("N"), &LabeledMeasureEdit6, "LabeledMeasureEdit6", DefaultNumberFilter},
        {"SP260", tr("Design tension &Force"), QStringLiteral("N"), &LabeledMeasureEdit1, "LabeledMeasureEdit1", DefaultNumberFilter},
    };
    // All four force edits are created, but only the edit of the current page is filled or read.
    for (Page &p : pages) {
        auto *page = new QWidget;
        auto *row = new QHBoxLayout(page);
        auto *caption = new QLabel(p.label, page);
        row->addWidget(caption);
        row->addWidget(signLabel(p.sign, page));
        *p.edit = measureEdit(page, DM->mForses, QString::fromLatin1(p.name), p.filter);
        (*p.edit)->setFixedWidth(NumberWidth);
        caption->setBuddy(*p.edit);
        row->addWidget(*p.edit);
        row->addSpacing(UnitRoom);
        row->addStretch();
        ctrlNorms->addTab(page, QString::fromUtf8(p.title));
    }
    // Any switch to a tab other than FPage is undone, because PageControlChanging always returns
    // false; the page stays that of the design code.
    connect(ctrlNorms, &QTabWidget::currentChanged, this, [this](int aIndex) {
        if (aIndex != FPage && !PageControlChanging())
            ctrlNorms->setCurrentIndex(FPage);
    });

    auto *member = new QGridLayout;
    // A zero is read, so that the run refuses it with the field's range.
    LabeledMeasureEdit4 = measureEdit(this, DM->mLengths, QStringLiteral("LabeledMeasureEdit4"), nfZero | nfPositive);
    auto *lengthLabel = new QLabel(tr("Member &Length"), this);
    lengthLabel->setBuddy(LabeledMeasureEdit4);
    member->addWidget(lengthLabel, 0, 0);
    member->addWidget(signLabel(QStringLiteral("L"), this), 0, 1);
    member->addWidget(LabeledMeasureEdit4, 0, 2);
    // Column 3 stays empty at UnitRoom width, as room for the unit label of the length edit.
    member->setColumnMinimumWidth(3, UnitRoom);
    auto *slenderness = new QGroupBox(tr("Slenderness Limitation"), this);
    auto *sl = new QHBoxLayout(slenderness);
    ComboBox1 = new QComboBox(slenderness);
    MakeNumberListEditable(ComboBox1);
    auto *limitLabel = new QLabel(tr("Li&mit Slenderness"), slenderness);
    limitLabel->setBuddy(ComboBox1);
    sl->addWidget(limitLabel);
    sl->addWidget(signLabel(QStringLiteral("λ.u"), slenderness));
    sl->addWidget(ComboBox1);

    // Created in reading order, which Tab follows: the steel closes the left
    // column, the section stands right of it, the construction below.
    SelectSteelFrame1 = new TSelectSteelFrame(this);
    auto *section = new QGroupBox(tr(" Section "), this);
    auto *sectionLayout = new QVBoxLayout(section);
    edtProfile = new QLineEdit(section);
    // Read-only: the profile changes only through btnSelectProfile.
    edtProfile->setReadOnly(true);
    btnSelectProfile = new QPushButton(tr("&Select..."), section);
    auto *profileRow = new QHBoxLayout;
    profileRow->addWidget(edtProfile, 1);
    profileRow->addWidget(btnSelectProfile);
    sectionLayout->addLayout(profileRow);
    frameGrossSection = new TDrawSectionFrame(section);
    frameGrossSection->setMinimumSize(240, 260);
    sectionLayout->addWidget(frameGrossSection, 1);

    auto *construction = new QGroupBox(tr(" Construction "), this);
    auto *cg = new QGridLayout(construction);
    LabeledMeasureEdit9 = measureEdit(construction, DM->mCSDimensions, QStringLiteral("LabeledMeasureEdit9"));
    LabeledMeasureEdit7 = measureEdit(construction, DM->mCSDimensions, QStringLiteral("LabeledMeasureEdit7"));
    LabeledMeasureEdit8 = measureEdit(construction, DM->mCSDimensions, QStringLiteral("LabeledMeasureEdit8"));
    Edit3 = new TNumberEdit(construction);
    Edit3->SetFilter(nfWhole | nfZero | nfPositive);
    LabeledMeasureEdit10 =
        measureEdit(construction, DM->mCSDimensions, QStringLiteral("LabeledMeasureEdit10"), nfZero | nfPositive);
    const struct {
        const char *sign;
        QWidget *edit;
    } dims[] = {{"p.2", LabeledMeasureEdit9}, {"e.1", LabeledMeasureEdit7}, {"p.1", LabeledMeasureEdit8},
                {" n ", Edit3}, {"b.1", LabeledMeasureEdit10}};
    // Each field takes three grid columns: its sign, its edit and the unit room. For example, i =
    // 2 (p.1) puts the sign in column 6, the edit in 7 and the room in 8, so five fields fill
    // columns 0 to 14. That is why Image2 spans 15 columns.
    for (int i = 0; i < 5; ++i) {
        cg->addWidget(signLabel(QString::fromLatin1(dims[i].sign), construction), 0, 3 * i, Qt::AlignRight);
        cg->addWidget(dims[i].edit, 0, 3 * i + 1);
        // Edit3 is a TNumberEdit, not a measure edit, so it shows no unit and its third column
        // gets no minimum width.
        if (qobject_cast<TLabeledMeasureEdit *>(dims[i].edit))
            cg->setColumnMinimumWidth(3 * i + 2, UnitRoom);
    }
    // Chains the five edits for Tab in the same left-to-right order as the grid.
    setTabOrder(LabeledMeasureEdit9, LabeledMeasureEdit7);
    setTabOrder(LabeledMeasureEdit7, LabeledMeasureEdit8);
    setTabOrder(LabeledMeasureEdit8, Edit3);
    setTabOrder(Edit3, LabeledMeasureEdit10);
    Image2 = new QLabel(construction);
    Image2->setFixedSize(ConstructionWidth, ConstructionHeight);
    Image2->setAlignment(Qt::AlignCenter);
    cg->addWidget(Image2, 1, 0, 1, 15, Qt::AlignHCenter);

    auto *scheme = new QGroupBox(tr("Member Scheme"), this);
    auto *schemeLayout = new QVBoxLayout(scheme);
    Image1 = new TTensionScheme(scheme);
    auto *schemeCaption = new QLabel(
        tr("Click the connection or the member on the sc&heme to choose the type of connection or the openings "
           "(keyboard: arrow keys, then Enter)"),
        scheme);
    schemeCaption->setWordWrap(true);
    schemeCaption->setBuddy(Image1);
    schemeLayout->addWidget(schemeCaption);
    schemeLayout->addWidget(Image1);
    // The connection spot opens the connection dialog; any other spot opens the openings dialog.
    connect(Image1, &TTensionScheme::SpotChosen, this, [this](int aSpot) {
        if (aSpot == TTensionScheme::spConnection)
            Shape1Click();
        else
            Shape2Click();
    });

    auto *commentLabel = new QLabel(tr("&Commentary"), this);
    Edit2 = new QLineEdit(this);
    commentLabel->setBuddy(Edit2);
    ButtonsFrame1 = new TButtonsFrame(this);
    // OK is relabelled Calculate and wired to btnOkClick below.
    ButtonsFrame1->btnOk->setText(tr("Calculate"));
    ButtonsFrame1->btnCancel->setText(tr("Close"));

    auto *left = new QVBoxLayout;
    left->addWidget(nameLabel);
    left->addWidget(Edit1);
    left->addWidget(ctrlNorms);
    left->addLayout(member);
    left->addWidget(slenderness);
    left->addWidget(SelectSteelFrame1);
    left->addStretch();
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(section, 1);
    auto *body = new QWidget;
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addLayout(columns, 1);
    bodyLayout->addWidget(construction);
    bodyLayout->addWidget(scheme);
    bodyLayout->addWidget(commentLabel);
    bodyLayout->addWidget(Edit2);
    auto *main = new QVBoxLayout(this);
    // Only the body scrolls; the buttons sit outside the scroll page and stay visible.
    main->addWidget(new TScrollPage(body, this), 1);
    main->addWidget(ButtonsFrame1);

    connect(btnSelectProfile, &QPushButton::clicked, this, [this] { btnSelectProfileClick(); });
    connect(ButtonsFrame1->btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    // FormCreate needs every widget created above, since it fills them.
    FormCreate();
    FitWindowToScreen(this);
}

TLabeledMeasureEdit *TMemberTensionForm::ForceEdit() const
{
    // Same mapping as the page order: 2 → AISI, 3 → SP16, 4 → SP260, and any other value → EC.
    switch (Norms) {
    case 2: return LabeledMeasureEdit5;
    case 3: return LabeledMeasureEdit6;
    case 4: return LabeledMeasureEdit1;
    default: return LabeledMeasureEdit3;
    }
}

void TMemberTensionForm::FormCreate()
{
    frameGrossSection->Init(TDrawSectionOpts{dsGrid, dsAxis, dsSCenter, dsAxis2}, TDrawType::dtFullSection, false);
    // Norms counts from 1 and the pages from 0, so Norms 1 gives page 0; the clamp keeps the index
    // on an existing page, so Norms 0 also gives page 0.
    FPage = std::clamp(int(Norms) - 1, 0, 3);
    ctrlNorms->setCurrentIndex(FPage);
    Edit1->setText(ElementNameTension);
    ForceEdit()->SetNumber(TensionForce);
    LabeledMeasureEdit4->SetNumber(MemberLength);
    LabeledMeasureEdit7->SetNumber(TensionE1);
    LabeledMeasureEdit8->SetNumber(TensionP1);
    LabeledMeasureEdit9->SetNumber(TensionP2);
    LabeledMeasureEdit10->SetNumber(TensionB1);
    Edit3->SetNumber(TensionRows);
    Edit2->setText(CommentaryTension);
    ComboBox1->clear();
    // The list offers the values of TensionLimitSlenderness, and the edit text then shows the
    // current λu even when that value is not in the list.
    for (double v : TensionLimitSlenderness)
        ComboBox1->addItem(numtext::FloatToStr(v));
    ComboBox1->setEditText(numtext::FloatToStr(TensionLambdaU));
}

void TMemberTensionForm::showEvent(QShowEvent *event)
{
    // showEvent arrives at every show; FShown makes FormShow run only at the first one.
    if (!FShown) {
        FShown = true;
        FormShow();
    }
    QDialog::showEvent(event);
}

void TMemberTensionForm::FormShow()
{
    SelectSteelFrame1->Init();
    SelectSteelFrame1->SetData(CurrentSteel);
    SetTextFromStart(edtProfile, ProfileDisplayName(CurrentProfile));
    // The geometry is computed before the section frame receives it.
    CalcEffSectionGeometry(CurrentProfile, TensionGeometry4Draw);
    frameGrossSection->SetData(CurrentProfile, TensionGeometry4Draw);
    CheckConstruction();
    ForceEdit()->setFocus();
    // The code caption is appended only once, because FormShow runs only once.
    setWindowTitle(windowTitle() + QStringLiteral("   [") + DesignCodeCaption(Norms, Lang) + QLatin1Char(']'));
    SetHelpKeyword(this, QStringLiteral("MemberTensionForm") + NormsName());
}

void TMemberTensionForm::btnSelectProfileClick()
{
    TProfileTypes types = LibraryProfileTypes;
    // LippedZedFlate profiles cannot be chosen here.
    types.exclude(TProfileType::LippedZedFlate);
    // The name, drawing and check are renewed only when SelectCurrentProfile returns true.
    if (SelectCurrentProfile(types))
        ProfileChanged();
}

void TMemberTensionForm::ProfileChanged()
{
    SetTextFromStart(edtProfile, ProfileDisplayName(CurrentProfile));
    CalcEffSectionGeometry(CurrentProfile, TensionGeometry4Draw);
    CheckConstruction();
    frameGrossSection->SetData(CurrentProfile, TensionGeometry4Draw);
}

void TMemberTensionForm::CheckConstruction()
{
    // Shows one message for each mismatch between the profile type, the connection and the
    // openings. The pictures are redrawn afterwards in any case, so the choice is kept even when
    // it does not match.
    for (const QString &message : ConstructionMismatches(CurrentProfile.ProfileType, TypeOfConnection, TypeOfOpenings))
        ShowMessage(message);
    Image2->setPixmap(QPixmap::fromImage(ConstructionPicture()));
    Image1->SetChoice(TypeOfConnection, TypeOfOpenings);
}

QImage TMemberTensionForm::ConstructionPicture() const
{
    return ConstructionImage(CurrentProfile.ProfileType, TypeOfConnection, TypeOfOpenings);
}

void TMemberTensionForm::Shape1Click()
{
    TMTTypeOfConnectForm dialog(this);
    dialog.SelectConnection(TypeOfConnection);
    if (dialog.exec() == QDialog::Accepted)
        ConnectionChosen(dialog.SelectedConnection());
}

void TMemberTensionForm::Shape2Click()
{
    TMTTypeOfOpeningsForm dialog(this);
    // The row is preset to TypeOfOpenings, since the row index is the openings type.
    dialog.ListView1->setCurrentRow(TypeOfOpenings);
    dialog.LabeledMeasureEdit1->SetNumber(HoleDiaFar);
    if (dialog.exec() == QDialog::Accepted)
        OpeningsChosen(dialog.ListView1->currentRow(), dialog.LabeledMeasureEdit1->Number());
}

void TMemberTensionForm::ConnectionChosen(int aConnection)
{
    TypeOfConnection = aConnection;
    CheckConstruction();
}

void TMemberTensionForm::OpeningsChosen(int aOpenings, double aDiameter)
{
    TypeOfOpenings = aOpenings;
    HoleDiaFar = aDiameter;
    // Row 0 means no openings; rows 1 and 2 set the flag, and CalculateTension then adds the net
    // area away from the connection.
    OpeningsAlongMember = aOpenings > 0;
    CheckConstruction();
}

TTensionInput TMemberTensionForm::ReadInput()
{
    // Each value goes into its program-wide value as it is read, so a value
    // refused later is shown again at the next opening.
    TTensionInput in;
    in.fy = CurrentSteel.fy;
    in.fu = CurrentSteel.fu;
    ElementNameTension = in.ElementName = Edit1->text();
    TensionForce = in.N = ForceEdit()->Number();
    MemberLength = in.L = LabeledMeasureEdit4->Number();
    TensionE1 = in.e1 = LabeledMeasureEdit7->Number();
    TensionP1 = in.p1 = LabeledMeasureEdit8->Number();
    TensionP2 = in.p2 = LabeledMeasureEdit9->Number();
    TensionB1 = in.b1 = LabeledMeasureEdit10->Number();
    TensionRows = in.n = int(std::lround(Edit3->Number())); // a whole number: "2.5" is refused when read
    TensionLambdaU = in.LambdaU = numtext::StrToFloat(ComboBox1->currentText());
    CommentaryTension = in.Commentary = Edit2->text();
    in.Connection = TypeOfConnection;
    in.Openings = TypeOfOpenings;
    in.OpeningsAlongMember = OpeningsAlongMember;
    in.HoleDiaFar = HoleDiaFar;
    in.ProfileType = CurrentProfile.ProfileType;
    in.SingleDouble = CurrentSingleDouble;
    in.Tcoat = CurrentTcoat;
    in.Geometry = GeomDoubleLippedChannel;
    // False only for UnknownProfile.
    in.HasHeight = CurrentProfile.ProfileType != TProfileType::UnknownProfile;
    in.Height = CurrentProfile.data[0]; // hg is the first field of every geometry record
    return in;
}

QWidget *TMemberTensionForm::RangeField(const TInputRange *aRange) const
{
    using namespace TensionRange;
    // Maps each input range to the field that shows it. P2 and P2ThreeLines both map to the p2
    // edit, and the force range maps to the edit of the current page.
    const std::pair<const TInputRange *, QWidget *> fields[] = {
        {&Fy, SelectSteelFrame1->edtFy}, {&Fu, SelectSteelFrame1->edtFu}, {&N, ForceEdit()},
        {&L, LabeledMeasureEdit4},       {&E1, LabeledMeasureEdit7},      {&P1, LabeledMeasureEdit8},
        {&P2, LabeledMeasureEdit9},      {&P2ThreeLines, LabeledMeasureEdit9}, {&B1, LabeledMeasureEdit10},
        {&Rows, Edit3},                  {&LambdaU, ComboBox1}};
    for (const auto &[range, field] : fields)
        if (range == aRange)
            return field;
    // nullptr when nothing was refused or the range has no field here; Calculate then leaves the
    // focus where it is.
    return nullptr;
}

bool TMemberTensionForm::Calculate()
{
    try {
        // GetData may throw VelmoraError over the steel fields; its message is shown and nothing
        // else is read.
        SelectSteelFrame1->GetData(CurrentSteel);
    } catch (const VelmoraError &error) {
        ShowMessage(error.message());
        return false;
    }
    // ReadInput stores each value into its program-wide value before anything is validated.
    const TTensionInput in = ReadInput();
    const TInputRange *refused = nullptr;
    const std::optional<TTensionResult> result =
        CalculateTension(in, TensionOptionsFromState(), EngineTensionSection(EngineProcedures()), &refused);
    if (!result) {
        if (QWidget *field = RangeField(refused))
            FocusFaultyControl(field);
        return false;
    }
    // The result is stored only when the calculation completed.
    StoreTensionResult(*result);
    return true;
}

void TMemberTensionForm::ShowReport()
{
    // The report request takes TensionGeometry4Draw, so it is reset and given the section centres
    // first.
    InitGeometry4Draw(CurrentProfile, TensionGeometry4Draw);
    SetGeometryCentres(TensionGeometry4Draw, Xcgg, Ycgg, Xxci, Yci, Xceff, Yceff, Alfa);
    ::ShowReport(this, TensionReportRequest(TensionResult, TensionGeometry4Draw, ConstructionPicture()));
}

void TMemberTensionForm::btnOkClick()
{
    // The report opens only after a completed calculation.
    if (Calculate())
        ShowReport();
}
