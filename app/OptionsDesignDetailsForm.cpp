/*
 * Builds and runs the Design Details dialog, which edits the program-wide design options directly
 * in the globals. The constructor takes a snapshot of those globals, builds a General tab and one
 * tab per design code, wires the handlers and calls FormCreate. FormCreate adds the preset
 * drop-down lists and loads every control from the globals; the first show then fills the code
 * list, the favourite steel and the remembered tab. Some handlers write globals at once, and OK
 * writes all of them before it checks the ranges, so a refused OK leaves them written. done puts
 * the snapshot back on any close except an accepted OK, which undoes all those writes, and
 * remembers the current tab for the next dialog.
 */
#include "OptionsDesignDetailsForm.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "DesignOptionsSnapshot.h"
#include "SelectProfileForm.h"
#include "SelectSteelFrame.h"
#include "common/DesignCodes.h"
#include "model/DesignDefaults.h"
#include "model/NumberText.h"
#include "model/ProductNames.h"
#include "model/ProgramState.h"
#include "model/SteelStrengthRange.h"
#include "model/UnitsDataModule.h"
#include "widgets/NumberListBox.h"
#include "widgets/ButtonsFrame.h"
#include "widgets/BalloonHint.h"
#include "model/DesignDetailsRanges.h"
#include "widgets/CheckNumberHelper.h"
#include "widgets/ControlFocus.h"
#include "widgets/HelpKeywords.h"
#include "widgets/HelpModule.h"
#include "widgets/MeasureEdit.h"
#include "widgets/MessageBoxes.h"
#include "widgets/NumberDropDownBox.h"
#include "widgets/NumberEdit.h"
#include "widgets/SignLabel.h"
#include "widgets/TextFromStart.h"
#include "widgets/ScrollPage.h"

namespace {

// Shared by every dialog instance for the program's run: done stores the current tab here, and
// FormShow reopens it if that tab is visible.
int rememberedPage = 0;

// The slider has positions 0 to 10, one for each 0.1 of the drawing coefficient from 1.0 to 2.0.
constexpr int KoefPositions = 10;

// The same formatting fills the preset lists of both limit-slenderness boxes and their edit text,
// so a stored value equal to a preset shows with that item's text.
QString limitSlendernessText(double v) { return numtext::FloatToStr(v); }


QRadioButton *radio(const QString &text, QWidget *parent) { return new QRadioButton(text, parent); }

// Room beside an edit with a preset list for the list's drop button (it
// shows to the right of the edit), and for a measure edit's unit label after it.
constexpr int DropButtonRoom = 22;
constexpr int UnitLabelRoom = 45;
constexpr int DiameterEditWidth = 80;

// The drop button of an edit's preset list, and a measure edit's unit label
// moved past it, stay within the edit's group: the column after the edit
// keeps their room.
void ReserveDropButtonRoom(TNumberEdit *aEdit)
{
    // A plain edit needs only the drop button's room. A labeled measure edit also moves its unit
    // label 22 pixels further right, past the button, so its column must hold the new spacing plus
    // the label: with a spacing of 4, the spacing becomes 26 and the room 71.
    int room = DropButtonRoom;
    if (auto *labeled = qobject_cast<TLabeledMeasureEdit *>(aEdit)) {
        labeled->SetLabelSpacing(labeled->LabelSpacing() + DropButtonRoom);
        room = labeled->LabelSpacing() + UnitLabelRoom;
    }
    // Nothing is reserved when the edit's parent has no grid layout or the edit is not one of its
    // items.
    auto *grid = qobject_cast<QGridLayout *>(aEdit->parentWidget() ? aEdit->parentWidget()->layout() : nullptr);
    const int index = grid ? grid->indexOf(aEdit) : -1;
    if (index < 0)
        return;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // The column right after the edit's span gets the room, and a larger minimum already there is
    // kept; for example, an edit at column 1 spanning one column reserves column 2.
    const int next = column + columnSpan;
    // A column past the grid's last has no minimum yet (Qt reads nothing
    // valid there).
    const int current = next < grid->columnCount() ? grid->columnMinimumWidth(next) : 0;
    grid->setColumnMinimumWidth(next, std::max(current, room));
}

// A symbol in the sub/superscript notation ("γ.M0" is γ with subscript M0).
TSignLabel *signLabel(const QString &aSign, QWidget *aParent)
{
    auto *label = new TSignLabel(aParent);
    label->setText(aSign);
    return label;
}

// Literals such as "γ.M0" contain Greek letters in UTF-8, so they are decoded as UTF-8.
TSignLabel *signLabel(const char *aSign, QWidget *aParent) { return signLabel(QString::fromUtf8(aSign), aParent); }

// A group box of radio buttons one above the other; each button is created
// with its caption and stored where its pointer says.
QGroupBox *radioGroup(const QString &title, QWidget *parent,
                      std::initializer_list<std::pair<QRadioButton **, QString>> buttons)
{
    auto *box = new QGroupBox(title, parent);
    auto *layout = new QVBoxLayout(box);
    for (const auto &[button, text] : buttons) {
        *button = radio(text, box);
        layout->addWidget(*button);
    }
    return box;
}

// The one-line note under an option no check reads: greyed like the option,
// it says what the checks do instead.
QLabel *unusedNote(const QString &aText, QWidget *aParent)
{
    auto *note = new QLabel(aText, aParent);
    note->setWordWrap(true);
    note->setEnabled(false);
    return note;
}

// Greys the controls of an option no check reads; their values and their
// storage stay as they are.
void greyUnused(std::initializer_list<QWidget *> aControls)
{
    for (QWidget *control : aControls)
        control->setEnabled(false);
}

} // namespace

// Whole tenths past 1 give the position, plus ten for each whole unit past 1. For k = 1.3: n = 13,
// trunc(0.3) = 0 and 13 mod 10 = 3, so the position is 3. For k = 2.0: 10·1 + 0 = 10. For k =
// 1.25: 12.5 rounds to 12, giving 2.
int DrawCoefficientPosition(double k)
{
    const double n = std::nearbyint(10 * k); // halves to even under the default rounding mode
    return KoefPositions * int(std::trunc(k - 1)) + int(std::fmod(n, 10.0));
}

// Returns the tab index that done last stored, or 0 before any dialog has closed.
int TOptionsDesignDetailsForm::RememberedPage() { return rememberedPage; }

// The snapshot is built in the member initialiser, before any control or handler can change a
// global, so Restore returns the globals to their state when the dialog was opened.
TOptionsDesignDetailsForm::TOptionsDesignDetailsForm(QWidget *parent)
    : QDialog(parent), FSnapshot(std::make_unique<TDesignOptionsSnapshot>())
{
    setWindowTitle(tr("Design Details"));
    SetHelpKeyword(this, QStringLiteral("OptionsDesignDetailsForm"));
    PageControl1 = new QTabWidget(this);
    TabGeneral = new QWidget;
    TabEC3 = new QWidget;
    TabAISI = new QWidget;
    TabSP16 = new QWidget;
    tabSP260 = new QWidget;
    // Tab order matters: lstNormsChange shows tab i only when i equals the chosen code, so each
    // code page must sit at the index of its code value, and General at 0 is never hidden.
    PageControl1->addTab(TabGeneral, tr("General"));
    PageControl1->addTab(TabEC3, QStringLiteral("EC3"));
    PageControl1->addTab(TabAISI, QStringLiteral("AISI"));
    PageControl1->addTab(TabSP16, tr("SP 16"));
    PageControl1->addTab(tabSP260, tr("SP 260"));
    // Entries start null; FormCreate fills only the indices it uses.
    for (auto *&box : NumberDropDownBox)
        box = nullptr;
    buildGeneralPage();
    buildEC3Page();
    buildAISIPage();
    buildSP16Page();
    buildSP260Page();

    ButtonsFrame1 = new TButtonsFrame(this);
    Button1 = new QPushButton(tr("Default"), this);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Button1);
    bottom->addStretch();
    bottom->addWidget(ButtonsFrame1);
    auto *main = new QVBoxLayout(this);
    main->addWidget(new TScrollPage(PageControl1, this), 1);
    main->addLayout(bottom);

    connect(ButtonsFrame1->btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // FormShow blocks this signal while filling the list and then calls the handler itself once.
    connect(lstNorms, &QComboBox::currentIndexChanged, this, [this] { lstNormsChange(); });
    connect(btnSelectProfile, &QPushButton::clicked, this, [this] { btnSelectProfileClick(); });
    // This connection exists before FormCreate moves the slider, so that move already rewrites the
    // edit. A stored 1.25 is first shown as 1.25; the slider then goes to 2 and the edit becomes
    // 1.2. At position 0 the slider does not move, and a stored 1.04 stays in the edit.
    connect(tbKoefDrawSection, &QSlider::valueChanged, this, [this] { tbKoefDrawSectionChange(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton2); });
    connect(RadioButton17, &QRadioButton::clicked, this, [this] { RadioButton17Click(); });
    connect(RadioButton18, &QRadioButton::clicked, this, [this] { RadioButton18Click(); });
    connect(RadioGroup2Item0, &QRadioButton::clicked, this, [this] { RadioGroup2Click(); });
    connect(RadioGroup2Item1, &QRadioButton::clicked, this, [this] { RadioGroup2Click(); });
    FormCreate();
    FitWindowToScreen(this);
}

