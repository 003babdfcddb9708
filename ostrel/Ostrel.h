/*
 * libOstrel.so: design-code coefficients of SP 16.13330.2017 (as amended by
 * Amendments No. 1-6, the text in force) and EN 1993-1-1.
 *
 * Plain C interface, exported by name. The functions keep no state and
 * allocate nothing. Reals are double in the program's base units (cm, kN,
 * kN/cm2); integers are int32_t; a Boolean is uint8_t (0 = False, 1 = True).
 * "out" arguments are pointers that the caller owns; each is always written.
 * lambda_bar is the conditional (relative) slenderness as the caller computes
 * it: lambda * sqrt(Ry / E) for SP 16, sqrt(A * fy / Ncr) for EN 1993-1-1.
 *
 * Reduction factors returned here are never above 1. A NaN input gives a NaN
 * result (or Ok = False where the function has an Ok flag).
 */
#ifndef OSTREL_OSTREL_H
#define OSTREL_OSTREL_H

#include <stdint.h>

#define OSTREL_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/*
 * phi of a centrally compressed member, SP 16.13330 clause 7.1.3.
 *   sectionType: 1 = type "a", 2 = type "b", 3 = type "c" (Table 7); any
 *                other number is taken as type "c", the lowest curve.
 *   lambdaBar:   conditional slenderness; a negative value is taken as 0.
 * phi from formulas (8)-(9) with alpha, beta of Table 7; phi = 1 for types a
 * and b when lambda_bar < 0.6; for lambda_bar at or above 3.8 (a), 4.4 (b),
 * 5.8 (c) phi is not more than 7.6 / lambda_bar^2 (applied at the boundary
 * itself, as the amended Table D.1 prints it). Never above 1, and 1 at
 * lambda_bar = 0. Reproduces the amended Table D.1 within 0.001.
 */
OSTREL_API double FiSP16(int32_t sectionType, double lambdaBar);

/*
 * phi_e of a solid-web member in eccentric compression in the plane of the
 * moment, SP 16.13330 clause 9.2.2, Table D.3.
 *   lambdaBar: conditional slenderness in the plane of the moment.
 *   mef:       reduced relative eccentricity m * eta (formula (110)).
 * The grid is the amended Table D.3 (lambda_bar 0.5-9.0), completed by the
 * 2011 edition's rows 6.0-14.0 for mef 7-20, where the amended grid is
 * empty. Every printed cell is returned exactly at its grid point; between
 * grid points the value is interpolated bilinearly.
 * Where neither edition prints a value (row 9.0 at mef 2.5-6.5, rows
 * 10.0-14.0 at mef 0.1-6.5) the cell takes the value of the same row at
 * mef = 7, the nearest printed value on the side of the smaller phi_e
 * (phi_e falls as mef grows).
 * Outside the grid the nearest printed row or column is used: lambda_bar
 * below 0.5 and mef below 0.1 take the 0.5 row and the 0.1 column (the
 * smaller phi_e); lambda_bar above 14 and mef above 20 take the 14 row and
 * the 20 column, the last printed ones (for mef > 20 the member is designed
 * as a bending member, clause 9.2.2, and the callers do not ask).
 * The callers take the smaller of phi_e and FiSP16 (note 2 of the table).
 */
OSTREL_API double fie(double lambdaBar, double mef);

/*
 * eta, coefficient of the influence of the section shape of a channel bent
 * in its plane of symmetry (about the axis parallel to the web),
 * SP 16.13330 Table D.2.
 *   eta, ok:             out; ok = 0 where the table gives no value, and eta
 *                        is then NaN.
 *   lambdaBar:           conditional slenderness (0 <= lambda_bar).
 *   m:                   relative eccentricity, 0.1 <= m <= 20.
 *   webToFlangesArea:    area of the web / area of both flanges; this is the
 *                        table's Af/Aw for the tee-shaped types 9 and 11,
 *                        whose "flange" is the channel web and whose "stem"
 *                        the two channel flanges.
 *   signedEccentricity:  position of the force from the centroid of the
 *                        section, measured along the flanges and positive
 *                        towards the flange tips. Positive: the most
 *                        compressed fibre is at the flange tips (the tee's
 *                        stem edge): type 9, rows Af/Aw = 0.5 and >= 1.0.
 *                        Negative: the most compressed fibre is the web (the
 *                        tee's flange): type 11, rows 0.5, 1.0, 1.5, 2.0.
 *                        Zero: the larger eta of the two types (both must
 *                        give a value).
 * Between printed area ratios eta is interpolated linearly; both rows must
 * give a value. Above the last row: type 9 takes its ">= 1.0" row; type 11
 * prints nothing above 2.0, so ok = 0 there. Below the first row the first
 * row is taken when this is the conservative side, i.e. when at that
 * (lambda_bar, m) the first row's eta is not larger than the second's (eta
 * then falls with the area ratio, so the first row overstates it); this
 * holds in every cell of both types, so ok = 0 never comes from this rule.
 * ok = 0 also where the table prints a dash (type 11, rows 1.5 and 2.0 at
 * lambda_bar > 5 or m > 5) and for m outside 0.1 ... 20 or lambda_bar < 0.
 */
