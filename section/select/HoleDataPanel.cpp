/*
 * Builds the read-only panel that lists the current hole arrangement as rows of name and value
 * frames, and offers a reset when the arrangement no longer fits the profile. ShowHoleArrangement
 * rebuilds the panel from scratch on each call, and AskResetHoleArrangement calls it again after a
 * reset.
 */
#include "HoleDataPanel.h"

#include <QCoreApplication>
#include <QHBoxLayout>

#include "HoleArrangement.h"
#include "files/Folders.h"
#include "model/ProgramState.h"
#include "widgets/MessageBoxes.h"
#include "model/UnitsDataModule.h"

TNameValueFrame::TNameValueFrame(QWidget *parent) : QFrame(parent)
{
    Nam = new TSignLabel(this);
    Nam->setObjectName(QStringLiteral("Nam"));
    Val = new TMeasureEdit(this);
    Val->setObjectName(QStringLiteral("Val"));
    Val->setEnabled(false);
    Val->setFixedWidth(55);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 6, 2);
    layout->setSpacing(4);
    layout->addWidget(Nam);
    layout->addWidget(Val);
}

int AddHoleValueFrame(QWidget *aPanel, int aLeft, int aTop, const QString &aLabel, double aValue)
{
    auto *frame = new TNameValueFrame(aPanel);
    // The name encodes the position; a frame at left 120 and top 30, for example, is
    // "NameValueFrame3120".
    frame->setObjectName(QStringLiteral("NameValueFrame") + QString::number(aLeft + 100 * aTop));
    frame->Nam->setText(aLabel);
    frame->Val->SetMeasure(DM->mCSDimensions);
    frame->Val->SetNumber(aValue);
    // The frame is sized before its width is read, so the returned left is where the next frame
    // starts.
    frame->adjustSize();
    frame->move(aLeft, aTop);
    frame->show();
    return aLeft + frame->width();
}

void ShowHoleArrangement(QWidget *aPanel)
{
    // Only direct children are deleted; the frames' own sign labels and edits go with them.
    const QList<QWidget *> children = aPanel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        delete child;
    // Reset first, so the panel can shrink when fewer values follow.
    aPanel->setMinimumWidth(0);
    if (!HolesPresent)
        return;
    const TSectionHoleArrangement &a = CurrentHoleArrangement;
    int left = 0;
    if (a.NumberHolesWeb >= 1) {
        left = AddHoleValueFrame(aPanel, left, HoleWebRowTop, QStringLiteral("d"), a.dia0w);
        // At most four spacings are shown, the size of HoleSpacingWeb, whatever the count says.
        for (int i = 0; i < std::min(a.NumberHolesWeb, 4); ++i)
            left = AddHoleValueFrame(aPanel, left, HoleWebRowTop, QStringLiteral("a.%1").arg(i + 1),
                                     a.HoleSpacingWeb[i]);
    }
    // The flange row starts again at the left edge.
    left = 0;
    if (a.prHoleFlange1 || a.prHoleFlange2) {
        left = AddHoleValueFrame(aPanel, left, HoleFlangeRowTop, QStringLiteral("d"), a.dia0f);
        if (a.prHoleFlange1)
            left = AddHoleValueFrame(aPanel, left, HoleFlangeRowTop, QStringLiteral("b.1"), a.bh1);
        if (a.prHoleFlange2)
            AddHoleValueFrame(aPanel, left, HoleFlangeRowTop, QStringLiteral("b.2"), a.bh2);
    }
    // The frames sit at fixed places: the panel (and its window) widens to show every value.
    aPanel->setMinimumWidth(aPanel->childrenRect().right() + 1);
}

bool AskResetHoleArrangement(QWidget *aPanel)
{
    QString refusal;
    // No question is asked when there are no holes or when they still fit; the result is then
    // false.
    if (!HoleArrangementHasHoles(CurrentHoleArrangement) || CheckHoleArrangement(CurrentHoleArrangement, refusal))
        return false;
    const QString question = QCoreApplication::translate("HoleArrangement", "Reset Hole Arrangement?");
    if (MessageDlg(refusal + QLatin1Char('\n') + question, MsgIcon::Information, mbYes | mbNo, GetProductName()) !=
        MsgResult::Yes)
        return true;
    ResetHoleArrangement(CurrentHoleArrangement);
    ShowHoleArrangement(aPanel);
    return false;
}