TOptionsDesignDetailsForm::~TOptionsDesignDetailsForm() = default;

void TOptionsDesignDetailsForm::buildGeneralPage()
{
    auto *g = new QGridLayout(TabGeneral);
    // The code list is left empty here; FormShow fills it on the first show, with codes 1 to 4 as
    // item data.
    lstNorms = new QComboBox(TabGeneral);
    g->addWidget(new QLabel(tr("Norms"), TabGeneral), 0, 0);
    g->addWidget(lstNorms, 0, 1);

    auto *fav = new QGroupBox(tr("Favorites"), TabGeneral);
    auto *fg = new QGridLayout(fav);
    edtDefaultProfile = new QLineEdit(fav);
    // The favourite section changes only through the Select button.
    edtDefaultProfile->setReadOnly(true);
    btnSelectProfile = new QPushButton(tr("Select"), fav);
    fg->addWidget(new QLabel(tr("Section"), fav), 0, 0);
    fg->addWidget(edtDefaultProfile, 0, 1);
    fg->addWidget(btnSelectProfile, 0, 2);
    SelectSteelFrame1 = new TSelectSteelFrame(fav);
    fg->addWidget(SelectSteelFrame1, 1, 0, 1, 3);
    g->addWidget(fav, 1, 0, 1, 2);

    auto *tension = new QGroupBox(tr("Tension members"), TabGeneral);
    auto *tg = new QGridLayout(tension);
    auto *add = new QGroupBox(tr("Additionally "), tension);
    auto *ag = new QGridLayout(add);
    ag->addWidget(new QLabel(tr("Check rupture in net cross-section of Channel"), add), 0, 0, 1, 3);
    ag->addWidget(new QLabel(tr("by proposals:"), add), 1, 0);
    CheckBox1 = new QCheckBox(QStringLiteral("G.L.Kulak and E.Y.Wu"), add);
    NumberEdit4 = new TNumberEdit(add);
    NumberEdit5 = new TNumberEdit(add);
    ag->addWidget(CheckBox1, 2, 0);
    ag->addWidget(new QLabel(tr("Partial safety factor"), add), 2, 1);
    ag->addWidget(signLabel("γ.M0", add), 3, 1);
    ag->addWidget(NumberEdit4, 3, 2);
    ag->addWidget(signLabel("γ.M1", add), 4, 1);
    ag->addWidget(NumberEdit5, 4, 2);
    CheckBox2 = new QCheckBox(QStringLiteral("C.-L.Pan"), add);
    NumberEdit6 = new TNumberEdit(add);
    ag->addWidget(CheckBox2, 5, 0);
    ag->addWidget(new QLabel(tr("Factor"), add), 5, 1);
    ag->addWidget(NumberEdit6, 5, 2);
    CheckBox3 = new QCheckBox(QStringLiteral("L.H.Teh and B.P.Gilbert"), add);
    NumberEdit7 = new TNumberEdit(add);
    ag->addWidget(CheckBox3, 6, 0);
    ag->addWidget(new QLabel(tr("Factor"), add), 6, 1);
    ag->addWidget(NumberEdit7, 6, 2);
    SpeedButton1 = new QToolButton(add);
    SpeedButton1->setText(QStringLiteral("?"));
    // The keyword stored on the button is read back from the sender by SpeedButton1Click.
    SetHelpKeyword(SpeedButton1, QStringLiteral("TensMethodKulakWuPan"));
    ag->addWidget(SpeedButton1, 0, 3);
    LabelTensionMethodsNote = unusedNote(tr("not used: the tension checks take the net section by the design code's own rule"), add);
    ag->addWidget(LabelTensionMethodsNote, 7, 0, 1, 4);
    // Greyed on creation, and FormCreate greys their preset lists to match; SetParams still fills
    // them and OK still writes them back to the globals.
    greyUnused({CheckBox1, CheckBox2, CheckBox3, NumberEdit4, NumberEdit5, NumberEdit6, NumberEdit7});
    tg->addWidget(add, 0, 0);
    g->addWidget(tension, 2, 0, 1, 2);

    auto *forming = radioGroup(tr("Type of forming"), TabGeneral, {
        {&RadioButton1, tr("Roll forming")},
        {&RadioButton2, tr("Other methods")}});
    g->addWidget(forming, 0, 2, 2, 1);

    auto *bolt = new QGroupBox(tr(" Bolt "), TabGeneral);
    auto *bg = new QGridLayout(bolt);
    bg->addWidget(new QLabel(tr("Diameters :"), bolt), 0, 0, 1, 3);
    LabeledMeasureEdit1 = new TLabeledMeasureEdit(bolt);
    LabeledMeasureEdit1->setObjectName(QStringLiteral("LabeledMeasureEdit1"));
    // Both diameters use the same measure, so OK can compare Bolt and HoleEntered directly.
    LabeledMeasureEdit1->SetMeasure(DM->mCSDimensions);
    // A zero is read, so that OK refuses it with the range of the bolt diameter.
    LabeledMeasureEdit1->SetFilter(nfZero | nfPositive);
    LabeledMeasureEdit2 = new TLabeledMeasureEdit(bolt);
    LabeledMeasureEdit2->SetMeasure(DM->mCSDimensions);
    // Each diameter: its name before the edit, its unit after the edit's
    // drop-down button (FormCreate gives the label that room).
    auto *boltCaption = new QLabel(tr("Bolt "), bolt);
    auto *holeCaption = new QLabel(tr("Hole "), bolt);
    boltCaption->setBuddy(LabeledMeasureEdit1);
    holeCaption->setBuddy(LabeledMeasureEdit2);
    bg->addWidget(boltCaption, 1, 0);
    bg->addWidget(LabeledMeasureEdit1, 1, 1);
    bg->addWidget(holeCaption, 2, 0);
    bg->addWidget(LabeledMeasureEdit2, 2, 1);
    for (TLabeledMeasureEdit *e : {LabeledMeasureEdit1, LabeledMeasureEdit2})
        e->setFixedWidth(DiameterEditWidth);
    ComboBox12 = new QComboBox(bolt);
    LabelBoltClass = new QLabel(tr("Bolt Class"), bolt);
    bg->addWidget(LabelBoltClass, 3, 0);
    bg->addWidget(ComboBox12, 3, 1);
    // Only EN 1993-1-8 Table 3.4 (the bolts' shear) reads the class; under
    // the other codes it is greyed with this note (lstNormsChange).
    LabelBoltClassNote = unusedNote(tr("The bolts' shear resistance is checked under EC3 only"), bolt);
    bg->addWidget(LabelBoltClassNote, 4, 0, 1, 4);
    bg->setColumnStretch(3, 1); // the edits stay beside their names
    bg->setRowStretch(5, 1);
    g->addWidget(bolt, 2, 2);

    CheckBox6 = new QCheckBox(tr("Check Slenderness Limitation"), TabGeneral);
    g->addWidget(CheckBox6, 3, 0, 1, 2);

    auto *graphics = new QGroupBox(tr("Graphics"), TabGeneral);
    auto *gg = new QHBoxLayout(graphics);
    gg->addWidget(new QLabel(tr("Thickness coefficient"), graphics));
    tbKoefDrawSection = new QSlider(Qt::Horizontal, graphics);
    tbKoefDrawSection->setRange(0, KoefPositions);
    edtKoefDrawSection = new TNumberEdit(graphics);
    // The edit only shows the slider's coefficient, but OK reads koefDrawSection from it.
    edtKoefDrawSection->setEnabled(false);
    gg->addWidget(tbKoefDrawSection);
    gg->addWidget(edtKoefDrawSection);
    g->addWidget(graphics, 3, 2);
}

