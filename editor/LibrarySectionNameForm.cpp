/*
 * Builds the name dialog: a type combo and two editable combos whose choices the main form fills
 * before each run and reads after RunModal returns. Ok accepts the dialog and Cancel rejects it.
 */
#include "LibrarySectionNameForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/ButtonsFrame.h"

TLibrarySectionNameForm::TLibrarySectionNameForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LibrarySectionNameForm"));
    SetHelpKeyword(this, QStringLiteral("LibrarySectionEditor"));
    edtProfileType = new QComboBox(this);
    edtBaseName = new QComboBox(this);
    edtBaseName->setEditable(true);
    // With NoInsert, pressing Enter does not add the typed text to the choices, so they stay those
    // the main form filled.
    edtBaseName->setInsertPolicy(QComboBox::NoInsert);
    edtFileName = new QComboBox(this);
    edtFileName->setEditable(true);
    edtFileName->setInsertPolicy(QComboBox::NoInsert);
    for (QComboBox *box : {edtProfileType, edtBaseName, edtFileName})
        box->setMinimumWidth(260);

    btnOk = new QPushButton(tr("Ok"), this);
    // As the default button, Ok also answers Enter pressed in any field.
    btnOk->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(tr("Profile Type"), edtProfileType);
    form->addRow(tr("Profile Base Name"), edtBaseName);
    form->addRow(tr("File Name"), edtFileName);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize); // fixed dialog border
}
