/*
 * Tests ShowInfoMessage, which shows a list of messages under a title in a TMessageForm for an
 * owner window. The form is modeless on an active owner. It is modal while the owner is being
 * created or while another request is already waiting; otherwise it waits for the owner's first
 * activation. A ticked don't-show box adds the title to SuppressedTitles, after which requests
 * with that title show nothing. The fixture installs a modal runner that records each modal form's
 * title and whether its owner was visible, then accepts the form, and it resets the shared globals
 * around each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "widgets/InfoMessageForm.h"

namespace {

// A form that counts its own activations.
class OwnerForm : public QWidget {
public:
    // Counts WindowActivate events, to check that a waiting message leaves the owner's own
    // activation handling running once per activation.
    int activations = 0;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::WindowActivate)
            ++activations;
        return QWidget::event(e);
    }
};

// Returns the first visible message form among the owner's children, or null; a closed form can
// remain a child until it is deleted, so only visibility counts.
TMessageForm *visibleMessage(QWidget *owner)
{
    for (TMessageForm *f : owner->findChildren<TMessageForm *>())
        if (f->isVisible())
            return f;
    return nullptr;
}

// Calls both activateWindow and setActiveWindow, then waits; returns false if the window never
// becomes active.
bool activate(QWidget &w)
{
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    return QTest::qWaitForWindowActive(&w);
}

const QString Caption = QStringLiteral("Warning");
const QString SectionTitle = QStringLiteral("On loaded Section Library occured follow errors:");
const QString SteelTitle = QStringLiteral("On loaded Steel Library occured follow errors:");

} // namespace

class InfoMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        SuppressedTitles.clear();
        InfoMessagePending = false;
        // Modal forms never block a test: each one is recorded and then accepted at once.
        SetInfoMessageModalRunner([this](TMessageForm &form) {
            modalTitles << form.txtTitle->text();
            modalOwnerVisible << (form.parentWidget() && form.parentWidget()->isVisible());
            form.done(QDialog::Accepted);
        });
    }
    void TearDown() override
    {
        SetInfoMessageModalRunner(nullptr);
        SuppressedTitles.clear();
        InfoMessagePending = false;
    }
    QStringList modalTitles;
    QList<bool> modalOwnerVisible;
};

TEST_F(InfoMessages, ActiveOwnerShowsModelessAndATickedBoxSuppressesTheTitleForTheRun)
{
    OwnerForm owner;
    ASSERT_TRUE(activate(owner));
    ShowInfoMessage(&owner, Caption, SectionTitle, {QStringLiteral("first"), QStringLiteral("second")}, true);
    TMessageForm *form = visibleMessage(&owner);
    ASSERT_TRUE(form);
    // With an active owner the window is modeless and the modal runner is never called.
    EXPECT_FALSE(form->isModal());
    EXPECT_TRUE(modalTitles.isEmpty());
    EXPECT_EQ(form->windowTitle(), Caption);
    EXPECT_EQ(form->txtTitle->text(), SectionTitle);
    EXPECT_EQ(form->memoMessages->toPlainText(), QStringLiteral("first\nsecond"));
    EXPECT_TRUE(form->memoMessages->isReadOnly());
    EXPECT_TRUE(form->chkDontShow->isVisible());

    form->chkDontShow->setChecked(true);
    QPointer<TMessageForm> closed = form;
    form->btnOk->click();
    // The form deletes itself later; delivering the deferred deletes frees it now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull()) << "a closed window frees itself";
    EXPECT_EQ(SuppressedTitles, QStringList{SectionTitle});

    ASSERT_TRUE(activate(owner));
    // A suppressed title shows nothing even with different messages, while a different title still
    // shows.
    ShowInfoMessage(&owner, Caption, SectionTitle, {QStringLiteral("other messages")}, true);
    EXPECT_EQ(visibleMessage(&owner), nullptr);
    ShowInfoMessage(&owner, Caption, SteelTitle, {QStringLiteral("x")}, true);
    TMessageForm *steel = visibleMessage(&owner);
    ASSERT_TRUE(steel);
    steel->close(); // the close box: box not ticked, nothing suppressed
    EXPECT_EQ(SuppressedTitles, QStringList{SectionTitle});
}

TEST_F(InfoMessages, WithoutTheBoxTheTitleCanNeverBeSuppressed)
{
    OwnerForm owner;
    ASSERT_TRUE(activate(owner));
    ShowInfoMessage(&owner, Caption, SteelTitle, {QStringLiteral("x")}, false);
    TMessageForm *form = visibleMessage(&owner);
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->chkDontShow->isVisible());
    form->chkDontShow->setChecked(true);
    // The box is hidden, so ticking it and then rejecting the form suppresses nothing.
    form->reject(); // Esc
    EXPECT_TRUE(SuppressedTitles.isEmpty());
}

TEST_F(InfoMessages, OwnerBeingCreatedGetsAModalWindowBeforeItIsVisible)
{
    OwnerForm owner;
    {
        // While the scope lives the owner counts as being created, so the request runs modally at
        // once with the owner still hidden and leaves no wait pending.
        FormCreationScope creating(&owner);
        ShowInfoMessage(&owner, Caption, SectionTitle, {QStringLiteral("x")}, true);
    }
    EXPECT_EQ(modalTitles, QStringList{SectionTitle});
    EXPECT_EQ(modalOwnerVisible, QList<bool>{false});
    EXPECT_FALSE(InfoMessagePending);
    EXPECT_FALSE(FormIsBeingCreated(&owner));
}

TEST_F(InfoMessages, InactiveOwnerGetsTheWindowShortlyAfterItsFirstActivation)
{
    OwnerForm owner;
    // The owner was never shown, so the request waits, and InfoMessagePending marks that.
    ShowInfoMessage(&owner, Caption, SectionTitle, {QStringLiteral("deferred")}, true);
    EXPECT_TRUE(InfoMessagePending);
    EXPECT_EQ(visibleMessage(&owner), nullptr);
    EXPECT_TRUE(modalTitles.isEmpty());

    // A second request meanwhile is shown modally at once.
    ShowInfoMessage(&owner, Caption, SteelTitle, {QStringLiteral("now")}, true);
    EXPECT_EQ(modalTitles, QStringList{SteelTitle});

    ASSERT_TRUE(activate(owner));
    EXPECT_EQ(visibleMessage(&owner), nullptr) << "shown about 100 ms after the activation";
    // Polls for up to 2000 ms until the waiting form appears.
    QTRY_VERIFY_WITH_TIMEOUT(visibleMessage(&owner) != nullptr, 2000);
    TMessageForm *form = visibleMessage(&owner);
    EXPECT_EQ(form->memoMessages->toPlainText(), QStringLiteral("deferred"));
    EXPECT_FALSE(InfoMessagePending);
    form->close();

    // The owner's own activation handling still runs, every time.
    const int before = owner.activations;
    EXPECT_GE(before, 1);
    QWidget other;
    ASSERT_TRUE(activate(other));
    ASSERT_TRUE(activate(owner));
    EXPECT_EQ(owner.activations, before + 1);
    // Waits past the delay to check that no second form appears.
    QTest::qWait(200);
    EXPECT_EQ(visibleMessage(&owner), nullptr) << "the window is shown once only";
}

TEST_F(InfoMessages, OwnerClosedBeforeActivationReleasesTheWait)
{
    {
        OwnerForm owner;
        ShowInfoMessage(&owner, Caption, SectionTitle, {QStringLiteral("x")}, true);
        EXPECT_TRUE(InfoMessagePending);
    }
    // Destroying the owner clears the pending flag, so the next request waits again instead of
    // being forced modal.
    EXPECT_FALSE(InfoMessagePending);
    OwnerForm next;
    ShowInfoMessage(&next, Caption, SteelTitle, {QStringLiteral("y")}, true);
    EXPECT_TRUE(modalTitles.isEmpty()) << "a new request is deferred again, not forced modal";
}

TEST_F(InfoMessages, LongLinesWidenTheWindowUpToOneAndAHalfScreens)
{
    OwnerForm owner;
    ASSERT_TRUE(activate(owner));
    ShowInfoMessage(&owner, Caption, SectionTitle, {QStringLiteral("short")}, true);
    TMessageForm *narrow = visibleMessage(&owner);
    ASSERT_TRUE(narrow);
    // The width for a short message, used as the base for comparison.
    const int baseWidth = narrow->width();
    narrow->close();

    ASSERT_TRUE(activate(owner));
    const QString longLine = QStringLiteral("File \"/home/user/.local/share/Velmora/1.0/Quenlith/") +
                             QString(60, QLatin1Char('x')) + QStringLiteral(".stl\": Line 3: Invalid fileds count: 2");
    ShowInfoMessage(&owner, Caption, SteelTitle, {QStringLiteral("a"), longLine}, true);
    TMessageForm *wide = visibleMessage(&owner);
    ASSERT_TRUE(wide);
    const QFontMetrics fm(wide->memoMessages->font());
    EXPECT_GT(wide->width(), baseWidth);
    // The memo's viewport is at least as wide as the long line's advance, so the whole line fits
    // across it.
    EXPECT_GE(wide->memoMessages->viewport()->width(), fm.horizontalAdvance(longLine));
    wide->close();

    ASSERT_TRUE(activate(owner));
    // A 5000-character line needs far more room than the screen, so the width stops at one and a
    // half screen widths.
    ShowInfoMessage(&owner, Caption, SectionTitle + QStringLiteral(" "), {QString(5000, QLatin1Char('W'))}, true);
    TMessageForm *capped = visibleMessage(&owner);
    ASSERT_TRUE(capped);
    EXPECT_EQ(capped->width(), capped->screen()->geometry().width() * 3 / 2);
    capped->close();
}
