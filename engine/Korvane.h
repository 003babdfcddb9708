// Public interface of the effective-section engine libKorvane.so.
//
// Both sides include this header: the engine, which fills the records, and
// the programs, which own them. Everything here is C-compatible: records of
// double, int32_t and uint8_t laid out in declaration order, passed by
// pointer, scalars by value, no return values, nothing allocated across the
// boundary. Units are the caller's base units: cm, cm², cm³, cm⁴, cm⁶,
// kN, kN·cm, kN/cm², kg/m, angles in degrees.
#ifndef KORVANE_H
#define KORVANE_H

#include <stdint.h>

/* Exported by name from libKorvane.so; everything else stays hidden. */
#define KORVANE_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* ---------------------------------------------------------------------------
 * Full-section geometry: outside dimensions and nominal (coated) thickness.
 * ------------------------------------------------------------------------- */

typedef struct TGeometryFullSectionChannel {
    double hg, tg, bg1, bg2, r;
} TGeometryFullSectionChannel;

/* Lipped channel: hg web depth, tg coated wall thickness, bg1/bg2 flange
 * widths, cg1/cg2 lip lengths (outer dimensions), Alfa1/Alfa2 interior
 * flange-lip angles (90 = lip perpendicular to the flange), r11 web-flange 1,
 * r12 flange 1-lip 1, r21 web-flange 2, r22 flange 2-lip 2 inner radii. */
typedef struct TGeometryFullSectionLippedChannel {
    double hg, tg, bg1, bg2, cg1, cg2, Alfa1, Alfa2, r11, r12, r21, r22;
} TGeometryFullSectionLippedChannel;

typedef struct TGeometryFullSectionZed {
    double hg, tg, bg1, bg2, cg1, cg2, Alfa1, Alfa2, r11, r12, r21, r22;
} TGeometryFullSectionZed;

typedef struct TGeometryFullSectionSigma {
    double hg, tg, bg1, bg2, hg1, hg2, dg, cg1, cg2, Alfa1, Alfa2, r11, r12, r21, r22, r0;
} TGeometryFullSectionSigma;

typedef struct TGeometryFullSectionLippedChannelPLUS {
    double hg, tg, bg1, bg2, cg1, cg2, dg1, dg2, Alfa3, Alfa4, r;
} TGeometryFullSectionLippedChannelPLUS;

typedef struct TGeometryDoubleChannel {
    double hg, tg, bg1, bg2, r, S;
} TGeometryDoubleChannel;

typedef struct TGeometryDoubleLippedChannel {
    double hg, tg, bg, cg, r, S;
} TGeometryDoubleLippedChannel;

typedef struct TGeometryDoubleSigmaLip {
    double hg, tg, bg, hg1, hg2, dg, cg, r, S;
} TGeometryDoubleSigmaLip;

typedef struct TGeometryDoubleLippedChannelPLUS {
    double hg, tg, bg, cg, dg, Alfa3, r, S;
} TGeometryDoubleLippedChannelPLUS;

/* ---------------------------------------------------------------------------
 * Effective-section drawing records: effective (e) and ineffective (i) parts
 * of each plane element, filled by the transform procedures.
 * ------------------------------------------------------------------------- */

typedef struct TGeometryEffSectionChannelUni {
    double b1e, b1i, he1, hi, he2, b2e, b2i, tred1, tred2, bt1, bt2;
} TGeometryEffSectionChannelUni;

typedef struct TGeometryEffSectionLippedChannelUni {
    double c1e, c1i, b1e1, b1i, b1e2, he1, hi, he2, b2e1, b2i, b2e2, c2e, c2i, tred1, tred2;
} TGeometryEffSectionLippedChannelUni;

typedef struct TGeometryEffSectionZedUni {
    double he1, hi, he2, b1e1, b1e2, b1i, c1e, c1i, b2e1, b2e2, b2i, c2e, c2i, tred1, tred2;
} TGeometryEffSectionZedUni;

typedef struct TGeometryEffSectionSigmaUni {
    double c1e, c1i, b1e1, b1e2, b1i, hdne1, hdne2, hdni, hmde1, hmde2, hmdi,
           hupe1, hupe2, hupi, b2e1, b2e2, b2i, c2e, c2i, tred1, tred2;
} TGeometryEffSectionSigmaUni;

typedef struct TGeometryEffSectionLippedChannelPLUSuni {
    double d1e, d1i, b1e1, b1i, b1e2, he1, hi, he2, b2e1, b2i, b2e2, d2e, d2i, tred1, tred2;
} TGeometryEffSectionLippedChannelPLUSuni;

typedef struct TGeometryEffDoubleChanneluni {
    double b1e, b1i, b2e, b2i, he1, he2, hi, tred1, tred2, bt1, bt2;
} TGeometryEffDoubleChanneluni;

typedef struct TGeometryEffDoubleLippedChannelUni {
    double b1e1, b1e2, b1i, b2e1, b2e2, b2i, he1, he2, hi, c1e, c1i, c2e, c2i, tred1, tred2;
} TGeometryEffDoubleLippedChannelUni;

typedef struct TGeometryEffDoubleSigmaLipUni {
    double b1e1, b1e2, b1i, b2e1, b2e2, b2i, hdne1, hdne2, hdni, hmde1, hmde2, hmdi,
           hupe1, hupe2, hupi, c1e, c1i, c2e, c2i, tred1, tred2;
} TGeometryEffDoubleSigmaLipUni;

typedef struct TGeometryEffSectionDoubleLippedChannelPLUSuni {
    double d1e, d1i, b1e1, b1i, b1e2, he1, hi, he2, b2e1, b2i, b2e2, d2e, d2i, tred1, tred2;
} TGeometryEffSectionDoubleLippedChannelPLUSuni;

/* ---------------------------------------------------------------------------
 * Additional drawing geometry: notional flat widths (p), corner dimensions
 * (gr..) and the lengths the drawing adds next to corners (deltaB..).
 * Alfa01/Alfa02 hold degrees; drawing code converts.
 * ------------------------------------------------------------------------- */

typedef struct TGeometrySectionChannelAdd {
    double bp1, hp, bp2, deltaB, gr;
} TGeometrySectionChannelAdd;

typedef struct TGeometrySectionLippedChannelAdd {
    double cp1, bp1, hp, bp2, cp2, deltaB, deltaB12, deltaB22, gr11, gr12, gr21, gr22;
} TGeometrySectionLippedChannelAdd;

typedef struct TGeometryEffSectionZedAdd {
    double bp1, bp2, hp, cp1, cp2, gr11, gr12, gr21, gr22, deltaB, deltaB12, deltaB22;
} TGeometryEffSectionZedAdd;

typedef struct TGeometryEffSectionSigmaAdd {
    double cp1, bp1, hpdn, hpmd, hpup, bp2, cp2, gr11, gr12, gr21, gr22, gr01, gr02,
           deltaB, deltaB12, deltaB22, Alfa01, Alfa02, deltaB01, deltaB02;
} TGeometryEffSectionSigmaAdd;

typedef struct TGeometrySectionLippedChannelPLUSAdd {
    double dp1, cp1, bp1, hp, bp2, cp2, dp2, rc, t, gr11, gr13, gr24, deltaB11, deltaB13, deltaB24;
} TGeometrySectionLippedChannelPLUSAdd;

typedef struct TGeometryEffDoubleChannelAdd {
    double bp1, bp2, hp, deltaB, gr;
} TGeometryEffDoubleChannelAdd;

typedef struct TGeometryEffDoubleLippedChannelAdd {
    double bp, hp, cp, deltaB, gr;
} TGeometryEffDoubleLippedChannelAdd;

typedef struct TGeometryEffDoubleSigmaLipAdd {
    double cp, bp, hpdn, hpmd, hpup, gr11, gr01, gr02, deltaB, deltaB01, deltaB02, Alfa01, Alfa02;
} TGeometryEffDoubleSigmaLipAdd;

typedef struct TGeometrySectionDoubleLippedChannelPLUSAdd {
    double dp, cp, bp, hp, gr11, gr13, deltaB11, deltaB13;
} TGeometrySectionDoubleLippedChannelPLUSAdd;

/* ---------------------------------------------------------------------------
 * Section properties.
 * ------------------------------------------------------------------------- */

