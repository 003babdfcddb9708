/*
 * Finds the Check text of one summary row. It builds the summary template's name from the
 * language, task, code and "main", parses it from the resource file into a TTemplatePage, and
 * finds the block. The block's first row's Check cell is then turned from the notation into plain
 * text.
 */
#include "SummaryRowText.h"

#include "ReportData.h"
#include "ReportTemplate.h"
#include "TemplatePage.h"
#include "TemplateText.h"
#include "model/Errors.h"
#include "model/ProgramState.h"
#include "workbook/RichText.h"

namespace {

// The Check column of a summary: the one after the row number.
constexpr int CheckColumn = 1;

} // namespace

QString SummaryCheckText(const QString &aModule, std::uint8_t aNorms, const QString &aBlock)
{
    if (ResourceLibraryHandle.isEmpty())
        return QString();
    TTemplatePage page;
    try {
        const QString name = ComposeTemplateName(
            {ReportLanguage(), aModule, QStringLiteral("Check"), NormsName(aNorms), QStringLiteral("main")}, QString());
        page.ParsePage(ReadTemplateText(ResourceLibraryHandle, QStringLiteral("GRIDTEMPLATE"), name, QString()));
    } catch (const VelmoraError &) {
        return QString();
    }
    const TBlock *block = page.FindBlock(aBlock);
    // Any missing piece gives an empty text, as does a page with no column after the row number.
    if (!block || page.ColCount() <= CheckColumn)
        return QString();
    return RunsText(NotationRuns(page.Cell(CheckColumn, block->First).Text)).trimmed();
}
