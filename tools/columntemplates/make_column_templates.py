#!/usr/bin/env python3
"""Writes the report templates of the column task ("MemberColumn"), English
and Russian, one text per page, into resources/lang/<LANG>/templates/MemberColumn_*.txt.
The screen grid reads each text as it stands; the workbook sheets are made
from the same texts at build time (resources/lang/MemberTemplates.cmake).
Run from the repository root after changing a page here."""
import os

# A page is a list of rows; a row is (tag, EN label, RU label, place) with
# place "" for a text row. Tags: "Title", "Header", " " or a block name.
T = "Title"
H = "Header"
_ = " "

STYLE_PAGE = "\tLE\tR\tLE\tA"
STYLE_MAIN = "\tL\tLE\tR\tCS\tA"

def general(code):
    rows = [
        (T, "Column: general data", "Колонна: исходные данные", ""),
        (_, "Member", "Элемент", "[ElementNameCompr]"),
        ("SectionParams", "Cross-section", "Сечение", ""),
        ("NetSectionParams", "Bolt holes", "Отверстия", ""),
        ("SteelParams", "Steel", "Сталь", ""),
        (T, "Loads and member data", "Нагрузки и данные элемента", ""),
        (_, "Compression force N", "Сжимающая сила N", "[Nc]"),
        (_, "Member length L", "Длина элемента L", "[L]"),
    ]
    if code == "EC3":
        rows += [
            (_, "Buckling length factor k.y. = L.cr,y./L", "Коэффициент расчётной длины k.y. = L.cr,y./L", "[ky]"),
            (_, "Buckling length factor k.z. = L.cr,z./L", "Коэффициент расчётной длины k.z. = L.cr,z./L", "[kz]"),
            (_, "Torsional buckling length factor k.T.", "Коэффициент расчётной длины при кручении k.T.", "[kTF]"),
            ("DetermMcr_EQ_2", "Elastic critical moment M.cr. (entered)", "Критический момент M.cr. (задан)", "[McrINP]"),
            ("SlendernessLimCheck", "Limit slenderness λ.u.", "Предельная гибкость λ.u.", "[LambdaUcEC]"),
        ]
    elif code == "AISI":
        rows += [
            (_, "Unbraced length about X-axis L.x.", "Длина между закреплениями относительно оси X L.x.", "[LxAI]"),
            (_, "Effective length factor K.x.", "Коэффициент расчётной длины K.x.", "[KxcAI]"),
            (_, "Unbraced length about Y-axis L.y.", "Длина между закреплениями относительно оси Y L.y.", "[LyAI]"),
            (_, "Effective length factor K.y.", "Коэффициент расчётной длины K.y.", "[KycAI]"),
            (_, "Unbraced length for twisting L.t.", "Длина между закреплениями от закручивания L.t.", "[LtAI]"),
            (_, "Effective length factor K.t.", "Коэффициент расчётной длины K.t.", "[KtAI]"),
            ("prContiRestrDistortion", "Continuously restrained against distortion", "Непрерывное закрепление от искажения контура", ""),
            ("Double", "Intermediate fastener spacing a", "Шаг соединений ветвей a", "[FastSpacingContBuildUp]"),
            ("SlendernessLimCheck", "Limit slenderness KL/r", "Предельная гибкость KL/r", "[LambdaUcAISI]"),
            ("prHoleAlongElcomprAISI", "Holes along the member: diameter d.h.", "Отверстия по длине элемента: диаметр d.h.", "[DDh]"),
            ("prHoleAlongElcomprAISI", "Hole spacing s", "Шаг отверстий s", "[SSh]"),
            ("NOTprHoleAlongElcomprAISI", "No holes along the member", "Отверстий по длине элемента нет", ""),
        ]
    elif code == "SP16":
        rows += [
            (_, "Effective length factor μ.x.", "Коэффициент расчётной длины μ.x.", "[miuX]"),
            (_, "Effective length factor μ.y.", "Коэффициент расчётной длины μ.y.", "[miuY]"),
            (_, "Service factor γ.c. (buckling)", "Коэффициент условий работы γ.c. (устойчивость)", "[GammaCcom]"),
            (_, "Service factor γ.c. (strength)", "Коэффициент условий работы γ.c. (прочность)", "[GammaCstrength]"),
            (_, "Material factor γ.m.", "Коэффициент надёжности по материалу γ.m.", "[GammaMsp]"),
            ("VersionCalcComprSP16_EQ_1", "Effective section under the force N", "Эффективное сечение при силе N", ""),
            ("VersionCalcComprSP16_EQ_2", "Effective section at the design resistance", "Эффективное сечение при расчётном сопротивлении", ""),
            ("SlendernessLimCheck", "Limit slenderness λ.u. (Table 32 SP 16)", "Предельная гибкость λ.u. (таблица 32 СП 16)", "[LambdaUc]"),
        ]
    else:
        rows += [
            (_, "Effective length factor μ.x.", "Коэффициент расчётной длины μ.x.", "[miuX]"),
            (_, "Effective length factor μ.y.", "Коэффициент расчётной длины μ.y.", "[miuY]"),
            (_, "Torsional effective length factor k.T.", "Коэффициент расчётной длины при кручении k.T.", "[miuTF]"),
            (_, "Service factor γ.c. (buckling)", "Коэффициент условий работы γ.c. (устойчивость)", "[GammaCsp260com]"),
            (_, "Service factor γ.c. (strength)", "Коэффициент условий работы γ.c. (прочность)", "[GammaCsp260strength]"),
            (_, "Material factor γ.m.", "Коэффициент надёжности по материалу γ.m.", "[GammaMsp]"),
            ("DetermMcrSP260_2", "Elastic critical moment M.cr. (entered)", "Критический момент M.cr. (задан)", "[McrINP]"),
            ("Double", "Separate part: fastener spacing l.1.", "Отдельная ветвь: шаг соединений l.1.", "[SpacingBuildUp]"),
            ("Double", "Separate part: buckling length l.ef,x1.", "Отдельная ветвь: расчётная длина l.ef,x1.", "[LefXone]"),
            ("Double", "Separate part: buckling length l.ef,y1.", "Отдельная ветвь: расчётная длина l.ef,y1.", "[LefYone]"),
            ("Double_DetermMcrSP260_2", "Separate part: M.cr1. (entered)", "Отдельная ветвь: M.cr1. (задан)", "[McrOneINP]"),
            ("SlendernessLimCheck", "Limit slenderness λ.u. (Table 32 SP 16)", "Предельная гибкость λ.u. (таблица 32 СП 16)", "[LambdaUc]"),
        ]
    rows += [(_, "Commentary", "Комментарий", "[CommentaryCompr]")]
    return STYLE_PAGE, rows

