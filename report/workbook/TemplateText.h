// The text-template format shared with the screen pages: lines of TAB-separated
// fields. Read with byte-order-mark detection (UTF-8 without one); a line
// beginning with a TAB gets a blank in front, empty fields between TABs become
// a blank, an empty field after a final TAB is dropped; a quoted part (double
// quote or apostrophe) is not split; a final line end adds no line.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The fields of every line; raises VelmoraError naming aSource for an empty
// text or an empty line.
QList<QStringList> TemplateTextFields(const QByteArray &aText, const QString &aSource);
