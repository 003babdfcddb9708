// The export thread draws section pictures while the user-interface thread
// repaints its frames: the same section drawn on two threads at once gives
// the same image every time.
#include <gtest/gtest.h>

#include <QList>
#include <QThread>

#include "ReportData.h"

TEST(SectionPictureThreads, TheSameSectionDrawnOnTwoThreadsGivesIdenticalImages)
{
    TProfile profile;
    profile.ProfileType = TProfileType::DoubleLippedChannelFlate;
    const TGeometry4Draw geometry{};
    const QImage reference = DrawSectionMetafile(profile, geometry, TDrawType::dtFullSection);
    ASSERT_EQ(reference.size(), QSize(SectionPictureWidth, SectionPictureHeight));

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
