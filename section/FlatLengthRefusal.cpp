/*
 * Turns the result of CheckSectionShape into the message shown instead of a section, and names
 * only the first failure. The message is either a lip tip reaching the web, with the upper limit
 * of its dimension, or a flat part of zero or negative length, with the lower limit. DimensionText
 * converts the limit into the cross-section dimension unit.
 */
#include "FlatLengthRefusal.h"

#include <QCoreApplication>

#include "model/DimensionRules.h"
#include "model/NumberText.h"
#include "model/UnitsDataModule.h"
#include "widgets/CheckNumberHelper.h"

namespace {

// A length in the unit chosen for cross-section dimensions, with its symbol.
QString DimensionText(double aCentimetres)
{
    const TMeasure *m = DM ? DM->mCSDimensions : nullptr;
    // Without the data module, its measure or a non-zero factor, the length is shown in
    // centimetres with no symbol. With a factor of 0.1, 2.5 cm shows as 25.
    const double factor = m && m->Factor() != 0.0 ? m->Factor() : 1.0;
    const double shown = aCentimetres / factor;
    QString text = numtext::FloatToStrF(shown, numtext::DecimalsNeeded(shown));
    if (m && !m->Symbol().isEmpty())
        text += QLatin1Char(' ') + m->Symbol();
    return text;
}

} // namespace

QString FlatLengthRefusalText(const TProfile &aProfile)
{
    const std::vector<TDimensionFailure> failures = CheckSectionShape(aProfile);
    if (failures.empty())
        return {};
    // Any later failures are left out of the message.
    const TDimensionFailure &f = failures.front();
    if (f.reachesWeb)
        return QCoreApplication::translate("FlatLengthRefusal",
                                           "The profile %1 has no section: the tip of %2 reaches the web, its "
                                           "dimension must be less than %3. Choose or correct the profile")
            .arg(ProfileDisplayName(aProfile), FlatPartName(f.flatPart), DimensionText(f.upper));
    return QCoreApplication::translate("FlatLengthRefusal",
                                       "The profile %1 has no section: the flat part of %2 has zero or negative "
                                       "length, its dimension must be greater than %3. Choose or correct the profile")
        .arg(ProfileDisplayName(aProfile), FlatPartName(f.flatPart), DimensionText(f.lower));
}
