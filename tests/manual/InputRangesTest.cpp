// The windows' range checks against the tables they read and the appendix
// written from those tables: every range of every table has a driver that
// sets its input in a valid run; each bound is tried on it and just beyond
// it (the included side accepted, the other refused), a side without a
// bound refuses the infinite value, and the appendix row of the range names
// each bound.
#include <cmath>
#include <functional>
#include <map>

#include <QDialog>
#include <QListWidget>
#include <QComboBox>

#include "../app/ProgramFolderFixture.h"
#include "InputRanges.h"
#include "ManualHtml.h"
#include "OptionsDesignDetailsForm.h"
#include "VerificationKit.h"
#include "beamcolumn/BeamColumnCalculation.h"
#include "beamcolumn/BeamColumnState.h"
#include "beamcolumn/BeamColumnTexts.h"
#include "beamcolumn/BeamColumnValidation.h"
#include "beamcolumn/MBCMomentDiagramForm.h"
#include "section/EngineProcedures.h"
#include "column/ColumnValidation.h"
#include "common/DesignCodes.h"
#include "model/DesignDefaults.h"
#include "model/DesignDetailsRanges.h"
#include "model/ProgramState.h"
#include "model/SteelStrengthRange.h"
#include "section/select/SelectSteelFrame.h"
#include "tension/MTTypeOfOpeningsForm.h"
#include "tension/TensionValidation.h"
#include "widgets/MeasureEdit.h"
#include "widgets/MessageBoxes.h"
#include "widgets/NumberEdit.h"

