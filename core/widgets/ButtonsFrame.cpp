#include "widgets/ButtonsFrame.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QVariant>

#include "widgets/HelpModule.h"

namespace {
const char *const HelpKeywordProperty = "helpKeyword";
}

void SetHelpKeyword(QWidget *widget, const QString &keyword)
{
    widget->setProperty(HelpKeywordProperty, keyword);
}

QString HelpKeywordOf(const QWidget *widget) { return widget->property(HelpKeywordProperty).toString(); }

QString HelpKeywordFor(const QWidget *aControl)
{
    QString keyword;
    for (const QWidget *w = aControl; w; w = w->parentWidget()) {
        keyword = HelpKeywordOf(w);
        if (w->isWindow() || !keyword.isEmpty())
            break;
    }
    return keyword;
}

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
    btnOk->setDefault(true);
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        if (auto *dialog = qobject_cast<QDialog *>(window()))
            dialog->reject();
    });
    connect(btnHelp, &QPushButton::clicked, this, &TButtonsFrame::btnHelpClick);
}

void TButtonsFrame::btnHelpClick() { HelpDM().HelpKeyword(HelpKeywordFor(this)); }