/* Gross section of a single profile; x from the web mid-line towards the
 * lips, y from the mid-line of flange 1 towards flange 2. */
typedef struct TGrossSectionPropertiesSingle {
    double AAg;                 /* area, cm² */
    double XXcgg, YYcgg;        /* centroid, cm */
    double IIxg, IIyg;          /* centroidal second moments, cm⁴ */
    double YYdown, YYup;        /* centroid to bottom / top fibre, cm */
    double XXgleft, XXgright;   /* centroid to left / right fibre, cm */
    double iiixg, iiiyg;        /* radii of gyration, cm */
    double zz0g;                /* centroid from the outer face of the web, cm */
    double WWxgdown, WWxgup;    /* moduli about x, cm³ */
    double WWygleft, WWygright; /* moduli about y, cm³ */
    double IIxy;                /* product moment, cm⁴ */
    double AlfaGRADUS;          /* principal-axis angle, degrees */
    double IImax, IImin;        /* principal second moments, cm⁴ */
    double iiimax, iiimin;      /* principal radii of gyration, cm */
    double IIt;                 /* torsion constant, cm⁴ */
    double WWt;                 /* torsion modulus, cm³ */
    double IIw;                 /* warping constant, cm⁶ */
    double wwmax;               /* largest sectorial coordinate, cm² */
    double WWw;                 /* warping modulus, cm⁴ */
    double IIp;                 /* polar second moment, cm⁴ */
    double Xci;                 /* shear centre x in the section reference, cm */
    double YYci, XXci;          /* shear centre relative to the centroid, cm */
    double lc;                  /* developed mid-line length, cm */
    double weight;              /* kg/m */
} TGrossSectionPropertiesSingle;

typedef struct TGrossSectionPropertiesSingleZed {
    double AAg, XXcgg, YYcgg, IIxg, IIyg, YYdown, YYup, XXgleft, XXgright, iiixg, iiiyg, zz0g,
           WWxgdown, WWxgup, WWygleft, WWygright, IIxy, AlfaGRADUS, IImax, IImin, iiimax, iiimin,
           IIt, WWt, IIw, wwmax, WWw, IIp, Xci, YYci, XXci, lc, weight;
    double WWxglip1, WWxglip2;
    double Vdn, Vup, Uleft, Uright;
    double WWugdown, WWugup, WWvgleft, WWvgright;
} TGrossSectionPropertiesSingleZed;

typedef struct TGrossSectionPropertiesDouble {
    double AAg, XXcggSingl, YYcgg, IIxg, IIyg, YYdown, YYup, iiixg, iiiyg, WWxg, WWyg, IIt, IIw, weight;
} TGrossSectionPropertiesDouble;

typedef struct TEffSectionPropertiesSingle {
    double AAeff, XXceff, YYceff, IIxeff, IIyeff, YYdowneff, YYupeff, XXlefteff, XXrighteff,
           iiixeff, iiiyeff, zz0eff, WWxdowneff, WWxupeff, WWylefteff, WWyrighteff,
           eeNx, eeNy; /* shift of the effective centroid from the gross one, cm */
} TEffSectionPropertiesSingle;

typedef struct TEffSectionPropertiesSingleZed {
    double AAeff, XXceff, YYceff, IIxeff, IIyeff, YYdowneff, YYupeff, XXlefteff, XXrighteff,
           iiixeff, iiiyeff, zz0eff, WWxdowneff, WWxupeff, WWxefflip1, WWxefflip2,
           WWylefteff, WWyrighteff, eeNx, eeNy;
} TEffSectionPropertiesSingleZed;

typedef struct TEffSectionPropertiesDouble {
    double AAeff, XXceffSingl, YYceff, IIxeff, IIyeff, YYdowneff, YYupeff, iiixeff, iiiyeff,
           WWxdowneff, WWxupeff, WWyeff, eeNy;
} TEffSectionPropertiesDouble;

/* ---------------------------------------------------------------------------
 * The engine's own effective-geometry records of the single lipped channel.
 * Widths of flanges and lips are notional, measured from the projected
 * midpoint of the adjacent corner.
 * ------------------------------------------------------------------------- */

typedef struct TEffGeometryLippedChannel {
    double c1e, c1i, b1e1, b1e2, b1i, he1, hi, he2, b2e1, b2e2, b2i, c2e, c2i;
    double tred1, tred2;              /* thickness of edge stiffeners 1 and 2 */
    double deltaB, deltaB12, deltaB22; /* written by the gross step */
    double bp1, bp2, hp, cp1, cp2;     /* notional flat widths */
    double gr11, gr12, gr21, gr22;     /* corner widths */
} TEffGeometryLippedChannel;

/* Major-axis cases: flange 2 and lip 2 in compression. */
typedef struct TEffGeometryLippedChannelBend {
    double heff, he1, hi, he2, b2e1, b2e2, b2i, c2e, c2i, tred2;
    double deltaB, deltaB12, deltaB22, bp1, bp2, hp, cp1, cp2, gr11, gr12, gr21, gr22;
} TEffGeometryLippedChannelBend;

/* ---------------------------------------------------------------------------
 * Holes.
 * ------------------------------------------------------------------------- */

/* Holes along the member for the AISI procedures. */
typedef struct THoleDataAISI {
    int32_t TypeHole;   /* 0 circular, 1 non-circular */
    double DDh;         /* depth of the hole across the web, cm */
    double LLh;         /* length of a non-circular hole along the member, cm */
    double SSh;         /* centre-to-centre spacing along the member, cm */
    int32_t NumberHoles;/* member length / SSh, truncated; kept by the caller */
} THoleDataAISI;

/* Bolt holes of a cross-section. Booleans are one byte, 0 or 1. */
typedef struct TSectionHoleArrangement {
    int32_t NumberHolesWeb;
    double HoleSpacingWeb[4];  /* a.1 .. a.4, cm */
    uint8_t prHoleFlange1;
    uint8_t prHoleFlange2;
    double bh1, bh2;           /* positions of the flange holes, cm */
    double dia0w;              /* diameter of the web holes, cm */
    double dia0f;              /* diameter of the flange holes, cm */
    uint8_t prBigHole;         /* the web hole is a service hole */
} TSectionHoleArrangement;

/* ---------------------------------------------------------------------------
 * Message sink. A refused input is reported here (text in UTF-8, English
 * sentence then Russian) and the procedure returns at once. The default
 * handler writes to standard error.
 *
 * Every procedure that computes a section (effective sections of every load
 * case and variant, net and effective-net sections) refuses a section with a
 * flat part of zero or negative length: web, flange, lip or second return,
 * measured between the tangent points of its corners on the outer face. The
 * error names the part and the least outer dimension that leaves it a flat
 * part; it is reported after the gross outputs are written and before any
 * effective width (the net procedures write nothing). The single lipped
 * channel's procedures then refuse, in the same way, a lip leaning towards
 * the web (Alfa below 90) whose cut end's inner corner comes within tg/2 of
 * the web's mid-line, cg ≥ (bg − tg·(1 + sin Alfa))/cos Alfa: the error names
 * the lip and the length it must stay below.
 * ------------------------------------------------------------------------- */

typedef enum KorvaneMessageIcon {
    KorvaneIconError = 0,
    KorvaneIconWarning = 1
} KorvaneMessageIcon;

typedef void (*KorvaneMessageHandler)(const char *textUtf8, int32_t icon, void *context);

/* Installs the handler (NULL restores the default) and its context. */
KORVANE_API void KorvaneSetMessageHandler(KorvaneMessageHandler handler, void *context);

/* ---------------------------------------------------------------------------
 * Effective-section procedures of the single lipped channel (EN 1993-1-3 with
 * EN 1993-1-5, and SP 16.13330 / SP 260). Every procedure computes the gross
 * section, checks its design inputs, reduces the plane elements and the edge
 * stiffeners and returns the effective section. A refused input is reported
 * through the message sink and the procedure returns at once, leaving the
 * outputs it had not reached as the caller left them. An invalid operation,
 * a division by zero or an overflow raises korvane::ArithmeticError (C++
 * callers); the caller's floating-point environment is restored.
 *
 * Parameters: Geometry (outside dimensions, cm; angles in degrees); DistFlag
 * (1: treat the edge stiffeners for distortional buckling); StressMode (0:
 * slenderness from Fy, 1: from SigmaComEd); E (kN/cm²); Nu; Fy (kN/cm²; the
 * SP procedures take the design resistance); GammaM0; SigmaComEd (kN/cm²);
 * Tcoat (total coating thickness, cm); N (kN, compression positive); Ecc
 * (cm); M, Mx (kN·cm).
 *
 * The detailed procedures (no suffix) return every property through its own
 * pointer, in the orders of the three lists below.
 * ------------------------------------------------------------------------- */

