// The HTML export of report pages: one UTF-8 file (byte-order mark, CR LF)
// with a heading, the section picture and the tables of each page, and a
// folder "<name>_files" beside it with the pictures as PNG files. Every text
// is escaped (&, <, >); the sub/superscript notation becomes SUB and SUP.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include "GridTemplate.h"

class THTMLfile {
public:
    // An empty target makes Prepare choose report.htm in a new private folder.
    explicit THTMLfile(const QString &aTargetFile = QString());

    // Settles the names and the picture folder: an existing picture folder is
    // emptied of its files, a missing one made. With aForce False an
    // existing target fails. False on failure (ErrorText tells why).
    bool Prepare(bool aForce);
    // "Error processing file "<target>"" and the reason on a second line.
    QString ErrorText() const;

    QString Title() const { return FileTitle; }
    void SetTitle(const QString &aTitle) { FileTitle = aTitle; }
    // Appends a page heading.
    void Page(const QString &aText);
    // Appends the table of a report page.
    void Table(const TGridTemplate &aTemplate);
    // Stores the picture as PNG and appends it.
    void Image(const QImage &aImage);
    // Writes the file, replacing an existing one.
    void Save();
    // Opens the file with the desktop.
    // False when the desktop could not open the file (it stays on disk).
    bool Show();

    // Prepares when needed; raises VelmoraError with ErrorText on failure.
    void EnsurePrepared();

    bool Prepared = false;
    QStringList Lines;  // the body
    QString basedir;    // folder of the target, with '/'
    QString dir_files;  // name of the picture folder
    QString TargetFile;
    QString FileTitle;

private:
    void Fail(const QString &aFile, const QString &aReason) const;
    // Stores a PNG file; returns its path relative to the HTML file.
    QString StoreImage(const QImage &aImage);
    QString FReason;
};

// A grid template that writes itself as an HTML table.
class THTMLGridTemplate : public TGridTemplate {
    Q_OBJECT
public:
    using TGridTemplate::TGridTemplate;
    void ExportToHTML(THTMLfile &aHTML) const { aHTML.Table(*this); }
};

// &, <, > and " as entities.
QString HtmlEscape(const QString &aText);
// A relative picture path as the value of a SRC attribute: each part
// percent-encoded (a "#", "%", "?" or quote in a file name stays part of the
// name), then escaped for the attribute.
QString PictureLink(const QString &aRelativePath);
// The notation as markup: "W.y,eff." -> "W<SUB>y,eff</SUB>", "cm^4" ->
// "cm<SUP>4</SUP>"; a run without its closing mark lasts to the end; a point
// between digits and an escaped sign are text (ReportCellNotation); all text
// escaped.
QString MarkupSubSup(const QString &aText);
