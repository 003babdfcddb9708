/*
 * Units dialog: each TSetupMeasureFrame row is bound to one TMeasure of DM and shows its unit list
 * and decimal places. FormShow takes a snapshot of DM before anything changes. Choosing a system
 * of units selects it in DM at once and reloads every row, and Save writes the rows back into
 * their measures. done() puts the snapshot back on any close other than Accepted. Rows and
 * measures are paired by position, so frames() and the measure list in
 * MeasureFramesSetFromMeasures must keep the same order.
 */
#include "OptionsUnitsForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "widgets/ButtonsFrame.h"
#include "model/ProductNames.h"
#include "model/UnitsDataModule.h"

TSetupMeasureFrame::TSetupMeasureFrame(const QString &caption, QWidget *parent) : QWidget(parent)
{
    LabelText = new QLabel(caption, this);
    SymbolList = new QComboBox(this);
    // EnableNamedControls finds the unit lists of all rows by this object name.
    SymbolList->setObjectName(QStringLiteral("SymbolList"));
    DecPlaces = new QSpinBox(this);
    DecPlaces->setObjectName(QStringLiteral("DecPlaces"));
    DecPlaces->setRange(0, 6);
    DecPlaces->setAlignment(Qt::AlignRight);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The 2:1:1 stretches match the column header built in the group lambda, so the captions,
    // units and decimals line up under "Unit" and "Dec. places".
    layout->addWidget(LabelText, 2);
    layout->addWidget(SymbolList, 1);
    layout->addWidget(DecPlaces, 1);
    // activated fires only on a user's choice, not on setCurrentIndex in SetMeasure, so loading a
    // row does not run SymbolListChange.
    connect(SymbolList, &QComboBox::activated, this, &TSetupMeasureFrame::SymbolListChange);
}

void TSetupMeasureFrame::SetMeasure(TMeasure *aMeasure)
{
    // The row keeps only a pointer to the measure; a row with none makes SymbolListChange and
    // SaveToMeasure do nothing.
    FMeasure = aMeasure;
    SymbolList->clear();
    SymbolList->addItems(aMeasure->SymbolList());
    SymbolList->setCurrentIndex(aMeasure->ListIndex());
    DecPlaces->setValue(aMeasure->DecPlaces());
}

void TSetupMeasureFrame::SymbolListChange()
{
    if (!FMeasure)
        return;
    const std::int16_t remembered = FMeasure->ListIndex();
    const std::int16_t savedDecimals = FMeasure->DecPlaces();
    // The measure is switched to the chosen unit only to read that unit's decimals. Because
    // switching can change the decimals, the saved decimals are put back after the unit index.
    FMeasure->SetMeasureListIndex(std::int16_t(SymbolList->currentIndex()));
    DecPlaces->setValue(FMeasure->DecPlaces());
    FMeasure->SetMeasureListIndex(remembered);
    FMeasure->SetDecPlaces(savedDecimals);
}

void TSetupMeasureFrame::SaveToMeasure()
{
    if (!FMeasure)
        return;
    // The unit goes first, so the decimals shown in the row override any that the unit change
    // sets.
    FMeasure->SetMeasureListIndex(std::int16_t(SymbolList->currentIndex()));
    FMeasure->SetDecPlaces(std::int16_t(DecPlaces->value()));
}

void EnableNamedControls(QWidget *aParent, const QString &aName, bool aEnabled)
{
    // findChildren searches the whole subtree, so it reaches every row on every tab page.
    for (QWidget *w : aParent->findChildren<QWidget *>(aName))
        w->setEnabled(aEnabled);
}