/* The 32 gross properties after AAg, in the order of the detailed procedures
 * (zz0g before iiixg and iiiyg). */
#define KORVANE_DETAILED_GROSS_AFTER_AAG \
    double *XXcgg, double *YYcgg, double *IIxg, double *IIyg, double *YYdown, double *YYup, \
    double *XXgleft, double *XXgright, double *zz0g, double *iiixg, double *iiiyg, \
    double *WWxgdown, double *WWxgup, double *WWygleft, double *WWygright, double *IIxy, \
    double *AlfaGRADUS, double *IImax, double *IImin, double *iiimax, double *iiimin, \
    double *IIt, double *WWt, double *IIw, double *wwmax, double *WWw, double *IIp, \
    double *Xci, double *YYci, double *XXci, double *lc, double *weight

/* All 33 gross properties of the detailed stress-driven procedures. */
#define KORVANE_DETAILED_GROSS double *AAg, KORVANE_DETAILED_GROSS_AFTER_AAG

/* The 18 effective properties, in the order of TEffSectionPropertiesSingle. */
#define KORVANE_DETAILED_EFFECTIVE \
    double *AAeff, double *XXceff, double *YYceff, double *IIxeff, double *IIyeff, \
    double *YYdowneff, double *YYupeff, double *XXlefteff, double *XXrighteff, \
    double *iiixeff, double *iiiyeff, double *zz0eff, double *WWxdowneff, double *WWxupeff, \
    double *WWylefteff, double *WWyrighteff, double *eeNx, double *eeNy

/* Uniform compression. */
KORVANE_API void LippedChannelFullEffSectionUniformComp(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    KORVANE_DETAILED_GROSS, TEffGeometryLippedChannel *EffGeom, int32_t *FullyEffective,
    KORVANE_DETAILED_EFFECTIVE);
KORVANE_API void LippedChannelFullEffSectionUniformCompEC(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    TGrossSectionPropertiesSingle *Gross, TEffGeometryLippedChannel *EffGeom,
    int32_t *FullyEffective, TEffSectionPropertiesSingle *Eff);
KORVANE_API void LippedChannelFullEffSectionUniformCompSP(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    TGrossSectionPropertiesSingle *Gross, TEffGeometryLippedChannel *EffGeom,
    int32_t *FullyEffective, TEffSectionPropertiesSingle *Eff);

/* Major-axis bending, flange 2 and lip 2 in compression. */
KORVANE_API void LippedChannelFullEffSectionBendX(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    KORVANE_DETAILED_GROSS, TEffGeometryLippedChannelBend *EffGeom, int32_t *FullyEffective,
    KORVANE_DETAILED_EFFECTIVE);
KORVANE_API void LippedChannelFullEffSectionBendXEC(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    TGrossSectionPropertiesSingle *Gross, TEffGeometryLippedChannelBend *EffGeom,
    int32_t *FullyEffective, TEffSectionPropertiesSingle *Eff);
KORVANE_API void LippedChannelFullEffSectionBendXSP(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    TGrossSectionPropertiesSingle *Gross, TEffGeometryLippedChannelBend *EffGeom,
    int32_t *FullyEffective, TEffSectionPropertiesSingle *Eff);

/* Minor-axis bending, lips in compression. */
KORVANE_API void LippedChannelFullEffSectionBendYcomprLip(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    KORVANE_DETAILED_GROSS, TEffGeometryLippedChannel *EffGeom, int32_t *FullyEffective,
    KORVANE_DETAILED_EFFECTIVE);
KORVANE_API void LippedChannelFullEffSectionBendYcomprLipEC(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    TGrossSectionPropertiesSingle *Gross, TEffGeometryLippedChannel *EffGeom,
    int32_t *FullyEffective, TEffSectionPropertiesSingle *Eff);
KORVANE_API void LippedChannelFullEffSectionBendYcomprLipSP(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    TGrossSectionPropertiesSingle *Gross, TEffGeometryLippedChannel *EffGeom,
    int32_t *FullyEffective, TEffSectionPropertiesSingle *Eff);

/* Minor-axis bending, web in compression. */
KORVANE_API void LippedChannelFullEffSectionBendYcomprWeb(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    KORVANE_DETAILED_GROSS, TEffGeometryLippedChannel *EffGeom, int32_t *FullyEffective,
    KORVANE_DETAILED_EFFECTIVE);
KORVANE_API void LippedChannelFullEffSectionBendYcomprWebEC(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    TGrossSectionPropertiesSingle *Gross, TEffGeometryLippedChannel *EffGeom,
    int32_t *FullyEffective, TEffSectionPropertiesSingle *Eff);
KORVANE_API void LippedChannelFullEffSectionBendYcomprWebSP(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    TGrossSectionPropertiesSingle *Gross, TEffGeometryLippedChannel *EffGeom,
    int32_t *FullyEffective, TEffSectionPropertiesSingle *Eff);

/* Axial force at the gross centroid, with the shift of the effective
 * centroid (iterated until it settles, at most 50 cycles). The first gross
 * output stands third. Only Fy is checked (|Fy| < 0.001 refused). N = 0, or
 * a tensile N, gives the gross section: widths whole, effective properties
 * equal to the gross ones, FullyEffective 1. */
KORVANE_API void LippedChannelFullEffSectionComp(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag, double *AAg,
    double E, double Nu, double N, double Fy, double GammaM0, double Tcoat,
    KORVANE_DETAILED_GROSS_AFTER_AAG, TEffGeometryLippedChannel *EffGeom,
    int32_t *FullyEffective, KORVANE_DETAILED_EFFECTIVE);
KORVANE_API void LippedChannelFullEffSectionCompNc(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag,
    TGrossSectionPropertiesSingle *Gross, double E, double Nu, double N, double Fy,
    double GammaM0, double Tcoat, TEffGeometryLippedChannel *EffGeom,
    int32_t *FullyEffective, TEffSectionPropertiesSingle *Eff);

/* Given major-axis moment, compressing flange 2: major-axis bending at the
 * stress |Mx|/Weff, iterated until the modulus settles (at most 50 cycles).
 * Only Fy is checked. */
KORVANE_API void LippedChannelFullEffSectionBendMx(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag, double *AAg,
    double E, double Nu, double Mx, double Fy, double GammaM0, double Tcoat,
    KORVANE_DETAILED_GROSS_AFTER_AAG, TEffGeometryLippedChannelBend *EffGeom,
    int32_t *FullyEffective, KORVANE_DETAILED_EFFECTIVE);

/* Axial force with eccentricity (towards the lips positive) and minor-axis
 * moment (positive compressing the lips), iterated on the effective centroid
 * (at most 50 cycles). No input is checked: a zero or negative Fy or GammaM0
 * ends in ArithmeticError. With no compressed fibre (N = M = 0, or the whole
 * section in tension) the result is the gross section, fully effective. */
KORVANE_API void LippedChannelFullEffSectionEM(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag, double *AAg,
    double E, double Nu, double N, double Ecc, double M, double Fy, double GammaM0,
    double Tcoat, KORVANE_DETAILED_GROSS_AFTER_AAG, TEffGeometryLippedChannel *EffGeom,
    int32_t *FullyEffective, KORVANE_DETAILED_EFFECTIVE);
KORVANE_API void LippedChannelFullEffSectionEM_EC(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t DistFlag,
    TGrossSectionPropertiesSingle *Gross, double E, double Nu, double N, double Ecc,
    double M, double Fy, double GammaM0, double Tcoat, TEffGeometryLippedChannel *EffGeom,
    int32_t *FullyEffective, TEffSectionPropertiesSingle *Eff);

/* ===========================================================================
 * AISI S100 effective sections, drawing transforms and net sections of the
 * single lipped channel.
 * ======================================================================== */

