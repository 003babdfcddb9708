// The export thread draws section pictures while the user-interface thread
// repaints its frames: the same section drawn on two threads at once gives
// the same image every time.
#include <gtest/gtest.h>

#include <QList>
#include <QThread>

#include "ReportData.h"
#include "section/SectionGeometry.h"

TEST(SectionPictureThreads, TheSameSectionDrawnOnTwoThreadsGivesIdenticalImages)
{
    TProfile profile;
    profile.ProfileType = TProfileType::DoubleLippedChannelFlate;
    profile.SingleDouble = 2;
    profile.S = 1;
    profile.DoubleLippedChannelFlate = {20, 0.2, 7, 2, 0.3, 1};
    TGeometry4Draw geometry{};
    CalcEffSectionGeometry(profile, geometry);
    const QImage reference = DrawSectionMetafile(profile, geometry, TDrawType::dtFullSection);
    ASSERT_EQ(reference.size(), QSize(SectionPictureWidth, SectionPictureHeight));
    // The drawing itself, not the white background alone.
    bool painted = false;
    for (int y = 0; y < reference.height() && !painted; ++y)
        for (int x = 0; x < reference.width() && !painted; ++x)
            painted = reference.pixel(x, y) != reference.pixel(0, 0);
    ASSERT_TRUE(painted);

    constexpr int Rounds = 100;
    QList<QImage> drawn[2];
    QList<QThread *> threads;
    for (QList<QImage> &images : drawn)
        threads.append(QThread::create([&images, &profile, &geometry] {
            for (int i = 0; i < Rounds; ++i)
                images.append(DrawSectionMetafile(profile, geometry, TDrawType::dtFullSection));
        }));
    for (QThread *t : threads)
        t->start();
    for (QThread *t : threads) {
        t->wait();
        delete t;
    }
    for (const QList<QImage> &images : drawn) {
        ASSERT_EQ(images.size(), Rounds);
        for (const QImage &image : images)
            EXPECT_EQ(image, reference);
    }
}