# Summary rows: (row number, EN, RU, picture place or "")
MAIN = {
    "EC3": [
        (1, "Cross-section resistance N.Ed./N.c,Rd.", "Прочность сечения N.Ed./N.c,Rd.", ""),
        (2, "Net section N.Ed./N.c,Rd,net.", "Прочность сечения нетто N.Ed./N.c,Rd,net.", ""),
        (3, "Axial force with the moment of the shifted centroid", "Сила с моментом от смещения центра тяжести", ""),
        (4, "The same, net section", "То же, сечение нетто", ""),
        (5, "Flexural buckling N.Ed./N.b,Rd.", "Изгибная форма потери устойчивости N.Ed./N.b,Rd.", ""),
        (6, "Torsional and torsional-flexural buckling", "Крутильная и изгибно-крутильная форма", ""),
        (7, "Buckling with the moment of the shifted centroid", "Устойчивость с моментом от смещения центра тяжести", ""),
        (8, "Slenderness λ ≤ λ.u.", "Гибкость λ ≤ λ.u.", ""),
    ],
    "AISI": [
        (1, "Flexural and torsional-flexural buckling P ≤ P.c.", "Изгибная и изгибно-крутильная форма P ≤ P.c.", ""),
        (2, "Built-up member, flexural and torsional buckling P ≤ P.c.", "Составной элемент, изгибная и крутильная форма P ≤ P.c.", ""),
        (3, "Distortional buckling P ≤ P.d.", "Искажение контура P ≤ P.d.", ""),
        (4, "Axial force and the moment of the shifted centroid", "Сила и момент от смещения центра тяжести", "{formula1}"),
        (5, "Slenderness KL/r ≤ limit", "Гибкость KL/r ≤ предельной", ""),
    ],
    "SP16": [
        (1, "Strength N/(A.n.R.y.γ.c.)", "Прочность N/(A.n.R.y.γ.c.)", ""),
        (2, "Strength with the moment of the shifted centroid", "Прочность с моментом от смещения центра тяжести", ""),
        (3, "Flexural buckling N/(φA.eff.R.y.γ.c.)", "Устойчивость N/(φA.eff.R.y.γ.c.)", ""),
        (4, "Torsional-flexural buckling (SP 16 (111))", "Изгибно-крутильная форма (СП 16 (111))", ""),
        (5, "Eccentric compression in the plane of the moment", "Внецентренное сжатие в плоскости момента", ""),
        (6, "Out of the plane of the moment", "Из плоскости момента", ""),
        (7, "Slenderness λ ≤ λ.u. (Table 32)", "Гибкость λ ≤ λ.u. (таблица 32)", ""),
    ],
    "SP260": [
        (1, "Strength", "Прочность", "{formula1}"),
        (2, "Strength with the moment of the shifted centroid", "Прочность с моментом от смещения центра тяжести", "{formula2}"),
        (3, "Flexural buckling", "Устойчивость", "{formula3}"),
        (4, "Torsional-flexural buckling", "Изгибно-крутильная форма", "{formula3_}"),
        (5, "Buckling with the moment of the shifted centroid", "Устойчивость с моментом от смещения центра тяжести", "{formula4}"),
        (6, "Separate part: strength", "Отдельная ветвь: прочность", "{formula5}"),
        (7, "Separate part: buckling", "Отдельная ветвь: устойчивость", "{formula6}"),
        (8, "Slenderness λ ≤ λ.u. (SP 16 Table 32)", "Гибкость λ ≤ λ.u. (СП 16, таблица 32)", ""),
    ],
}
MAIN_NAMES = {
    "EC3": ["checkEC313_6_1_3", "checkEC313_6_1_3net", "checkEC313_6_1_9", "checkEC313_6_1_9net",
            "checkEC311_6_46_flex", "checkEC311_6_46_torsflex", "checkEC313_6_2_5", "checkLambda"],
    "AISI": ["checkPcF_FT", "checkPcF_T", "checkPd", "checkAISI_H1_2", "checkLambda"],
    "SP16": ["checkSP16_5", "checkSP16_106", "checkSP16_7", "checkSP16_10", "checkSP16_109", "checkSP16_115", "CheckLambda"],
    "SP260": ["checkSP260_772", "checkSP260_7_77", "checkSP260_7_87", "checkSP260_7784", "checkSP260_7_101",
              "checkSP260_OneStrength", "checkSP260_7787", "checkLambda"],
}

