/*
 * Builds and runs the modal About dialog. It is a fixed-size white window with a drawn program
 * picture, the program's name and purpose, and labels for the version, maker, web address and mail
 * address; those four are filled from the product-info texts each time the dialog is shown. The
 * web and mail labels act as links through the dialog's own event filter: they underline and turn
 * blue under the mouse, and a left click opens their text as a URL. Each also has its own
 * right-click menu whose Copy action puts that label's text on the clipboard.
 */
#include "AboutForm.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "model/ProductNames.h"

namespace {

// The program's small picture: a lipped channel in section.
QPixmap programPicture()
{
    // A transparent canvas, so only the drawn outline shows over the white dialog.
    QImage image(41, 42, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 70, 140), 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The six points, traced in order, draw a C open to the right with 9-pixel lips: up the upper
    // lip from y 14 to 5, across the top to x 8, down to y 37, along the bottom to x 33 and up the
    // lower lip to y 28.
    const QPointF outline[] = {{33, 14}, {33, 5}, {8, 5}, {8, 37}, {33, 37}, {33, 28}};
    p.drawPolyline(outline, 6);
    return QPixmap::fromImage(image);
}

// Hover true underlines the label and colours it blue. False removes the underline and clears the
// style sheet, so the label goes back to its palette colour.
void setLinkStyle(QLabel *label, bool hover)
{
    QFont f = label->font();
    f.setUnderline(hover);
    label->setFont(f);
    label->setStyleSheet(hover ? QStringLiteral("color: blue;") : QString());
}

} // namespace

TAboutForm::TAboutForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("About"));
    // Only the system menu and the close button are shown, with no minimise or maximise, to match
    // the fixed size set next.
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(281, 269);
    // Auto-fill with a white Window colour paints the whole dialog background white.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    OK = new QPushButton(tr("OK"), this);
    Image1 = new QLabel(this);
    Image1->setPixmap(programPicture());
    Image1->setAlignment(Qt::AlignCenter);
    Label1 = new QLabel(QStringLiteral("Velmora"), this);
    QFont big = Label1->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    Label1->setFont(big);
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = new QLabel(tr("Design of cold-formed steel members and structures"), this);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignCenter);
    Label4 = new QLabel(tr("Version "), this);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtVersion = new QLabel(QStringLiteral("0.0"), this);
    txtCompanyName = new QLabel(this);
    txtCompanyName->setAlignment(Qt::AlignCenter);
    Label6 = new QLabel(tr("Linux edition"), this);
    Label6->setAlignment(Qt::AlignCenter);
    txtWeb = new QLabel(this);
    txtMail = new QLabel(this);
    Label9 = new QLabel(tr("All rights reserved."), this);
    Label9->setAlignment(Qt::AlignCenter);
    // Both link labels get the same setup: the hand cursor, a custom context menu, and this dialog
    // as their event filter, which supplies the hover and click behaviour.
    for (QLabel *link : {txtWeb, txtMail}) {
        link->setAlignment(Qt::AlignCenter);
        link->setCursor(Qt::PointingHandCursor);
        link->setContextMenuPolicy(Qt::CustomContextMenu);
        link->installEventFilter(this);
    }
    PopupMenu1 = new QMenu(this);
    // Each link label has its own menu, so each Copy action knows which label's text to copy.
    PopupMenu1->addAction(tr("Copy"), this, &TAboutForm::mnuCopyClick1)->setObjectName(QStringLiteral("mnuCopy"));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->addAction(tr("Copy"), this, &TAboutForm::mnuCopy2Click)->setObjectName(QStringLiteral("mnuCopy2"));
    // The requested position arrives in the label's coordinates and is mapped to the screen before
    // the menu pops up.
    connect(txtWeb, &QLabel::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(txtWeb->mapToGlobal(pos)); });
    connect(txtMail, &QLabel::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu2->popup(txtMail->mapToGlobal(pos)); });
    connect(OK, &QPushButton::clicked, this, &TAboutForm::OKClick);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Image1);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    auto *version = new QHBoxLayout;
    version->addWidget(Label4, 1);
    version->addWidget(txtVersion, 1);
    layout->addLayout(version);
    layout->addWidget(txtCompanyName);
    layout->addWidget(Label6);
    layout->addWidget(txtWeb);
    layout->addWidget(txtMail);
    layout->addWidget(Label9);
    layout->addWidget(OK, 0, Qt::AlignHCenter);
}

// FormShow runs before the base handler on every show, not only the first, so the texts are read
// afresh each time the dialog appears.
void TAboutForm::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TAboutForm::FormShow()
{
    txtCompanyName->setText(ProductInfoText(piCompanyName));
    txtWeb->setText(ProductInfoText(piCompanyWeb));
    txtMail->setText(ProductInfoText(piCompanyMail));
    txtVersion->setText(ProductInfoText(piProductVersion));
}

// The label's whole text becomes the URL and is handed to the desktop's default handler; the mail
// label goes through the same path.
void TAboutForm::txtWebClick(QLabel *label) { QDesktopServices::openUrl(QUrl(label->text())); }

void TAboutForm::mnuCopyClick1() { QApplication::clipboard()->setText(txtWeb->text()); }

void TAboutForm::mnuCopy2Click() { QApplication::clipboard()->setText(txtMail->text()); }

// Only events of the two link labels are acted on, and none is held back: every event is passed on
// to QDialog's filter, whose result is returned.
bool TAboutForm::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (label && (label == txtWeb || label == txtMail)) {
        switch (event->type()) {
        case QEvent::Enter: setLinkStyle(label, true); break;
        case QEvent::Leave: setLinkStyle(label, false); break;
        // The click fires only on release of the left button, so a right-button release is left to
        // the context menu.
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                txtWebClick(label);
            break;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