/* Effective geometry of one channel of the back-to-back lipped channel:
 * effective (e) and ineffective (i) widths of flange 1, flange 2, the web and
 * the lips, the thicknesses of edge stiffeners 1 and 2, and the corner
 * quantities (deltaB = rm − gr; bp, hp, cp notional widths; gr the
 * notional-width correction of every corner), cm. */
typedef struct TEffGeometryDoubleLippedChannel {
    double b1e1, b1e2, b1i, b2e1, b2e2, b2i, he1, he2, hi, c1e, c1i, c2e, c2i;
    double tred1, tred2;
    double deltaB, bp, hp, cp, gr;
} TEffGeometryDoubleLippedChannel;

/* Net section of the single lipped channel (gross section less the bolt
 * holes): the first sixteen fields of TEffSectionPropertiesSingle in meaning
 * and order; cm, cm², cm³, cm⁴. */
typedef struct TNetSectionPropertiesSingle {
    double AAnet, XXcnet, YYcnet, IIxnet, IIynet, YYdownnet, YYupnet, XXleftnet, XXrightnet,
           iiixnet, iiiynet, zz0net, WWxdownnet, WWxupnet, WWyleftnet, WWyrightnet;
} TNetSectionPropertiesSingle;

/* AISI S100 effective sections. Parameters: Geometry (outside dimensions,
 * cm; angles in degrees); HoleFlag (1: the web has the holes along the
 * member of Holes; any other value: no holes, Holes not read); Holes; E
 * (kN/cm²); Nu; F (kN/cm², the compressive stress at which the widths are
 * found, only |F| is used); Tcoat (total coating thickness, cm). Outputs:
 * Gross (all fields), EffGeom (AISI flat widths with the corner quantities
 * and notional widths of the drawing transforms), FullyEffective (1 when the
 * effective section equals the gross one), Eff. A refused input (zero
 * stress, shear centre, holes, a lip of a flange taken as edge-stiffened
 * beyond D/w = 0.8 — D the out-to-out lip depth, w the flat flange — checked
 * after the gross section and before any effective width) is reported
 * through the message sink and the procedure returns at once. The
 * neutral-axis passes of bending stop once the iterated value settles: in
 * minor-axis bending at a fixed point (x̄ moving by less than 1e-6 of
 * itself), in major-axis bending when the web's effective width moves by
 * less than 0.001 of itself. A run that has not settled after 50 passes
 * (passes cycling near a switch of the plate rules) keeps, of its last eight
 * passes, the one with the smallest effective modulus at the fibre where F
 * acts (the compressed flange in major-axis bending; the lip side with the
 * lips or the web compressed; the web with the web at the given stress),
 * the latest of equal ones, with all its outputs. */
KORVANE_API void LippedChannelFullEffSectionUniformCompAISI(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t HoleFlag, const THoleDataAISI *Holes,
    double E, double Nu, double F, double Tcoat, TGrossSectionPropertiesSingle *Gross,
    TEffGeometryLippedChannel *EffGeom, int32_t *FullyEffective, TEffSectionPropertiesSingle *Eff);
/* Major-axis bending, flange 2 and lip 2 compressed; F at the extreme
 * compression fibre. Mode is accepted and not read; Holes follows the reals. */
KORVANE_API void LippedChannelFullEffSectionBendXAISI(
    const TGeometryFullSectionLippedChannel *Geometry, int32_t Mode, uint8_t HoleFlag, double E,
    double Nu, double F, double Tcoat, const THoleDataAISI *Holes, TGrossSectionPropertiesSingle *Gross,
    TEffGeometryLippedChannelBend *EffGeom, int32_t *FullyEffective, TEffSectionPropertiesSingle *Eff);
/* Minor-axis bending, lips compressed; F at the outer face of the lips (of a
 * lip leaning inwards, at the outer face of its corner with the flange). The
 * web is in tension and loses its holes, whose data are checked as in
 * uniform compression. A flange wholly in tension is whole in all three
 * minor-axis cases. */
KORVANE_API void LippedChannelFullEffSectionBendYcomprLipAISI(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t HoleFlag, const THoleDataAISI *Holes,
    double E, double Nu, double F, double Tcoat, TGrossSectionPropertiesSingle *Gross,
    TEffGeometryLippedChannel *EffGeom, int32_t *FullyEffective, TEffSectionPropertiesSingle *Eff);
/* Minor-axis bending, web compressed; F at the lip-side extreme fibre (the
 * outer face of the lips of the wider flange, the tip of a lip leaning
 * outwards, or the outer face of the flange-lip corner of a lip leaning
 * inwards), the web's and flanges' stresses derived from it in every pass. */
KORVANE_API void LippedChannelFullEffSectionBendYcomprWebAISI(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t HoleFlag, const THoleDataAISI *Holes,
    double E, double Nu, double F, double Tcoat, TGrossSectionPropertiesSingle *Gross,
    TEffGeometryLippedChannel *EffGeom, int32_t *FullyEffective, TEffSectionPropertiesSingle *Eff);
/* Minor-axis bending, web compressed at the stress F itself, computed once;
 * the flanges take their stress from F at the web's outer face and are
 * compressed at their web end. */
KORVANE_API void LippedChannelFullEffSectionBendYcomprWebAISI_(
    const TGeometryFullSectionLippedChannel *Geometry, uint8_t HoleFlag, const THoleDataAISI *Holes,
    double E, double Nu, double F, double Tcoat, TGrossSectionPropertiesSingle *Gross,
    TEffGeometryLippedChannel *EffGeom, int32_t *FullyEffective, TEffSectionPropertiesSingle *Eff);

/* Drawing transforms: the engine's effective geometry (input, read whole
 * before any output is written, so an output may share its storage) into the
 * drawing records Uni and Add. The plain transforms follow the EC and SP
 * procedures (notional widths), the AISI ones the AISI procedures (flat
 * widths, to which the corner parts deltaB.. are added). The bending
 * transforms read only tg of Geometry (thickness of the tension stiffener). */
KORVANE_API void LippedChannelTransformC(const TEffGeometryLippedChannel *EffGeom,
    TGeometryEffSectionLippedChannelUni *Uni, TGeometrySectionLippedChannelAdd *Add);
KORVANE_API void LippedChannelTransformCAISI(const TEffGeometryLippedChannel *EffGeom,
    TGeometryEffSectionLippedChannelUni *Uni, TGeometrySectionLippedChannelAdd *Add);
KORVANE_API void LippedChannelTransform(const TGeometryFullSectionLippedChannel *Geometry,
    const TEffGeometryLippedChannelBend *EffGeom, TGeometryEffSectionLippedChannelUni *Uni,
    TGeometrySectionLippedChannelAdd *Add);
KORVANE_API void LippedChannelTransformAISI(const TGeometryFullSectionLippedChannel *Geometry,
    const TEffGeometryLippedChannelBend *EffGeom, TGeometryEffSectionLippedChannelUni *Uni,
    TGeometrySectionLippedChannelAdd *Add);
KORVANE_API void DoubleLippedChannelTransform(const TEffGeometryDoubleLippedChannel *EffGeom,
    TGeometryEffDoubleLippedChannelUni *Uni, TGeometryEffDoubleLippedChannelAdd *Add);
KORVANE_API void DoubleLippedChannelTransformAISI(const TEffGeometryDoubleLippedChannel *EffGeom,
    TGeometryEffDoubleLippedChannelUni *Uni, TGeometryEffDoubleLippedChannelAdd *Add);

/* Net section: the gross section less the bolt holes of Holes, with the web
 * holes of diameter Dia0w and the flange holes of diameter Dia0f (cm, in
 * place of the record's diameters); Tcoat (cm). Writes every field of Net;
 * shows no message but the refusals of a section (above). NumberHolesWeb
 * outside 0..4 is an invalid operation. */
KORVANE_API void LippedChannelNetSectionProperties(const TGeometryFullSectionLippedChannel *Geometry,
    const TSectionHoleArrangement *Holes, TNetSectionPropertiesSingle *Net, double Dia0w, double Dia0f,
    double Tcoat);
/* Effective net area AeffNet (cm²): the effective section that an EC or SP
 * procedure left in EffGeom (notional widths) less the holes of Holes with
 * their own diameters; Tcoat (cm). */
