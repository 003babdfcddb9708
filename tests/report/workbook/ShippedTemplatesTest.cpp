// The workbook templates shipped in the language resource files: every sheet
// parses, every section page carries the page header and the picture place,
// and every sheet the export asks for of a section page exists for each code.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "LanguageFile.h"
#include "TemplateText.h"
#include "workbook/ExcelTemplate.h"
#include "workbook/WorkbookTemplates.h"

TEST(ShippedWorkbookTemplates, EverySheetLoadsAndSectionPagesCarryTheHeader)
{
    for (const QString lang : {QStringLiteral("EN"), QStringLiteral("RU")}) {
        LanguageFile file(lang);
        ASSERT_TRUE(file.ok()) << file.path().toStdString();
        const QString root = LanguageResourceRoot + QStringLiteral("/EXCELTEMPLATE");
        const QStringList books = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &book : books) {
            for (const QString &sheet : QDir(root + QLatin1Char('/') + book).entryList(QDir::Files)) {
                TExcelTemplate t(nullptr, file.path());
                QStringList parts = book.split(QLatin1Char('_'));
                parts.append(sheet);
                ASSERT_NO_THROW(t.LoadTemplate(parts)) << (book + QLatin1Char('/') + sheet).toStdString();
                const TWorkbookSheet &s = t.Workbook().sheets.first();
                if (book.contains(QStringLiteral("_GEOM"))) {
                    for (const QString name : {QStringLiteral("var_page"), QStringLiteral("var_elementname"),
                                               QStringLiteral("var_companyname"), QStringLiteral("var_date"),
                                               QStringLiteral("img_picture"), QStringLiteral("var_profilename")})
                        EXPECT_NE(s.Name(name), nullptr) << (book + QLatin1Char('/') + sheet + QLatin1Char(' ') + name).toStdString();
                }
            }
        }
        // A section page kind that exists for one code exists for all four.
        for (const QString &book : books) {
            for (const QString code : {QStringLiteral("EC3"), QStringLiteral("AISI"), QStringLiteral("SP16"), QStringLiteral("SP260")}) {
                const QString other = book.section(QLatin1Char('_'), 0, 1) + QLatin1Char('_') + code;
                if (book.contains(QStringLiteral("_GEOM")))
                    EXPECT_TRUE(books.contains(other)) << other.toStdString();
            }
        }
    }
}
