#include "workbook/RichText.h"

#include "CellNotation.h"
#include "widgets/SignText.h"

namespace {

// A canvas that records the pieces the notation lays out. The text heights
// are fixed, so the three line positions of DrawSignText (raised, lowered,
// normal) tell the pieces apart; nothing is measured or drawn.
class RunRecorder : public TSignCanvas {
public:
    static constexpr int NormalHeight = 10;
    static constexpr int SmallHeight = 8;

    QFont Font() const override { return font_; }
    void SetFont(const QFont &font) override { font_ = font; }
    int TextWidth(const QString &text) const override { return int(text.size()); }
    int TextHeight(const QString &) const override
    {
        return font_.pointSizeF() < BaseSize ? SmallHeight : NormalHeight;
    }
    void TextOut(int x, int y, const QString &text) override
    {
        // Lines of DrawSignText at top 0: raised at 0, lowered at hs, normal at hs - h/2.
        TRunScript script = TRunScript::Normal;
        if (y == 0)
            script = TRunScript::Super;
        else if (y == SmallHeight)
            script = TRunScript::Sub;
        if (!runs.isEmpty() && runs.last().script == script)
            runs.last().text += text;
        else
            runs.append({text, script});
    }

    static constexpr double BaseSize = 20.0;
    QList<TTextRun> runs;

private:
    QFont font_ = [] {
        QFont f;
        f.setPointSizeF(BaseSize);
        return f;
    }();
};

} // namespace

QList<TTextRun> NotationRuns(const QString &aText)
{
    RunRecorder recorder;
    QRect rect(0, 0, 1000, 1000);
    DrawSignText(recorder, aText, rect, 0, ReportCellNotation());
    return recorder.runs;
}

QString RunsText(const QList<TTextRun> &aRuns)
{
    QString text;
    for (const TTextRun &run : aRuns)
        text += run.text;
    return text;
}