namespace {

// Marks a dependent bound the driver does not give; tryRange asserts that no bound named by the
// table is left at NaN.
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

// How a range is tried: its input set to a value in a run where its check
// applies; the values of bounds that depend on other inputs of that run.
struct Driver {
    // True when the run's own check accepts the value tried; each call builds its run afresh, so
    // one try leaves nothing behind for the next.
    std::function<bool(double)> accepts;
    // Read only for a side whose bound the table names (a symbol such as Hg − 2); an unnamed side
    // takes the table's number instead.
    double lower = Nan, upper = Nan; // dependent bounds in this run
    // When set, tryRange does not demand refusal of a value just outside the bound if that value
    // is negative.
    bool size = false;               // the sign is a direction: below zero is the size again
    // Steps one whole unit past the bound instead of 1e-6 relative, since a fraction would be
    // rounded back onto the bound (tension.n rounds with lround).
    bool count = false;              // whole numbers: one step beyond the bound
};

// ---- tension ------------------------------------------------------------
constexpr double Hole = 1.4, Hg = 20, Bg = 7;

// Every tension driver starts from this input and changes one field; the section's height and
// flange width are Hg and Bg, the same constants the dependent bounds of p2 (Hg − 2 = 18) and b1
// (Bg − 1 = 6) are computed from.
TTensionInput tensionBase()
{
    TTensionInput in;
    in.fy = 35, in.fu = 51, in.N = 200, in.L = 300;
    in.e1 = 4, in.p1 = 5, in.p2 = 6, in.b1 = 2.5, in.n = 3, in.LambdaU = 300;
    in.Connection = 2;
    in.ProfileType = TProfileType::DoubleLippedChannelFlate;
    in.SingleDouble = 2;
    in.Geometry = {Hg, 0.2, Bg, 2, 0.3, 0.0};
    in.HasHeight = true;
    in.Height = Hg;
    return in;
}

// Wraps one field setter into a Driver with no count or size flag; the run is validated under EC3
// with a bolt of 1.2 and a hole of Hole.
Driver tension(std::function<void(TTensionInput &, double)> set, double lower = Nan, double upper = Nan)
{
    return {[set](double v) {
                ScopedScriptedMessages quiet; // EC3 spacing messages only inform
                TTensionInput in = tensionBase();
                set(in, v);
                TTensionOptions o;
                o.Norms = CodeEC3;
                o.Bolt = 1.2;
                // Must stay equal to the lower bound passed for e1, p1 and p2 below; otherwise the
                // bound tried and the bound checked would differ.
                o.Hole = Hole;
                return ValidateTension(in, o);
            },
            lower, upper};
}

// Drives the openings dialog: row 1 selected, the value typed, OK pressed; accepted exactly when
// the dialog ends with Accepted. No dependent bounds, so both default to NaN.
bool openingsAccept(double v)
{
    ScopedScriptedMessages quiet;
    TMTTypeOfOpeningsForm form;
    form.ListView1->setCurrentRow(1);
    form.LabeledMeasureEdit1->SetNumber(v);
    form.ButtonsFrame1btnOkClick();
    return form.result() == QDialog::Accepted;
}

// Keys must match the table's range keys, as the first test looks each one up. The three-line p2
// upper bound is (Hg − 2)/2 = 9; tension.n takes the plain driver's accepts and sets count.
std::map<std::string, Driver> tensionDrivers()
{
    return {
        {"tension.N", tension([](auto &in, double v) { in.N = v; })},
        {"tension.L", tension([](auto &in, double v) { in.L = v; })},
        {"tension.e1", tension([](auto &in, double v) { in.e1 = v; }, Hole)},
        {"tension.p1", tension([](auto &in, double v) { in.p1 = v; }, Hole)},
        {"tension.p2", tension([](auto &in, double v) { in.p2 = v; }, Hole, Hg - 2)},
        {"tension.p2.three", tension([](auto &in, double v) { in.Connection = ConnWebThreeLines, in.p2 = v; }, Hole, (Hg - 2) / 2)},
        {"tension.b1", tension([](auto &in, double v) { in.Connection = ConnFlanges, in.b1 = v; }, 1, Bg - 1)},
        {"tension.n", {tension([](auto &in, double v) { in.n = int(std::lround(v)); }).accepts, Nan, Nan, false, true}},
        {"tension.lambdaU", tension([](auto &in, double v) { in.LambdaU = v; })},
        {"tension.openings.d", {openingsAccept}},
    };
}

// ---- column -------------------------------------------------------------
Driver column(std::uint8_t aNorms, int aSingleDouble, std::function<void(TColumnInput &, TColumnOptions &, double)> set,
              double lower = Nan, double upper = Nan)
{
    // Captures by copy, so the norms, the section kind (1 or 2) and the setter outlive this call.
    // Accepted when ValidateColumnInput returns no message.
    return {[=](double v) {
                TColumnInput in;
                in.fy = 23.5, in.fu = 36;
                // 300 is also the upper bound passed for the spacing inputs (l1, a, s) below, so
                // those bounds sit at this length.
                in.L = in.Lx = in.Ly = in.Lt = in.Lm = 300;
                in.N = 50;
                in.LefXone = in.LefYone = 50;
                TColumnOptions o;
                o.Norms = aNorms;
                set(in, o, v);
                return !ValidateColumnInput(in, o, aSingleDouble).has_value();
            },
            lower, upper};
}

std::map<std::string, Driver> columnDrivers(std::uint8_t code)
{
    // Built for each code; the test looks up only the keys of that code's table, so drivers for
    // other codes' keys go unused there.
    return {
        {"column.L", column(code, 1, [](auto &in, auto &, double v) { in.L = v; })},
        {"column.N", column(code, 1, [](auto &in, auto &, double v) { in.N = v; })},
        {"column.sp.mu", column(code, 1, [](auto &in, auto &, double v) { in.miuX = v; })},
        {"column.sp260.muTF", column(code, 1, [](auto &in, auto &, double v) { in.miuTF = v; })},
        {"column.sp.gammaC", column(code, 1, [](auto &in, auto &, double v) { in.GammaCcom = in.GammaCsp260com = v; })},
        {"column.Mcr", column(code, 1, [](auto &in, auto &o, double v) { o.DetermMcr = o.DetermMcrSP260 = 2, in.McrINP = v; })},
        {"column.sp260.l1", column(code, 2, [](auto &in, auto &, double v) { in.SpacingBuildUp = v; }, Nan, 300)},
        {"column.sp260.lef1", column(code, 2, [](auto &in, auto &, double v) { in.LefXone = v; })},
        {"column.ec3.k", column(code, 1, [](auto &in, auto &, double v) { in.ky = v; })},
        {"column.ec3.kT", column(code, 1, [](auto &in, auto &, double v) { in.kT = v; })},
        {"column.aisi.K", column(code, 1, [](auto &in, auto &, double v) { in.Kx = v; })},
        {"column.aisi.L", column(code, 1, [](auto &in, auto &, double v) { in.Lt = v; })},
        {"column.aisi.a", column(code, 2, [](auto &in, auto &, double v) { in.FastSpacing = v; }, Nan, 300)},
        {"column.aisi.dh", column(code, 1, [](auto &in, auto &, double v) { in.HolesAISI = true, in.DDh = v; })},
        {"column.aisi.s", column(code, 1, [](auto &in, auto &, double v) { in.HolesAISI = true, in.SSh = v; }, Nan, 300)},
        {"column.lambdaU", column(code, 1, [](auto &in, auto &, double v) { in.LambdaUcEC = v; })},
    };
}

// ---- beam-column --------------------------------------------------------
Driver beamColumn(std::uint8_t aNorms, std::function<void(TBeamColumnInput &, TBeamColumnOptions &, double)> set,
                  double lower = Nan, double upper = Nan, bool size = false)
{
    // Each try starts from the stocky pair with 300, 40 and 200, then fixes the moments at 200,
    // the AISI and moment lengths at 300, ei_ at 2 and the spacing at 10 before the one field is
    // set; size is passed through to the Driver.
    return {[=](double v) {
                ScopedScriptedMessages quiet;
                TBeamColumnInput in = verification::StockyPairInput(QStringLiteral("ranges"), 300, 40, 200);
                in.M_AISI = in.M_buckl = in.M_prochn = 200;
                in.LxAI = in.LyAI = in.LtAI = in.Lm = 300;
                in.ei_ = 2;
                in.SpacingBuildUp = 10;
                TBeamColumnOptions o;
                o.Norms = aNorms;
                set(in, o, v);
                return ValidateBeamColumn(in, o);
            },
            lower, upper, size};
}

std::map<std::string, Driver> beamColumnDrivers(std::uint8_t code)
{
    // The moment and eccentricity drivers pass size = true: for them a negative value outside the
    // bound is not required to be refused.
    return {
        {"bc.L", beamColumn(code, [](auto &in, auto &, double v) { in.L = v; })},
        {"bc.N", beamColumn(code, [](auto &in, auto &, double v) { in.N = v; })},
        {"bc.M", beamColumn(code, [](auto &in, auto &, double v) { in.MyEd = in.Mbuckl = v; }, Nan, Nan, true)},
        {"bc.Lcr", beamColumn(code, [](auto &in, auto &, double v) { in.LcrT = in.LefTT = in.Lefx = v; })},
        {"bc.k", beamColumn(code, [](auto &in, auto &, double v) {
             // Sets both length-factor choices to 2, then writes the value to both ky and miuX, so
             // the one key serves the EC3 and SP tables alike.
             in.prInpBucklLehgthFactor = in.prInpBucklLehgthFactorSP260 = 2;
             in.ky = in.miuX = v;
         })},
        {"bc.gammaC", beamColumn(code, [](auto &in, auto &, double v) { in.GammaCcom = in.GammaCsp260com = v; })},
        {"bc.Mcr", beamColumn(code, [](auto &in, auto &o, double v) { o.DetermMcrSP260 = 2, in.McrINP = v; })},
        {"bc.kw", beamColumn(code, [](auto &in, auto &, double v) { in.kw = v; })},
        {"bc.C1", beamColumn(code, [](auto &in, auto &, double v) { in.C1 = v; })},
        {"bc.C2", beamColumn(code, [](auto &in, auto &, double v) { in.C2 = v; })},
        {"bc.l1", beamColumn(code, [](auto &in, auto &, double v) { in.SpacingBuildUp = v; }, Nan, 300)},
        {"bc.sp16.e", beamColumn(code, [](auto &in, auto &, double v) { in.TypeOfLoadingSP = 1, in.ei_ = v; }, Nan, Nan, true)},
        {"bc.sp16.M", beamColumn(code, [](auto &in, auto &, double v) { in.TypeOfLoadingSP = 2, in.M_buckl = v; }, Nan, Nan, true)},
        {"bc.lambdaU", beamColumn(code, [](auto &in, auto &, double v) { in.LambdaUcEC = in.LambdaUcAISI = v; })},
        {"bc.aisi.M", beamColumn(code, [](auto &in, auto &, double v) { in.M_AISI = v; }, Nan, Nan, true)},
        {"bc.aisi.K", beamColumn(code, [](auto &in, auto &, double v) { in.KtAI = v; })},
        {"bc.aisi.L", beamColumn(code, [](auto &in, auto &, double v) { in.LtAI = v; })},
        {"bc.aisi.a", beamColumn(code, [](auto &in, auto &, double v) { in.FastSpacingContBuildUp = v; }, Nan, 300)},
        {"bc.aisi.CTF", beamColumn(code, [](auto &in, auto &, double v) { in.CTF = v; })},
        {"bc.aisi.Cm", beamColumn(code, [](auto &in, auto &, double v) { in.CmAISI = v; })},
        {"bc.aisi.dh", beamColumn(code, [](auto &in, auto &, double v) { in.prHolesAISI = true, in.HoleDataAISI.DDh = v, in.HoleDataAISI.SSh = 50; })},
        {"bc.aisi.s", beamColumn(code, [](auto &in, auto &, double v) { in.prHolesAISI = true, in.HoleDataAISI.DDh = 1, in.HoleDataAISI.SSh = v; }, Nan, 300)},
    };
}

// The moment diagram dialog: the linear diagram's ψ, the general case's M(x) and δ.
Driver momentDiagram(int aItem, std::function<void(TMBCMomentDiagramForm &, double)> set)
{
    // Saves BeamColumnRemembered and MomentDiagramKind before the dialog and restores them after,
    // so that an accepted try does not carry into the next. ψ = 0.5, M = 100 and δ = 1 are set
    // first, then the setter overwrites the field tried; item 0 is the linear diagram, item 1 the
    // general case.
    return {[=](double v) {
        ScopedScriptedMessages quiet;
        const TBeamColumnInput remembered = BeamColumnRemembered;
        const int kind = MomentDiagramKind;
        TMBCMomentDiagramForm form;
        form.show();
        form.ListView1->setCurrentRow(aItem);
        form.NumberEdit1->SetNumber(0.5);
        form.LabeledMeasureEdit1->SetNumber(100);
        form.LabeledMeasureEdit2->SetNumber(1);
        set(form, v);
        form.ButtonsFrame1btnOkClick();
        const bool accepted = form.result() == QDialog::Accepted;
        BeamColumnRemembered = remembered;
        MomentDiagramKind = kind;
        return accepted;
    }};
}

// A whole SP 16 run of the stocky pair under end moments, for the inputs its
// checks read once the section is known; accepted unless the check's message
// names the range.
Driver beamColumnRunSP16(std::vector<QString (*)()> aMessages, std::function<void(TBeamColumnInput &, double)> set,
                         double lower = Nan, double upper = Nan)
{
    // Runs a whole SP 16 calculation and is refused only when a shown message's text equals one of
    // aMessages; the message functions are called at each comparison. The defaults M1 = 200 and M2
    // = 100 are why the M2 driver's bounds are −200 and 200.
    return {[=](double v) {
                ScopedScriptedMessages messages;
                TBeamColumnInput in = verification::StockyPairInput(QStringLiteral("ranges"), 300, 40, 200);
                in.TypeOfLoadingSP = 2;
                in.M_buckl = in.M_eff = in.M_prochn = in.Mxmx = 200;
                in.TableD5 = true;
                in.M1 = 200, in.M2 = 100;
                in.Leffib = 300;
                set(in, v);
                TBeamColumnOptions o;
                o.Norms = CodeSP16;
                CalculateBeamColumn(in, o, LoadEngineProcedures());
                // Any match ends the try as refused; a run that shows other messages still counts
                // as accepted.
                for (const MessageRequest &m : messages.boxes.shown())
                    for (QString (*message)() : aMessages)
                        if (m.text == message())
                            return false;
                return true;
            },
            lower, upper};
}

std::map<std::string, Driver> checkDrivers()
{
    // Merged into each code's beam-column drivers; std::map::merge keeps an existing key in the
    // target, so these keys must differ from beamColumnDrivers' own. The M1 driver also zeroes M2.
    return {
        {"bc.ec3.psi", momentDiagram(0, [](auto &f, double v) { f.NumberEdit1->SetNumber(v); })},
        {"bc.ec3.Mx", momentDiagram(1, [](auto &f, double v) { f.LabeledMeasureEdit1->SetNumber(v); })},
        {"bc.ec3.delta", momentDiagram(1, [](auto &f, double v) { f.LabeledMeasureEdit2->SetNumber(v); })},
        {"bc.sp16.M1", beamColumnRunSP16({&BeamColumnTexts::m1m2Zero, &BeamColumnTexts::m1Positive}, [](auto &in, double v) { in.M1 = v, in.M2 = 0; })},
        {"bc.sp16.M2", beamColumnRunSP16({&BeamColumnTexts::m1GeM2}, [](auto &in, double v) { in.M2 = v; }, -200, 200)},
        {"bc.sp16.lefb", beamColumnRunSP16({&BeamColumnTexts::leffib}, [](auto &in, double v) { in.Leffib = v; })},
    };
}

// ---- Design Details -----------------------------------------------------
Driver designDetails(std::function<void(TOptionsDesignDetailsForm &, double)> set)
{
    // InitDesignDetails before and after each try so it starts from the defaults and leaves them
    // as found; a refused dialog is closed with reject.
    return {[set](double v) {
        ScopedScriptedMessages quiet;
        InitDesignDetails();
        TOptionsDesignDetailsForm form;
        form.show();
        set(form, v);
        form.btnOkClick();
        const bool accepted = form.result() == QDialog::Accepted;
        if (!accepted)
            form.reject();
        InitDesignDetails();
        return accepted;
    }};
}

// Seventeen significant digits carry the double through the combo's text unchanged; with the
// default six, 199.9998 would print as 200 and the try just outside a bound of 200 would land on
// it.
QString exact(double v) { return QString::number(v, 'g', 17); }

std::map<std::string, Driver> designDetailsDrivers()
{
    // dd.d first sets the other edit to 3.1 and dd.d0 sets its partner to 0.6, so the paired field
    // holds a fixed value while one is tried.
    return {
        {"dd.gammaC", designDetails([](auto &f, double v) { f.NumberEdit22->SetNumber(v); })},
        {"dd.gammaM", designDetails([](auto &f, double v) { f.NumberEdit9->SetNumber(v); })},
        {"dd.gammaM0", designDetails([](auto &f, double v) { f.NumberEdit1->SetNumber(v); })},
        {"dd.gammaM1", designDetails([](auto &f, double v) { f.NumberEdit2->SetNumber(v); })},
        {"dd.gammaM2", designDetails([](auto &f, double v) { f.NumberEdit3->SetNumber(v); })},
        {"dd.d", designDetails([](auto &f, double v) { f.LabeledMeasureEdit2->SetNumber(3.1), f.LabeledMeasureEdit1->SetNumber(v); })},
        {"dd.d0", designDetails([](auto &f, double v) { f.LabeledMeasureEdit1->SetNumber(0.6), f.LabeledMeasureEdit2->SetNumber(v); })},
        {"dd.lambdaU", designDetails([](auto &f, double v) { f.ComboBox1->setEditText(exact(v)); })},
    };
}

// ---- the steel strengths of every task --------------------------------
// Each task's validation, and Design Details' favourite steel, with fy = v
// beside fu 80 or fu = v beside fy 14 (the far bounds, so that fy < fu holds
// while the other range is tried).
struct SteelSetter {
    const char *key;
    // Exactly one of the two is NaN in each setter; pick puts the tried value there.
    double fy, fu; // NaN: the value tried
};
// fy is tried beside fu 80 and fu beside fy 14, far enough that fy < fu holds at both bounds of
// the other range.
const SteelSetter SteelSetters[] = {{"steel.fy", Nan, 80}, {"steel.fu", 14, Nan}};

double pick(double aGiven, double v) { return std::isnan(aGiven) ? v : aGiven; }

// Ten drivers per setter: tension once, column and beam-column under each of the four codes, and
// Design Details' favourite steel; tension, column and beam-column reuse the single-field drivers
// above.
std::vector<std::pair<std::string, Driver>> steelDrivers(const SteelSetter &s)
{
    std::vector<std::pair<std::string, Driver>> d;
    d.emplace_back("Tension", tension([s](auto &in, double v) { in.fy = pick(s.fy, v), in.fu = pick(s.fu, v); }));
    for (const std::uint8_t code : {CodeEC3, CodeAISI, CodeSP16, CodeSP260}) {
        const std::string name = " under code " + std::to_string(code);
        d.emplace_back("Column" + name, column(code, 1, [s](auto &in, auto &, double v) {
                           in.fy = pick(s.fy, v), in.fu = pick(s.fu, v);
                       }));
        d.emplace_back("Beam-Column" + name, beamColumn(code, [s](auto &in, auto &, double v) {
                           in.fy = pick(s.fy, v), in.fu = pick(s.fu, v);
                       }));
    }
    // An immediately invoked lambda builds the Design Details driver, then replaces its accepts
    // with a wrapper.
    d.emplace_back("Design Details", [s] {
        Driver favourite = designDetails([s](auto &f, double v) {
            f.SelectSteelFrame1->edtFy->SetNumber(pick(s.fy, v));
            f.SelectSteelFrame1->edtFu->SetNumber(pick(s.fu, v));
        });
        // The init-capture copies the inner accepts before the member is reassigned; referring to
        // favourite.accepts inside would call the wrapper itself. FavoriteSteel is saved and
        // restored around each try so an accepted favourite does not stay.
        favourite.accepts = [accepts = favourite.accepts](double v) {
            const TSteel kept = FavoriteSteel;
            const bool accepted = accepts(v);
            FavoriteSteel = kept;
            return accepted;
        };
        return favourite;
    }());
    return d;
}

// The appendix row of a range (in the table of design code aNorms, when
// given), in both languages.
QString appendixRow(const QString &aChapter, const TInputRange &aRange, std::uint8_t aNorms = 0)
{
    // Finds the row by its id attribute and returns it up to the following </tr>; an empty string
    // when no row carries the id, which tryRange asserts against.
    const QString id = QStringLiteral("<tr %1>").arg(AppendixRowId(aRange, aNorms));
    const qsizetype at = aChapter.indexOf(id);
    if (at < 0)
        return {};
    return aChapter.mid(at, aChapter.indexOf(QStringLiteral("</tr>"), at) - at);
}

// english and russian chapters are built once per test from member initialisers and searched by
// every tryRange.
class InputRangesTest : public ProgramFolderTest {
protected:
    // Tries both bounds of aRange with aDriver and finds each in the appendix.
    void tryRange(const TInputRange &r, const Driver &d, std::uint8_t aNorms = 0)
    {
        SCOPED_TRACE(r.key);
        ASSERT_TRUE(d.accepts);
        const QString rows[] = {appendixRow(english, r, aNorms), appendixRow(russian, r, aNorms)};
        // With a code, the row must list the range as AppendixRange gives it for that code's
        // table; without one, the table's own range. Either of InputRangeHtml's two forms is
        // accepted.
        const TInputRange listed = aNorms ? AppendixRange(aNorms, r) : r;
        for (const QString &row : rows) {
            ASSERT_FALSE(row.isEmpty()) << "no appendix row";
            EXPECT_TRUE(row.contains(InputRangeHtml(listed, false)) || row.contains(InputRangeHtml(listed, true))) << row.toStdString();
        }
        struct Side {
            double table, given;
            bool included;
            const char *name;
            // Per side: +1 at the lower bound, −1 at the upper, so inside and outside follow from
            // one formula.
            int inward; // +1: values above the bound are inside
        } sides[] = {{r.lower, d.lower, r.lowerIncluded, r.lowerName, +1}, {r.upper, d.upper, r.upperIncluded, r.upperName, -1}};
        for (const Side &s : sides) {
            // A side with no name and an infinite table value has no bound; the infinite value
            // itself must still be refused.
            if (!s.name && std::isinf(s.table)) {
                // No bound on this side, and still no infinite value: one
                // typed in a larger unit can overflow to it.
                EXPECT_FALSE(d.accepts(s.table)) << "at " << s.table;
                continue;
            }
            // A named bound takes the driver's dependent value, e.g. tension.p2's upper side takes
            // Hg − 2 = 18; an unnamed one the table's number.
            const double b = s.name ? s.given : s.table;
            ASSERT_FALSE(std::isnan(b)) << "the driver gives no value for the bound " << s.name;
            // For a bound of 300 the step is 3e-4, so an upper side tries 299.9997 inside and
            // 300.0003 outside; below magnitude 1 the step stays 1e-6.
            const double step = d.count ? 1.0 : 1e-6 * std::max(1.0, std::fabs(b));
            const double inside = b + s.inward * step, outside = b - s.inward * step;
            // The bound itself must be accepted exactly when the table marks that side included.
            EXPECT_EQ(d.accepts(b), s.included) << "at the bound " << b;
            EXPECT_TRUE(d.accepts(inside)) << "just inside " << inside;
            // Skips only when both the size flag is set and the outside value is negative.
            if (!(d.size && outside < 0))
                EXPECT_FALSE(d.accepts(outside)) << "just outside " << outside;
            // The appendix names the bound: its value, or the symbol of a
            // bound that depends on other inputs.
            const QString bound = s.name ? SignTextHtml(QString::fromUtf8(s.name)) : ManualShortest(b, false);
            // Only the English row is searched for the bound's text.
            EXPECT_TRUE(rows[0].contains(bound)) << bound.toStdString() << " not in " << rows[0].toStdString();
        }
    }
    const QString english = InputRangesChapter(false), russian = InputRangesChapter(true);
};

} // namespace