OSTREL_API void etaChannel(double* eta, uint8_t* ok, double lambdaBar, double m,
                           double webToFlangesArea, double signedEccentricity);

/*
 * eta of Table D.2 for the back-to-back pair of channels, taken as the
 * I-section of type 5 (bending in the plane of the web).
 *   eta, ok:           out, as for etaChannel.
 *   lambdaBarX:        conditional slenderness in the plane of the moment.
 *   m:                 relative eccentricity, 0.1 <= m <= 20.
 *   flangeToWebArea:   Af/Aw, area of one flange / area of the web (for the
 *                      pair both flanges of one side / both webs, the same
 *                      ratio); the vertical lips are not counted.
 * Rows Af/Aw = 0.25, 0.5 and >= 1.0, interpolated linearly between them;
 * below 0.25 the 0.25 row is taken, which is the conservative side in every
 * cell (eta grows with Af/Aw). ok = 0 for m outside 0.1 ... 20 or
 * lambda_bar < 0.
 */
OSTREL_API void etaDvytavrStr5(double* eta, uint8_t* ok, double lambdaBarX, double m,
                               double flangeToWebArea);

/*
 * mef of a pinned member of doubly symmetric section loaded by end moments,
 * SP 16.13330 clause 9.2.3, Table D.5.
 *   mef:        out.
 *   lambdaBarX: conditional slenderness in the plane of the moments.
 *   eta:        Table D.2 coefficient of the section.
 *   N:          compressive force, kN (> 0).
 *   M1, M2:     end moments, kN*cm; M1 the one larger in absolute value
 *               (M1 > 0, |M2| <= M1); delta = M2 / M1.
 *   Aeff, Wx:   area (cm2) and section modulus of the compressed fibre (cm3).
 * mef,1 = eta * M1 * A / (N * Wc); the table is interpolated linearly in
 * delta, lambda_bar and mef,1 (the printed 2.55 at delta = 0, lambda_bar = 1,
 * mef,1 = 4.0 is a misprint and is read as 3.55). lambda_bar is held to the
 * printed 1 ... 7. mef = mef,1 where the table does not reduce it: for
 * delta above 0.5, for mef,1 below 0.1 (every row prints mef = mef,1 = 0.1
 * there) and for mef,1 above 20 (the member is then designed as a bending
 * member). delta below -1 is taken as -1.
 */
OSTREL_API void mefD5(double* mef, double lambdaBarX, double eta, double N, double M1,
                      double M2, double Aeff, double Wx);

