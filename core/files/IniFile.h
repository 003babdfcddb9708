// A small in-memory INI file for the settings and override files. Keeps
// sections, keys, comments and their order; section and key names compare
// without regard to letter case; keys may hold '/' and blanks. The file is
// read and written as UTF-8 with LF line ends; on reading, every CR before
// an LF belongs to the line end (CR LF, CR CR LF), and lines before the
// first section are kept as they stand, "key=value" ones too. An empty line
// follows each section. The file is always rewritten whole and atomically,
// so a failed write leaves the previous file intact.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class IniFile {
public:
    IniFile() = default;
    explicit IniFile(const QString &fileName) { load(fileName); }

    // Reads the file; a missing or unreadable file gives an empty object and false.
    bool load(const QString &fileName);
    // Writes the whole object to the file atomically; false when it failed,
    // in which case the old file is untouched.
    bool save(const QString &fileName) const;

    // The file's text as save writes it.
    QString toText() const;
    void fromText(const QString &text);

    QString readString(const QString &section, const QString &key, const QString &aDefault) const;
    void writeString(const QString &section, const QString &key, const QString &value);

    // Whole numbers in decimal; a value that is no whole number gives aDefault.
    int readInteger(const QString &section, const QString &key, int aDefault) const;
    void writeInteger(const QString &section, const QString &key, int value);

    // "1" is true and "0" false; anything else gives aDefault.
    bool readBool(const QString &section, const QString &key, bool aDefault) const;
    void writeBool(const QString &section, const QString &key, bool value);

    // Reals written in the general format with the locale's decimal
    // separator, read with either separator ('.' or ','), as the number
    // edits accept them; a value that is no number gives aDefault.
    double readFloat(const QString &section, const QString &key, double aDefault) const;
    void writeFloat(const QString &section, const QString &key, double value);

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    QStringList sections() const;
    QStringList keys(const QString &section) const;
    void eraseSection(const QString &section);
    void deleteKey(const QString &section, const QString &key);
    void clear()
    {
        sections_.clear();
        preamble_.clear();
    }

private:
    struct Line {
        QString key;   // empty for a comment or blank line
        QString value; // the value, or the raw comment line
        bool isComment = false;
    };
    struct Section {
        QString name;
        QList<Line> lines;
    };
    const Section *findSection(const QString &name) const;
    Section &sectionFor(const QString &name);
    const Line *findLine(const QString &section, const QString &key) const;

    QList<Line> preamble_; // lines before the first section, kept as read
    QList<Section> sections_;
};
