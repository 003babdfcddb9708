// The tension checks read the bolt class only under EC3 (EN 1993-1-8 Table
// 3.4, the bolts' shear); SP 16, SP 260 and AISI check bearing of the plates
// but not the bolts' own shear. Under those codes the summary says so in a
// line of its own without a sign, and the bearing pages carry the note, on
// screen, in the HTML export and in the workbook, in both languages; under
// EC3 neither appears.
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "DesktopOpen.h"
#include "ExcelAvailable.h"
#include "ExportCapture.h"
#include "GridTemplate.h"
#include "HTMLfile.h"
#include "LanguageFile.h"
#include "ReportData.h"
#include "ReportForm.h"
#include "ReportTestSupport.h"
#include "TensionFixture.h"
#include "XlsxReadBack.h"
#include "common/DesignCodes.h"
#include "model/ProgramState.h"
#include "tension/TensionReport.h"
#include "workbook/ExcelExport.h"
#include "workbook/ReportProgressForm.h"
#include "workbook/XlsxFile.h"
#include "../ModelessProgress.h"

using namespace tension_test;

namespace {

struct Texts {
    const char *lang, *line, *note;
};
const Texts Languages[] = {
    {"EN", "Bolt shear and edge distances across the load: not checked under this code — check them separately",
     "Under this code bolt shear and edge distances across the load are not checked — check them separately"},
    {"RU", "Срез болтов и расстояния до краёв поперёк усилия: по этим нормам не проверяются — проверьте их отдельно",
     "По этим нормам срез болтов и расстояния до краёв поперёк усилия не проверяются — проверьте их отдельно"},
};

struct Code {
    std::uint8_t norms;
    const char *name;
    int bearingPages; // detail pages of bearing the run makes
};
const Code Codes[] = {{CodeEC3, "EC3", 0}, {CodeAISI, "AISI", 1}, {CodeSP16, "SP16", 2}, {CodeSP260, "SP260", 2}};

class TensionBoltShearNote : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedNorms_ = Norms;
        savedLang_ = Lang;
        savedHtml_ = ::ExportToHTML;
        savedAllPages_ = HTMLExportAllPages;
        ::ExportToHTML = true;
        HTMLExportAllPages = true;
        SetProgressRunner(RunProgressModeless);
    }
    void TearDown() override
    {
        SetProgressRunner({});
        ::ExportToHTML = savedHtml_;
        HTMLExportAllPages = savedAllPages_;
        ResourceLibraryHandle.clear();
        Lang = savedLang_;
        Norms = savedNorms_;
    }

    static QString ReadText(const QString &path) { return ScopedExportCapture::ReadText(path); }

    ScopedDataModule dm_;
    ScopedScriptedMessages messages_;
    ScopedExportCapture export_;
    QStringList &opened_ = export_.opened;
    std::uint8_t savedNorms_ = 1;
    QString savedLang_;
    bool savedHtml_ = false, savedAllPages_ = false;
};

// Rows of a page whose cells hold the text, each with the texts of its other cells.
QList<QStringList> RowsHolding(const TTemplatePage &aPage, const QString &aText)
{
    QList<QStringList> rows;
    for (int r = 0; r < aPage.RowCount(); ++r) {
        QStringList cells;
        bool holds = false;
        for (int c = 0; c < aPage.ColCount(); ++c) {
            const QString text = aPage.Cell(c, r).Text;
            if (text == aText)
                holds = true;
            else
                cells << text;
        }
        if (holds)
            rows << cells;
    }
    return rows;
}

} // namespace

TEST_F(TensionBoltShearNote, OnScreenInTheHtmlAndInTheWorkbookUnderTheCodesThatDoNotCheckIt)
{
    for (const Texts &language : Languages) {
        LanguageFile file{QLatin1String(language.lang)};
        ASSERT_TRUE(file.ok());
        ResourceLibraryHandle = file.path();
        Lang = QLatin1String(language.lang);
        const QString line = QString::fromUtf8(language.line), note = QString::fromUtf8(language.note);
        for (const Code &code : Codes) {
            SCOPED_TRACE(std::string(language.lang) + " " + code.name);
            Norms = code.norms;
            TTensionOptions options = baseOptions(code.norms);
            options.BearingMelnikovInst = options.BearingMelnikovInstSP260 = true; // both bearing pages of SP
            const auto r = run(baseInput(), options);
            ASSERT_TRUE(r);
            TReportRequest request = TensionReportRequest(*r, TGeometry4Draw{}, QImage());
            request.ReportPages = TReportPages{rpCheck};
            TReportForm form;
            static_cast<TReportRequest &>(form) = request;
            form.show();
            ASSERT_NE(form.gtCheckMaster, nullptr);
            const bool expected = code.norms != CodeEC3;

            // On screen: one line in the summary, in a row of its own with
            // neither sign nor ratio; the note on every bearing page.
            const QList<QStringList> rows = RowsHolding(form.gtCheckMaster->Page(), line);
            ASSERT_EQ(rows.size(), expected ? 1 : 0);
            if (expected)
                for (const QString &other : rows.first())
                    EXPECT_TRUE(other.trimmed().isEmpty()) << other.toStdString();
            int notes = 0;
            for (TGridTemplate *detail : form.CheckDetailTemplates())
                notes += int(RowsHolding(detail->Page(), note).size());
            EXPECT_EQ(notes, code.bearingPages);

            // The HTML: the line's table row carries no sign.
            opened_.clear();
            form.ExportToHTML();
            ASSERT_EQ(opened_.size(), 1);
            const QString html = ReadText(opened_.first());
            const QString htmlLine = HtmlEscape(line);
            ASSERT_EQ(html.count(htmlLine), expected ? 1 : 0);
            EXPECT_EQ(html.count(HtmlEscape(note)), code.bearingPages);
            if (expected) {
                const qsizetype at = html.indexOf(htmlLine);
                const QString row = html.mid(html.lastIndexOf(QStringLiteral("<TR>"), at),
                                             html.indexOf(QStringLiteral("</TR>"), at) - html.lastIndexOf(QStringLiteral("<TR>"), at));
                EXPECT_FALSE(row.contains(QStringLiteral("&#10004;")) || row.contains(QStringLiteral("&#10008;")))
                    << row.toStdString();
            }

            // The workbook: the line once, nothing else in its row; the notes.
            opened_.clear();
            ReportToExcel(form);
            ASSERT_EQ(opened_.size(), 1) << (messages_.boxes.shown().isEmpty()
                                                 ? std::string()
                                                 : messages_.boxes.shown().first().text.toStdString());
            int lines = 0, bookNotes = 0;
            for (int s = 1; s <= XlsxSheetNames(opened_.first()).size(); ++s) {
                const QMap<QString, ReadCell> cells = XlsxCells(opened_.first(), s);
                for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
                    bookNotes += it->value == note ? 1 : 0;
                    if (it->value != line)
                        continue;
                    ++lines;
                    const int row = XlsxCellRef(it.key()).row;
                    for (auto jt = cells.cbegin(); jt != cells.cend(); ++jt)
                        if (jt != it && XlsxCellRef(jt.key()).row == row)
                            EXPECT_TRUE(jt->value.trimmed().isEmpty()) << jt.key().toStdString() << " " << jt->value.toStdString();
                }
            }
            EXPECT_EQ(lines, expected ? 1 : 0);
            EXPECT_EQ(bookNotes, code.bearingPages);
            form.hide();
        }
    }
    EXPECT_TRUE(messages_.boxes.shown().isEmpty());
}
