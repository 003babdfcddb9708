// The row of "Ok", "Cancel" and "Help" buttons that every dialog places at
// its bottom right. Ok has no result of its own (each dialog connects it);
// Cancel rejects the dialog; Help opens the manual at the keyword of the
// nearest enclosing widget that has one, the dialog's own at the latest.
#pragma once

#include <QPushButton>
#include <QWidget>

// Help keywords are kept in the widget property "helpKeyword".
void SetHelpKeyword(QWidget *widget, const QString &keyword);
QString HelpKeywordOf(const QWidget *widget);

// The keyword a help request from aControl uses: walking up from aControl,
// the first non-empty keyword, or the window's own even when empty.
QString HelpKeywordFor(const QWidget *aControl);

class TButtonsFrame : public QWidget {
    Q_OBJECT
public:
    explicit TButtonsFrame(QWidget *parent = nullptr);

    QPushButton *btnOk;
    QPushButton *btnCancel;
    QPushButton *btnHelp;

public slots:
    void btnHelpClick();
};
