// The report sink. Every report page is written through these operations: a
// writer names a value place, a picture place or a block of the loaded
// template and hands over a value; the realisation puts it on a screen grid
// (TGridTemplate) or into a workbook. Rules shared by every realisation:
// a name that the loaded template lacks is ignored by every operation, and
// names compare without regard to letter case.
#pragma once

#include <cstdint>

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

class TMeasure;

// Modes of InsTemplate.
enum : std::uint8_t {
    imReplaceBlock = 0,   // in place of the block's rows, which are removed
    imAfterBlock = 1,     // after the block's last row
    imBeforeBlock = 255,  // before the block's first row
};

class TReportTemplate : public QObject {
    Q_OBJECT
public:
    explicit TReportTemplate(QObject *aOwner = nullptr) : QObject(aOwner) {}

    // A number into the value place aName. With a measure the base-unit value
    // is shown in the measure's unit (aValue / Factor^aSymbolAndPower, plain
    // division for powers below 2) with aDecPlaces decimals (0: the
    // measure's own), and for aSymbolAndPower != 0 the unit text ("cm^4")
    // goes into the place to the right. Without a measure: aDecPlaces >= 1
    // gives FormatSignificant, else the general format; no unit text.
    virtual void Val(const QString &aName, double aValue, const TMeasure *aMeasure,
                     int aSymbolAndPower, int aDecPlaces) {}
    // A text into the value place aName; a non-empty aSymbol goes into the
    // place to its right.
    virtual void Str(const QString &aName, const QString &aValue, const QString &aSymbol = QString()) {}
    // A text the program does not author (a name or commentary the user
    // typed, a library's name, a header text) into the value place aName:
    // written as it stands, never read as the sub/superscript notation.
    virtual void StrAsIs(const QString &aName, const QString &aValue) { Str(aName, aValue); }
    // A picture of the program's picture set, by its name.
    virtual void Img(const QString &aName, const QString &aImage) {}
    // A picture given by the caller (copied).
    virtual void Img(const QString &aName, const QImage &aImage) {}
    // Removes every row of the block.
    virtual void Del(const QString &aName) {}
    // Loads the template named by the parts joined with "_" and aExt; an
    // empty aExt reads the language resource file, another one the folder
    // ResourceMain/ beside the program folder.
    virtual void LoadTemplate(const QStringList &aNames, const QString &aExt = QString()) {}
    // Inserts the rows of another template (without its style line) in place
    // of, after or before the block aBlock (aMode imReplaceBlock, imAfterBlock,
    // imBeforeBlock); nothing when the page lacks the block.
    virtual void InsTemplate(const QString &aBlock, std::uint8_t aMode, const QStringList &aNames,
                             const QString &aExt = QString()) {}
};

// The parts joined with "_", then aExt.
QString ComposeTemplateName(const QStringList &aNames, const QString &aExt);
