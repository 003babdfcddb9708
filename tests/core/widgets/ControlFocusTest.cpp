// Keyboard focus shared by the windows: Tab enters a radio group at its
// checked button; a balloon's edit on a scrolling page is brought into view.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "widgets/BalloonHint.h"
#include "widgets/ScrollPage.h"

// Also after the focus has been on another button of the group (Qt's own
// rule keeps the button that last had the focus as the group's Tab stop) and
// after the checked button changed; Backtab does the same from the other side.
TEST(RadioGroupTabStop, TabEntersTheGroupAtItsCheckedButton)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QLineEdit;
    layout->addWidget(before);
    auto *group = new QWidget;
    auto *groupLayout = new QVBoxLayout(group);
    QRadioButton *radios[3];
    for (QRadioButton *&r : radios) {
        r = new QRadioButton(QStringLiteral("choice"));
        groupLayout->addWidget(r);
    }
    layout->addWidget(group);
    auto *after = new QLineEdit;
    layout->addWidget(after);
    radios[1]->setChecked(true);
    window.show();
    window.activateWindow();
    QApplication::processEvents();

    const auto tabFrom = [](QWidget *from, Qt::Key key) {
        from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(from, key);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(tabFrom(before, Qt::Key_Tab), radios[1]);
    EXPECT_EQ(tabFrom(radios[1], Qt::Key_Tab), after);
    EXPECT_EQ(tabFrom(after, Qt::Key_Backtab), radios[1]);

    // The focus visits another button without checking it.
    radios[2]->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(tabFrom(before, Qt::Key_Tab), radios[1]);
    // Another button is checked.
    radios[0]->setChecked(true);
    EXPECT_EQ(tabFrom(before, Qt::Key_Tab), radios[0]);
    EXPECT_EQ(tabFrom(after, Qt::Key_Backtab), radios[0]);
}

// A range check's balloon on an edit far down a scrolling page: the page
// scrolls to the edit as it takes the focus, and the balloon points at the
// edit where it now stands.
TEST(BalloonOnAScrollPage, TheEditScrollsIntoViewUnderItsBalloon)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    for (int i = 0; i < 40; ++i)
        column->addWidget(new QLineEdit);
    auto *edit = new QLineEdit(QStringLiteral("0.01"));
    column->addWidget(edit);
    auto *scroll = new TScrollPage(page);
    layout->addWidget(scroll);
    window.resize(300, 250);
    window.show();
    window.activateWindow();
    QApplication::processEvents();

    TBalloonHelper balloons;
    balloons.Add(edit, QStringLiteral("Value must be from 0.07 to 0.5"));
    ASSERT_TRUE(balloons.SetFocusToFirst());
    QApplication::processEvents();
    const QRect shown(QPoint(0, 0), scroll->viewport()->size());
    EXPECT_TRUE(shown.contains(edit->mapTo(scroll->viewport(), edit->rect().center())));
    EXPECT_EQ(window.focusWidget(), edit);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("0.01"));
    TBalloonInfo *balloon = balloons.Items(0);
    ASSERT_TRUE(balloon->isVisible());
    const QRect at(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    EXPECT_LT(std::abs(balloon->geometry().center().y() - at.center().y()), balloon->height() + at.height())
        << balloon->geometry().y() << " " << at.y();
}
