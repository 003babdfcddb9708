// Program options: interface and report language, the help viewer, the
// report export target, and the two library folders.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TButtonsFrame;

// Locale names of the language override, parallel to LanguageCodes.
inline const QStringList LocaleNames{QStringLiteral("en-US"), QStringLiteral("RUS")};

// Writes the override for the main program and every sibling present in
// the program folder.
void SetLanguageForFamily(const QString &aLocale);
// The override for a language code ("EN", "RU"); nothing for another code.
void ApplyLanguage(const QString &aLang);

class TOptionsProgramForm : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsProgramForm(QWidget *parent = nullptr);

    TButtonsFrame *ButtonsFrame1;
    QGroupBox *GroupBox1;
    QComboBox *lstLang;
    QLabel *Label1;
    QLabel *Label2;
    QGroupBox *GroupBox2;
    QCheckBox *chkSumatraPDF;
    QLineEdit *edtSumatraPDFexe;
    QPushButton *btnSelectExe;
    QLabel *Label3;
    QLabel *lblLangInterface;
    QLabel *lblLangNotEqual;
    QGroupBox *GroupBox3;
    QLineEdit *edtQuenlithPath;
    QLineEdit *edtDunmarraPath;
    QPushButton *btnOpenQuenlithPath;
    QPushButton *btnOpenDunmarraPath;
    QGroupBox *GroupBox4;
    QRadioButton *rbExportToExcel;
    QRadioButton *rbExportToHTML;
    QWidget *panelHTML;
    QRadioButton *rbExportAll;
    QRadioButton *rbExportTab;

    void FormShow();
    void ButtonsFrame1btnOkClick();
    void chkSumatraPDFClick();
    void btnSelectExeClick();
    void rbExportToHTMLClick();
    void btnOpenQuenlithPathClick();
    void btnOpenDunmarraPathClick();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // At least as high as the contents need at the window's width.
    void FitHeightToContents();

    QString LangOptions;
    QString LangInterface;
};