TEST_F(InputRangesTest, EveryRangeOfEveryTableIsCheckedAndListed)
{
    // The tension table is tried once with no code, so tryRange checks its rows against the range
    // as listed.
    const auto tensionTable = tensionDrivers();
    for (const TInputRange *r : TensionInputRanges()) {
        ASSERT_TRUE(tensionTable.count(r->key)) << "no driver for " << r->key;
        tryRange(*r, tensionTable.at(r->key));
    }
    // Column and beam-column tables differ by code; every key each table lists must have a driver
    // for that code.
    for (const std::uint8_t code : {CodeEC3, CodeAISI, CodeSP16, CodeSP260}) {
        SCOPED_TRACE(int(code));
        const auto columns = columnDrivers(code);
        for (const TInputRange *r : ColumnInputRanges(code)) {
            ASSERT_TRUE(columns.count(r->key)) << "no driver for " << r->key;
            tryRange(*r, columns.at(r->key), code);
        }
        auto beamColumns = beamColumnDrivers(code);
        // The dialog and whole-run drivers join the beam-column ones so one lookup serves every
        // key of the beam-column table.
        beamColumns.merge(checkDrivers());
        for (const TInputRange *r : BeamColumnInputRanges(code)) {
            ASSERT_TRUE(beamColumns.count(r->key)) << "no driver for " << r->key;
            tryRange(*r, beamColumns.at(r->key), code);
        }
    }
}

