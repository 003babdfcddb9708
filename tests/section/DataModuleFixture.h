// The data module of measures for widget tests, created once per test.
#pragma once

#include <memory>

#include "model/UnitsDataModule.h"

struct DataModuleScope {
    std::unique_ptr<TDM> owned;
    TDM *previous = DM;
    DataModuleScope()
    {
        if (!DM) {
            owned = std::make_unique<TDM>();
            DM = owned.get();
        }
    }
    ~DataModuleScope()
    {
        if (owned)
            DM = previous;
    }
};
