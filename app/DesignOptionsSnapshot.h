// A copy of every program-wide value that the Design Details dialog, its
// immediate handlers or its "Default" button may change: the design options,
// the remembered member and section inputs that "Default" resets, the design
// code, the drawing coefficient and the favourites. The dialog takes it when
// it opens and puts it back when it closes in any way but a successful OK.
#pragma once

#include <memory>

#include "model/DesignDefaults.h"

class TDesignOptionsSnapshot {
public:
    // Copies the values now.
    TDesignOptionsSnapshot();
    ~TDesignOptionsSnapshot();
    TDesignOptionsSnapshot(const TDesignOptionsSnapshot &) = delete;
    TDesignOptionsSnapshot &operator=(const TDesignOptionsSnapshot &) = delete;

    // Writes the copied values back.
    void Restore() const;
    // Which of the design code, the favourites and the entered hole diameter
    // differ now from the copied values.
    TDesignDetailsChanges Changes() const;

private:
    struct Values;
    std::unique_ptr<Values> values_;
};