// The steel strengths are one table for every task: each task's validation
// and Design Details' favourite steel accept and refuse each bound as it
// lists.
TEST_F(InputRangesTest, SteelRangesAreCheckedByEveryTaskAndListed)
{
    // The range is found by key in SteelStrengthRanges; with several matches the last one is kept.
    for (const SteelSetter &setter : SteelSetters) {
        const TInputRange *range = nullptr;
        for (const TInputRange *r : SteelStrengthRanges)
            if (QLatin1String(r->key) == QLatin1String(setter.key))
                range = r;
        ASSERT_NE(range, nullptr) << setter.key;
        for (const auto &[task, driver] : steelDrivers(setter)) {
            SCOPED_TRACE(task);
            tryRange(*range, driver);
        }
    }
    // Equal counts mean every steel range has a setter, since each setter's key was found above.
    EXPECT_EQ(std::size(SteelStrengthRanges), std::size(SteelSetters));
}

TEST_F(InputRangesTest, DesignDetailsRangesAreCheckedAndListed)
{
    const auto drivers = designDetailsDrivers();
    for (const TInputRange *r : DesignDetailsRanges) {
        ASSERT_TRUE(drivers.count(r->key)) << "no driver for " << r->key;
        tryRange(*r, drivers.at(r->key));
    }
}

