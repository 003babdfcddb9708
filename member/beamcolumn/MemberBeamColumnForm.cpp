/*
 * Builds and runs the beam-column dialog. It has one page per design code (EC3, AISI, SP 16, SP
 * 260) in a tab control the user cannot switch, and each page has Single and Double sub-pages
 * chosen by the section kind. The constructor lays out every page with the row helpers of the
 * anonymous namespace. FormShow runs once, at the first show: it copies the stored input into all
 * pages and then decides which edits are live. Calculate reads only the active code's page through
 * ReadInput, runs CalculateBeamColumn, stores the input, focuses the control of any refused field
 * via FieldOf, and keeps the result with its pictures for ShowReport.
 */
#include "beamcolumn/MemberBeamColumnForm.h"

#include <exception>
#include <span>

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "beamcolumn/BeamColumnCalculation.h"
#include "beamcolumn/BeamColumnPictures.h"
#include "beamcolumn/BeamColumnReport.h"
#include "beamcolumn/BeamColumnState.h"
#include "beamcolumn/BeamColumnTexts.h"
#include "beamcolumn/MBCLoadLevelForm.h"
#include "beamcolumn/MBCMomentDiagramForm.h"
#include "beamcolumn/MomentDiagramPicture.h"
#include "common/DesignCodes.h"
#include "files/Folders.h"
#include "model/NumberText.h"
#include "model/ProductNames.h"
#include "model/ProgramState.h"
#include "model/UnitsDataModule.h"
#include "report/ReportData.h"
#include "report/ReportForm.h"
#include "section/DrawSectionFrame.h"
#include "section/EngineProcedures.h"
#include "section/Pictures.h"
#include "section/SectionGeometry.h"
#include "section/select/HoleArrangement.h"
#include "section/select/HoleArrangementForm.h"
#include "widgets/NumberListBox.h"
#include "widgets/SignLabel.h"
#include "widgets/TextFromStart.h"
#include "section/select/HoleDataPanel.h"
#include "section/select/SelectProfileForm.h"
#include "section/select/SelectSteelFrame.h"
#include "widgets/ButtonsFrame.h"
#include "widgets/ControlFocus.h"
#include "widgets/HelpKeywords.h"
#include "widgets/MeasureEdit.h"
#include "widgets/MessageBoxes.h"
#include "widgets/NumberDropDownBox.h"
#include "widgets/NumberEdit.h"
#include "widgets/HelpModule.h"
#include "widgets/ScrollPage.h"

namespace {

// Gives the measure held in the given TDM member of DM, or nullptr while DM is null, so an edit
// can still be built then, with a null measure.
TMeasure *measure(TMeasure *TDM::*aMember) { return DM ? DM->*aMember : nullptr; }

// Preset lists of the number edits.
constexpr double BucklingFactorPresets[] = {0.5, 0.7, 1.0};                                 // k, k.w, k.y, k.z, μ
// Nine effective-length factors offered in the drop lists of the AISI K.x, K.y and K.t edits.
constexpr double EffectiveLengthFactorPresets[] = {0.5, 0.65, 0.7, 0.75, 0.8, 1.0, 1.2, 2.0, 2.1}; // AISI K
// Offered for C.TF, falling from 1.0 in steps of 0.1 down to 0.2.
constexpr double CtfPresets[] = {1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2};                 // AISI C.TF

// Sizes of a field row, pixels: the edit, the room for a measure edit's
// unit label at its right, and the room for a preset list's drop button.
constexpr int FieldEditWidth = 90;
// Keeps a measure edit's unit label clear of whatever follows in its row; attachPresets adds
// DropButtonRoom on top of it when a preset list is attached, e.g. 50 + 22 = 72 pixels.
constexpr int UnitLabelRoom = 50;
// Added once per attached preset list, both to the row's spacer and, for measure edits, to the
// unit label's spacing, so the label moves right past the drop button.
constexpr int DropButtonRoom = 22;
// Position in a field row where a help button goes: after the edit and its room.
constexpr int HelpButtonSlot = 2;

// A caption that is a symbol in the sub/superscript notation ("k.y",
// "L.cr,y", "γ.c. (buckling)"): its first point follows the symbol with no
// blank before it. Worded captions ("Hole &spacing", "… (clause 9.2.6)")
// are plain text with their mnemonic.
bool CaptionIsSign(const QString &aCaption)
{
    // A result of -1 (no point) or 0 (point first) makes the caption plain text.
    const qsizetype point = aCaption.indexOf(QLatin1Char('.'));
    // Worked cases: "k.y" has its point at 1 after "k", with no blank and no '&', so it gets a
    // sign label; "γ.c. (buckling)" also has its point at 1; "Moment for calculation of mx (clause
    // 9.2.6)" has its first point after several blanks, so it is plain; "Hole &spacing" has no
    // point at all. Any '&' makes the caption plain even after a symbol, so mnemonics stay with
    // the form's own label.
    return point > 0 && !aCaption.left(point).contains(QLatin1Char(' ')) && !aCaption.contains(QLatin1Char('&'));
}

// One row of a form: the caption, the edit of fixed width, free room at its
// right (for its unit label or drop button), then what is added later.
void addFieldRow(QFormLayout *aForm, const QString &aCaption, QLineEdit *aEdit, int aRoom)
{
    // The row widget holds exactly three layout items in this order: the edit at index 0, the
    // fixed spacing at index 1 and the stretch at index 2. attachPresets relies on index 1 being
    // the spacer, and HelpButton inserts at HelpButtonSlot, which puts a help button between the
    // room and the stretch.
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Every field edit gets the same fixed width, so the edits of all rows line up; the form's
    // growth policy lets the row widget, not the edit, take spare width.
    aEdit->setFixedWidth(FieldEditWidth);
    layout->addWidget(aEdit);
    // aRoom is 0 for a bare number edit and UnitLabelRoom for a measure edit; it is a spacer item
    // so attachPresets can widen it later.
    layout->addSpacing(aRoom);
    layout->addStretch(1);
    // A sign caption gets a TSignLabel whose buddy is the edit itself; a plain caption goes to the
    // form, which makes its own QLabel for it.
    if (CaptionIsSign(aCaption)) {
        auto *label = new TSignLabel;
        label->setText(aCaption);
        label->setBuddy(aEdit);
        aForm->addRow(label, row);
    } else {
        aForm->addRow(aCaption, row);
    }
}

// Builds a measure edit bound to the measure of the given TDM member and places it in a field row
// with room for its unit label.
TLabeledMeasureEdit *measureEdit(QFormLayout *aForm, const QString &aCaption, TMeasure *TDM::*aMeasure)
{
    auto *edit = new TLabeledMeasureEdit;
    edit->SetMeasure(measure(aMeasure));
    addFieldRow(aForm, aCaption, edit, UnitLabelRoom);
    return edit;
}

// A plain number edit with no extra room; presetEdit and HelpButton may still add to its row.
TNumberEdit *numberEdit(QFormLayout *aForm, const QString &aCaption)
{
    auto *edit = new TNumberEdit;
    addFieldRow(aForm, aCaption, edit, 0);
    return edit;
}

// The preset list of an edit placed by addFieldRow: it sits behind the edit
// and only its drop button shows.
void attachPresets(TNumberEdit *aEdit, std::span<const double> aPresets)
{
    // aEdit must already sit in a row made by addFieldRow: the row layout is taken from the edit's
    // parent widget, and its item 1 must be the spacer. The spacer keeps its fixed policy and
    // grows by DropButtonRoom, e.g. from 0 to 22 for a number edit and from 50 to 72 for a measure
    // edit.
    if (auto *layout = qobject_cast<QHBoxLayout *>(aEdit->parentWidget()->layout()))
        if (auto *room = layout->itemAt(1)->spacerItem())
            room->changeSize(room->sizeHint().width() + DropButtonRoom, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // Only a labeled measure edit passed here as a TNumberEdit, such as the AISI hole diameter,
    // passes this cast; its unit label moves right by the same 22 pixels so it does not sit under
    // the drop button.
    if (auto *labeled = qobject_cast<TLabeledMeasureEdit *>(aEdit))
        labeled->SetLabelSpacing(labeled->LabelSpacing() + DropButtonRoom);
    // The drop box is a child of the row widget, so Qt deletes it together with the row.
    auto *presets = new TNumberDropDownBox(aEdit->parentWidget());
    presets->SetLinkedEdit(aEdit);
    presets->SetItems(aPresets);
}

// numberEdit followed by attachPresets, used for the k, K, C.TF, μ and γc factors.
TNumberEdit *presetEdit(QFormLayout *aForm, const QString &aCaption, std::span<const double> aPresets)
{
    TNumberEdit *edit = numberEdit(aForm, aCaption);
    attachPresets(edit, aPresets);
    return edit;
}

// A row of controls side by side (radio pairs, a check box with its help, a
// greyed list with its note), with a label when one is given.
QHBoxLayout *addControlRow(QFormLayout *aForm, std::initializer_list<QWidget *> aControls,
                           const QString &aLabel = QString())
{
    // The returned layout lets a caller insert a help button. Its items are the controls in order
    // and then one stretch, so inserting at the control count puts the button just before the
    // stretch: BuildAISI does this at HelpButtonSlot after two radio buttons, and BuildSP16 at 1
    // after one check box.
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : aControls) layout->addWidget(w);
    layout->addStretch(1);
    // Without a label the row spans both form columns; with one, the label takes the caption
    // column.
    if (aLabel.isEmpty()) aForm->addRow(row);
    else aForm->addRow(aLabel, row);
    return layout;
}

// An editable list of numbers (limit slenderness, C.m), as wide as an edit
// with its drop button.
QComboBox *numberList()
{
    // 90 + 22 = 112 pixels, the width of a field edit plus its drop button room, so these lists
    // line up with the preset edits.
    auto *list = new QComboBox;
    MakeNumberListEditable(list);
    list->setFixedWidth(FieldEditWidth + DropButtonRoom);
    return list;
}

// A radio button that shows a picture instead of a caption.
void setPictureButton(QRadioButton *aButton, const QImage &aImage)
{
    // The icon size equals the image size, so the picture is shown at its own size; these buttons
    // are created without text.
    aButton->setIcon(QIcon(QPixmap::fromImage(aImage)));
    aButton->setIconSize(aImage.size());
}

// A page control whose pages the user cannot change: only the code's page
// and the kind's page are ever shown.
QTabWidget *fixedPages(QWidget *aParent)
{
    // With the tab bar disabled, clicks on tabs do nothing; only setCurrentIndex changes the page,
    // as in FormShow for the code and in ShowKindPages for the kind.
    auto *pages = new QTabWidget(aParent);
    pages->tabBar()->setEnabled(false);
    return pages;
}

// The two buttons of one choice as a group of their own. Their parent also
// holds the panels of other choices, whose buttons Qt would otherwise count
// with them: a click on the chosen button would then clear the choice.
void oneChoice(QWidget *aParent, QRadioButton *aFirst, QRadioButton *aSecond)
{
    // QButtonGroup is exclusive by default, so the two given buttons exclude each other; the group
    // is a child of aParent and lives as long as it does.
    auto *group = new QButtonGroup(aParent);
    group->addButton(aFirst);
    group->addButton(aSecond);
}

QFormLayout *formOn(QWidget *aPage)
{
    // Fixed-width fields such as the field edits keep their width, while row widgets and group
    // boxes grow with the form.
    auto *form = new QFormLayout(aPage);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return form;
}

void setPicture(QLabel *aLabel, const QImage &aImage) { aLabel->setPixmap(QPixmap::fromImage(aImage)); }

// The picture with the word "compression" above it, in a band of its own
// (written over the picture it covered the flange of the sketch).
QImage compressionPicture(const QString &aName)
{
    // A picture that fails to load comes back null and is returned as it is, without a band.
    const QImage sketch = ProgramPicture(aName);
    if (sketch.isNull()) return sketch;
    QFont f;
    // One point below the default size; std::max keeps it at least 1, which also covers a font
    // whose pointSize() is -1 because its size was given in pixels.
    f.setPointSize(std::max(1, f.pointSize() - 1));
    // The band is one text line high; for a 100 × 80 sketch and a 14-pixel line, the result is 100
    // × 94 with the sketch starting at y = 14.
    const int band = QFontMetrics(f).height();
    QImage image(sketch.width(), sketch.height() + band, QImage::Format_RGB32);
    // Filled white first because a new QImage's pixels are not initialised and the sketch does not
    // cover the band.
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawImage(0, band, sketch);
    p.setFont(f);
    p.setPen(Qt::black);
    // The word is centred in the top band only. It is translated in the form's context because no
    // tr() is available outside the class, so the word shares the form's translations.
    p.drawText(QRect(0, 0, image.width(), band), Qt::AlignCenter,
               QCoreApplication::translate("TMemberBeamColumnForm", "compression"));
    return image;
}

} // namespace

