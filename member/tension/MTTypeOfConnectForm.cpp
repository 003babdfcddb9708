/*
 * Fills a picture list with one icon per code of TensionConnectionCodes and stores that code in
 * each item under CodeRole. OK stays enabled only while the selection gives a nonzero code. The
 * caller presets the current code with SelectConnection, runs the dialog and, after it is
 * accepted, reads SelectedConnection.
 */
#include "tension/MTTypeOfConnectForm.h"

#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "section/Pictures.h"
#include "tension/TensionConstruction.h"
#include "tension/TensionInput.h"
#include "widgets/ButtonsFrame.h"
#include "widgets/HelpKeywords.h"

namespace {
// The items carry no text, so the connection code is kept in the item's user data role; both
// lookups read it back by this role.
constexpr int CodeRole = Qt::UserRole;
}

TMTTypeOfConnectForm::TMTTypeOfConnectForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Type of Connection"));
    SetHelpKeyword(this, QStringLiteral("MTTypeOfConnectForm"));
    ListView1 = new QListWidget(this);
    ListView1->setViewMode(QListView::IconMode);
    ListView1->setIconSize(QSize(114, 54));
    ListView1->setMovement(QListView::Static);
    ListView1->setResizeMode(QListView::Adjust);
    for (int code : TensionConnectionCodes) {
        auto *item = new QListWidgetItem(QIcon(QPixmap::fromImage(ProgramPicture(ConnectionChoicePicture(code)))),
                                         QString(), ListView1);
        item->setData(CodeRole, code);
    }
    ButtonsFrame1 = new TButtonsFrame(this);
    // OK starts disabled and is enabled only once ListView1SelectItem finds a code.
    ButtonsFrame1->btnOk->setEnabled(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ListView1);
    layout->addWidget(ButtonsFrame1);
    resize(560, 260);
    connect(ListView1, &QListWidget::itemSelectionChanged, this, [this] { ListView1SelectItem(); });
    connect(ButtonsFrame1->btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

void TMTTypeOfConnectForm::SelectConnection(int aConnection)
{
    // Clearing the selection first means an unknown code leaves nothing selected, so OK stays
    // disabled.
    ListView1->clearSelection();
    for (int i = 0; i < ListView1->count(); ++i)
        if (ListView1->item(i)->data(CodeRole).toInt() == aConnection) {
            ListView1->item(i)->setSelected(true);
            ListView1->setCurrentRow(i);
        }
    // The OK state is refreshed directly, because when the selection ends where it started no
    // selection-change signal reaches ListView1SelectItem.
    ListView1SelectItem();
}

int TMTTypeOfConnectForm::SelectedConnection() const
{
    const QList<QListWidgetItem *> selected = ListView1->selectedItems();
    // 0 stands for no selection, which is what ListView1SelectItem tests against.
    return selected.isEmpty() ? 0 : selected.first()->data(CodeRole).toInt();
}

void TMTTypeOfConnectForm::ListView1SelectItem() { ButtonsFrame1->btnOk->setEnabled(SelectedConnection() != 0); }
