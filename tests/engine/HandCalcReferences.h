// Hand-calculation references for the effective-section engine of the single lipped
// channel (EN 1993-1-3 with EN 1993-1-5). Every number here was worked out by hand
// (with a calculator script kept outside the tree) from the clauses named beside it;
// none was produced by the engine. Stored values carry 6 significant digits.
//
// Cases
//   1. slender_channel / slender_compression: a slender lipped channel with flanges of
//      different widths (hg 20, bg1 7, bg2 6, cg 2, tg 0.1, fy 35), uniform compression,
//      EC rules, StressMode 0, DistFlag 1: plate widths, both edge stiffeners with their
//      distortional-buckling iteration, web, effective section.
//   2. slender_bending_x: the same section bent about x with flange 2 (the narrower one)
//      in compression: flange 2, lip 2, stiffener 2, neutral axis, web zone, Ieff, Weff.
//   3. stocky_channel / stocky_compression / stocky_bending_x: hg 10, bg 5, cg 1.5,
//      tg 0.3, fy 23.5: every element below its slenderness limit in both load cases,
//      so every rho = 1, chi_d = 1 and the effective section equals the gross one.
//   4. slender_gross: the gross section of case 1 by thin-walled closed forms (sharp
//      corners, centre-line dimensions), with the engine's rounded-corner model beside it.
//
// Units: cm, cm², cm⁴, cm⁶, kN/cm², degrees. E = 21000 kN/cm², nu = 0.3, Tcoat = 0,
// r = 0 on every corner, lips at 90 degrees.
// Axes: origin where the web midline meets the flange-1 midline; x along flange 1 towards
// the lips (web at x = 0), y along the web towards flange 2 (flange 2 at y = B = hg - tg).
// Flange 1 / lip 1 are at the bottom (y = 0), flange 2 / lip 2 at the top.
//
// How the references treat the engine's own modelling choices. Where the engine's rule
// is stated it is followed; where it is silent, plain EN 1993-1-3 5.5.3.2 and
// EN 1993-1-5 4.4 are used. Each step says whether the two agree. Where they differ by
// more than the 1 % test tolerance, the plain-EN figure is kept in a nested namespace
// `plain_en` and the engine-rule figure in the case namespace itself. Plain EN here means:
// corners idealised as sharp (EN 1993-1-3 5.1(3), notional widths = centre-line widths),
// both edge stiffeners iterated together, lambda_d = sqrt(fyb / sigma_cr,s).
//
// Test notes:
// - Ineffective widths (b1i, c1i, hi ...) are differences of nearly equal numbers; compare
//   them with an absolute tolerance (e.g. 1 % of the element's notional width), not 1 % of
//   themselves. The same holds for eeNx / eeNy and for values that are zero.
// - Counts of iteration passes are informative only (one stop test sits at 1.03e-3 against
//   the 1e-3 limit; stopping one pass earlier or later changes chi_d by 0.01 %).

#pragma once