void TOptionsDesignDetailsForm::buildEC3Page()
{
    auto *g = new QGridLayout(TabEC3);
    auto *fya = radioGroup(tr("Average yield strength"), TabEC3, {
        {&RadioButton9, tr("Use fya in eq. (6.1) EN 1993-1-3")},
        {&RadioButton10, tr("Use fy in eq. (6.1) EN 1993-1-3")}});
    g->addWidget(fya, 0, 0);

    auto *partial = new QGroupBox(tr("Partial Factors"), TabEC3);
    auto *pg = new QGridLayout(partial);
    NumberEdit1 = new TNumberEdit(partial);
    NumberEdit2 = new TNumberEdit(partial);
    NumberEdit3 = new TNumberEdit(partial);
    const QString texts[] = {tr("Resistance of cross-section, local") + QLatin1Char('\n') +
                                 tr("  and distortional buckling   "),
                             tr("Resistance of members where failure") + QLatin1Char('\n') +
                                 tr("  is caused by global buckling         "),
                             tr("Resistance of net sections at bolt holes  ")};
    const char *signs[] = {"γ.M0", "γ.M1", "γ.M2"};
    // Row i pairs text, symbol and edit: NumberEdit1 to 3 hold γM0, γM1 and γM2, read back in that
    // order by OK.
    TNumberEdit *edits[] = {NumberEdit1, NumberEdit2, NumberEdit3};
    for (int i = 0; i < 3; ++i) {
        pg->addWidget(new QLabel(texts[i], partial), i, 0);
        pg->addWidget(signLabel(signs[i], partial), i, 1);
        pg->addWidget(edits[i], i, 2);
    }
    g->addWidget(partial, 1, 0);

    auto *compr = new QGroupBox(tr("Compression members"), TabEC3);
    auto *cg = new QGridLayout(compr);
    CheckBox8 = new QCheckBox(tr("Perform check for resistance of net cross-section"), compr);
    cg->addWidget(CheckBox8, 0, 0, 1, 3);
    auto *favor = new QGroupBox(tr("Favorites"), compr);
    auto *fg = new QGridLayout(favor);
    ComboBox1 = new QComboBox(favor);
    // Editable, so a limit slenderness outside the presets can be typed; OK parses the text, not
    // the index.
    MakeNumberListEditable(ComboBox1);
    auto *limit = new QLabel(tr("Limit slenderness"), favor);
    limit->setToolTip(tr("In addition to the factor of item 6 of Table 1 of SP 16.13330"));
    fg->addWidget(limit, 0, 0);
    fg->addWidget(signLabel("λ.u", favor), 0, 1);
    fg->addWidget(ComboBox1, 0, 2);
    // Buckling lengths stand for prInpBucklLehgthFactor 1, buckling factors for 2.
    RadioButton24 = radio(tr("Input buckling Lengths"), favor);
    RadioButton25 = radio(tr("Input buckling Factors"), favor);
    fg->addWidget(RadioButton24, 1, 0);
    fg->addWidget(RadioButton25, 2, 0);
    cg->addWidget(favor, 1, 0, 1, 3);
    auto *channel = radioGroup(tr("Channel: Define effective section according to:  "), compr, {
        {&RadioButton7, tr("Clause 5.5  EN 1993-1-3")},
        {&RadioButton8, tr("Annex D  EN 1993-1-3")}});
    LabelAnnexDNote = unusedNote(tr("not used: the checks take the effective widths of 5.5"), channel);
    channel->layout()->addWidget(LabelAnnexDNote);
    greyUnused({RadioButton7, RadioButton8});
    cg->addWidget(channel, 2, 0, 1, 3);
    g->addWidget(compr, 0, 1, 2, 1);

    auto *mcr = new QGroupBox(tr("Determination of elastic critical moment for LTB "), TabEC3);
    auto *ml = new QGridLayout(mcr);
    // RadioButton15 and RadioButton16 stand for DetermMcr 1 and 2.
    RadioButton15 = radio(tr("Calculation according to ECCS 119 "), mcr);
    RadioButton16 = radio(tr("Input the value of Mcr"), mcr);
    SpeedButton2 = new QToolButton(mcr);
    SpeedButton2->setText(QStringLiteral("?"));
    SetHelpKeyword(SpeedButton2, QStringLiteral("OptionsDesignDetailsFMcrECCS"));
    ml->addWidget(RadioButton15, 0, 0);
    ml->addWidget(SpeedButton2, 0, 1);
    ml->addWidget(RadioButton16, 1, 0);
    g->addWidget(mcr, 2, 0);

    auto *kij = radioGroup(tr("Interaction factors kij in 6.3.3(4) "), TabEC3, {
        {&RadioButton19, tr("Method 1 (Annex A)")},
        {&RadioButton20, tr("Method 2 (Annex B)")}});
    // This group is not passed to greyUnused; FormCreate disables its two buttons instead.
    LabelKijNote = unusedNote(tr("not used: the checks always take the interaction factors of Annex A (Method 1)"), kij);
    kij->layout()->addWidget(LabelKijNote);
    g->addWidget(kij, 2, 1);

    auto *ltb = new QGroupBox(tr("Parameters for Lateral torsional buckling"), TabEC3);
    auto *lg = new QGridLayout(ltb);
    lg->addWidget(new QLabel(tr("Lateral torsional buckling curves according to:"), ltb), 0, 0, 1, 5);
    RadioButton17 = radio(tr("Clause 6.3.2.2 (General case)"), ltb);
    RadioButton18 = radio(tr("Clause 6.3.2.3"), ltb);
    lg->addWidget(RadioButton17, 1, 0, 1, 5);
    lg->addWidget(RadioButton18, 2, 0, 1, 5);
    CheckBox10 = new QCheckBox(tr("Use modified reduction factor"), ltb);
    auto *modified = new QHBoxLayout;
    modified->addWidget(CheckBox10);
    modified->addWidget(signLabel("χ.LT,mod", ltb));
    modified->addStretch(1);
    lg->addLayout(modified, 3, 0, 1, 5);
    lg->addWidget(new QLabel(tr("Imperfection factors for lateral torsional ") + QLatin1Char('\n') +
                                 tr(" buckling curves (Table 6.3)"),
                             ltb),
                  4, 0, 1, 5);
    lg->addWidget(new QLabel(tr("Buckling curve:"), ltb), 5, 0);
    const char *curves[] = {"a", "b", "c", "d"};
    NumberEdit12 = new TNumberEdit(ltb);
    NumberEdit13 = new TNumberEdit(ltb);
    NumberEdit14 = new TNumberEdit(ltb);
    NumberEdit15 = new TNumberEdit(ltb);
    // The edits for curves a to d hold alphaLT_a to alphaLT_d in SetParams and OK.
    TNumberEdit *alpha[] = {NumberEdit12, NumberEdit13, NumberEdit14, NumberEdit15};
    lg->addWidget(signLabel("α.LT. :", ltb), 6, 0);
    for (int i = 0; i < 4; ++i) {
        lg->addWidget(new QLabel(QString::fromLatin1(curves[i]), ltb), 5, i + 1);
        lg->addWidget(alpha[i], 6, i + 1);
    }
    NumberEdit16 = new TNumberEdit(ltb);
    NumberEdit17 = new TNumberEdit(ltb);
    // NumberEdit16 holds Lambda_LT0 and NumberEdit17 holds Beta_LT.
    lg->addWidget(signLabel("λ̄.LT,0", ltb), 7, 0);
    lg->addWidget(NumberEdit16, 7, 1);
    lg->addWidget(new QLabel(QStringLiteral(" β  "), ltb), 7, 2);
    lg->addWidget(NumberEdit17, 7, 3);
    LabelLtbNote = unusedNote(tr("not used: the checks use curve b of 6.3.2.2 (general case)"), ltb);
    lg->addWidget(LabelLtbNote, 8, 0, 1, 5);
    greyUnused({RadioButton17, RadioButton18, CheckBox10, NumberEdit12, NumberEdit13, NumberEdit14, NumberEdit15,
                NumberEdit16, NumberEdit17});
    g->addWidget(ltb, 3, 0);

    // Buttons 21 to 23 stand for prCheckBucklingBeamColumnEC 1, 2 and 3, the third meaning both
    // clauses.
    auto *inter = radioGroup(tr("Interaction formula"), TabEC3, {
        {&RadioButton21, tr("Clause 6.2.5 EN 1993-1-3")},
        {&RadioButton22, tr("Clause 6.3.3 EN 1993-1-1")},
        {&RadioButton23, tr("Both")}});
    g->addWidget(inter, 3, 1);
}

