/*
 * Checks how exceptions that leave a queued call are reported. A thrown error's text appears in
 * one error box and later queued calls still run; a silent abort shows nothing. Scripted message
 * boxes hand back queued answers in order. Each test holds a ScopedScriptedMessages, whose boxes
 * record every box shown.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include "model/Errors.h"
#include "widgets/MessageBoxes.h"

namespace {

// Delivers one queued call through the event loop, so that an exception
// thrown inside it passes the application's notify().
template <typename F>
void runInEventLoop(F f)
{
    // The receiver is the timer's context object, and Qt drops the call if it is destroyed first,
    // so the call must be delivered before this function returns.
    QObject receiver;
    QTimer::singleShot(0, &receiver, f);
    // processEvents and sendPostedEvents are alternated so that the zero-delay timer fires and
    // anything it posts is delivered while the receiver is still alive.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

TEST(ErrorModel, ExceptionInSlotShowsItsTextAndLoopGoesOn)
{
    ScopedScriptedMessages messages;
    runInEventLoop([] { throw VelmoraError(QStringLiteral("Steel library is empty")); });
    ASSERT_EQ(messages.boxes.shown().size(), 1);
    EXPECT_EQ(messages.boxes.shown()[0].text, QStringLiteral("Steel library is empty"));
    EXPECT_EQ(messages.boxes.shown()[0].icon, MsgIcon::Error);

    runInEventLoop([] { throw std::runtime_error("plain failure"); });
    ASSERT_EQ(messages.boxes.shown().size(), 2);
    EXPECT_EQ(messages.boxes.shown()[1].text, QStringLiteral("plain failure"));

    bool ranAfter = false;
    // A third call still runs, which shows that the loop survived the two exceptions.
    runInEventLoop([&] { ranAfter = true; });
    EXPECT_TRUE(ranAfter);
}

TEST(ErrorModel, SilentAbortShowsNothing)
{
    ScopedScriptedMessages messages;
    runInEventLoop([] { Abort(); });
    EXPECT_TRUE(messages.boxes.shown().isEmpty());
}

TEST(ErrorModel, ScriptedBoxesAnswerInOrder)
{
    ScopedScriptedMessages messages;
    messages.boxes.enqueue(MsgResult::No);
    // The queued No is used up by the first box, so the second box has no scripted answer left.
    EXPECT_EQ(MessageDlg(QStringLiteral("Continue?"), MsgIcon::Information, mbYes | mbNo | mbCancel,
                         QStringLiteral("Velmora")),
              MsgResult::No);
    // Without a scripted answer the first button is taken.
    EXPECT_EQ(MessageDlg(QStringLiteral("Again?"), MsgIcon::Question, mbYes | mbNo), MsgResult::Yes);
    ShowMessage(QStringLiteral("Done"));
    ASSERT_EQ(messages.boxes.shown().size(), 3);
    EXPECT_EQ(messages.boxes.shown()[0].caption, QStringLiteral("Velmora"));
    // The first box keeps the caption passed to it; the plain ShowMessage box is the third one and
    // has only an OK button.
    EXPECT_EQ(messages.boxes.shown()[2].buttons, MsgButtons(mbOK));
}
