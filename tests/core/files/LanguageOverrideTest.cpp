#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "files/LanguageOverride.h"

TEST(LanguageOverride, WrittenPerProgramAndReadBack)
{
    QTemporaryDir dir;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());

    EXPECT_EQ(LanguageOverridesFileName(), dir.path() + QStringLiteral("/Velmora/LanguageOverrides.ini"));
    const QString velmora = QStringLiteral("/opt/velmora bin/Velmora");
    const QString editor = QStringLiteral("/opt/velmora bin/Dunmarra");
    EXPECT_EQ(ReadLocaleOverride(velmora), QString());
    ASSERT_TRUE(WriteLocaleOverride(velmora, QStringLiteral("RUS")));
    ASSERT_TRUE(WriteLocaleOverride(editor, QStringLiteral("en-US")));
    EXPECT_EQ(ReadLocaleOverride(velmora), QStringLiteral("RUS"));
    EXPECT_EQ(InterfaceLanguageFor(velmora), QStringLiteral("RU"));
    EXPECT_EQ(InterfaceLanguageFor(editor), QStringLiteral("EN"));

    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);
}
