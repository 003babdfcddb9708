#include <gtest/gtest.h>

#include <memory>

#include "LocaleGuard.h"
#include "model/Measure.h"

namespace {

TMeasureParams params(QStringList symbols, QStringList entries)
{
    return {std::move(symbols), std::move(entries)};
}

// A length measure as the forms use it: mm, cm, m with cm chosen.
std::unique_ptr<TMeasure> lengthMeasure()
{
    auto m = std::make_unique<TMeasure>();
    m->SetMeasureParams(params({"mm", "cm", "m"}, {"0.1#1", "1#2", "100#3"}));
    return m;
}

// Counts the notifications of one link and remembers the measure it saw.
struct CountingLink {
    TMeasureLink link;
    int calls = 0;
    TMeasure *seen = nullptr;
    std::vector<int> *order = nullptr;
    int id = 0;
    CountingLink()
    {
        link.OnStateChange = [this](TMeasureLink *sender) {
            ++calls;
            seen = sender->Measure();
            if (order)
                order->push_back(id);
        };
    }
};

} // namespace

TEST(Measure, ListsAreNormalisedToEqualLength)
{
    TMeasure m;
    m.SetMeasureParams(params({"a", "b", "c", "d", "e"}, {"0.5#1", "1", "2#3"}));
    EXPECT_EQ(m.GetMeasureParams().ParamsList, QStringList({"0.5#1", "1#", "2#3", "1#", "1#"}));

    TMeasure n;
    n.SetMeasureParams(params({"a", "b", "c"}, {"1#1", "2#1", "3#1", "4#1", "5#1"}));
    EXPECT_EQ(n.SymbolList(), QStringList({"a", "b", "c", "index3", "index4"}));
}

TEST(Measure, UnitChoiceSetsFactorSymbolAndDecimals)
{
    TMeasure m;
    m.SetMeasureParams(params({"mm", "cm", "m", "x"}, {"0.1#1", "1#2", "100#3", "1"}));
    // The last entry with factor "1" is chosen automatically.
    EXPECT_EQ(m.ListIndex(), 3);
    EXPECT_EQ(m.Symbol(), "x");
    EXPECT_EQ(m.Factor(), 1.0);
    EXPECT_EQ(m.DecPlaces(), -1); // "1" became "1#": no decimals

    m.SetMeasureListIndex(2);
    EXPECT_EQ(m.Symbol(), "m");
    EXPECT_EQ(m.Factor(), 100.0);
    EXPECT_EQ(m.DecPlaces(), 3);

    m.SetDecPlaces(9); // stored unchecked
    EXPECT_EQ(m.DecPlaces(), 9);
}

TEST(Measure, IndexOutOfRangeLeavesNoUnitAndStillNotifies)
{
    auto m = lengthMeasure();
    CountingLink watcher;
    watcher.link.SetMeasure(m.get());
    ASSERT_EQ(watcher.calls, 1); // attaching

    for (std::int16_t index : {std::int16_t(-1), std::int16_t(-7), std::int16_t(3), std::int16_t(100)}) {
        m->SetMeasureListIndex(1);
        const int before = watcher.calls;
        m->SetMeasureListIndex(index);
        EXPECT_EQ(m->ListIndex(), -1) << index;
        EXPECT_EQ(m->Symbol(), "- -") << index;
        EXPECT_EQ(m->Factor(), 1.0) << index;
        EXPECT_EQ(m->DecPlaces(), -1) << index;
        EXPECT_EQ(watcher.calls, before + 1) << index;
    }
    // Choosing the same unit again notifies as well.
    m->SetMeasureListIndex(1);
    const int before = watcher.calls;
    m->SetMeasureListIndex(1);
    EXPECT_EQ(watcher.calls, before + 1);
}

TEST(Measure, WithoutAutoSetIndexNewListsChooseNoUnit)
{
    TMeasure m;
    m.SetAutoSetIndex(false);
    m.SetMeasureParams(params({"mm", "cm"}, {"0.1#1", "1#2"}));
    EXPECT_EQ(m.ListIndex(), -1);
    EXPECT_EQ(m.Symbol(), "- -");
    m.SetMeasureListIndex(0);
    EXPECT_EQ(m.Symbol(), "mm");
}