KORVANE_API void LippedChannelEffNetSectionProperties(const TGeometryFullSectionLippedChannel *Geometry,
    const TEffGeometryLippedChannel *EffGeom, const TSectionHoleArrangement *Holes, double Tcoat,
    double *AeffNet);

/* ======================== end of the AISI, transform and net block ======== */

/* ===========================================================================
 * The back-to-back (double) lipped channel: two equal lipped channels, webs
 * parallel, gap S between the webs. Gross section, effective sections by
 * EN 1993-1-3 / EN 1993-1-5 (EC), SP 16.13330 / SP 260 (SP) and AISI S100,
 * net and effective-net sections. Widths in TEffGeometryDoubleLippedChannel
 * are those of one channel: notional widths from the EC and SP procedures,
 * AISI flat widths from the AISI ones. Gross and effective records: the
 * pair, XXcggSingl / XXceffSingl from one channel's web midline, YYcgg /
 * YYceff from the midline of flange 1. A refused input is reported through
 * the message sink and the procedure returns at once, leaving the outputs
 * it had not reached as the caller left them.
 * ======================================================================== */

/* Net section of the double lipped channel (the pair less the bolt holes,
 * the same holes in each channel): the first twelve fields of
 * TEffSectionPropertiesDouble in meaning and order; cm, cm², cm³, cm⁴. */
typedef struct TNetSectionPropertiesDouble {
    double AAnet, XXcnetSingl, YYcnet, IIxnet, IIynet, YYdownnet, YYupnet, iiixnet, iiiynet,
           WWxdownnet, WWxupnet, WWynet;
} TNetSectionPropertiesDouble;

/* The 14 gross properties of the detailed double procedures, in the order of
 * TGrossSectionPropertiesDouble; the first of them stands apart in the
 * force case, hence the list after AAg. */
#define KORVANE_DOUBLE_DETAILED_GROSS_AFTER_AAG \
    double *XXcggSingl, double *YYcgg, double *IIxg, double *IIyg, double *YYdown, double *YYup, \
    double *iiixg, double *iiiyg, double *WWxg, double *WWyg, double *IIt, double *IIw, double *weight
#define KORVANE_DOUBLE_DETAILED_GROSS double *AAg, KORVANE_DOUBLE_DETAILED_GROSS_AFTER_AAG
/* Uniform compression returns 11 effective properties: no WWxupeff, no eeNy. */
#define KORVANE_DOUBLE_DETAILED_EFFECTIVE_UNIFORM \
    double *AAeff, double *XXceffSingl, double *YYceff, double *IIxeff, double *IIyeff, \
    double *YYdowneff, double *YYupeff, double *iiixeff, double *iiiyeff, double *WWxdowneff, \
    double *WWyeff
/* Bending and the force case return all 13, in record order. */
#define KORVANE_DOUBLE_DETAILED_EFFECTIVE_ALL \
    double *AAeff, double *XXceffSingl, double *YYceff, double *IIxeff, double *IIyeff, \
    double *YYdowneff, double *YYupeff, double *iiixeff, double *iiiyeff, double *WWxdowneff, \
    double *WWxupeff, double *WWyeff, double *eeNy

/* Uniform compression at SigmaComEd. Inputs as the single channel's
 * procedures: Geometry (cm), DistFlag (1: distortional buckling of the edge
 * stiffeners), StressMode (1: slenderness at SigmaComEd, otherwise at Fy),
 * E (kN/cm²), Nu, Fy (kN/cm²; the SP procedure takes the design resistance
 * and ignores GammaM0), GammaM0, SigmaComEd (kN/cm²), Tcoat (cm). The
 * detailed procedure (no suffix) computes what the EC one computes. */
KORVANE_API void DoubleLippedChannelFullEffSectionUniformComp(
    const TGeometryDoubleLippedChannel *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    KORVANE_DOUBLE_DETAILED_GROSS, TEffGeometryDoubleLippedChannel *EffGeom, int32_t *FullyEffective,
    KORVANE_DOUBLE_DETAILED_EFFECTIVE_UNIFORM);
KORVANE_API void DoubleLippedChannelFullEffSectionUniformCompEC(
    const TGeometryDoubleLippedChannel *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    TGrossSectionPropertiesDouble *Gross, TEffGeometryDoubleLippedChannel *EffGeom,
    int32_t *FullyEffective, TEffSectionPropertiesDouble *Eff);
KORVANE_API void DoubleLippedChannelFullEffSectionUniformCompSP(
    const TGeometryDoubleLippedChannel *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    TGrossSectionPropertiesDouble *Gross, TEffGeometryDoubleLippedChannel *EffGeom,
    int32_t *FullyEffective, TEffSectionPropertiesDouble *Eff);

/* Major-axis bending, flange 2 and lip 2 compressed at SigmaComEd, flange 1
 * and lip 1 whole. Arguments as uniform compression. */
KORVANE_API void DoubleLippedChannelFullEffSectionBendX(
    const TGeometryDoubleLippedChannel *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    KORVANE_DOUBLE_DETAILED_GROSS, TEffGeometryDoubleLippedChannel *EffGeom, int32_t *FullyEffective,
    KORVANE_DOUBLE_DETAILED_EFFECTIVE_ALL);
KORVANE_API void DoubleLippedChannelFullEffSectionBendXEC(
    const TGeometryDoubleLippedChannel *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    TGrossSectionPropertiesDouble *Gross, TEffGeometryDoubleLippedChannel *EffGeom,
    int32_t *FullyEffective, TEffSectionPropertiesDouble *Eff);
KORVANE_API void DoubleLippedChannelFullEffSectionBendXSP(
    const TGeometryDoubleLippedChannel *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    TGrossSectionPropertiesDouble *Gross, TEffGeometryDoubleLippedChannel *EffGeom,
    int32_t *FullyEffective, TEffSectionPropertiesDouble *Eff);

/* Axial force N (kN, |N| taken) at the eccentricity Ecc (cm) with the
 * major-axis moment M (kN·cm); positive M and Ecc compress flange 2. The
 * effective section is iterated on the stresses it gives (at most 50
 * cycles). Only Fy is checked. Irregular order: AAg stands third, before
 * the reals; the other 13 gross properties follow Tcoat. */
KORVANE_API void DoubleLippedChannelFullEffSectionEM(
    const TGeometryDoubleLippedChannel *Geometry, uint8_t DistFlag, double *AAg,
    double E, double Nu, double N, double Ecc, double M, double Fy, double GammaM0, double Tcoat,
    KORVANE_DOUBLE_DETAILED_GROSS_AFTER_AAG, TEffGeometryDoubleLippedChannel *EffGeom,
    int32_t *FullyEffective, KORVANE_DOUBLE_DETAILED_EFFECTIVE_ALL);
/* The same with records; Gross stands third. */
KORVANE_API void DoubleLippedChannelFullEffSectionEM_41(
    const TGeometryDoubleLippedChannel *Geometry, uint8_t DistFlag, TGrossSectionPropertiesDouble *Gross,
    double E, double Nu, double N, double Ecc, double M, double Fy, double GammaM0, double Tcoat,
    TEffGeometryDoubleLippedChannel *EffGeom, int32_t *FullyEffective, TEffSectionPropertiesDouble *Eff);

/* AISI S100, uniform compression at |F| (kN/cm²). Irregular order: EffGeom
 * before Gross. HoleFlag 1: the web has the holes of Holes along the member.
 * Both pair procedures refuse lips beyond D/w = 0.8 as the single channel's;
 * the bending one stops its passes, and keeps a pass at the cap, as the
 * single channel's major-axis bending. */
KORVANE_API void DoubleLippedChannelFullEffSectionUniformCompAISI(
    const TGeometryDoubleLippedChannel *Geometry, uint8_t HoleFlag, const THoleDataAISI *Holes,
    double E, double Nu, double F, double Tcoat, TEffGeometryDoubleLippedChannel *EffGeom,
    TGrossSectionPropertiesDouble *Gross, int32_t *FullyEffective, TEffSectionPropertiesDouble *Eff);
/* AISI S100, major-axis bending, |F| at the outer fibre of the compressed
 * flange 2. Mode is accepted and not read; Holes follows the reals; EffGeom
 * before Gross. */