// Builds every page of all four codes up front; only FormShow, at the first show, fills them. The
// two sub-dialogs are children of this dialog and are reused each time their buttons are pressed.
TMemberBeamColumnForm::TMemberBeamColumnForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MemberBeamColumnForm"));
    setWindowTitle(tr("Beam-Column"));
    // Replaced by a keyword for each code in FormShow.
    SetHelpKeyword(this, QStringLiteral("MemberBeamColumnForm"));
    LoadLevelForm = new TMBCLoadLevelForm(this);
    MomentDiagramForm = new TMBCMomentDiagramForm(this);

    auto *member = new QGroupBox(this);
    auto *memberForm = formOn(member);
    Edit1 = new QLineEdit;
    Edit2 = new QLineEdit;
    memberForm->addRow(tr("Member &name"), Edit1);
    memberForm->addRow(tr("Commentary"), Edit2);
    boxL = new QGroupBox(member);
    // The length sits in its own group box so FormShow can hide it for AISI together with the
    // weakening box.
    LabeledMeasureEdit1 = measureEdit(formOn(boxL), tr("Member &Length "), &TDM::mLengths);
    memberForm->addRow(boxL);

    auto *sectionBox = new QGroupBox(tr(" Section "), this);
    auto *sectionLayout = new QVBoxLayout(sectionBox);
    btnSelectProfile = new QPushButton(tr("&Select..."));
    edtProfile = new QLineEdit;
    // Read-only: the profile name is written by FormShow and AfterProfileChange through
    // SetTextFromStart.
    edtProfile->setReadOnly(true);
    frameGrossSection = new TDrawSectionFrame;
    sectionLayout->addWidget(btnSelectProfile);
    sectionLayout->addWidget(edtProfile);
    sectionLayout->addWidget(frameGrossSection);

    SelectSteelFrame1 = new TSelectSteelFrame(this);
    boxWeakening = new QGroupBox(tr("Weakening"), this);
    auto *weakLayout = new QVBoxLayout(boxWeakening);
    Button1 = new QPushButton(tr("Select ..."));
    panelWeakeningData = new QWidget;
    // Holds the hole arrangement drawn by ShowHoleArrangement; the minimum height keeps room for
    // it.
    panelWeakeningData->setMinimumHeight(60);
    weakLayout->addWidget(Button1);
    weakLayout->addWidget(panelWeakeningData);

    // The tab order must follow the code numbering: FormShow selects page Norms - 1, and FieldOf
    // indexes its force edits by Norms - CodeEC3 in this same order.
    ctrlNorms = fixedPages(this);
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    TabSheet3 = new QWidget;
    TabSheet10 = new QWidget;
    ctrlNorms->addTab(TabSheet1, QStringLiteral("EC"));
    ctrlNorms->addTab(TabSheet2, QStringLiteral("AISI"));
    ctrlNorms->addTab(TabSheet3, QStringLiteral("SP16"));
    ctrlNorms->addTab(TabSheet10, QStringLiteral("SP260"));
    // The Build methods create the edits, combos and check boxes that the rest of this constructor
    // fills, so they must run first.
    BuildEC3();
    BuildAISI();
    BuildSP16();
    BuildSP260();

    ButtonsFrame1 = new TButtonsFrame(this);
    // OK becomes Calculate and runs ButtonsFrame1btnOkClick, which opens the report only on
    // success; Cancel becomes Close.
    ButtonsFrame1->btnOk->setText(tr("Calculate"));
    ButtonsFrame1->btnCancel->setText(tr("Close"));

    auto *left = new QVBoxLayout;
    left->addWidget(member);
    left->addWidget(sectionBox);
    left->addWidget(SelectSteelFrame1);
    left->addWidget(boxWeakening);
    auto *body = new QWidget;
    auto *columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addLayout(left);
    columns->addWidget(ctrlNorms, 1);
    auto *layout = new QVBoxLayout(this);
    // The whole body goes into one scroll page with stretch 1, which keeps the buttons frame
    // outside it at the bottom.
    layout->addWidget(new TScrollPage(body, this), 1);
    layout->addWidget(ButtonsFrame1);

    connect(ButtonsFrame1->btnOk, &QPushButton::clicked, this, &TMemberBeamColumnForm::ButtonsFrame1btnOkClick);
    connect(btnSelectProfile, &QPushButton::clicked, this, &TMemberBeamColumnForm::btnSelectProfileClick);
    connect(Button1, &QPushButton::clicked, this, &TMemberBeamColumnForm::Button1Click);

    // Sets up the section drawing with grid and axis options and the full-section draw type.
    frameGrossSection->Init(TDrawSectionOpts{dsGrid, dsAxis}, TDrawType::dtFullSection, true);
    // Set only here: FormShow does not touch this check box, nor the C.m list, the hole data or
    // the fastener spacing set below.
    CheckBox6->setChecked(prContiRestrDistortion);
    // The EC3 and AISI limit lists get the same values; FormShow then puts each code's stored
    // limit into the list's edit text, which need not match one of these items.
    for (double v : LimitSlendernessValues) {
        ComboBox3->addItem(numtext::FloatToStr(v));
        ComboBox2->addItem(numtext::FloatToStr(v));
    }
    ComboBox4->addItem(numtext::FloatToStr(0.85));
    ComboBox4->addItem(numtext::FloatToStr(1.0));
    // C.m starts at 1.0, the second item; the list is greyed, but ReadInput still reads its text
    // into CmAISI.
    ComboBox4->setCurrentIndex(1);
    LabeledMeasureEdit35->SetNumber(HoleDataAISI.DDh);
    LabeledMeasureEdit36->SetNumber(HoleDataAISI.SSh);
    LabeledMeasureEdit34->SetNumber(FastSpacingContBuildUp);
    // The M.cr last entered in this window (the Column task's Mcr is its own).
    LabeledMeasureEdit52->SetNumber(DetermMcrSP260 == 2 ? BeamColumnRemembered.McrINP : 0.0);
    // Editable only when DetermMcrSP260 is 2, the same condition under which ReadInput reads
    // McrINP; otherwise the edit shows 0.
    LabeledMeasureEdit52->setEnabled(DetermMcrSP260 == 2);
    // Runs once the whole layout exists, so every page counts toward the window's size.
    FitWindowToScreen(this);
}

// Makes a '?' button that opens help at aKeyword and gives aControl the same keyword. The button
// takes no focus, so Tab moves only between the inputs. For a number or measure edit placed by
// addFieldRow, the button inserts itself at HelpButtonSlot, after the edit and its room; for any
// other control, the caller must put the returned button into its row.
QToolButton *TMemberBeamColumnForm::HelpButton(const QString &aKeyword, QWidget *aControl)
{
    auto *button = new QToolButton;
    button->setText(QStringLiteral("?"));
    button->setFocusPolicy(Qt::NoFocus);
    SetHelpKeyword(button, aKeyword);
    SetHelpKeyword(aControl, aKeyword); // F1 in the control opens the same place
    // All help buttons share one slot, which finds the keyword from the sender.
    connect(button, &QToolButton::clicked, this, &TMemberBeamColumnForm::SpeedButton3Click);
    // HelpButtons keeps each button made here, in creation order.
    HelpButtons.append(button);
    // A number edit's field row takes the button after the edit's room.
    if (qobject_cast<TNumberEdit *>(aControl))
        if (auto *row = qobject_cast<QHBoxLayout *>(aControl->parentWidget()->layout()))
            row->insertWidget(HelpButtonSlot, button);
    return button;
}

void TMemberBeamColumnForm::SpeedButton3Click()
{
    // sender() is the help button that was clicked; when the slot is called directly, sender() is
    // null, the cast gives null, and no help opens.
    if (auto *button = qobject_cast<QWidget *>(sender())) HelpDM().HelpKeyword(HelpKeywordOf(button));
}

TMemberBeamColumnForm::~TMemberBeamColumnForm() = default;