TEST(Measure, FactorTextReadsWithLocaleSeparatorOrPoint)
{
    {
        LocaleGuard locale(PointLocale);
        EXPECT_DOUBLE_EQ(ParseFactor("0.1", 1.0), 0.1);
        EXPECT_DOUBLE_EQ(ParseFactor("0,1", 1.0), 1.0); // a comma is no separator here
        EXPECT_DOUBLE_EQ(ParseFactor("abc", 7.0), 7.0);
    }
    {
        LocaleGuard locale(CommaLocale);
        EXPECT_DOUBLE_EQ(ParseFactor("0.1", 1.0), 0.1); // no comma: read with '.'
        EXPECT_DOUBLE_EQ(ParseFactor("0,1", 1.0), 0.1);
        EXPECT_DOUBLE_EQ(ParseFactor("30,48", 1.0), 30.48);
        TMeasure m;
        m.SetMeasureParams(params({"ft"}, {"30,48#2"}));
        m.SetMeasureListIndex(0);
        EXPECT_DOUBLE_EQ(m.Factor(), 30.48);
    }
}

TEST(Measure, LinksAreNotifiedOnAttachDetachAndDestroyLastFirst)
{
    auto m = lengthMeasure();
    std::vector<int> order;
    CountingLink a, b, c;
    int id = 0;
    for (CountingLink *l : {&a, &b, &c}) {
        l->order = &order;
        l->id = ++id;
        l->link.SetMeasure(m.get());
        l->link.SetMeasure(m.get()); // the same measure again: nothing
    }
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(m->LinkCount(), 3);

    order.clear();
    m->SetMeasureListIndex(0);
    EXPECT_EQ(order, std::vector<int>({3, 2, 1}));
    EXPECT_EQ(a.seen, m.get());

    order.clear();
    m.reset();
    EXPECT_EQ(order, std::vector<int>({3, 2, 1}));
    for (CountingLink *l : {&a, &b, &c}) {
        EXPECT_EQ(l->seen, nullptr);
        EXPECT_EQ(l->link.Measure(), nullptr);
    }
}

TEST(Measure, LinkUpdatingFlagIsClearedWhenTheHandlerThrows)
{
    auto m = lengthMeasure();
    TMeasureLink link;
    bool sawUpdating = false;
    link.OnStateChange = [&](TMeasureLink *l) {
        sawUpdating = l->Updating();
        if (l->Measure() && l->Measure()->ListIndex() == 0)
            throw std::runtime_error("handler failed");
    };
    link.SetMeasure(m.get());
    EXPECT_TRUE(sawUpdating);
    EXPECT_THROW(m->SetMeasureListIndex(0), std::runtime_error);
    EXPECT_FALSE(link.Updating());
    link.OnStateChange = nullptr;
}

TEST(Measure, AssignCopiesListsAndUnitWithDefaultDecimals)
{
    auto src = lengthMeasure();
    src->SetMeasureListIndex(2);
    src->SetDecPlaces(6);
    TMeasure dest;
    CountingLink watcher;
    watcher.link.SetMeasure(&dest);
    src->AssignTo(&dest);
    EXPECT_EQ(dest.SymbolList(), src->SymbolList());
    EXPECT_EQ(dest.ListIndex(), 2);
    EXPECT_EQ(dest.DecPlaces(), 3); // the unit's default, not the source's 6
    EXPECT_EQ(watcher.calls, 2);

    QObject notAMeasure;
    src->AssignTo(&notAMeasure); // ignored, no error
}

