/*
 * Keeps an INI file in memory as a preamble of raw lines and an ordered list of sections, each an
 * ordered list of key lines and comment lines, so loading, changing and saving keeps comments and
 * order. Section and key names compare without regard to case, and the first occurrence counts. A
 * value is the raw text after '='; the typed readers parse it and fall back to the default. save
 * writes UTF-8 through WriteFileAtomically.
 */
#include "files/IniFile.h"

#include <QFile>

#include "files/AtomicFile.h"
#include "model/NumberText.h"

namespace {
bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
} // namespace

bool IniFile::load(const QString &fileName)
{
    // Cleared first, so a file that cannot be opened leaves an empty object and returns false.
    clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The bytes are decoded as UTF-8 whatever the file's encoding.
    fromText(QString::fromUtf8(file.readAll()));
    return true;
}

void IniFile::fromText(const QString &input)
{
    clear();
    QString text = input;
    // Without this a byte-order mark would become part of the first section header or key.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    Section *current = nullptr;
    const QStringList lines = text.split(QChar('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Every CR before the LF belongs to the line end (CR CR LF included).
        while (line.endsWith(QChar('\r')))
            line.chop(1);
        // "a\nb\n" splits into "a", "b", ""; only that last empty piece is dropped, and inner
        // blank lines stay as comments.
        if (i == lines.size() - 1 && line.isEmpty())
            break; // the newline that ends the last line
        const QString trimmed = line.trimmed();
        // "[ Units ]" names "Units"; a later "[units]" continues the same section through
        // sectionFor.
        if (trimmed.startsWith(QChar('[')) && trimmed.endsWith(QChar(']'))) {
            current = &sectionFor(trimmed.mid(1, trimmed.size() - 2).trimmed());
            continue;
        }
        // A line with no '=' is kept as a comment, so it is written back unchanged.
        const auto eq = line.indexOf(QChar('='));
        Line entry;
        if (trimmed.isEmpty() || trimmed.startsWith(QChar(';')) || eq < 0) {
            entry.isComment = true;
            entry.value = line;
        } else {
            entry.key = line.left(eq).trimmed();
            // The value keeps its spaces: readString returns them, readInteger and readBool trim
            // them.
            entry.value = line.mid(eq + 1);
        }
        if (!current) {
            // Before the first section nothing is read as a value: the line
            // is kept as it stands, "key=value" included.
            preamble_.append(Line{QString(), line, true});
            continue;
        }
        // Later duplicates are dropped here, so a save removes them from the file.
        if (!entry.isComment) {
            // A repeated key: the first one counts, as when reading values.
            bool seen = false;
            for (const Line &l : current->lines)
                if (!l.isComment && sameName(l.key, entry.key))
                    seen = true;
            if (seen)
                continue;
        }
        current->lines.append(entry);
    }
    // The blank line that closes each section is the writer's, not content.
    for (Section &s : sections_)
        while (!s.lines.isEmpty() && s.lines.last().isComment && s.lines.last().value.trimmed().isEmpty())
            s.lines.removeLast();
}

QString IniFile::toText() const
{
    QString out;
    for (const Line &l : preamble_)
        out += l.value + QChar('\n');
    for (const Section &s : sections_) {
        out += QChar('[') + s.name + QStringLiteral("]\n");
        for (const Line &l : s.lines)
            out += (l.isComment ? l.value : l.key + QChar('=') + l.value) + QChar('\n');
        out += QChar('\n');
    }
    return out;
}

bool IniFile::save(const QString &fileName) const
{
    return WriteFileAtomically(fileName, toText().toUtf8());
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    for (const Section &s : sections_)
        if (sameName(s.name, name))
            return &s;
    return nullptr;
}

IniFile::Section &IniFile::sectionFor(const QString &name)
{
    for (Section &s : sections_)
        if (sameName(s.name, name))
            return s;
    // New sections go at the end; QList may reallocate on append, so earlier Section references
    // can become invalid.
    sections_.append(Section{name, {}});
    return sections_.last();
}

const IniFile::Line *IniFile::findLine(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    if (!s)
        return nullptr;
    for (const Line &l : s->lines)
        if (!l.isComment && sameName(l.key, key))
            return &l;
    return nullptr;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &aDefault) const
{
    const Line *l = findLine(section, key);
    return l ? l->value : aDefault;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    Section &s = sectionFor(section);
    // An existing key keeps its place and its spelling; only its value changes.
    for (Line &l : s.lines)
        if (!l.isComment && sameName(l.key, key)) {
            l.value = value;
            return;
        }
    s.lines.append(Line{key, value, false});
}

int IniFile::readInteger(const QString &section, const QString &key, int aDefault) const
{
    bool ok = false;
    // Base 10 only: "0x10", "12a" and an empty or missing value all give aDefault.
    const int v = readString(section, key, QString()).trimmed().toInt(&ok, 10);
    return ok ? v : aDefault;
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

bool IniFile::readBool(const QString &section, const QString &key, bool aDefault) const
{
    const QString v = readString(section, key, QString()).trimmed();
    // Only "1" and "0" are taken; "true" or "2" give aDefault.
    if (v == QLatin1String("1"))
        return true;
    if (v == QLatin1String("0"))
        return false;
    return aDefault;
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

double IniFile::readFloat(const QString &section, const QString &key, double aDefault) const
{
    const Line *l = findLine(section, key);
    if (!l)
        return aDefault;
    double value = 0.0;
    // A value that is present but does not parse gives aDefault as well.
    return numtext::StrToFloatAnySep(l->value, value) ? value : aDefault;
}

void IniFile::writeFloat(const QString &section, const QString &key, double value)
{
    writeString(section, key, numtext::FloatToStr(value));
}

bool IniFile::sectionExists(const QString &section) const { return findSection(section) != nullptr; }

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    return findLine(section, key) != nullptr;
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Section &s : sections_)
        names << s.name;
    return names;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList names;
    if (const Section *s = findSection(section))
        for (const Line &l : s->lines)
            if (!l.isComment)
                names << l.key;
    return names;
}

void IniFile::eraseSection(const QString &section)
{
    // sectionFor never adds a second section of the same name, so removing the first match removes
    // the section.
    for (qsizetype i = 0; i < sections_.size(); ++i)
        if (sameName(sections_[i].name, section)) {
            sections_.removeAt(i);
            return;
        }
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    for (Section &s : sections_)
        if (sameName(s.name, section)) {
            // Keys within a section stay unique (fromText drops repeats, writeString updates in
            // place), so one removal is enough.
            for (qsizetype i = 0; i < s.lines.size(); ++i)
                if (!s.lines[i].isComment && sameName(s.lines[i].key, key)) {
                    s.lines.removeAt(i);
                    return;
                }
        }
}
