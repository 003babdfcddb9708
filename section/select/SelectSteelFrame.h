// The frame "Steel" of every calculation window and of the design details: a
// standard group, a standard (one steel-library file) and a grade, or freely
// typed values, with the strengths fy and fu. The steel library is read at
// each Init.
#pragma once

#include <QGroupBox>

#include "model/VelmoraTypes.h"

class QComboBox;
class TLabeledMeasureEdit;
class TSignLabel;

class TSelectSteelFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit TSelectSteelFrame(QWidget *parent = nullptr);

    // Strength symbols of the design code, the steel library read from the
    // common data folder (failures listed in the information window), the
    // group list filled.
    void Init();
    // The same with the library of a given folder (with its trailing '/').
    void InitFromFolder(const QString &aFolder);

    // Shows a steel; the texts need not name a library entry.
    void SetData(const TSteel &aSteel);
    // The texts of the three combos as they stand and the two strengths in
    // kN/cm²; a strength text that is no number raises the conversion error.
    void GetData(TSteel &aSteel) const;

    void lstStandardGroupSelect();
    void lstStandardSelect();
    void lstStandardChange();
    void lstSteelSelect();

    // Index in SteelBases of the file whose grades lstSteel lists; -1 none.
    int nBase = -1;

    QComboBox *lstStandardGroup;
    QComboBox *lstStandard;
    QComboBox *lstSteel;
    TLabeledMeasureEdit *edtFy;
    TLabeledMeasureEdit *edtFu;
    TSignLabel *lblFy;
    TSignLabel *lblFu;

private:
    void InitLoaded(bool aLoaded);
    void FillStandardGroups();
    void FillStandards(const QString &aGroup);
    void FindStandard(const QString &aStandard);
    void ChooseSteelBase(int aIndex);
};

// The strength symbols of a design code: "f.y"/"f.u" (EC3), "F.y"/"F.u"
// (AISI), "R.yn"/"R.un" (SP16, SP260).
QString YieldStrengthSymbol(std::uint8_t aNorms);
QString TensileStrengthSymbol(std::uint8_t aNorms);