KORVANE_API void DoubleLippedChannelFullEffSectionBendXAISI(
    const TGeometryDoubleLippedChannel *Geometry, int32_t Mode, uint8_t HoleFlag, double E, double Nu,
    double F, double Tcoat, const THoleDataAISI *Holes, TEffGeometryDoubleLippedChannel *EffGeom,
    TGrossSectionPropertiesDouble *Gross, int32_t *FullyEffective, TEffSectionPropertiesDouble *Eff);

/* Net section of the pair: the holes of Holes in each channel, web holes of
 * diameter Dia0w, flange holes of diameter Dia0f (cm, in place of the
 * record's); Tcoat (cm). Writes every field of Net; shows no message but the
 * flat-length refusal. */
KORVANE_API void DoubleLippedChannelNetSectionProperties(const TGeometryDoubleLippedChannel *Geometry,
    const TSectionHoleArrangement *Holes, TNetSectionPropertiesDouble *Net, double Dia0w, double Dia0f,
    double Tcoat);
/* Effective net area AeffNet (cm²) of the pair: the effective section that
 * an EC or SP procedure left in EffGeom less the holes of Holes with their
 * own diameters; Tcoat (cm). */
KORVANE_API void DoubleLippedChannelEffNetSectionProperties(const TGeometryDoubleLippedChannel *Geometry,
    const TEffGeometryDoubleLippedChannel *EffGeom, const TSectionHoleArrangement *Holes, double Tcoat,
    double *AeffNet);

/* ======================== end of the double lipped channel block ========== */

/* ===========================================================================
 * The channel with double-bent lips ("LippedChannelPLUS"): each flange ends
 * in a lip and each lip in a second return.
 * ======================================================================== */

/* The engine's own effective-geometry record of the channel with double-bent
 * lips: thirty doubles. Widths along the element midline, on the notional
 * flat widths (cm). Fields he1 .. tred2 are the load case's results, rc ..
 * dp2 the section constants of the gross step. The lips are never reduced:
 * they are weakened only through tred1, tred2. */
typedef struct TEffGeometryLippedChannelPLUS {
    double he1, he2, hi;        /* web: effective next to flange 1 / flange 2, ineffective */
    double b1e1, b1e2, b1i;     /* flange 1: effective next to the web / next to lip 1, ineffective */
    double b2e1, b2e2, b2i;     /* flange 2, likewise */
    double d1e, d1i;            /* return 1: effective next to its corner, ineffective at the free edge */
    double d2e, d2i;            /* return 2, likewise */
    double tred1, tred2;        /* reduced thickness of edge stiffeners 1 and 2 */
    double rc;                  /* midline radius of every corner, r + tg/2 */
    double t;                   /* core thickness tg − Tcoat */
    double gr11, gr13, gr24;    /* corner widths: right-angled, lip 1 – return 1, lip 2 – return 2 */
    double deltaB11, deltaB13, deltaB24; /* end of a notional width to the start of the flat part */
    double bp1, bp2, hp, cp1, cp2, dp1, dp2; /* notional flat widths */
} TEffGeometryLippedChannelPLUS;

/* Parameters as the single lipped channel's procedures, with the geometry
 * TGeometryFullSectionLippedChannelPLUS (hg, tg, bg1, bg2, cg1, cg2, dg1,
 * dg2 in cm; Alfa3, Alfa4 the interior lip–return angles in degrees, 90: the
 * return parallel to the flange, pointing back to the web; r the inner
 * radius of every corner, cm). Compression positive; SigmaComEd 0 is taken
 * as 0.001 kN/cm²; Fy, GammaM0 and SigmaComEd are used by their magnitudes;
 * a StressMode other than 1 acts as 0; DistFlag other than 1 leaves
 * tred1 = tred2 = t. Bending about x compresses flange 2; bending about y
 * compresses the lips (ComprLip) or the web (ComprWeb). A core thickness
 * tg − Tcoat of zero or less, or a zero GammaM0 in the EC and detailed
 * procedures, raises korvane::ArithmeticError. */
#define KORVANE_PLUS_STRESS_CASE(Name)                                                                         \
    KORVANE_API void Name(const TGeometryFullSectionLippedChannelPLUS *Geometry, uint8_t DistFlag,             \
                          int32_t StressMode, double E, double Nu, double Fy, double GammaM0, double SigmaComEd,\
                          double Tcoat, KORVANE_DETAILED_GROSS, TEffGeometryLippedChannelPLUS *EffGeom,         \
                          int32_t *FullyEffective, KORVANE_DETAILED_EFFECTIVE);                                \
    KORVANE_API void Name##EC(const TGeometryFullSectionLippedChannelPLUS *Geometry, uint8_t DistFlag,         \
                              int32_t StressMode, double E, double Nu, double Fy, double GammaM0,              \
                              double SigmaComEd, double Tcoat, TGrossSectionPropertiesSingle *Gross,            \
                              TEffGeometryLippedChannelPLUS *EffGeom, int32_t *FullyEffective,                 \
                              TEffSectionPropertiesSingle *Eff);                                               \
    KORVANE_API void Name##SP(const TGeometryFullSectionLippedChannelPLUS *Geometry, uint8_t DistFlag,         \
                              int32_t StressMode, double E, double Nu, double Fy, double GammaM0,              \
                              double SigmaComEd, double Tcoat, TGrossSectionPropertiesSingle *Gross,            \
                              TEffGeometryLippedChannelPLUS *EffGeom, int32_t *FullyEffective,                 \
                              TEffSectionPropertiesSingle *Eff);

KORVANE_PLUS_STRESS_CASE(LippedChannelPLUSFullEffSectionUniformComp)
KORVANE_PLUS_STRESS_CASE(LippedChannelPLUSFullEffSectionBendX)
KORVANE_PLUS_STRESS_CASE(LippedChannelPLUSFullEffSectionBendYcomprLip)
KORVANE_PLUS_STRESS_CASE(LippedChannelPLUSFullEffSectionBendYcomprWeb)

/* ---- Force and moment cases, drawing records, net sections of the channel
 * with double-bent lips. The detailed procedures (the gross area third)
 * return every property through its own pointer and give the bits of the
 * record procedures. The effective section and the stresses are iterated
 * together until the fibre stresses and the tracked output (the effective
 * centroid, or the modulus of flange 2's fibre) settle within 0.5 %; after 50
 * cycles the more conservative of the last two (the smaller area, or the
 * smaller modulus) stands whole. */

/* Axial force N (kN, compression positive) at the gross centroid with the
 * shift of the effective centroid. Each side is reduced on its own widths.
 * PlateFlag: 1 when flange 1 came out fully effective. N ≤ 0 gives the gross
 * section: widths whole, tred1 = tred2 = t, PlateFlag 1, FullyEffective 1.
 * No input is checked or refused but the flat lengths: Fy, GammaM0 or E of
 * zero or less raise korvane::ArithmeticError. Spare1 .. Spare4 are never read or written (null
 * is allowed). */
KORVANE_API void LippedChannelPLUSFullEffSectionComp(
    const TGeometryFullSectionLippedChannelPLUS *Geometry, uint8_t DistFlag, double *AAg, double E, double Nu,
    double N, double Fy, double GammaM0, double Tcoat, KORVANE_DETAILED_GROSS_AFTER_AAG,
    TEffGeometryLippedChannelPLUS *EffGeom, int32_t *PlateFlag, double *Spare1, double *Spare2, double *Spare3,
    double *Spare4, int32_t *FullyEffective, KORVANE_DETAILED_EFFECTIVE);
KORVANE_API void LippedChannelPLUSFullEffSectionCompNc(
    const TGeometryFullSectionLippedChannelPLUS *Geometry, uint8_t DistFlag, TGrossSectionPropertiesSingle *Gross,
    double E, double Nu, double N, double Fy, double GammaM0, double Tcoat, TEffGeometryLippedChannelPLUS *EffGeom,
    int32_t *PlateFlag, double *Spare1, double *Spare2, double *Spare3, double *Spare4, int32_t *FullyEffective,
    TEffSectionPropertiesSingle *Eff);

/* Given major-axis moment Mx (kN·cm): |Mx| compresses flange 2 whatever its
 * sign; the stress |Mx|/W of flange 2's fibre is not checked against Fy/γM0.
 * Fy and GammaM0 are used by their magnitudes; Fy below 0.001 is refused with
 * the yield-strength message. Zero GammaM0 or E raises
 * korvane::ArithmeticError. */
