/*
 * Shows a titled list of message lines in a dialog that stays on top. The dialog appears at once
 * without modality, runs modally, or waits until its owner window is next activated.
 * ShowInfoMessage skips titles the user has suppressed, fills the form and picks the mode. A
 * deferred form filters its owner's events, starts a timer when the owner activates, and shows
 * itself on the first tick. While one form waits, InfoMessagePending makes later requests run
 * modally; FormCreationScope marks an owner that is still being built.
 */
#include "widgets/InfoMessageForm.h"

#include <algorithm>

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int FormWidth = 479;
constexpr int FormHeight = 239;
constexpr int TimerInterval = 100; // ms after the owner's activation
const char *const CreatingProperty = "velmoraFormCreating";

// An empty runner means exec(); a runner that is set replaces the modal loop for every form.
InfoMessageModalRunner &ModalRunner()
{
    static InfoMessageModalRunner runner;
    return runner;
}

void RunModal(TMessageForm &aForm)
{
    if (ModalRunner())
        ModalRunner()(aForm);
    else
        aForm.exec();
}

} // namespace

TMessageForm::TMessageForm(QWidget *aOwner)
    : QDialog(aOwner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      FOwner(aOwner)
{
    txtTitle = new QLabel(this);
    memoMessages = new QPlainTextEdit(this);
    memoMessages->setReadOnly(true);
    memoMessages->setLineWrapMode(QPlainTextEdit::NoWrap);
    memoMessages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoMessages->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnOk = new QPushButton(tr("Ok"), this);
    btnOk->setDefault(true);
    btnOk->setFixedSize(75, 25);
    chkDontShow = new QCheckBox(tr("Don't show Messages of this Type"), this);
    Timer1 = new QTimer(this);
    Timer1->setInterval(TimerInterval);
    // Repeating, but Timer1Timer stops it on its first tick, so it fires once per start.
    Timer1->setSingleShot(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 6);
    layout->setSpacing(4);
    layout->addWidget(txtTitle);
    layout->addWidget(memoMessages, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(chkDontShow);
    bottom->addStretch(1);
    bottom->addWidget(btnOk);
    layout->addLayout(bottom);
    resize(FormWidth, FormHeight);

    connect(btnOk, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(Timer1, &QTimer::timeout, this, &TMessageForm::Timer1Timer);
}

TMessageForm::~TMessageForm()
{
    // An owner closed before it was ever activated must not leave later
    // requests waiting for a window that will never come.
    if (bPostActivate)
        InfoMessagePending = false;
}

void TMessageForm::DeferToActivation()
{
    // FOwner is non-null here, because ShowInfoMessage only defers a form when it has an owner.
    FOwner->installEventFilter(this);
    bPostActivate = true;
    InfoMessagePending = true;
}

bool TMessageForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FOwner && event->type() == QEvent::WindowActivate)
        OwnerActivated();
    return false; // the owner's own activation handling runs as before
}

void TMessageForm::OwnerActivated()
{
    // bFirst keeps a later activation from restarting the timer once the form has been shown.
    // isActive keeps repeated activation events within the delay from pushing the tick back.
    if (FOwner->isActiveWindow() && bFirst && !Timer1->isActive())
        Timer1->start();
}

void TMessageForm::Timer1Timer()
{
    Timer1->stop();
    // Clearing the pending flag before showing lets the next request show itself instead of
    // running modally.
    if (bPostActivate) {
        FOwner->removeEventFilter(this);
        bPostActivate = false;
        InfoMessagePending = false;
    }
    if (bFirst) {
        bFirst = false;
        ShowModeless();
    }
}

void TMessageForm::ShowModeless()
{
    FModeless = true;
    setModal(false);
    show();
}

void TMessageForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    AdjustWidthToMessages();
}

void TMessageForm::AdjustWidthToMessages()
{
    // The layout is activated first, so the viewport width read below matches the current size
    // even before the first paint.
    if (QLayout *l = layout())
        l->activate();
    const QFontMetrics metrics(memoMessages->font());
    int widest = 0;
    const QStringList lines = memoMessages->toPlainText().split(QLatin1Char('\n'));
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int needed = widest + metrics.horizontalAdvance(QStringLiteral(" 9 "));
    const int client = memoMessages->viewport()->width();
    if (client >= needed)
        return;
    const QScreen *s = screen();
    const int limit = s ? s->geometry().width() * 3 / 2 : width() + needed - client;
    resize(std::min(width() + needed - client, limit), height());
}

void TMessageForm::done(int r)
{
    // The title, not the lines, is remembered, so every later message with that title is skipped.
    // A hidden box is never read.
    if (!chkDontShow->isHidden() && chkDontShow->isChecked())
        SuppressedTitles.append(txtTitle->text());
    QDialog::done(r);
    // Modal forms are deleted by ShowInfoMessage after exec returns, so only modeless ones,
    // including deferred ones, schedule their own deletion.
    if (FModeless)
        deleteLater();
}

void ShowInfoMessage(QWidget *aOwner, const QString &aCaption, const QString &aTitle, const QStringList &aLines,
                     bool aShowDontShow)
{
    if (SuppressedTitles.contains(aTitle))
        return;
    auto *form = new TMessageForm(aOwner);
    form->setWindowTitle(aCaption);
    form->txtTitle->setText(aTitle);
    form->memoMessages->setPlainText(aLines.join(QLatin1Char('\n')));
    form->chkDontShow->setHidden(!aShowDontShow);

    // An active owner that is fully built gets the form beside it at once.
    if (aOwner && aOwner->isActiveWindow() && !FormIsBeingCreated(aOwner)) {
        form->ShowModeless();
        return;
    }
    // With no owner, an owner still being built, or another form already waiting, the form runs
    // modally now and is deleted here.
    if (!aOwner || FormIsBeingCreated(aOwner) || InfoMessagePending) {
        RunModal(*form);
        delete form;
        return;
    }
    form->DeferToActivation();
}

// The property lasts as long as the scope. The destructor sets an invalid value, which removes the
// dynamic property rather than setting it to false.
FormCreationScope::FormCreationScope(QWidget *aForm) : FForm(aForm) { FForm->setProperty(CreatingProperty, true); }

FormCreationScope::~FormCreationScope() { FForm->setProperty(CreatingProperty, QVariant()); }

bool FormIsBeingCreated(const QWidget *aForm) { return aForm && aForm->property(CreatingProperty).toBool(); }

void SetInfoMessageModalRunner(InfoMessageModalRunner aRunner) { ModalRunner() = std::move(aRunner); }