namespace handcalc {

// =====================================================================================
// Case 1 input: slender lipped channel, unequal flanges
// =====================================================================================
namespace slender_channel {
constexpr double hg = 20.0;
constexpr double tg = 0.1;
constexpr double bg1 = 7.0;
constexpr double bg2 = 6.0;
constexpr double cg1 = 2.0;
constexpr double cg2 = 2.0;
constexpr double Alfa1 = 90.0;
constexpr double Alfa2 = 90.0;
constexpr double r11 = 0.0;
constexpr double r12 = 0.0;
constexpr double r21 = 0.0;
constexpr double r22 = 0.0;
constexpr double Tcoat = 0.0;
constexpr double E = 21000.0;
constexpr double Nu = 0.3;
constexpr double Fy = 35.0;
constexpr double GammaM0 = 1.0;
constexpr double SigmaComEd = 35.0;  // equal to Fy/GammaM0: StressMode 0 and 1 give the same result
constexpr int StressMode = 0;
constexpr int DistFlag = 1;

// Derived geometry (EN 1993-1-3 5.1, notional widths), used by cases 1, 2 and 4.
// t = tg - Tcoat = 0.1; every corner: rm = r + tg/2 = 0.05, bend angle phi = 90 deg.
// B = hg - tg = 19.9 (flange midline to flange midline).
// xP12 = bg1 - tg/2 - tan(phi/2) tg/2 = 7 - 0.05 - 0.05 = 6.9; xP22 = 5.9.
// L1' = cg1 - tan(phi/2) tg/2 = 2 - 0.05 = 1.95 (lip midline length from the corner point); L2' = 1.95.
// gr = rm (tan(phi/2) - sin(phi/2)) = 0.05 (1 - 0.707107) = 0.0146447   (EN 1993-1-3 (5.1d))
// deltaB = rm sin 45 = rm - gr = 0.0353553: part of a notional width lying in the corner.
// bp1 = xP12 - gr11 - gr12 = 6.9 - 2 x 0.0146447 = 6.87071; bp2 = 5.87071;
// hp = B - gr11 - gr21 = 19.8707; cp1 = cp2 = L1' - gr12 = 1.93536.
// Engine rule vs plain EN: with r = 0 the engine still has rm = t/2 and so gr = 0.0146 cm
// per corner; the notional widths are 0.03 cm (flanges, web) and 0.015 cm (lips) shorter
// than the centre-line widths 6.9 / 5.9 / 19.9 / 1.95 that the sharp-corner idealisation
// of EN 1993-1-3 5.1(3) uses (flange -0.42 %, lip -0.75 %). The flat lengths of the
// rounded model are W = hg - 2(r + tg) = 19.8, F1 = 6.8, F2 = 5.8, L1 = L2 = 1.9.
constexpr double gr11 = 0.0146447;
constexpr double gr12 = 0.0146447;
constexpr double gr21 = 0.0146447;
constexpr double gr22 = 0.0146447;
constexpr double deltaB = 0.0353553;
constexpr double deltaB12 = 0.0353553;
constexpr double deltaB22 = 0.0353553;
constexpr double bp1 = 6.87071;
constexpr double bp2 = 5.87071;
constexpr double hp = 19.8707;
constexpr double cp1 = 1.93536;
constexpr double cp2 = 1.93536;
}  // namespace slender_channel

// =====================================================================================
// Case 1: uniform compression, EC rules (section of slender_channel)
// =====================================================================================
namespace slender_compression {
// --- Plate slenderness, EN 1993-1-5 4.4(2):
//   lambda_p = sqrt(12 (1 - nu²) fy / (pi² E k_sigma)) * b / t
//   sqrt(12 x 0.91 x 35 / (pi² x 21000)) = 0.0429424, so lambda_p = 0.0429424 (b/t) / sqrt(k_sigma).
//   (The textbook form (b/t) / (28.4 eps sqrt(k_sigma)), eps = sqrt(235/350) = 0.819407,
//   differs only by the rounding of 28.4 (exact 28.42): +0.07 %.)
//
// Flange 1, internal element, psi = 1, k_sigma = 4.0 (EN 1993-1-5 Table 4.1):
//   lambda_p = 0.0429424 x (6.87071 / 0.1) / 2 = 1.47522 > 0.673
//   rho = (lambda_p - 0.055 (3 + psi)) / lambda_p² = (1.47522 - 0.22) / 2.17628 = 0.576774
//   b1e1 = b1e2 = 0.5 rho bp1 = 1.98142; b1i = bp1 - b1e1 - b1e2 = 2.90786  (EN 1993-1-5 Table 4.1, psi = 1)
// Flange 2, same rule:
//   lambda_p = 0.0429424 x (5.87071 / 0.1) / 2 = 1.26051; rho = (1.26051 - 0.22) / 1.58889 = 0.654868
//   b2e1 = b2e2 = 1.92227; b2i = 2.02617
// Lips, outstand elements, EN 1993-1-3 5.5.3.2(5) (5.13b):
//   lip 1: bp,c / bp = 1.93536 / 6.87071 = 0.281682 <= 0.35 -> k_sigma = 0.5
//   lip 2: bp,c / bp = 1.93536 / 5.87071 = 0.329663 <= 0.35 -> k_sigma = 0.5
//   (the two lips are equal, so their plate values are equal although the flanges differ)
//   lambda_p = 0.0429424 x (1.93536 / 0.1) / sqrt(0.5) = 1.17533 > 0.748
//   rho = (lambda_p - 0.188) / lambda_p² = 0.714729   (EN 1993-1-5 4.4(2), outstand)
//   c1e = c2e = rho cp = 1.38325; c1i = c2i = 0.552101
// Web, internal element, psi = 1, k_sigma = 4.0 (reduced after the stiffeners; it does not
// take part in them):
//   lambda_p = 0.0429424 x (19.8707 / 0.1) / 2 = 4.26648; rho = (4.26648 - 0.22) / 18.2028 = 0.222299
//   he1 = he2 = 0.5 rho hp = 2.20862; hi = 15.4535
// Engine rule and plain EN agree in every plate step (only the notional widths differ, see
// slender_channel).
constexpr double psi_flanges_web = 1.0;  // uniform compression
constexpr double kSigma_b1 = 4.0;
constexpr double kSigma_b2 = 4.0;
constexpr double kSigma_h = 4.0;
constexpr double lambda_p_b1 = 1.47522;
constexpr double rho_b1 = 0.576774;
constexpr double lambda_p_b2 = 1.26051;
constexpr double rho_b2 = 0.654868;
constexpr double kSigma_c1 = 0.5;
constexpr double kSigma_c2 = 0.5;
constexpr double lambda_p_c1 = 1.17533;
constexpr double rho_c1 = 0.714729;
constexpr double lambda_p_c2 = 1.17533;
constexpr double rho_c2 = 0.714729;
constexpr double lambda_p_h = 4.26648;
constexpr double rho_h = 0.222299;
// Plate-step widths before the distortional iteration rewrites the stiffener parts:
constexpr double b1e2_plate = 1.98142;
constexpr double b2e2_plate = 1.92227;
constexpr double c1e_plate = 1.38325;
constexpr double c2e_plate = 1.38325;

// --- Edge stiffeners, EN 1993-1-3 5.5.3.2(3): flange part be2 + corner + lip part ceff.
// Area and second moment about the stiffener's own axis parallel to the flange (first
// evaluation, with the plate-step widths):
//   Stiffener 1: flange part b1e2 = 1.98142, lip part c1e = 1.38325, t = 0.1
//     flange flat Bf = b1e2 - deltaB12 = 1.94607: A = 0.194607, x = xP12 - gr - deltaB - Bf/2 = 5.87697, y = 0, own t³Bf/12 = 0.000162172
//     corner (quarter arc rm = 0.05): A = (pi/2) rm t = 0.00785398, x = xP12 - (rm - 2rm/pi) = 6.88183, y = rm - 2rm/pi = 0.018169,
//       own rm³ t (pi/4 - 2/pi) = 1.85973e-06
//     lip flat Cf = c1e - deltaB12 = 1.3479: A = 0.13479, x = xP12 = 6.9, y = rm + Cf/2 = 0.723949, own t Cf³/12 = 0.0204075
//     As1 = 0.337251; Xs1 = sum(A x)/As = 6.30925; Ys1 = sum(A y)/As = 0.289766
//     Is1 = sum(own + A y²) - Ys² As = 0.0629009
//   Stiffener 2: flange part b2e2 = 1.92227, lip part c2e = 1.38325, t = 0.1
//     flange flat Bf = b2e2 - deltaB22 = 1.88691: A = 0.188691, x = xP22 - gr - deltaB - Bf/2 = 4.90654, y = 0, own t³Bf/12 = 0.000157243
//     corner (quarter arc rm = 0.05): A = (pi/2) rm t = 0.00785398, x = xP22 - (rm - 2rm/pi) = 5.88183, y = rm - 2rm/pi = 0.018169,
//       own rm³ t (pi/4 - 2/pi) = 1.85973e-06
//     lip flat Cf = c2e - deltaB22 = 1.3479: A = 0.13479, x = xP22 = 5.9, y = rm + Cf/2 = 0.723949, own t Cf³/12 = 0.0204075
//     As2 = 0.331335; Xs2 = sum(A x)/As = 5.33381; Ys2 = sum(A y)/As = 0.294939
//     Is2 = sum(own + A y²) - Ys² As = 0.0623904
//   Engine rule vs plain EN: the engine models the stiffener with the corner arc and flats
//   shortened by deltaB; the sharp-corner idealisation (be2 + ceff as two straight strips
//   meeting at the corner point) gives As1 = 0.336813, Is1 = 0.0614377 with its own
//   (longer) centre-line widths; the end results of both are compared below.
//
// --- Spring stiffness, EN 1993-1-3 5.5.3.1 (5.10b), both flanges in compression:
//   D = E t³ / (4 (1 - nu²)) = 21000 x 0.001 / 3.64 = 5.76923 kN·cm
//   hw = B = 19.9; b1 = Xs1 = 6.30925; b2 = Xs2 = 5.33381
//   kf1 = As2/As1 = 0.98246; kf2 = As1/As2 = 1.01785
//   K1 = D / (b1² hw + b1³ + 0.5 b1 b2 hw kf1) = 5.76923 / (792.151 + 251.15 + 328.967) = 0.00420416 kN/cm²
//   K2 = D / (b2² hw + b2³ + 0.5 b2 b1 hw kf2) = 5.76923 / (566.145 + 151.744 + 340.818) = 0.00544931 kN/cm²
// --- Critical stress, EN 1993-1-3 (5.15): sigma_cr,s = 2 sqrt(K E Is) / As
//   sigma_cr,s1 = 2 sqrt(0.00420416 x 21000 x 0.0629009) / 0.337251 = 13.9751
//   sigma_cr,s2 = 2 sqrt(0.00544931 x 21000 x 0.0623904) / 0.331335 = 16.1288
// --- Distortional slenderness and reduction, EN 1993-1-3 5.5.3.1(7) (5.12):
//   lambda_d = sqrt((fy/GammaM0) / sigma_cr,s). Plain EN (5.12d) uses fyb without GammaM0;
//   with GammaM0 = 1.0 the two agree. (At GammaM0 = 1.1 the engine form would give
//   chi_d1 = 0.437405 against the plain-EN 0.417049.)
//   lambda_d1 = sqrt(35 / 13.9751) = 1.58255 >= 1.38 -> chi_d1 = 0.66 / lambda_d1 = 0.417049
//   lambda_d2 = sqrt(35 / 16.1288) = 1.4731 >= 1.38 -> chi_d2 = 0.66 / lambda_d2 = 0.448034
constexpr double As1_first = 0.337251;
constexpr double Is1_first = 0.0629009;
constexpr double Xs1_first = 6.30925;
constexpr double Ys1_first = 0.289766;
constexpr double As2_first = 0.331335;
constexpr double Is2_first = 0.0623904;
constexpr double Xs2_first = 5.33381;
constexpr double Ys2_first = 0.294939;
constexpr double kf1 = 0.98246;
constexpr double kf2 = 1.01785;
constexpr double K1_first = 0.00420416;
constexpr double K2_first = 0.00544931;
constexpr double sigma_cr_s1_first = 13.9751;
constexpr double sigma_cr_s2_first = 16.1288;
constexpr double lambda_d1_first = 1.58255;
constexpr double lambda_d2_first = 1.4731;
constexpr double chi_d1_first = 0.417049;
constexpr double chi_d2_first = 0.448034;

// --- Iteration, EN 1993-1-3 5.5.3.2(10): lambda_p,red = lambda_p sqrt(chi_d) for the flange
// part (limit 0.673, psi = 1) and for the lip (limit 0.748); be2 = 0.5 rho bp, ceff = rho cp;
// new As, Is, Xs, K, sigma_cr,s, lambda_d, chi_d; stop when |chi_prev - chi| / chi < 0.001,
// at most 50 passes. The flange part next to the web (b1e1, b2e1) keeps its plate value.
// Engine rule: stiffener 1 is iterated first, then stiffener 2; each iterates against the
// OTHER stiffener as it was at the first evaluation: b_other = Xs_other,first and
// kf = As_other,first / As_own,first held at the value above in every pass.
// Stiffener 1 (b2 = 5.33381, kf1 = 0.98246 frozen):
//   pass 1: lambda_red = 0.952689, rho = 0.807267, b1e2 = 2.77325; lip lambda_red = 0.759023, rho = 0.99116, c1e = 1.91825;
//           As = 0.469933, Is = 0.166672, Xs = 6.073, K = 0.00452642, sigma_cr = 16.94, lambda_d = 1.4374, chi_d = 0.459162
//   pass 2: lambda_red = 0.999633, rho = 0.780206, b1e2 = 2.68028; lip lambda_red = 0.796425, rho = 0.959218, c1e = 1.85643;
//           As = 0.454454, Is = 0.151132, Xs = 6.10091, K = 0.00448658, sigma_cr = 16.6068, lambda_d = 1.45175, chi_d = 0.454624
//   pass 3: lambda_red = 0.994681, rho = 0.782988, b1e2 = 2.68984; lip lambda_red = 0.792479, rho = 0.962511, c1e = 1.8628;
//           As = 0.456047, Is = 0.152687, Xs = 6.09804, K = 0.00449065, sigma_cr = 16.6412, lambda_d = 1.45025, chi_d = 0.455095
//   pass 4: lambda_red = 0.995196, rho = 0.782698, b1e2 = 2.68885; lip lambda_red = 0.79289, rho = 0.962167, c1e = 1.86214;
//           As = 0.455881, Is = 0.152524, Xs = 6.09834, K = 0.00449022, sigma_cr = 16.6376, lambda_d = 1.4504, chi_d = 0.455046
//   relative changes after passes 2..4: 0.00998, 0.00104, 0.000108 -> stops after pass 4
// Stiffener 2 (b1 = 6.30925, kf2 = 1.01785 frozen):
//   pass 1: lambda_red = 0.843727, rho = 0.876175, b2e2 = 2.57188; lip lambda_red = 0.786714, rho = 0.967354, c2e = 1.87217;
//           As = 0.445189, Is = 0.152932, Xs = 5.14858, K = 0.00581009, sigma_cr = 19.406, lambda_d = 1.34297, chi_d = 0.499034
//   pass 2: lambda_red = 0.890454, rho = 0.845563, b2e2 = 2.48203; lip lambda_red = 0.830284, rho = 0.931695, c2e = 1.80316;
//           As = 0.429302, Is = 0.13683, Xs = 5.17397, K = 0.00575867, sigma_cr = 18.9509, lambda_d = 1.359, chi_d = 0.487443
//   pass 3: lambda_red = 0.880052, rho = 0.852239, b2e2 = 2.50163; lip lambda_red = 0.820584, rho = 0.939446, c2e = 1.81816;
//           As = 0.432762, Is = 0.14023, Xs = 5.16842, K = 0.00576985, sigma_cr = 19.0499, lambda_d = 1.35546, chi_d = 0.490001
//   pass 4: lambda_red = 0.882358, rho = 0.850752, b2e2 = 2.49726; lip lambda_red = 0.822735, rho = 0.937719, c2e = 1.81482;
//           As = 0.431991, Is = 0.139467, Xs = 5.16966, K = 0.00576735, sigma_cr = 19.0278, lambda_d = 1.35625, chi_d = 0.489432
//   pass 5: lambda_red = 0.881846, rho = 0.851082, b2e2 = 2.49823; lip lambda_red = 0.822258, rho = 0.938102, c2e = 1.81556;
//           As = 0.432162, Is = 0.139636, Xs = 5.16938, K = 0.00576791, sigma_cr = 19.0327, lambda_d = 1.35607, chi_d = 0.489559
//   relative changes after passes 2..5: 0.0238, 0.00522, 0.00116, 0.000258 -> stops after pass 5
// Reduced thickness, EN 1993-1-3 (5.17) with sigma_com,Ed = fy/GammaM0: As,red = chi_d As,
//   tred = t chi_d: tred1 = 0.1 x 0.455046 = 0.0455046; tred2 = 0.1 x 0.489559 = 0.0489559
// Engine rule vs plain EN:
//   - Iterating both stiffeners together, each pass using the other's current Xs and As
//     (plain EN): chi_d1 = 0.456687 (+0.36 %), chi_d2 = 0.48954 (-0.00 %); AAeff +0.04 %,
//     eeNx +0.44 %, eeNy -1.45 %: the frozen partner hardly matters here.
//   - Another reading of the frozen kf (As_other,first over the CURRENT own As) would give
//     chi_d1 = 0.461839, chi_d2 = 0.505015 (+3.16 %), AAeff +0.51 %, IIyeff +1.04 %,
//     eeNx +4.79 %, eeNy +7.31 %. The values below hold the whole ratio fixed.
//   - Plain EN (EN 1993-1-3 Fig. 5.10 e) also asks chi_d,n <= chi_d,n-1 at the stop; stiffener 2's last
//     pass rises by 0.026 %, far inside any tolerance.
//   - Plain EN adopts be2 and ceff of the last pass (EN 1993-1-3 Fig. 5.10 f); be1, outside the stiffener,
//     stays at its first value, as the engine does.
constexpr double chi_d1_pass1 = 0.459162;
constexpr double chi_d2_pass1 = 0.499034;
constexpr double As1 = 0.455881;
constexpr double Is1 = 0.152524;
constexpr double Xs1 = 6.09834;
constexpr double K1 = 0.00449022;
constexpr double sigma_cr_s1 = 16.6376;
constexpr double lambda_d1 = 1.4504;
constexpr double chi_d1 = 0.455046;
constexpr double As2 = 0.432162;
constexpr double Is2 = 0.139636;
constexpr double Xs2 = 5.16938;
constexpr double K2 = 0.00576791;
constexpr double sigma_cr_s2 = 19.0327;
constexpr double lambda_d2 = 1.35607;
constexpr double chi_d2 = 0.489559;
constexpr int passes1 = 4;  // informative
constexpr int passes2 = 5;  // informative

// --- Final effective widths (notional, from the corner's projected midpoint):
constexpr double b1e1 = 1.98142;
constexpr double b1e2 = 2.68885;
constexpr double b1i = 2.20044;
constexpr double b2e1 = 1.92227;
constexpr double b2e2 = 2.49823;
constexpr double b2i = 1.45021;
constexpr double c1e = 1.86214;
constexpr double c1i = 0.0732196;
constexpr double c2e = 1.81556;
constexpr double c2i = 0.119795;
constexpr double tred1 = 0.0455046;
constexpr double tred2 = 0.0489559;
constexpr double he1 = 2.20862;
constexpr double hi = 15.4535;
constexpr double he2 = 2.20862;

// --- Effective section, twelve elements (ineffective parts absent), areas with tred on the
// stiffener parts (flange part, lip corner, lip part), t elsewhere. Flat length = notional
// width - deltaB of its corner; corners keep their gross centroids. Engine rule and plain EN
// agree: the reduced thickness acts on the whole stiffener area, EN 1993-1-3 5.5.3.2(12).
//    k  element            A          x          y          own Ix       own Iy
//    1  lip 1 flat        0.083127   6.9        0.96339    0.0231171    0
//    2  corner 12         0.00357393 6.88183    0.018169   8.46263e-07  8.46263e-07
//    3  flange 1 at lip   0.120746   5.52325    0          2.08355e-05  0.0708479
//    4  flange 1 at web   0.194607   1.02303    0          0.000162172  0.0614176
//    5  corner 11         0.00785398 0.01815    0.01815    1.8625e-06   1.8625e-06
//    6  web at flange 1   0.217327   0          1.13663    0.085538     0.000181106
//    7  web at flange 2   0.217327   0          18.7634    0.085538     0.000181106
//    8  corner 21         0.00785398 0.01815    19.8819    1.8625e-06   1.8625e-06
//    9  flange 2 at web   0.188691   0.993457   19.9       0.000157243  0.0559854
//   10  flange 2 at lip   0.120572   4.61856    19.9       2.4081e-05   0.0609466
//   11  corner 22         0.00384498 5.88183    19.8818    9.10447e-07  9.10447e-07
//   12  lip 2 flat        0.0871514  5.9        18.9599    0.0230162    0
//   AAeff = sum A = 1.25268; XXceff = sum A x / AAeff = 2.19178; YYceff = 9.93427
//   IIxeff = sum (A y² + own) - YYceff² AAeff = 111.887; IIyeff = 8.17089
//   Gross centroid (rounded-corner model, see slender_gross): XXcgg = 1.80465, YYcgg = 9.6775
//   eeNx = XXceff - XXcgg = 0.387132 (towards the lips); eeNy = YYceff - YYcgg = 0.256768 (towards flange 2,
//   whose stiffener keeps more of its thickness)
//   YYdowneff = t/2 + YYceff; YYupeff = hg - YYdowneff; XXlefteff = t/2 + XXceff;
//   XXrighteff = max(lip ends) - XXceff + (tred1 + tred2)/4 = 6.9 - 2.19178 + 0.0236151 = 4.73183
constexpr double AAeff = 1.25268;
constexpr double XXceff = 2.19178;
constexpr double YYceff = 9.93427;
constexpr double IIxeff = 111.887;
constexpr double IIyeff = 8.17089;
constexpr double YYdowneff = 9.98427;
constexpr double YYupeff = 10.0157;
constexpr double XXlefteff = 2.24178;
constexpr double XXrighteff = 4.73183;
constexpr double zz0eff = 2.24178;
constexpr double iiixeff = 9.45085;
constexpr double iiiyeff = 2.55397;
constexpr double WWxdowneff = 11.2063;
constexpr double WWxupeff = 11.1711;
constexpr double WWylefteff = 3.64482;
constexpr double WWyrighteff = 1.72679;
constexpr double eeNx = 0.387132;
constexpr double eeNy = 0.256768;
constexpr int FullyEffective = 0;

// Plain EN 1993-1-3: sharp corners (bp1 = 6.9, bp2 = 5.9, hp = 19.9, cp = 1.95, gross
// A = 3.66, XXcgg = 1.80792, YYcgg = 9.67814) and both stiffeners iterated together.
// Differences from the engine rule: AAeff -0.17 %, XXceff -0.11 %, YYceff -0.07 %, IIxeff -0.05 %, IIyeff +0.15 %, eeNx -1.47 %, eeNy -2.82 %;
// chi_d1 -0.01 %, chi_d2 -0.69 %. Only eeNx and eeNy (small differences of large numbers) leave 1 %.
namespace plain_en {
constexpr double chi_d1_first = 0.414611;
constexpr double chi_d2_first = 0.445389;
constexpr double chi_d1 = 0.454987;
constexpr double chi_d2 = 0.486183;
constexpr double b1e2 = 2.69229;
constexpr double b2e2 = 2.50837;
constexpr double c1e = 1.86662;
constexpr double c2e = 1.82422;
constexpr double tred1 = 0.0454987;
constexpr double tred2 = 0.0486183;
constexpr double he1 = 2.2088;
constexpr double AAeff = 1.25055;
constexpr double XXceff = 2.18937;
constexpr double YYceff = 9.92767;
constexpr double IIxeff = 111.826;
constexpr double IIyeff = 8.18274;
constexpr double eeNx = 0.381448;
constexpr double eeNy = 0.249529;
}  // namespace plain_en
}  // namespace slender_compression

// =====================================================================================
// Case 2: bending about x, flange 2 (bg2 = 6) and lip 2 in compression, EC rules
// (section of slender_channel). Flange 1 and lip 1 are in tension and fully effective.
// =====================================================================================
namespace slender_bending_x {
// --- Flange 2 and lip 2: the same plate values as in uniform compression (stress fy at the
// compressed flange, EN 1993-1-3 5.5.2):
//   flange 2: lambda_p = 1.26051, rho = 0.654868, b2e1 = b2e2 = 1.92227, b2i = 2.02617
//   lip 2: k_sigma = 0.5, lambda_p = 1.17533, rho = 0.714729, c2e = 1.38325
// --- Stiffener 2, first evaluation: As2, Is2, Xs2 as in slender_compression
//   (As = 0.331335, Is = 0.0623904, Xs = 5.33381).
//   One flange in compression: kf = 0 (EN 1993-1-3 5.5.3.1(5)), so
//   K = D / (b² hw + b³) = 5.76923 / (566.145 + 151.744) = 0.00803638
//   sigma_cr,s = 2 sqrt(0.00803638 x 21000 x 0.0623904) / 0.331335 = 19.5867
//   lambda_d = sqrt(35 / 19.5867) = 1.33676 (0.65 < lambda_d < 1.38)
//   chi_d = 1.47 - 0.723 lambda_d = 0.503523
// --- Iteration (EN 1993-1-3 5.5.3.2(10)), b = Xs of the current pass, kf = 0, b2e1 fixed:
//   pass 1: flange lambda_red = 0.89445, rho = 0.84302, b2e2 = 2.47456; lip lambda_red = 0.834009, rho = 0.928746, c2e = 1.79745;
//           As = 0.427984, Is = 0.135551, Xs = 5.17608, K = 0.00858728, sigma_cr = 23.1042, lambda_d = 1.2308, chi_d = 0.580129
//   pass 2: flange lambda_red = 0.960083, rho = 0.802903, b2e2 = 2.3568; lip lambda_red = 0.895208, rho = 0.882469, c2e = 1.70789;
//           As = 0.407252, Is = 0.116503, Xs = 5.2095, K = 0.00846617, sigma_cr = 22.3505, lambda_d = 1.25138, chi_d = 0.56525
//   pass 3: flange lambda_red = 0.947691, rho = 0.81024, b2e2 = 2.37834; lip lambda_red = 0.883653, rho = 0.8909, c2e = 1.72421;
//           As = 0.411038, Is = 0.119832, Xs = 5.20338, K = 0.00848818, sigma_cr = 22.488, lambda_d = 1.24755, chi_d = 0.56802
//   pass 4: flange lambda_red = 0.950011, rho = 0.808858, b2e2 = 2.37429; lip lambda_red = 0.885816, rho = 0.889312, c2e = 1.72113;
//           As = 0.410325, Is = 0.1192, Xs = 5.20453, K = 0.00848403, sigma_cr = 22.4621, lambda_d = 1.24827, chi_d = 0.5675
//   tred2 = t chi_d = 0.05675; b2i = bp2 - b2e1 - b2e2 = 1.57416
//   Engine rule and plain EN agree here (one stiffener, nothing frozen).
constexpr double lambda_p_b2 = 1.26051;
constexpr double rho_b2 = 0.654868;
constexpr double lambda_p_c2 = 1.17533;
constexpr double rho_c2 = 0.714729;
constexpr double K2_first = 0.00803638;
constexpr double sigma_cr_s2_first = 19.5867;
constexpr double lambda_d2_first = 1.33676;
constexpr double chi_d2_first = 0.503523;
constexpr double chi_d2 = 0.5675;
constexpr double As2 = 0.410325;
constexpr double Is2 = 0.1192;
constexpr double Xs2 = 5.20453;
constexpr int passes2 = 4;  // informative

// --- Neutral axis, first (and, under EC rules, only) estimate: centre-line model with the
// effective compression flange and the gross web, EN 1993-1-5 4.4(3). zc is measured from
// the flange-2 midline towards flange 1:
//   lip 1 whole (L1')               length 1.95      thickness 0.1       distance 18.925
//   flange 1 whole (xP12)           length 6.9       thickness 0.1       distance 19.9
//   web whole (B)                   length 19.9      thickness 0.1       distance 9.95
//   flange 2 at web (b2e1 + gr21)   length 1.93691   thickness 0.1       distance 0
//   flange 2 at lip (b2e2 + gr22)   length 2.38893   thickness 0.05675   distance 0
//   lip 2 effective (c2e + gr22)    length 1.73578   thickness 0.05675   distance 0.867889
//   zc = sum(l t d) / sum(l t) = 37.3074 / 3.30277 = 11.2958
// --- Web, internal element under a gradient (EN 1993-1-5 Table 4.1):
//   psi = (zc - B) / zc = (11.2958 - 19.9) / 11.2958 = -0.761719
//   k_sigma = 7.81 - 6.29 psi + 9.78 psi² = 18.2757   (0 > psi > -1)
//   lambda_p = 0.0429424 x (19.8707 / 0.1) / sqrt(18.2757) = 1.99601
//   limit 0.5 + sqrt(0.085 - 0.055 psi) = 0.856223; rho = (lambda_p - 0.055 (3 + psi)) / lambda_p² = 0.470101
//   bc = zc - gr21 = 11.2811; heff = rho bc = 5.30327
//   he2 = 0.4 heff = 2.12131 at the compressed edge (flange 2); he1 = 0.6 heff = 3.18196 next to the
//   neutral axis; hi = bc - he1 - he2 = 5.97787. The tension part (B - zc) is fully effective.
//   Engine rule vs plain EN: psi is taken between flange midlines, not at the ends of the
//   notional web width, and bc = zc - gr21 instead of hp / (1 - psi): each changes heff by
//   about 0.02 %. The neutral axis is not iterated further; iterating it with the reduced
//   web (a common refinement that EN 1993-1-5 4.4(3) does not ask for) would move zc to 12.8862 and
//   change AAeff by -5.79 %, IIxeff by -1.47 %, WWxupeff by -3.20 %.
constexpr double zc = 11.2958;
constexpr double psi_web = -0.761719;
constexpr double kSigma_web = 18.2757;
constexpr double lambda_p_web = 1.99601;
constexpr double rho_web = 0.470101;
constexpr double bc = 11.2811;
constexpr double heff = 5.30327;
constexpr double he1 = 3.18196;
constexpr double hi = 5.97787;
constexpr double he2 = 2.12131;
constexpr double b2e1 = 1.92227;
constexpr double b2e2 = 2.37429;
constexpr double b2i = 1.57416;
constexpr double c2e = 1.72113;
constexpr double c2i = 0.214222;
constexpr double tred2 = 0.05675;

// --- Effective section, eleven elements: lip 1, corner 12, flange 1, corner 11 whole (t);
// web from corner 11 up to the ineffective zone (tension part + he1), web he2 at flange 2,
// corner 21, flange 2 at the web (t); flange 2 at the lip, corner 22, lip 2 (tred2).
// Engine rule and plain EN agree on this assembly (EN 1993-1-3 5.5.3.2(12), EN 1993-1-5 4.3).
//    k  element            A          x          y          own Ix       own Iy
//    1  lip 1             0.19       6.9        1          0.0571583    0
//    2  corner 12         0.00785398 6.88183    0.018169   1.85973e-06  1.85973e-06
//    3  flange 1          0.68       3.45       0          0.000566667  2.62027
//    4  corner 11         0.00785398 0.01815    0.01815    1.8625e-06   1.8625e-06
//    5  web low part      1.17362    0          5.91809    13.471       0.000978015
//    6  web he2           0.208595   0          18.807     0.0756367    0.000173829
//    7  corner 21         0.00785398 0.01815    19.8819    1.8625e-06   1.8625e-06
//    8  flange 2 at web   0.188691   0.993457   19.9       0.000157243  0.0559854
//    9  flange 2 at lip   0.132734   4.68053    19.9       3.56233e-05  0.0605113
//   10  corner 22         0.00445714 5.88183    19.8818    1.0554e-06   1.0554e-06
//   11  lip 2 effective   0.095668   5.9        19.0071    0.0226562    0
//   (web low part length = hp - he2 - hi - deltaB = 11.7362)
//   AAeff = 2.69733; YYceff = 7.23621; IIxeff = sum(A y² + own) - YYceff² AAeff = 154.179
//   Weff bottom (flange 1, tension) = IIxeff / (YYceff + t/2) = 154.179 / 7.28621 = 21.1604
//   Weff top (flange 2, compression) = IIxeff / (hg - YYdowneff) = 154.179 / 12.7138 = 12.127
//   (gross: WWxgdown = 22.9053, WWxgup = 21.6901)
//   XXrighteff = 6.9 - XXceff + (t + tred2)/4 = 5.04445
constexpr double AAeff = 2.69733;
constexpr double XXceff = 1.89473;
constexpr double YYceff = 7.23621;
constexpr double IIxeff = 154.179;
constexpr double IIyeff = 17.1445;
constexpr double YYdowneff = 7.28621;
constexpr double YYupeff = 12.7138;
constexpr double XXlefteff = 1.94473;
constexpr double XXrighteff = 5.04445;
constexpr double zz0eff = 1.94473;
constexpr double iiixeff = 7.56043;
constexpr double iiiyeff = 2.52114;
constexpr double WWxdowneff = 21.1604;
constexpr double WWxupeff = 12.127;
constexpr double WWylefteff = 8.81587;
constexpr double WWyrighteff = 3.39869;
constexpr double eeNx = 0.0900838;
constexpr double eeNy = -2.44129;
constexpr int FullyEffective = 0;

// Plain EN with sharp corners (same single neutral-axis estimate): AAeff +0.06 %, YYceff -0.26 %, IIxeff +0.04 %, WWxupeff -0.10 %, WWxdowneff +0.30 %
// chi_d2 -0.60 %, heff -0.01 %: all inside 1 %, so no separate plain-EN set is kept.
}  // namespace slender_bending_x

// =====================================================================================
// Case 3: stocky lipped channel, fully effective in uniform compression and in bending x
// =====================================================================================
namespace stocky_channel {
constexpr double hg = 10.0;
constexpr double tg = 0.3;
constexpr double bg1 = 5.0;
constexpr double bg2 = 5.0;
constexpr double cg1 = 1.5;
constexpr double cg2 = 1.5;
constexpr double Alfa1 = 90.0;
constexpr double Alfa2 = 90.0;
constexpr double r11 = 0.0;
constexpr double r12 = 0.0;
constexpr double r21 = 0.0;
constexpr double r22 = 0.0;
constexpr double Tcoat = 0.0;
constexpr double E = 21000.0;
constexpr double Nu = 0.3;
constexpr double Fy = 23.5;
constexpr double GammaM0 = 1.0;
constexpr double SigmaComEd = 23.5;
constexpr int StressMode = 0;
constexpr int DistFlag = 1;
// t = 0.3, rm = 0.15, gr = 0.15 (1 - 0.707107) = 0.043934, deltaB = 0.106066, B = 9.7
// bp1 = bp2 = 4.7 - 2 gr = 4.61213; hp = 9.7 - 2 gr = 9.61213; cp = 1.35 - gr = 1.30607
constexpr double bp1 = 4.61213;
constexpr double hp = 9.61213;
constexpr double cp1 = 1.30607;
// Gross section by the engine's rounded-corner model (EN 1993-1-3 5.1, arcs of rm = 0.15);
// with t = 0.3 the sharp-corner idealisation would give A = 0.3 x 21.8 = 6.54 (+1.2 %),
// IIxg = 103.413 (+1.81 %), IIyg = 22.0328 (+2.23 %): compare the effective values
// with the gross values of the same model, which is what "fully effective" means.
constexpr double AAg = 6.46274;
constexpr double XXcgg = 1.58639;
constexpr double YYcgg = 4.85;
constexpr double IIxg = 101.576;
constexpr double IIyg = 21.5521;
constexpr double WWxgdown = 20.3153;
constexpr double WWxgup = 20.3153;
}  // namespace stocky_channel

namespace stocky_compression {
// lambda_p = 0.0351873 (b/t) / sqrt(k_sigma)  (fy = 23.5, EN 1993-1-5 4.4(2))
// flange: 0.0351873 x (4.61213/0.3) / 2 = 0.270481 <= 0.673 -> rho = 1
// lip: bp,c/bp = 0.283181 <= 0.35 -> k_sigma = 0.5; lambda_p = 0.216643 <= 0.748 -> rho = 1
// web: 0.0351873 x (9.61213/0.3) / 2 = 0.563708 <= 0.673 -> rho = 1
// stiffener (both equal): As = 1.09069, Is = 0.182251, Xs = 3.94006, kf = 1,
//   D = 21000 x 0.027 / 3.64 = 155.769; K = D / (b² hw + b³ + 0.5 b² hw) = 0.542672
//   sigma_cr,s = 83.5686; lambda_d = sqrt(23.5 / 83.5686) = 0.530289 <= 0.65 -> chi_d = 1, tred = t
// Sharp-corner widths (4.7, 9.7, 1.35) give lambda_p = 0.275634, 0.568861, 0.22393 and lambda_d = 0.534712:
// also below every limit, so engine rule and plain EN agree that nothing is reduced.
// Hence b1e1 = b1e2 = bp1/2, he1 = he2 = hp/2, c1e = cp1, every ineffective part 0, and
// the effective section equals the gross one: eeNx = eeNy = 0 (absolute tolerance).
constexpr double lambda_p_b = 0.270481;
constexpr double lambda_p_c = 0.216643;
constexpr double lambda_p_h = 0.563708;
constexpr double As_first = 1.09069;
constexpr double Is_first = 0.182251;
constexpr double Xs_first = 3.94006;
constexpr double K_first = 0.542672;
constexpr double sigma_cr_s = 83.5686;
constexpr double lambda_d = 0.530289;
constexpr double chi_d = 1.0;
constexpr double b1e1 = 2.30607;
constexpr double b1e2 = 2.30607;
constexpr double c1e = 1.30607;
constexpr double he1 = 4.80607;
constexpr double tred1 = 0.3;
constexpr double tred2 = 0.3;
constexpr double AAeff = 6.46274;
constexpr double XXceff = 1.58639;
constexpr double YYceff = 4.85;
constexpr double IIxeff = 101.576;
constexpr double IIyeff = 21.5521;
constexpr double eeNx = 0.0;
constexpr double eeNy = 0.0;
constexpr int FullyEffective = 1;
}  // namespace stocky_compression

namespace stocky_bending_x {
// flange 2: lambda_p = 0.270481 <= 0.673; lip 2: lambda_p = 0.216643 <= 0.748 (as above)
// stiffener 2 with kf = 0: K = D / (b² hw + b³) = 0.735629, sigma_cr,s = 97.2981,
//   lambda_d = 0.491453 <= 0.65 -> chi_d = 1, tred2 = t
// neutral axis: the section is symmetric and nothing is reduced, so zc = B/2 = 4.85, psi = -1,
//   k_sigma = 7.81 + 6.29 + 9.78 = 23.88 (plain EN Table 4.1 gives 23.9 at psi = -1: -0.08 %, no effect)
// web: lambda_p = 0.0351873 x (9.61213/0.3) / sqrt(23.88) = 0.23071 <= 0.5 + sqrt(0.14) = 0.874166 -> rho = 1
//   bc = zc - gr21 = 4.80607 = heff; he2 = 0.4 heff = 1.92243, he1 = 0.6 heff = 2.88364, hi = 0
// Effective section = gross section; Weff top = Weff bottom = gross W (symmetric).
constexpr double lambda_p_b2 = 0.270481;
constexpr double lambda_p_c2 = 0.216643;
constexpr double K2_first = 0.735629;
constexpr double sigma_cr_s2 = 97.2981;
constexpr double lambda_d2 = 0.491453;
constexpr double chi_d2 = 1.0;
constexpr double zc = 4.85;
constexpr double psi_web = -1.0;
constexpr double kSigma_web = 23.88;
constexpr double lambda_p_web = 0.23071;
constexpr double rho_web = 1.0;
constexpr double heff = 4.80607;
constexpr double he1 = 2.88364;
constexpr double he2 = 1.92243;
constexpr double hi = 0.0;
constexpr double tred2 = 0.3;
constexpr double AAeff = 6.46274;
constexpr double XXceff = 1.58639;
constexpr double YYceff = 4.85;
constexpr double IIxeff = 101.576;
constexpr double IIyeff = 21.5521;
constexpr double WWxdowneff = 20.3153;
constexpr double WWxupeff = 20.3153;
constexpr double eeNx = 0.0;
constexpr double eeNy = 0.0;
constexpr int FullyEffective = 1;
}  // namespace stocky_bending_x

// =====================================================================================
// Case 4: gross section of slender_channel by thin-walled closed forms
// Centre-line dimensions with sharp corners: web h = B = 19.9, flange 1 b1 = xP12 = 6.9,
// flange 2 b2 = xP22 = 5.9, lips c = L1' = L2' = 1.95, t = 0.1; own t³ terms neglected.
// =====================================================================================
namespace slender_gross {
// L = h + b1 + b2 + 2c = 36.6; A = t L = 3.66
// x_c = t (b1²/2 + b2²/2 + c b1 + c b2) / A = 1.80792   (from the web midline)
// y_c = t (h²/2 + b2 h + c²/2 + c (h - c/2)) / A = 9.67814   (from the flange-1 midline)
// Ix = t [h³/3 + b2 h² + c³/3 + (h³ - (h - c)³)/3] - A y_c² = 223.663
// Iy = t [b1³/3 + b2³/3 + c b1² + c b2²] - A x_c² = 21.9051
// Ixy = t [b2² h/2 + b1 c²/2 + b2 (h² - (h - c)²)/2] - A x_c y_c = -6.31924
//   (negative: the wider flange 1 lies at y below the centroid and reaches further in +x)
// principal angle alpha = 0.5 atan(2 Ixy / (Iy - Ix)) = 1.79222 deg
// It = sum b t³ / 3 = L t³ / 3 = 0.0122   (EN 1993-1-3 Annex C)
// Sectorial coordinates, pole at the web / flange-1 corner (0, 0), nodes from the tip of
// lip 1: (6.9, 1.95), (6.9, 0), (0, 0), (0, 19.9), (5.9, 19.9), (5.9, 17.95);
// omega_i = omega_(i-1) + x_(i-1) y_i - x_i y_(i-1):
//   omega = 0, -b1 c = -13.455, -13.455, -13.455, -b1 c - b2 h = -130.865, -b1 c - b2 (h + c) = -142.37
// Per segment of length l between nodes a and b (t l = dA), exact for linear omega:
//   I_omega = sum (w_a + w_b) dA/2;  I_x_omega = sum (2 x_a w_a + 2 x_b w_b + x_a w_b + x_b w_a) dA/6 - S_y I_omega/A
//   I_y_omega likewise with y (less S_x I_omega/A); I_omega_omega = sum (w_a² + w_b² + w_a w_b) dA/3 - I_omega²/A
//   I_omega = -106.586; I_x_omega = -165.214; I_y_omega = -586.749; I_omega_omega = 4784.59
// Shear centre, from int(omega_S x) = int(omega_S y) = 0 with omega_S = omega - x_s y + y_s x:
//   D = Ix Iy - Ixy² = 4859.43
//   x_s = (I_y_omega Iy - I_x_omega Ixy) / D = -2.85977  (behind the web: 2.85977 cm from the web centre line)
//   y_s = (I_y_omega Ixy - I_x_omega Ix) / D = 8.36722  (-1.31092 from y_c: towards the wider flange 1)
// Iw = I_omega_omega + y_s I_x_omega - x_s I_y_omega = 1724.25 cm⁶
// Normalised sectorial coordinates at the nodes: 49.6277, 30.5962, -27.1377, 29.7717, -38.2717, -55.3532; max |omega_n| = 55.3532
// Ip about the shear centre = ((x_s - x_c)² + (y_s - y_c)²) A + Ix + Iy = 331.599
// Check of the method: for equal flanges (b = 6.9) the same steps give x_s = -3.14051 and
// Iw = 2084.03, equal to the textbook closed forms for a lipped channel
//   m = b (3 h² b + c (6 h² - 8 c²)) / (h³ + 6 h² b + c (8 c² - 12 h c + 6 h²)) and
//   Iw = h² b² t/12 (2h³b + 3h²b² + 48c⁴ + 112bc³ + 8hc³ + 48hbc² + 12h²c² + 12h²bc + 6h³c)
//        / (6h²b + (h + 2c)³ - 24hc²).
constexpr double lc = 36.6;  // developed centre-line length
constexpr double AAg = 3.66;
constexpr double XXcgg = 1.80792;
constexpr double YYcgg = 9.67814;
constexpr double IIxg = 223.663;
constexpr double IIyg = 21.9051;
constexpr double IIxy = -6.31924;
constexpr double AlfaGRADUS = 1.79222;
constexpr double IIt = 0.0122;
constexpr double Xci = -2.85977;  // shear centre x from the web centre line (negative: behind the web)
constexpr double YYci = -1.31092;  // shear centre y from the centroid of this model
constexpr double XXci = -4.66769;  // shear centre x from this model's centroid
constexpr double WWt = 0.122;  // IIt / t
constexpr double IIw = 1724.25;
constexpr double wwmax = 55.3532;
constexpr double WWw = 31.1499;  // IIw / wwmax
constexpr double IIp = 331.599;

// The engine's own gross model: rounded corners of rm = r + t/2 = 0.05 (quarter arcs,
// centroid offset 0.637 rm and own second moment 0.149 rm³ t) with flats W = 19.8, F1 = 6.8,
// F2 = 5.8, L1 = L2 = 1.9, for area, centroid, Ix, Iy, fibre distances, moduli, length and
// weight; the sharp model above for Ixy, It, Iw, shear centre and Ip, so those agree exactly.
// Differences to the closed forms: AAg -0.23 %, XXcgg -0.18 %, YYcgg -0.01 %, IIxg -0.38 %, IIyg -0.48 %.
// The exact arc constants 2/pi = 0.63662 and pi/4 - 2/pi = 0.148778 change nothing visible at
// rm = 0.05. weight = 2 lc 100 x 0.0000275 (zinc, both faces) + AAg 100 x 0.00785 (steel).
// XXci uses the rounded-model centroid: -2.85977 - 1.80465 = -4.66442.
// AlfaGRADUS combines the rounded Ix, Iy with the sharp Ixy: 1.79885 deg.
namespace engine_model {
constexpr double lc = 36.5142;
constexpr double AAg = 3.65142;
constexpr double weight = 3.06719;
constexpr double XXcgg = 1.80465;
constexpr double YYcgg = 9.6775;
constexpr double IIxg = 222.812;
constexpr double IIyg = 21.8007;
constexpr double YYdown = 9.7275;
constexpr double YYup = 10.2725;
constexpr double XXgleft = 1.85465;
constexpr double XXgright = 5.14535;
constexpr double zz0g = 1.85465;
constexpr double iiixg = 7.81157;
constexpr double iiiyg = 2.44346;
constexpr double WWxgdown = 22.9053;
constexpr double WWxgup = 21.6901;
constexpr double WWygleft = 11.7546;
constexpr double WWygright = 4.23697;
constexpr double AlfaGRADUS = 1.79885;
constexpr double IImax = 223.01;
constexpr double IImin = 21.6022;
constexpr double iiimax = 7.81505;
constexpr double iiimin = 2.43231;
constexpr double XXci = -4.66442;
}  // namespace engine_model
}  // namespace slender_gross

}  // namespace handcalc