void TMemberBeamColumnForm::BuildEC3()
{
    // The EC3 page stacks three parts: the common inputs, the Single/Double sub-pages, and the
    // moment diagram with the slenderness limit.
    auto *page = new QVBoxLayout(TabSheet1);
    auto *top = new QWidget;
    auto *f = formOn(top);
    LabeledMeasureEdit3 = measureEdit(f, tr("Design axial compression &Force"), &TDM::mForses);
    LabeledMeasureEdit28 = measureEdit(f, tr("Design bending Moment (buckling)"), &TDM::mMoments);
    LabeledMeasureEdit30 = measureEdit(f, tr("Design bending Moment (strength)"), &TDM::mMoments);
    // The strength-moment pictures sit in a panel of their own so ShowKindPages can hide the pair
    // for double sections, for which ReadInput reads no MsEdMode.
    Panel12 = new QWidget;
    auto *p12 = new QHBoxLayout(Panel12);
    RadioButton11 = new QRadioButton;
    RadioButton12 = new QRadioButton;
    setPictureButton(RadioButton11, ProgramPicture(MsEdPictureName(1)));
    setPictureButton(RadioButton12, ProgramPicture(MsEdPictureName(2)));
    p12->addWidget(RadioButton11);
    p12->addWidget(RadioButton12);
    p12->addStretch(1);
    f->addRow(Panel12);
    CheckBox5 = new QCheckBox(tr("Perform strength check"));
    f->addRow(CheckBox5);
    RadioButton7 = new QRadioButton(tr("Input flexural buckling lengths:"));
    RadioButton8 = new QRadioButton(tr("Input flexural buckling factors:"));
    // Lengths or factors: RadioButton7Click and RadioButton8Click grey out whichever pair is not
    // chosen.
    oneChoice(top, RadioButton7, RadioButton8);
    f->addRow(RadioButton7);
    LabeledMeasureEdit24 = measureEdit(f, QStringLiteral("L.cr,y"), &TDM::mLengths);
    LabeledMeasureEdit25 = measureEdit(f, QStringLiteral("L.cr,z"), &TDM::mLengths);
    f->addRow(RadioButton8);
    NumberEdit5 = presetEdit(f, QStringLiteral("k.y"), BucklingFactorPresets);
    NumberEdit7 = presetEdit(f, QStringLiteral("k.z"), BucklingFactorPresets);
    LabeledMeasureEdit26 = measureEdit(f, tr("Torsional buckling length"), &TDM::mLengths);
    CheckBox4 = new QCheckBox(tr("Lateral torsional buckling"));
    f->addRow(CheckBox4);
    LabeledMeasureEdit27 = measureEdit(f, QStringLiteral("L.cr,LT"), &TDM::mLengths);
    page->addWidget(top);
    // Sub-pages Single (index 0) and Double (index 1); ShowKindPages picks one from
    // CurrentSingleDouble.
    PageControl2 = fixedPages(TabSheet1);
    TabSheet6 = new QWidget;
    TabSheet7 = new QWidget;
    PageControl2->addTab(TabSheet6, tr("Single"));
    PageControl2->addTab(TabSheet7, tr("Double"));
    auto *s = formOn(TabSheet6);
    NumberEdit9 = numberEdit(s, QStringLiteral("C.1"));
    NumberEdit10 = numberEdit(s, QStringLiteral("C.2"));
    NumberEdit11 = numberEdit(s, QStringLiteral("C.3"));
    // Each help button lands in its edit's row after the edit; the C.1 and C.2 keywords are shared
    // by the Single and Double sub-pages.
    HelpButton(QStringLiteral("MemberBeamColumnFC1"), NumberEdit9);
    HelpButton(QStringLiteral("MemberBeamColumnFC2"), NumberEdit10);
    HelpButton(QStringLiteral("MemberBeamColumnFC3"), NumberEdit11);
    // k and k.w appear on both sub-pages; ReadInput reads the pair of the current kind, and
    // FormShow writes the same kEnd and kw into both.
    NumberEdit3 = presetEdit(s, QStringLiteral("k"), BucklingFactorPresets);
    NumberEdit4 = presetEdit(s, QStringLiteral("k.w"), BucklingFactorPresets);
    RadioButton9 = new QRadioButton;
    RadioButton10 = new QRadioButton;
    // Choice of the buckling-moment picture; the second button makes ReadInput take MbEdMode 2.
    // Both pictures carry the word compression in a band above them.
    setPictureButton(RadioButton9, compressionPicture(MbEdPictureName(1)));
    setPictureButton(RadioButton10, compressionPicture(MbEdPictureName(2)));
    addControlRow(s, {RadioButton9, RadioButton10});
    Button2 = new QPushButton(tr("&Transverse load level ..."));
    Image7 = new QLabel;
    // Image7 shows the load-level picture that TransLoadLevelImage sets after the load-level
    // dialog closes.
    s->addRow(Button2, Image7);
    auto *d = formOn(TabSheet7);
    NumberEdit12 = numberEdit(d, QStringLiteral("C.1"));
    NumberEdit13 = numberEdit(d, QStringLiteral("C.2"));
    HelpButton(QStringLiteral("MemberBeamColumnFC1"), NumberEdit12);
    HelpButton(QStringLiteral("MemberBeamColumnFC2"), NumberEdit13);
    NumberEdit6 = presetEdit(d, QStringLiteral("k"), BucklingFactorPresets);
    NumberEdit2 = presetEdit(d, QStringLiteral("k.w"), BucklingFactorPresets);
    // Button3 shares Button2Click with Button2: one load-level dialog serves both sub-pages.
    Button3 = new QPushButton(tr("&Transverse load level ... "));
    Image8 = new QLabel;
    d->addRow(Button3, Image8);
    page->addWidget(PageControl2);
    auto *bottom = new QWidget;
    auto *b = formOn(bottom);
    Button4 = new QPushButton(tr("Moment &Diagram ..."));
    Image12 = new QLabel;
    // Image12 shows the diagram picture made by MomentDiagramImage.
    b->addRow(Button4, Image12);
    // Filled in the constructor with LimitSlendernessValues; ReadInput parses its current text
    // into LambdaUcEC.
    ComboBox2 = numberList();
    b->addRow(tr("Li&mit Slenderness"), ComboBox2);
    page->addWidget(bottom);

    // Each change of the buckling moment is copied into the strength moment; FormShow sets MysEd
    // after MyEd, so at opening any such copy is replaced by the stored strength value.
    connect(LabeledMeasureEdit28, &QLineEdit::textChanged, this, &TMemberBeamColumnForm::LabeledMeasureEdit28Change);
    connect(RadioButton7, &QRadioButton::clicked, this, &TMemberBeamColumnForm::RadioButton7Click);
    connect(RadioButton8, &QRadioButton::clicked, this, &TMemberBeamColumnForm::RadioButton8Click);
    connect(Button2, &QPushButton::clicked, this, &TMemberBeamColumnForm::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TMemberBeamColumnForm::Button2Click);
    connect(Button4, &QPushButton::clicked, this, &TMemberBeamColumnForm::Button4Click);
}

void TMemberBeamColumnForm::BuildAISI()
{
    // The AISI page holds the axial strength, the K and L pairs, the moment, C.m, the slenderness
    // limit, restraint and holes, then the Single/Double sub-pages.
    auto *page = new QVBoxLayout(TabSheet2);
    auto *top = new QWidget;
    auto *f = formOn(top);
    LabeledMeasureEdit5 = measureEdit(f, tr("Required &compressive axial strength "), &TDM::mForses);
    NumberEdit14 = presetEdit(f, QStringLiteral("K.x"), EffectiveLengthFactorPresets);
    LabeledMeasureEdit19 = measureEdit(f, QStringLiteral("L.x"), &TDM::mLengths);
    NumberEdit15 = presetEdit(f, QStringLiteral("K.y"), EffectiveLengthFactorPresets);
    LabeledMeasureEdit29 = measureEdit(f, QStringLiteral("L.y"), &TDM::mLengths);
    NumberEdit16 = presetEdit(f, QStringLiteral("K.t"), EffectiveLengthFactorPresets);
    LabeledMeasureEdit31 = measureEdit(f, QStringLiteral("L.t"), &TDM::mLengths);
    LabeledMeasureEdit32 = measureEdit(f, tr("Required &flexural strength"), &TDM::mMoments);
    // The pair's check P/Pa + M/Ma takes M as it is, without amplification:
    // C.m is kept and checked but greyed, with the note.
    ComboBox4 = numberList();
    ComboBox4->setEnabled(false);
    LabelCmNote = new QLabel(tr("not used: enter M as the required second-order moment"));
    LabelCmNote->setWordWrap(true);
    LabelCmNote->setEnabled(false);
    // The C.m caption is made by hand because this row holds a combo box and a note rather than a
    // field edit, which addFieldRow needs; the buddy ties the label to the combo.
    auto *cm = new TSignLabel;
    cm->setText(QStringLiteral("C.m"));
    cm->setBuddy(ComboBox4);
    auto *cmRow = new QWidget;
    auto *cmLayout = new QHBoxLayout(cmRow);
    cmLayout->setContentsMargins(0, 0, 0, 0);
    cmLayout->addWidget(ComboBox4);
    cmLayout->addWidget(LabelCmNote);
    cmLayout->addStretch(1);
    f->addRow(cm, cmRow);
    ComboBox3 = numberList();
    // Filled with LimitSlendernessValues in the constructor and read as LambdaUcAISI.
    f->addRow(tr("KL/r  limit"), ComboBox3);
    // Read only while the member is not continuously restrained, that is while CheckBox6 is
    // unchecked.
    LabeledMeasureEdit33 = measureEdit(f, tr("Distance between discrete &restraints"), &TDM::mLengths);
    CheckBox6 = new QCheckBox(tr("Continuously restrained member"));
    f->addRow(CheckBox6);
    CheckBox7 = new QCheckBox(tr("Holes are &available"));
    f->addRow(CheckBox7);
    // Diameter and spacing are read only when holes are available; the diameter is a measure edit
    // with presets, so attachPresets widens both its room and its unit label spacing.
    LabeledMeasureEdit35 = measureEdit(f, tr("Diameter of h&oles"), &TDM::mCSDimensions);
    attachPresets(LabeledMeasureEdit35, HoleDiameters);
    LabeledMeasureEdit36 = measureEdit(f, tr("Hole &spacing"), &TDM::mCSDimensions);
    page->addWidget(top);
    PageControl3 = fixedPages(TabSheet2);
    TabSheet8 = new QWidget;
    TabSheet9 = new QWidget;
    PageControl3->addTab(TabSheet8, tr("Single"));
    PageControl3->addTab(TabSheet9, tr("Double"));
    auto *s = formOn(TabSheet8);
    // C.TF sits on the Single sub-page, but ReadInput reads it for either kind.
    NumberEdit17 = presetEdit(s, QStringLiteral("C.TF"), CtfPresets);
    // The second button makes CsAISI -1; otherwise it is +1.
    RadioButton15 = new QRadioButton(tr(" Cs = +1"));
    RadioButton16 = new QRadioButton(tr("  Cs = - 1"));
    addControlRow(s, {RadioButton15, RadioButton16});
    auto *d = formOn(TabSheet9);
    // Read by ReadInput only for double sections.
    LabeledMeasureEdit34 = measureEdit(d, tr("Intermediate &fastener spacing"), &TDM::mCSDimensions);
    // 'Calculate' gives CbModeAISI 0 and makes ReadInput read M.max, M.A, M.B and M.C; 'Cb = 1'
    // gives 1.
    RadioButton17 = new QRadioButton(tr("Calculate"));
    RadioButton18 = new QRadioButton(tr("Cb = 1"));
    QHBoxLayout *cb = addControlRow(d, {RadioButton17, RadioButton18});
    LabeledMeasureEdit37 = measureEdit(d, QStringLiteral("M.max"), &TDM::mMoments);
    LabeledMeasureEdit38 = measureEdit(d, QStringLiteral("M.A"), &TDM::mMoments);
    LabeledMeasureEdit39 = measureEdit(d, QStringLiteral("M.B"), &TDM::mMoments);
    LabeledMeasureEdit40 = measureEdit(d, QStringLiteral("M.C"), &TDM::mMoments);
    const QString mabc = QStringLiteral("MemberBeamColumnMABC");
    // RadioButton17 is not a number edit, so HelpButton does not place the button itself; index 2
    // puts it after both radio buttons and before the row's stretch.
    cb->insertWidget(HelpButtonSlot, HelpButton(mabc, RadioButton17));
    // F1 on the second radio button and on the four moment edits opens the same help place as the
    // button.
    for (QWidget *w : {static_cast<QWidget *>(RadioButton18), static_cast<QWidget *>(LabeledMeasureEdit37),
                       static_cast<QWidget *>(LabeledMeasureEdit38), static_cast<QWidget *>(LabeledMeasureEdit39),
                       static_cast<QWidget *>(LabeledMeasureEdit40)})
        SetHelpKeyword(w, mabc);
    page->addWidget(PageControl3);
}

