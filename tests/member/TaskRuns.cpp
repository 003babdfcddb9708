/*
 * Runs one of four tasks (Section, Tension, Column, Beam-Column) under a design code and turns its
 * result into a report request, then writes that request's workbook through a report form. RunTask
 * writes the global code, steel and profile, so it expects TaskWorkbookState::Enter to have set up
 * the data module, language file and cache first. Leave puts back what Enter saved. Refusals reach
 * the caller as the texts of the scripted message boxes, gathered into aWhy.
 */
#include "TaskRuns.h"

#include <memory>

#include <QStringList>

#include "DesktopOpen.h"
#include "ReportForm.h"
#include "SectionCalculation.h"
#include "SectionReport.h"
#include "VerificationKit.h"
#include "beamcolumn/BeamColumnCalculation.h"
#include "beamcolumn/BeamColumnReport.h"
#include "beamcolumn/BeamColumnState.h"
#include "column/ColumnCalculation.h"
#include "column/ColumnReport.h"
#include "column/MemberComprForm.h"
#include "common/DesignCodes.h"
#include "model/CurrentProfileWork.h"
#include "model/ProgramState.h"
#include "section/Geometry4Draw.h"
#include "tension/TensionCalculation.h"
#include "tension/TensionConstruction.h"
#include "tension/TensionEngine.h"
#include "tension/TensionOptions.h"
#include "tension/TensionReport.h"
#include "widgets/MessageBoxes.h"
#include "workbook/ExcelExport.h"
#include "workbook/ReportProgressForm.h"
#include "../ModelessProgress.h"

// The names in Tasks match the strings RunTask compares, so a caller can loop over every code and
// task pair.
const Code Codes[4] = {{CodeEC3, "EC3"}, {CodeAISI, "AISI"}, {CodeSP16, "SP16"}, {CodeSP260, "SP260"}};
const char *const Tasks[4] = {"Section", "Tension", "Column", "BeamColumn"};

std::optional<TReportRequest> RunTask(const QString &aTask, const Code &aCode, const TEngineProcedures &aEngine,
                                      QString &aWhy, bool aMoreRows)
{
    using namespace verification;
    // Records the message boxes shown during the run; refused reads them, so this must live
    // through the calculation.
    ScopedScriptedMessages messages;
    UseDesignCode(aCode.norms);
    // Reset on each run so that a previous Tension run's S350 does not carry over into the next
    // task.
    CurrentSteel = TSteel{{}, {}, QStringLiteral("S235"), stocky::fy, stocky::fu};
    // Appends each shown message and a space to aWhy, which is never cleared here, then yields no
    // request.
    const auto refused = [&]() -> std::optional<TReportRequest> {
        for (const MessageRequest &m : messages.boxes.shown())
            aWhy += m.text + QLatin1Char(' ');
        return std::nullopt;
    };
    if (aTask == QLatin1String("Section")) {
        CurrentProfile = StockyProfile();
        ApplyCurrentProfile();
        TSectionChoice choice;
        choice.effective = true;
        choice.loadCondition = lcUniformCompression;
        choice.name = QStringLiteral("Stud S1");
        if (!CalculateSection(TSteel{{}, {}, QStringLiteral("S235"), stocky::fy, stocky::fu}, choice, aEngine))
            return refused();
        return SectionReportRequest();
    }
    if (aTask == QLatin1String("Tension")) {
        CurrentProfile = TensionPairProfile();
        ApplyCurrentProfile();
        TTensionInput in = TensionPairInput();
        in.N = 400; // beyond the bearing resistance: failing rows with their signs
        CurrentSteel = TSteel{{}, {}, QStringLiteral("S350"), in.fy, in.fu};
        TTensionOptions options = TensionOptionsFromState();
        if (aMoreRows) {
            in.Openings = 1;
            in.HoleDiaFar = 1.8;
            options.prCalcTensionFormula_6 = options.BearingMelnikovInst = true;
            options.prCalcTensionSP260_7_7_2_4 = options.BearingMelnikovInstSP260 = true;
        }
        const auto r = CalculateTension(in, options, EngineTensionSection(aEngine));
        if (!r)
            return refused();
        TGeometry4Draw geometry;
        InitGeometry4Draw(CurrentProfile, geometry);
        // The result's centres go into the geometry before the request is built, so the report's
        // drawing shows them.
        SetGeometryCentres(geometry, r->Xcgg, r->Ycgg, r->Xxci, r->Yci, r->Xceff, r->Yceff, r->Alfa);
        return TensionReportRequest(*r, geometry, ConstructionImage(CurrentProfile.ProfileType, in.Connection, 0));
    }
    if (aTask == QLatin1String("Column")) {
        // Static so it outlives RunTask; each Column run overwrites it, so only the latest Column
        // result is held.
        static std::optional<TColumnResult> result; // the request's callbacks read it
        CurrentProfile = aMoreRows ? SlenderProfile() : StockyProfile();
        ApplyCurrentProfile();
        TColumnInput in;
        in.ElementName = QStringLiteral("Column K1");
        in.fy = aMoreRows ? slender::fy : stocky::fy;
        in.fu = aMoreRows ? slender::fu : stocky::fu;
        // Every length and the unbraced length are set alike: 100 for the slender channel, 300 for
        // the stocky one.
        in.L = in.Lx = in.Ly = in.Lt = in.Lm = aMoreRows ? 100 : 300;
        in.N = 80;
        in.ky = in.kz = in.kT = in.Kx = in.Ky = in.Kt = in.miuX = in.miuY = in.miuTF = 1;
        in.GammaCcom = 1.0;
        in.GammaCsp260com = 0.9;
        TColumnProfile p;
        p.Profile = CurrentProfile;
        p.Type = p.Profile.ProfileType;
        p.SingleDouble = 1;
        p.Single = p.Profile.LippedChannelFlate;
        result = CalculateColumn(in, CurrentColumnOptions(), p, aEngine);
        if (!result)
            return refused();
        return ColumnReportRequest(*result, CurrentProfile, CurrentHoleArrangement);
    }
    // Any task name other than the three above, unknown ones included, runs as Beam-Column.
    CurrentProfile = PairProfile({stocky::hg, stocky::tg, stocky::bg, stocky::cg, stocky::r, 0.0});
    ApplyCurrentProfile();
    TBeamColumnInput in = StockyPairInput(QStringLiteral("Post P2"), 150, 160, 800);
    // The AISI and SP moments copy MyEd, so every code checks the same moment.
    in.M_AISI = in.MyEd;
    in.KxcAI = in.KycAI = in.KtAI = 1;
    in.LxAI = in.LyAI = in.LtAI = in.Lm = in.L;
    in.FastSpacingContBuildUp = 30;
    in.CbModeAISI = 1;
    in.TypeOfLoadingSP = 2;
    in.M_buckl = in.M_prochn = in.Mxmx = in.MyEd;
    in.prStrengthCheckSP16 = true;
    in.GammaCcom = in.GammaCstrength = 1.0;
    in.prInpBucklLehgthFactorSP260 = 1;
    in.GammaCsp260com = in.GammaCsp260strength = 0.9;
    const auto r = CalculateBeamColumn(in, BeamColumnOptionsFromState(), aEngine);
    if (!r)
        return refused();
    // The result is copied into a shared const object so the request keeps it after r goes out of
    // scope.
    return BeamColumnReportRequest(std::make_shared<const TBeamColumnResult>(*r));
}