void TOptionsDesignDetailsForm::buildAISIPage()
{
    auto *g = new QGridLayout(TabAISI);
    // LRFD, ASD and LSD stand for prASDLRFD 1, 0 and 2, not their order in the list.
    auto *method = radioGroup(tr("Method"), TabAISI, {
        {&RadioButton5, QStringLiteral("LRFD")},
        {&RadioButton6, QStringLiteral("ASD")},
        {&RadioButton30, QStringLiteral("LSD")}});
    g->addWidget(method, 0, 0);

    auto *tension = new QGroupBox(tr("Tension members"), TabAISI);
    auto *tl = new QVBoxLayout(tension);
    // The two-washer button stands for prBoltTwoWashers true, the other for false.
    auto *bearing = radioGroup(tr("Type of bearing Connection"), tension, {
        {&RadioButton11, tr("Bolt with two washers")},
        {&RadioButton12, tr("Bolt with one washer or without washers")}});
    tl->addWidget(bearing);
    CheckBox4 = new QCheckBox(tr("Add 2 mm to hole diameter"), tension);
    tl->addWidget(CheckBox4);
    g->addWidget(tension, 0, 1);

    CheckBox9 = new QCheckBox(tr("Perform check for resistance of net cross-section"), TabAISI);
    g->addWidget(CheckBox9, 1, 0, 1, 2);
    LabelAisiNetNote = unusedNote(tr("not used: the net-section checks of tension members always run"), TabAISI);
    g->addWidget(LabelAisiNetNote, 4, 0, 1, 2);
    greyUnused({CheckBox9});

    auto *fya = radioGroup(tr("Average yield strength"), TabAISI, {
        {&RadioButton13, tr("Use Fya")},
        {&RadioButton14, tr("Use Fy")}});
    g->addWidget(fya, 2, 0);

    auto *compr = new QGroupBox(tr("Compressive members"), TabAISI);
    auto *cl = new QVBoxLayout(compr);
    auto *favor = new QGroupBox(tr("Favorites"), compr);
    auto *favl = new QHBoxLayout(favor);
    ComboBox2 = new QComboBox(favor);
    MakeNumberListEditable(ComboBox2);
    favl->addWidget(new QLabel(tr("KL/r   limit"), favor));
    favl->addWidget(ComboBox2);
    cl->addWidget(favor);
    g->addWidget(compr, 2, 1);

    auto *ltb = new QGroupBox(tr("Lateral - torsional buckling"), TabAISI);
    auto *ll = new QVBoxLayout(ltb);
    ll->addWidget(new QLabel(tr("Calculation of Fcre (F2.1.1 AISI S100) ") + QLatin1Char('\n') +
                                 tr("(only for double sections)"),
                             ltb));
    // Methods (a) and (b) stand for prMethodFe 1 and 2.
    RadioButton28 = radio(tr("Method (a)"), ltb);
    RadioButton29 = radio(tr("Method (b)"), ltb);
    ll->addWidget(RadioButton28);
    ll->addWidget(RadioButton29);
    g->addWidget(ltb, 3, 0, 1, 2);
}

void TOptionsDesignDetailsForm::buildSP16Page()
{
    // The same hint goes on each γc label of this page.
    const QString hint = tr("In addition to the factor of item 6 of Table 1 of SP 16.13330");
    auto *g = new QGridLayout(TabSP16);
    auto *tension = new QGroupBox(tr("Tension members"), TabSP16);
    auto *tg = new QGridLayout(tension);
    NumberEdit8 = new TNumberEdit(tension);
    auto *member = new QLabel(tr("Coefficient of condition for member"), tension);
    member->setToolTip(hint);
    tg->addWidget(member, 0, 0);
    tg->addWidget(signLabel("γ.c", tension), 0, 1);
    tg->addWidget(NumberEdit8, 0, 2);
    CheckBox5 = new QCheckBox(
        tr("Additional check for bearing tensile strength according to Recommendation of Melnikov Institute"), tension);
    CheckBox7 = new QCheckBox(tr("Additional check for tensile strength according to formula (6)"), tension);
    tg->addWidget(CheckBox5, 1, 0, 1, 3);
    tg->addWidget(CheckBox7, 2, 0, 1, 3);
    g->addWidget(tension, 0, 0, 1, 2);

    NumberEdit9 = new TNumberEdit(TabSP16);
    auto *reliability = new QHBoxLayout;
    reliability->addWidget(new QLabel(tr("Coefficient of reliability for material "), TabSP16));
    reliability->addWidget(signLabel("γ.m", TabSP16));
    reliability->addStretch(1);
    g->addLayout(reliability, 1, 0);
    g->addWidget(NumberEdit9, 1, 1);

    auto *compr = new QGroupBox(tr("Compression members"), TabSP16);
    auto *cg = new QGridLayout(compr);
    auto *net = new QGroupBox(tr("Resistance of net cross-section"), compr);
    auto *ng = new QGridLayout(net);
    NumberEdit10 = new TNumberEdit(net);
    ng->addWidget(new QLabel(tr("Coefficient of condition for cross-section with holes according to clause 6 of Table 1 "), net), 0, 0);
    ng->addWidget(NumberEdit10, 0, 1);
    cg->addWidget(net, 0, 0);
    auto *favor = new QGroupBox(tr("Favorite"), compr);
    auto *fg = new QGridLayout(favor);
    NumberEdit11 = new TNumberEdit(favor);
    auto *memberC = new QLabel(tr("Coefficient of condition for member"), favor);
    memberC->setToolTip(hint);
    fg->addWidget(memberC, 0, 0);
    fg->addWidget(signLabel("γ.c", favor), 0, 1);
    fg->addWidget(NumberEdit11, 0, 2);
    cg->addWidget(favor, 1, 0);
    g->addWidget(compr, 2, 0, 1, 2);

    // Unlike the other radio groups, this one writes TypeDvytavrFib at the click through
    // RadioGroup2Click, and OK does not read it again.
    RadioGroup2 = new QGroupBox(tr("Calculate coefficient α as for:"), TabSP16);
    auto *rl = new QVBoxLayout(RadioGroup2);
    RadioGroup2Item0 = radio(tr("Rolled I-section"), RadioGroup2);
    RadioGroup2Item1 = radio(tr("Welded I-section"), RadioGroup2);
    rl->addWidget(RadioGroup2Item0);
    rl->addWidget(RadioGroup2Item1);
    auto *bending = new QGroupBox(tr("Compression with bending"), TabSP16);
    auto *bl = new QVBoxLayout(bending);
    bl->addWidget(RadioGroup2);
    g->addWidget(bending, 3, 0);

    auto *axial = new QGroupBox(tr("Axial compression"), TabSP16);
    auto *al = new QVBoxLayout(axial);
    // The values run in reverse order: the yield-stress button stands for VersionCalcComprSP16 2
    // and the stress-level button for 1.
    RadioButton3 = radio(tr("Calculate effective cross-section properties at yield stress"), axial);
    RadioButton4 = radio(
        tr("Calculate effective cross-section properties when the stress level corresponding to the compression force"),
        axial);
    al->addWidget(RadioButton3);
    al->addWidget(RadioButton4);
    g->addWidget(axial, 3, 1);
}