KORVANE_API void LippedChannelPLUSFullEffSectionBendMx(
    const TGeometryFullSectionLippedChannelPLUS *Geometry, uint8_t DistFlag, double *AAg, double E, double Nu,
    double Mx, double Fy, double GammaM0, double Tcoat, KORVANE_DETAILED_GROSS_AFTER_AAG,
    TEffGeometryLippedChannelPLUS *EffGeom, int32_t *FullyEffective, KORVANE_DETAILED_EFFECTIVE);

/* Axial force N (kN) with eccentricity Ecc (cm, positive towards the lips)
 * and minor-axis moment M (kN·cm, positive when it compresses the lips). No
 * fibre in compression (N = M = 0, or the section wholly in tension) gives
 * the gross section, widths whole, FullyEffective 1. No input is checked or
 * refused but the flat lengths: Fy, GammaM0 or E of zero or less raise
 * korvane::ArithmeticError. */
KORVANE_API void LippedChannelPLUSFullEffSectionEM(
    const TGeometryFullSectionLippedChannelPLUS *Geometry, uint8_t DistFlag, double *AAg, double E, double Nu,
    double N, double Ecc, double M, double Fy, double GammaM0, double Tcoat, KORVANE_DETAILED_GROSS_AFTER_AAG,
    TEffGeometryLippedChannelPLUS *EffGeom, int32_t *FullyEffective, KORVANE_DETAILED_EFFECTIVE);
KORVANE_API void LippedChannelPLUSFullEffSectionEM_EC(
    const TGeometryFullSectionLippedChannelPLUS *Geometry, uint8_t DistFlag, TGrossSectionPropertiesSingle *Gross,
    double E, double Nu, double N, double Ecc, double M, double Fy, double GammaM0, double Tcoat,
    TEffGeometryLippedChannelPLUS *EffGeom, int32_t *FullyEffective, TEffSectionPropertiesSingle *Eff);

/* The drawing records of an effective geometry (input read whole first, so an
 * output may share its storage), and the net and effective-net sections. The
 * net section takes the hole diameters Dia0w, Dia0f (cm) in place of the
 * record's and Tcoat (cm); the effective-net area (cm²) takes the record's
 * dia0w, dia0f and the widths of a uniform-compression EffGeom of the same
 * Geometry, and ignores Tcoat. Neither shows a message but the flat-length
 * refusal; NumberHolesWeb
 * outside 0..4 raises korvane::ArithmeticError (invalid operation) before
 * anything is written. */
KORVANE_API void LippedChannelPLUStransform(const TEffGeometryLippedChannelPLUS *EffGeom,
                                            TGeometryEffSectionLippedChannelPLUSuni *Uni,
                                            TGeometrySectionLippedChannelPLUSAdd *Add);
KORVANE_API void LippedChannelPLUSNetSectionProperties(const TGeometryFullSectionLippedChannelPLUS *Geometry,
                                                       const TSectionHoleArrangement *Holes,
                                                       TNetSectionPropertiesSingle *Net, double Dia0w,
                                                       double Dia0f, double Tcoat);
KORVANE_API void LippedChannelPLUSEffNetSectionProperties(const TGeometryFullSectionLippedChannelPLUS *Geometry,
                                                          const TEffGeometryLippedChannelPLUS *EffGeom,
                                                          const TSectionHoleArrangement *Holes, double Tcoat,
                                                          double *AeffNet);
/* === end of the channel with double-bent lips ============================ */

/* ===========================================================================
 * The back-to-back channel with double-bent lips ("DoubleLippedChannelPLUS"):
 * two equal channels whose lips end in a second return, webs parallel, gap S
 * between the webs. Gross section (torsion and warping constants in closed
 * form), effective sections in uniform compression, major-axis bending and
 * under an eccentric force with a major-axis moment, drawing records, net
 * and effective-net sections. Widths in TEffGeometryDoubleLippedChannelPLUS
 * are those of one channel; the property records describe the pair, with
 * XXcggSingl / XXceffSingl of one channel from its web midline and YYcgg /
 * YYceff from the midline of flange 1 (the bottom flange).
 * ======================================================================== */

/* The engine's own effective-geometry record: twenty-five doubles. Index 1
 * is the bottom flange with its lip and return, index 2 the top. Widths
 * along the element midline on the notional flat widths (cm); the lips are
 * never reduced, only weakened through tred1, tred2. Fields rc .. dp are the
 * section constants that every load case writes first. */
typedef struct TEffGeometryDoubleLippedChannelPLUS {
    double b1e1, b1e2, b1i;     /* bottom flange: effective next to the web / next to the lip, ineffective */
    double b2e1, b2e2, b2i;     /* top flange, likewise */
    double he1, he2, hi;        /* web: effective next to flange 1 (or the neutral axis) / flange 2, ineffective */
    double d1e, d1i, d2e, d2i;  /* returns: effective next to their corner, ineffective at the free edge */
    double tred1, tred2;        /* reduced thickness of the bottom / top edge stiffener */
    double rc;                  /* midline radius of every corner, r + tg/2 */
    double t;                   /* core thickness tg − Tcoat */
    double gr11, gr13;          /* corner widths: right-angled, lip–return */
    double deltaB11, deltaB13;  /* end of a notional width to the start of the flat part */
    double bp, hp, cp, dp;      /* notional flat widths of flange, web, lip, return */
} TEffGeometryDoubleLippedChannelPLUS;

/* Uniform compression at SigmaComEd. Geometry: hg, tg, bg, cg, dg, r, S in
 * cm, Alfa3 the interior lip–return angle in degrees (90: the return
 * parallel to the flange, pointing back to the web). Other inputs as the
 * single channel's procedures; the SP procedure takes the design resistance
 * as Fy. The detailed procedure computes what the EC one computes; the EC
 * and SP procedures also write eeNy = YYceff − YYcgg. */
KORVANE_API void DoubleLippedChannelPLUSFullEffSectionUniformComp(
    const TGeometryDoubleLippedChannelPLUS *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    KORVANE_DOUBLE_DETAILED_GROSS, TEffGeometryDoubleLippedChannelPLUS *EffGeom, int32_t *FullyEffective,
    KORVANE_DOUBLE_DETAILED_EFFECTIVE_UNIFORM);
KORVANE_API void DoubleLippedChannelPLUSFullEffSectionUniformCompEC(
    const TGeometryDoubleLippedChannelPLUS *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    TGrossSectionPropertiesDouble *Gross, TEffGeometryDoubleLippedChannelPLUS *EffGeom,
    int32_t *FullyEffective, TEffSectionPropertiesDouble *Eff);
KORVANE_API void DoubleLippedChannelPLUSFullEffSectionUniformCompSP(
    const TGeometryDoubleLippedChannelPLUS *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    TGrossSectionPropertiesDouble *Gross, TEffGeometryDoubleLippedChannelPLUS *EffGeom,
    int32_t *FullyEffective, TEffSectionPropertiesDouble *Eff);

/* Major-axis bending, the top flanges compressed at SigmaComEd (StressMode
 * 1) or Fy/GammaM0, the bottom half whole. The detailed procedure returns
 * the gross modulus twice, WWxdowng and WWxupg, in place of WWxg. */
KORVANE_API void DoubleLippedChannelPLUSFullEffSectionBendX(
    const TGeometryDoubleLippedChannelPLUS *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    double *AAg, double *XXcggSingl, double *YYcgg, double *IIxg, double *IIyg, double *YYdown, double *YYup,
    double *iiixg, double *iiiyg, double *WWxdowng, double *WWxupg, double *WWyg, double *IIt, double *IIw,
    double *weight, TEffGeometryDoubleLippedChannelPLUS *EffGeom, int32_t *FullyEffective,
    KORVANE_DOUBLE_DETAILED_EFFECTIVE_ALL);
KORVANE_API void DoubleLippedChannelPLUSFullEffSectionBendXEC(
    const TGeometryDoubleLippedChannelPLUS *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    TGrossSectionPropertiesDouble *Gross, TEffGeometryDoubleLippedChannelPLUS *EffGeom,
    int32_t *FullyEffective, TEffSectionPropertiesDouble *Eff);