def main(code):
    rows = [(T, "Design checks", "Проверки", ""), (H, "No\tCheck", "№\tПроверка", "Ratio\tResult")]
    out = []
    for n, en, ru, pic in MAIN[code]:
        name = MAIN_NAMES[code][n - 1]
        out.append((str(n), f"{n}\t{en}", f"{n}\t{ru}", f"[{name}]\t[Ok{n}]" + (f"\t{pic}" if pic else "")))
        # The SP 16 strength row names its area: A.n., or A.eff. where Aeff is the smaller.
        if code == "SP16" and n == 1:
            out.append(("1eff", "1\tStrength N/(A.eff.R.y.γ.c.)", "1\tПрочность N/(A.eff.R.y.γ.c.)",
                        f"[{name}eff]\t[Ok1eff]"))
    return STYLE_MAIN, rows, out

# Values of the detail pages: variable -> (EN label, RU label)
V = {
    "Nc": ("Compression force N", "Сжимающая сила N"),
    "Nc05": ("Force on one part 0,5·N", "Сила на одну ветвь 0,5·N"),
    "P_": ("Compression force P", "Сжимающая сила P"),
    "Ag": ("Gross area A.g.", "Площадь брутто A.g."),
    "Aeff": ("Effective area A.eff.", "Эффективная площадь A.eff."),
    "AAeff": ("Effective area of one part A.eff1.", "Эффективная площадь ветви A.eff1."),
    "Anet": ("Net area A.net.", "Площадь нетто A.net."),
    "Aefn": ("Effective net area A.ef,n.", "Эффективная площадь нетто A.ef,n."),
    "AeffFs": ("Effective area at F.n. A.e.", "Эффективная площадь при F.n. A.e."),
    "AeffFd": ("Effective area at F.n. A.e.", "Эффективная площадь при F.n. A.e."),
    "fy": ("Yield strength f.y.", "Предел текучести f.y."),
    "fya": ("Average yield strength f.ya.", "Средний предел текучести f.ya."),
    "Ry": ("Design resistance R.y.", "Расчётное сопротивление R.y."),
    "Ru": ("Design resistance R.u.", "Расчётное сопротивление R.u."),
    "GammaM0": ("Partial factor γ.M0.", "Частный коэффициент γ.M0."),
    "GammaM1": ("Partial factor γ.M1.", "Частный коэффициент γ.M1."),
    "GammaM2": ("Partial factor γ.M2.", "Частный коэффициент γ.M2."),
    "NcRd": ("Resistance N.c,Rd.", "Несущая способность N.c,Rd."),
    "NcRdnet": ("Net resistance N.c,Rd,net.", "Несущая способность нетто N.c,Rd,net."),
    "eN": ("Shift of the centroid e.N.", "Смещение центра тяжести e.N."),
    "eNN": ("Shift of the centroid e.N.", "Смещение центра тяжести e.N."),
    "MczRd": ("Moment resistance M.cz,Rd.", "Несущая способность по моменту M.cz,Rd."),
    "MczRdNET": ("Net moment resistance M.cz,Rd,net.", "Несущая способность нетто по моменту M.cz,Rd,net."),
    "L": ("Member length L", "Длина элемента L"),
    "ky": ("Factor k.y.", "Коэффициент k.y."),
    "kz": ("Factor k.z.", "Коэффициент k.z."),
    "ktf": ("Factor k.T.", "Коэффициент k.T."),
    "LcrYEC": ("Buckling length L.cr,y.", "Расчётная длина L.cr,y."),
    "LcrZEC": ("Buckling length L.cr,z.", "Расчётная длина L.cr,z."),
    "LcrT": ("Buckling length L.cr,T.", "Расчётная длина L.cr,T."),
    "LambdaEC_y": ("Relative slenderness λ̄.y.", "Условная гибкость λ̄.y."),
    "LambdaEC_z": ("Relative slenderness λ̄.z.", "Условная гибкость λ̄.z."),
    "LambdaEC_TTF": ("Relative slenderness λ̄.T.", "Условная гибкость λ̄.T."),
    "LambdaECLT_": ("Relative slenderness λ̄.LT.", "Условная гибкость λ̄.LT."),
    "a_bucklingCurveEC_y": ("Buckling curve, y", "Кривая потери устойчивости, y"),
    "d_bucklingCurveEC_y": ("Imperfection factor α.y.", "Коэффициент несовершенства α.y."),
    "a_bucklingCurveEC_z": ("Buckling curve, z", "Кривая потери устойчивости, z"),
    "d_bucklingCurveEC_z": ("Imperfection factor α.z.", "Коэффициент несовершенства α.z."),
    "a_bucklingCurveEC_TTF": ("Buckling curve, torsional", "Кривая потери устойчивости, кручение"),
    "d_bucklingCurveEC_TTF": ("Imperfection factor α.T.", "Коэффициент несовершенства α.T."),
    "a_bucklingCurveEC_LT": ("Buckling curve, lateral-torsional", "Кривая потери устойчивости, изгибно-крутильная"),
    "d_bucklingCurveEC_LT": ("Imperfection factor α.LT.", "Коэффициент несовершенства α.LT."),
    "hiF": ("Reduction factor χ", "Коэффициент χ"),
    "hiTTF": ("Reduction factor χ.T.", "Коэффициент χ.T."),
    "hiLT": ("Reduction factor χ.LT.", "Коэффициент χ.LT."),
    "NbFRd": ("Flexural buckling resistance N.b,Rd.", "Несущая способность N.b,Rd."),
    "NcrT": ("Elastic critical force N.cr,T.", "Критическая сила N.cr,T."),
    "NcrY": ("Elastic critical force N.cr,y.", "Критическая сила N.cr,y."),
    "NcrTF": ("Elastic critical force N.cr,TF.", "Критическая сила N.cr,TF."),
    "NbTTFRd": ("Torsional buckling resistance N.b,T,Rd.", "Несущая способность N.b,T,Rd."),
    "NbRd": ("Buckling resistance N.b,Rd. = min", "Несущая способность N.b,Rd. = min"),
    "kw": ("Factor k.w.", "Коэффициент k.w."),
    "Wz_": ("Section modulus W", "Момент сопротивления W"),
    "MbRd": ("Buckling moment M.b,Rd.", "Несущая способность по моменту M.b,Rd."),
    "LambdaECMax": ("Slenderness λ.max.", "Гибкость λ.max."),
    "LambdaUcEC": ("Limit slenderness λ.u.", "Предельная гибкость λ.u."),
    "KxcAI": ("Factor K.x.", "Коэффициент K.x."),
    "KycAI": ("Factor K.y.", "Коэффициент K.y."),
    "KtAI": ("Factor K.t.", "Коэффициент K.t."),
    "LxAI": ("Length L.x.", "Длина L.x."),
    "LyAI": ("Length L.y.", "Длина L.y."),
    "LtAI": ("Length L.t.", "Длина L.t."),
    "Fef": ("Flexural buckling stress F.e.", "Критическое напряжение F.e."),
    "FeFT": ("Torsional-flexural buckling stress F.e,FT.", "Критическое напряжение F.e,FT."),
    "FeT": ("Torsional buckling stress F.e,T.", "Критическое напряжение F.e,T."),
    "FnF_FT": ("Nominal buckling stress F.n.", "Номинальное напряжение F.n."),
    "PncF_FT": ("Nominal strength P.n. = A.e.F.n.", "Номинальная прочность P.n. = A.e.F.n."),
    "PncF_T": ("Nominal strength P.n. = A.e.F.n.", "Номинальная прочность P.n. = A.e.F.n."),
    "SFc": ("Safety factor Ω.c.", "Коэффициент Ω.c."),
    "RFc": ("Resistance factor φ.c.", "Коэффициент φ.c."),
    "SFb": ("Safety factor Ω.b.", "Коэффициент Ω.b."),
    "RFb": ("Resistance factor φ.b.", "Коэффициент φ.b."),
    "PcF_FT": ("Available strength P.c.", "Допускаемая прочность P.c."),
    "PcF_T": ("Available strength P.c.", "Допускаемая прочность P.c."),
    "Lcr": ("Distortional half-wave length L.cr.", "Длина полуволны L.cr."),
    "Lm": ("Distance between restraints L.m.", "Расстояние между закреплениями L.m."),
    "Fd": ("Distortional buckling stress F.d.", "Критическое напряжение F.d."),
    "Pnd": ("Nominal strength P.nd.", "Номинальная прочность P.nd."),
    "Pd": ("Available strength P.d.", "Допускаемая прочность P.d."),
    "M_": ("Moment M = e.N.·P", "Момент M = e.N.·P"),
    "Pa": ("Available axial strength P.a.", "Допускаемая прочность при сжатии P.a."),
    "Sf": ("Gross section modulus S.f.", "Момент сопротивления брутто S.f."),
    "Fn": ("Critical stress F.c.", "Критическое напряжение F.c."),
    "Mne": ("Nominal moment M.ne.", "Номинальный момент M.ne."),
    "Sc": ("Effective section modulus S.c.", "Эффективный момент сопротивления S.c."),
    "Mnl": ("Nominal moment M.nl.", "Номинальный момент M.nl."),
    "Mn": ("Nominal moment M.n.", "Номинальный момент M.n."),
    "Ma": ("Available moment M.a.", "Допускаемый момент M.a."),
    "LambdaMax": ("Slenderness KL/r", "Гибкость KL/r"),
    "LambdaUcAISI": ("Limit slenderness", "Предельная гибкость"),
    "GammaCstrength": ("Service factor γ.c.", "Коэффициент условий работы γ.c."),
    "GammaCc": ("Service factor of a section with holes γ.c.", "Коэффициент условий работы сечения с отверстиями γ.c."),
    "GammaCcom": ("Service factor γ.c.", "Коэффициент условий работы γ.c."),
    "GammaCsp260strength": ("Service factor γ.c.", "Коэффициент условий работы γ.c."),
    "GammaCsp260com": ("Service factor γ.c.", "Коэффициент условий работы γ.c."),
    "Lefx": ("Buckling length l.ef,x.", "Расчётная длина l.ef,x."),
    "Lefy": ("Buckling length l.ef,y.", "Расчётная длина l.ef,y."),
    "lefx": ("Buckling length l.ef,x.", "Расчётная длина l.ef,x."),
    "lefy": ("Buckling length l.ef,y.", "Расчётная длина l.ef,y."),
    "LefTT": ("Torsional buckling length l.ef,T.", "Расчётная длина при кручении l.ef,T."),
    "LambdaX": ("Slenderness λ.x.", "Гибкость λ.x."),
    "LambdaY": ("Slenderness λ.y.", "Гибкость λ.y."),
    "LambdaFic": ("Conditional slenderness λ̄", "Условная гибкость λ̄"),
    "LambdaFicX": ("Conditional slenderness λ̄.x.", "Условная гибкость λ̄.x."),
    "LambdaFicY": ("Conditional slenderness λ̄.y.", "Условная гибкость λ̄.y."),
    "fi": ("Buckling factor φ", "Коэффициент устойчивости φ"),
    "cmax": ("Factor c", "Коэффициент c"),
    "fic": ("Factor c·φ", "Коэффициент c·φ"),
    "m": ("Relative eccentricity m", "Относительный эксцентриситет m"),
    "eta": ("Shape factor η", "Коэффициент влияния формы η "),
    "mef": ("Reduced eccentricity m.ef. = η·m", "Приведённый эксцентриситет m.ef. = η·m"),
    "fiEE": ("Buckling factor φ.e.", "Коэффициент устойчивости φ.e."),
    "LambdaMaxSP": ("Slenderness λ", "Гибкость λ"),
    "LambdaUc": ("Limit slenderness λ.u.", "Предельная гибкость λ.u."),
    "Wyeff1": ("Effective section modulus W.y,eff.", "Эффективный момент сопротивления W.y,eff."),
    "Lambda_TTF": ("Conditional slenderness λ̄.TF.", "Условная гибкость λ̄.TF."),
    "fiTTF": ("Buckling factor φ.TF.", "Коэффициент устойчивости φ.TF."),
    "Wzeff": ("Effective section modulus W.eff.", "Эффективный момент сопротивления W.eff."),
    "fimin": ("Buckling factor φ.min.", "Коэффициент устойчивости φ.min."),
    "WWylefteff": ("Effective section modulus of one part W.eff1.", "Эффективный момент сопротивления ветви W.eff1."),
    "fiminOne": ("Buckling factor of one part φ.min1.", "Коэффициент устойчивости ветви φ.min1."),
    "hiLTone": ("Lateral factor of one part χ.LT1.", "Коэффициент устойчивости при изгибе ветви χ.LT1."),
}