void TOptionsDesignDetailsForm::buildSP260Page()
{
    const QString hint = tr("In addition to the factor of item 6 of Table 1 of SP 16.13330");
    auto *g = new QGridLayout(tabSP260);
    auto *tension = new QGroupBox(tr("Tension members"), tabSP260);
    auto *tg = new QGridLayout(tension);
    // NumberEdit19 holds GammaCsp260ten and NumberEdit22 holds GammaCt; OK reads both through
    // CheckHelper with the γc bounds.
    NumberEdit19 = new TNumberEdit(tension);
    NumberEdit22 = new TNumberEdit(tension);
    auto *member = new QLabel(tr("Coefficient of condition for member"), tension);
    member->setToolTip(hint);
    auto *holes = new QLabel(tr("Coefficient of condition for cross-section with holes"), tension);
    holes->setToolTip(hint);
    tg->addWidget(member, 0, 0);
    tg->addWidget(signLabel("γ.c", tension), 0, 1);
    tg->addWidget(NumberEdit19, 0, 2);
    tg->addWidget(holes, 1, 0);
    tg->addWidget(NumberEdit22, 1, 2);
    // CheckBox11 and CheckBox12 store BearingMelnikovInstSP260 and prCalcTensionSP260_7_7_2_4, the
    // SP 260 counterparts of CheckBox5 and CheckBox7.
    CheckBox11 = new QCheckBox(
        tr("Additional check for bearing tensile strength according to Recommendation of Melnikov Institute"), tension);
    CheckBox12 = new QCheckBox(tr("Additional check for tensile strength according to clause 7.7.2.4"), tension);
    tg->addWidget(CheckBox11, 2, 0, 1, 3);
    tg->addWidget(CheckBox12, 3, 0, 1, 3);
    g->addWidget(tension, 0, 0, 1, 2);

    auto *compr = new QGroupBox(tr("Compression members"), tabSP260);
    auto *cg = new QGridLayout(compr);
    auto *net = new QGroupBox(tr("Resistance of net cross-section"), compr);
    auto *ng = new QGridLayout(net);
    NumberEdit20 = new TNumberEdit(net);
    ng->addWidget(new QLabel(tr("Coefficient of condition for cross-section with holes according to clause 5.4.1 "), net), 0, 0);
    ng->addWidget(NumberEdit20, 0, 1);
    cg->addWidget(net, 0, 0);
    auto *favor = new QGroupBox(tr("Favorite"), compr);
    auto *fg = new QGridLayout(favor);
    auto *memberC = new QLabel(tr("Coefficient of condition for member"), favor);
    memberC->setToolTip(hint);
    NumberEdit21 = new TNumberEdit(favor);
    // NumberEdit21 is the buckling γc (GammaCsp260comFavor) and NumberEdit18 the strength γc
    // (GammaCsp260strengthFavor); Changes reports each one separately.
    NumberEdit18 = new TNumberEdit(favor);
    fg->addWidget(memberC, 0, 0, 1, 2);
    fg->addWidget(signLabel(tr("γ.c. (buckling)"), favor), 1, 0);
    fg->addWidget(NumberEdit21, 1, 1);
    fg->addWidget(signLabel(tr("γ.c. (strength)"), favor), 2, 0);
    fg->addWidget(NumberEdit18, 2, 1);
    cg->addWidget(favor, 1, 0);
    CheckBox13 = new QCheckBox(tr("Perform check for resistance of net cross-section"), compr);
    cg->addWidget(CheckBox13, 2, 0);
    g->addWidget(compr, 1, 0);

    // RadioButton34 is listed first, but the values set the meaning: lengths stand for
    // prInpBucklLehgthFactorSP260 1 and factors for 2.
    auto *bending = radioGroup(tr("Compression with bending"), tabSP260, {
        {&RadioButton34, tr("Input buckling Lengths")},
        {&RadioButton33, tr("Input buckling Factors")}});
    g->addWidget(bending, 1, 1);

    auto *mcr = radioGroup(tr("Determination of elastic critical moment for LTB "), tabSP260, {
        {&RadioButton26, tr("Calculation according to code ")},
        {&RadioButton27, tr("Input the value of Mcr")}});
    g->addWidget(mcr, 2, 0);

    auto *inter = radioGroup(tr("Interaction formula"), tabSP260, {
        {&RadioButton35, tr("Clause 7.7.10.3 (7.99), (7.100)")},
        {&RadioButton36, tr("Clause 7.7.10.5 (7.101)")},
        {&RadioButton37, tr("Both")}});
    LabelSp260InteractionNote = unusedNote(tr("not used: only (7.101) is checked"), inter);
    inter->layout()->addWidget(LabelSp260InteractionNote);
    greyUnused({RadioButton35, RadioButton36, RadioButton37});
    g->addWidget(inter, 2, 1);
}

void TOptionsDesignDetailsForm::FormCreate()
{
    // The helper is created once per dialog; btnOkClick clears it at the start of each OK and
    // reads its items at step 13.
    CheckHelper = new TCheckNumberHelper(this);
    edtKoefDrawSection->SetNumber(koefDrawSection);
    tbKoefDrawSection->setValue(DrawCoefficientPosition(koefDrawSection));
    // The kij buttons are disabled here rather than through greyUnused; SetParams still checks the
    // one that MethodBeamColumnEC names.
    RadioButton19->setEnabled(false);
    RadioButton20->setEnabled(false);

    // Each list is parented to its edit's parent, so its drop button appears in the edit's group,
    // and is linked to that edit; then the column after the edit is widened for the button.
    auto dropDown = [this](int i, TNumberEdit *edit, std::span<const double> items) {
        NumberDropDownBox[i] = new TNumberDropDownBox(edit->parentWidget());
        NumberDropDownBox[i]->SetLinkedEdit(edit);
        NumberDropDownBox[i]->SetItems(items);
        ReserveDropButtonRoom(edit);
    };
    // The indices are fixed slots in NumberDropDownBox and need not follow the edit numbers: 13
    // goes with NumberEdit11, 14 with NumberEdit18, 17 with NumberEdit21 and 19 with NumberEdit22.
    dropDown(1, NumberEdit1, PartialFactorValues);
    dropDown(2, NumberEdit2, PartialFactorValues);
    dropDown(3, NumberEdit3, PartialFactorValues);
    dropDown(4, NumberEdit4, PartialFactorValues);
    dropDown(5, NumberEdit5, PartialFactorValues);
    dropDown(6, NumberEdit6, RuptureFactorValues);
    dropDown(7, NumberEdit7, RuptureFactorValues);
    // The bolt and hole edits get different preset lists; both are labeled measure edits, so
    // ReserveDropButtonRoom also moves their unit labels.
    dropDown(8, LabeledMeasureEdit1, BoltDiameters);
    dropDown(9, LabeledMeasureEdit2, HoleDiameters);
    dropDown(10, NumberEdit8, ConditionFactorValues);
    dropDown(13, NumberEdit11, ConditionFactorValues);
    dropDown(14, NumberEdit18, ConditionFactorValues);
    dropDown(15, NumberEdit19, ConditionFactorValues);
    dropDown(17, NumberEdit21, ConditionFactorValues);
    dropDown(11, NumberEdit9, GammaMValuesSP);
    dropDown(12, NumberEdit10, NetSectionConditionFactors);
    dropDown(16, NumberEdit20, NetSectionConditionFactors);
    dropDown(19, NumberEdit22, NetSectionConditionFactors);
    // The lists of the greyed tension-method factors are greyed with them.
    for (int i : {4, 5, 6, 7})
        NumberDropDownBox[i]->setEnabled(NumberDropDownBox[i]->LinkedEdit()->isEnabled());

    // The class list follows BoltClassNames, so BoltClassARRAYindex indexes into that table.
    for (const char *name : BoltClassNames)
        ComboBox12->addItem(QString::fromLatin1(name));
    for (double v : LimitSlendernessValues) {
        ComboBox1->addItem(limitSlendernessText(v));
        ComboBox2->addItem(limitSlendernessText(v));
    }
    CheckBox6->setChecked(SlendernessLimCheck);
    // SetParams runs last, once the lists exist, so the bolt class index can be checked against
    // the filled list.
    SetParams();
}

