// The language resource file "VelmoraRes<Lang>.rcc" in the program folder:
// the report templates of one language. Registered at start-up under
// ResourceLibraryRoot; a failed registration is a missing library.
#pragma once

#include <QString>

#include "TemplateText.h" // ResourceLibraryRoot

QString ResourceLibraryPath(const QString &exeDir, const QString &aLang);
bool ResourceLibraryExists(const QString &exeDir, const QString &aLang);

// Registers the file; returns its path (the handle), empty when it could not be loaded.
QString LoadResourceLibrary(const QString &exeDir, const QString &aLang);
void FreeResourceLibrary(const QString &handle);