void TMemberBeamColumnForm::BuildSP16()
{
    // The SP 16 page holds the force, effective lengths, two γc factors and the type of loading on
    // top, then the Single/Double sub-pages, then the design details.
    auto *page = new QVBoxLayout(TabSheet3);
    auto *top = new QWidget;
    auto *f = formOn(top);
    LabeledMeasureEdit6 = measureEdit(f, QStringLiteral("N"), &TDM::mForses);
    LabeledMeasureEdit2 = measureEdit(f, QStringLiteral("l.efx"), &TDM::mLengths);
    LabeledMeasureEdit4 = measureEdit(f, QStringLiteral("l.efy"), &TDM::mLengths);
    // Both γc captions count as signs, since their first point follows 'γ' with no blank.
    NumberEdit8 = presetEdit(f, tr("γ.c. (buckling)"), ConditionFactorValues);
    NumberEdit1 = presetEdit(f, tr("γ.c. (strength)"), ConditionFactorValues);
    // The two loading buttons are alone in their group box, which makes them one exclusive choice;
    // ReadInput takes TypeOfLoadingSP 2 for the second.
    auto *loading = new QGroupBox(tr("&Type of loading"));
    auto *ll = new QVBoxLayout(loading);
    RadioButton1 = new QRadioButton(tr("Compression with eccentricity"));
    RadioButton2 = new QRadioButton(tr("Compression with moment"));
    ll->addWidget(RadioButton1);
    ll->addWidget(RadioButton2);
    f->addRow(loading);
    page->addWidget(top);
    PageControl1 = fixedPages(TabSheet3);
    TabSheet4 = new QWidget;
    TabSheet5 = new QWidget;
    PageControl1->addTab(TabSheet4, tr("Single"));
    PageControl1->addTab(TabSheet5, tr("Double"));
    auto *single = new QVBoxLayout(TabSheet4);
    // Single sections under eccentric loading: each picture button is followed by the e edit of
    // that direction, and SetSP16Loading keeps only the chosen direction's edit live.
    groupEccentricity = new QGroupBox(tr("&Eccentricity"));
    auto *ge = formOn(groupEccentricity);
    RadioButton3 = new QRadioButton;
    setPictureButton(RadioButton3, ProgramPicture(QStringLiteral("ECCSP16_1")));
    ge->addRow(RadioButton3);
    LabeledMeasureEdit7 = measureEdit(ge, QStringLiteral("e"), &TDM::mCSDimensions);
    RadioButton4 = new QRadioButton;
    setPictureButton(RadioButton4, ProgramPicture(QStringLiteral("ECCSP16_2")));
    ge->addRow(RadioButton4);
    LabeledMeasureEdit8 = measureEdit(ge, QStringLiteral("e"), &TDM::mCSDimensions);
    single->addWidget(groupEccentricity);
    // Single sections under moment loading: each sign picture has its buckling moment and its
    // effective-section moment; while Meff = Mbuckl is checked, the effective-section edits stay
    // grey.
    groupMoment = new QGroupBox(tr("Moment for buckling design"));
    auto *gm = formOn(groupMoment);
    RadioButton5 = new QRadioButton;
    setPictureButton(RadioButton5, ProgramPicture(MbEdPictureName(1)));
    gm->addRow(RadioButton5);
    LabeledMeasureEdit9 = measureEdit(gm, QStringLiteral("M"), &TDM::mMoments);
    LabeledMeasureEdit11 = measureEdit(gm, tr("Moment for determining of effective cross-section"), &TDM::mMoments);
    RadioButton6 = new QRadioButton;
    setPictureButton(RadioButton6, ProgramPicture(MbEdPictureName(2)));
    gm->addRow(RadioButton6);
    LabeledMeasureEdit10 = measureEdit(gm, QStringLiteral("M"), &TDM::mMoments);
    LabeledMeasureEdit12 = measureEdit(gm, tr("Moment for determining of effective cross-section"), &TDM::mMoments);
    gm->addRow(new QLabel(tr("Moment for  strength check")));
    RadioButton13 = new QRadioButton;
    RadioButton14 = new QRadioButton;
    setPictureButton(RadioButton13, ProgramPicture(MsEdPictureName(1)));
    setPictureButton(RadioButton14, ProgramPicture(MsEdPictureName(2)));
    // The strength-moment sign pair sits in a row of its own and is live only while the strength
    // check is on.
    addControlRow(gm, {RadioButton13, RadioButton14});
    LabeledMeasureEdit13 = measureEdit(gm, QStringLiteral("M"), &TDM::mMoments);
    LabeledMeasureEdit14 = measureEdit(gm, QStringLiteral("M"), &TDM::mMoments);
    single->addWidget(groupMoment);
    // Double sections: unsigned e, M.buckl, M.str, M.eff and the moment for mx, then the D.5 and
    // φb groups.
    auto *d = formOn(TabSheet5);
    LabeledMeasureEdit15 = measureEdit(d, QStringLiteral("e"), &TDM::mCSDimensions);
    LabeledMeasureEdit16 = measureEdit(d, QStringLiteral("M.buckl"), &TDM::mMoments);
    LabeledMeasureEdit17 = measureEdit(d, QStringLiteral("M.str"), &TDM::mMoments);
    LabeledMeasureEdit18 = measureEdit(d, QStringLiteral("M.eff"), &TDM::mMoments);
    LabeledMeasureEdit22 = measureEdit(d, tr("Moment for calculation of mx (clause 9.2.6)"), &TDM::mMoments);
    HelpButton(QStringLiteral("MemberBeamColumnFMx"), LabeledMeasureEdit22);
    auto *d5 = new QGroupBox(tr("mef according to Table Д.5 SP16"));
    auto *d5f = formOn(d5);
    // M.1 and M.2 are live only while this box is checked; CheckBox3Click and SetSP16Loading keep
    // them in step.
    CheckBox3 = new QCheckBox(tr("Defining mef according to Table Д.5 (clause 9.2.3)"));
    d5f->addRow(CheckBox3);
    LabeledMeasureEdit20 = measureEdit(d5f, QStringLiteral("M.1"), &TDM::mMoments);
    LabeledMeasureEdit21 = measureEdit(d5f, QStringLiteral("M.2"), &TDM::mMoments);
    d->addRow(d5);
    auto *fib = new QGroupBox(tr("Calculation of coefficient φb according to Annex Ж"));
    LabeledMeasureEdit23 = measureEdit(formOn(fib), tr("B&uckling length for calculation of fib (clause 8.4.2)"),
                                       &TDM::mLengths);
    HelpButton(QStringLiteral("MemberBeamColumnFfib"), LabeledMeasureEdit23);
    d->addRow(fib);
    page->addWidget(PageControl1);
    auto *details = new QGroupBox(tr("Design details"));
    auto *dd = formOn(details);
    CheckBox1 = new QCheckBox(tr("Meff = Mbuckl"));
    CheckBox2 = new QCheckBox(tr("Check the strength for input moment"));
    // Index 1 puts the help button right after the check box and before the row's stretch.
    addControlRow(dd, {CheckBox1})->insertWidget(1, HelpButton(QStringLiteral("MemberBeamColumnFMeff"), CheckBox1));
    dd->addRow(CheckBox2);
    // A plain combo of texts, refilled at FormShow; its row is remembered by ComboBox1Select.
    ComboBox1 = new QComboBox;
    dd->addRow(tr("Li&mit Slenderness"), ComboBox1);
    page->addWidget(details);

    // Connected to clicked, which fires for user clicks but not for setChecked; FormShow therefore
    // calls SetSP16Loading itself after setting the buttons.
    connect(RadioButton1, &QRadioButton::clicked, this, &TMemberBeamColumnForm::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TMemberBeamColumnForm::RadioButton2Click);
    connect(RadioButton3, &QRadioButton::clicked, this, &TMemberBeamColumnForm::RadioButton3Click);
    connect(RadioButton4, &QRadioButton::clicked, this, &TMemberBeamColumnForm::RadioButton4Click);
    connect(RadioButton5, &QRadioButton::clicked, this, &TMemberBeamColumnForm::RadioButton5Click);
    connect(RadioButton6, &QRadioButton::clicked, this, &TMemberBeamColumnForm::RadioButton6Click);
    connect(RadioButton13, &QRadioButton::clicked, this, &TMemberBeamColumnForm::RadioButton13Click);
    connect(RadioButton14, &QRadioButton::clicked, this, &TMemberBeamColumnForm::RadioButton14Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &TMemberBeamColumnForm::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TMemberBeamColumnForm::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::clicked, this, &TMemberBeamColumnForm::CheckBox3Click);
    // activated fires only when the user picks an item, so filling the list in FormShow does not
    // overwrite the remembered row.
    connect(ComboBox1, &QComboBox::activated, this, &TMemberBeamColumnForm::ComboBox1Select);
}