// Loads every control it covers from the current globals, and Button1Click runs it again after the
// defaults. The code list, the favourites and the drawing coefficient are not touched here.
void TOptionsDesignDetailsForm::SetParams()
{
    CheckBox1->setChecked(KulakAndWu);
    CheckBox2->setChecked(Pan);
    CheckBox3->setChecked(TechAndGilbert);
    CheckBox4->setChecked(prAdd2mmToDhole);
    CheckBox5->setChecked(BearingMelnikovInst);
    CheckBox6->setChecked(SlendernessLimCheck);
    CheckBox7->setChecked(prCalcTensionFormula_6);
    CheckBox8->setChecked(prPerformCheckStrengthNetSectionEC);
    CheckBox9->setChecked(prPerformCheckStrengthNetSectionAISI);
    CheckBox10->setChecked(HiLTmod);
    CheckBox11->setChecked(BearingMelnikovInstSP260);
    CheckBox12->setChecked(prCalcTensionSP260_7_7_2_4);
    CheckBox13->setChecked(prPerformCheckStrengthNetSectionSP260);
    // Each radio button is checked when its option holds the value the button stands for. These
    // pairs must match the pick calls in btnOkClick, or OK would store a value other than the one
    // shown. In a fresh group, a value that no button stands for leaves every button unchecked.
    RadioButton1->setChecked(TypeOfForming == 1);
    RadioButton2->setChecked(TypeOfForming == 2);
    RadioButton3->setChecked(VersionCalcComprSP16 == 2);
    RadioButton4->setChecked(VersionCalcComprSP16 == 1);
    RadioButton5->setChecked(prASDLRFD == 1);
    RadioButton6->setChecked(prASDLRFD == 0);
    RadioButton30->setChecked(prASDLRFD == 2);
    RadioButton7->setChecked(!AnnexD);
    RadioButton8->setChecked(AnnexD);
    RadioButton9->setChecked(prFyaEC3);
    RadioButton10->setChecked(!prFyaEC3);
    RadioButton11->setChecked(prBoltTwoWashers);
    RadioButton12->setChecked(!prBoltTwoWashers);
    RadioButton13->setChecked(prFyaAISI);
    RadioButton14->setChecked(!prFyaAISI);
    RadioButton15->setChecked(DetermMcr == 1);
    RadioButton16->setChecked(DetermMcr == 2);
    // The EC3 curve buttons compare the stored string, so any string other than these two checks
    // neither button.
    RadioButton17->setChecked(LTbucklCurveEC == QLatin1String("cl6322"));
    RadioButton18->setChecked(LTbucklCurveEC == QLatin1String("cl6323"));
    RadioButton19->setChecked(MethodBeamColumnEC == 1);
    RadioButton20->setChecked(MethodBeamColumnEC == 2);
    RadioButton21->setChecked(prCheckBucklingBeamColumnEC == 1);
    RadioButton22->setChecked(prCheckBucklingBeamColumnEC == 2);
    RadioButton23->setChecked(prCheckBucklingBeamColumnEC == 3);
    RadioButton24->setChecked(prInpBucklLehgthFactor == 1);
    RadioButton25->setChecked(prInpBucklLehgthFactor == 2);
    RadioButton26->setChecked(DetermMcrSP260 == 1);
    RadioButton27->setChecked(DetermMcrSP260 == 2);
    RadioButton28->setChecked(prMethodFe == 1);
    RadioButton29->setChecked(prMethodFe == 2);
    RadioButton34->setChecked(prInpBucklLehgthFactorSP260 == 1);
    RadioButton33->setChecked(prInpBucklLehgthFactorSP260 == 2);
    RadioButton35->setChecked(prCheckBucklingBeamColumnSP260 == 1);
    RadioButton36->setChecked(prCheckBucklingBeamColumnSP260 == 2);
    RadioButton37->setChecked(prCheckBucklingBeamColumnSP260 == 3);

    NumberEdit1->SetNumber(GammaM0);
    NumberEdit2->SetNumber(GammaM1);
    NumberEdit3->SetNumber(GammaM2);
    NumberEdit4->SetNumber(KulakAndWuFactor_0);
    NumberEdit5->SetNumber(KulakAndWuFactor_1);
    NumberEdit6->SetNumber(PanFactor);
    NumberEdit7->SetNumber(TechAndGilbertFactor);
    NumberEdit8->SetNumber(GammaCten);
    NumberEdit9->SetNumber(GammaM);
    NumberEdit10->SetNumber(GammaCc);
    NumberEdit11->SetNumber(GammaCcomFavor);
    NumberEdit12->SetNumber(alphaLT_a);
    NumberEdit13->SetNumber(alphaLT_b);
    NumberEdit14->SetNumber(alphaLT_c);
    NumberEdit15->SetNumber(alphaLT_d);
    NumberEdit16->SetNumber(Lambda_LT0);
    NumberEdit17->SetNumber(Beta_LT);
    NumberEdit18->SetNumber(GammaCsp260strengthFavor);
    NumberEdit19->SetNumber(GammaCsp260ten);
    NumberEdit20->SetNumber(GammaCc260);
    NumberEdit21->SetNumber(GammaCsp260comFavor);
    NumberEdit22->SetNumber(GammaCt);
    LabeledMeasureEdit1->SetNumber(Bolt);
    LabeledMeasureEdit2->SetNumber(HoleEntered);
    // The favourite limits go in as edit text, so a value that is not among the presets still
    // shows.
    ComboBox1->setEditText(limitSlendernessText(LambdaUcECfavor));
    ComboBox2->setEditText(limitSlendernessText(LambdaUcAISIfavor));
    // An index outside the list (from a settings file) leaves no item chosen.
    ComboBox12->setCurrentIndex(BoltClassARRAYindex >= 0 && BoltClassARRAYindex < ComboBox12->count()
                                    ? BoltClassARRAYindex
                                    : -1);
    RadioGroup2Item0->setChecked(TypeDvytavrFib == 1);
    RadioGroup2Item1->setChecked(TypeDvytavrFib == 2);
}

void TOptionsDesignDetailsForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs once, on the first show the program asks for; a spontaneous show from the
    // window system does not count.
    if (!FShown && !event->spontaneous()) {
        FShown = true;
        FormShow();
    }
}

