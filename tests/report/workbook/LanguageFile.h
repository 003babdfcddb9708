// The language resource file of the build's program folder, registered for
// the lifetime of the object where the program registers it.
#pragma once

#include <QResource>
#include <QString>

// The language file of the build's program folder, registered where the
// program registers it.
class LanguageFile {
public:
    explicit LanguageFile(const QString &lang)
        : path_(QStringLiteral(VELMORA_BIN_DIR "/VelmoraRes") + lang + QStringLiteral(".rcc"))
    {
        ok_ = QResource::registerResource(path_, QStringLiteral("/velmorares"));
    }
    ~LanguageFile()
    {
        if (ok_)
            QResource::unregisterResource(path_, QStringLiteral("/velmorares"));
    }
    bool ok() const { return ok_; }
    const QString &path() const { return path_; }

private:
    QString path_;
    bool ok_ = false;
};

