// Reading report templates. The language resource file holds them under
// "/GRIDTEMPLATE/<NAME>" (names stored upper-case, looked up without regard
// to case); a handle that names a folder is read the same way from that
// folder (tests, templates being edited). A text without byte-order mark is
// UTF-8; a final line end adds no empty line.
#pragma once

#include <QString>
#include <QStringList>

// Where the program registers the language resource file, and the same
// place as a resource path.
inline const QString ResourceLibraryRoot = QStringLiteral("/velmorares");
inline const QString LanguageResourceRoot = QLatin1Char(':') + ResourceLibraryRoot;

// The lines of a template. An empty aExt reads the resource aName of type
// aType ("GRIDTEMPLATE") of the language resource file aRes (its handle: the
// registered file, or a folder); a non-empty aExt the file aName in the
// folder ResourceMain/ beside the program folder. A missing template (or no
// resource file) raises VelmoraError naming it.
QStringList ReadTemplateText(const QString &aRes, const QString &aType, const QString &aName,
                             const QString &aExt);

// Decodes template bytes: a UTF-8 or UTF-16 byte-order mark decides, UTF-8
// without one; lines split at LF with a CR before it dropped.
QStringList TemplateLines(const QByteArray &aBytes);