void TOptionsDesignDetailsForm::FormShow()
{
    SetTextFromStart(edtDefaultProfile, ProfileDisplayName(FavoriteProfile));
    // Signals are blocked while the list is cleared and filled, so lstNormsChange does not run on
    // each intermediate index; it runs once explicitly afterwards.
    lstNorms->blockSignals(true);
    lstNorms->clear();
    for (std::uint8_t code = 1; code <= 4; ++code)
        lstNorms->addItem(DesignCodeCaption(code, Lang), int(code));
    // A Norms outside 1 to 4 is not found, so no item is chosen; currentData then reads 0 in
    // lstNormsChange, and every code tab is hidden.
    lstNorms->setCurrentIndex(lstNorms->findData(int(Norms)));
    lstNorms->blockSignals(false);
    lstNormsChange();
    SelectSteelFrame1->Init();
    SelectSteelFrame1->SetData(FavoriteSteel);
    // The remembered tab comes back only when it is visible, so the tab of a code that is not
    // chosen now is not reopened.
    if (PageControl1->isTabVisible(rememberedPage))
        PageControl1->setCurrentIndex(rememberedPage);
}

void TOptionsDesignDetailsForm::lstNormsChange()
{
    // The code comes from the item data, not the index. Code 3 shows tab 3 and hides tabs 1, 2 and
    // 4, while General stays.
    const int code = lstNorms->currentData().toInt();
    for (int i = 1; i <= 4; ++i)
        PageControl1->setTabVisible(i, i == code);
    // The favourite steel's strengths carry the symbols of the chosen code.
    SelectSteelFrame1->lblFy->setText(YieldStrengthSymbol(std::uint8_t(code)));
    SelectSteelFrame1->lblFu->setText(TensileStrengthSymbol(std::uint8_t(code)));
    // The bolt class can be edited only under EC3; under the other codes, its label and list are
    // greyed and the note is shown.
    const bool boltShearChecked = code == CodeEC3;
    LabelBoltClass->setEnabled(boltShearChecked);
    ComboBox12->setEnabled(boltShearChecked);
    LabelBoltClassNote->setVisible(!boltShearChecked);
}

void TOptionsDesignDetailsForm::btnSelectProfileClick()
{
    TSelectProfileForm dialog(qApp->activeWindow());
    dialog.SetProfile(FavoriteProfile, LibraryProfileTypes);
    // Cancel leaves the favourite untouched.
    if (dialog.exec() != QDialog::Accepted)
        return;
    TProfile chosen = FavoriteProfile;
    dialog.GetProfile(chosen);
    FavoriteProfileSelected(chosen);
}

void TOptionsDesignDetailsForm::FavoriteProfileSelected(const TProfile &aProfile)
{
    // The global favourite changes at once, before OK: done's Restore undoes it if the dialog is
    // cancelled, and Changes reports it as Profile after an OK.
    FavoriteProfile = aProfile;
    SetTextFromStart(edtDefaultProfile, ProfileDisplayName(FavoriteProfile));
}

void TOptionsDesignDetailsForm::tbKoefDrawSectionChange()
{
    // Position 4 gives 1.4, and position 10 gives 2.0.
    edtKoefDrawSection->SetNumber(1 + 0.1 * tbKoefDrawSection->value());
}

// Shared by both help buttons: the keyword comes from whichever button was clicked.
void TOptionsDesignDetailsForm::SpeedButton1Click(QToolButton *aSender) { HelpDM().HelpKeyword(HelpKeywordOf(aSender)); }

// Writes the global at the click, ahead of OK; OK writes the same strings again from the checked
// button.
void TOptionsDesignDetailsForm::RadioButton17Click() { LTbucklCurveEC = QStringLiteral("cl6322"); }

void TOptionsDesignDetailsForm::RadioButton18Click() { LTbucklCurveEC = QStringLiteral("cl6323"); }

void TOptionsDesignDetailsForm::RadioGroup2Click()
{
    // Writes TypeDvytavrFib at the click; with neither button checked, the value stays as it was.
    if (RadioGroup2Item0->isChecked())
        TypeDvytavrFib = 1;
    else if (RadioGroup2Item1->isChecked())
        TypeDvytavrFib = 2;
}

void TOptionsDesignDetailsForm::Button1Click()
{
    // Resets the globals to their defaults at once, not at OK, so a later cancel restores them
    // from the snapshot. The code list, the favourites and the coefficient keep their controls'
    // values, and OK writes those back.
    InitDesignDetails();
    SetParams();
}

