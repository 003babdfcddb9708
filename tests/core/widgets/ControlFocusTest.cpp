// Tab enters a radio group at its checked button, also after the focus has
// been on another button of the group (Qt's own rule keeps the button that
// last had the focus as the group's Tab stop) and after the checked button
// changed; Backtab does the same from the other side.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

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
