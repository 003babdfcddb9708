// The sub/superscript notation of the report cells, alike on the screen
// grid, in the HTML export and in the workbook: a point between two digits
// ("EN 1993-1-3 (6.1)", "^0.8^") and a sign after a backslash ("Table Д\.5")
// are text, so clause and table numbers keep a real full stop that a search
// finds.
#pragma once

#include "widgets/SignText.h"

inline TExtentedDrawParams ReportCellNotation()
{
    TExtentedDrawParams params;
    params.FontStep = 1;
    params.DecimalPointsAsText = true;
    params.EscapedSignsAsText = true;
    return params;
}