// Writes every option global from its control, then checks the values and accepts only if nothing
// was refused. Because the writes come first, a refused OK leaves the entered values in the
// globals while the dialog stays open, and done restores them if the dialog is then closed without
// OK.
void TOptionsDesignDetailsForm::btnOkClick()
{
    // 1.
    CheckHelper->Clear();
    // Ok starts true, and only the check lambda below sets it to false.
    Ok = true;
    // 2. – 4.
    koefDrawSection = edtKoefDrawSection->Number();
    Norms = std::uint8_t(lstNorms->currentData().toInt());
    // The favourite steel is read only into a local here and stored at step 14.
    TSteel steel;
    SelectSteelFrame1->GetData(steel);
    // 5.
    GammaCc260 = CheckHelper->Number(NumberEdit20, DesignDetailsRange::GammaC.lower, DesignDetailsRange::GammaC.upper);
    GammaCsp260comFavor = CheckHelper->Number(NumberEdit21, DesignDetailsRange::GammaC.lower, DesignDetailsRange::GammaC.upper);
    GammaCsp260strengthFavor = CheckHelper->Number(NumberEdit18, DesignDetailsRange::GammaC.lower, DesignDetailsRange::GammaC.upper);
    GammaCsp260ten = CheckHelper->Number(NumberEdit19, DesignDetailsRange::GammaC.lower, DesignDetailsRange::GammaC.upper);
    GammaCt = CheckHelper->Number(NumberEdit22, DesignDetailsRange::GammaC.lower, DesignDetailsRange::GammaC.upper);
    // 6. A radio group with no button checked keeps its option.
    auto pick = [](auto &option, std::initializer_list<std::pair<QRadioButton *, int>> buttons) {
        for (const auto &[button, value] : buttons)
            if (button->isChecked()) {
                option = std::remove_reference_t<decltype(option)>(value);
                return;
            }
    };
    prCalcTensionSP260_7_7_2_4 = CheckBox12->isChecked();
    BearingMelnikovInstSP260 = CheckBox11->isChecked();
    pick(prMethodFe, {{RadioButton28, 1}, {RadioButton29, 2}});
    pick(TypeOfForming, {{RadioButton1, 1}, {RadioButton2, 2}});
    // The values run in reverse order, as in SetParams: RadioButton3 stores 2 and RadioButton4
    // stores 1.
    pick(VersionCalcComprSP16, {{RadioButton3, 2}, {RadioButton4, 1}});
    pick(AnnexD, {{RadioButton7, 0}, {RadioButton8, 1}});
    pick(prASDLRFD, {{RadioButton5, 1}, {RadioButton6, 0}, {RadioButton30, 2}});
    KulakAndWu = CheckBox1->isChecked();
    Pan = CheckBox2->isChecked();
    TechAndGilbert = CheckBox3->isChecked();
    prAdd2mmToDhole = CheckBox4->isChecked();
    BearingMelnikovInst = CheckBox5->isChecked();
    SlendernessLimCheck = CheckBox6->isChecked();
    prCalcTensionFormula_6 = CheckBox7->isChecked();
    prPerformCheckStrengthNetSectionEC = CheckBox8->isChecked();
    prPerformCheckStrengthNetSectionSP260 = CheckBox13->isChecked();
    prPerformCheckStrengthNetSectionAISI = CheckBox9->isChecked();
    HiLTmod = CheckBox10->isChecked();
    pick(prFyaEC3, {{RadioButton9, 1}, {RadioButton10, 0}});
    pick(prFyaAISI, {{RadioButton13, 1}, {RadioButton14, 0}});
    pick(prBoltTwoWashers, {{RadioButton11, 1}, {RadioButton12, 0}});
    pick(DetermMcr, {{RadioButton15, 1}, {RadioButton16, 2}});
    pick(DetermMcrSP260, {{RadioButton26, 1}, {RadioButton27, 2}});
    if (RadioButton17->isChecked())
        LTbucklCurveEC = QStringLiteral("cl6322");
    else if (RadioButton18->isChecked())
        LTbucklCurveEC = QStringLiteral("cl6323");
    pick(MethodBeamColumnEC, {{RadioButton19, 1}, {RadioButton20, 2}});
    pick(prCheckBucklingBeamColumnEC, {{RadioButton21, 1}, {RadioButton22, 2}, {RadioButton23, 3}});
    pick(prCheckBucklingBeamColumnSP260, {{RadioButton35, 1}, {RadioButton36, 2}, {RadioButton37, 3}});
    pick(prInpBucklLehgthFactorSP260, {{RadioButton34, 1}, {RadioButton33, 2}});
    pick(prInpBucklLehgthFactor, {{RadioButton24, 1}, {RadioButton25, 2}});
    // 7.
    GammaM0 = NumberEdit1->Number();
    GammaM1 = NumberEdit2->Number();
    GammaM2 = NumberEdit3->Number();
    KulakAndWuFactor_0 = NumberEdit4->Number();
    KulakAndWuFactor_1 = NumberEdit5->Number();
    PanFactor = NumberEdit6->Number();
    TechAndGilbertFactor = NumberEdit7->Number();
    Bolt = LabeledMeasureEdit1->Number();
    HoleEntered = LabeledMeasureEdit2->Number();
    // 8.
    GammaCten = CheckHelper->Number(NumberEdit8, DesignDetailsRange::GammaC.lower, DesignDetailsRange::GammaC.upper);
    GammaCc = CheckHelper->Number(NumberEdit10, DesignDetailsRange::GammaC.lower, DesignDetailsRange::GammaC.upper);
    GammaCcomFavor = CheckHelper->Number(NumberEdit11, DesignDetailsRange::GammaC.lower, DesignDetailsRange::GammaC.upper);
    // γm has its own range; the other four use the γc range.
    GammaM = CheckHelper->Number(NumberEdit9, DesignDetailsRange::GammaM.lower, DesignDetailsRange::GammaM.upper);
    // 9. – 11.
    LambdaUcECfavor = numtext::StrToFloat(ComboBox1->currentText());
    LambdaUcAISIfavor = numtext::StrToFloat(ComboBox2->currentText());
    alphaLT_a = NumberEdit12->Number();
    alphaLT_b = NumberEdit13->Number();
    alphaLT_c = NumberEdit14->Number();
    alphaLT_d = NumberEdit15->Number();
    Lambda_LT0 = NumberEdit16->Number();
    Beta_LT = NumberEdit17->Number();
    // With no class chosen (index -1), the stored index is kept.
    if (ComboBox12->currentIndex() >= 0)
        BoltClassARRAYindex = ComboBox12->currentIndex();

    // 12. Every check, each failure with its message naming the accepted
    // range; the first refused field takes the focus. The options no check
    // reads are greyed and not checked: a stored value out of range never
    // blocks OK.
    namespace R = DesignDetailsRange;
    // Holds the first refused control in check order, which starts with the steel and ends with
    // the two limit-slenderness boxes.
    QWidget *firstFault = nullptr;
    // Each refusal shows its own message at once, so several refused values give several messages
    // in the order of the checks below.
    auto check = [this, &firstFault](QWidget *aControl, bool aAccepted, const QString &aMessage) {
        if (!aAccepted) {
            ShowMessage(aMessage);
            Ok = false;
            if (!firstFault)
                firstFault = aControl;
        }
    };
    auto checkRange = [&check](QWidget *aControl, const TInputRange &aRange, double aValue, const QString &aName) {
        check(aControl, InRange(aRange, aValue), RangeRefusal(tr("Invalid value of %1").arg(aName), aRange));
    };
    // The favourite steel as every task checks a steel, but for the blank
    // favourite (fy = fu = 0: no steel chosen yet).
    if (steel.fy != 0 || steel.fu != 0) {
        // The kind of refusal picks the edit to blame: the fu edit when it concerns the fu range,
        // otherwise the fy edit.
        const TSteelStrengthFault fault = SteelStrengthFault(steel.fy, steel.fu);
        check(SteelStrengthFaultRange(fault) == &SteelStrengthRange::Fu ? SelectSteelFrame1->edtFu : SelectSteelFrame1->edtFy,
              fault == TSteelStrengthFault::None, SteelStrengthRefusal(fault));
    }
    checkRange(NumberEdit9, R::GammaM, GammaM, QStringLiteral("γm"));
    // All five values are checked against the same γc range and named γc in the message;
    // NumberEdit18, NumberEdit20 and NumberEdit21 pass only through CheckHelper.
    const std::pair<TNumberEdit *, double> gammaC[] = {
        {NumberEdit8, GammaCten}, {NumberEdit19, GammaCsp260ten}, {NumberEdit22, GammaCt}, {NumberEdit10, GammaCc},
        {NumberEdit11, GammaCcomFavor}};
    for (const auto &[edit, v] : gammaC)
        checkRange(edit, R::GammaC, v, QStringLiteral("γc"));
    checkRange(NumberEdit1, R::GammaM0, GammaM0, QStringLiteral("γM0"));
    checkRange(NumberEdit2, R::GammaM1, GammaM1, QStringLiteral("γM1"));
    checkRange(NumberEdit3, R::GammaM2, GammaM2, QStringLiteral("γM2"));
    checkRange(LabeledMeasureEdit1, R::Bolt, Bolt, tr("bolt diameter"));
    checkRange(LabeledMeasureEdit2, R::Hole, HoleEntered, tr("hole diameter"));
    // The hole must be strictly larger: a 12 bolt with a 12 hole is refused, while a 13 hole is
    // accepted.
    check(LabeledMeasureEdit2, Bolt < HoleEntered, tr("Invalid value of hole diameter: the hole must be larger than the bolt"));
    checkRange(ComboBox1, R::LimitSlenderness, LambdaUcECfavor, tr("limit slenderness"));
    checkRange(ComboBox2, R::LimitSlenderness, LambdaUcAISIfavor, tr("limit slenderness"));

    // 13.
    if (!CheckHelper->isEmpty()) {
        // The page of the first balloon's edit comes forward when its tab shows.
        if (QLineEdit *edit = CheckHelper->Items(0)->LinkedEdit())
            for (int i = 0; i < PageControl1->count(); ++i)
                if (PageControl1->isTabVisible(i) && PageControl1->widget(i)->isAncestorOf(edit))
                    PageControl1->setCurrentIndex(i);
        // When SetFocusToFirst reports success, the dialog only beeps; otherwise a generic Error
        // message is shown.
        if (CheckHelper->SetFocusToFirst())
            QApplication::beep();
        else
            ShowMessage(tr("Error"));
        // This returns before the focus handling for range refusals, but their messages were
        // already shown at step 12.
        return;
    }
    // A refused control on a hidden code tab has already shown its message but gets no focus.
    if (firstFault) {
        // A refused field on the page of the chosen code or the general
        // page comes into view with the focus.
        for (int i = 0; i < PageControl1->count(); ++i)
            if (PageControl1->isTabVisible(i) && PageControl1->widget(i)->isAncestorOf(firstFault))
                FocusFaultyControl(firstFault);
        return;
    }
    // 14.
    if (Ok) {
        // The favourite steel is stored only here, after every check has passed, so a refused
        // steel never reaches the global.
        FavoriteSteel = steel;
        accept();
    }
}

// Compares the snapshot with the current globals. Read after exec, it reports what OK changed;
// after a cancel, Restore has already put the snapshot's values back.
TDesignDetailsChanges TOptionsDesignDetailsForm::Changes() const { return FSnapshot->Changes(); }

void TOptionsDesignDetailsForm::done(int r)
{
    // The tab is remembered on every close, including a cancel.
    rememberedPage = PageControl1->currentIndex();
    // Any result other than Accepted, whether Cancel, Escape or the close box, puts every snapshot
    // value back before QDialog::done ends exec, so the caller already sees the restored globals.
    if (r != QDialog::Accepted)
        FSnapshot->Restore();
    QDialog::done(r);
}