TEST(ValueInMeasure, PowersAndZeroFactor)
{
    // 0 and 1 both mean plain division.
    EXPECT_DOUBLE_EQ(ValueInMeasure(0, 0.1, 5.0), 50.0);
    EXPECT_DOUBLE_EQ(ValueInMeasure(1, 0.1, 5.0), 50.0);
    EXPECT_DOUBLE_EQ(ValueInMeasure(-1, 0.1, 5.0), 50.0);
    EXPECT_DOUBLE_EQ(ValueInMeasure(2, 0.1, 5.0), 500.0);
    EXPECT_DOUBLE_EQ(ValueInMeasure(4, 0.1, 5.0), 50000.0);
    // A zero factor gives 0 instead of an infinity.
    for (std::int16_t power : {0, 1, 2, 4, 6})
        EXPECT_EQ(ValueInMeasure(power, 0.0, 5.0), 0.0) << power;
}

// Section properties held in cm^n, shown in mm and m: the factor of the
// length unit raised to the power of the property.
TEST(FormatValue, SectionPropertiesShowWithTheirPower)
{
    LocaleGuard locale(PointLocale);
    auto m = lengthMeasure();
    struct Row {
        std::int16_t power;
        double valueCm;
        int unit;
        const char *text;
        const char *symbol;
    } rows[] = {
        // area 12.5 cm² = 1250 mm² = 0.00125 m²
        {2, 12.5, 0, "1250", "mm^2"},
        {2, 12.5, 2, "0.00125", "m^2"},
        // section modulus 100 cm³ = 100000 mm³
        {3, 100.0, 0, "100000", "mm^3"},
        // second moment 1234.5 cm⁴ = 12 345 000 mm⁴ = 1.2345E-5 m⁴
        {4, 1234.5, 0, "12345000", "mm^4"},
        {4, 1234.5, 1, "1234.5", "cm^4"},
        {4, 1234.5, 2, "1.2345E-5", "m^4"},
        // warping constant 5000 cm⁶ = 5E9 mm⁶ = 5E-9 m⁶
        {6, 5000.0, 0, "5000000000", "mm^6"},
        {6, 5000.0, 2, "5E-9", "m^6"},
        // a length: 25 cm = 250 mm; powers 0 and 1 show the bare symbol
        {1, 25.0, 0, "250", "mm"},
        {0, 25.0, 2, "0.25", "m"},
    };
    for (const Row &r : rows) {
        m->SetMeasureListIndex(std::int16_t(r.unit));
        EXPECT_EQ(FormatValue(m.get(), -1, r.power, r.valueCm), r.text) << r.text;
        EXPECT_EQ(SymbolWithPower(*m, r.power), r.symbol) << r.symbol;
    }
}

TEST(FormatValue, DecimalsFromArgumentOrMeasure)
{
    for (QLocale::Language language : {PointLocale, CommaLocale}) {
        LocaleGuard locale(language);
        const QString sep = language == CommaLocale ? "," : ".";
        auto m = lengthMeasure();
        m->SetMeasureListIndex(0); // mm, 1 decimal
        EXPECT_EQ(FormatValue(m.get(), 0, 1, 1.234), "12" + sep + "3");  // the measure's decimals
        EXPECT_EQ(FormatValue(m.get(), 3, 1, 1.234), "12" + sep + "340"); // the given decimals
        EXPECT_EQ(FormatValue(m.get(), -1, 1, 1.234), "12" + sep + "34");
        // Without a measure: no conversion.
        EXPECT_EQ(FormatValue(nullptr, 0, 4, 1.25), "1" + sep + "25");
        EXPECT_EQ(FormatValue(nullptr, 2, 4, 1.25), "1" + sep + "25");
        EXPECT_EQ(FormatValue(nullptr, 1, 4, 0.25), "0" + sep + "2"); // half to even
        // Bounds of range messages: one decimal and the symbol.
        EXPECT_EQ(FormatValueWithSymbol(m.get(), -1, true, 25.0), "250" + sep + "0 mm");
        EXPECT_EQ(FormatValueWithSymbol(m.get(), -1, false, 25.0), "250" + sep + "0");
        EXPECT_EQ(FormatValueWithSymbol(nullptr, -1, true, 25.0), "25" + sep + "0");
        // A measure without a unit shows the value in full.
        m->SetMeasureListIndex(-1);
        EXPECT_EQ(FormatValue(m.get(), 0, 1, 1.234), "1" + sep + "234");
    }
}