// The spacing rules of every code are listed with their factors.
TEST_F(InputRangesTest, SpacingRulesAreListed)
{
    // The rule list depends on fy, so two strengths are tried; each factor must appear as " ≥
    // factor·" in the English chapter.
    for (const std::uint8_t code : {CodeEC3, CodeAISI, CodeSP16, CodeSP260})
        for (const double fy : {35.0, 37.6})
            for (const TSpacingRule &rule : TensionSpacingRules(code, fy))
                EXPECT_TRUE(english.contains(QStringLiteral(" ≥ %1·").arg(ManualShortest(rule.factor, false))))
                    << int(code) << " " << rule.factor;
}

// A range that the pages of several codes share is listed in each code's
// table with that page's inputs only: no other code's symbol in the row.
TEST(InputRangesAppendix, EachCodeTableNamesOnlyItsOwnInputs)
{
    const QString english = InputRangesChapter(false);
    // own must appear in the code's row and foreign must not; BeamColumnRange::Lcr and Factor are
    // each checked in more than one code's table.
    struct Case {
        std::uint8_t code;
        const TInputRange *range;
        const char *own, *foreign;
    } cases[] = {{CodeEC3, &BeamColumnRange::Lcr, "L<sub>cr,LT</sub>", "l<sub>ef"},
                 {CodeSP16, &BeamColumnRange::Lcr, "l<sub>ef,y</sub>", "L<sub>cr"},
                 {CodeSP260, &BeamColumnRange::Lcr, "l<sub>ef,TT</sub>", "L<sub>cr,y"},
                 {CodeEC3, &BeamColumnRange::Factor, "k<sub>z</sub>", "μ"},
                 {CodeSP260, &BeamColumnRange::Factor, "μ<sub>y</sub>", "k<sub>"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.range->key) + " in the table of code " + std::to_string(c.code));
        const QString row = appendixRow(english, *c.range, c.code);
        ASSERT_FALSE(row.isEmpty());
        EXPECT_TRUE(row.contains(QString::fromUtf8(c.own))) << row.toStdString();
        EXPECT_FALSE(row.contains(QString::fromUtf8(c.foreign))) << row.toStdString();
    }
}