TOptionsUnitsForm::TOptionsUnitsForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Units and Decimal Places"));
    SetHelpKeyword(this, QStringLiteral("OptionsUnitsForm"));
    resize(528, 399);

    auto *label = new QLabel(tr("System of Units"), this);
    lstUnitsSystem = new QComboBox(this);
    PageControl1 = new QTabWidget(this);

    // Each page is a tab whose vertical layout is returned, so groups can be stacked on it.
    const auto page = [this](const QString &title, const char *name) {
        auto *w = new QWidget;
        w->setObjectName(QLatin1String(name));
        auto *layout = new QVBoxLayout(w);
        PageControl1->addTab(w, title);
        return layout;
    };
    const auto group = [](QVBoxLayout *pageLayout, const QString &title) {
        auto *box = new QGroupBox(title);
        auto *layout = new QVBoxLayout(box);
        // The header's stretches (2, 1, 1) must stay the same as the row layout in
        // TSetupMeasureFrame.
        auto *header = new QWidget(box); // the column header: "Unit", "Dec. places"
        auto *h = new QHBoxLayout(header);
        h->setContentsMargins(0, 0, 0, 0);
        h->addStretch(2);
        h->addWidget(new QLabel(tr("Unit")), 1);
        h->addWidget(new QLabel(tr("Dec. places")), 1);
        layout->addWidget(header);
        pageLayout->addWidget(box);
        return layout;
    };
    const auto row = [](QVBoxLayout *groupLayout, const QString &caption, const char *name) {
        auto *f = new TSetupMeasureFrame(caption);
        f->setObjectName(QLatin1String(name));
        groupLayout->addWidget(f);
        return f;
    };

    QVBoxLayout *structure = page(tr("Structure"), "tabStructure");
    QVBoxLayout *dims = group(structure, tr("Dimensions"));
    frmLengths = row(dims, tr("Lengths"), "frmLengths");
    frmAngles = row(dims, tr("Angles"), "frmAngles");
    QVBoxLayout *cs = group(structure, tr("Cross-sections"));
    frmCSDimensions = row(cs, tr("Dimensions"), "frmCSDimensions");
    frmSectionProperties = row(cs, tr("Section Properties"), "frmSectionProperties");
    frmWeightPerLength = row(cs, tr("Weight per Length"), "frmWeightPerLength");
    QVBoxLayout *materials = group(structure, tr("Materials"));
    frmStresses = row(materials, tr("Stresses"), "frmStresses");
    structure->addStretch();

    QVBoxLayout *loadsPage = page(tr("Loads"), "tabLoads");
    QVBoxLayout *loads = group(loadsPage, tr("Loads"));
    frmForses = row(loads, tr("Forces"), "frmForses");
    frmMoments = row(loads, tr("Moments"), "frmMoments");
    frmLoadLengths = row(loads, tr("Load Lengths"), "frmLoadLengths");
    loadsPage->addStretch();

    QVBoxLayout *results = page(tr("Results"), "tabResults");
    QVBoxLayout *resultDims = group(results, tr("Dimensions"));
    frmDisplacements = row(resultDims, tr("Displacement"), "frmDisplacements");
    frmRatios = row(resultDims, tr("Ratios"), "frmRatios");
    // Ratios show no unit choice, and they keep at least one decimal place.
    frmRatios->SymbolList->setVisible(false);
    frmRatios->DecPlaces->setMinimum(1);
    results->addStretch();

    ButtonsFrame1 = new TButtonsFrame(this);
    ButtonsFrame1->btnOk->setText(tr("Save"));
    connect(ButtonsFrame1->btnOk, &QPushButton::clicked, this, &TOptionsUnitsForm::ButtonsFrame1btnOkClick);
    connect(lstUnitsSystem, &QComboBox::activated, this, &TOptionsUnitsForm::lstUnitsSystemClick);

    auto *top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(lstUnitsSystem, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(ButtonsFrame1);
}

std::vector<TSetupMeasureFrame *> TOptionsUnitsForm::frames() const
{
    // Eleven rows, in the same order as the measures in MeasureFramesSetFromMeasures.
    return {frmLengths,  frmAngles,  frmCSDimensions, frmSectionProperties, frmWeightPerLength, frmStresses,
            frmForses,   frmMoments, frmLoadLengths,  frmDisplacements,     frmRatios};
}

void TOptionsUnitsForm::MeasureFramesSetFromMeasures()
{
    const std::vector<TMeasure *> measures{DM->mLengths,      DM->mAngles,     DM->mCSDimensions,
                                           DM->mSectionProperties, DM->mWeightPerLength, DM->mStresses,
                                           DM->mForses,       DM->mMoments,    DM->mLoadLengths,
                                           DM->mDisplacements, DM->mRatios};
    const auto rows = frames();
    // Row i is bound to measure i; reorder both lists together.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i]->SetMeasure(measures[i]);
}

void TOptionsUnitsForm::MeasureFramesSaveToMeasures()
{
    for (TSetupMeasureFrame *f : frames())
        f->SaveToMeasure();
}

void TOptionsUnitsForm::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TOptionsUnitsForm::FormShow()
{
    // The snapshot is taken before any change here or in the handlers, so done() can return DM to
    // the state it had when the dialog opened.
    openedState_ = DM->SaveState();
    lstUnitsSystem->clear();
    for (TUnitsSystem s : {TUnitsSystem::SIunits, TUnitsSystem::USunits}) {
        lstUnitsSystem->addItem(UnitsSystemCaption(std::uint8_t(s)), int(s));
        if (s == UnitsSystem)
            lstUnitsSystem->setCurrentIndex(lstUnitsSystem->count() - 1);
    }
    PageControl1->setCurrentIndex(0);
    MeasureFramesSetFromMeasures();
    // Under the US system each row keeps the unit DM gives; only the decimal places can be edited.
    EnableNamedControls(this, QStringLiteral("SymbolList"), UnitsSystem == TUnitsSystem::SIunits);
}

void TOptionsUnitsForm::lstUnitsSystemClick()
{
    const auto chosen = TUnitsSystem(lstUnitsSystem->currentData().toInt());
    // DM changes at once, before Save, and the rows show that system's measures.
    DM->SelectUnitsSystem(chosen);
    MeasureFramesSetFromMeasures();
    EnableNamedControls(this, QStringLiteral("SymbolList"), chosen == TUnitsSystem::SIunits);
}

void TOptionsUnitsForm::ButtonsFrame1btnOkClick()
{
    // Save leaves the global system equal to the list, so FormClose selects nothing and done()
    // keeps the written state.
    UnitsSystem = TUnitsSystem(lstUnitsSystem->currentData().toInt());
    MeasureFramesSaveToMeasures();
    accept();
}

void TOptionsUnitsForm::FormClose()
{
    // On a close without Save after the list was changed, DM goes back to the system that is in
    // force.
    if (TUnitsSystem(lstUnitsSystem->currentData().toInt()) != UnitsSystem)
        DM->SelectUnitsSystem(UnitsSystem);
}

void TOptionsUnitsForm::done(int result)
{
    // FormClose runs first, so on Cancel the snapshot restored after it has the last word.
    FormClose();
    // Cancel leaves units and decimal places as the dialog found them, also
    // after a change of the system in the list.
    if (result != QDialog::Accepted)
        DM->RestoreState(openedState_);
    QDialog::done(result);
}