void TMemberBeamColumnForm::BuildSP260()
{
    // Laid out like the EC3 page: force and moments, strength pictures, lengths or μ factors,
    // torsional and LT lengths, two condition factors and M.cr, then the Single/Double sub-pages.
    auto *page = new QVBoxLayout(TabSheet10);
    auto *top = new QWidget;
    auto *f = formOn(top);
    LabeledMeasureEdit43 = measureEdit(f, tr("Design axial compression &Force"), &TDM::mForses);
    LabeledMeasureEdit44 = measureEdit(f, tr("Design bending &Moment (buckling)"), &TDM::mMoments);
    LabeledMeasureEdit47 = measureEdit(f, tr("Design bending Moment (strength)"), &TDM::mMoments);
    Panel16 = new QWidget;
    auto *p16 = new QHBoxLayout(Panel16);
    RadioButton22 = new QRadioButton;
    RadioButton23 = new QRadioButton;
    setPictureButton(RadioButton22, ProgramPicture(MsEdPictureName(1)));
    setPictureButton(RadioButton23, ProgramPicture(MsEdPictureName(2)));
    p16->addWidget(RadioButton22);
    p16->addWidget(RadioButton23);
    p16->addStretch(1);
    f->addRow(Panel16);
    CheckBox8 = new QCheckBox(tr("Perform strength check"));
    f->addRow(CheckBox8);
    RadioButton21 = new QRadioButton(tr("Input flexural buckling lengths:"));
    RadioButton24 = new QRadioButton(tr("Input flexural buckling factors:"));
    // Lengths or μ factors, kept live or grey by RadioButton24Click.
    oneChoice(top, RadioButton21, RadioButton24);
    f->addRow(RadioButton21);
    LabeledMeasureEdit42 = measureEdit(f, QStringLiteral("l.efx"), &TDM::mLengths);
    LabeledMeasureEdit41 = measureEdit(f, QStringLiteral("l.efy"), &TDM::mLengths);
    f->addRow(RadioButton24);
    NumberEdit27 = presetEdit(f, QStringLiteral("μ.x"), BucklingFactorPresets);
    NumberEdit28 = presetEdit(f, QStringLiteral("μ.y"), BucklingFactorPresets);
    LabeledMeasureEdit45 = measureEdit(f, tr("Torsional buckling length"), &TDM::mLengths);
    CheckBox9 = new QCheckBox(tr("Lateral torsional buckling"));
    f->addRow(CheckBox9);
    LabeledMeasureEdit46 = measureEdit(f, QStringLiteral("L.cr,LT"), &TDM::mLengths);
    // These captions contain no point, so they are plain text with the form's own label.
    NumberEdit29 = presetEdit(f, tr("Coefficient of condition (buckling)"), ConditionFactorValues);
    NumberEdit30 = presetEdit(f, tr("Coefficient of condition (strength)"), ConditionFactorValues);
    LabeledMeasureEdit52 = measureEdit(f, QStringLiteral("M.cr"), &TDM::mMoments);
    page->addWidget(top);
    PageControl4 = fixedPages(TabSheet10);
    TabSheet11 = new QWidget;
    TabSheet12 = new QWidget;
    PageControl4->addTab(TabSheet11, tr("Single"));
    PageControl4->addTab(TabSheet12, tr("Double"));
    auto *s = formOn(TabSheet11);
    NumberEdit20 = numberEdit(s, QStringLiteral("C.1"));
    NumberEdit21 = numberEdit(s, QStringLiteral("C.2"));
    NumberEdit22 = numberEdit(s, QStringLiteral("C.3"));
    HelpButton(QStringLiteral("MemberBeamColumnFC1SP260"), NumberEdit20);
    HelpButton(QStringLiteral("MemberBeamColumnFC2SP260"), NumberEdit21);
    HelpButton(QStringLiteral("MemberBeamColumnFC3SP260"), NumberEdit22);
    // Unlike on the EC3 page, k and k.w here have no preset lists.
    NumberEdit18 = numberEdit(s, QStringLiteral("k"));
    NumberEdit19 = numberEdit(s, QStringLiteral("k.w"));
    RadioButton19 = new QRadioButton;
    RadioButton20 = new QRadioButton;
    setPictureButton(RadioButton19, compressionPicture(MbEdPictureName(1)));
    setPictureButton(RadioButton20, compressionPicture(MbEdPictureName(2)));
    addControlRow(s, {RadioButton19, RadioButton20});
    Button5 = new QPushButton(tr("&Transverse load level ..."));
    Image23 = new QLabel;
    s->addRow(Button5, Image23);
    auto *d = formOn(TabSheet12);
    NumberEdit25 = numberEdit(d, QStringLiteral("C.1"));
    NumberEdit26 = numberEdit(d, QStringLiteral("C.2"));
    HelpButton(QStringLiteral("MemberBeamColumnFC1SP260"), NumberEdit25);
    HelpButton(QStringLiteral("MemberBeamColumnFC2SP260"), NumberEdit26);
    // k.T and k.w of the Double sub-page; ReadInput takes them as kEnd and kw.
    NumberEdit23 = numberEdit(d, QStringLiteral("k.T"));
    NumberEdit24 = numberEdit(d, QStringLiteral("k.w"));
    Button6 = new QPushButton(tr("&Transverse load level ..."));
    Image26 = new QLabel;
    d->addRow(Button6, Image26);
    auto *part = new QGroupBox(tr("Separate part of double section member"));
    // Read as SpacingBuildUp, for double sections only.
    LabeledMeasureEdit48 = measureEdit(formOn(part), tr("Intermediate fastener spacing"), &TDM::mLengths);
    d->addRow(part);
    page->addWidget(PageControl4);
    // The same copy as on the EC3 page, from the buckling moment to the strength moment.
    connect(LabeledMeasureEdit44, &QLineEdit::textChanged, this, &TMemberBeamColumnForm::LabeledMeasureEdit44Change);
    // Unlike clicked, toggled also fires on setChecked, so the SP 260 lengths and factors follow
    // any change of this button; FormShow still calls RadioButton24Click for the case where no
    // toggle happens.
    connect(RadioButton24, &QRadioButton::toggled, this, &TMemberBeamColumnForm::RadioButton24Click);
    connect(Button5, &QPushButton::clicked, this, &TMemberBeamColumnForm::Button2Click);
    connect(Button6, &QPushButton::clicked, this, &TMemberBeamColumnForm::Button2Click);
}

