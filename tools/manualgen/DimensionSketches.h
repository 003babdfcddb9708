// The manual's dimension sketches: the program's own net-section drawing of
// a lipped channel with its bolt holes, and of the back-to-back pair of the
// Tension task with its bolts, with dimension lines and the symbols of the
// input tables (a1 … a4, b1, b2, d; p1, p2, e1, b1, the rows 1, 2 … n), and
// the profile dimensions of the lipped channel and the pair. The
// labels are symbols only, so one picture serves every language.
#pragma once

#include <QImage>
#include <QLineF>
#include <QString>
#include <vector>

// One dimension of a sketch: its symbol and the two points it measures
// between, in pixels of the image (extension lines run from these points).
struct TSketchDimension {
    QString symbol;
    QPointF from, to;
};

struct TDimensionSketch {
    QImage image;
    std::vector<TSketchDimension> dimensions;
};

// Four web holes of a single lipped channel: a1 from the outer face of
// flange 1, a2 … a4 between hole centres, d across a hole.
TDimensionSketch WebHolesSketch();
// A hole in each flange: b1, b2 from the outer face of the web, d across a hole.
TDimensionSketch FlangeHolesSketch();
// The dimensions of the single lipped channel as the Profile Selection
// dialog names them: h, t, bf1, bf2, c1, c2, the interior angles α1, α2 of
// the lips and the inner bend radius r (symbols "h", "t", "b_f1", "b_f2",
// "c1", "c2", "α1", "α2", "r"; α and r are marked, not measured: their two
// points are the same).
TDimensionSketch LippedChannelSketch();
// The back-to-back pair: one flange width b_f and one lip depth c for all
// flanges and lips, h, t, r and the gap S between the webs.
TDimensionSketch LippedPairSketch();
// Connection 32 of the Tension task: the section with the web lines p2 apart
// and the flange lines at b1, and the side view with e1, p1, p2 and the rows.
TDimensionSketch TensionConnectionSketch();
