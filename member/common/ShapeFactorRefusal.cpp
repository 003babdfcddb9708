/*
 * Builds the translated refusal shown when SP 16 Table Д.2 has no η. It prints the conditional
 * slenderness and the area ratio, each with two decimals.
 */
#include "common/ShapeFactorRefusal.h"

#include <QCoreApplication>

#include "model/NumberText.h"

namespace {

constexpr int Decimals = 2;

} // namespace

QString ShapeFactorRefusal(double aLambdaBar, double aAreaRatio)
{
    // Both numbers go into one arg call, so a % sequence in the first formatted number cannot be
    // taken for a placeholder of the second.
    return QCoreApplication::translate("ShapeFactorRefusal",
                                       "Table Д.2 SP16 gives no coefficient of the section shape influence η at the "
                                       "conditional slenderness λ̄ = %1 and the area ratio Af/Aw = %2 (the table has "
                                       "no value there). The calculation is terminated")
        .arg(numtext::FloatToStrF(aLambdaBar, Decimals), numtext::FloatToStrF(aAreaRatio, Decimals));
}
