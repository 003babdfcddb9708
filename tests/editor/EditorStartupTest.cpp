/*
 * Tests the editor's start-up and its language handling. The fixture deletes the library folder
 * and writes one shipped library file beside a test executable path. The first test starts the
 * editor from that path with a language override, a window handle and the portable switch. It
 * checks the application name, the installed translation, the copy of the shipped library and the
 * help file. It then opens the library list, whose common settings switch the language and the
 * help file. TearDown undoes every translator, the application name and the global Lang, so no
 * test leaks its language into the next.
 */
#include "EditorFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTranslator>

#include "EditorStartup.h"
#include "LibrarySectionMainForm.h"
#include "files/LanguageOverride.h"
#include "model/ProgramState.h"
#include "widgets/HelpModule.h"

namespace {

class EditorStartup : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        savedName = QApplication::applicationName();
        QDir(libraryDir()).removeRecursively(); // the first start: no library folder yet
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("libraries/Dunmarra"))));
        QFile shipped(dir.filePath(QStringLiteral("libraries/Dunmarra/shipped.sct")));
        ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
        // A minimal library file with CRLF line ends; the first test expects start-up to have
        // copied it into the library folder.
        shipped.write("Channel\r\nShipped\r\n\r\n0\r\n\"U80\" 8 0.2 4 4 0.3\r\n");
    }
    void TearDown() override
    {
        // Translators parented to the application are removed and deleted, or they would stay
        // installed and translate the next test's texts.
        for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QApplication::setApplicationName(savedName);
        // Lang is global state; the first test leaves it at RU through the common settings, so it
        // is reset here.
        Lang = QStringLiteral("EN");
        EditorTest::TearDown();
    }
    QString savedName;
};

} // namespace

TEST_F(EditorStartup, PortableSwitchOwnLanguageOverrideShippedLibrariesAndCommonSettings)
{
    const QString exe = dir.filePath(QStringLiteral("Dunmarra"));
    // Written before PrepareEditor runs, so start-up finds it and installs the Russian translation
    // that turns "Create" into "Создать".
    ASSERT_TRUE(WriteLocaleOverride(exe, QStringLiteral("RUS")));
    InitPortableMode({QStringLiteral("test")});

    // As Velmora starts it: the window handle, then the portable switch.
    PrepareEditor(*qApp, {exe, QStringLiteral("4242"), QStringLiteral("/p")});
    EXPECT_TRUE(PortableMode());
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Dunmarra"));
    EXPECT_EQ(QCoreApplication::translate("TLibraryEditFrame", "Create"), QStringLiteral("Создать"));
    EXPECT_TRUE(QFile::exists(libraryDir() + QStringLiteral("shipped.sct")));
    // Before the common settings are read, the help file is help.pdf in the executable's folder.
    EXPECT_EQ(HelpDM().HelpFile(), dir.filePath(QStringLiteral("help.pdf")));

    // The list, then the section "Common" and the units of the common settings.
    QFile common(GetUserDataDir() + GetCommonIniFileName());
    ASSERT_TRUE(common.open(QIODevice::WriteOnly));
    // Lang=RU in the section "Common"; constructing the list form reads it, so Lang becomes RU and
    // the help file becomes helpRU.pdf.
    common.write("[Common]\r\nLang=RU\r\n");
    common.close();
    TLibrarySectionMainForm form;
    // Only the one shipped library was placed in the library folder.
    EXPECT_EQ(SectionBases.size(), 1u);
    EXPECT_EQ(Lang, QStringLiteral("RU"));
    EXPECT_EQ(HelpDM().HelpFile(), dir.filePath(QStringLiteral("helpRU.pdf")));
}

// The editor's questions answer "Да"/"Нет" in Russian without Qt's own texts.
TEST_F(EditorStartup, QuestionButtonsSpeakRussian)
{
    // Parented to the application, so TearDown finds, removes and deletes it.
    auto *ours = new QTranslator(QCoreApplication::instance());
    ASSERT_TRUE(ours->load(QStringLiteral(":/i18n/dunmarra_ru.qm")));
    QCoreApplication::installTranslator(ours);
    const std::unique_ptr<QMessageBox> box =
        MakeMessageBox({QString(), QStringLiteral("Save?"), MsgIcon::Question, mbYes | mbNo});
    QStringList texts;
    for (QAbstractButton *b : box->buttons())
        texts << b->text().remove(u'&');
    // Sorted so the comparison does not depend on the order the box lays out its buttons.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{QString::fromUtf8("Да"), QString::fromUtf8("Нет")}));
}