// The favourite limit slenderness of Design Details takes what the Column and
// Beam-Column windows accept, so a favourite is never refused at Calculate.
TEST(FavouriteLimitSlenderness, IsTheRangeOfTheWindowsThatUseIt)
{
    // Bounds and included flags are compared exactly, field by field, against both windows'
    // ranges.
    const TInputRange &favourite = DesignDetailsRange::LimitSlenderness;
    for (const TInputRange *window : {&ColumnRange::LambdaU, &BeamColumnRange::LambdaU}) {
        SCOPED_TRACE(window->key);
        EXPECT_EQ(favourite.lower, window->lower);
        EXPECT_EQ(favourite.upper, window->upper);
        EXPECT_EQ(favourite.lowerIncluded, window->lowerIncluded);
        EXPECT_EQ(favourite.upperIncluded, window->upperIncluded);
    }
}

// Every range with a unit names the measure of its field, so that its
// message can write the range in the unit shown beside the field.
TEST(RangeUnits, EveryRangeWithAUnitNamesItsFieldsMeasure)
{
    // Collects every range of every table, including each code's column and beam-column lists;
    // ranges shared by codes may appear more than once, which only repeats the check.
    std::vector<const TInputRange *> all(TensionInputRanges().begin(), TensionInputRanges().end());
    all.insert(all.end(), std::begin(SteelStrengthRanges), std::end(SteelStrengthRanges));
    all.insert(all.end(), DesignDetailsRanges.begin(), DesignDetailsRanges.end());
    for (const std::uint8_t code : {CodeEC3, CodeAISI, CodeSP16, CodeSP260}) {
        const auto column = ColumnInputRanges(code), beamColumn = BeamColumnInputRanges(code);
        all.insert(all.end(), column.begin(), column.end());
        all.insert(all.end(), beamColumn.begin(), beamColumn.end());
    }
    // The unit is read through its first character, so every range's unit must point at a string;
    // an empty unit must go with no measure and a non-empty one with a measure.
    for (const TInputRange *r : all)
        EXPECT_EQ(*r->unit != '\0', r->measure != nullptr) << r->key;
}
