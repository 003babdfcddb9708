// The report template on a screen grid: a TTemplatePage shown in a
// QTableWidget whose delegate paints title bands, header rows, texts in the
// sub/superscript notation, pass and fail signs and pictures (spanned ones
// over their cells). Templates are read from the language resource file
// given at creation (its handle; a folder in tests).
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "ReportTemplate.h"
#include "TemplatePage.h"

class TGridTemplate : public TReportTemplate {
    Q_OBJECT
public:
    TGridTemplate(QObject *aOwner, QTableWidget *aGrid, const QString &aRes);
    // The grid stays with its owner; it is handed back to its own painting.
    ~TGridTemplate() override;

    void Val(const QString &aName, double aValue, const TMeasure *aMeasure, int aSymbolAndPower,
             int aDecPlaces) override;
    void Str(const QString &aName, const QString &aValue, const QString &aSymbol = QString()) override;
    void StrAsIs(const QString &aName, const QString &aValue) override;
    void Img(const QString &aName, const QString &aImage) override;
    void Img(const QString &aName, const QImage &aImage) override;
    void Del(const QString &aName) override;
    void LoadTemplate(const QStringList &aNames, const QString &aExt = QString()) override;
    void InsTemplate(const QString &aBlock, std::uint8_t aMode, const QStringList &aNames,
                     const QString &aExt = QString()) override;

    // Column widths from the contents; the last expandable column takes the slack.
    void RecalcSize();
    // The lines a text cell shows at the grid's present column widths: its
    // text on one line when it fits. In a grid that wraps words
    // (QTableView::wordWrap) a label, or a text spread over the empty cells
    // to its right, breaks at its spaces (never inside a sub- or superscript
    // run) into lines that fit, and its row grows to hold them. A line that
    // still does not fit ends in "…". Empty for titles and pictures.
    QStringList ShownLines(int aCol, int aRow) const;
    // First row of the block, -1 when absent.
    int GetRow(const QString &aName) const { return FPage.GetRow(aName); }

    QTableWidget *LinkedGrid() const { return Grid; }
    const TTemplatePage &Page() const { return FPage; }
    const QString &Res() const { return hRes; }

    // The texts of the value written by Val (also used by the HTML export's tests).
    static QString ValueText(double aValue, const TMeasure *aMeasure, int aSymbolAndPower, int aDecPlaces);

protected:
    // Column widths follow the grid's size.
    bool eventFilter(QObject *aWatched, QEvent *aEvent) override;
    // Puts the page into the grid: sizes, texts, spans, row heights.
    void SyncGrid();
    // The width the cell's text needs (notation drawn as such).
    int TextWidth(int aCol, int aRow) const;
    // The width of a piece of the cell's text (notation drawn as such).
    int PieceWidth(int aCol, int aRow, const QString &aPiece) const;
    // The room for the cell's text: the columns it spans, less the margins.
    int TextRoom(int aCol, int aRow) const;
    // The cell's text as the lines it is drawn in, each whole (a line may be
    // wider than the room: a word that does not fit alone).
    QStringList WrappedLines(int aCol, int aRow) const;
    // The height of the row: its pictures' and the default, or its lines'.
    int RowHeightNeeded(int aRow) const;

    friend class TGridTemplateDelegate;

    QString hRes;
    QPointer<QTableWidget> Grid;
    TTemplatePage FPage;
};

// Paints the cells of a grid template.
class TGridTemplateDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TGridTemplateDelegate(const TGridTemplate *aTemplate, QObject *parent);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QPointer<const TGridTemplate> FTemplate;
};

// The font in which the grid draws the pass and fail signs (✔, ✘).
QFont SignFont(const QFont &aBase);