# Detail pages: code -> n -> (title EN, title RU, formula EN, formula RU, [rows])
# a row is a variable name, or ("block", block, variable), or ("text", EN, RU)
D = {
 "EC3": {
  1: ("EN 1993-1-3 6.1.3: cross-section resistance", "EN 1993-1-3 6.1.3: прочность сечения",
      "N.Ed./N.c,Rd. ≤ 1", "N.Ed./N.c,Rd. ≤ 1",
      ["Nc", ("block", "Aeff_LT_Ag_true", "Aeff"), ("block", "Aeff_LT_Ag_true", ("text", "N.c,Rd. = A.eff.·f.y./γ.M0.", "N.c,Rd. = A.eff.·f.y./γ.M0.")),
       ("block", "Aeff_LT_Ag_false", "Ag"), ("block", "Aeff_LT_Ag_false", "fya"),
       ("block", "Aeff_LT_Ag_false", ("text", "N.c,Rd. = A.g.·(f.yb. + (f.ya. − f.yb.)·4·(1 − λ̄.p./0,673))/γ.M0. ≤ A.g.·f.ya./γ.M0.", "N.c,Rd. = A.g.·(f.yb. + (f.ya. − f.yb.)·4·(1 − λ̄.p./0,673))/γ.M0. ≤ A.g.·f.ya./γ.M0.")),
       "fy", "GammaM0", "NcRd"]),
  2: ("EN 1993-1-1 6.2.4: net section", "EN 1993-1-1 6.2.4: сечение нетто",
      "N.Ed./N.c,Rd,net. ≤ 1, N.c,Rd,net. = A.net.·f.y./γ.M2.", "N.Ed./N.c,Rd,net. ≤ 1, N.c,Rd,net. = A.net.·f.y./γ.M2.",
      ["Nc", "Anet", "fy", "GammaM2", "NcRdnet"]),
  3: ("EN 1993-1-3 6.1.9: axial force with the moment of the shifted centroid", "EN 1993-1-3 6.1.9: сила с моментом от смещения центра тяжести",
      "N.Ed./N.c,Rd. + e.N.·N.Ed./M.cz,Rd. ≤ 1", "N.Ed./N.c,Rd. + e.N.·N.Ed./M.cz,Rd. ≤ 1",
      ["Nc", "Aeff", "fy", "GammaM0", "NcRd", "eN", "MczRd"]),
  4: ("EN 1993-1-3 6.1.9: the same for the net section", "EN 1993-1-3 6.1.9: то же для сечения нетто",
      "N.Ed./N.c,Rd,net. + e.N.·N.Ed./M.cz,Rd,net. ≤ 1", "N.Ed./N.c,Rd,net. + e.N.·N.Ed./M.cz,Rd,net. ≤ 1",
      ["Nc", "Anet", "fy", "GammaM2", "NcRdnet", "eN", "MczRdNET"]),
  5: ("EN 1993-1-1 6.3.1: flexural buckling", "EN 1993-1-1 6.3.1: изгибная форма потери устойчивости",
      "N.Ed./N.b,Rd. ≤ 1, N.b,Rd. = χ·A·f.y./γ.M1.", "N.Ed./N.b,Rd. ≤ 1, N.b,Rd. = χ·A·f.y./γ.M1.",
      ["Nc", "Ag", "Aeff", "L", "ky", "kz", "LcrYEC", "LcrZEC", "LambdaEC_y", "LambdaEC_z",
       "a_bucklingCurveEC_y", "d_bucklingCurveEC_y", "a_bucklingCurveEC_z", "d_bucklingCurveEC_z", "hiF", "fy", "GammaM1", "NbFRd"]),
  6: ("EN 1993-1-3 6.2.3: torsional and torsional-flexural buckling", "EN 1993-1-3 6.2.3: крутильная и изгибно-крутильная форма",
      "N.Ed./N.b,T,Rd. ≤ 1, N.cr. = min(N.cr,T., N.cr,TF.), λ̄.T. = √(A·f.y./N.cr.)", "N.Ed./N.b,T,Rd. ≤ 1, N.cr. = min(N.cr,T., N.cr,TF.), λ̄.T. = √(A·f.y./N.cr.)",
      ["Nc", "Ag", "Aeff", "L", "ktf", "LcrT", "NcrT", "NcrTF", "LambdaEC_TTF",
       "a_bucklingCurveEC_TTF", "d_bucklingCurveEC_TTF", "hiTTF", "fy", "GammaM1", "NbTTFRd"]),
  7: ("EN 1993-1-3 6.2.5: compression with the moment of the shifted centroid", "EN 1993-1-3 6.2.5: сжатие с моментом от смещения центра тяжести",
      "(N.Ed./N.b,Rd.)^0,8^ + (e.N.·N.Ed./M.b,Rd.)^0,8^ ≤ 1", "(N.Ed./N.b,Rd.)^0,8^ + (e.N.·N.Ed./M.b,Rd.)^0,8^ ≤ 1",
      ["Nc", "eN", "Ag", "Aeff", "L", "ky", "kz", "LcrYEC", "LcrZEC", "LambdaEC_y", "LambdaEC_z",
       "a_bucklingCurveEC_y", "d_bucklingCurveEC_y", "a_bucklingCurveEC_z", "d_bucklingCurveEC_z", "hiF", "fy", "GammaM1", "NbFRd",
       "ktf", "LcrT", "NcrT", "NcrY", "NcrTF", "LambdaEC_TTF", "a_bucklingCurveEC_TTF", "d_bucklingCurveEC_TTF", "hiTTF", "NbTTFRd",
       "NbRd", "kw", "Wz_", "LambdaECLT_", "a_bucklingCurveEC_LT", "d_bucklingCurveEC_LT", "hiLT", "MbRd"]),
  8: ("Slenderness limitation", "Ограничение гибкости", "λ.max. ≤ λ.u.", "λ.max. ≤ λ.u.", ["LambdaECMax", "LambdaUcEC"]),
 },
 "AISI": {
  1: ("AISI S100 C4.1: flexural and torsional-flexural buckling", "AISI S100 C4.1: изгибная и изгибно-крутильная форма",
      "F.e. = min(F.e,f., F.e,FT.), P.n. = A.e.·F.n., P ≤ P.c.", "F.e. = min(F.e,f., F.e,FT.), P.n. = A.e.·F.n., P ≤ P.c.",
      ["Nc", "Ag", "fy", "KxcAI", "KycAI", "KtAI", "LxAI", "LyAI", "LtAI", "Fef", "FeFT", "AeffFs", "PncF_FT",
       ("block", "prASDLRFD_v1", "SFc"), ("block", "prASDLRFD_v1", ("text", "P.c. = P.n./Ω.c.", "P.c. = P.n./Ω.c.")),
       ("block", "prASDLRFD_v2", "RFc"), ("block", "prASDLRFD_v2", ("text", "P.c. = φ.c.·P.n.", "P.c. = φ.c.·P.n.")), "PcF_FT"]),
  2: ("AISI S100 C4.1, I1.2: built-up member", "AISI S100 C4.1, I1.2: составной элемент",
      "(KL/r).m. = √((KL/r).o.² + (a/r.i.)²), P.n. = A.e.·F.n., P ≤ P.c.", "(KL/r).m. = √((KL/r).o.² + (a/r.i.)²), P.n. = A.e.·F.n., P ≤ P.c.",
      ["Nc", "Ag", "fy", "KxcAI", "KycAI", "KtAI", "LxAI", "LyAI", "LtAI", "Fef", "FeT", "AeffFd", "PncF_T",
       ("block", "prASDLRFD_v1", "SFc"), ("block", "prASDLRFD_v1", ("text", "P.c. = P.n./Ω.c.", "P.c. = P.n./Ω.c.")),
       ("block", "prASDLRFD_v2", "RFc"), ("block", "prASDLRFD_v2", ("text", "P.c. = φ.c.·P.n.", "P.c. = φ.c.·P.n.")), "PcF_T"]),
  3: ("AISI S100 C4.2: distortional buckling", "AISI S100 C4.2: искажение контура",
      "λ.d. = √(P.y./P.crd.), P.crd. = A.g.·F.d., P ≤ P.d.", "λ.d. = √(P.y./P.crd.), P.crd. = A.g.·F.d., P ≤ P.d.",
      ["Nc", "Ag", "fy", "Lcr", "Lm", "Fd", "Pnd",
       ("block", "prASDLRFD_v1", "SFc"), ("block", "prASDLRFD_v2", "RFc"), "Pd"]),
  4: ("AISI S100 H1.2: axial force and the moment of the shifted centroid", "AISI S100 H1.2: сила и момент от смещения центра тяжести",
      "P/P.a. + M/M.a. ≤ 1", "P/P.a. + M/M.a. ≤ 1",
      ["P_", "eNN", "M_", "Fef", "FeFT", "FnF_FT", "AeffFs", "PncF_FT",
       ("block", "prASDLRFD_ASD", "SFc"), ("block", "prASDLRFD_ASD_2", "SFb"),
       ("block", "prASDLRFD_LRFD_LSD", "RFc"), ("block", "prASDLRFD_LRFD_LSD_2", "RFb"),
       "Pa", "Sf", "Fn", "Mne", "Sc", "Mnl", "Mn", "Ma"]),
  5: ("Slenderness limitation", "Ограничение гибкости", "KL/r ≤ limit", "KL/r ≤ предельной", ["LambdaMax", "LambdaUcAISI"]),
 },
 "SP16": {
  1: ("SP 16 7.1.1: strength", "СП 16 7.1.1: прочность",
      [("AreaNet", "N/(A.n.·R.y.·γ.c.) ≤ 1"), ("AreaEff", "N/(A.eff.·R.y.·γ.c.) ≤ 1")], None,
      ["Nc", "Ag", "Anet", "Aeff", "Ry", "Ru", "GammaCstrength", "GammaCc"]),
  2: ("SP 16 9.1.1 (106): strength with the moment N·eN", "СП 16 9.1.1 (106): прочность с моментом N·eN",
      "(N/A + N·e.N./W)/(R.y.·γ.c.) ≤ 1", "(N/A + N·e.N./W)/(R.y.·γ.c.) ≤ 1",
      ["Nc", "Ag", "Anet", "Aeff", "eN", "Ry", "GammaCstrength", "GammaCc"]),
  3: ("SP 16 7.1.3 (7): flexural buckling", "СП 16 7.1.3 (7): устойчивость", "N/(φ·A.eff.·R.y.·γ.c.) ≤ 1", "N/(φ·A.eff.·R.y.·γ.c.) ≤ 1",
      ["Nc", "Lefx", "Lefy", "LambdaX", "LambdaY", "LambdaFic", "fi", "Aeff", "Ry", "GammaCcom"]),
  4: ("SP 16 (111): torsional-flexural buckling", "СП 16 (111): изгибно-крутильная форма", "N/(c·φ·A.eff.·R.y.·γ.c.) ≤ 1", "N/(c·φ·A.eff.·R.y.·γ.c.) ≤ 1",
      ["Nc", "LambdaFicX", "cmax", "fic", "Aeff", "Ry", "GammaCcom"]),
  5: ("SP 16 9.2.2 (109): eccentric compression", "СП 16 9.2.2 (109): внецентренное сжатие", "N/(φ.e.·A.eff.·R.y.·γ.c.) ≤ 1", "N/(φ.e.·A.eff.·R.y.·γ.c.) ≤ 1",
      ["Nc", "Lefx", "Lefy", "LambdaX", "LambdaY", "LambdaFic", "eN", "m", "eta", "mef", "fiEE", "Aeff", "Ry", "GammaCcom"]),
  6: ("SP 16 9.2.4 (115): out of the plane of the moment", "СП 16 9.2.4 (115): из плоскости момента", "N/(φ.y.·A.eff.·R.y.·γ.c.) ≤ 1", "N/(φ.y.·A.eff.·R.y.·γ.c.) ≤ 1",
      ["Nc", "Lefx", "Lefy", "LambdaX", "LambdaY", "LambdaFicX", "fi", "Aeff", "Ry", "GammaCcom"]),
  7: ("SP 16 Table 32: limit slenderness", "СП 16 таблица 32: предельная гибкость", "λ ≤ λ.u.", "λ ≤ λ.u.", ["LambdaMaxSP", "LambdaUc"]),
 },
 "SP260": {
  1: ("SP 260 7.7.2: strength", "СП 260 7.7.2: прочность",
      [("AreaNet", "N/(A.n.·R.y.·γ.c.) ≤ 1"), ("AreaEfn", "N/(A.ef,n.·R.y.·γ.c.) ≤ 1"),
       ("AreaEff", "N/(A.eff.·R.y.·γ.c.) ≤ 1")], None,
      ["Nc", "Anet", "Aefn", "Ry", "GammaCsp260strength"]),
  2: ("SP 260 7.7.7: strength with the moment N·eN", "СП 260 7.7.7: прочность с моментом N·eN",
      "N·e.N./(W.y,eff.·R.y.·γ.c.) + N/(A.eff.·R.y.·γ.c.) ≤ 1", "N·e.N./(W.y,eff.·R.y.·γ.c.) + N/(A.eff.·R.y.·γ.c.) ≤ 1",
      ["Nc", "eN", "Aeff", "Wyeff1", "Ry", "GammaCsp260strength"]),
  3: ("SP 260 7.7.3: flexural buckling", "СП 260 7.7.3: устойчивость", "N/(φ·A.eff.·R.y.·γ.c.) ≤ 1", "N/(φ·A.eff.·R.y.·γ.c.) ≤ 1",
      ["Nc", "Aeff", "lefx", "lefy", "LambdaX", "LambdaY", "LambdaFicX", "LambdaFicY", "fi", "Ry", "GammaCsp260com"]),
  4: ("SP 260 7.7.4: torsional-flexural buckling", "СП 260 7.7.4: изгибно-крутильная форма", "N/(φ.TF.·A.eff.·R.y.·γ.c.) ≤ 1", "N/(φ.TF.·A.eff.·R.y.·γ.c.) ≤ 1",
      ["Nc", "Aeff", "LefTT", "NcrT", "NcrTF", "Lambda_TTF", "fiTTF", "Ry", "GammaCsp260com"]),
  5: ("SP 260 7.7.10: compression with the moment N·eN", "СП 260 7.7.10: сжатие с моментом N·eN",
      "(N/(φ.min.·A.eff.·R.y.·γ.c.))^0,8^ + (N·e.N./(χ.LT.·W.eff.·R.y.·γ.c.))^0,8^ ≤ 1", "(N/(φ.min.·A.eff.·R.y.·γ.c.))^0,8^ + (N·e.N./(χ.LT.·W.eff.·R.y.·γ.c.))^0,8^ ≤ 1",
      ["Nc", "eN", "Aeff", "Wzeff", "fimin", "hiLT", "Ry", "GammaCsp260com"]),
  6: ("Separate part of the built-up member: strength", "Отдельная ветвь составного элемента: прочность",
      "0,5·N·e.1./(W.eff1.·R.y.·γ.c.) + 0,5·N/(A.eff1.·R.y.·γ.c.) ≤ 1", "0,5·N·e.1./(W.eff1.·R.y.·γ.c.) + 0,5·N/(A.eff1.·R.y.·γ.c.) ≤ 1",
      ["Nc05", ("named", "eN", ("Eccentricity of one part e.1.", "Эксцентриситет ветви e.1.")), "AAeff", "WWylefteff", "Ry", "GammaCsp260strength"]),
  7: ("Separate part of the built-up member: buckling", "Отдельная ветвь составного элемента: устойчивость",
      "(0,5·N/(φ.min1.·A.eff1.·R.y.·γ.c.))^0,8^ + (0,5·N·e.1./(χ.LT1.·W.eff1.·R.y.·γ.c.))^0,8^ ≤ 1", "(0,5·N/(φ.min1.·A.eff1.·R.y.·γ.c.))^0,8^ + (0,5·N·e.1./(χ.LT1.·W.eff1.·R.y.·γ.c.))^0,8^ ≤ 1",
      ["Nc05", ("named", "eN", ("Eccentricity of one part e.1.", "Эксцентриситет ветви e.1.")), "AAeff", "WWylefteff", "fiminOne", "hiLTone", "Ry", "GammaCsp260com"]),
  8: ("SP 16 Table 32: limit slenderness", "СП 16 таблица 32: предельная гибкость", "λ ≤ λ.u.", "λ ≤ λ.u.", ["LambdaMaxSP", "LambdaUc"]),
 },
}

