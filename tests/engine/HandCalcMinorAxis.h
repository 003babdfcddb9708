// Hand-calculation references for the effective section of the single lipped channel
// bent about its minor axis (the axis through the gross centroid parallel to the web),
// EN 1993-1-3 with EN 1993-1-5. Every number here was worked out by hand (with a
// calculator script kept outside the tree) from the clauses named beside it; none was
// produced by the engine. Stored values carry 6 significant digits.
//
// Cases
//   1. slender_bending_y_lips: the slender channel of handcalc::slender_channel
//      (hg 20, bg1 7, bg2 6, cg 2, tg 0.1, fy 35), lips in compression, web in tension,
//      EC rules, StressMode 0, DistFlag 1: both flanges under a stress gradient, both
//      lips, both edge stiffeners with their distortional-buckling iteration and the
//      stress-scaled reduced thickness, effective section.
//   2. slender_bending_y_web: the same section with the web in compression: only the web
//      is reduced (uniform compression); flanges and lips stay whole.
//   3. stocky_bending_y_lips / stocky_bending_y_web: hg 10, bg 5, cg 1.5, tg 0.3,
//      fy 23.5 (handcalc::stocky_channel): every element below its limit, chi_d = 1, so
//      the effective section equals the gross one in both cases.
//   4. flange_k_sigma: the buckling factor of a flange under a stress gradient,
//      EN 1993-1-5 Table 4.1, at a few stress ratios.
//
// Units: cm, cm², cm⁴, kN/cm². E = 21000 kN/cm², nu = 0.3, GammaM0 = 1.0, Tcoat = 0,
// r = 0 on every corner, lips at 90 degrees. Axes as in HandCalcReferences.h: origin where
// the web midline meets the flange-1 midline, x along the flanges towards the lips (web at
// x = 0), y along the web towards flange 2. The gross section (rounded-corner model with
// rm = r + tg/2) and the notional widths are those of HandCalcReferences.h, recomputed
// here independently and equal to them to all six digits:
//   slender: XXcgg = 1.80465, IIyg = 21.8007, XXgleft = 1.85465, XXgright = 5.14535,
//            WWygleft = 11.7546, WWygright = 4.23697, bp1 = 6.87071, bp2 = 5.87071,
//            hp = 19.8707, cp1 = cp2 = 1.93536, gr = 0.0146447, deltaB = 0.0353553,
//            xP12 = 6.9, xP22 = 5.9, B = 19.9
//   stocky:  XXcgg = 1.58639, IIyg = 21.5521, XXgleft = 1.73639, XXgright = 3.26361,
//            WWygleft = 12.412, WWygright = 6.60376, bp = 4.61213, hp = 9.61213,
//            cp = 1.30607, gr = 0.043934, deltaB = 0.106066, xP = 4.7, B = 9.7
//
// How the references treat the engine's own modelling choices: where the engine's rule is
// stated it is followed; where it is silent, plain EN 1993-1-3 5.5.3 and EN 1993-1-5 4.4
// are used. Each step says whether the two agree. Where a reasonable other reading moves a
// result by more than the 1 % tolerance, its figures are kept in a nested namespace.
//
// Tolerances for the tests:
// - 1 % relative on every stored value, except:
// - ineffective widths (b1i, b2i, c1i, c2i, hi) and the tension parts: absolute, 1 % of the
//   element's notional width (bp1 0.069, bp2 0.059, cp 0.019, hp 0.199 in case 1/2;
//   bp 0.046, cp 0.013, hp 0.096 in case 3); they are differences of nearly equal numbers
//   and several are exactly 0;
// - eeNx, eeNy: absolute 0.015 cm (1 % of the effective centroid's x); in case 3 they are 0
//   and, with every width and thickness full, 1e-9 cm absolute is fair;
// - psi: 1 % relative (it is never near 0 here).
// - Counts of iteration passes are informative only (stiffener 1 of case 1 stops on a
//   relative change of 0.968e-3 against the 1e-3 limit; one more pass would change chi_d1
//   by -0.014 %).

#pragma once

#include "HandCalcReferences.h"