void TMemberBeamColumnForm::showEvent(QShowEvent *aEvent)
{
    // FormShow runs only at the first show; later shows keep what the user has entered.
    QDialog::showEvent(aEvent);
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

void TMemberBeamColumnForm::FormShow()
{
    // Many fields below come from in; others come straight from state names such as Nc and
    // MemberLength.
    const TBeamColumnInput in = BeamColumnInputFromState();
    SelectSteelFrame1->Init();
    SelectSteelFrame1->SetData(CurrentSteel);
    // A Z-profile only triggers a message; the form still opens with it.
    if (CurrentProfileType == TProfileType::LippedZedFlate) ShowMessage(tr("Z-profile is not implemented"));
    SetTextFromStart(edtProfile, ProfileDisplayName(CurrentProfile));
    Edit1->setText(in.ElementName);
    Edit2->setText(in.Commentary);
    CalcSectionProp();
    // For AISI the length and weakening boxes are hidden and no hole arrangement is drawn.
    const bool aisi = Norms == CodeAISI;
    boxWeakening->setVisible(!aisi);
    boxL->setVisible(!aisi);
    if (!aisi) ShowHoleArrangement(panelWeakeningData);
    // The load level follows the section kind.
    if (CurrentSingleDouble != 2 && LoadLevel >= LoadLevelShearCentre) LoadLevel = LoadLevelSingleDefault;
    // Levels from LoadLevelShearCentre up belong to double sections and those below to single
    // ones: a single section with such a level falls back to LoadLevelSingleDefault, and a double
    // one below it goes to LoadLevelUpper. This must happen before TransLoadLevelImage draws the
    // level.
    if (CurrentSingleDouble == 2 && LoadLevel < LoadLevelShearCentre) LoadLevel = LoadLevelUpper;
    MomentDiagramImage();
    TransLoadLevelImage();
    // Page index Norms - 1 matches the tab order set up in the constructor.
    ctrlNorms->setCurrentIndex(Norms - 1);
    // The one stored force Nc is shown on all four pages.
    for (TLabeledMeasureEdit *n : {LabeledMeasureEdit3, LabeledMeasureEdit5, LabeledMeasureEdit6, LabeledMeasureEdit43})
        n->SetNumber(Nc);
    LabeledMeasureEdit1->SetNumber(MemberLength);
    // SP 16.
    LabeledMeasureEdit2->SetNumber(Lefx);
    LabeledMeasureEdit4->SetNumber(Lefy);
    NumberEdit8->SetNumber(GammaCcom);
    NumberEdit1->SetNumber(GammaCstrength);
    LabeledMeasureEdit15->SetNumber(std::fabs(in.ei_));
    LabeledMeasureEdit16->SetNumber(in.M_buckl);
    LabeledMeasureEdit18->SetNumber(in.M_eff);
    LabeledMeasureEdit17->SetNumber(in.M_prochn);
    LabeledMeasureEdit22->SetNumber(in.Mxmx);
    LabeledMeasureEdit23->SetNumber(in.Leffib);
    LabeledMeasureEdit20->SetNumber(in.M1);
    LabeledMeasureEdit21->SetNumber(in.M2);
    // A negative stored value checks the second button and shows its magnitude in the second edit,
    // with 0 in the first; e.g. eSingle = -12 checks RadioButton4, LabeledMeasureEdit7 shows 0 and
    // LabeledMeasureEdit8 shows 12.
    const bool eNeg = in.eSingle < 0, mNeg = in.MbucklSingle < 0, sNeg = in.MprochnSingle < 0;
    (eNeg ? RadioButton4 : RadioButton3)->setChecked(true);
    LabeledMeasureEdit7->SetNumber(eNeg ? 0 : std::fabs(in.eSingle));
    LabeledMeasureEdit8->SetNumber(eNeg ? std::fabs(in.eSingle) : 0);
    (mNeg ? RadioButton6 : RadioButton5)->setChecked(true);
    LabeledMeasureEdit9->SetNumber(mNeg ? 0 : std::fabs(in.MbucklSingle));
    LabeledMeasureEdit10->SetNumber(mNeg ? std::fabs(in.MbucklSingle) : 0);
    // Meff follows the buckling moment's sign, so both pairs switch together.
    LabeledMeasureEdit11->SetNumber(mNeg ? 0 : std::fabs(in.MeffSingle));
    LabeledMeasureEdit12->SetNumber(mNeg ? std::fabs(in.MeffSingle) : 0);
    (sNeg ? RadioButton14 : RadioButton13)->setChecked(true);
    LabeledMeasureEdit13->SetNumber(sNeg ? 0 : std::fabs(in.MprochnSingle));
    LabeledMeasureEdit14->SetNumber(sNeg ? std::fabs(in.MprochnSingle) : 0);
    CheckBox1->setChecked(true); // "Meff = Mbuckl" at every opening
    CheckBox2->setChecked(in.prStrengthCheckSP16);
    CheckBox3->setChecked(in.TableD5);
    ComboBox1->clear();
    for (const char *text : LimitSlendernessTexts) ComboBox1->addItem(QString::fromUtf8(text));
    // A stored row outside the list is pulled into it: with three texts, 5 becomes 2 and -1
    // becomes 0.
    ComboBox1->setCurrentIndex(std::clamp(in.LimitSlendernessIndexSP16, 0, int(LimitSlendernessTexts.size()) - 1));
    (TypeOfLoadingSP == 2 ? RadioButton2 : RadioButton1)->setChecked(true);
    // Must come after the sign buttons and check boxes above, since SetSP16Loading reads them to
    // choose the live edits; setChecked sends no clicked, so the handler would not run on its own.
    SetSP16Loading(TypeOfLoadingSP);
    // EC3.
    ComboBox2->setEditText(numtext::FloatToStr(LambdaUcEC));
    (prInpBucklLehgthFactor == 2 ? RadioButton8 : RadioButton7)->setChecked(true);
    (prInpBucklLehgthFactorSP260 == 2 ? RadioButton24 : RadioButton21)->setChecked(true);
    // Called directly for the same reason as SetSP16Loading, so the live pair matches the buttons
    // just set.
    RadioButton24Click();
    if (prInpBucklLehgthFactor == 2) RadioButton8Click();
    else RadioButton7Click();
    (MbEdMode == 2 ? RadioButton10 : RadioButton9)->setChecked(true);
    (MbEdMode == 2 ? RadioButton20 : RadioButton19)->setChecked(true);
    (MsEdMode == 2 ? RadioButton12 : RadioButton11)->setChecked(true);
    (MsEdMode == 2 ? RadioButton23 : RadioButton22)->setChecked(true);
    NumberEdit29->SetNumber(GammaCsp260com);
    NumberEdit30->SetNumber(GammaCsp260strength);
    LabeledMeasureEdit28->SetNumber(in.MyEd);
    LabeledMeasureEdit30->SetNumber(in.MysEd);
    NumberEdit5->SetNumber(ky);
    NumberEdit7->SetNumber(kz);
    // Every EC3 length starts at the member length at each opening, not at a stored value.
    for (TLabeledMeasureEdit *l : {LabeledMeasureEdit24, LabeledMeasureEdit25, LabeledMeasureEdit26, LabeledMeasureEdit27})
        l->SetNumber(MemberLength);
    NumberEdit3->SetNumber(kEnd);
    NumberEdit6->SetNumber(kEnd);
    NumberEdit4->SetNumber(kw);
    NumberEdit2->SetNumber(kw);
    // SP 260.
    LabeledMeasureEdit44->SetNumber(in.Mbuckl);
    LabeledMeasureEdit47->SetNumber(in.Mstr);
    // As on the EC3 page, the SP 260 lengths all start at the member length.
    for (TLabeledMeasureEdit *l : {LabeledMeasureEdit42, LabeledMeasureEdit41, LabeledMeasureEdit45, LabeledMeasureEdit46})
        l->SetNumber(MemberLength);
    NumberEdit27->SetNumber(miuX);
    NumberEdit28->SetNumber(miuY);
    NumberEdit18->SetNumber(kEnd);
    NumberEdit23->SetNumber(kEnd);
    NumberEdit19->SetNumber(kw);
    NumberEdit24->SetNumber(kw);
    LabeledMeasureEdit48->SetNumber(SpacingBuildUp);
    // These check boxes are only set here, never cleared; they start unchecked from the
    // constructor, and FormShow runs once. The LTB boxes of EC3 and SP 260 both follow
    // prCheckLTB_EC.
    if (prCheckLTB_EC) {
        CheckBox4->setChecked(true);
        CheckBox9->setChecked(true);
    }
    if (prPerformStrengthCheckEC) CheckBox5->setChecked(true);
    if (prPerformStrengthCheckSP260) CheckBox8->setChecked(true);
    // C1 and C2 fill the Single and Double edits of EC3 and SP 260; C3 exists only on the Single
    // sub-pages.
    for (TNumberEdit *e : {NumberEdit9, NumberEdit12, NumberEdit20, NumberEdit25}) e->SetNumber(C1);
    for (TNumberEdit *e : {NumberEdit10, NumberEdit13, NumberEdit21, NumberEdit26}) e->SetNumber(C2);
    for (TNumberEdit *e : {NumberEdit11, NumberEdit22}) e->SetNumber(C3);
    // Shows the Single or Double sub-page for all four codes.
    ShowKindPages();
    // AISI.
    LabeledMeasureEdit19->SetNumber(LxAI);
    LabeledMeasureEdit29->SetNumber(LyAI);
    LabeledMeasureEdit31->SetNumber(LtAI);
    LabeledMeasureEdit33->SetNumber(LxAI);
    LabeledMeasureEdit32->SetNumber(in.M_AISI);
    NumberEdit14->SetNumber(KxcAI);
    NumberEdit15->SetNumber(KycAI);
    NumberEdit16->SetNumber(KtAI);
    NumberEdit17->SetNumber(CTF);
    (CsAISI < 0 ? RadioButton16 : RadioButton15)->setChecked(true);
    (CbModeAISI == 0 ? RadioButton17 : RadioButton18)->setChecked(true);
    LabeledMeasureEdit37->SetNumber(in.M_AISI);
    LabeledMeasureEdit38->SetNumber(in.MA);
    LabeledMeasureEdit39->SetNumber(in.MB);
    LabeledMeasureEdit40->SetNumber(in.MC);
    ComboBox3->setEditText(numtext::FloatToStr(LambdaUcAISI));
    CheckBox7->setChecked(prHolesAISI);
    // The title carries the code's caption in the current language, and the help keyword gets the
    // code's name appended, so F1 help is looked up per code.
    setWindowTitle(tr("Beam-Column") + QStringLiteral("   [") + DesignCodeCaption(Norms, Lang) + QStringLiteral("]"));
    SetHelpKeyword(this, QStringLiteral("MemberBeamColumnForm") + NormsName());
    // AISI hides the member length: the required axial strength P comes first.
    if (aisi) LabeledMeasureEdit5->setFocus();
}

void TMemberBeamColumnForm::ShowKindPages()
{
    // Index 1 is Double and 0 is Single on the sub-pages of all four codes; any kind other than 2
    // counts as single.
    const int page = CurrentSingleDouble == 2 ? 1 : 0;
    for (QTabWidget *p : {PageControl1, PageControl2, PageControl3, PageControl4}) p->setCurrentIndex(page);
    // The EC3 and SP 260 strength pictures are hidden for double sections, matching ReadInput,
    // which reads MsEdMode only for single sections.
    Panel12->setVisible(CurrentSingleDouble != 2);
    Panel16->setVisible(CurrentSingleDouble != 2);
}

void TMemberBeamColumnForm::CalcSectionProp()
{
    // InitGeometry4Draw must run first; CalcEffSectionGeometry then works on the same geometry
    // before the frame receives it.
    TGeometry4Draw geometry;
    InitGeometry4Draw(CurrentProfile, geometry);
    CalcEffSectionGeometry(CurrentProfile, geometry);
    frameGrossSection->SetData(CurrentProfile, geometry);
}

void TMemberBeamColumnForm::TransLoadLevelImage()
{
    // The picture is kept under every code, since Calculate attaches it to the result, but it is
    // shown only on the EC3 and SP 260 pages, which have load-level buttons. Both sub-page labels
    // get it, although only one of them is visible.
    FLoadLevelImage = LoadLevelForm->ImageByVal(CurrentSingleDouble, LoadLevel);
    if (Norms == CodeEC3) {
        setPicture(Image7, FLoadLevelImage);
        setPicture(Image8, FLoadLevelImage);
    } else if (Norms == CodeSP260) {
        setPicture(Image23, FLoadLevelImage);
        setPicture(Image26, FLoadLevelImage);
    }
}

void TMemberBeamColumnForm::MomentDiagramImage()
{
    // The linear diagram is drawn for the ψ entered; the others are the
    // pictures of the dialog's list.
    FMomentDiagramImage = MomentDiagramKind == 1 ? LinearMomentDiagramPicture(BeamColumnRemembered.MomentDiagramPsi)
                                                 : MomentDiagramForm->DiagramImage(MomentDiagramKind - 1);
    // Kept for the report under every code, but shown only on the EC3 page.
    if (Norms == CodeEC3) setPicture(Image12, FMomentDiagramImage);
}

void TMemberBeamColumnForm::btnSelectProfileClick()
{
    // The C edits of the EC3 page of the current kind.
    try {
        // Saved before the selection so AfterProfileChange can put them into the edits of the new
        // kind; text that does not parse throws and is ignored, and any value not yet read keeps
        // its stored number.
        C1 = (CurrentSingleDouble == 2 ? NumberEdit12 : NumberEdit9)->GetNumber();
        C2 = (CurrentSingleDouble == 2 ? NumberEdit13 : NumberEdit10)->GetNumber();
    } catch (const std::exception &) {
    }
    const int old = CurrentSingleDouble;
    // Every library profile type except the lipped Z may be chosen.
    TProfileTypes allowed = LibraryProfileTypes;
    allowed.exclude(TProfileType::LippedZedFlate);
    SelectCurrentProfile(allowed);
    // When AskHoleReset returns true, the hole arrangement dialog opens at once.
    if (AfterProfileChange(old)) Button1Click();
}

bool TMemberBeamColumnForm::AfterProfileChange(int aOldSingleDouble)
{
    SetTextFromStart(edtProfile, ProfileDisplayName(CurrentProfile));
    CalcSectionProp();
    // The load level is reset only when the kind changes: to LoadLevelUpper for a double section,
    // LoadLevelSingleDefault otherwise.
    if (CurrentSingleDouble != aOldSingleDouble) LoadLevel = CurrentSingleDouble == 2 ? LoadLevelUpper : LoadLevelSingleDefault;
    (CurrentSingleDouble == 2 ? NumberEdit12 : NumberEdit9)->SetNumber(C1);
    (CurrentSingleDouble == 2 ? NumberEdit13 : NumberEdit10)->SetNumber(C2);
    // Shows the new kind's sub-pages before drawing the picture for its load level.
    ShowKindPages();
    TransLoadLevelImage();
    // The result tells btnSelectProfileClick whether to open the hole dialog.
    return AskHoleReset();
}

bool TMemberBeamColumnForm::AskHoleReset()
{
    return AskResetHoleArrangement(panelWeakeningData);
}

void TMemberBeamColumnForm::Button1Click()
{
    // The dialog lives on the stack; HoleArrangementForm points at it only while exec runs and is
    // cleared before it goes out of scope.
    THoleArrangementForm form(this);
    HoleArrangementForm = &form;
    form.exec();
    HoleArrangementForm = nullptr;
    // Redraws the arrangement whether the dialog was accepted or not.
    ShowHoleArrangement(panelWeakeningData);
}

void TMemberBeamColumnForm::Button2Click()
{
    // The picture is refreshed whatever the dialog's result.
    LoadLevelForm->exec();
    AfterLoadLevel();
}

void TMemberBeamColumnForm::AfterLoadLevel() { TransLoadLevelImage(); }

void TMemberBeamColumnForm::Button4Click()
{
    // The picture is refreshed whatever the dialog's result.
    MomentDiagramForm->exec();
    AfterMomentDiagram();
}

void TMemberBeamColumnForm::AfterMomentDiagram() { MomentDiagramImage(); }

// ---- SP 16 page ----------------------------------------------------------

void TMemberBeamColumnForm::SetSP16Loading(int aLoading)
{
    // Loading 1 is eccentric compression; any other value is treated as compression with moment.
    const bool ecc = aLoading == 1, mom = !ecc;
    // Read before the enables change; together with the loading, these two boxes decide which Meff
    // and strength edits are live below.
    const bool meff = CheckBox1->isChecked(), strength = CheckBox2->isChecked();
    CheckBox1->setEnabled(mom);
    CheckBox2->setEnabled(mom);
    groupMoment->setEnabled(mom);
    groupEccentricity->setEnabled(ecc);
    RadioButton3->setEnabled(ecc);
    RadioButton4->setEnabled(ecc);
    // Each signed edit is live only while its sign button is checked and its loading applies.
    LabeledMeasureEdit7->setEnabled(ecc && RadioButton3->isChecked());
    LabeledMeasureEdit8->setEnabled(ecc && RadioButton4->isChecked());
    LabeledMeasureEdit15->setEnabled(ecc);
    for (QRadioButton *b : {RadioButton5, RadioButton6}) b->setEnabled(mom);
    LabeledMeasureEdit9->setEnabled(mom && RadioButton5->isChecked());
    LabeledMeasureEdit10->setEnabled(mom && RadioButton6->isChecked());
    // With Meff = Mbuckl checked, the effective-section moments stay grey; e.g. moment loading
    // with RadioButton5 and CheckBox1 checked leaves LabeledMeasureEdit9 the only live one of
    // edits 9 to 12.
    LabeledMeasureEdit11->setEnabled(mom && !meff && RadioButton5->isChecked());
    LabeledMeasureEdit12->setEnabled(mom && !meff && RadioButton6->isChecked());
    for (QRadioButton *b : {RadioButton13, RadioButton14}) b->setEnabled(mom && strength);
    LabeledMeasureEdit13->setEnabled(mom && strength && RadioButton13->isChecked());
    LabeledMeasureEdit14->setEnabled(mom && strength && RadioButton14->isChecked());
    LabeledMeasureEdit16->setEnabled(mom);
    // On the Double sub-page, M.str follows the strength check and M.eff follows the Meff box, as
    // on the Single one.
    LabeledMeasureEdit17->setEnabled(mom && strength);
    LabeledMeasureEdit18->setEnabled(mom && !meff);
    LabeledMeasureEdit22->setEnabled(mom);
    // M.1 and M.2 need both moment loading and CheckBox3 checked.
    LabeledMeasureEdit20->setEnabled(mom && CheckBox3->isChecked());
    LabeledMeasureEdit21->setEnabled(mom && CheckBox3->isChecked());
}

void TMemberBeamColumnForm::RadioButton1Click()
{
    TypeOfLoadingSP = 1;
    SetSP16Loading(1);
}

void TMemberBeamColumnForm::RadioButton2Click()
{
    TypeOfLoadingSP = 2;
    SetSP16Loading(2);
}

// Recomputes the enables under the loading that the buttons show now.
void TMemberBeamColumnForm::CheckBox1Click() { SetSP16Loading(RadioButton2->isChecked() ? 2 : 1); }

void TMemberBeamColumnForm::CheckBox2Click()
{
    // Remembered at once, so the box's state is kept even without a calculation.
    BeamColumnRemembered.prStrengthCheckSP16 = CheckBox2->isChecked();
    SetSP16Loading(RadioButton2->isChecked() ? 2 : 1);
}

void TMemberBeamColumnForm::CheckBox3Click()
{
    // Enables M.1 and M.2 from the check box alone; the next SetSP16Loading call also takes the
    // loading into account.
    LabeledMeasureEdit20->setEnabled(CheckBox3->isChecked());
    LabeledMeasureEdit21->setEnabled(CheckBox3->isChecked());
}

void TMemberBeamColumnForm::ComboBox1Select()
{
    // The stored row stays within the list.
    BeamColumnRemembered.LimitSlendernessIndexSP16 =
        std::clamp(ComboBox1->currentIndex(), 0, int(LimitSlendernessTexts.size()) - 1);
}

void TMemberBeamColumnForm::RadioButton3Click()
{
    // 0 marks the first eccentricity direction and 1 the second; SetSP16Loading then makes that
    // direction's edit live.
    BeamColumnRemembered.EccDirectionSP16 = 0;
    SetSP16Loading(1);
}

void TMemberBeamColumnForm::RadioButton4Click()
{
    // The second direction; its edit becomes the live one.
    BeamColumnRemembered.EccDirectionSP16 = 1;
    SetSP16Loading(1);
}

void TMemberBeamColumnForm::RadioButton5Click()
{
    // 0 chooses the first moment sign and its pair of edits, 1 the second; SetSP16Loading then
    // makes that sign's edits live.
    BeamColumnRemembered.MomentSignSP16 = 0;
    SetSP16Loading(2);
}

void TMemberBeamColumnForm::RadioButton6Click()
{
    BeamColumnRemembered.MomentSignSP16 = 1;
    SetSP16Loading(2);
}

void TMemberBeamColumnForm::RadioButton13Click()
{
    // The same choice for the sign of the strength moment.
    BeamColumnRemembered.StrengthMomentSignSP16 = 0;
    SetSP16Loading(2);
}

void TMemberBeamColumnForm::RadioButton14Click()
{
    BeamColumnRemembered.StrengthMomentSignSP16 = 1;
    SetSP16Loading(2);
}

// ---- EC3 and SP 260 pages ------------------------------------------------

void TMemberBeamColumnForm::RadioButton7Click()
{
    // Lengths chosen: L.cr,y and L.cr,z take input, and k.y and k.z are grey; RadioButton8Click
    // does the reverse.
    LabeledMeasureEdit24->setEnabled(true);
    LabeledMeasureEdit25->setEnabled(true);
    NumberEdit5->setEnabled(false);
    NumberEdit7->setEnabled(false);
}

void TMemberBeamColumnForm::RadioButton8Click()
{
    LabeledMeasureEdit24->setEnabled(false);
    LabeledMeasureEdit25->setEnabled(false);
    NumberEdit5->setEnabled(true);
    NumberEdit7->setEnabled(true);
}

// SP 260 page: the buckling lengths or the factors μx, μy, whichever is
// chosen, are live; the others grey, as on the EC3 page.
void TMemberBeamColumnForm::RadioButton24Click()
{
    // Reads the button's state, so the same code serves both toggle directions and direct calls.
    const bool factors = RadioButton24->isChecked();
    LabeledMeasureEdit42->setEnabled(!factors);
    LabeledMeasureEdit41->setEnabled(!factors);
    NumberEdit27->setEnabled(factors);
    NumberEdit28->setEnabled(factors);
}

void TMemberBeamColumnForm::LabeledMeasureEdit28Change()
{
    // Text that does not parse throws, and the strength edit then keeps its old value; e.g. typing
    // 15 into the buckling moment shows 15 as the strength moment.
    try {
        LabeledMeasureEdit30->SetNumber(LabeledMeasureEdit28->GetNumber());
    } catch (const std::exception &) {
    }
}

void TMemberBeamColumnForm::LabeledMeasureEdit44Change()
{
    // Same handling as LabeledMeasureEdit28Change: a parse failure leaves the SP 260 strength
    // moment as it was.
    try {
        LabeledMeasureEdit47->SetNumber(LabeledMeasureEdit44->GetNumber());
    } catch (const std::exception &) {
    }
}

// ---- the calculation -----------------------------------------------------

TBeamColumnInput TMemberBeamColumnForm::ReadInput()
{
    // Starts from the stored input, so every field not read below keeps its stored value. A
    // GetNumber that fails throws, which Calculate catches, and the whole input is then dropped.
    TBeamColumnInput in = BeamColumnInputFromState();
    const bool dbl = in.SingleDouble == 2;
    in.ElementName = Edit1->text();
    in.Commentary = Edit2->text();
    in.L = LabeledMeasureEdit1->GetNumber();
    switch (Norms) {
    case CodeEC3:
        in.N = LabeledMeasureEdit3->GetNumber();
        in.MyEd = LabeledMeasureEdit28->GetNumber();
        in.prPerformStrengthCheckEC = CheckBox5->isChecked();
        // The strength moment is read only while the check is on; otherwise the stored MysEd
        // stays.
        if (in.prPerformStrengthCheckEC) in.MysEd = LabeledMeasureEdit30->GetNumber();
        in.prInpBucklLehgthFactor = RadioButton8->isChecked() ? 2 : 1;
        // Only the chosen pair is read, lengths for 1 and factors for 2; the other pair keeps its
        // stored values.
        if (in.prInpBucklLehgthFactor == 1) {
            in.LcrYEC = LabeledMeasureEdit24->GetNumber();
            in.LcrZEC = LabeledMeasureEdit25->GetNumber();
        } else {
            in.ky = NumberEdit5->GetNumber();
            in.kz = NumberEdit7->GetNumber();
        }
        in.LcrT = LabeledMeasureEdit26->GetNumber();
        in.prCheckLTB_EC = CheckBox4->isChecked();
        in.LcrLT = LabeledMeasureEdit27->GetNumber();
        in.kEnd = (dbl ? NumberEdit6 : NumberEdit3)->GetNumber();
        in.kw = (dbl ? NumberEdit2 : NumberEdit4)->GetNumber();
        in.C1 = (dbl ? NumberEdit12 : NumberEdit9)->GetNumber();
        in.C2 = (dbl ? NumberEdit13 : NumberEdit10)->GetNumber();
        // C3 and the picture modes exist only for single sections.
        if (!dbl) {
            in.C3 = NumberEdit11->GetNumber();
            in.MbEdMode = RadioButton10->isChecked() ? 2 : 1;
            in.MsEdMode = RadioButton12->isChecked() ? 2 : 1;
        }
        // Parsed from the combo's text, so a typed value counts as well as a listed one.
        in.LambdaUcEC = numtext::StrToFloat(ComboBox2->currentText());
        break;
    case CodeAISI:
        in.N = LabeledMeasureEdit5->GetNumber();
        in.M_AISI = LabeledMeasureEdit32->GetNumber();
        in.KxcAI = NumberEdit14->GetNumber();
        in.KycAI = NumberEdit15->GetNumber();
        in.KtAI = NumberEdit16->GetNumber();
        in.LxAI = LabeledMeasureEdit19->GetNumber();
        in.LyAI = LabeledMeasureEdit29->GetNumber();
        in.LtAI = LabeledMeasureEdit31->GetNumber();
        in.prContiRestrDistortion = CheckBox6->isChecked();
        // Lm is read only when the member is not continuously restrained.
        if (!in.prContiRestrDistortion) in.Lm = LabeledMeasureEdit33->GetNumber();
        if (dbl) in.FastSpacingContBuildUp = LabeledMeasureEdit34->GetNumber();
        in.CTF = NumberEdit17->GetNumber();
        in.CsAISI = RadioButton16->isChecked() ? -1 : 1;
        in.CbModeAISI = RadioButton17->isChecked() ? 0 : 1;
        // The four moments for Cb are read only with 'Calculate' chosen on a double section.
        if (in.CbModeAISI == 0 && dbl) {
            in.Mmax = LabeledMeasureEdit37->GetNumber();
            in.MA = LabeledMeasureEdit38->GetNumber();
            in.MB = LabeledMeasureEdit39->GetNumber();
            in.MC = LabeledMeasureEdit40->GetNumber();
        }
        in.CmAISI = numtext::StrToFloat(ComboBox4->currentText());
        in.prHolesAISI = CheckBox7->isChecked();
        if (in.prHolesAISI) {
            in.HoleDataAISI.DDh = LabeledMeasureEdit35->GetNumber();
            in.HoleDataAISI.SSh = LabeledMeasureEdit36->GetNumber();
        }
        in.LambdaUcAISI = numtext::StrToFloat(ComboBox3->currentText());
        break;
    case CodeSP16:
        in.N = LabeledMeasureEdit6->GetNumber();
        in.Lefx = LabeledMeasureEdit2->GetNumber();
        in.Lefy = LabeledMeasureEdit4->GetNumber();
        in.GammaCcom = NumberEdit8->GetNumber();
        in.GammaCstrength = NumberEdit1->GetNumber();
        in.TypeOfLoadingSP = RadioButton2->isChecked() ? 2 : 1;
        in.MeffEqualsMbuckl = CheckBox1->isChecked();
        in.prStrengthCheckSP16 = CheckBox2->isChecked();
        in.TableD5 = CheckBox3->isChecked();
        // The limit row is the one ComboBox1Select remembered; the combo itself is not read here.
        in.LimitSlendernessIndexSP16 = BeamColumnRemembered.LimitSlendernessIndexSP16;
        // Double sections read the unsigned values of the Double sub-page, only those of the
        // chosen loading; single sections read the chosen signs and the edit of each sign.
        if (dbl) {
            if (in.TypeOfLoadingSP == 1) {
                in.ei_ = LabeledMeasureEdit15->GetNumber();
            } else {
                in.M_buckl = LabeledMeasureEdit16->GetNumber();
                in.M_eff = LabeledMeasureEdit18->GetNumber();
                in.M_prochn = LabeledMeasureEdit17->GetNumber();
                in.Mxmx = LabeledMeasureEdit22->GetNumber();
                in.M1 = LabeledMeasureEdit20->GetNumber();
                in.M2 = LabeledMeasureEdit21->GetNumber();
            }
            in.Leffib = LabeledMeasureEdit23->GetNumber();
        } else {
            in.EccDirectionSP16 = RadioButton4->isChecked() ? 1 : 0;
            in.MomentSignSP16 = RadioButton6->isChecked() ? 1 : 0;
            in.StrengthMomentSignSP16 = RadioButton14->isChecked() ? 1 : 0;
            // Each value comes from the edit of its chosen sign, which FormShow filled with a
            // magnitude; the direction fields set just above record which edit was used.
            in.eSingle = (in.EccDirectionSP16 ? LabeledMeasureEdit8 : LabeledMeasureEdit7)->GetNumber();
            in.MbucklSingle = (in.MomentSignSP16 ? LabeledMeasureEdit10 : LabeledMeasureEdit9)->GetNumber();
            in.MeffSingle = (in.MomentSignSP16 ? LabeledMeasureEdit12 : LabeledMeasureEdit11)->GetNumber();
            in.MprochnSingle = (in.StrengthMomentSignSP16 ? LabeledMeasureEdit14 : LabeledMeasureEdit13)->GetNumber();
        }
        break;
    case CodeSP260:
        in.N = LabeledMeasureEdit43->GetNumber();
        in.prPerformStrengthCheckSP260 = CheckBox8->isChecked();
        // SP 260's LTB box writes the same prCheckLTB_EC field as the EC3 box.
        in.prCheckLTB_EC = CheckBox9->isChecked();
        in.prInpBucklLehgthFactorSP260 = RadioButton24->isChecked() ? 2 : 1;
        in.Mbuckl = LabeledMeasureEdit44->GetNumber();
        if (in.prPerformStrengthCheckSP260) in.Mstr = LabeledMeasureEdit47->GetNumber();
        if (in.prInpBucklLehgthFactorSP260 == 1) {
            in.Lefx = LabeledMeasureEdit42->GetNumber();
            in.Lefy = LabeledMeasureEdit41->GetNumber();
        } else {
            in.miuX = NumberEdit27->GetNumber();
            in.miuY = NumberEdit28->GetNumber();
        }
        in.LefTT = LabeledMeasureEdit45->GetNumber();
        in.LcrLT = LabeledMeasureEdit46->GetNumber();
        in.GammaCsp260com = NumberEdit29->GetNumber();
        in.GammaCsp260strength = NumberEdit30->GetNumber();
        // M.cr is read only when DetermMcrSP260 is 2, the case in which the constructor enabled
        // its edit.
        if (DetermMcrSP260 == 2) in.McrINP = LabeledMeasureEdit52->GetNumber();
        in.kEnd = (dbl ? NumberEdit23 : NumberEdit18)->GetNumber();
        in.kw = (dbl ? NumberEdit24 : NumberEdit19)->GetNumber();
        in.C1 = (dbl ? NumberEdit25 : NumberEdit20)->GetNumber();
        in.C2 = (dbl ? NumberEdit26 : NumberEdit21)->GetNumber();
        if (dbl) {
            in.SpacingBuildUp = LabeledMeasureEdit48->GetNumber();
        } else {
            in.C3 = NumberEdit22->GetNumber();
            in.MbEdMode = RadioButton20->isChecked() ? 2 : 1;
            in.MsEdMode = RadioButton23->isChecked() ? 2 : 1;
        }
        break;
    // Under any other code, only the name, commentary and length are read.
    default: break;
    }
    return in;
}

QWidget *TMemberBeamColumnForm::FieldOf(TBeamColumnField aField) const
{
    using F = TBeamColumnField;
    // Maps a refused field to its control on the page of the current code and kind, so one field
    // may resolve to different edits.
    const bool dbl = CurrentSingleDouble == 2, sp260 = Norms == CodeSP260;
    switch (aField) {
    case F::None: return nullptr;
    case F::fy: return SelectSteelFrame1->edtFy;
    case F::fu: return SelectSteelFrame1->edtFu;
    case F::L: return LabeledMeasureEdit1;
    case F::N: {
        TLabeledMeasureEdit *const forces[] = {LabeledMeasureEdit3, LabeledMeasureEdit5, LabeledMeasureEdit6,
                                               LabeledMeasureEdit43};
        // Relies on the four codes following CodeEC3 in the tab order; e.g. Norms - CodeEC3 = 2
        // picks LabeledMeasureEdit6 on the SP 16 page, and any value outside the range gives
        // nullptr.
        return Norms >= CodeEC3 && Norms <= CodeSP260 ? forces[Norms - CodeEC3] : nullptr;
    }
    // SP 260 page (the lengths, factors and γc of SP 16 below).
    case F::Mbuckl: return LabeledMeasureEdit44;
    case F::Mstr: return LabeledMeasureEdit47;
    // Lefx, Lefy and LcrLT exist on two pages: SP 260's edits under SP 260, otherwise the SP 16
    // edit (for LcrLT, the EC3 edit).
    case F::Lefx: return sp260 ? LabeledMeasureEdit42 : LabeledMeasureEdit2;
    case F::Lefy: return sp260 ? LabeledMeasureEdit41 : LabeledMeasureEdit4;
    case F::miuX: return NumberEdit27;
    case F::miuY: return NumberEdit28;
    case F::LefTT: return LabeledMeasureEdit45;
    case F::LcrLT: return sp260 ? LabeledMeasureEdit46 : LabeledMeasureEdit27;
    case F::GammaCsp260com: return NumberEdit29;
    case F::GammaCsp260strength: return NumberEdit30;
    case F::McrINP: return LabeledMeasureEdit52;
    // kEnd, kw and the C factors pick the page by code and the sub-page by kind; every code except
    // SP 260 maps to the EC3 edits.
    case F::kEnd: return sp260 ? (dbl ? NumberEdit23 : NumberEdit18) : (dbl ? NumberEdit6 : NumberEdit3);
    case F::kw: return sp260 ? (dbl ? NumberEdit24 : NumberEdit19) : (dbl ? NumberEdit2 : NumberEdit4);
    case F::C1: return sp260 ? (dbl ? NumberEdit25 : NumberEdit20) : (dbl ? NumberEdit12 : NumberEdit9);
    case F::C2: return sp260 ? (dbl ? NumberEdit26 : NumberEdit21) : (dbl ? NumberEdit13 : NumberEdit10);
    case F::C3: return sp260 ? NumberEdit22 : NumberEdit11;
    case F::SpacingBuildUp: return LabeledMeasureEdit48;
    // SP 16 page: a single section's value is in the edit of its chosen sign.
    case F::GammaCcom: return NumberEdit8;
    case F::GammaCstrength: return NumberEdit1;
    // Single-section SP 16 values map to the edit of the sign checked now, the one ReadInput read.
    case F::eSingle: return RadioButton4->isChecked() ? LabeledMeasureEdit8 : LabeledMeasureEdit7;
    case F::MbucklSingle: return RadioButton6->isChecked() ? LabeledMeasureEdit10 : LabeledMeasureEdit9;
    case F::MeffSingle: return RadioButton6->isChecked() ? LabeledMeasureEdit12 : LabeledMeasureEdit11;
    case F::MprochnSingle: return RadioButton14->isChecked() ? LabeledMeasureEdit14 : LabeledMeasureEdit13;
    case F::ei_: return LabeledMeasureEdit15;
    case F::M_buckl: return LabeledMeasureEdit16;
    case F::M_eff: return LabeledMeasureEdit18;
    case F::M_prochn: return LabeledMeasureEdit17;
    case F::MxMax: return LabeledMeasureEdit22;
    // EC3 page.
    case F::MyEd: return LabeledMeasureEdit28;
    case F::MysEd: return LabeledMeasureEdit30;
    case F::LcrYEC: return LabeledMeasureEdit24;
    case F::LcrZEC: return LabeledMeasureEdit25;
    case F::ky: return NumberEdit5;
    case F::kz: return NumberEdit7;
    case F::LcrT: return LabeledMeasureEdit26;
    case F::LambdaUcEC: return ComboBox2;
    // AISI page.
    case F::M_AISI: return LabeledMeasureEdit32;
    case F::KxcAI: return NumberEdit14;
    case F::KycAI: return NumberEdit15;
    case F::KtAI: return NumberEdit16;
    case F::LxAI: return LabeledMeasureEdit19;
    case F::LyAI: return LabeledMeasureEdit29;
    case F::LtAI: return LabeledMeasureEdit31;
    case F::Lm: return LabeledMeasureEdit33;
    case F::FastSpacingContBuildUp: return LabeledMeasureEdit34;
    case F::CTF: return NumberEdit17;
    case F::Mmax: return LabeledMeasureEdit37;
    case F::MA: return LabeledMeasureEdit38;
    case F::MB: return LabeledMeasureEdit39;
    case F::MC: return LabeledMeasureEdit40;
    case F::CmAISI: return ComboBox4;
    case F::DDh: return LabeledMeasureEdit35;
    case F::SSh: return LabeledMeasureEdit36;
    case F::LambdaUcAISI: return ComboBox3;
    }
    // Reached for an enum value that no case names.
    return nullptr;
}

bool TMemberBeamColumnForm::Calculate()
{
    // Steel data and input are read together; a parse failure shows its message and returns before
    // anything is stored or run.
    TBeamColumnInput in;
    try {
        SelectSteelFrame1->GetData(CurrentSteel);
        in = ReadInput();
    } catch (const std::exception &error) {
        ShowMessage(QString::fromUtf8(error.what()));
        return false;
    }
    const TBeamColumnOptions o = BeamColumnOptionsFromState();
    // The pictures as the window shows them now.
    const QImage mbEd = ProgramPicture(MbEdPictureName(in.MbEdMode));
    const QImage msEd = ProgramPicture(MsEdPictureName(in.MsEdMode));
    TBeamColumnRefusal refused;
    // refused names the input field the calculation rejected, or None.
    std::optional<TBeamColumnResult> result = CalculateBeamColumn(in, o, EngineProcedures(), &refused);
    // The input is stored whether or not a result comes back, so the next opening shows what was
    // entered.
    StoreBeamColumnInput(in);
    FocusFaultyControl(FieldOf(refused.field)); // nothing for None
    // Without a result, FLastResult is left as it was.
    if (!result) return false;
    // Lengths derived from their factors are stored with the run.
    if (o.Norms == CodeEC3) {
        BeamColumnRemembered.LcrYEC = result->In.LcrYEC;
        BeamColumnRemembered.LcrZEC = result->In.LcrZEC;
    } else if (o.Norms == CodeSP260) {
        Lefx = result->In.Lefx;
        Lefy = result->In.Lefy;
    } else if (o.Norms == CodeSP16 && in.TypeOfLoadingSP == 2) {
        BeamColumnRemembered.ei_ = 0; // the section step passed no eccentricity
    }
    result->MbEd = mbEd;
    result->MsEd = msEd;
    result->TransverseLoadLevel = FLoadLevelImage;
    result->MomentDiagram = FMomentDiagramImage;
    // Kept as a shared const object and replaced only by a successful run; ShowReport hands this
    // pointer on.
    FLastResult = std::make_shared<const TBeamColumnResult>(std::move(*result));
    return true;
}

void TMemberBeamColumnForm::ButtonsFrame1btnOkClick()
{
    // The report opens only after a successful calculation.
    if (Calculate()) ShowReport();
}

void TMemberBeamColumnForm::ShowReport()
{
    // Nothing is shown before the first successful calculation; the report is then opened by the
    // global ShowReport, reached with :: because this member of the same name hides it.
    if (!FLastResult) return;
    ::ShowReport(this, BeamColumnReportRequest(FLastResult));
}
