// The worked examples of the Section window: the stocky channel by each code.
#include "VerificationKit.h"

#include "SectionCalculation.h"
#include "common/DesignCodes.h"
#include "model/CurrentProfileWork.h"
#include "model/ProgramState.h"

namespace verification {

// Runs the EC3 Section task once, on the gross choice alone, and keeps the pair's double-section
// gross properties in function statics. Each later call returns the kept copy without running
// again. The run leaves the design code and the current profile in the program state as it set
// them, so a caller that needs another state sets it afterwards.
const TGrossSectionPropertiesDouble &StockyPairProgramGross(const TEngineProcedures &aEngine)
{
    static TGrossSectionPropertiesDouble g{};
    // done is set whether or not CalculateSection succeeded, so a failed run is never retried and
    // g keeps its value-initialised zeros.
    static bool done = false;
    if (!done) {
        ScopedScriptedMessages messages;
        // UseDesignCode puts the program state back to its start-up values, so the profile is
        // assigned and applied only after it.
        UseDesignCode(CodeEC3);
        CurrentProfile = VerificationBeamColumnProfile();
        ApplyCurrentProfile();
        TSectionChoice choice;
        choice.gross = true;
        choice.name = QStringLiteral("verify-pair");
        // The steel is S235 with the stocky channel's f_y and f_u. g is copied from the global
        // SectionGrossProps only when the run reports success.
        if (CalculateSection(TSteel{{}, {}, QStringLiteral("S235"), stocky::fy, stocky::fu}, choice, aEngine))
            g = SectionGrossProps.Double;
        done = true;
    }
    return g;
}

// Builds the bilingual inputs sentence from the pair's program torsion and warping constants.
TManualText StockyPairTorsionInputs(const TEngineProcedures &aEngine)
{
    const TGrossSectionPropertiesDouble &g = StockyPairProgramGross(aEngine);
    // n4 formats with a point. The Russian text copies each string and swaps '.' for ',', so
    // "1.2345" becomes "1,2345", while the English text keeps the point.
    const QString it = n4(g.IIt), iw = n4(g.IIw);
    return {QStringLiteral(" Taken from the program's gross section of the pair (Section window; the hand calculation does not derive them): "
                           "torsion constant I<sub>t</sub> = %1 cm⁴, warping constant I<sub>w</sub> = %2 cm⁶.").arg(it, iw),
            QStringLiteral(" Взяты из сечения брутто пары, вычисленного программой (окно «Сечение»; ручной расчёт их не выводит): "
                           "момент инерции при кручении I<sub>t</sub> = %1 см⁴, секториальный момент инерции I<sub>w</sub> = %2 см⁶.")
                .arg(QString(it).replace('.', ','), QString(iw).replace('.', ','))};
}

// Works the stocky channel's hand values into x before the run, then runs the Section task and
// compares. Under EC3 it also checks the effective area, fills the drawing and stores the
// program's gross section for later examples.
TVerificationExample SectionExample(const TEngineProcedures &aEngine, std::uint8_t aNorms)
{
    TVerificationExample x;
    const bool ec3 = aNorms == CodeEC3;
    switch (aNorms) {
    case CodeEC3:
        x.id = QStringLiteral("verify-section-ec3");
        x.title = {"Section, EN 1993-1-3: gross and effective section in uniform compression",
                   "Сечение, EN 1993-1-3: сечение брутто и эффективное при равномерном сжатии"};
        break;
    case CodeAISI:
        x.id = QStringLiteral("verify-section-aisi");
        x.title = {"Section, AISI S100: gross section", "Сечение, AISI S100: сечение брутто"};
        break;
    case CodeSP16:
        x.id = QStringLiteral("verify-section-sp16");
        x.title = {"Section, SP 16.13330: gross section", "Сечение, СП 16.13330: сечение брутто"};
        break;
    // The default branch takes SP 260 and any code value the other cases do not name.
    default:
        x.id = QStringLiteral("verify-section-sp260");
        x.title = {"Section, SP 260.1325800: gross section", "Сечение, СП 260.1325800: сечение брутто"};
        break;
    }
    x.inputs = {StockyInputs.en + QStringLiteral(" Uniform compression."),
                StockyInputs.ru + QStringLiteral(" Равномерное сжатие.")};
    x.note = SharpCornerNote;
    // Every code but EC3 replaces SharpCornerNote with GrossNote plus a sentence on how the
    // program reaches the gross section.
    if (!ec3)
        x.note = {GrossNote.en + QStringLiteral(" The program computes the gross section with the effective-section procedure of this code."),
                  GrossNote.ru + QStringLiteral(" Программа вычисляет сечение брутто процедурой эффективного сечения этих норм.")};
    x.drawing = QStringLiteral("drawings/VERIFY_STOCKY_CHANNEL.png");
    const TStockyHand g = StockyGrossByHand(x);
    // Worked number: with A = 6 cm² and t = 0.3 cm, m = 0.785·6 + 2·0.00275·20 = 4.71 + 0.11 =
    // 4.82 kg/m.
    const double weight = step(x, {"Mass per metre: steel 7850 kg/m³ (0.785 kg per cm² of area and metre) and the zinc that the "
                                    "program always adds, 275 g/m² on each of the two faces (550 g/m² in all) of the developed "
                                    "length l = A/t cm (0.00275 kg per cm of l, face and metre)",
                                    "Масса погонного метра: сталь 7850 кг/м³ (0,785 кг на см² площади и метр) и цинк, который "
                                    "программа всегда добавляет: 275 г/м² на каждой из двух сторон (всего 550 г/м²) развёрнутой "
                                    "длины l = A/t см (0,00275 кг на см длины l, сторону и метр)"},
                               QStringLiteral("m = 0.785·A + 2·0.00275·(A/t)"), 0.785 * g.A + 2 * 0.00275 * g.A / stocky::t,
                               QStringLiteral("kg/m"));
    // Aeff stays 0 outside EC3 and is compared only under EC3.
    double Aeff = 0;
    if (ec3) {
        const double worst = StockyEffectivenessByHand(x);
        // When worst exceeds 1 the hand value is 0, which the program's A_eff will not match. This
        // makes a stocky channel that is not fully effective show up in the table.
        Aeff = step(x, {"Every plate and both stiffeners fully effective: A<sub>eff</sub> = A",
                        "Все пластины и оба элемента жёсткости полностью эффективны: A<sub>eff</sub> = A"},
                    QStringLiteral("max(λ<sub>p</sub>/λ<sub>p,lim</sub>, λ<sub>d</sub>/0.65) = %1 ≤ 1, A<sub>eff</sub>").arg(n4(worst)),
                    worst <= 1 ? g.A : 0.0, QStringLiteral("cm²"));
    }

    ScopedScriptedMessages messages;
    UseDesignCode(aNorms);
    CurrentProfile = StockyProfile();
    ApplyCurrentProfile();
    // If the run gives no result, x keeps its hand steps and the recorded messages, and no
    // comparison is made.
    if (!Ran(x, CalculateSection(TSteel{{}, {}, QStringLiteral("S235"), stocky::fy, stocky::fu},
                                 UniformCompressionChoice(x.id), aEngine),
             messages.boxes))
        return x;
    // The run leaves its results in globals, so these reads must follow CalculateSection in the
    // same state.
    const TGrossSectionPropertiesSingle &pg = SectionGrossProps.Single;
    compare(x, QStringLiteral("AAg"), QStringLiteral("A"), QStringLiteral("cm²"), pg.AAg, g.A);
    compare(x, QStringLiteral("IIxg"), QStringLiteral("I<sub>x</sub>"), QStringLiteral("cm⁴"), pg.IIxg, g.Ix);
    compare(x, QStringLiteral("IIyg"), QStringLiteral("I<sub>y</sub>"), QStringLiteral("cm⁴"), pg.IIyg, g.Iy);
    compare(x, QStringLiteral("weight"), QStringLiteral("m"), QStringLiteral("kg/m"), pg.weight, weight);
    if (ec3) {
        compare(x, QStringLiteral("AAeff"), QStringLiteral("A<sub>eff</sub>"), QStringLiteral("cm²"), SectionEffProps.Single.AAeff, Aeff);
        // The drawing as the Section report makes it: the centroid, the
        // shear centre and the effective centroid of this run.
        TGeometry4Draw &drawing = SingleDrawing();
        // The order matters here. First the run's drawing records are copied, then they are
        // initialised from the current profile, and then the centres of this run's gross and
        // effective sections are added.
        drawing = SectionGeometry4Draw;
        InitGeometry4Draw(CurrentProfile, drawing);
        FillGeometryCentres(drawing, SectionGrossProps, SectionEffProps);
        // StockyProgramGross holds whatever was last stored. It is written here under EC3 only, so
        // examples that read the warping constant and shear centre need this EC3 run first.
        StockyProgramGross() = pg;
    }
    return x;
}

} // namespace verification
