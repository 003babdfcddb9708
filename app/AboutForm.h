// The About box: program name, purpose, version, maker and its links.
#pragma once

#include <QDialog>

class QLabel;
class QMenu;
class QPushButton;

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget *parent = nullptr);

    QPushButton *OK;
    QLabel *Image1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label4;
    QLabel *txtCompanyName;
    QLabel *Label6;
    QLabel *txtWeb;
    QLabel *txtMail;
    QLabel *Label9;
    QLabel *txtVersion;
    QMenu *PopupMenu1;
    QMenu *PopupMenu2;

    // Fills the version, maker, web and mail labels from the product-info texts; showEvent calls
    // it on every show.
    void FormShow();
    void OKClick() { accept(); }
    // Opens the given label's text as a URL.
    void txtWebClick(QLabel *label);
    void mnuCopyClick1();
    void mnuCopy2Click();

protected:
    void showEvent(QShowEvent *event) override;
    // Gives the web and mail labels hover styling and left-click opening.
    bool eventFilter(QObject *watched, QEvent *event) override;
};