QString WriteWorkbook(const TReportRequest &aRequest)
{
    QStringList opened;
    // Collects paths instead of opening them; value(0) yields an empty string when no file was
    // written.
    SetDesktopOpener([&](const QString &file) { opened.append(file); });
    TReportForm form;
    // Copies only the request part into the form; show then builds its pages from it.
    static_cast<TReportRequest &>(form) = aRequest;
    form.show(); // builds the pages and their captions
    ReportToExcel(form);
    form.hide();
    SetDesktopOpener({});
    return opened.value(0);
}

bool TaskWorkbookState::Enter(TUnitsSystem aUnits)
{
    // DM points at this object's module until Leave clears it, so the object must outlive the
    // runs.
    DM = &dataModule_;
    savedNorms_ = Norms;
    savedLang_ = Lang;
    savedProfile_ = CurrentProfile;
    savedSteel_ = CurrentSteel;
    // A null value marks the variable as unset, and Leave then unsets it rather than writing an
    // empty one.
    savedCache_ = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cache_.path().toUtf8());
    // By this point the cache variable has already been changed, so a false return still needs
    // Leave to restore it.
    if (!language_.ok())
        return false;
    ResourceLibraryHandle = language_.path();
    Lang = QStringLiteral("EN");
    UnitsSystem = aUnits;
    dataModule_.SelectUnitsSystem(aUnits);
    SetProgressRunner(RunProgressModeless);
    return true;
}

void TaskWorkbookState::Leave()
{
    SetProgressRunner({});
    // Units are not saved by Enter; they go back to SI.
    UnitsSystem = TUnitsSystem::SIunits;
    ResourceLibraryHandle.clear();
    Lang = savedLang_;
    Norms = savedNorms_;
    CurrentProfile = savedProfile_;
    CurrentSteel = savedSteel_;
    // Recomputes the profile-derived state after the restore and re-applies the saved code's
    // settings.
    ApplyCurrentProfile();
    verification::UseDesignCode(savedNorms_);
    if (savedCache_.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", savedCache_);
    DM = nullptr;
}
