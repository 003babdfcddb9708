/*
 * Builds a right-aligned row of Ok, Cancel and Help buttons with no outer margins. Cancel rejects
 * the enclosing window when that window is a dialog. Help opens the manual at the keyword found
 * from this frame upward. Ok is left for the owner to connect.
 */
#include "widgets/ButtonsFrame.h"

#include <QDialog>
#include <QHBoxLayout>

#include "widgets/HelpModule.h"

TButtonsFrame::TButtonsFrame(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ButtonsFrame1"));
    btnOk = new QPushButton(tr("Ok"), this);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnHelp = new QPushButton(tr("Help"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    for (QPushButton *b : {btnOk, btnCancel, btnHelp}) {
        b->setMinimumSize(75, 25);
        layout->addWidget(b);
    }
    // Ok is the default button, so Enter in the dialog presses it.
    btnOk->setDefault(true);
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        // In a window that is not a dialog, Cancel does nothing.
        if (auto *dialog = qobject_cast<QDialog *>(window()))
            dialog->reject();
    });
    connect(btnHelp, &QPushButton::clicked, this, &TButtonsFrame::btnHelpClick);
}

void TButtonsFrame::btnHelpClick() { HelpDM().HelpKeyword(HelpKeywordFor(this)); }