KORVANE_API void DoubleLippedChannelPLUSFullEffSectionBendXSP(
    const TGeometryDoubleLippedChannelPLUS *Geometry, uint8_t DistFlag, int32_t StressMode,
    double E, double Nu, double Fy, double GammaM0, double SigmaComEd, double Tcoat,
    TGrossSectionPropertiesDouble *Gross, TEffGeometryDoubleLippedChannelPLUS *EffGeom,
    int32_t *FullyEffective, TEffSectionPropertiesDouble *Eff);

/* Axial force N (kN, |N| taken) at the eccentricity Ecc (cm) in the plane
 * of the webs with the major-axis moment M (kN·cm); positive N·Ecc and M
 * compress the top flanges. Iterated on the effective centroid (at most 50
 * cycles). Only Fy is checked. AAg stands third, before the reals; the
 * other 13 gross properties follow Tcoat. */
KORVANE_API void DoubleLippedChannelPLUSFullEffSectionEM(
    const TGeometryDoubleLippedChannelPLUS *Geometry, uint8_t DistFlag, double *AAg,
    double E, double Nu, double N, double Ecc, double M, double Fy, double GammaM0, double Tcoat,
    KORVANE_DOUBLE_DETAILED_GROSS_AFTER_AAG, TEffGeometryDoubleLippedChannelPLUS *EffGeom,
    int32_t *FullyEffective, KORVANE_DOUBLE_DETAILED_EFFECTIVE_ALL);
/* The same with records; Gross stands third. */
KORVANE_API void DoubleLippedChannelPLUSFullEffSectionEM_41(
    const TGeometryDoubleLippedChannelPLUS *Geometry, uint8_t DistFlag, TGrossSectionPropertiesDouble *Gross,
    double E, double Nu, double N, double Ecc, double M, double Fy, double GammaM0, double Tcoat,
    TEffGeometryDoubleLippedChannelPLUS *EffGeom, int32_t *FullyEffective, TEffSectionPropertiesDouble *Eff);

/* The drawing records of an effective geometry (rc and t have no field
 * there), the net section of the pair (the same holes in both channels, web
 * holes of diameter Dia0w and flange holes of diameter Dia0f, cm) and the
 * effective-net area AeffNet (cm²) of a uniform-compression EffGeom less the
 * holes of Holes with their own diameters. */
KORVANE_API void DoubleLippedChannelPLUStransform(const TEffGeometryDoubleLippedChannelPLUS *EffGeom,
    TGeometryEffSectionDoubleLippedChannelPLUSuni *Uni, TGeometrySectionDoubleLippedChannelPLUSAdd *Add);
KORVANE_API void DoubleLippedChannelPLUSNetSectionProperties(const TGeometryDoubleLippedChannelPLUS *Geometry,
    const TSectionHoleArrangement *Holes, TNetSectionPropertiesDouble *Net, double Dia0w, double Dia0f,
    double Tcoat);
KORVANE_API void DoubleLippedChannelPLUSEffNetSectionProperties(const TGeometryDoubleLippedChannelPLUS *Geometry,
    const TEffGeometryDoubleLippedChannelPLUS *EffGeom, const TSectionHoleArrangement *Holes, double Tcoat,
    double *AeffNet);

/* === end of the back-to-back channel with double-bent lips =============== */

#ifdef __cplusplus
} /* extern "C" */

#include <cstddef>
#include <stdexcept>

namespace korvane {

/* What every export throws when its computation met an invalid operation, a
 * division by zero or an overflow; what() is "Invalid floating point
 * operation", "Floating point division by zero" or "Floating point
 * overflow". Exported, so that callers can catch it by type: its typeinfo,
 * typeinfo name and vtable are the only symbols of the library's dynamic
 * symbol table besides the exported procedures and
 * KorvaneSetMessageHandler. */
class KORVANE_API ArithmeticError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace korvane

// The sizes of the records that cross the boundary are part of the interface.
static_assert(sizeof(TGeometryFullSectionChannel) == 5 * 8);
static_assert(sizeof(TGeometryFullSectionLippedChannel) == 12 * 8);
static_assert(sizeof(TGeometryFullSectionZed) == 12 * 8);
static_assert(sizeof(TGeometryFullSectionSigma) == 16 * 8);
static_assert(sizeof(TGeometryFullSectionLippedChannelPLUS) == 11 * 8);
static_assert(sizeof(TGeometryDoubleChannel) == 6 * 8);
static_assert(sizeof(TGeometryDoubleLippedChannel) == 6 * 8);
static_assert(sizeof(TGeometryDoubleSigmaLip) == 9 * 8);
static_assert(sizeof(TGeometryDoubleLippedChannelPLUS) == 8 * 8);
static_assert(sizeof(TGeometryEffSectionChannelUni) == 11 * 8);
static_assert(sizeof(TGeometryEffSectionLippedChannelUni) == 15 * 8);
static_assert(sizeof(TGeometryEffSectionZedUni) == 15 * 8);
static_assert(sizeof(TGeometryEffSectionSigmaUni) == 21 * 8);
static_assert(sizeof(TGeometryEffSectionLippedChannelPLUSuni) == 15 * 8);
static_assert(sizeof(TGeometryEffDoubleChanneluni) == 11 * 8);
static_assert(sizeof(TGeometryEffDoubleLippedChannelUni) == 15 * 8);
static_assert(sizeof(TGeometryEffDoubleSigmaLipUni) == 21 * 8);
static_assert(sizeof(TGeometryEffSectionDoubleLippedChannelPLUSuni) == 15 * 8);
static_assert(sizeof(TGeometrySectionChannelAdd) == 5 * 8);
static_assert(sizeof(TGeometrySectionLippedChannelAdd) == 12 * 8);
static_assert(sizeof(TGeometryEffSectionZedAdd) == 12 * 8);
static_assert(sizeof(TGeometryEffSectionSigmaAdd) == 20 * 8);
static_assert(sizeof(TGeometrySectionLippedChannelPLUSAdd) == 15 * 8);
static_assert(sizeof(TGeometryEffDoubleChannelAdd) == 5 * 8);
static_assert(sizeof(TGeometryEffDoubleLippedChannelAdd) == 5 * 8);
static_assert(sizeof(TGeometryEffDoubleSigmaLipAdd) == 13 * 8);
static_assert(sizeof(TGeometrySectionDoubleLippedChannelPLUSAdd) == 8 * 8);
static_assert(sizeof(TGrossSectionPropertiesSingle) == 33 * 8);
static_assert(sizeof(TGrossSectionPropertiesSingleZed) == 43 * 8);
static_assert(sizeof(TGrossSectionPropertiesDouble) == 14 * 8);
static_assert(sizeof(TEffSectionPropertiesSingle) == 18 * 8);
static_assert(sizeof(TEffSectionPropertiesSingleZed) == 20 * 8);
static_assert(sizeof(TEffSectionPropertiesDouble) == 13 * 8);
static_assert(sizeof(TEffGeometryLippedChannel) == 27 * 8);
static_assert(sizeof(TEffGeometryLippedChannelBend) == 22 * 8);
static_assert(sizeof(THoleDataAISI) == 40);
static_assert(sizeof(TSectionHoleArrangement) == 88);
// AISI, transform and net block.
static_assert(sizeof(TEffGeometryDoubleLippedChannel) == 20 * 8);
static_assert(offsetof(TEffGeometryDoubleLippedChannel, tred1) == 13 * 8);
static_assert(offsetof(TEffGeometryDoubleLippedChannel, gr) == 19 * 8);
static_assert(sizeof(TNetSectionPropertiesSingle) == 16 * 8);
static_assert(offsetof(TNetSectionPropertiesSingle, WWyrightnet) == 15 * 8);
// Double lipped channel block.
static_assert(sizeof(TNetSectionPropertiesDouble) == 12 * 8);
static_assert(offsetof(TNetSectionPropertiesDouble, WWynet) == 11 * 8);
/* The channel with double-bent lips. */
static_assert(sizeof(TEffGeometryLippedChannelPLUS) == 30 * 8);
/* The back-to-back channel with double-bent lips. */
static_assert(sizeof(TEffGeometryDoubleLippedChannelPLUS) == 25 * 8);
static_assert(offsetof(TEffGeometryDoubleLippedChannelPLUS, rc) == 15 * 8);
#endif

#endif /* KORVANE_H */