/*
 * c of SP 16.13330 formula (111), stability out of the plane of the moment,
 * by formulas (112)-(114) and Table 21, for the back-to-back pair of lipped
 * channels taken as an I-section with two axes of symmetry.
 *   typeDvytavrFib:   1 = phi_b as for a rolled I-beam (alpha by (Zh.4)),
 *                     2 = as for a welded I-beam (alpha by (Zh.5)); any
 *                     other value is taken as 2.
 *   restraintCase:    restraints of the compressed flange in the span, as
 *                     numbered in Table Zh.1 (1 none, 2 two or more dividing
 *                     the span into equal parts, 3 one at mid-span).
 *   loadCase:         load in the span of Table Zh.1 (1 concentrated,
 *                     2 uniformly distributed).
 *   Mx, N:            moment (kN*cm) and force (kN) of clause 9.2.6 (N > 0);
 *                     they give ex = |Mx / N| of cmax only (the caller
 *                     passes mx as m).
 *   m:                mx = (Mx / N) * (A / Wc), by clause 9.2.6 (its
 *                     absolute value is used).
 *   lambdaY:          slenderness about the minor axis (not conditional).
 *   E, Ry:            kN/cm2.
 *   hw:               distance between the flange centre lines, cm (the h of
 *                     Annex Zh).
 *   tw, bf:           wall thickness and flange width of one channel, cm.
 *   S:                gap between the two webs, cm.
 *   Ag:               gross area, cm2 (of cmax).
 *   Ix, Iy, It:       gross moments of inertia (major, minor) and the
 *                     torsion constant of the pair, cm4.
 *   lefB:             length between restraints of the compressed flange
 *                     (lef of Annex Zh), cm.
 *   sectionTypeTable21: section type of Table 21 (1 = I-section with two
 *                     axes of symmetry).
 *   c:                out, 0 < c <= 1.
 * mx <= 5: (112) c = beta / (1 + alpha * mx), not more than 1, with Table 21
 *   alpha = 0.7 (mx <= 1) or 0.65 + 0.05 * mx (1 < mx <= 5), beta = 1
 *   (lambda_bar_y <= 3.14) or sqrt(phi_c / phi_y) (lambda_bar_y > 3.14),
 *   phi_c = phi_y at lambda_bar_y = 3.14. For a doubly symmetric section
 *   every type of Table 21 gives these values (type 4 with I2/I1 = 1 too),
 *   so sectionTypeTable21 does not change the result.
 * mx >= 10: (113) c = 1 / (1 + mx * phi_y / phi_b), phi_b by Annex Zh for a
 *   beam with two or more restraints of the compressed flange, as (113)
 *   prescribes: psi = 2.25 + 0.07 * alpha (alpha <= 40) or
 *   3.6 + 0.04 * alpha - 3.5e-5 * alpha^2 (40 < alpha <= 400; alpha above 400
 *   is taken as 400, alpha below 0.1 uses the first formula). This row of
 *   Table Zh.1 does not depend on the load or the loaded flange, and (113)
 *   fixes the restraint case, so restraintCase and loadCase do not change
 *   the result either (the callers pass 2, 2 and 1).
 * 5 < mx < 10: (114) c = c5 * (2 - 0.2 * mx) + c10 * (0.2 * mx - 1).
 * phi_y and phi_c are phi of clause 7.1.3 for section type "b" (FiSP16(2, .)),
 * the curve the callers use for phi_y.
 * Annex Zh with the pair: (Zh.3) phi_1 = psi * (Iy / Ix) * (hw / lefB)^2 *
 * E / Ry; (Zh.1)-(Zh.2) phi_b = phi_1 (phi_1 <= 0.85) or
 * 0.68 + 0.21 * phi_1, not more than 1. Rolled: (Zh.4) alpha =
 * 1.54 * (It / Iy) * (lefB / hw)^2 with the pair's It and Iy. Welded: (Zh.5)
 * alpha = 8 * (lefB * t1 / (hw * b))^2 * (1 + a * tw_I^3 / (b * t1^3)),
 * a = 0.5 * hw, with the I-section's flange formed by the two channel flanges
 * and the gap: b = 2 * bf + S, t1 = tw; its web by the two webs, which are
 * separate plates in torsion, so tw_I^3 = 2 * tw^3.
 * lambda_bar_y > 3.14: c is not more than cmax of clause 9.2.5 (whichever of
 *   (112)-(114) gave it), for the section with two axes of symmetry:
 *   cmax = 2 / (1 + delta + sqrt((1 - delta)^2 + 16 / mu * (ex / hw)^2)),
 *   delta = 4 * rho / mu, mu = 8 * omega + 0.156 * It * lambdaY^2 / (Ag * hw^2),
 *   rho = (Ix + Iy) / (Ag * hw^2) (a = 0), ex = |Mx / N|, with 8 * omega = 2,
 *   the ideal I-section's value (Iw = Iy * hw^2 / 4; the pair's own Iw gives
 *   a larger cmax, so this is the safe side). At lambda_bar_y <= 3.14 c is
 *   not limited and Mx, N and Ag do not change the result.
 * Not applied: the rule of clause 9.2.5 for sections narrower than 0.3 of
 * their height.
 */
OSTREL_API void c111Dvytavr(int32_t typeDvytavrFib, int32_t restraintCase, int32_t loadCase,
                            double Mx, double N, double m, double lambdaY, double E, double Ry,
                            double hw, double tw, double bf, double S, double Ag, double Ix,
                            double Iy, double It, double lefB, int32_t sectionTypeTable21,
                            double* c);

/*
 * chi of flexural (and torsional) buckling, EN 1993-1-1 6.3.1.2.
 *   curve: 1 = a0, 2 = a, 3 = b, 4 = c, 5 = d (alpha 0.13, 0.21, 0.34, 0.49,
 *          0.76, Table 6.1); any other number is taken as curve d.
 * chi = 1 / (Phi + sqrt(Phi^2 - lambda_bar^2)), Phi = 0.5 * (1 + alpha *
 * (lambda_bar - 0.2) + lambda_bar^2); chi = 1 for lambda_bar <= 0.2 and never
 * above 1.
 */
OSTREL_API double hiEC3(int32_t curve, double lambdaBar);

/*
 * chi_LT of lateral-torsional buckling, general case, EN 1993-1-1 6.3.2.2.
 *   curve: 1 = a, 2 = b, 3 = c, 4 = d (alpha_LT 0.21, 0.34, 0.49, 0.76,
 *          Table 6.3); any other number is taken as curve d.
 * chi_LT = 1 / (Phi_LT + sqrt(Phi_LT^2 - lambda_bar_LT^2)), Phi_LT = 0.5 *
 * (1 + alpha_LT * (lambda_bar_LT - 0.2) + lambda_bar_LT^2); chi_LT = 1 for
 * lambda_bar_LT <= 0.2 (6.3.2.2(4)) and never above 1.
 */
OSTREL_API double hiLTEC3GenegalCase(int32_t curve, double lambdaBarLT);

#ifdef __cplusplus
}
#endif

#endif /* OSTREL_OSTREL_H */