namespace handcalc_minor {

// Inputs of cases 1 and 2 (hg, tg, bg1, bg2, cg1, cg2, Alfa, r, Tcoat, E, Nu, Fy, GammaM0,
// SigmaComEd = 35, StressMode 0, DistFlag 1) and of case 3 are those of HandCalcReferences.h.
namespace slender_input = handcalc::slender_channel;
namespace slender_gross = handcalc::slender_gross::engine_model;
namespace stocky_input = handcalc::stocky_channel;

// =====================================================================================
// Case 1: minor-axis bending, lips in compression (BendYcomprLipEC), StressMode 0
// =====================================================================================
namespace slender_bending_y_lips {
// Stress distribution: linear in x, zero at the gross centroid XXcgg = 1.80465 (web side in
// tension, lip side in compression). The neutral axis stays at XXcgg: the engine does not
// iterate it (see iterated_neutral_axis below for what an iteration would give).
//
// --- Extreme fibre on the lip side: outer corner of the lip tip, measured from XXcgg
//   xf1 = xP12 + cos(phi) L1' + sin(phi) t/2 - XXcgg = 6.9 + 0 + 0.05 - 1.80465 = 5.14535
//   xf2 = 5.9 + 0.05 - 1.80465 = 4.14535
constexpr double xf1 = 5.14535;
constexpr double xf2 = 4.14535;

// --- Flanges: internal elements under a stress gradient, EN 1993-1-5 Table 4.1.
// Tension part from the projected midpoint of the web corner to the neutral axis, compressed
// part from the neutral axis to the projected midpoint of the lip corner:
//   bt1 = XXcgg - gr11 = 1.80465 - 0.0146447 = 1.79001
//   bc1 = (xP12 - XXcgg) - gr12 = 6.9 - 1.80465 - 0.0146447 = 5.08070   (bt1 + bc1 = bp1 = 6.87071)
//   psi1 = -bt1 / bc1 = -0.352315   (stress at the web end over stress at the lip end)
//   -1 <= psi1 < 0 -> k_sigma = 7.81 - 6.29 psi + 9.78 psi² = 7.81 + 2.21606 + 1.21395 = 11.2400
//   lambda_p with the whole notional width b = bp1 (EN 1993-1-5 4.4(2), b-bar of Table 4.1):
//     lambda_p = 0.0429424 x (6.87071 / 0.1) / sqrt(11.2400) = 0.880044
//   limit 0.5 + sqrt(0.085 - 0.055 psi) = 0.5 + sqrt(0.104377) = 0.823075 < 0.880044
//   rho1 = (lambda_p - 0.055 (3 + psi)) / lambda_p² = (0.880044 - 0.145623) / 0.774477 = 0.948280
//   beff = rho bc1 = 4.81793 (psi < 0: beff = rho bc, EN 1993-1-5 Table 4.1)
//   be1 = 0.4 beff = 1.92717 at the compressed (lip) end -> b1e2, part of edge stiffener 1
//   be2 = 0.6 beff = 2.89076 next to the neutral axis    -> b1e1 (tension part added later)
//   ineffective = bc1 - beff = 0.262774
// Flange 2, same rule with its own corners 21 and 22:
//   bt2 = 1.80465 - 0.0146447 = 1.79001; bc2 = 5.9 - 1.80465 - 0.0146447 = 4.08070
//   psi2 = -0.438651; k_sigma = 7.81 + 2.75911 + 1.88182 = 12.4509
//   lambda_p = 0.0429424 x 58.7071 / sqrt(12.4509) = 0.714456 <= limit 0.5 + sqrt(0.109126) = 0.830342
//   rho2 = 1: beff = bc2 = 4.08070; b2e2 = 0.4 beff = 1.63228; b2e1 = 0.6 beff = 2.44842; ineffective 0
// Engine rule and plain EN agree here (EN 1993-1-5 4.4(3): psi of a flange element from
// the gross section; b-bar = the whole flange width).
constexpr double bt1 = 1.79001;
constexpr double bc1 = 5.08070;
constexpr double psi_b1 = -0.352315;
constexpr int kSigma_row_b1 = 4;  // row 7.81 - 6.29 psi + 9.78 psi² (-1 <= psi < 0)
constexpr double kSigma_b1 = 11.2400;
constexpr double lambda_p_b1 = 0.880044;
constexpr double lambda_lim_b1 = 0.823075;
constexpr double rho_b1_plate = 0.948280;
constexpr double beff_b1_plate = 4.81793;
constexpr double b1e1_plate = 2.89076;  // 0.6 beff, before the tension part is added
constexpr double b1e2_plate = 1.92717;  // 0.4 beff at the lip end
constexpr double b1i_plate = 0.262774;
constexpr double bt2 = 1.79001;
constexpr double bc2 = 4.08070;
constexpr double psi_b2 = -0.438651;
constexpr int kSigma_row_b2 = 4;
constexpr double kSigma_b2 = 12.4509;
constexpr double lambda_p_b2 = 0.714456;
constexpr double lambda_lim_b2 = 0.830342;
constexpr double rho_b2_plate = 1.0;
constexpr double beff_b2_plate = 4.08070;
constexpr double b2e1_plate = 2.44842;
constexpr double b2e2_plate = 1.63228;
constexpr double b2i_plate = 0.0;

// --- Lips: outstand elements in uniform compression, the same as in uniform compression
// of the whole section (EN 1993-1-3 5.5.3.2(5) (5.13b), EN 1993-1-5 4.4(2)):
//   bp,c / bp: lip 1 1.93536 / 6.87071 = 0.281682; lip 2 1.93536 / 5.87071 = 0.329663; both <= 0.35 -> k_sigma = 0.5
//   lambda_p = 0.0429424 x 19.3536 / sqrt(0.5) = 1.17533 > 0.748; rho = (1.17533 - 0.188) / 1.38140 = 0.714729
//   c1e = c2e = rho cp = 1.38325; c1i = c2i = 0.552101
constexpr double kSigma_c1 = 0.5;
constexpr double kSigma_c2 = 0.5;
constexpr double lambda_p_c1 = 1.17533;
constexpr double lambda_p_c2 = 1.17533;
constexpr double rho_c1_plate = 0.714729;
constexpr double rho_c2_plate = 0.714729;
constexpr double c1e_plate = 1.38325;
constexpr double c2e_plate = 1.38325;

// --- Edge stiffeners, first evaluation with the plate-step widths (EN 1993-1-3 5.5.3.2(3)):
// flange part be (from the corner's projected midpoint), corner 12/22 (quarter arc,
// rm = 0.05), lip part ceff; flats are the notional widths less deltaB12 = 0.0353553.
//   Stiffener 1: b1e2 = 1.92717, c1e = 1.38325
//     flange flat Bf = 1.89182: A = 0.189182, x = xP12 - gr - deltaB - Bf/2 = 5.90409, y = 0, own t³Bf/12 = 0.000157651
//     corner: A = (pi/2) rm t = 0.00785398, x = 6.88183, y = 0.018169, own rm³t (pi/4 - 2/pi) = 1.85973e-06
//     lip flat Cf = 1.34790: A = 0.134790, x = 6.9, y = rm + Cf/2 = 0.723949, own t Cf³/12 = 0.0204075
//     As1 = 0.331826; Xs1 = 6.33178; Ys1 = 0.294503; Is1 = sum(own + A y²) - Ys² As = 0.0624334
//   Stiffener 2: b2e2 = 1.63228, c2e = 1.38325
//     flange flat Bf = 1.59693: A = 0.159693, x = 5.05154, own 0.000133077; corner at x = 5.88183; lip as stiffener 1 at x = 5.9
//     As2 = 0.302337; Xs2 = 5.45137; Ys2 = 0.323228; Is2 = 0.0596017
// --- Spring stiffness, EN 1993-1-3 5.5.3.1 (5.10b), both lip-side flange ends in compression:
//   D = E t³ / (4 (1 - nu²)) = 5.76923; hw = B = 19.9; b1 = Xs1, b2 = Xs2
//   kf1 = As2/As1 = 0.911131; kf2 = As1/As2 = 1.09754
//   K1 = D / (b1² hw + b1³ + 0.5 b1 b2 hw kf1) = 5.76923 / (797.819 + 253.850 + 312.922) = 0.00422781
//   K2 = D / (b2² hw + b2³ + 0.5 b2 b1 hw kf2) = 5.76923 / (591.378 + 162.001 + 376.942) = 0.00510407
// --- Critical stress (5.15) and reduction (5.12), lambda_d = sqrt((fy/GammaM0) / sigma_cr,s):
//   sigma_cr,s1 = 2 sqrt(0.00422781 x 21000 x 0.0624334) / 0.331826 = 2 x 2.35438 / 0.331826 = 14.1904
//   sigma_cr,s2 = 2 sqrt(0.00510407 x 21000 x 0.0596017) / 0.302337 = 2 x 2.52754 / 0.302337 = 16.7200
//   lambda_d1 = sqrt(35 / 14.1904) = 1.57049 >= 1.38 -> chi_d1 = 0.66 / 1.57049 = 0.420250
//   lambda_d2 = sqrt(35 / 16.7200) = 1.44682 >= 1.38 -> chi_d2 = 0.66 / 1.44682 = 0.456172
constexpr double As1_first = 0.331826;
constexpr double Is1_first = 0.0624334;
constexpr double Xs1_first = 6.33178;
constexpr double Ys1_first = 0.294503;
constexpr double As2_first = 0.302337;
constexpr double Is2_first = 0.0596017;
constexpr double Xs2_first = 5.45137;
constexpr double Ys2_first = 0.323228;
constexpr double kf1 = 0.911131;
constexpr double kf2 = 1.09754;
constexpr double K1_first = 0.00422781;
constexpr double K2_first = 0.00510407;
constexpr double sigma_cr_s1_first = 14.1904;
constexpr double sigma_cr_s2_first = 16.7200;
constexpr double lambda_d1_first = 1.57049;
constexpr double lambda_d2_first = 1.44682;
constexpr double chi_d1_first = 0.420250;
constexpr double chi_d2_first = 0.456172;

// --- Iteration, EN 1993-1-3 5.5.3.2(10): lambda_red = lambda_p sqrt(chi_d) for the flange
// (its own psi and limit, beff = rho bc split 0.4 at the lip end / 0.6 next to the neutral
// axis, both parts rewritten) and for the lip (limit 0.748); new As, Is, Xs, K, sigma_cr,s,
// lambda_d, chi_d; stop when |chi_prev - chi| / chi < 0.001, at most 50 passes. Stiffener 1
// is iterated first, then stiffener 2; each sees the other as at the first evaluation
// (b_other = Xs_other,first; kf = As_other,first / As_own,first held fixed).
// Stiffener 1 (b2 = 5.45137, kf1 = 0.911131 fixed):
//   pass 1: flange lambda_red = 0.570503, rho = 1, b1e2 = 0.4 bc1 = 2.03228; lip lambda_red = 0.761931, rho = 0.988618, c1e = 1.91333;
//           As = 0.395344, Is = 0.151659, Xs = 6.37005, K = 0.00417822, sigma_cr = 18.4542, lambda_d = 1.37717, chi_d = 0.474309
//   pass 2: flange lambda_red = 0.606087, rho = 1, b1e2 = 2.03228; lip lambda_red = 0.809454, rho = 0.948472, c1e = 1.83563;
//           As = 0.387574, Is = 0.135698, Xs = 6.35942, K = 0.00419191, sigma_cr = 17.8352, lambda_d = 1.40086, chi_d = 0.471138
//   pass 3: flange lambda_red = 0.604058, rho = 1, b1e2 = 2.03228; lip lambda_red = 0.806744, rho = 0.950691, c1e = 1.83993;
//           As = 0.388004, Is = 0.136552, Xs = 6.36002, K = 0.00419113, sigma_cr = 17.8697, lambda_d = 1.39951, chi_d = 0.471595
//   relative changes after passes 1..3: 0.114, 0.00673, 0.000968 -> stops after pass 3
//   (flange 1 becomes fully effective in pass 1: lambda_red 0.570503 <= 0.823075, so
//   b1e1 = 0.6 bc1 = 3.04842 before the tension part is added)
// Stiffener 2 (b1 = 6.33178, kf2 = 1.09754 fixed):
//   pass 1: flange lambda_red = 0.482547, rho = 1, b2e2 = 1.63228; lip lambda_red = 0.793827, rho = 0.961384, c2e = 1.86062;
//           As = 0.350073, Is = 0.131621, Xs = 5.51255, K = 0.00500188, sigma_cr = 21.2427, lambda_d = 1.2836, chi_d = 0.541958
//   pass 2: lip lambda_red = 0.865256, rho = 0.904615, c2e = 1.75075;
//           As = 0.339086, Is = 0.111905, Xs = 5.5, K = 0.00502261, sigma_cr = 20.2638, lambda_d = 1.31424, chi_d = 0.519806
//   pass 3: lip lambda_red = 0.847388, rho = 0.918283, c2e = 1.7772;
//           As = 0.341732, Is = 0.116472, Xs = 5.50309, K = 0.00501748, sigma_cr = 20.5026, lambda_d = 1.30656, chi_d = 0.525357
//   pass 4: lip lambda_red = 0.8519, rho = 0.914798, c2e = 1.77046;
//           As = 0.341057, Is = 0.115297, Xs = 5.50231, K = 0.00501878, sigma_cr = 20.4419, lambda_d = 1.3085, chi_d = 0.523955
//   pass 5: lip lambda_red = 0.850763, rho = 0.915674, c2e = 1.77216;
//           As = 0.341227, Is = 0.115592, Xs = 5.5025, K = 0.00501846, sigma_cr = 20.4572, lambda_d = 1.30801, chi_d = 0.524308
//   relative changes after passes 1..5: 0.158, 0.0426, 0.0106, 0.00267, 0.000674 -> stops after pass 5
//   (flange 2 stays fully effective in every pass)
// Engine rule vs plain EN:
//   - Iterating both stiffeners together, each pass with the other's current Xs and As
//     (plain EN): chi_d1 = 0.472098, chi_d2 = 0.521694; AAeff -0.02 %, IIyeff -0.08 %,
//     WWyrighteff -0.09 %.
//   - Holding only As_other at its first value and taking the own As of the pass
//     (kf = As_other,first / As_own,current): chi_d1 = 0.474955, chi_d2 = 0.531302;
//     AAeff +0.10 %, XXceff +0.33 %, IIyeff +0.44 %, WWyrighteff +0.52 %: inside 1 %.
constexpr double chi_d1_pass1 = 0.474309;
constexpr double chi_d2_pass1 = 0.541958;
constexpr double As1 = 0.388004;
constexpr double Is1 = 0.136552;
constexpr double Xs1 = 6.36002;
constexpr double K1 = 0.00419113;
constexpr double sigma_cr_s1 = 17.8697;
constexpr double lambda_d1 = 1.39951;
constexpr double chi_d1 = 0.471595;
constexpr double As2 = 0.341227;
constexpr double Is2 = 0.115592;
constexpr double Xs2 = 5.50250;
constexpr double K2 = 0.00501846;
constexpr double sigma_cr_s2 = 20.4572;
constexpr double lambda_d2 = 1.30801;
constexpr double chi_d2 = 0.524308;
constexpr double rho_b1 = 1.0;  // flange 1 in the last pass of stiffener 1
constexpr double rho_b2 = 1.0;
constexpr double rho_c1 = 0.950691;  // lip 1 in the last pass
constexpr double rho_c2 = 0.915674;
constexpr int passes1 = 3;  // informative
constexpr int passes2 = 5;  // informative

// --- Reduced thickness, EN 1993-1-3 5.5.3.2(12) (5.17): As,red = chi_d As (fy/GammaM0) / sigma_com,Ed,
// As,red <= As, with sigma_com,Ed the bending stress at the stiffener's centroid; the extreme
// fibre (outer corner of the lip tip, distance xf from XXcgg) carries fy/GammaM0 = 35:
//   sigma_s1 = 35 (Xs1 - XXcgg) / xf1 = 35 x 4.55537 / 5.14535 = 30.9868
//   As,red1 = 0.471595 x 0.388004 x 35 / 30.9868 = 0.206679 <= As1 -> tred1 = t As,red1/As1 = 0.0532672
//   sigma_s2 = 35 x 3.69785 / 4.14535 = 31.2217
//   As,red2 = 0.524308 x 0.341227 x 35 / 31.2217 = 0.200558 <= As2 -> tred2 = 0.0587757
// (tred = t chi_d xf / (Xs - XXcgg).) Taking tred = t chi_d without the stress ratio (the
// uniform-compression form) would give 0.0471595 / 0.0524308 and AAeff -1.37 %, XXceff -4.69 %,
// IIyeff -6.70 %, WWyrighteff -7.70 %: a test with these references tells the two apart.
// Engine rule vs plain EN: EN 1993-1-3 5.5.3.2(3) takes sigma_com,Ed "on the basis of the
// effective cross-section"; the engine takes the gross neutral axis (see iterated_neutral_axis).
constexpr double sigma_s1 = 30.9868;
constexpr double sigma_s2 = 31.2217;
constexpr double As_red1 = 0.206679;
constexpr double As_red2 = 0.200558;
constexpr double tred1 = 0.0532672;
constexpr double tred2 = 0.0587757;

// --- Completion of the flanges and the web:
//   b1e1 = bt1 + 0.6 rho1 bc1 = 1.79001 + 3.04842 = 4.83843 (b1e1 + b1e2 = 6.87071 = bp1, no cap needed)
//   b1i = bp1 - b1e1 - b1e2 = bc1 (1 - rho1) = 0 (rounding: about -4e-16)
//   b2e1 = 1.79001 + 2.44842 = 4.23843; b2i = 0
//   web in tension: he1 = he2 = hp/2 = 9.93536, hi = 0
constexpr double b1e1 = 4.83843;
constexpr double b1e2 = 2.03228;
constexpr double b1i = 0.0;
constexpr double b2e1 = 4.23843;
constexpr double b2e2 = 1.63228;
constexpr double b2i = 0.0;
constexpr double c1e = 1.83993;
constexpr double c1i = 0.0954301;
constexpr double c2e = 1.77216;
constexpr double c2i = 0.163200;
constexpr double he1 = 9.93536;
constexpr double hi = 0.0;
constexpr double he2 = 9.93536;

// --- Effective section, twelve elements (flat length = notional width - deltaB of its
// corner; corners keep their gross centroids; tred on the stiffener parts, t elsewhere):
//    k  element            A          x          own Iy       A x² + own Iy
//    1  lip 1 flat        0.0961244  6.9        0            4.57648
//    2  corner 12         0.0041836  6.88183    9.90626e-07  0.198134
//    3  flange 1 at lip   0.106371   5.85154    0.035348     3.67753
//    4  flange 1 at web   0.480307   2.45154    0.923371     3.81003
//    5  corner 11         0.00785398 0.01815    1.8625e-06   4.44978e-06
//    6  web at flange 1   0.99       0          0.000825     0.000825
//    7  web at flange 2   0.99       0          0.000825     0.000825
//    8  corner 21         0.00785398 0.01815    1.8625e-06   4.44978e-06
//    9  flange 2 at web   0.420307   2.15154    0.618756     2.56441
//   10  flange 2 at lip   0.0938605  5.05154    0.0199467    2.41508
//   11  corner 22         0.00461624 5.88183    1.09307e-06  0.159704
//   12  lip 2 flat        0.102082   5.9        0            3.55346
//   AAeff = 3.30356; sum A x = 4.50014; XXceff = 1.36221 (towards the web: the lip side lost area)
//   IIyeff = 20.9565 - 1.36221² x 3.30356 = 14.8264
//   XXlefteff = t/2 + XXceff = 1.41221; WWylefteff = IIyeff / XXlefteff = 10.4987
//   XXrighteff = max(lip ends) - XXceff + (tred1 + tred2)/4 = 6.9 - 1.36221 + 0.0280107 = 5.56580
//   WWyrighteff = IIyeff / XXrighteff = 2.66383
//   (gross: IIyg = 21.8007, WWygleft = 11.7546, WWygright = 4.23697)
//   The lip-side fibre distance carries half the mean reduced thickness; the outer face of the
//   lip (6.9 + t/2) would give XXrighteff = 5.58779, WWyrighteff = 2.65335 (-0.39 %).
// Sharp-corner plain EN (bp1 = 6.9, bp2 = 5.9, cp = 1.95, gross XXcgg = 1.80792):
//   AAeff +0.13 %, XXceff -0.14 %, IIyeff +0.03 %, WWylefteff +0.17 %, WWyrighteff 0.00 %;
//   psi1 = -0.355046, rho1 plate = 0.946459, chi_d1 = 0.469852, chi_d2 = 0.521297: no separate set.
constexpr double AAeff = 3.30356;
constexpr double XXceff = 1.36221;
constexpr double YYceff = 9.75018;
constexpr double IIxeff = 192.120;
constexpr double IIyeff = 14.8264;
constexpr double YYdowneff = 9.80018;
constexpr double YYupeff = 10.1998;
constexpr double XXlefteff = 1.41221;
constexpr double XXrighteff = 5.56580;
constexpr double zz0eff = 1.41221;
constexpr double iiixeff = 7.62597;
constexpr double iiiyeff = 2.11849;
constexpr double WWxdowneff = 19.6037;
constexpr double WWxupeff = 18.8356;
constexpr double WWylefteff = 10.4987;
constexpr double WWyrighteff = 2.66383;
constexpr double eeNx = -0.442442;
constexpr double eeNy = 0.0726768;
constexpr int FullyEffective = 0;

// The iteration rewrites both parts of the flange (0.6 / 0.4 of rho bc with the pass's rho).
// Keeping the part next to the neutral axis at its plate-step value (0.6 x 0.948280 x bc1),
// as a uniformly compressed flange does, would give instead (> 1 % on three results):
namespace plate_b1e1 {
constexpr double b1e1 = 4.68076;
constexpr double b1i = 0.157664;
constexpr double AAeff = 3.28779;      // -0.48 %
constexpr double XXceff = 1.34585;     // -1.20 %
constexpr double IIyeff = 14.6419;     // -1.24 %
constexpr double WWylefteff = 10.4896;  // -0.09 %
constexpr double WWyrighteff = 2.62298;  // -1.53 %
}  // namespace plate_b1e1

// Iterating the neutral axis (not done by the engine; a common refinement): psi, bt, bc and
// the stiffener stress taken from the effective centroid of the previous round, extreme
// fibre at the lip's outer face, stop when XXceff changes by less than 0.1 %:
//   round 1: 1.80465 -> 1.36221; round 2: -> 1.34419 (1.34 %); round 3: -> 1.34347 (0.05 %)
//   psi1 = -0.239939 (k_sigma 9.88226, rho1 plate 0.893138), psi2 = -0.292776 (k_sigma 10.4899, rho2 1)
namespace iterated_neutral_axis {
constexpr double chi_d1 = 0.466182;
constexpr double chi_d2 = 0.517886;
constexpr double tred1 = 0.0528548;
constexpr double tred2 = 0.0583109;
constexpr double AAeff = 3.28482;      // -0.57 %
constexpr double XXceff = 1.34347;     // -1.38 %
constexpr double IIyeff = 14.6165;     // -1.42 %
constexpr double WWylefteff = 10.4893;  // -0.09 %
constexpr double WWyrighteff = 2.61741;  // -1.74 %
}  // namespace iterated_neutral_axis
}  // namespace slender_bending_y_lips

// =====================================================================================
// Case 2: minor-axis bending, web in compression (BendYcomprWebEC), StressMode 0
// =====================================================================================
namespace slender_bending_y_web {
// --- Web, internal element, psi = 1, k_sigma = 4.0, limit 0.673 (EN 1993-1-5 4.4(2)):
//   lambda_p = 0.0429424 x (19.8707 / 0.1) / 2 = 4.26648; rho = (4.26648 - 0.22) / 18.2028 = 0.222299
//   he1 = he2 = 0.5 rho hp = 2.20862; hi = hp - he1 - he2 = 15.4535
// --- Flanges and lips whole: b1e1 = b1e2 = bp1/2 = 3.43536, b2e1 = b2e2 = bp2/2 = 2.93536,
//   c1e = c2e = cp = 1.93536, every ineffective part 0, tred1 = tred2 = t = 0.1.
// Engine rule vs plain EN: the web lies parallel to the neutral axis, so psi = 1 is exact.
// Plain EN would also check the flanges, compressed at the web end and in tension at the
// lip end: about XXcgg, psi1 = -5.08070/1.79001 = -2.8384 (k_sigma = 5.98 (1 - psi)² = 88.104),
// psi2 = -2.2797 (64.324), lambda_p = 0.314 < 0.96; about the effective centroid 3.12883,
// psi1 = -1.2063 (29.108), psi2 = -0.88515 (21.04), lambda_p = 0.547 / 0.550 < 0.865: the
// flanges stay whole either way, as the engine keeps them.
// The web is reduced at fy; its midline stress, fy XXcgg / (XXcgg + t/2) = 0.973 fy, would
// give rho = 0.225189 (+1.3 %), a refinement (EN 1993-1-5 4.4(4)) the engine does not make.
constexpr double psi_h = 1.0;
constexpr double kSigma_h = 4.0;
constexpr double lambda_p_h = 4.26648;
constexpr double rho_h = 0.222299;
constexpr double he1 = 2.20862;
constexpr double hi = 15.4535;
constexpr double he2 = 2.20862;
constexpr double b1e1 = 3.43536;
constexpr double b1e2 = 3.43536;
constexpr double b1i = 0.0;
constexpr double b2e1 = 2.93536;
constexpr double b2e2 = 2.93536;
constexpr double b2i = 0.0;
constexpr double c1e = 1.93536;
constexpr double c1i = 0.0;
constexpr double c2e = 1.93536;
constexpr double c2i = 0.0;
constexpr double tred1 = 0.1;
constexpr double tred2 = 0.1;

// --- Effective section, twelve elements at thickness t (web parts shortened):
//    k  element            A          x          own Iy       A x² + own Iy
//    1  lip 1 flat        0.19       6.9        0            9.0459
//    2  corner 12         0.00785398 6.88183    1.85973e-06  0.371963
//    3  flange 1 at lip   0.34       5.15       0.327533     9.34518
//    4  flange 1 at web   0.34       1.75       0.327533     1.36878
//    5  corner 11         0.00785398 0.01815    1.8625e-06   4.44978e-06
//    6  web at flange 1   0.217327   0          0.000181106  0.000181106
//    7  web at flange 2   0.217327   0          0.000181106  0.000181106
//    8  corner 21         0.00785398 0.01815    1.8625e-06   4.44978e-06
//    9  flange 2 at web   0.29       1.5        0.203242     0.855742
//   10  flange 2 at lip   0.29       4.4        0.203242     5.81764
//   11  corner 22         0.00785398 5.88183    1.85973e-06  0.271718
//   12  lip 2 flat        0.19       5.9        0            6.6139
//   AAeff = 2.10607; sum A x = 6.58953; XXceff = 3.12883 (towards the lips)
//   IIyeff = 33.6912 - 3.12883² x 2.10607 = 13.0737
//   XXlefteff = 0.05 + 3.12883 = 3.17883; WWylefteff = 4.11274
//   XXrighteff = 6.9 - 3.12883 + (0.1 + 0.1)/4 = 3.82117; WWyrighteff = 3.42138
// Sharp-corner plain EN: AAeff +0.27 %, XXceff +0.15 %, IIyeff +0.47 %, WWylefteff +0.32 %,
// WWyrighteff +0.59 % (rho_h 0.221990): no separate set.
constexpr double AAeff = 2.10607;
constexpr double XXceff = 3.12883;
constexpr double YYceff = 9.47756;
constexpr double IIxeff = 191.859;
constexpr double IIyeff = 13.0737;
constexpr double YYdowneff = 9.52756;
constexpr double YYupeff = 10.4724;
constexpr double XXlefteff = 3.17883;
constexpr double XXrighteff = 3.82117;
constexpr double zz0eff = 3.17883;
constexpr double iiixeff = 9.54454;
constexpr double iiiyeff = 2.49151;
constexpr double WWxdowneff = 20.1373;
constexpr double WWxupeff = 18.3204;
constexpr double WWylefteff = 4.11274;
constexpr double WWyrighteff = 3.42138;
constexpr double eeNx = 1.32418;
constexpr double eeNy = -0.199947;
constexpr int FullyEffective = 0;
}  // namespace slender_bending_y_web

// =====================================================================================
// Case 3: stocky lipped channel (hg 10, bg 5, cg 1.5, tg 0.3, fy 23.5), both cases
// =====================================================================================
// Gross values the effective ones must equal (rounded-corner model):
namespace stocky_gross {
constexpr double AAg = 6.46274;
constexpr double XXcgg = 1.58639;
constexpr double YYcgg = 4.85;
constexpr double IIxg = 101.576;
constexpr double IIyg = 21.5521;
constexpr double XXgleft = 1.73639;
constexpr double XXgright = 3.26361;  // 4.7 + 0.15 - 1.58639
constexpr double WWygleft = 12.4120;
constexpr double WWygright = 6.60376;
}  // namespace stocky_gross

namespace stocky_bending_y_lips {
// lambda_p = 0.0351873 (b/t) / sqrt(k_sigma)   (fy = 23.5, EN 1993-1-5 4.4(2))
// Flanges (both alike): bt = 1.58639 - 0.043934 = 1.54246; bc = 4.7 - 1.58639 - 0.043934 = 3.06967
//   psi = -0.502482; k_sigma = 7.81 + 3.16061 + 2.46935 = 13.4400 (row 7.81 - 6.29 psi + 9.78 psi²)
//   lambda_p = 0.0351873 x (4.61213/0.3) / sqrt(13.44) = 0.147560 <= 0.5 + sqrt(0.112637) = 0.835614 -> rho = 1
//   b1e2 = 0.4 bc = 1.22787; 0.6 bc = 1.84180; b1e1 = bt + 0.6 bc = 3.38426; b1i = 0
// Lips: bp,c/bp = 0.283181 -> k_sigma 0.5; lambda_p = 0.216643 <= 0.748 -> rho = 1, c1e = cp = 1.30607
// Stiffeners (both alike), first evaluation with b1e2 = 1.22787, c1e = 1.30607:
//   As = 0.767227, Is = 0.150836, Xs = 4.38314; kf = 1; D = 155.769
//   K = D / (b² hw + b³ + 0.5 b² hw) = 0.428240; sigma_cr,s = 2 sqrt(K E Is) / As = 96.0090
//   lambda_d = sqrt(23.5 / 96.009) = 0.494741 <= 0.65 -> chi_d = 1: no iteration, tred = t = 0.3
//   (the stress-scaled As,red is not formed when chi_d = 1)
// Web in tension: he1 = he2 = hp/2 = 4.80607, hi = 0.
// Sharp-corner widths give psi = -0.513889, lambda_p = 0.149346, lip 0.223930, lambda_d = 0.497740:
// also below every limit.
// Hence every width is whole and the effective section equals the gross one; FullyEffective = 1.
constexpr double bt = 1.54246;
constexpr double bc = 3.06967;
constexpr double psi_b = -0.502482;
constexpr double kSigma_b = 13.4400;
constexpr double lambda_p_b = 0.147560;
constexpr double lambda_lim_b = 0.835614;
constexpr double lambda_p_c = 0.216643;
constexpr double As_first = 0.767227;
constexpr double Is_first = 0.150836;
constexpr double Xs_first = 4.38314;
constexpr double K_first = 0.428240;
constexpr double sigma_cr_s = 96.0090;
constexpr double lambda_d = 0.494741;
constexpr double chi_d = 1.0;
constexpr double b1e1 = 3.38426;
constexpr double b1e2 = 1.22787;
constexpr double b1i = 0.0;
constexpr double b2e1 = 3.38426;
constexpr double b2e2 = 1.22787;
constexpr double b2i = 0.0;
constexpr double c1e = 1.30607;
constexpr double c1i = 0.0;
constexpr double c2e = 1.30607;
constexpr double c2i = 0.0;
constexpr double he1 = 4.80607;
constexpr double hi = 0.0;
constexpr double he2 = 4.80607;
constexpr double tred1 = 0.3;
constexpr double tred2 = 0.3;
constexpr double AAeff = stocky_gross::AAg;
constexpr double XXceff = stocky_gross::XXcgg;
constexpr double YYceff = stocky_gross::YYcgg;
constexpr double IIxeff = stocky_gross::IIxg;
constexpr double IIyeff = stocky_gross::IIyg;
constexpr double XXlefteff = stocky_gross::XXgleft;
constexpr double XXrighteff = stocky_gross::XXgright;  // 4.7 - 1.58639 + (0.3 + 0.3)/4
constexpr double WWylefteff = stocky_gross::WWygleft;
constexpr double WWyrighteff = stocky_gross::WWygright;
constexpr double eeNx = 0.0;
constexpr double eeNy = 0.0;
constexpr int FullyEffective = 1;
}  // namespace stocky_bending_y_lips

namespace stocky_bending_y_web {
// Web: lambda_p = 0.0351873 x (9.61213/0.3) / 2 = 0.563708 <= 0.673 -> rho = 1
//   (sharp-corner width 9.7: 0.568861, also below); he1 = he2 = hp/2 = 4.80607, hi = 0.
// Flanges bp/2 each (2.30607), lips cp (1.30607), tred = t: the effective section equals
// the gross one; FullyEffective = 1.
constexpr double lambda_p_h = 0.563708;
constexpr double rho_h = 1.0;
constexpr double he1 = 4.80607;
constexpr double hi = 0.0;
constexpr double he2 = 4.80607;
constexpr double b1e1 = 2.30607;
constexpr double b1e2 = 2.30607;
constexpr double c1e = 1.30607;
constexpr double tred1 = 0.3;
constexpr double tred2 = 0.3;
constexpr double AAeff = stocky_gross::AAg;
constexpr double XXceff = stocky_gross::XXcgg;
constexpr double IIyeff = stocky_gross::IIyg;
constexpr double XXlefteff = stocky_gross::XXgleft;
constexpr double XXrighteff = stocky_gross::XXgright;
constexpr double WWylefteff = stocky_gross::WWygleft;
constexpr double WWyrighteff = stocky_gross::WWygright;
constexpr double eeNx = 0.0;
constexpr double eeNy = 0.0;
constexpr int FullyEffective = 1;
}  // namespace stocky_bending_y_web

// =====================================================================================
// Case 4: buckling factor of a flange under a stress gradient, EN 1993-1-5 Table 4.1
// =====================================================================================
// -1 <= psi < 0 (and the engine's psi >= -1 branch): k = 7.81 - 6.29 psi + 9.78 psi²
// psi < -1: k = 5.98 (1 - psi)², held at its psi = -3 value 95.68 below -3.
// At psi = -1 the first row gives 23.88 (Table 4.1 prints 23.9); at psi = -1.5 the first
// row extended would give 39.25 against 37.375; at psi = -4 the second row unheld would give
// 149.5 and the first row extended 189.45.
namespace flange_k_sigma {
constexpr double psi[] = {0.0, -0.352315, -2.0 / 3.0, -1.0, -1.5, -3.0, -4.0};
constexpr double kSigma[] = {7.81, 11.2400, 16.35, 23.88, 37.375, 95.68, 95.68};
}  // namespace flange_k_sigma

}  // namespace handcalc_minor
