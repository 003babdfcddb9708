// The export progress window of the report shown modeless in a test: the
// runner shows the dialog and waits in a local event loop until the export
// thread has finished it (never exec() in a test).
#pragma once

#include <QDialog>
#include <QEventLoop>

inline int RunProgressModeless(QDialog &d)
{
    QEventLoop loop;
    QObject::connect(&d, &QDialog::finished, &loop, &QEventLoop::quit);
    d.show();
    if (d.isVisible())
        loop.exec();
    return d.result();
}
