/*
 * Turns width-to-thickness ratios into questions for each code. The profile type selects a group,
 * the group selects which ratios are compared with that code's limits, and every exceeded limit
 * adds its translated question. The web ratio h is checked for every type. AskAllToContinue then
 * puts the questions to the user one at a time and stops at the first answer other than Yes.
 */
#include "common/WidthThicknessLimits.h"

#include <QCoreApplication>

#include "common/MemberQuestions.h"

namespace {

// The tr context is TMemberComprForm, so these texts are translated under that form's entries.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(TMemberComprForm)
public:
    static QString bEC3() { return tr("Width-to-thickness ratio b/t exceeds the maximum value (Tabl.5.1 EN 1993-1-3). Do you want to continue?"); }
    static QString cEC3() { return tr("Width-to-thickness ratio c/t exceeds the maximum value (Tabl.5.1 EN 1993-1-3). Do you want to continue?"); }
    static QString dEC3() { return tr("Width-to-thickness ratio d/t exceeds the maximum value (Tabl.5.1 EN 1993-1-3). Do you want to continue?"); }
    static QString hEC3() { return tr("Width-to-thickness ratio h/t exceeds the maximum value (Tabl.5.1 EN 1993-1-3). Do you want to continue?"); }
    static QString bSP260() { return tr("Width-to-thickness ratio b/t exceeds the maximum value (Table 7.1 SP 260). Do you want to continue?"); }
    static QString cSP260() { return tr("Width-to-thickness ratio c/t exceeds the maximum value (Table 7.1 SP 260). Do you want to continue?"); }
    static QString dSP260() { return tr("Width-to-thickness ratio d/t exceeds the maximum value (Table 7.1 SP 260). Do you want to continue?"); }
    static QString hSP260() { return tr("Width-to-thickness ratio h/t exceeds the maximum value (Table 7.1 SP 260). Do you want to continue?"); }
    static QString bAISI() { return tr("Width-to-thickness ratio b/t exceeds the maximum code value. Do you want to continue?"); }
    static QString hAISI() { return tr("Width-to-thickness ratio h/t exceeds the maximum code value. Do you want to continue?"); }
};

// Other covers every profile type not named in groupOf; such types are checked for h only.
enum class Group { Plain, Lipped, Plus, Other };

Group groupOf(TProfileType aType)
{
    switch (aType) {
    case TProfileType::Channel:
    case TProfileType::DoubleChannelFlate: return Group::Plain;
    case TProfileType::LippedChannelFlate:
    case TProfileType::LippedChannelRif:
    case TProfileType::SigmaProfileLip:
    case TProfileType::DoubleLippedChannelFlate:
    case TProfileType::DoubleLippedChannelRif:
    case TProfileType::DoubleSigmaPrfLip: return Group::Lipped;
    case TProfileType::LippedChannelPLUS:
    case TProfileType::DoubleLippedChannelPLUS: return Group::Plus;
    default: return Group::Other;
    }
}

// Limits of one code: per group b, c, d (0 = no limit), then h for all.
struct Limits {
    // The field order matches the braced lists passed by the EC3 and SP 260 functions.
    double plainB, lippedB, lippedC, plusB, plusC, plusD, h;
};
struct Questions {
    QString b, c, d, h;
};

QStringList questions(TProfileType aType, const TWidthThicknessRatios &aR, const Limits &aL, const Questions &aQ)
{
    QStringList out;
    // The comparison is strict, so a ratio exactly at its limit asks nothing.
    const auto ask = [&](double aRatio, double aLimit, const QString &aText) {
        if (aRatio > aLimit)
            out << aText;
    };
    switch (groupOf(aType)) {
    case Group::Plain: ask(aR.b, aL.plainB, aQ.b); break;
    case Group::Lipped:
        ask(aR.b, aL.lippedB, aQ.b);
        ask(aR.c, aL.lippedC, aQ.c);
        break;
    case Group::Plus:
        ask(aR.b, aL.plusB, aQ.b);
        ask(aR.c, aL.plusC, aQ.c);
        ask(aR.d, aL.plusD, aQ.d);
        break;
    case Group::Other: break;
    }
    // h is asked last for every group, which keeps the order b, c, d, h.
    ask(aR.h, aL.h, aQ.h);
    return out;
}

} // namespace

// Example: a lipped channel with b/t 65 and h/t 200 exceeds only the flange limit of 60 and gets
// the single question bEC3.
QStringList WidthThicknessQuestionsEC3(TProfileType aType, const TWidthThicknessRatios &aRatios)
{
    // EN 1993-1-3 Table 5.1.
    return questions(aType, aRatios, {50, 60, 50, 90, 60, 50, 500},
                     {Texts::bEC3(), Texts::cEC3(), Texts::dEC3(), Texts::hEC3()});
}

QStringList WidthThicknessQuestionsSP260(TProfileType aType, const TWidthThicknessRatios &aRatios)
{
    // SP 260 Table 7.1.
    return questions(aType, aRatios, {60, 100, 40, 100, 50, 40, 300},
                     {Texts::bSP260(), Texts::cSP260(), Texts::dSP260(), Texts::hSP260()});
}

// Only plain channels and flat-lipped channels have flange and lip limits here; the remaining
// types, ribbed, sigma and PLUS included, are checked for h only.
QStringList WidthThicknessQuestionsAISI(TProfileType aType, const TWidthThicknessRatios &aRatios)
{
    QStringList out;
    const auto ask = [&](double aRatio, double aLimit, const QString &aText) {
        if (aRatio > aLimit)
            out << aText;
    };
    // AISI S100 B1.1.
    if (aType == TProfileType::Channel || aType == TProfileType::DoubleChannelFlate) {
        ask(aRatios.b, 60, Texts::bAISI());
    } else if (aType == TProfileType::LippedChannelFlate || aType == TProfileType::DoubleLippedChannelFlate) {
        ask(aRatios.b, 90, Texts::bAISI());
        ask(aRatios.c, 60, Texts::bAISI());
    }
    ask(aRatios.h, 500, Texts::hAISI());
    return out;
}

// Later questions are not shown after a refusal; an empty list returns true without showing
// anything.
bool AskAllToContinue(const QStringList &aQuestions)
{
    for (const QString &q : aQuestions)
        if (!AskToContinue(q))
            return false;
    return true;
}
