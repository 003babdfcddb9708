/*
 * Builds a frame with a paint area above a fixed-height row of option buttons, and holds the
 * drawing kind, option set, profile and geometry that the paint area draws from. The paint box
 * hands each paint event to pntDrawSectionPaint, which fills the background and passes the stored
 * state to DrawSection. Init replaces the options and hides the buttons of options not offered.
 * SetData stores the profile and geometry and queues a repaint. Each button click toggles one
 * option through SwitchOpt, which repaints at once.
 */
#include "DrawSectionFrame.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "Pictures.h"

namespace {

// The row height is the button size plus a margin above and below: 25 + 2 × 5 = 35 pixels.
constexpr int ButtonRowHeight = 35;
constexpr int ButtonSize = 25;
constexpr int ButtonMargin = 5;
const QColor ButtonRowColour(0xD7, 0xE4, 0xF2);

// A widget that hands its painting to a function.
class TPaintBox : public QWidget {
public:
    TPaintBox(QWidget *aParent, std::function<void(QWidget *)> aOnPaint)
        : QWidget(aParent), onPaint_(std::move(aOnPaint))
    {
        // Qt does not erase the box before paintEvent, so the paint function must cover every
        // pixel itself. pntDrawSectionPaint does this first, with FillScreenBackground over the
        // full width and height.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override { onPaint_(this); }

private:
    std::function<void(QWidget *)> onPaint_;
};

// Makes a 25-pixel square auto-raised button with a name for lookup. It gets an icon only when
// ProgramPicture returns a non-null image; otherwise it has no icon.
QToolButton *optionButton(QWidget *aParent, const QString &aGlyph, const QString &aName)
{
    auto *b = new QToolButton(aParent);
    b->setObjectName(aName);
    b->setFixedSize(ButtonSize, ButtonSize);
    b->setAutoRaise(true);
    const QImage glyph = ProgramPicture(aGlyph);
    if (!glyph.isNull())
        b->setIcon(QIcon(QPixmap::fromImage(glyph)));
    return b;
}

} // namespace

TDrawSectionFrame::TDrawSectionFrame(QWidget *aParent) : QWidget(aParent)
{
    resize(281, 446);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    panelSection = new QWidget(this);
    panelSection->setObjectName(QStringLiteral("panelSection"));
    outer->addWidget(panelSection);
    auto *layout = new QVBoxLayout(panelSection);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    pntDrawSection = new TPaintBox(panelSection, [this](QWidget *w) { pntDrawSectionPaint(w); });
    pntDrawSection->setObjectName(QStringLiteral("pntDrawSection"));
    pntDrawSection->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(pntDrawSection);

    panelButtons = new QWidget(panelSection);
    panelButtons->setObjectName(QStringLiteral("panelButtons"));
    panelButtons->setFixedHeight(ButtonRowHeight);
    // Without auto-fill, the Window colour set below would not be painted behind the row.
    panelButtons->setAutoFillBackground(true);
    QPalette palette = panelButtons->palette();
    palette.setColor(QPalette::Window, ButtonRowColour);
    panelButtons->setPalette(palette);
    layout->addWidget(panelButtons);
    auto *row = new QHBoxLayout(panelButtons);
    row->setContentsMargins(ButtonMargin, ButtonMargin, ButtonMargin, ButtonMargin);
    row->setSpacing(ButtonMargin);
    btnAxis = optionButton(panelButtons, QStringLiteral("BTNAXIS"), QStringLiteral("btnAxis"));
    btnCenter = optionButton(panelButtons, QStringLiteral("BTNCENTER"), QStringLiteral("btnCenter"));
    btnAxis2 = optionButton(panelButtons, QStringLiteral("BTNAXIS2"), QStringLiteral("btnAxis2"));
    btnGrid = optionButton(panelButtons, QStringLiteral("BTNGRID"), QStringLiteral("btnGrid"));
    // The shear-centre button: "SC" in small grey bold letters with its glyph.
    QFont captionFont(QStringLiteral("Tahoma"));
    captionFont.setBold(true);
    captionFont.setPixelSize(11);
    btnCenter->setFont(captionFont);
    btnCenter->setText(QStringLiteral("SC"));
    // The caption sits under an 8-pixel icon so that both fit the 25-pixel button.
    btnCenter->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    btnCenter->setIconSize(QSize(8, 8));
    QPalette grey = btnCenter->palette();
    grey.setColor(QPalette::ButtonText, Qt::gray);
    btnCenter->setPalette(grey);
    btnAxis->setToolTip(tr("Axes"));
    btnCenter->setToolTip(tr("Shear centre"));
    btnAxis2->setToolTip(tr("Principal axes"));
    btnGrid->setToolTip(tr("Grid"));
    row->addWidget(btnAxis);
    row->addWidget(btnCenter);
    row->addWidget(btnAxis2);
    // The stretch keeps the first three buttons at the left and pushes the grid button to the
    // right end.
    row->addStretch(1);
    row->addWidget(btnGrid);
    connect(btnGrid, &QToolButton::clicked, this, &TDrawSectionFrame::btnGridClick);
    connect(btnAxis, &QToolButton::clicked, this, &TDrawSectionFrame::btnAxisClick);
    connect(btnCenter, &QToolButton::clicked, this, &TDrawSectionFrame::btnCenterClick);
    connect(btnAxis2, &QToolButton::clicked, this, &TDrawSectionFrame::btnAxis2Click);
}

void TDrawSectionFrame::Init(TDrawSectionOpts aOpts, TDrawType aDrawType, bool aShowOptsButtons)
{
    // Opts is replaced, not merged, so the drawing starts with exactly aOpts switched on. No
    // repaint is requested; the next paint uses the new state.
    DrawType = aDrawType;
    Opts = aOpts;
    // Buttons are only hidden here, never shown. An option whose button is hidden can still be
    // toggled by calling SwitchOpt directly.
    if (!aOpts.contains(dsGrid))
        btnGrid->hide();
    if (!aOpts.contains(dsAxis))
        btnAxis->hide();
    if (!aOpts.contains(dsSCenter))
        btnCenter->hide();
    if (!aOpts.contains(dsAxis2))
        btnAxis2->hide();
    if (!aShowOptsButtons)
        panelButtons->hide();
}

void TDrawSectionFrame::SetData(const TProfile &aProfile, const TGeometry4Draw &aGeometryData)
{
    TheProfile = aProfile;
    TheGeometry = aGeometryData;
    // update only queues the repaint, so several SetData calls made before the event loop runs
    // produce one paint.
    pntDrawSection->update();
}

void TDrawSectionFrame::SwitchOpt(TDrawSectionOpt aOpt)
{
    // Example: with Opts holding dsGrid, SwitchOpt(dsGrid) leaves it empty, and a second call puts
    // dsGrid back.
    if (Opts.contains(aOpt))
        Opts.exclude(aOpt);
    else
        Opts.include(aOpt);
    // repaint paints synchronously, so the picture shows the new option before this returns.
    pntDrawSection->repaint();
}

void TDrawSectionFrame::btnGridClick() { SwitchOpt(dsGrid); }
void TDrawSectionFrame::btnAxisClick() { SwitchOpt(dsAxis); }
void TDrawSectionFrame::btnCenterClick() { SwitchOpt(dsSCenter); }
void TDrawSectionFrame::btnAxis2Click() { SwitchOpt(dsAxis2); }

void TDrawSectionFrame::pntDrawSectionPaint(QWidget *aSender)
{
    QPainter painter(aSender);
    TPainterSectionCanvas canvas(painter);
    const int w = aSender->width(), h = aSender->height();
    FillScreenBackground(canvas, w, h);
    // While the stored profile's type is UnknownProfile, only the background is painted.
    if (TheProfile.ProfileType == TProfileType::UnknownProfile)
        return;
    DrawSection(canvas, DrawType, w, h, TheProfile, TheGeometry, Opts);
}
