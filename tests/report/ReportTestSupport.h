// Shared pieces of the report tests: the data module of measures, template
// folders written on the fly, pages parsed from text and a template that
// records what the writers ask of it.
#pragma once

#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "ReportTemplate.h"
#include "TemplatePage.h"
#include "TemplateText.h"
#include "model/Measure.h"
#include "model/UnitsDataModule.h"

// A data module for the writers, removed again at the end of the test.
class ScopedDataModule {
public:
    ScopedDataModule() : dm_(std::make_unique<TDM>()) { previous_ = DM; DM = dm_.get(); }
    ~ScopedDataModule() { DM = previous_; }

private:
    std::unique_ptr<TDM> dm_;
    TDM *previous_ = nullptr;
};

// A folder that serves as a language resource handle: templates under
// GRIDTEMPLATE/<NAME>.
class TemplateFolder {
public:
    TemplateFolder() { QDir(dir_.path()).mkpath(QStringLiteral("GRIDTEMPLATE")); }
    QString handle() const { return dir_.path(); }
    void add(const QString &name, const QString &text) const
    {
        QFile f(dir_.path() + QStringLiteral("/GRIDTEMPLATE/") + name.toUpper());
        f.open(QIODevice::WriteOnly);
        f.write(text.toUtf8());
    }

private:
    QTemporaryDir dir_;
};

// Where tests leave pictures for a person to look at: the folder named by
// VELMORA_SHOT_DIR, or nowhere (empty) when it is not set.
inline QString ShotDir() { return qEnvironmentVariable("VELMORA_SHOT_DIR"); }

inline TTemplatePage PageOf(const QString &text)
{
    TTemplatePage page;
    page.ParsePage(TemplateLines(text.toUtf8()));
    return page;
}

// The text of the value place aName, or "<absent>".
inline QString VarText(const TTemplatePage &page, const QString &name)
{
    const TPlace *p = page.FindVar(name);
    return p ? page.Cell(p->Col, p->Row).Text : QStringLiteral("<absent>");
}

// One call of a writer.
struct RecordedCall {
    QString op;    // "Val", "Str", "Img", "Del"
    QString name;
    QString text;  // Str: the text; Img: the picture name
    double value = 0.0;
    const TMeasure *measure = nullptr;
    int power = 0;
    int decimals = 0;
    bool asIs = false; // Str: written as it stands (StrAsIs)
};

class RecordingTemplate : public TReportTemplate {
public:
    void Val(const QString &aName, double aValue, const TMeasure *aMeasure, int aSymbolAndPower,
             int aDecPlaces) override
    {
        calls.push_back({QStringLiteral("Val"), aName, QString(), aValue, aMeasure, aSymbolAndPower, aDecPlaces});
    }
    void Str(const QString &aName, const QString &aValue, const QString &aSymbol) override
    {
        calls.push_back({QStringLiteral("Str"), aName, aValue});
    }
    void StrAsIs(const QString &aName, const QString &aValue) override
    {
        calls.push_back({QStringLiteral("Str"), aName, aValue});
        calls.back().asIs = true;
    }
    void Img(const QString &aName, const QString &aImage) override
    {
        calls.push_back({QStringLiteral("Img"), aName, aImage});
    }
    void Img(const QString &aName, const QImage &) override { calls.push_back({QStringLiteral("Img"), aName}); }
    void Del(const QString &aName) override { calls.push_back({QStringLiteral("Del"), aName}); }

    const RecordedCall *find(const QString &name, const QString &op = QString()) const
    {
        for (const RecordedCall &c : calls)
            if (c.name == name && (op.isEmpty() || c.op == op))
                return &c;
        return nullptr;
    }
    QStringList names(const QString &op) const
    {
        QStringList list;
        for (const RecordedCall &c : calls)
            if (c.op == op)
                list << c.name;
        return list;
    }
    std::vector<RecordedCall> calls;
};