def detail(code, n, lang):
    title_en, title_ru, f_en, f_ru, items = D[code][n]
    ru = lang == "RU"
    lines = [STYLE_PAGE, f"{T}\t{n}. {title_ru if ru else title_en}"]
    formula = 'Формула' if ru else 'Formula'
    if isinstance(f_en, list):
        # Alternatives by block (the same notation in both languages).
        lines += [f"{tag}\t{formula}: {text}" for tag, text in f_en]
    else:
        lines.append(f" \t{formula}: {f_ru if ru else f_en}")
    for it in items:
        tag = " "
        if isinstance(it, tuple) and it[0] == "block":
            tag, it = it[1], it[2]
        if isinstance(it, tuple) and it[0] == "text":
            lines.append(f"{tag}\t{it[2] if ru else it[1]}")
            continue
        if isinstance(it, tuple) and it[0] == "named":
            var, labels = it[1], it[2]
            lines.append(f"{tag}\t{labels[1] if ru else labels[0]}\t[{var}]")
            continue
        en_l, ru_l = V[it]
        lines.append(f"{tag}\t{ru_l if ru else en_l}\t[{it}]")
    return "\n".join(lines) + "\n"

def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)

for lang in ("EN", "RU"):
    ru = lang == "RU"
    base = f"resources/lang/{lang}/templates"
    for code in ("EC3", "AISI", "SP16", "SP260"):
        style, rows = general(code)
        text = [style] + [f"{tag}\t{ru_l if ru else en_l}" + (f"\t{place}" if place else "") for tag, en_l, ru_l, place in rows]
        write(f"{base}/MemberColumn_{code}.txt", "\n".join(text) + "\n")
        style, head, out = main(code)
        text = [style] + [f"{tag}\t{ru_l if ru else en_l}" + (f"\t{place}" if place else "") for tag, en_l, ru_l, place in head]
        text += [f"{tag}\t{ru_l if ru else en_l}\t{place}" for tag, en_l, ru_l, place in out]
        write(f"{base}/MemberColumn_Check_{code}_main.txt", "\n".join(text) + "\n")
        for n in D[code]:
            write(f"{base}/MemberColumn_Check_{code}_{n}.txt", detail(code, n, lang))
