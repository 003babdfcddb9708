/*
 * Builds the library list as a flat four-column tree with a column of text buttons beside it, each
 * button driven by one of six actions that the frame owns. The frame connects only the selection
 * and Help itself. Create, Duplicate, Edit, Rename and Delete are public members and are not
 * connected here. Duplicate, Edit, Rename and Delete are enabled only while a row is selected, so
 * Create and Help are the only actions usable on an empty or unselected list.
 */
#include "LibraryEditFrame.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "widgets/ButtonsFrame.h"
#include "widgets/HelpModule.h"

namespace {
constexpr int TypeColumnWidth = 180;
}

TLibraryEditFrame::TLibraryEditFrame(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LibraryEditFrame"));
    lstBase = new QTreeWidget(this);
    lstBase->setColumnCount(4);
    lstBase->setHeaderLabels({tr("Type"), tr("Base"), tr("File"), tr("Size")});
    // Only the Size header is right-aligned here; item cells keep whatever alignment they are
    // given.
    lstBase->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    lstBase->setColumnWidth(0, TypeColumnWidth);
    // The names get the room: Base takes what the window gives beyond the
    // other columns, File and Size are as wide as their texts.
    QHeaderView *header = lstBase->header();
    // With last-section stretch off, Base rather than Size takes the spare width.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Interactive);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    // The list is flat, so no expander room is kept before the Type column.
    lstBase->setRootIsDecorated(false);
    lstBase->setSelectionMode(QAbstractItemView::SingleSelection);
    lstBase->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Cells are never edited in place; changes go through the actions.
    lstBase->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstBase->setSortingEnabled(false); // the window orders the items itself

    // Adding each action to the frame makes its shortcut live in the frame's window, and the
    // object name lets findChild look it up.
    const auto action = [this](const QString &text, const char *name) {
        auto *a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        addAction(a);
        return a;
    };
    actCreate = action(tr("Create"), "actCreate");
    actDuplicate = action(tr("Duplicate"), "actDuplicate");
    actEdit = action(tr("Edit"), "actEdit");
    actRename = action(tr("Rename"), "actRename");
    actDelete = action(tr("Delete"), "actDelete");
    actHelp = action(tr("Help"), "actHelp");

    auto *buttons = new QVBoxLayout;
    // Each button takes its text and enabled state from its action, so disabling an action greys
    // its button.
    for (QAction *a : {actCreate, actDuplicate, actEdit, actRename, actDelete, actHelp}) {
        auto *button = new QToolButton(this);
        button->setDefaultAction(a);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Expanding width makes every button as wide as the widest one in the column.
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(button);
    }
    // The stretch keeps the buttons at the top.
    buttons->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    // The list gets all spare width; the button column keeps its own width.
    layout->addWidget(lstBase, 1);
    layout->addLayout(buttons);

    // The signal also fires when the selection is cleared, which disables the item actions again.
    connect(lstBase, &QTreeWidget::itemSelectionChanged, this, &TLibraryEditFrame::lstBaseSelectItem);
    connect(actHelp, &QAction::triggered, this, &TLibraryEditFrame::actHelpExecute);
    Init();
}

// Called from the constructor, before any rows exist.
void TLibraryEditFrame::Init() { SetItemActionsEnabled(false); }

void TLibraryEditFrame::SetItemActionsEnabled(bool aEnabled)
{
    for (QAction *a : {actDuplicate, actEdit, actRename, actDelete})
        a->setEnabled(aEnabled);
}

// With single selection there is at most one selected row, so the actions are on exactly while one
// row is selected.
void TLibraryEditFrame::lstBaseSelectItem() { SetItemActionsEnabled(!lstBase->selectedItems().isEmpty()); }

void TLibraryEditFrame::actHelpExecute() { HelpDM().HelpKeyword(HelpKeywordFor(this)); }
